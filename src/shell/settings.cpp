// The settings dialog and the choice of browser.
#include "platform/controls/checkbox.h"
#include "platform/skip.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/optionsb.h"
#include "shell/settingsfile.h"

#include <QWindow>

// Fetches the program's options form on first use and caches it, so later calls return the same
// dialog.
OptionsB& frmMain::settingsWindow() {
    if (!OptionsWindow)
        OptionsWindow = &shell::OptionsForm();
    return *OptionsWindow;
}

bool frmMain::soundsOn() const {
    // Before the dialog has ever been fetched, sounds count as on; otherwise they are on only when
    // TurnOff is unchecked.
    return OptionsWindow == nullptr || OptionsWindow->SoundsCheck->value() == 0;
}

void frmMain::OptionsButton_Click() {
    platform::skipOnError([&] {
        OptionsB& options = settingsWindow();
        // Kept above the main window by the window manager while it shows.
        options.winId();
        if (QWindow* dialog = options.windowHandle())
            dialog->setTransientParent(window()->windowHandle());
        options.exec();
    });
}

void frmMain::SetBrowserPath() {
    platform::skipOnError([&] {
        CommonDialog1.prepareFileDialog(0x1406, "Select Browser Path.", "(EXE) *.exe| *.exe");
        if (!CommonDialog1.ShowOpen()) {
            // On cancel, BrowserPath and the settings file stay as they were.
            BrowserCancelled = 1;
            return;
        }
        shell::BrowserPath = CommonDialog1.FileName;
        // Saved immediately, not only at quit.
        shell::WriteIniString("TheBrowserPath", "BrowserPath", shell::BrowserPath);
    });
}
