#pragma once
// The Bundle dialog. The user names a new directory and the page's file name
// and picks the place (drive) where the directory is made; Finished checks the
// names, creates the directory and has the main window save the current page
// and every file it needs into it (frmMain::BundleSave).
//
// The main window creates the dialog on first use and shows it modally; both
// buttons only hide it, so its entries stay for the next time. Its controls
// come from src/ui/bundle.ui.

#include "platform/controls/fixeddialog.h"

#include <memory>

namespace Ui {
class Bundle;
}
namespace platform {
class CommandButton;
class DriveListBox;
class Frame;
class Label;
class TextBox;
} // namespace platform
class frmMain;

class Bundle : public platform::FixedDialog {
    Q_OBJECT

public:
    // `main` plays the dialog's sound, reads the sound setting and does the bundling.
    explicit Bundle(frmMain& main);
    ~Bundle() override;

    platform::Frame* Frame1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* DirNameLabel = nullptr;
    platform::TextBox* DirNameText = nullptr;
    platform::Label* FileNameLabel = nullptr;
    platform::TextBox* FileNameText = nullptr;
    platform::Label* SelectedDriveLabel = nullptr;
    platform::DriveListBox* Drive1 = nullptr;
    platform::CommandButton* CancelButton = nullptr;
    platform::CommandButton* FinishedButton = nullptr;

    // Runs each time the dialog is shown: the dialog's sound.
    void Form_Activate() override;
    void FinishedButton_Click();
    void CancelButton_Click();

protected:
    // The title bar's close box acts as Cancel.
    void closeBoxPressed() override { CancelButton_Click(); }

private:
    frmMain& main_;
    std::unique_ptr<Ui::Bundle> ui_;
};
