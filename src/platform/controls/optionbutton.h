#pragma once
// An option button. Buttons with the same parent (a frame) form one group.
// Click is raised when the user selects the button, and also, synchronously and
// nested in the caller, each time code sets its value to true, even when it was
// set already. With wordWrap the caption wraps onto further lines within the
// button's width, beside the indicator, and a click anywhere on it selects it.
//
// The keyboard treats a group as one stop: Tab enters it at its selected
// button (the others take no Tab focus), and the arrow keys move the focus and
// the selection within it, raising Click as a mouse click does.

#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton {
    Q_OBJECT
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)

public:
    explicit OptionButton(QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // true clears the other buttons of the group and raises Click; false raises nothing.
    void setValue(bool on);

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Makes the selected button of this button's group its only Tab stop.
    void makeSelectedTheTabStop();

    bool wordWrap_ = false;
};

} // namespace platform
