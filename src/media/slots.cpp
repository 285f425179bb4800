// The eight picture slots of the editors. One code serves them all: the slot's
// image is highlighted while the pictures-and-sounds dialog is open, and when
// the dialog has gone the slot applies its answer: Clear All, then a cleared
// sound, a new sound, a new picture; without Clear All and without a new
// picture the picture the image showed before comes back.
#include "shell/frmmain.h"

#include "media/options.h"
#include "media/results.h"
#include "page/store.h"
#include "platform/controls/image.h"

namespace {

struct PictureSlot {
    platform::Image* image;
    platform::ImagingControl& lead;
    const char* source; // PictureSource while the dialog is open
    std::string& picPath;
    std::string& picName;
    std::string& soundPath;
    std::string& soundName;
    const char* placeholder; // store pictures
    const char* highlighted;
};

void clickSlot(frmMain& main, const PictureSlot& slot) {
    store& pictures = store::instance();
    pictures.setPicture("temp", slot.image->picture());
    slot.image->setPicture(pictures.picture(slot.highlighted));
    PictureSource = slot.source;

    main.PicturesDialog().ShowModal();

    if (ReturnClearAll == ClearMarker) {
        slot.image->setPicture(pictures.picture(slot.placeholder));
        slot.picPath = "";
        slot.picName = "";
        slot.soundPath = "";
        slot.soundName = "";
        main.ClearReturns();
        return;
    }
    if (ReturnClearSound == ClearMarker) {
        slot.soundPath = "";
        slot.soundName = "";
    }
    if (!ReturnSoundPath.empty()) {
        slot.soundPath = ReturnSoundPath;
        slot.soundName = ReturnSoundName;
    }
    if (!ReturnPicPath.empty()) {
        slot.picPath = ReturnPicPath;
        slot.picName = ReturnPicName;
        // A picture that cannot be decoded leaves the control without one; the
        // slot keeps the path and name all the same.
        slot.lead.Load(slot.picPath, 0, 0);
        slot.image->setPicture(slot.lead.Picture());
        main.ClearReturns();
        return;
    }
    main.ClearReturns();
    slot.image->setPicture(pictures.picture("temp"));
}

} // namespace

Options& frmMain::PicturesDialog() {
    if (!PicturesWindow)
        PicturesWindow = new Options(this);
    return *PicturesWindow;
}

void frmMain::UsualPic_Click() {
    clickSlot(*this, {UsualPic, UsualPicLead1, "Usual Format", UsualPicPath, UsualPicName,
                      UsualSoundPath, UsualSoundName, "ClickUsualPic", "HighLiteUsualPic"});
}

void frmMain::colpic_Click() {
    clickSlot(*this, {colpic, ColumnPicLead1, "Column Format", ColumnsPicPath, ColumnsPicName,
                      ColumnsSoundPath, ColumnsSoundName, "ClickColumnsPic", "HighLiteColumnsPic"});
}

void frmMain::BulletedPic_Click() {
    clickSlot(*this,
              {BulletedPic, BulletedPicLead1, "Bulleted Format", BulletedPicPath, BulletedPicName,
               BulletedSoundPath, BulletedSoundName, "ClickBulletedPic", "HighLiteBulletedPic"});
}

void frmMain::MultiPic_Click() {
    clickSlot(*this, {MultiPic, MultiPicLead1, "Multi Format", MultiPicPath, MultiPicName,
                      MultiSoundPath, MultiSoundName, "ClickMultiPic", "HighLiteMultiPic"});
}

void frmMain::MultiPicLink1_Click() {
    clickSlot(*this, {MultiPicLink1, MultiPicLink1Lead, "Multi Link1 Format", MultiLink1PicPath,
                      MultiLink1PicName, MultiLink1SoundPath, MultiLink1SoundName,
                      "ClickMultiPicLink", "HighLiteMultiPicLink"});
}

void frmMain::MultiPicLink2_Click() {
    clickSlot(*this, {MultiPicLink2, MultiPicLink2Lead, "Multi Link2 Format", MultiLink2PicPath,
                      MultiLink2PicName, MultiLink2SoundPath, MultiLink2SoundName,
                      "ClickMultiPicLink", "HighLiteMultiPicLink"});
}

void frmMain::MultiPicLink3_Click() {
    clickSlot(*this, {MultiPicLink3, MultiPicLink3Lead, "Multi Link3 Format", MultiLink3PicPath,
                      MultiLink3PicName, MultiLink3SoundPath, MultiLink3SoundName,
                      "ClickMultiPicLink", "HighLiteMultiPicLink"});
}

void frmMain::MultiPicLink4_Click() {
    clickSlot(*this, {MultiPicLink4, MultiPicLink4Lead, "Multi Link4 Format", MultiLink4PicPath,
                      MultiLink4PicName, MultiLink4SoundPath, MultiLink4SoundName,
                      "ClickMultiPicLink", "HighLiteMultiPicLink"});
}

void frmMain::ClearReturns() {
    PictureSource = "";
    ReturnPicName = "";
    ReturnSoundName = "";
    ReturnPicPath = "";
    ReturnSoundPath = "";
    ReturnClearAll = "";
    ReturnClearSound = "";
}
