#pragma once
// Showing a message, and the message boxes that show it with QMessageBox.

#include "platform/services.h"

#include <string>

namespace platform {

// Shows `text` under `title` with the buttons and icon of `style` through the
// message-box service in force, and returns the user's answer.
int showMessage(const std::string& text, int style, const std::string& title);

// Tells the user that a command was refused or stopped because the memory it
// needs is not there: "Out of memory." under "Error".
void showOutOfMemory();

// Shows `text` (lines broken at CR LF or at a lone CR) under `title`, with the
// buttons that `style` names (OK, Yes-No or Yes-No-Cancel, the first one the
// default) and the exclamation icon when style holds 48. Escape and the close
// box answer Cancel, No or OK: the last button.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& text, int style, const std::string& title) override;
};

} // namespace platform
