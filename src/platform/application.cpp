#include "platform/application.h"

#include "platform/messageboxes.h"

#include <new>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // The message runs events of its own; a failure while it is shown is
        // not told twice.
        if (!telling_) {
            telling_ = true;
            try {
                showOutOfMemory();
            } catch (const std::bad_alloc&) {
            }
            telling_ = false;
        }
        return false;
    }
}

} // namespace platform
