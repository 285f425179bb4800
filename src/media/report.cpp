// The report of a picture slot's files: what the slot that opened the
// pictures-and-sounds dialog would hold if the user pressed Finished now.
#include "shell/frmmain.h"

#include "documents/formatparts.h"
#include "media/results.h"
#include "platform/messageboxes.h"

#include <string>

void frmMain::DisplayInfo() {
    std::string text;
    if (const documents::SlotParts* slot = documents::slotNamed(*this, PictureSource)) {
        // Each flag holds "" or ClearMarker, so one of the three cases always holds.
        const bool clearAll = !ReturnClearAll.empty();
        const bool clearSound = !ReturnClearSound.empty();
        if (!ReturnPicPath.empty() && !clearAll)
            text = "The picture file path is: " + ReturnPicPath;
        else if (!slot->picPath->empty() && !clearAll)
            text = "The picture file path is: " + *slot->picPath;
        else
            text = "A picture file has not been selected.";
        text += "\r\n";
        if (!ReturnSoundPath.empty() && !clearAll && !clearSound)
            text += "The sound file path is: " + ReturnSoundPath;
        else if (!slot->soundPath->empty() && !clearAll && !clearSound)
            text += "The sound file path is: " + *slot->soundPath;
        else
            text += "A sound file has not been selected.";
        text += "\r\n";
    }
    platform::showMessage(text, platform::MbOkOnly, "File Information.");
}
