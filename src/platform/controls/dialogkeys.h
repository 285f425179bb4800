#pragma once
// The keys of a dialog that has no default and no cancel button: Escape does
// nothing, and Enter presses the button that has the focus.

class QKeyEvent;
class QWidget;

namespace platform {

// Handles Escape and Enter for `dialog` as above. True when the key was taken;
// the dialog passes any other key on to its base class.
bool handleDialogKey(QWidget* dialog, QKeyEvent* event);

} // namespace platform
