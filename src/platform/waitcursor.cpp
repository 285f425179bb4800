#include "platform/waitcursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

namespace {

int busy = 0;       // WaitCursor guards alive
int showing = 0;    // ShowingCursor guards alive
int asking = 0;     // NoWaitCursor guards alive
bool shown = false; // our wait cursor is on Qt's override cursor stack

// Puts the wait cursor on or takes it off as the guards alive say.
void update() {
    const bool wanted = (busy > 0 || showing > 0) && asking == 0 && qGuiApp != nullptr;
    if (wanted == shown)
        return;
    if (wanted)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    shown = wanted;
}

} // namespace

WaitCursor::WaitCursor() {
    ++busy;
    update();
}

WaitCursor::~WaitCursor() {
    --busy;
    update();
}

ShowingCursor::ShowingCursor() {
    ++showing;
    update();
}

ShowingCursor::~ShowingCursor() {
    --showing;
    update();
}

NoWaitCursor::NoWaitCursor() {
    ++asking;
    update();
}

NoWaitCursor::~NoWaitCursor() {
    --asking;
    update();
}

} // namespace platform
