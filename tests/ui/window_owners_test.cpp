// Every window of the program carries its icon, and every dialog and message
// belongs to a window of the program: shown over the main window, to the main
// window. (A window that belongs to none is shown by the desktop with a
// generic icon.)
#include "platform/helpviewer.h"
#include "platform/pictures.h"
#include "shell/splash.h"
#include "ui/modal_windows.h"

#include <QWindow>

namespace {

using shelltest::ModalWindows;

class WindowOwners : public ModalWindows {
protected:
    static void expectProgramIcon(const QWidget& window) {
        EXPECT_EQ(window.windowIcon().pixmap(32).toImage(),
                  platform::programIcon().pixmap(32).toImage());
    }
};

TEST_F(WindowOwners, TheMainWindowSplashAndHelpCarryTheProgramsIcon) {
    expectProgramIcon(main());
    Splash splash;
    expectProgramIcon(splash);
    platform::HelpWindowViewer help;
    help.open(dir + "Korvu.hlp");
    ASSERT_NE(help.window(), nullptr);
    expectProgramIcon(*help.window());
}

TEST_F(WindowOwners, EveryModalWindowBelongsToTheMainWindowAndCarriesTheIcon) {
    main().show();
    forEachModalWindow([] {},
                       [this](QWidget& modal) {
                           ASSERT_NE(modal.windowHandle(), nullptr);
                           EXPECT_EQ(modal.windowHandle()->transientParent(),
                                     main().windowHandle());
                           expectProgramIcon(modal);
                       });
}

} // namespace
