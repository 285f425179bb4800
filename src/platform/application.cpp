#include "platform/application.h"

#include "platform/messageboxes.h"
#include "platform/waitcursor.h"

#include <new>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A key or a click outside any command is a new thing the user does, which
    // is told of its own failures.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && !commandRunning())
        userActs();
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // The message runs events of its own; a failure while it is shown is
        // not told twice.
        try {
            showOutOfMemory();
        } catch (const std::bad_alloc&) {
        }
        return false;
    }
}

} // namespace platform
