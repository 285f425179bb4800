/*
 * Checks that services() starts with the real facility classes and that the help window behaves as
 * the program's other windows do. The help viewer keeps one non-modal dialog and reuses it each
 * time it is opened. It shows a message naming the file when the file is missing, and the rendered
 * text once the file exists. SteadyClock is checked only against a short real sleep.
 */
#include "platform/clock.h"
#include "platform/controls/fonts.h"
#include "platform/dde.h"
#include "platform/dialogs.h"
#include "platform/helpviewer.h"
#include "platform/launcher.h"
#include "platform/messageboxes.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "platform/sounds.h"
#include "support/diskfiles.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Services, StartWithTheRealFacilities) {
    // Each facility pointer is cast to its concrete class, and a null result means some other
    // implementation is installed.
    const platform::Services& s = platform::services();
    EXPECT_NE(dynamic_cast<platform::QtMessageBoxes*>(s.messageBoxes), nullptr);
    EXPECT_NE(dynamic_cast<platform::QtCommonDialogs*>(s.dialogs), nullptr);
    EXPECT_NE(dynamic_cast<platform::QtSounds*>(s.sounds), nullptr);
    EXPECT_NE(dynamic_cast<platform::SocketDdeClient*>(s.dde), nullptr);
    EXPECT_NE(dynamic_cast<platform::ProcessLauncher*>(s.launcher), nullptr);
    EXPECT_NE(dynamic_cast<platform::HelpWindowViewer*>(s.help), nullptr);
    EXPECT_NE(dynamic_cast<platform::SteadyClock*>(s.clock), nullptr);
}

TEST(HelpWindow, ShowsTheHelpFileOrSaysItIsMissing) {
    QTemporaryDir tmp;
    const std::string helpFile = tmp.path().toStdString() + "/Korvu.hlp";
    platform::HelpWindowViewer viewer;

    // The help file does not exist yet, so the window must say so.
    viewer.open(helpFile);
    QDialog* window = viewer.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvu Help"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* text = window->findChild<QTextBrowser*>();
    EXPECT_EQ(text->toPlainText(), QStringLiteral("The help file ") +
                                       QString::fromStdString(helpFile) +
                                       QStringLiteral(" could not be found."));

    diskfiles::writeBytes(helpFile,
                          "<html><body><h1>Using Korvu</h1><p>Pick a format.</p></body></html>");
    // The same dialog is reused, so the QTextBrowser found before the second open still belongs to
    // it.
    viewer.open(helpFile);
    EXPECT_EQ(viewer.window(), window); // the same window again
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Pick a format.")));
    // The HTML is rendered, so its text appears and its tags do not.
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("<h1>")));
}

// The program's icon, centred on the screen, and the text in the windows' font.
TEST(HelpWindow, LooksLikeTheOtherWindows) {
    // Sets up the fonts as start-up does, so the family below can resolve to Liberation Sans.
    platform::useFontStandIns(); // as at start-up
    QTemporaryDir tmp;
    platform::HelpWindowViewer viewer;
    viewer.open(tmp.path().toStdString() + "/Korvu.hlp");
    QDialog* window = viewer.window();
    ASSERT_NE(window, nullptr);

    // The icons are compared as 32-pixel images rather than as icon objects.
    EXPECT_EQ(window->windowIcon().pixmap(32).toImage(),
              platform::programIcon().pixmap(32).toImage());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred by its size before it was shown; a frame added on showing may shift it a little.
    EXPECT_NEAR(window->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_NEAR(window->frameGeometry().center().y(), screen.center().y(), 2);
    const QFont text = window->findChild<QTextBrowser*>()->font();
    EXPECT_EQ(text.pixelSize(), platform::sansPixelSize(8));
    EXPECT_EQ(QFontInfo(text).family(), QStringLiteral("Liberation Sans"));
}

TEST(SteadyClock, CountsElapsedSeconds) {
    platform::SteadyClock clock;
    const double first = clock.seconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double second = clock.seconds();
    EXPECT_GE(first, 0.0);
    // The lower bound sits a little under the 30 ms slept, and the upper bound leaves room for a
    // slow machine.
    EXPECT_GE(second - first, 0.025);
    EXPECT_LT(second - first, 5.0);
}

} // namespace
