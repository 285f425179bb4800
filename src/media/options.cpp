/*
 * A modal dialog whose buttons only record choices in the program-wide result strings: Add buttons
 * store a file's path and name, Clear buttons set ClearMarker flags, and Cancel empties everything
 * through the main window; the opening slot reads the results after ShowModal returns.
 */
#include "media/options.h"

#include "media/results.h"
#include "platform/controls/centre.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "shell/frmmain.h"
#include "ui_options.h"

Options::Options(frmMain* main)
    : FixedDialog(main), main_(main), ui_(std::make_unique<Ui::Options>()) {
    ui_->setupUi(this);
    platform::setUpFixedWindow(*this);

    Ui::Options& u = *ui_;
    Frame1 = u.Frame1;
    Label7 = u.Label7;
    AddPictureButton = u.AddPictureButton;
    Label2 = u.Label2;
    AddSoundButton = u.AddSoundButton;
    Label3 = u.Label3;
    DisplayInfoButton = u.DisplayInfoButton;
    Label4 = u.Label4;
    ClearAllButton = u.ClearAllButton;
    Label5 = u.Label5;
    ClearSoundButton = u.ClearSoundButton;
    Label6 = u.Label6;
    CancelButton = u.CancelButton;
    FinishedButton = u.FinishedButton;
    Label1 = u.Label1;
    PictureSourceLabel = u.PictureSourceLabel;
    // With the cancel error on, a cancelled open-file dialog makes ShowOpen return false, which
    // the Add handlers rely on.
    CD.CancelError = true;

    using platform::CommandButton;
    connect(AddPictureButton, &CommandButton::Click, this, &Options::AddPictureButton_Click);
    connect(AddSoundButton, &CommandButton::Click, this, &Options::AddSoundButton_Click);
    connect(DisplayInfoButton, &CommandButton::Click, this, &Options::DisplayInfoButton_Click);
    connect(ClearAllButton, &CommandButton::Click, this, &Options::ClearAllButton_Click);
    connect(ClearSoundButton, &CommandButton::Click, this, &Options::ClearSoundButton_Click);
    connect(FinishedButton, &CommandButton::Click, this, &Options::FinishedButton_Click);
    connect(CancelButton, &CommandButton::Click, this, &Options::CancelButton_Click);

    // The first button of the tab order has the focus when the dialog is first shown.
    AddPictureButton->setFocus();
}

Options::~Options() = default;

void Options::ShowModal() {
    exec();
}

// Runs on every activation, so PictureSourceLabel holds the PictureSource of the current opening.
void Options::Form_Activate() {
    platform::centreOnScreen(*this);
    PictureSourceLabel->setCaption(PictureSource);
}

void Options::AddPictureButton_Click() {
    // The filter pairs a description with a pattern, separated by '|'.
    CD.prepareFileDialog(0x1404, "Select the location of your picture file.",
                         "(GIF) *.gif| *.gif|(JPG) *.jpg| *.jpg");
    if (!CD.ShowOpen())
        return; // cancelled (error 32755): nothing changes
    ReturnPicPath = CD.FileName;
    ReturnPicName = CD.FileTitle;
    // A new picture lifts Clear All; a Clear Sound in force stays.
    ReturnClearAll = "";
}

void Options::AddSoundButton_Click() {
    CD.prepareFileDialog(0x1404, "Select the location of your sound file.",
                         "(AU) *.au| *.au|(WAV) *.wav| *.wav");
    if (!CD.ShowOpen())
        return; // cancelled (error 32755): nothing changes
    ReturnSoundPath = CD.FileName;
    ReturnSoundName = CD.FileTitle;
    ReturnClearAll = "";
    // A new sound lifts both flags, so the slot keeps this sound.
    ReturnClearSound = "";
}

void Options::DisplayInfoButton_Click() {
    main_->DisplayInfo();
}

// Emptying the pending choices too means only a later Add, which also lifts the flag, can bring a
// file back.
void Options::ClearAllButton_Click() {
    ReturnClearAll = ClearMarker;
    ReturnPicPath = "";
    ReturnPicName = "";
    ReturnSoundPath = "";
    ReturnSoundName = "";
}

void Options::ClearSoundButton_Click() {
    ReturnClearSound = ClearMarker;
    ReturnSoundPath = "";
    ReturnSoundName = "";
}

// Hiding ends exec, so the slot applies the results as they stand.
void Options::FinishedButton_Click() {
    hide();
}

// Emptying the results before hiding makes the slot, resuming after ShowModal, restore the picture
// it showed before.
void Options::CancelButton_Click() {
    main_->ClearReturns();
    hide();
}
