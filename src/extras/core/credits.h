#pragma once
// The credits window's animation: where the photo box goes at each step and
// which credit word the photo is passing.

#include <array>
#include <optional>

namespace extras {

inline constexpr int creditWordCount = 7;

// The word band that the photo box's left edge `x` (twips) lies in: the word
// it is passing and the word it has just left, by label index 0 to 6.
struct WordBand {
    int band = 0; // 1 to 8
    std::optional<int> current;
    std::optional<int> previous;
};

// The first band, in table order, whose bounds (both included) hold `x`;
// nullopt outside 0 to 10000.
std::optional<WordBand> wordBandAt(double x);

// What the seven credit labels show.
struct CreditWords {
    std::array<bool, creditWordCount> visible{};
    std::array<bool, creditWordCount> italic{};
};

// One animation step at `x` on pass `pass` (1 to 20): the band's previous word
// is set upright, then on pass 1 its current word is made visible, then the
// current word is set in italics.
CreditWords applyWordBand(CreditWords words, double x, int pass);

// All seven words hidden; their italics stay as they were.
CreditWords hideCreditWords(CreditWords words);

// The photo box's top for the left edge `x`: 1000 sin(x / 200) + 1000 twips.
double photoTop(double x);

} // namespace extras
