// The settings dialog and the choice of browser.
#include "shell/frmmain.h"
#include "shell/settingsfile.h"

void frmMain::OptionsButton_Click() {}

void frmMain::SetBrowserPath() {
    try {
        CommonDialog1.Flags = 0x1406;
        CommonDialog1.DialogTitle = "Select Browser Path.";
        CommonDialog1.Filter = "(EXE) *.exe| *.exe";
        CommonDialog1.FileName = "";
        CommonDialog1.FileTitle = "";
        if (!CommonDialog1.ShowOpen()) {
            BrowserCancelled = 1;
            return;
        }
        shell::BrowserPath = CommonDialog1.FileName;
        shell::WriteIniString("TheBrowserPath", "BrowserPath", shell::BrowserPath);
    } catch (...) {
    }
}
