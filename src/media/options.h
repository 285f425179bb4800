#pragma once
// The pictures-and-sounds dialog: a slot shows it modally, its buttons write the
// picture-dialog result (media/results.h), and the slot applies that result once
// the dialog has gone. The dialog itself changes nothing in the slot. It is
// hidden, not destroyed, by Finished and Cancel, and keeps its window for the
// next opening. Its controls come from src/ui/options.ui.

#include "platform/commondialog.h"
#include "platform/controls/fixeddialog.h"

#include <memory>

namespace Ui {
class Options;
}
namespace platform {
class CommandButton;
class Frame;
class Label;
} // namespace platform
class frmMain;

class Options : public platform::FixedDialog {
    Q_OBJECT

public:
    // `main` is the window whose slots open the dialog; it owns the dialog.
    explicit Options(frmMain* main);
    ~Options() override;

    platform::Frame* Frame1 = nullptr;
    platform::Label* Label7 = nullptr;
    platform::CommandButton* AddPictureButton = nullptr;
    platform::Label* Label2 = nullptr;
    platform::CommandButton* AddSoundButton = nullptr;
    platform::Label* Label3 = nullptr;
    platform::CommandButton* DisplayInfoButton = nullptr;
    platform::Label* Label4 = nullptr;
    platform::CommandButton* ClearAllButton = nullptr;
    platform::Label* Label5 = nullptr;
    platform::CommandButton* ClearSoundButton = nullptr;
    platform::Label* Label6 = nullptr;
    platform::CommandButton* CancelButton = nullptr;
    platform::CommandButton* FinishedButton = nullptr;
    platform::Label* Label1 = nullptr;             // never shown
    platform::Label* PictureSourceLabel = nullptr; // never shown
    // The open-file dialog for pictures and sounds; its cancel error is on.
    platform::CommonDialog CD;

    // Shows the dialog modally and returns when it has been hidden (Finished,
    // Cancel) or closed from its title bar.
    void ShowModal();

    void Form_Activate() override;
    void AddPictureButton_Click();
    void AddSoundButton_Click();
    void DisplayInfoButton_Click();
    void ClearAllButton_Click();
    void ClearSoundButton_Click();
    void FinishedButton_Click();
    void CancelButton_Click();

protected:
    // Closing from the title bar ends the dialog as Finished does.
    void closeBoxPressed() override { FinishedButton_Click(); }

private:
    frmMain* main_;
    std::unique_ptr<Ui::Options> ui_;
};
