// The report of a picture slot's files: what the slot that opened the
// pictures-and-sounds dialog would hold if the user pressed Finished now.
#include "shell/frmmain.h"

#include "media/results.h"
#include "platform/messageboxes.h"

#include <string>

void frmMain::DisplayInfo() {
    struct SlotPaths {
        const char* source;
        const std::string& picPath;
        const std::string& soundPath;
    };
    const SlotPaths table[] = {
        {"Usual Format", UsualPicPath, UsualSoundPath},
        {"Column Format", ColumnsPicPath, ColumnsSoundPath},
        {"Multi Format", MultiPicPath, MultiSoundPath},
        {"Multi Link1 Format", MultiLink1PicPath, MultiLink1SoundPath},
        {"Multi Link2 Format", MultiLink2PicPath, MultiLink2SoundPath},
        {"Multi Link3 Format", MultiLink3PicPath, MultiLink3SoundPath},
        {"Multi Link4 Format", MultiLink4PicPath, MultiLink4SoundPath},
        {"Bulleted Format", BulletedPicPath, BulletedSoundPath},
    };

    std::string text;
    for (const SlotPaths& slot : table) {
        if (PictureSource != slot.source)
            continue;
        // Each flag holds "" or ClearMarker, so one of the three cases always holds.
        const bool clearAll = !ReturnClearAll.empty();
        const bool clearSound = !ReturnClearSound.empty();
        if (!ReturnPicPath.empty() && !clearAll)
            text = "The picture file path is: " + ReturnPicPath;
        else if (!slot.picPath.empty() && !clearAll)
            text = "The picture file path is: " + slot.picPath;
        else
            text = "A picture file has not been selected.";
        text += "\r\n";
        if (!ReturnSoundPath.empty() && !clearAll && !clearSound)
            text += "The sound file path is: " + ReturnSoundPath;
        else if (!slot.soundPath.empty() && !clearAll && !clearSound)
            text += "The sound file path is: " + slot.soundPath;
        else
            text += "A sound file has not been selected.";
        text += "\r\n";
        break;
    }
    platform::showMessage(text, platform::MbOkOnly, "File Information.");
}
