#include "platform/application.h"
#include "platform/windowrules.h"
#include "shell/forms.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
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
