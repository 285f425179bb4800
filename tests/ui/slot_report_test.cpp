// The report of a slot's files: the picture and sound the slot would hold if
// the user pressed Finished now, in one message box.
#include "media/options.h"
#include "media/results.h"
#include "shell/frmmain.h"
#include "support/fakes.h"
#include "support/picture_dialog.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The Return variables and PictureSource set below are not members of the window and outlast it,
// so ClearReturns runs on both sides of each test.
class SlotReport : public ::testing::Test {
protected:
    void SetUp() override { window.ClearReturns(); }
    void TearDown() override { window.ClearReturns(); }

    // The one message the report showed: its text; the title and buttons checked here.
    std::string report() {
        // Counting the calls before and after proves DisplayInfo showed exactly one message box.
        const std::size_t before = platform.messageBoxes.calls.size();
        window.DisplayInfo();
        EXPECT_EQ(platform.messageBoxes.calls.size(), before + 1);
        const fakes::MessageCall& call = platform.messageBoxes.calls.back();
        EXPECT_EQ(call.title, "File Information.");
        EXPECT_EQ(call.style, platform::MbOkOnly);
        return call.text;
    }

    fakes::Platform platform;
    frmMain window;
};

const char* const kNoPicture = "A picture file has not been selected.\r\n";
const char* const kNoSound = "A sound file has not been selected.\r\n";

TEST_F(SlotReport, LinesForTheSlotAndTheChoicesSoFar) {
    struct Case {
        const char* name;
        const char* slotPicture;
        const char* slotSound;
        const char* chosenPicture; // ReturnPicPath
        const char* chosenSound;   // ReturnSoundPath
        bool clearAll;
        bool clearSound;
        std::string text;
    };
    // A chosen path replaces the slot's own; a pending Clear All blanks both lines whatever else
    // is set; a pending Clear Sound blanks only the sound line.
    const Case cases[] = {
        {"empty slot, nothing chosen", "", "", "", "", false, false,
         std::string(kNoPicture) + kNoSound},
        {"the slot's own files", "/pics/logo.gif", "/snd/old.wav", "", "", false, false,
         "The picture file path is: /pics/logo.gif\r\nThe sound file path is: /snd/old.wav\r\n"},
        {"a chosen sound for a slot with a picture", "/pics/logo.gif", "", "", "/snd/hello.wav",
         false, false,
         "The picture file path is: /pics/logo.gif\r\nThe sound file path is: /snd/hello.wav\r\n"},
        {"a chosen picture, not the slot's", "/pics/logo.gif", "/snd/old.wav", "/pics/new.jpg", "",
         false, false,
         "The picture file path is: /pics/new.jpg\r\nThe sound file path is: /snd/old.wav\r\n"},
        {"a pending Clear All", "/pics/logo.gif", "/snd/old.wav", "", "", true, false,
         std::string(kNoPicture) + kNoSound},
        {"a pending Clear All and Clear Sound", "/pics/logo.gif", "/snd/old.wav", "", "", true,
         true, std::string(kNoPicture) + kNoSound},
        {"a pending Clear Sound", "/pics/logo.gif", "/snd/old.wav", "", "", false, true,
         "The picture file path is: /pics/logo.gif\r\n" + std::string(kNoSound)},
        {"a pending Clear Sound after a chosen picture", "/pics/logo.gif", "/snd/old.wav",
         "/pics/new.jpg", "", false, true,
         "The picture file path is: /pics/new.jpg\r\n" + std::string(kNoSound)},
        {"Clear All lifted by Add a Sound", "/pics/logo.gif", "/snd/old.wav", "", "/snd/new.wav",
         false, false,
         "The picture file path is: /pics/logo.gif\r\nThe sound file path is: /snd/new.wav\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.UsualPicPath = c.slotPicture;
        window.UsualSoundPath = c.slotSound;
        // The names are set to text that must not appear, so the expected reports show that only
        // paths are read.
        window.UsualPicName = "ignored.gif";
        window.UsualSoundName = "ignored.wav";
        PictureSource = "Usual Format";
        ReturnPicPath = c.chosenPicture;
        ReturnPicName = "ignored too";
        ReturnSoundPath = c.chosenSound;
        // ClearMarker marks a pending clear; an empty string means none.
        ReturnClearAll = c.clearAll ? ClearMarker : "";
        ReturnClearSound = c.clearSound ? ClearMarker : "";
        EXPECT_EQ(report(), c.text);
        // It only reads.
        EXPECT_EQ(ReturnPicPath, c.chosenPicture);
        EXPECT_EQ(window.UsualPicPath, c.slotPicture);
    }
}

// The members are references into the window, so assigning through a Slot sets the window's own
// fields.
TEST_F(SlotReport, PictureSourceChoosesTheSlot) {
    struct Slot {
        const char* source;
        std::string& picture;
        std::string& sound;
    };
    Slot table[] = {
        {"Usual Format", window.UsualPicPath, window.UsualSoundPath},
        {"Column Format", window.ColumnsPicPath, window.ColumnsSoundPath},
        {"Bulleted Format", window.BulletedPicPath, window.BulletedSoundPath},
        {"Multi Format", window.MultiPicPath, window.MultiSoundPath},
        {"Multi Link1 Format", window.MultiLink1PicPath, window.MultiLink1SoundPath},
        {"Multi Link2 Format", window.MultiLink2PicPath, window.MultiLink2SoundPath},
        {"Multi Link3 Format", window.MultiLink3PicPath, window.MultiLink3SoundPath},
        {"Multi Link4 Format", window.MultiLink4PicPath, window.MultiLink4SoundPath},
    };
    for (Slot& s : table) {
        // Each slot gets paths built from its own source text, so a report drawn from the wrong
        // slot would name another source.
        s.picture = std::string("/p/") + s.source;
        s.sound = std::string("/s/") + s.source;
    }
    for (const Slot& s : table) {
        PictureSource = s.source;
        EXPECT_EQ(report(), std::string("The picture file path is: /p/") + s.source +
                                "\r\nThe sound file path is: /s/" + s.source + "\r\n");
    }
    // A text that names no slot: an empty message under the same title.
    for (const char* other : {"", "usual format", "Usual Format "}) {
        PictureSource = other;
        EXPECT_EQ(report(), "");
    }
}

TEST_F(SlotReport, DisplayInfoButtonWhileTheDialogIsOpen) {
    window.Form_Load();
    window.ColumnsPicPath = "/pics/col.gif";
    support::withPicturesDialog(
        window, [&] { window.colpic_Click(); },
        [&](Options& dialog) {
            platform.dialogs.choose("/snd/hello.wav");
            dialog.AddSoundButton_Click();
            // Pressed twice, each press adds its own box while the dialog stays open.
            dialog.DisplayInfoButton_Click();
            dialog.DisplayInfoButton_Click();
            EXPECT_TRUE(dialog.isVisible());
            // Cancel drops the pending sound, so the slot's sound path stays empty although both
            // reports showed it.
            dialog.CancelButton_Click();
        });
    ASSERT_GE(platform.messageBoxes.calls.size(), 2u);
    const std::string expected =
        "The picture file path is: /pics/col.gif\r\nThe sound file path is: /snd/hello.wav\r\n";
    EXPECT_EQ(platform.messageBoxes.calls.back().text, expected);
    EXPECT_EQ(platform.messageBoxes.calls[platform.messageBoxes.calls.size() - 2].text, expected);
    EXPECT_EQ(window.ColumnsSoundPath, "");
}

} // namespace
