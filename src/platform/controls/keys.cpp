#include "platform/controls/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <exception>

namespace platform {

namespace {
// The innermost HandlingKey alive; each links to the one it is nested in.
HandlingKey* innermost = nullptr;
} // namespace

bool queueKeystroke(Qt::Key key, const QString& text, QWidget* fallback) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = fallback;
    if (!target)
        return false;
    for (HandlingKey* handling = innermost; handling; handling = handling->outer_) {
        if (handling->widget_ == target) {
            handling->held_.push_back({key, text});
            return true;
        }
    }
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    return true;
}

HandlingKey::HandlingKey(QWidget* widget)
    : widget_(widget), outer_(innermost), failures_(std::uncaught_exceptions()) {
    innermost = this;
}

HandlingKey::~HandlingKey() {
    innermost = outer_;
    // A key whose handling failed (the memory ran out) has not done what the
    // keystrokes queued for it were to follow up: they are dropped.
    if (std::uncaught_exceptions() > failures_)
        return;
    // Sent, not posted: through the ordinary delivery of events, and ahead of
    // all that is waiting to be delivered.
    for (const Keystroke& keystroke : held_) {
        if (!widget_)
            return;
        QKeyEvent press(QEvent::KeyPress, keystroke.key, Qt::NoModifier, keystroke.text);
        QCoreApplication::sendEvent(widget_, &press);
        if (!widget_)
            return;
        QKeyEvent release(QEvent::KeyRelease, keystroke.key, Qt::NoModifier, keystroke.text);
        QCoreApplication::sendEvent(widget_, &release);
    }
}

} // namespace platform
