// The face with following eyes, and the banner that opens the credits window.
#include "extras/core/eyes.h"
#include "extras/ombrix.h"
#include "extras/twips.h"
#include "platform/controls/image.h"
#include "platform/controls/picturebox.h"
#include "shell/frmmain.h"
#include "shell/settingsfile.h"

namespace {

// Puts a pupil where the pointer draws it, reading the image's size (twips) now.
void followPointer(platform::Image* pupil, extras::Point eyeCentre, extras::Point pointer) {
    const std::optional<extras::Point> corner =
        extras::pupilPosition(eyeCentre, pointer, extras::pixelsToTwips(pupil->width()),
                              extras::pixelsToTwips(pupil->height()));
    if (corner)
        pupil->move(extras::twipsToPixels(corner->x), extras::twipsToPixels(corner->y));
}

} // namespace

void frmMain::Picture3_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float X,
                                 float Y) {
    if (soundsOn())
        platform::playSoundEffect(MMControl1, shell::AppDirectory() + "Babe.wav");
    // The centres come from the box's size in pixels, used as twips.
    const extras::EyeCentres centres = extras::eyeCentres(Picture3->width(), Picture3->height());
    const extras::Point pointer{X, Y};
    followPointer(LeftEye, centres.left, pointer);
    followPointer(RightEye, centres.right, pointer);
}

void frmMain::Picture3_Click() {
    if (soundsOn())
        MMControl1.Command("Close");
}

void frmMain::Picture1_MouseDown(std::int16_t Button, std::int16_t Shift, float /*X*/,
                                 float /*Y*/) {
    // Shift alone with the right button; any other combination does nothing.
    if (Shift != 1 || Button != 2)
        return;
    if (OmbrixWindow == nullptr)
        OmbrixWindow = new Ombrix(this);
    OmbrixWindow->ShowModal();
}
