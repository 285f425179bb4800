// The recent files and the directory of a page file.
#include "shell/frmmain.h"

#include "documents/core/recentfiles.h"
#include "platform/controls/combobox.h"

// Puts the file just saved, opened or bundled at the top of the recent files
// and rebuilds the list with exactly four rows, row 0 selected. Selecting the
// row raises the list's click, which the flag makes it swallow.
void frmMain::FillFileDisplayCombo(const std::string& TheFileName) {
    const std::string fileName = TheFileName; // the caller may pass a recent entry itself
    const documents::RecentFiles fresh = documents::putRecentFileFirst(OldFiles, fileName);
    FileDisplayCombo->Clear();
    for (const std::string& entry : fresh)
        FileDisplayCombo->AddItem(entry);
    OldFiles = fresh;
    IgnoreComboClick = true;
    // A selection that raised no click must not leave the flag set for the
    // user's next choice.
    if (!FileDisplayCombo->setText(fileName))
        IgnoreComboClick = false;
}

std::string frmMain::TheDirectory(const std::string& TheFileName) {
    return documents::TheDirectory(TheFileName);
}
