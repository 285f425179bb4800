// The eight picture slots: what each button sequence in the pictures-and-sounds
// dialog does to a slot's image and strings, and which slot owns which strings.
#include "media/options.h"
#include "media/results.h"
#include "page/store.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/imaging.h"
#include "shell/frmmain.h"
#include "support/fakes.h"
#include "support/picture_dialog.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum class Press {
    AddPicture,
    AddPictureCancelled,
    AddSound,
    AddSoundCancelled,
    ClearSound,
    ClearAll,
    DisplayInfo,
    Cancel,
    Finished,
    TitleBarClose,
};

struct Step {
    Press press;
    const char* file = ""; // the file chosen by Add a Picture / Add a Sound
};

// What the slot image shows once the dialog has gone.
enum class Shows { Placeholder, Before, NewPicture };

// Brings every pixmap to one pixel format before it is compared, so an equality check depends on
// the pixels and not on how each pixmap happened to be stored.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Each test gets a temporary directory of picture files, a fake platform that answers the file
// dialogs, and a main window that has been loaded. Helpers here press buttons in the open dialog
// and compare the slot's strings and image afterwards.
class PictureSlots : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The copy gives the tests a real GIF to add as old.gif.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KORVU_PROGRAM_DIR "/classic.gif"),
                                dir.filePath(QStringLiteral("old.gif"))));
        // new.jpg and other.jpg hold the same 40 by 30 blue picture. No sound file is written
        // anywhere, because the cases only check the paths and names that a chosen sound leaves
        // behind.
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("new.jpg")), "JPEG"));
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("other.jpg")), "JPEG"));
        // The store is reset before Form_Load, so the window's start-up images and the store
        // pictures the tests compare against come from the same fresh store.
        store::instance().reset();
        window.Form_Load();
    }

    // Turns a bare name into a full path under the temporary directory, for example "new.jpg" into
    // "<dir>/new.jpg". An empty name gives an empty string, so a case expecting no file also
    // expects an empty path.
    std::string path(const char* name) const {
        return *name ? dir.filePath(QString::fromUtf8(name)).toStdString() : std::string();
    }

    // For the Add presses, the fake file dialog is primed before the click. The click opens the
    // file dialog at once and takes the answer that is waiting.
    void press(Options& dialog, const Step& step) {
        switch (step.press) {
        case Press::AddPicture:
            platform.dialogs.choose(path(step.file));
            dialog.AddPictureButton_Click();
            break;
        case Press::AddPictureCancelled:
            platform.dialogs.cancel();
            dialog.AddPictureButton_Click();
            break;
        case Press::AddSound:
            platform.dialogs.choose(path(step.file));
            dialog.AddSoundButton_Click();
            break;
        case Press::AddSoundCancelled:
            platform.dialogs.cancel();
            dialog.AddSoundButton_Click();
            break;
        case Press::ClearSound:
            dialog.ClearSoundButton_Click();
            break;
        case Press::ClearAll:
            dialog.ClearAllButton_Click();
            break;
        case Press::DisplayInfo:
            dialog.DisplayInfoButton_Click();
            break;
        case Press::Cancel:
            dialog.CancelButton_Click();
            break;
        case Press::Finished:
            dialog.FinishedButton_Click();
            break;
        case Press::TitleBarClose:
            // Goes through QWidget::close, the path a title-bar close takes, rather than any
            // button handler.
            dialog.close();
            break;
        }
    }

    // Clicks the Standard heading picture and presses the steps in the dialog.
    void clickUsual(const std::vector<Step>& steps) {
        // The first function opens the dialog and the second runs while the dialog is shown. Every
        // step is pressed inside that single opening.
        support::withPicturesDialog(
            window, [&] { window.UsualPic_Click(); },
            [&](Options& dialog) {
                for (const Step& step : steps)
                    press(dialog, step);
            });
    }

    // These seven strings are shared between the window and the dialog. After the dialog has
    // ended, whichever way it ended, each of them must be empty again.
    void expectResultEmpty() {
        for (const std::string* s :
             {&PictureSource, &ReturnPicPath, &ReturnPicName, &ReturnSoundPath, &ReturnSoundName,
              &ReturnClearAll, &ReturnClearSound})
            EXPECT_EQ(*s, "");
    }

    // The file is loaded through an imaging control given the slot image's display size, so the
    // expected picture is scaled the way the slot scales it. Because JPEG is lossy, the decoded
    // file is compared, not the plain blue fill.
    QImage decoded(const char* name) {
        platform::ImagingControl lead;
        lead.setDisplaySize(window.UsualPic->size());
        EXPECT_TRUE(lead.Load(path(name), 0, 0));
        return imageOf(lead.Picture());
    }

    QTemporaryDir dir;
    // Supplies the answers that the file dialogs return, through choose and cancel.
    fakes::Platform platform;
    frmMain window;
};

// One scripted opening of the Standard slot and what must hold once it has closed.
struct SlotCase {
    const char* name;
    // When set, a filling opening runs before the steps, so the slot already holds old.gif and
    // old.wav.
    bool filled; // the slot holds old.gif and old.wav before the click
    std::vector<Step> steps;
    // These names go through path() for the expected paths, so an empty name means an empty path
    // and an empty name string.
    const char* picture; // bare names afterwards, "" for none
    const char* sound;
    Shows shows;
};

TEST_F(PictureSlots, ButtonSequencesAndTheirOutcome) {
    // Cancel, given after any presses, leaves the slot as it was. Clear All followed by Add a
    // Sound keeps old.gif and replaces only the sound. Clear All followed by a cancelled Add a
    // Picture still clears both. A title-bar close applies the presses as Finished does.
    const SlotCase cases[] = {
        {"finished at once", true, {{Press::Finished}}, "old.gif", "old.wav", Shows::Before},
        {"finished at once, empty slot", false, {{Press::Finished}}, "", "", Shows::Placeholder},
        {"add a picture, cancel",
         true,
         {{Press::AddPicture, "new.jpg"}, {Press::Cancel}},
         "old.gif",
         "old.wav",
         Shows::Before},
        {"add a sound, cancel",
         true,
         {{Press::AddSound, "new.wav"}, {Press::Cancel}},
         "old.gif",
         "old.wav",
         Shows::Before},
        {"clear sound, cancel",
         true,
         {{Press::ClearSound}, {Press::Cancel}},
         "old.gif",
         "old.wav",
         Shows::Before},
        {"clear all, cancel",
         true,
         {{Press::ClearAll}, {Press::Cancel}},
         "old.gif",
         "old.wav",
         Shows::Before},
        {"add both, clear all",
         true,
         {{Press::AddPicture, "new.jpg"},
          {Press::AddSound, "new.wav"},
          {Press::ClearAll},
          {Press::Finished}},
         "",
         "",
         Shows::Placeholder},
        {"clear sound, clear all",
         true,
         {{Press::ClearSound}, {Press::ClearAll}, {Press::Finished}},
         "",
         "",
         Shows::Placeholder},
        {"clear all, add a picture",
         true,
         {{Press::ClearAll}, {Press::AddPicture, "new.jpg"}, {Press::Finished}},
         "new.jpg",
         "old.wav",
         Shows::NewPicture},
        {"clear all, add a sound",
         true,
         {{Press::ClearAll}, {Press::AddSound, "new.wav"}, {Press::Finished}},
         "old.gif",
         "new.wav",
         Shows::Before},
        {"clear all, cancelled add a picture",
         true,
         {{Press::ClearAll}, {Press::AddPictureCancelled}, {Press::Finished}},
         "",
         "",
         Shows::Placeholder},
        {"clear sound, add a picture",
         true,
         {{Press::ClearSound}, {Press::AddPicture, "new.jpg"}, {Press::Finished}},
         "new.jpg",
         "",
         Shows::NewPicture},
        {"clear sound, cancelled add a sound",
         true,
         {{Press::ClearSound}, {Press::AddSoundCancelled}, {Press::Finished}},
         "old.gif",
         "",
         Shows::Before},
        {"add a sound, clear sound",
         true,
         {{Press::AddSound, "new.wav"}, {Press::ClearSound}, {Press::Finished}},
         "old.gif",
         "",
         Shows::Before},
        {"clear sound, add a sound",
         true,
         {{Press::ClearSound}, {Press::AddSound, "new.wav"}, {Press::Finished}},
         "old.gif",
         "new.wav",
         Shows::Before},
        {"clear sound, clear all, add a sound",
         true,
         {{Press::ClearSound}, {Press::ClearAll}, {Press::AddSound, "new.wav"}, {Press::Finished}},
         "old.gif",
         "new.wav",
         Shows::Before},
        {"add a sound to a slot without picture",
         false,
         {{Press::AddSound, "new.wav"}, {Press::Finished}},
         "",
         "new.wav",
         Shows::Placeholder},
        {"add a picture twice, the second cancelled",
         false,
         {{Press::AddPicture, "new.jpg"}, {Press::AddPictureCancelled}, {Press::Finished}},
         "new.jpg",
         "",
         Shows::NewPicture},
        {"add a picture twice",
         true,
         {{Press::AddPicture, "old.gif"}, {Press::AddPicture, "new.jpg"}, {Press::Finished}},
         "new.jpg",
         "old.wav",
         Shows::NewPicture},
        {"display info changes nothing",
         true,
         {{Press::DisplayInfo}, {Press::DisplayInfo}, {Press::Finished}},
         "old.gif",
         "old.wav",
         Shows::Before},
        {"add a picture, closed from the title bar",
         true,
         {{Press::AddPicture, "new.jpg"}, {Press::TitleBarClose}},
         "new.jpg",
         "old.wav",
         Shows::NewPicture},
        {"clear all, closed from the title bar",
         true,
         {{Press::ClearAll}, {Press::TitleBarClose}},
         "",
         "",
         Shows::Placeholder},
    };
    // The slot shows the placeholder while it is empty and the highlighted picture while its
    // dialog is open.
    const QImage placeholder = imageOf(store::instance().picture("ClickUsualPic"));
    const QImage highlighted = imageOf(store::instance().picture("HighLiteUsualPic"));
    ASSERT_FALSE(placeholder.isNull());
    ASSERT_FALSE(highlighted.isNull());
    // If the two pictures were the same, the highlight check inside the dialog would pass whatever
    // was shown.
    ASSERT_NE(placeholder, highlighted);
    // Decoded once, outside the loop. Every NewPicture case adds the same new.jpg.
    const QImage newPicture = decoded("new.jpg");

    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from the placeholder (a fresh window would do as well, but this also
        // exercises Clear All on a filled slot).
        clickUsual({{Press::ClearAll}, {Press::Finished}});
        // Confirms that the reset opening really brought the slot back to the placeholder before
        // this case starts.
        EXPECT_EQ(imageOf(window.UsualPic->picture()), placeholder);
        // An empty slot starts every case, and a filled one needs a second opening to reach the
        // Before state.
        if (c.filled)
            clickUsual(
                {{Press::AddPicture, "old.gif"}, {Press::AddSound, "old.wav"}, {Press::Finished}});
        // For a filled slot this is the old.gif picture; for an empty slot it is the placeholder.
        // Shows::Before compares against it.
        const QImage before = imageOf(window.UsualPic->picture());

        // A local copy of the case's steps, which the dialog lambda captures by reference.
        std::vector<Step> steps = c.steps;
        support::withPicturesDialog(
            window, [&] { window.UsualPic_Click(); },
            [&](Options& dialog) {
                // Checked before any press: opening the dialog highlights the slot and names it in
                // PictureSource.
                EXPECT_EQ(imageOf(window.UsualPic->picture()), highlighted);
                EXPECT_EQ(PictureSource, "Usual Format");
                for (const Step& step : steps)
                    press(dialog, step);
            });

        // For example, picture "" expects both an empty path and an empty name, while "new.jpg"
        // expects "<dir>/new.jpg" and "new.jpg".
        EXPECT_EQ(window.UsualPicPath, path(c.picture));
        EXPECT_EQ(window.UsualPicName, c.picture);
        EXPECT_EQ(window.UsualSoundPath, path(c.sound));
        EXPECT_EQ(window.UsualSoundName, c.sound);
        // Compares the image against one of three references, chosen by the case, once the dialog
        // has gone.
        switch (c.shows) {
        case Shows::Placeholder:
            EXPECT_EQ(imageOf(window.UsualPic->picture()), placeholder);
            break;
        case Shows::Before:
            EXPECT_EQ(imageOf(window.UsualPic->picture()), before);
            break;
        case Shows::NewPicture:
            EXPECT_EQ(imageOf(window.UsualPic->picture()), newPicture);
            break;
        }
        // Even after Cancel or a title-bar close, none of the shared result strings are left set
        // for the next opening.
        expectResultEmpty();
    }
}

// A Clear Sound pressed in one opening must not carry over to a later opening of the same slot or
// of another slot.
TEST_F(PictureSlots, AClearSoundDoesNotReachTheNextOpening) {
    // Both slots hold a sound.
    clickUsual({{Press::AddPicture, "old.gif"}, {Press::AddSound, "old.wav"}, {Press::Finished}});
    // The Column slot is given its own sound, so that a leaked clear would show there too.
    support::withPicturesDialog(
        window, [&] { window.colpic_Click(); },
        [&](Options& dialog) {
            press(dialog, {Press::AddSound, "other.wav"});
            press(dialog, {Press::Finished});
        });

    // A Clear Sound given up with Cancel, then one applied with Finished.
    clickUsual({{Press::ClearSound}, {Press::Cancel}});
    // Cancel threw away the Clear Sound, and the result strings are empty again.
    expectResultEmpty();
    support::withPicturesDialog(
        window, [&] { window.colpic_Click(); },
        [&](Options& dialog) {
            press(dialog, {Press::ClearSound});
            press(dialog, {Press::Finished});
        });
    // The applied Clear Sound empties only the Column slot's sound name.
    EXPECT_EQ(window.ColumnsSoundName, "");
    expectResultEmpty();

    // The next openings, for the same slot and another, start from an empty result.
    clickUsual({{Press::Finished}});
    // Neither the cancelled clear on this slot nor the applied clear on the Column slot has
    // touched the Standard slot's sound.
    EXPECT_EQ(window.UsualSoundName, "old.wav");
    EXPECT_EQ(window.UsualSoundPath, path("old.wav"));
    support::withPicturesDialog(
        window, [&] { window.colpic_Click(); },
        [&](Options& dialog) {
            // The earlier clear has left no mark in ReturnClearSound at the start of this opening.
            EXPECT_EQ(ReturnClearSound, "");
            press(dialog, {Press::AddPicture, "new.jpg"});
            press(dialog, {Press::Finished});
        });
    EXPECT_EQ(window.ColumnsPicName, "new.jpg");
    // The sound stays empty because it was cleared earlier and nothing added one back; adding a
    // picture alone does not restore it.
    EXPECT_EQ(window.ColumnsSoundName, "");
}

// Member pointers let a single loop reach each slot's click handler, image, source text and four
// strings, plus the store names of its two pictures.
struct SlotParts {
    void (frmMain::*click)();
    platform::Image* frmMain::*image;
    const char* source;
    std::string frmMain::*picPath;
    std::string frmMain::*picName;
    std::string frmMain::*soundPath;
    std::string frmMain::*soundName;
    const char* placeholder;
    const char* highlighted;
};

// The four linked slots differ in their handlers, strings and source texts, but share the
// ClickMultiPicLink and HighLiteMultiPicLink store pictures.
const SlotParts kSlots[] = {
    {&frmMain::UsualPic_Click, &frmMain::UsualPic, "Usual Format", &frmMain::UsualPicPath,
     &frmMain::UsualPicName, &frmMain::UsualSoundPath, &frmMain::UsualSoundName, "ClickUsualPic",
     "HighLiteUsualPic"},
    {&frmMain::colpic_Click, &frmMain::colpic, "Column Format", &frmMain::ColumnsPicPath,
     &frmMain::ColumnsPicName, &frmMain::ColumnsSoundPath, &frmMain::ColumnsSoundName,
     "ClickColumnsPic", "HighLiteColumnsPic"},
    {&frmMain::BulletedPic_Click, &frmMain::BulletedPic, "Bulleted Format",
     &frmMain::BulletedPicPath, &frmMain::BulletedPicName, &frmMain::BulletedSoundPath,
     &frmMain::BulletedSoundName, "ClickBulletedPic", "HighLiteBulletedPic"},
    {&frmMain::MultiPic_Click, &frmMain::MultiPic, "Multi Format", &frmMain::MultiPicPath,
     &frmMain::MultiPicName, &frmMain::MultiSoundPath, &frmMain::MultiSoundName, "ClickMultiPic",
     "HighLiteMultiPic"},
    {&frmMain::MultiPicLink1_Click, &frmMain::MultiPicLink1, "Multi Link1 Format",
     &frmMain::MultiLink1PicPath, &frmMain::MultiLink1PicName, &frmMain::MultiLink1SoundPath,
     &frmMain::MultiLink1SoundName, "ClickMultiPicLink", "HighLiteMultiPicLink"},
    {&frmMain::MultiPicLink2_Click, &frmMain::MultiPicLink2, "Multi Link2 Format",
     &frmMain::MultiLink2PicPath, &frmMain::MultiLink2PicName, &frmMain::MultiLink2SoundPath,
     &frmMain::MultiLink2SoundName, "ClickMultiPicLink", "HighLiteMultiPicLink"},
    {&frmMain::MultiPicLink3_Click, &frmMain::MultiPicLink3, "Multi Link3 Format",
     &frmMain::MultiLink3PicPath, &frmMain::MultiLink3PicName, &frmMain::MultiLink3SoundPath,
     &frmMain::MultiLink3SoundName, "ClickMultiPicLink", "HighLiteMultiPicLink"},
    {&frmMain::MultiPicLink4_Click, &frmMain::MultiPicLink4, "Multi Link4 Format",
     &frmMain::MultiLink4PicPath, &frmMain::MultiLink4PicName, &frmMain::MultiLink4SoundPath,
     &frmMain::MultiLink4SoundName, "ClickMultiPicLink", "HighLiteMultiPicLink"},
};

TEST_F(PictureSlots, EachSlotHasItsOwnStringsImagesAndText) {
    for (const SlotParts& s : kSlots) {
        SCOPED_TRACE(s.source);
        // Read through the member pointer. The same image is checked while the dialog is open and
        // again after it closes.
        platform::Image* image = window.*s.image;
        const QImage placeholder = imageOf(store::instance().picture(s.placeholder));
        ASSERT_FALSE(placeholder.isNull());
        EXPECT_EQ(imageOf(image->picture()), placeholder) << "the start-up picture";

        const std::string picture = path("new.jpg");
        // The sound path is made up and differs for each slot, for example "/sounds/Usual
        // Format.wav", whose expected name is "Usual Format.wav". No file needs to exist at that
        // path.
        const std::string sound = std::string("/sounds/") + s.source + ".wav";
        support::withPicturesDialog(
            window, [&] { (window.*s.click)(); },
            [&](Options& dialog) {
                EXPECT_EQ(PictureSource, s.source);
                EXPECT_EQ(dialog.PictureSourceLabel->text().toStdString(), s.source);
                EXPECT_EQ(imageOf(image->picture()),
                          imageOf(store::instance().picture(s.highlighted)));
                press(dialog, {Press::AddPicture, "new.jpg"});
                // Primed directly, because press() would resolve the name under the temporary
                // directory.
                platform.dialogs.choose(sound);
                dialog.AddSoundButton_Click();
                press(dialog, {Press::Finished});
            });
        EXPECT_EQ(window.*s.picPath, picture);
        EXPECT_EQ(window.*s.picName, "new.jpg");
        EXPECT_EQ(window.*s.soundPath, sound);
        EXPECT_EQ(window.*s.soundName, std::string(s.source) + ".wav");
        // The slot must now show a real picture that is not its placeholder.
        EXPECT_FALSE(image->picture().isNull());
        EXPECT_NE(imageOf(image->picture()), placeholder);
        // The picture is kept no larger than twice the image in each direction.
        EXPECT_LE(image->picture().width(), 2 * image->width());
        EXPECT_LE(image->picture().height(), 2 * image->height());
    }
    // No slot wrote into another's strings: each holds its own sound.
    for (const SlotParts& s : kSlots)
        EXPECT_EQ(window.*s.soundName, std::string(s.source) + ".wav");
}

// Before any opening, each of the four linked slots shows the one shared start-up picture.
TEST_F(PictureSlots, TheFourLinkedPicturesShareTheirPictures) {
    const QImage shared = imageOf(store::instance().picture("ClickMultiPicLink"));
    for (platform::Image* image :
         {window.MultiPicLink1, window.MultiPicLink2, window.MultiPicLink3, window.MultiPicLink4})
        EXPECT_EQ(imageOf(image->picture()), shared);
}

} // namespace
