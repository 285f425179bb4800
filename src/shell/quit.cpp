// Quitting: the Quit button and closing the main window.
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/optionbutton.h"
#include "platform/files.h"
#include "platform/messageboxes.h"
#include "platform/skip.h"
#include "shell/frmmain.h"
#include "shell/optionsb.h"
#include "shell/settingsfile.h"
#include "shell/startup.h"

#include <string>

namespace {

// Asks whether to quit; true unless the user answered No.
bool userConfirmsQuit() {
    // On a Yes/No box, any result other than No counts as consent.
    const int answer = platform::showMessage("Are you sure you wish to quit this application?\r"
                                             "All work that hasn't been saved will be lost!",
                                             platform::MbYesNo, "Are You Sure ?");
    return answer != platform::MbNo;
}

} // namespace

// Each write is wrapped on its own, so a failure skips only that value and the rest are still
// written before the program ends.
void frmMain::writeSettingsAndEnd() {
    using shell::WriteIniString;
    platform::skipOnError([&] {
        const OptionsB& options = settingsWindow();
        // The check box value is written as a number, for example 1 becomes "1", which start-up
        // reads back into the box.
        WriteIniString("Sounds", "TurnOff", std::to_string(options.SoundsCheck->value()));
    });
    // Combo rows 0 to 3 become keys File1 to File4.
    for (int row = 0; row < 4; ++row)
        platform::skipOnError([&] {
            WriteIniString("OldFile", "File" + std::to_string(row + 1),
                           FileDisplayCombo->List(row));
        });
    platform::skipOnError([&] {
        const bool keep = settingsWindow().SaveTempOption->value();
        // "True" or "False", which start-up parses back into SaveTempOption.
        WriteIniString("Save", "SaveTemp", keep ? "True" : "False");
    });
    platform::skipOnError(
        [&] { WriteIniString("TheBrowserPath", "BrowserPath", shell::BrowserPath); });
    platform::skipOnError([&] {
        const OptionsB& options = settingsWindow();
        WriteIniString("ShowSplash", "ShowSplash", std::to_string(options.ShowSplash->value()));
    });
    // Every file of the preview folder goes unless the user keeps them; the folder stays.
    platform::skipOnError([&] {
        if (!settingsWindow().SaveTempOption->value())
            platform::deleteFilesIn(shell::AppDirectory() + "temp");
    });
    shell::endProgram();
}

void frmMain::QuitButton_Click() {
    bool quit = false;
    // If showing the message fails, `quit` stays false and the program keeps running.
    platform::skipOnError([&] { quit = userConfirmsQuit(); });
    if (quit)
        writeSettingsAndEnd();
}

void frmMain::Form_Unload(std::int16_t& Cancel) {
    bool quit = false;
    platform::skipOnError([&] { quit = userConfirmsQuit(); });
    if (!quit) {
        // A nonzero Cancel keeps the main window open.
        Cancel = 1;
        return;
    }
    writeSettingsAndEnd();
}
