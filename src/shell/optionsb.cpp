/*
 * Builds the settings dialog from its generated form, copies each generated control into the
 * public members the rest of the program reads, and wires the three buttons. Form_Activate
 * snapshots the browser path, the keep-temp choice and the splash box each time the dialog shows.
 * Cancel writes those snapshots back and hides, while Finished only hides, so the controls keep
 * their values either way.
 */
#include "shell/optionsb.h"

#include "platform/controls/centre.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/textbox.h"
#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/help.h"
#include "shell/settingsfile.h"
#include "ui_optionsb.h"

OptionsB::OptionsB(QWidget* parent) : FixedDialog(parent), ui_(std::make_unique<Ui::OptionsB>()) {
    ui_->setupUi(this);
    platform::setUpFixedWindow(*this);

    Ui::OptionsB& u = *ui_;
    SSPanel1 = u.SSPanel1;
    Label2 = u.Label2;
    Picture1 = u.Picture1;
    Label3 = u.Label3;
    Frame3 = u.Frame3;
    Label1 = u.Label1;
    BrowserPathText = u.BrowserPathText;
    SelectBrowserButton = u.SelectBrowserButton;
    Frame2 = u.Frame2;
    DeleteTempOption = u.DeleteTempOption;
    SaveTempOption = u.SaveTempOption;
    ShowSplash = u.ShowSplash;
    SoundsCheck = u.SoundsCheck;
    CancelButton = u.CancelButton;
    FinishedButton = u.FinishedButton;

    using platform::CommandButton;
    connect(FinishedButton, &CommandButton::Click, this, &OptionsB::FinishedButton_Click);
    connect(CancelButton, &CommandButton::Click, this, &OptionsB::CancelButton_Click);
    connect(SelectBrowserButton, &CommandButton::Click, this, &OptionsB::SelectBrowserButton_Click);

    // The first control in the tab order has the focus when the dialog opens.
    CancelButton->setFocus();
    // The F1 filter is a child of this dialog, so it lasts as long as the dialog does.
    shell::installHelpKey(this);
}

OptionsB::~OptionsB() = default;

void OptionsB::Form_Activate() {
    platform::centreOnScreen(*this);
    SavedBrowserPath = shell::BrowserPath;
    BrowserPathText->setText(shell::BrowserPath);
    // Stored as -1 or 0. For example, a set option gives -1, which Cancel turns back into true
    // through `!= 0`.
    SavedSaveTemp = SaveTempOption->value() ? -1 : 0;
    SavedShowSplash = static_cast<std::uint8_t>(ShowSplash->value());
}

void OptionsB::FinishedButton_Click() {
    hide();
}

// SoundsCheck has no snapshot, so a change to the sound setting survives Cancel.
void OptionsB::CancelButton_Click() {
    SaveTempOption->setValue(SavedSaveTemp != 0);
    DeleteTempOption->setValue(SavedSaveTemp == 0);
    shell::BrowserPath = SavedBrowserPath;
    ShowSplash->setValue(SavedShowSplash);
    hide();
}

void OptionsB::SelectBrowserButton_Click() {
    // When MainWindow is null, the program's main form handles the file picker.
    frmMain& main = MainWindow ? *MainWindow : shell::MainForm();
    main.SetBrowserPath();
    // Refreshes the text from BrowserPath; if the picker was cancelled, the old path shows again.
    BrowserPathText->setText(shell::BrowserPath);
}
