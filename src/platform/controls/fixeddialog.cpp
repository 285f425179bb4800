#include "platform/controls/fixeddialog.h"

#include "platform/controls/fonts.h"
#include "platform/pictures.h"
#include "platform/windowrules.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

namespace platform {

void setUpFixedWindow(QWidget& window) {
    useFontStandIns(window);
    window.setWindowIcon(programIcon());
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

FixedDialog::FixedDialog(QWidget* parent) : QDialog(parent) {
    setModal(true);
}

void FixedDialog::showEvent(QShowEvent* event) {
    // A dialog made before the main window has no parent: it belongs to the
    // window in use when it is shown.
    if (!parentWidget() && !event->spontaneous()) {
        if (QWidget* owner = ownerWindow(this))
            windowHandle()->setTransientParent(owner->windowHandle());
    }
    QDialog::showEvent(event);
    // The window system showing the window again (after it was minimised) is
    // not the program showing it.
    if (!event->spontaneous())
        Form_Activate();
}

void FixedDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    closeBoxPressed();
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace platform
