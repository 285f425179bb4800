/*
 * Checks that colourToHex writes an integer with red in its low byte, green next and blue in the
 * third as six upper-case hex digits, red first.
 */
#include "page/core/colour.h"

#include <gtest/gtest.h>

TEST(ColourHex, WritesRedGreenBlueAsTwoUpperCaseDigitsEach) {
    struct Case {
        std::int32_t value;
        const char* hex;
    };
    const Case cases[] = {
        {0, "000000"},
        {0x00FFFFFF, "FFFFFF"},
        {12566463, "BFBFBF"},
        {5 | (128 << 8) | (255 << 16), "0580FF"},
        {0x00FF0000, "0000FF"},
        {0x000000FF, "FF0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page::colourToHex(c.value), c.hex) << c.value;
}
