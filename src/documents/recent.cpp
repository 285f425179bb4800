// The recent files and the directory of a page file.
#include "shell/frmmain.h"

#include "documents/core/recentfiles.h"
#include "platform/controls/combobox.h"

// Puts the file just saved, opened or bundled at the top of the recent files
// and rebuilds the list with exactly four rows, row 0 selected, without that
// selection opening the file.
void frmMain::FillFileDisplayCombo(const std::string& TheFileName) {
    const std::string fileName = TheFileName; // the caller may pass a recent entry itself
    const documents::RecentFiles fresh = documents::putRecentFileFirst(OldFiles, fileName);
    FileDisplayCombo->Clear();
    for (const std::string& entry : fresh)
        FileDisplayCombo->AddItem(entry);
    OldFiles = fresh;
    selectRecentFile(fileName);
}

// Selecting a row raises the list's click at once, nested; the flag makes the
// click handler swallow it. A selection that raised no click (no row shows the
// text) must not leave the flag set for the user's next choice.
void frmMain::selectRecentFile(const std::string& fileName) {
    IgnoreComboClick = true;
    try {
        if (!FileDisplayCombo->setText(fileName))
            IgnoreComboClick = false;
    } catch (...) {
        // Nor must a selection that failed half-way.
        IgnoreComboClick = false;
        throw;
    }
}

std::string frmMain::TheDirectory(const std::string& TheFileName) {
    return documents::TheDirectory(TheFileName);
}
