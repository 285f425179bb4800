// The help window over the program's modal windows: F1 pressed in any of them
// brings it up in front, and it takes the user's keys (scrolling, Escape)
// while the modal window stays open.
#include "platform/helpviewer.h"
#include "ui/modal_windows.h"

#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

namespace {

using shelltest::ModalWindows;

class HelpOverDialogs : public ModalWindows {
protected:
    void SetUp() override {
        ModalWindows::SetUp();
        shell::setHelpFile(KORVU_PROGRAM_DIR "/Korvu.hlp"); // long enough to scroll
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
