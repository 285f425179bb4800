#pragma once
// The common dialog control of a window: properties that the program sets
// before it shows a dialog and reads afterwards. They keep their values from
// one dialog to the next, as on a control. The dialogs themselves come from
// services().dialogs.

#include <string>

namespace platform {

class CommonDialog {
public:
    int Flags = 0;           // 0x1000 only existing files; 0x2 ask before replacing
    std::string DialogTitle; // caption of the file dialogs
    std::string Filter;      // "description|pattern|description|pattern"
    std::string FileName;    // in: initial name; out: full path of the chosen file
    std::string FileTitle;   // out: bare name of the chosen file
    int Color = 0;           // out: the chosen colour, 0x00BBGGRR
    bool CancelError = true; // cancelling is reported (both of the program's controls have it on)
    bool Refused = false; // out: the dialog was not shown for want of memory, and the user told so

    // Sets up the next file dialog: its flags, title and filter, with no file
    // name or title left from the last one.
    void prepareFileDialog(int flags, const std::string& title, const std::string& filter);

    // Each returns false when the user cancelled and CancelError is on: the
    // caller reports that as error 32755. Otherwise true; after a choice the
    // file name and title (or the colour) hold the answer. After a cancel
    // they keep what they held. A dialog without the memory it needs is not
    // shown (platform/windowroom.h): false, with Refused set, after the user
    // has been told; nothing else changes.
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();

private:
    bool showFileDialog(bool save);
};

} // namespace platform
