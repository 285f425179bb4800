/*
 * Keeps one instance of each long-lived window in a function-local static and creates it on first
 * request. MainForm creates and cross-links the settings dialog before it runs Form_Load.
 * unloadForms clears the dialog's back pointer before destroying either window.
 */
#include "shell/forms.h"

#include "shell/frmmain.h"
#include "shell/optionsb.h"

#include <memory>

namespace shell {

namespace {

std::unique_ptr<OptionsB>& optionsForm() {
    static std::unique_ptr<OptionsB> form;
    return form;
}

std::unique_ptr<frmMain>& mainForm() {
    static std::unique_ptr<frmMain> form;
    return form;
}

} // namespace

OptionsB& OptionsForm() {
    std::unique_ptr<OptionsB>& form = optionsForm();
    if (!form)
        form = std::make_unique<OptionsB>();
    return *form;
}

frmMain& MainForm() {
    std::unique_ptr<frmMain>& form = mainForm();
    if (!form) {
        form = std::make_unique<frmMain>();
        // The dialog is created and linked before Form_Load, so the handlers that Form_Load raises
        // already find OptionsWindow set.
        OptionsB& options = OptionsForm();
        form->OptionsWindow = &options;
        options.MainWindow = form.get();
        form->Form_Load();
    }
    return *form;
}

bool mainFormLoaded() {
    return mainForm() != nullptr;
}

void unloadForms() {
    // This is cleared first, so the dialog never holds a pointer to a destroyed main window.
    if (optionsForm())
        optionsForm()->MainWindow = nullptr;
    mainForm().reset();
    optionsForm().reset();
}

} // namespace shell
