/*
 * Forwards each clicked signal as Click, with autoDefault off so focus never makes it a dialog's
 * default.
 */
#include "platform/controls/commandbutton.h"

namespace platform {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

} // namespace platform
