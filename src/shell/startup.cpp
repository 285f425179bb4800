// The start-up routine and the end of the program.
#include "shell/startup.h"

#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/optionbutton.h"
#include "platform/skip.h"
#include "shell/core/settingvalues.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/help.h"
#include "shell/optionsb.h"
#include "shell/settingsfile.h"
#include "shell/splash.h"

#include <QCoreApplication>

#include <memory>

namespace shell {

namespace {

std::function<void()>& programEnd() {
    static std::function<void()> end;
    return end;
}

bool& ending() {
    static bool flag = false;
    return flag;
}

// A settings value read into a check box: 0, 1 or 2; anything else leaves the box as it is.
void readCheckBox(platform::CheckBox* box, const std::string& section, const std::string& key) {
    if (const std::optional<int> value = textToCheckValue(GetIniString(section, key)))
        box->setValue(*value);
}

} // namespace

void endProgram() {
    ending() = true;
    if (programEnd())
        programEnd()();
    else
        QCoreApplication::exit(0);
}

void setProgramEnd(std::function<void()> end) {
    programEnd() = std::move(end);
    ending() = false;
}

bool programEnding() {
    return ending();
}

} // namespace shell

void Main(const std::string& programDirectory) {
    using namespace shell;

    platform::skipOnError([&] {
        setProgramDirectory(programDirectory);
        const std::string directory = AppDirectory();
        IniFile = directory + "Korvus.ini";
        setHelpFile(directory + "Korvu.hlp");
    });

    if (!FileExists(IniFile)) {
        // Nothing to read: sounds on, the splash shown, no recent files, no browser.
        platform::skipOnError([] { OptionsForm().DeleteTempOption->setValue(true); });
    } else {
        platform::skipOnError([] {
            OptionsB& options = OptionsForm();
            if (const std::optional<bool> keep = textToBoolean(GetIniString("Save", "SaveTemp")))
                options.SaveTempOption->setValue(*keep);
            if (!options.SaveTempOption->value())
                options.DeleteTempOption->setValue(true);
            else
                options.DeleteTempOption->setValue(false);
        });
        platform::skipOnError(
            [] { readCheckBox(OptionsForm().ShowSplash, "ShowSplash", "ShowSplash"); });
        platform::skipOnError([] { readCheckBox(OptionsForm().SoundsCheck, "Sounds", "TurnOff"); });

        // The recent files that still exist, moved up in their order.
        platform::skipOnError([] {
            RecentCandidates candidates;
            for (std::size_t k = 0; k < candidates.size(); ++k)
                candidates[k] = GetIniString("OldFile", "File" + std::to_string(k + 1));
            const RecentCandidates kept = packRecentFiles(candidates);
            frmMain& main = MainForm();
            for (std::size_t k = 0; k < kept.size(); ++k)
                if (!kept[k].empty() && main.OldFiles[k].empty())
                    main.OldFiles[k] = kept[k];
        });
        platform::skipOnError([] {
            frmMain& main = MainForm();
            for (const std::string& file : main.OldFiles)
                if (!file.empty())
                    main.FileDisplayCombo->AddItem(file);
        });

        platform::skipOnError([] { BrowserPath = GetIniString("TheBrowserPath", "BrowserPath"); });
        platform::skipOnError([] {
            // The most recent file is shown in the list without being opened.
            frmMain& main = MainForm();
            main.selectRecentFile(main.OldFiles[0]);
        });
    }

    platform::skipOnError([] {
        if (OptionsForm().ShowSplash->value() != 0) {
            MainForm().show();
        } else {
            // The whole sequence runs here; then the splash is unloaded.
            const auto splash = std::make_unique<Splash>();
            splash->Form_Load();
        }
    });
}
