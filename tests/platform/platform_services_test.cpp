#include "platform/clock.h"
#include "platform/dde.h"
#include "platform/dialogs.h"
#include "platform/helpviewer.h"
#include "platform/launcher.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "platform/sounds.h"

#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

TEST(Services, StartWithTheRealFacilities) {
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

    std::ofstream(helpFile)
        << "<html><body><h1>Using Korvu</h1><p>Pick a format.</p></body></html>";
    viewer.open(helpFile);
    EXPECT_EQ(viewer.window(), window); // the same window again
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("Pick a format.")));
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("<h1>")));
}

TEST(SteadyClock, CountsElapsedSeconds) {
    platform::SteadyClock clock;
    const double first = clock.seconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double second = clock.seconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second - first, 0.025);
    EXPECT_LT(second - first, 5.0);
}

} // namespace
