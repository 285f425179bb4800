/*
 * Maps a position x to one of eight bands, each naming a word to italicise and one to
 * un-italicise, and applies that to the credit words' visible and italic flags; photoTop gives a
 * sine height.
 */
#include "extras/core/credits.h"

#include <cmath>

namespace extras {

namespace {

struct BandRow {
    double from;
    double to;
    int current; // -1: none
    int previous;
};

// Rows are scanned in order with inclusive bounds, so a shared edge such as 200 goes to the
// earlier row; x outside 0 to 10000 matches none.
constexpr BandRow bands[] = {
    {0, 200, -1, 6},    {200, 1410, 0, -1}, {1410, 2750, 1, 0}, {2750, 3960, 2, 1},
    {3960, 5290, 3, 2}, {5290, 6480, 4, 3}, {6480, 7620, 5, 4}, {7620, 10000, 6, 5},
};

std::optional<int> word(int index) {
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

} // namespace

std::optional<WordBand> wordBandAt(double x) {
    for (std::size_t i = 0; i < std::size(bands); ++i) {
        const BandRow& row = bands[i];
        // The band number is the row index plus one: x = 1500 matches row 2, giving band 3,
        // current word 1, previous word 0.
        if (x >= row.from && x <= row.to)
            return WordBand{static_cast<int>(i) + 1, word(row.current), word(row.previous)};
    }
    return std::nullopt;
}

CreditWords applyWordBand(CreditWords words, double x, int pass) {
    const std::optional<WordBand> band = wordBandAt(x);
    if (!band)
        return words;
    if (band->previous)
        words.italic[static_cast<std::size_t>(*band->previous)] = false;
    if (band->current) {
        const auto current = static_cast<std::size_t>(*band->current);
        // Only pass 1 reveals the word; later passes only move the italic.
        if (pass == 1)
            words.visible[current] = true;
        words.italic[current] = true;
    }
    return words;
}

CreditWords hideCreditWords(CreditWords words) {
    words.visible.fill(false);
    return words;
}

double photoTop(double x) {
    // The result swings between 0 and 2000.
    return 1000 * std::sin(x / 200) + 1000;
}

} // namespace extras
