/*
 * Checks the conversions applied to setting text at startup. textToBoolean and textToCheckValue
 * return nullopt for text they cannot use, and packRecentFiles keeps only the paths its exists
 * callback accepts.
 */
#include "shell/core/settingvalues.h"

#include <gtest/gtest.h>

#include <set>

TEST(StartupConversions, SaveTempTextToBoolean) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // True and False match in any letter case, and any finite number counts, nonzero as true, so
    // 0.4 is true. Blank text, trailing junk, a comma decimal, inf and nan give nullopt.
    const Case cases[] = {
        {"True", true},       {"true", true},        {"TRUE", true},        {"False", false},
        {"fAlSe", false},     {"1", true},           {"-1", true},          {"0", false},
        {"0.0", false},       {"2", true},           {"0.4", true},         {" True ", true},
        {"1e3", true},        {"", std::nullopt},    {"yes", std::nullopt}, {"Tru", std::nullopt},
        {"1x", std::nullopt}, {"1,5", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {".", std::nullopt},  {"-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::textToBoolean(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StartupConversions, CheckBoxValueFromText) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Numbers round half to even before the 0 to 2 range check, so 0.5 gives 0, 1.5 and 2.5 give
    // 2, and -0.4 rounds to 0 and passes. False reads as 0, but True and overflowing text give
    // nullopt.
    const Case cases[] = {
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {" 1 ", 1},
        {"\t2", 2},
        {"+1", 1},
        {"1.0", 1},
        {"1.4", 1},
        {"1.6", 2},
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {".7", 1},
        {"-0.4", 0},
        {"False", 0},
        {"3", std::nullopt},
        {"2.6", std::nullopt},
        {"-1", std::nullopt},
        {"True", std::nullopt},
        {"", std::nullopt},
        {"one", std::nullopt},
        {"1 1", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::textToCheckValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StartupRecentFiles, ExistingFilesMoveUpInTheirOrder) {
    // Existing paths move to the front in their old order and the remaining slots become blank.
    // With no existing path, the result equals a default RecentCandidates.
    const std::set<std::string> existing = {"/p/two.htm", "/p/four.htm"};
    const auto exists = [&](const std::string& path) { return existing.count(path) > 0; };
    EXPECT_EQ(
        shell::packRecentFiles({"/p/one.htm", "/p/two.htm", "/p/three.htm", "/p/four.htm"}, exists),
        (shell::RecentCandidates{"/p/two.htm", "/p/four.htm", "", ""}));
    EXPECT_EQ(shell::packRecentFiles({"", "/p/four.htm", "", "/p/two.htm"}, exists),
              (shell::RecentCandidates{"/p/four.htm", "/p/two.htm", "", ""}));
    EXPECT_EQ(shell::packRecentFiles({"", "", "", ""}, exists), shell::RecentCandidates{});
}
