#include "platform/useraction.h"

#include "platform/messageboxes.h"

#include <QEvent>

namespace platform {

namespace {
// Each user action has a number; toldFor is the one whose out-of-memory
// message has been shown.
unsigned userAction = 1;
unsigned toldFor = 0;
bool telling = false; // an out-of-memory message shows now
int commands = 0;     // Command guards alive

bool canStartWork(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

void userActs() {
    if (!telling)
        ++userAction;
}

void inputArrives(const QEvent& event) {
    if (canStartWork(event.type()) && !commandRunning())
        userActs();
}

Command::Command() {
    if (commands++ == 0)
        userActs();
}

Command::~Command() {
    if (--commands == 0)
        tellOutOfMemoryLater();
}

bool commandRunning() {
    return commands > 0;
}

bool outOfMemoryTold() {
    return telling || toldFor == userAction;
}

TellingOutOfMemory::TellingOutOfMemory() {
    toldFor = userAction;
    telling = true;
}

TellingOutOfMemory::~TellingOutOfMemory() {
    telling = false;
}

} // namespace platform
