/*
 * Checks the credits animation helpers: wordBandAt maps a position x from 0 to 10000 to one of
 * eight bands, each naming the word shown now and the one before it; applyWordBand uses that band
 * and the pass number to set which of seven words are visible and italic; photoTop moves the photo
 * along a sine curve.
 */
#include "extras/core/credits.h"

#include <gtest/gtest.h>

TEST(CreditWords, BandsIncludeBothBoundsAndTheFirstMatchWins) {
    struct Case {
        double x;
        int band;
        std::optional<int> current;
        std::optional<int> previous;
    };
    // Band edges are inclusive, with 5 between bands (200 is band 1, 205 is band 2); band 1 has
    // only word 6 as previous, and band 2 only word 0 as current.
    const Case cases[] = {
        {0, 1, std::nullopt, 6},   {200, 1, std::nullopt, 6},
        {205, 2, 0, std::nullopt}, {1410, 2, 0, std::nullopt},
        {1415, 3, 1, 0},           {2750, 3, 1, 0},
        {2755, 4, 2, 1},           {3960, 4, 2, 1},
        {3965, 5, 3, 2},           {5290, 5, 3, 2},
        {5295, 6, 4, 3},           {6480, 6, 4, 3},
        {6485, 7, 5, 4},           {7620, 7, 5, 4},
        {7625, 8, 6, 5},           {10000, 8, 6, 5},
    };
    for (const Case& c : cases) {
        const std::optional<extras::WordBand> band = extras::wordBandAt(c.x);
        ASSERT_TRUE(band) << c.x;
        EXPECT_EQ(band->band, c.band) << c.x;
        EXPECT_EQ(band->current, c.current) << c.x;
        EXPECT_EQ(band->previous, c.previous) << c.x;
    }
    // Positions outside 0 to 10000 have no band.
    EXPECT_FALSE(extras::wordBandAt(-5));
    EXPECT_FALSE(extras::wordBandAt(10005));
}

TEST(CreditWords, FirstPassShowsTheWordsOneByOneAndItalicsFollowThePhoto) {
    extras::CreditWords words = extras::hideCreditWords({});
    for (int x = 0; x <= 200; x += 5)
        words = extras::applyWordBand(words, x, 1);
    EXPECT_FALSE(words.visible[0]);
    // Band 2 at 205 reveals word 0 and makes it italic.
    words = extras::applyWordBand(words, 205, 1);
    EXPECT_TRUE(words.visible[0]);
    EXPECT_TRUE(words.italic[0]);

    for (int x = 210; x <= 10000; x += 5)
        words = extras::applyWordBand(words, x, 1);
    const std::array<bool, 7> all{true, true, true, true, true, true, true};
    const std::array<bool, 7> lastOnly{false, false, false, false, false, false, true};
    EXPECT_EQ(words.visible, all);
    EXPECT_EQ(words.italic, lastOnly); // the last word stays italic until the next pass

    // Back at x = 0 on pass 2, band 1 clears the italic of word 6 without hiding anything.
    words = extras::applyWordBand(words, 0, 2);
    EXPECT_EQ(words.italic, (std::array<bool, 7>{}));
    EXPECT_EQ(words.visible, all);
}

TEST(CreditWords, LaterPassesShowNoHiddenWord) {
    extras::CreditWords words = extras::hideCreditWords({});
    // 3000 is band 4, with current word 2: on pass 2 that word turns italic but stays hidden.
    words = extras::applyWordBand(words, 3000, 2);
    EXPECT_EQ(words.visible, (std::array<bool, 7>{}));
    EXPECT_TRUE(words.italic[2]);
    words = extras::hideCreditWords(words);
    EXPECT_TRUE(words.italic[2]);
}

TEST(CreditWords, PhotoFollowsTheSineCurve) {
    const double pi = 3.14159265358979323846;
    EXPECT_DOUBLE_EQ(extras::photoTop(0), 1000);
    EXPECT_NEAR(extras::photoTop(100 * pi), 2000, 1e-9);
    EXPECT_NEAR(extras::photoTop(300 * pi), 0, 1e-9);
    // The points match 1000 + 1000 sin(x / 200): 100π gives 2000, 300π gives 0, and 200 gives 1000
    // + 1000 sin 1.
    EXPECT_NEAR(extras::photoTop(200), 1000 + 1000 * 0.8414709848078965, 1e-9);
}
