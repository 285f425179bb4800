#pragma once
// A check box with the values 0 (unchecked), 1 (checked) and 2 (greyed). Only
// code can grey it; a user's click toggles between unchecked and checked and
// raises Click.

#include <QCheckBox>

namespace platform {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    int value() const;
    // Values other than 0, 1, 2 are refused (false) and change nothing.
    bool setValue(int value);

signals:
    void Click();

protected:
    void nextCheckState() override;
};

} // namespace platform
