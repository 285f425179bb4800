// The help window over the program's modal windows: F1 pressed in any of them
// brings it up in front, and it takes the user's keys (scrolling, Escape)
// while the modal window stays open.
#include "extras/ombrix.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "publish/bundle.h"
#include "ui/shell_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

namespace {

using shelltest::ProgramDirectory;

class HelpOverDialogs : public ProgramDirectory {
protected:
    void SetUp() override {
        ProgramDirectory::SetUp();
        Main(dir);
        shell::setHelpFile(KORVU_PROGRAM_DIR "/Korvu.hlp"); // long enough to scroll
    }

    frmMain& main() { return shell::MainForm(); }

    // Runs `open`, which shows a modal window and waits for it, and, while that
    // window is up, `act` with it; then closes the window from its title bar.
    static void whileModal(const std::function<void()>& open,
                           const std::function<void(QWidget&)>& act) {
        bool ran = false;
        QTimer timer; // of this scope: it cannot fire after the call has returned
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "no modal window is showing";
            ran = true;
            act(*modal);
            modal->close();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(ran);
    }

    // The help window takes keys, which the toolkit withholds from a window
    // that a modal window blocks: Page Down scrolls it and Escape closes it.
    void expectHelpUsable(QWidget& modal) {
        QDialog* help = viewer.window();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(help->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(help->windowHandle(), 1000)) << "not in front";
        const QScrollBar* scroll = help->findChild<QTextBrowser*>()->verticalScrollBar();
        const int top = scroll->value();
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        EXPECT_GT(scroll->value(), top) << "Page Down did not scroll";
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << "Escape did not close help";
        EXPECT_TRUE(modal.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &modal);
    }

    // Shows each modal window of the program in turn, each after `before`, and
    // runs `act` with it.
    void forEachModalWindow(const std::function<void()>& before,
                            const std::function<void(QWidget&)>& act) {
        struct Modal {
            const char* name;
            std::function<void()> open;
        };
        Ombrix* credits = new Ombrix(&main());
        main().OmbrixWindow = credits;
        // One turn of the event loop at the animation's first step, then it
        // runs on unseen.
        credits->setYield([](int pass, int x) {
            if (pass == 1 && x == 0)
                QCoreApplication::processEvents();
        });
        const Modal modals[] = {
            {"settings", [this] { main().OptionsButton_Click(); }},
            {"pictures and sounds", [this] { main().UsualPic_Click(); }},
            {"Bundle", [this] { main().BundleButton_Click(); }},
            {"credits", [this] { main().Picture1_MouseDown(2, 1, 100, 100); }},
            {"message box",
             [] { platform::QtMessageBoxes().show("Sure?", platform::MbYesNo, "Question"); }},
        };
        for (const Modal& modal : modals) {
            SCOPED_TRACE(modal.name);
            before();
            whileModal(modal.open, act);
        }
    }

    platform::HelpWindowViewer viewer;
    platform::ScopedServices realHelp{[this] {
        platform::Services s;
        s.help = &viewer;
        return s;
    }()};
};

TEST_F(HelpOverDialogs, F1InAModalWindowOpensHelpInFrontAndUsable) {
    forEachModalWindow([] {},
                       [this](QWidget& modal) {
                           QWidget* focus = modal.focusWidget() ? modal.focusWidget() : &modal;
                           QTest::keyClick(focus, Qt::Key_F1);
                           expectHelpUsable(modal);
                       });
}

// Help opened from the main window stays usable when a modal window opens
// over it, without F1 being pressed again.
TEST_F(HelpOverDialogs, HelpAlreadyOpenStaysUsableWhenAModalWindowOpens) {
    forEachModalWindow([this] { QTest::keyClick(&main(), Qt::Key_F1); },
                       [this](QWidget& modal) {
                           QCoreApplication::processEvents();
                           viewer.window()->activateWindow(); // the user clicks it
                           expectHelpUsable(modal);
                       });
}

} // namespace
