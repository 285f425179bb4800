#pragma once
// An option button. Buttons with the same parent (a frame) form one group.
// Click is raised when the user selects the button, and also, synchronously and
// nested in the caller, each time code sets its value to true, even when it was
// set already.

#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // true clears the other buttons of the group and raises Click; false raises nothing.
    void setValue(bool on);

signals:
    void Click();
};

} // namespace platform
