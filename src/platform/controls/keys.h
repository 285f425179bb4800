#pragma once
// Keystroke injection: a key is queued to the widget that has the keyboard focus
// and processed after the running handler has returned, like a key the user typed.

#include <QString>
#include <Qt>

class QWidget;

namespace platform {

// Posts a press and a release of `key` with the character `text` ("" for keys
// that type none) to the focus widget, or to `fallback` when no widget has the
// focus. Returns false when there is neither.
bool queueKeystroke(Qt::Key key, const QString& text = {}, QWidget* fallback = nullptr);

} // namespace platform
