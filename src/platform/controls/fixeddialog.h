#pragma once
// What the program's windows with a fixed single border share, set up in one
// place: the stand-in fonts, the program's icon, and a title bar with a close
// box. FixedDialog adds what its modal dialogs (settings, pictures and sounds,
// Bundle) share: they are shown modally and only ever hidden, and each showing
// runs the dialog's Form_Activate.

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace platform {

// Sets up `window` once its controls are set up: the stand-in fonts for it and
// its controls, the program's icon, and a fixed single border whose title bar
// has a close box.
void setUpFixedWindow(QWidget& window);

// A modal dialog with a fixed single border. Its subclass calls
// setUpFixedWindow once its controls are set up, and says what it does when
// shown (Form_Activate) and when its close box is pressed.
//
// No button is the default or the cancel button: Enter presses the button that
// has the focus, and Escape does nothing.
class FixedDialog : public QDialog {
    Q_OBJECT

public:
    explicit FixedDialog(QWidget* parent = nullptr);

    // Runs each time the program shows the dialog.
    virtual void Form_Activate() = 0;

protected:
    // What the title bar's close box does instead of closing: the dialog hides
    // itself as one of its buttons does.
    virtual void closeBoxPressed() = 0;

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
