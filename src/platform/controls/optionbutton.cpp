#include "platform/controls/optionbutton.h"

namespace platform {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::setValue(bool on) {
    if (on) {
        setChecked(true);
        emit Click();
        return;
    }
    if (!isChecked())
        return;
    // Qt keeps the checked button of an exclusive group checked; code may clear it.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

} // namespace platform
