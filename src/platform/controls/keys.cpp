#include "platform/controls/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

bool queueKeystroke(Qt::Key key, const QString& text, QWidget* fallback) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = fallback;
    if (!target)
        return false;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    return true;
}

} // namespace platform
