#pragma once
// Showing a message, and the message boxes that show it with QMessageBox.

#include "platform/services.h"

#include <string>

namespace platform {

// Shows `text` under `title` with the buttons and icon of `style` through the
// message-box service in force, and returns the user's answer.
int showMessage(const std::string& text, int style, const std::string& title);

// Tells the user that a command was refused or stopped because the memory it
// needs is not there: "Out of memory." under "Error", or a text of the
// command's own under "Error". Once for each user action (platform/useraction.h):
// whatever else finds no memory before the next one is not told again, nor
// anything while the message shows.
void showOutOfMemory();
void showOutOfMemory(const std::string& text);

// For work that goes on between events (a text box showing its text): tells
// the user as showOutOfMemory does, once no command runs, unless the thing
// the user did last has been told already. Never throws.
void reportOutOfMemory() noexcept;

// Shows, once no command runs, what reportOutOfMemory left to be told.
void tellOutOfMemoryLater();

// Shows `text` (lines broken at CR LF or at a lone CR) under `title`, with the
// buttons that `style` names (OK, Yes-No or Yes-No-Cancel, the first one the
// default) and the exclamation icon when style holds 48. Escape and the close
// box answer Cancel, No or OK: the last button. A run of more than 40
// characters without a blank (a long file name) may break between any two of
// its characters, so that the box shows it whole within the screen.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& text, int style, const std::string& title) override;
};

} // namespace platform
