/*
 * Swallows Escape and, on Enter, clicks the focused push button. Keys with modifiers other than
 * the keypad's return false.
 */
#include "platform/controls/dialogkeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform {

bool handleDialogKey(QWidget* dialog, QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter is accepted even when the focus is not on a push button; then nothing is pressed.
        if (auto* button = qobject_cast<QPushButton*>(dialog->focusWidget()))
            button->click();
        event->accept();
        return true;
    }
    return false;
}

} // namespace platform
