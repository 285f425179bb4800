#include "platform/windowrules.h"

#include "platform/controls/fonts.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

QPointer<QWidget>& theMainWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setUpApplicationWindows() {
    useFontStandIns();
    QApplication::setWindowIcon(programIcon());
}

void setMainWindow(QWidget* window) {
    theMainWindow() = window;
}

QWidget* mainWindow() {
    return theMainWindow().data();
}

QWidget* ownerWindow(const QWidget* shown) {
    // The active window is null just after a modal window has closed, so it
    // comes last.
    for (QWidget* candidate :
         {QApplication::activeModalWidget(), mainWindow(), QApplication::activeWindow()}) {
        if (candidate && candidate->window() != shown)
            return candidate->window();
    }
    return nullptr;
}

} // namespace platform
