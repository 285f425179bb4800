#include "platform/application.h"

#include "platform/messageboxes.h"
#include "platform/useraction.h"

#include <new>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Input may begin a new user action, which is told of its own failures.
    inputArrives(*event);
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
