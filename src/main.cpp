#include "platform/application.h"
#include "platform/messagereserve.h"
#include "platform/windowrules.h"
#include "shell/forms.h"
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Nothing has been done yet that could be lost, and a thread that could not
// be started may be waited for at an orderly end: the program ends at once.
[[noreturn]] void cannotStart() {
    std::fputs("korvu: not enough memory to start\n", stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (!platform::roomToStart())
        cannotStart();
    std::unique_ptr<platform::Application> app;
    try {
        app = std::make_unique<platform::Application>(argc, argv);
    } catch (const std::bad_alloc&) {
        cannotStart();
    }
    if (!platform::setAsideForMessages())
        cannotStart();
    // Every window, the help window and the message boxes included, in the
    // program's fonts and with its icon.
    platform::setUpApplicationWindows();
    // The program ends only through its quit handlers.
    QApplication::setQuitOnLastWindowClosed(false);
    Main();
    const int code = QApplication::exec();
    shell::unloadForms();
    return code;
}
