#pragma once
// The settings dialog "Options". Its check boxes and option buttons are the
// program's live settings for the whole run: start-up fills them, every part of
// the program reads them whether or not the dialog is showing, and quitting
// writes them back. The dialog is only ever hidden, never unloaded. Its
// controls come from src/ui/optionsb.ui.

#include "platform/controls/fixeddialog.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class OptionsB;
}
namespace platform {
class CheckBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
} // namespace platform
class QFrame;
class frmMain;

class OptionsB : public platform::FixedDialog {
    Q_OBJECT

public:
    explicit OptionsB(QWidget* parent = nullptr);
    ~OptionsB() override;

    QFrame* SSPanel1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::PictureBox* Picture1 = nullptr;
    platform::Label* Label3 = nullptr;
    platform::Frame* Frame3 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::TextBox* BrowserPathText = nullptr;
    platform::CommandButton* SelectBrowserButton = nullptr;
    platform::Frame* Frame2 = nullptr;
    platform::OptionButton* DeleteTempOption = nullptr;
    platform::OptionButton* SaveTempOption = nullptr;
    platform::CheckBox* ShowSplash = nullptr;  // checked: the splash is not shown
    platform::CheckBox* SoundsCheck = nullptr; // unchecked: sound effects play

    platform::CommandButton* CancelButton = nullptr;
    platform::CommandButton* FinishedButton = nullptr;

    // What Cancel puts back, taken each time the dialog is shown.
    std::int16_t SavedSaveTemp = 0; // -1 when SaveTempOption was set, else 0
    std::string SavedBrowserPath;
    std::uint8_t SavedShowSplash = 0;

    // The main window whose SetBrowserPath the Select Browser button calls;
    // when null, the program's main window.
    frmMain* MainWindow = nullptr;

    // Runs each time the dialog is shown: centres it and remembers the values
    // that Cancel restores.
    void Form_Activate() override;
    void FinishedButton_Click();
    void CancelButton_Click();
    void SelectBrowserButton_Click();

protected:
    // The title bar's close box hides the dialog like Finished.
    void closeBoxPressed() override { FinishedButton_Click(); }

private:
    std::unique_ptr<Ui::OptionsB> ui_;
};
