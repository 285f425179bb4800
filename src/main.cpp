#include "platform/application.h"
#include "platform/messagereserve.h"
#include "platform/windowrules.h"
#include "shell/forms.h"
#include "shell/startup.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Nothing has been done yet that could be lost, and a thread that could not
// be started may be waited for at an orderly end: the program ends at once.
[[noreturn]] void cannotStart() {
    std::fputs("korvu: not enough memory to start\n", stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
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
