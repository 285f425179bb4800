// The credits window: its layout, the word bands as the photo passes, and
// hiding it while the animation runs.
#include "extras/ombrix.h"
#include "platform/controls/controls.h"
#include "shell/startup.h"
#include "support/fakes.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int stepsPerPass = 2001;
constexpr int allSteps = 20 * stepsPerPass;

std::array<bool, 7> visibleWords(const Ombrix& w) {
    std::array<bool, 7> visible{};
    for (std::size_t i = 0; i < 7; ++i)
        visible[i] = !w.Label[i]->isHidden();
    return visible;
}

std::array<bool, 7> italicWords(const Ombrix& w) {
    std::array<bool, 7> italic{};
    for (std::size_t i = 0; i < 7; ++i)
        italic[i] = w.Label[i]->font().italic();
    return italic;
}

constexpr std::array<bool, 7> none{};
constexpr std::array<bool, 7> all{true, true, true, true, true, true, true};

std::array<bool, 7> only(int index) {
    std::array<bool, 7> words{};
    words[static_cast<std::size_t>(index)] = true;
    return words;
}

class Credits : public ::testing::Test {
protected:
    Credits() {
        credits.setYield([](int, int) {});
    }
    fakes::Platform platform;
    Ombrix credits;
};

TEST_F(Credits, WindowDefinition) {
    EXPECT_EQ(credits.windowTitle(), QStringLiteral("Click On My Picture !!!"));
    EXPECT_EQ(credits.size(), QSize(569, 356));
    EXPECT_EQ(credits.minimumSize(), credits.maximumSize());
    EXPECT_EQ(credits.palette().color(QPalette::Window), QColor(0, 0, 192));
    EXPECT_EQ(credits.Picture1->geometry(), QRect(56, 122, 163, 155));
    EXPECT_EQ(credits.Picture1->backColor(), 0x00C00000);
    EXPECT_EQ(credits.Image1->parentWidget(), static_cast<QWidget*>(credits.Picture1));
    EXPECT_EQ(credits.Image1->geometry(), QRect(0, 0, 160, 120));
    EXPECT_EQ(credits.Image1->picture().size(), QSize(160, 120));
    EXPECT_EQ(credits.Image2->geometry(), QRect(-2, 120, 32, 32));
    EXPECT_FALSE(credits.Image2->picture().isNull());
    EXPECT_EQ(credits.Frame1->geometry(), QRect(8, 288, 557, 33));

    const int lefts[] = {14, 78, 182, 248, 352, 422, 492};
    std::string line;
    for (std::size_t i = 0; i < 7; ++i) {
        platform::Label* word = credits.Label[i];
        EXPECT_EQ(word->parentWidget(), static_cast<QWidget*>(credits.Frame1));
        EXPECT_EQ(word->pos(), QPoint(lefts[i], 14));
        EXPECT_EQ(word->foreColor(), 0x0000FFFF);
        EXPECT_TRUE(word->isHidden());
        EXPECT_FALSE(word->font().italic());
        line += (i ? " " : "") + word->Caption();
    }
    EXPECT_EQ(line, "Built attentively and thoughtfully by eager hobbyists.");
}

// Each word, upright and while the photo passes it in italics, ends before the
// next one begins and stays inside the frame.
TEST_F(Credits, WordsFitTheirPlaces) {
    const auto fits = [&](std::size_t i, const char* how) {
        const QRect word = credits.Label[i]->geometry();
        const int limit = i + 1 < 7 ? credits.Label[i + 1]->x() : credits.Frame1->width();
        EXPECT_LT(word.right() + 2, limit) << "word " << i << how;
        EXPECT_LE(word.bottom(), credits.Frame1->height()) << "word " << i << how;
    };
    for (std::size_t i = 0; i < 7; ++i)
        fits(i, " upright");
    // The first x of each word's band.
    const int entering[] = {205, 1415, 2755, 3965, 5295, 6485, 7625};
    for (std::size_t i = 0; i < 7; ++i) {
        credits.animationStep(1, entering[i]);
        ASSERT_EQ(italicWords(credits), only(static_cast<int>(i)));
        fits(i, " italic");
    }
}

TEST_F(Credits, WordBandsOnTheFirstPass) {
    // x = 200 is still band 1: nothing shows.
    credits.animationStep(1, 200);
    EXPECT_EQ(visibleWords(credits), none);
    EXPECT_EQ(italicWords(credits), none);
    // Word 0 first shows at x = 205, in italics.
    credits.animationStep(1, 205);
    EXPECT_EQ(visibleWords(credits), only(0));
    EXPECT_EQ(italicWords(credits), only(0));
    // x = 1410 is still band 2.
    credits.animationStep(1, 1410);
    EXPECT_EQ(visibleWords(credits), only(0));
    EXPECT_EQ(italicWords(credits), only(0));
    // Band 3: word 1 shows in italics, word 0 is upright again.
    credits.animationStep(1, 1415);
    EXPECT_EQ(visibleWords(credits), (std::array<bool, 7>{true, true}));
    EXPECT_EQ(italicWords(credits), only(1));
    // The photo box follows the sine curve: x = 3000 puts its top at
    // 1000 sin(15) + 1000 = 1650.3 twips.
    credits.animationStep(1, 3000);
    EXPECT_EQ(credits.Picture1->pos(), QPoint(200, 110));
    // The last word stays italic to the end of the pass ...
    for (int x : {3965, 5295, 6485, 7625, 10000})
        credits.animationStep(1, x);
    EXPECT_EQ(visibleWords(credits), all);
    EXPECT_EQ(italicWords(credits), only(6));
    // ... and is upright again when the next pass enters band 1.
    credits.animationStep(2, 0);
    EXPECT_EQ(italicWords(credits), none);
    EXPECT_EQ(credits.Picture1->pos(), QPoint(0, 67));
}

TEST_F(Credits, LaterPassesShowNoHiddenWord) {
    credits.animationStep(2, 205);
    EXPECT_EQ(visibleWords(credits), none);
    EXPECT_EQ(italicWords(credits), only(0));
}

// The whole animation, looked at between its steps.
TEST_F(Credits, RunsTwentyPassesAndHidesItself) {
    int steps = 0;
    std::vector<std::string> seen;
    credits.setYield([&](int pass, int x) {
        ++steps;
        if (x == 0 && (pass == 1 || pass == 2 || pass == 20)) {
            seen.push_back(std::to_string(pass) + ": shown " + std::to_string(credits.isVisible()) +
                           ", words " + std::to_string(visibleWords(credits) == all) + " " +
                           std::to_string(visibleWords(credits) == none) + ", italic 6 " +
                           std::to_string(italicWords(credits) == only(6)));
        }
    });
    credits.ShowModal();
    EXPECT_EQ(steps, allSteps);
    EXPECT_EQ(seen, (std::vector<std::string>{"1: shown 1, words 0 1, italic 6 0",
                                              "2: shown 1, words 1 0, italic 6 1",
                                              "20: shown 1, words 1 0, italic 6 1"}));
    EXPECT_FALSE(credits.isVisible());
    EXPECT_EQ(visibleWords(credits), none);
}

// Quitting while the animation runs stops it at once, so the program can end.
TEST_F(Credits, QuittingStopsTheAnimation) {
    int ends = 0;
    shell::setProgramEnd([&] { ++ends; });
    int steps = 0;
    credits.setYield([&](int, int) {
        if (++steps == 10)
            shell::endProgram();
    });
    credits.ShowModal();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(steps, 10);
    shell::setProgramEnd({});
}

// A click on the photo in pass 1 hides the window at once; the animation runs on
// unseen, and showing the window again meanwhile starts afresh from pass 1.
TEST_F(Credits, ClickOnThePhotoHidesTheWindowAndShowingAgainStartsAfresh) {
    int depth = 0;
    int outerSteps = 0;
    int innerSteps = 0;
    std::vector<std::string> log;
    credits.setYield([&](int pass, int x) {
        if (depth == 2) {
            if (++innerSteps == 1)
                log.push_back("again at " + std::to_string(pass) + "/" + std::to_string(x) +
                              (visibleWords(credits) == none ? " with no word" : " with words") +
                              (credits.isVisible() ? ", shown" : ", hidden"));
            return;
        }
        ++outerSteps;
        if (pass == 1 && x == 2000) {
            // Words 0 and 1 are showing; the photo is somewhere in the window.
            ASSERT_EQ(visibleWords(credits)[1], true);
            QTest::mouseClick(credits.Image1, Qt::LeftButton, {}, QPoint(80, 60));
            log.push_back(std::string("clicked: ") + (credits.isVisible() ? "shown" : "hidden") +
                          (visibleWords(credits) == none ? ", no word" : ", words") +
                          (QApplication::activeModalWidget() ? ", modal" : ", not modal"));
        }
        if (pass == 1 && x == 3000) {
            ++depth;
            credits.ShowModal();
            --depth;
            log.push_back("shown again: ended " +
                          std::string(credits.isVisible() ? "shown" : "hidden"));
        }
    });
    ++depth;
    credits.ShowModal();
    EXPECT_EQ(log, (std::vector<std::string>{"clicked: hidden, no word, not modal",
                                             "again at 1/0 with no word, shown",
                                             "shown again: ended hidden"}));
    EXPECT_EQ(outerSteps, allSteps);
    EXPECT_EQ(innerSteps, allSteps);
    EXPECT_FALSE(credits.isVisible());
    EXPECT_EQ(visibleWords(credits), none);
}

TEST_F(Credits, TheCloseBoxHidesLikeAClickOnThePhoto) {
    int steps = 0;
    credits.setYield([&](int pass, int x) {
        ++steps;
        if (pass == 1 && x == 1500) {
            credits.close();
            EXPECT_FALSE(credits.isVisible());
            EXPECT_EQ(visibleWords(credits), none);
        }
    });
    credits.ShowModal();
    EXPECT_EQ(steps, allSteps);
}

} // namespace
