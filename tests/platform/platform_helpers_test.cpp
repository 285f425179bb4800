// Helpers the windows and handlers share: centring a window, and running a
// step whose failure is skipped.
#include "platform/controls/centre.h"
#include "platform/skip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Half of what is left on each side, in whole pixels: the odd pixel of an odd
// remainder goes to the right and the bottom.
TEST(CentreOnScreen, SplitsWhatIsLeftInWholePixels) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    struct Case {
        QSize size;
        QPoint expected;
    };
    const Case cases[] = {
        {{100, 50}, {350, 375}}, // even remainders
        {{101, 51}, {349, 374}}, // odd remainders: 699 / 2 and 749 / 2
        {{800, 800}, {0, 0}},    // as large as the screen
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.resize(c.size);
        platform::centreOnScreen(window);
        EXPECT_EQ(window.pos(), c.expected) << c.size.width() << " x " << c.size.height();
    }
}

TEST(SkipOnError, AFailingStepIsSkippedAndTheNextRuns) {
    std::vector<std::string> log;
    platform::skipOnError([&] {
        log.push_back("first");
        throw std::runtime_error("fails");
        log.push_back("never");
    });
    platform::skipOnError([&] { log.push_back("second"); });
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

} // namespace
