// The settings dialog and the choice of browser.
#include "shell/frmmain.h"

#include "shell/appdirectory.h"
#include "shell/core/profile.h"
#include "shell/settings.h"

std::string BrowserPath;

void frmMain::OptionsButton_Click() {}

// Asks for the browser's program file; a choice is kept in BrowserPath and
// written to the settings file at once, a cancel sets BrowserCancelled.
void frmMain::SetBrowserPath() {
    CommonDialog1.Flags = 0x1406;
    CommonDialog1.DialogTitle = "Select Browser Path.";
    CommonDialog1.Filter = "(EXE) *.exe| *.exe";
    CommonDialog1.FileName = "";
    CommonDialog1.FileTitle = "";
    if (!CommonDialog1.ShowOpen()) {
        BrowserCancelled = 1;
        return;
    }
    BrowserPath = CommonDialog1.FileName;
    shell::WriteIniString(AppDirectory() + "Korvus.ini", "TheBrowserPath", "BrowserPath",
                          BrowserPath);
}
