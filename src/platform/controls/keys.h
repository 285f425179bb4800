#pragma once
// Keystroke injection: a key is queued to the widget that has the keyboard focus
// and processed after the running handler has returned, like a key the user typed.
//
// A keystroke queued to a widget while that widget handles a key (HandlingKey)
// comes right after that key, before anything the user typed after it: keys
// already posted or still waiting in the window system would otherwise reach
// the widget first, and the queued key would act on them instead.

#include <QPointer>
#include <QString>
#include <Qt>

#include <vector>

class QWidget;

namespace platform {

// Posts a press and a release of `key` with the character `text` ("" for keys
// that type none) to the focus widget, or to `fallback` when no widget has the
// focus. Returns false when there is neither. While that widget handles a key
// (HandlingKey), the keystroke is held instead, and reaches it as soon as the
// key has been handled.
bool queueKeystroke(Qt::Key key, const QString& text = {}, QWidget* fallback = nullptr);

// Held by a widget for as long as it handles a key. Keystrokes queued to that
// widget meanwhile are sent to it (press, then release) when the guard ends, in
// the order they were queued; none when the widget is gone by then, or when
// the key's handling ends with an exception. Guards nest.
class HandlingKey {
public:
    explicit HandlingKey(QWidget* widget);
    ~HandlingKey();
    HandlingKey(const HandlingKey&) = delete;
    HandlingKey& operator=(const HandlingKey&) = delete;

private:
    friend bool queueKeystroke(Qt::Key key, const QString& text, QWidget* fallback);

    struct Keystroke {
        Qt::Key key;
        QString text;
    };
    QPointer<QWidget> widget_;
    HandlingKey* outer_;
    int failures_; // exceptions under way when the guard was made
    std::vector<Keystroke> held_;
};

} // namespace platform
