/*
 * Tests the reading side of field files. It covers line splitting by LineReader, spotting the
 * format from the exact first line, parsing number lines, and parseFieldFile. parseFieldFile takes
 * the format, the file bytes and the boxes' current texts. It returns the new box texts, how many
 * boxes it reached, the raw value lines, the two parsed colour numbers and an optional failure
 * with its kind. The file ends with the three-line failure message and the ".fld" path helper.
 */
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using documents::FieldFormat;
using documents::LineReader;
using documents::parseFieldFile;

namespace {

// next() is called only while atEnd() is false, so empty input gives no lines at all.
std::vector<std::string> linesOf(std::string_view bytes) {
    std::vector<std::string> lines;
    LineReader in(bytes);
    while (!in.atEnd())
        lines.emplace_back(in.next());
    return lines;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(FieldFileLines, EndAtCrLfOrALoneCr) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // A line ends at CR LF or at a lone CR, while a bare LF is ordinary data, so "a\nb\n" stays
    // one line. A final break adds no empty line, yet "\r" alone is one empty line. NUL and 0xFF
    // bytes pass through unchanged.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"\r", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\r\n", {"a", ""}},
        {"a\n\rb", {"a\n", "b"}},
        {"a\nb\n", {"a\nb\n"}},
        {std::string("a\0b\r\n\xff", 6), {std::string("a\0b", 3), "\xff"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(linesOf(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST(FieldFileKeyword, IsTheWholeFirstLineComparedExactly) {
    struct Case {
        std::string bytes;
        std::optional<FieldFormat> format;
    };
    // Only the exact keyword bytes, ended by CR, CR LF or the end of input, pick a format. A
    // change of case, blanks, a byte-order mark, an LF ending, a leading empty line or a trailing
    // NUL all give nullopt.
    const Case cases[] = {
        {"usual\r\n*****\r\n", FieldFormat::Usual},
        {"columns\r\n", FieldFormat::Columns},
        {"bulleted\r*****", FieldFormat::Bulleted},
        {"multi", FieldFormat::Multi},
        {"Usual\r\n", std::nullopt},
        {"usual \r\n", std::nullopt},
        {" usual\r\n", std::nullopt},
        {"usual\n*****\n", std::nullopt},
        {"\r\nusual\r\n", std::nullopt},
        {"", std::nullopt},
        {"\xef\xbb\xbfusual\r\n", std::nullopt},
        {std::string("usual\0", 6), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documents::fieldFileFormat(c.bytes), c.format) << testing::PrintToString(c.bytes);
    // keywordLine gives the first line without its line ending.
    EXPECT_EQ(documents::keywordLine("multi\r\n*****\r\n"), "multi");
}

TEST(FieldFileNumbers, ReadBlanksSignAndDigitsUpToTheFirstOtherCharacter) {
    struct Case {
        const char* line;
        std::optional<std::int32_t> value; // nullopt: outside the signed 32-bit range
    };
    // Blanks and tabs are skipped, then an optional minus and the digits up to the first other
    // character are read. No digits gives 0, so "+5" and "- 5" give 0, and "   -5 6" stops at the
    // blank after 5. Leading zeros are fine, but any value past the signed 32-bit range gives
    // nullopt.
    const Case cases[] = {
        {" 12566463", 12566463},
        {"", 0},
        {"-1", -1},
        {"12abc", 12},
        {"99999999999", std::nullopt},
        {" 0", 0},
        {"   -5 6", -5},
        {"\t7", 7},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"+5", 0},
        {"0000000000000000000012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {" 99999999999999999999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(documents::parseNumberLine(c.line), c.value) << '"' << c.line << '"';
}

TEST(FieldFileReader, ReadsTheWorkedStandardExample) {
    // The colour number lines stay in r.values with their leading blank, and the same lines are
    // also parsed into textColour and backColour.
    const std::string file = "usual\r\n"
                             "*****\r\n"
                             "My Page\r\n"
                             "*****\r\n"
                             "first line of the main text\r\n"
                             "second line of the main text\r\n"
                             "*****\r\n"
                             "Home\r\n"
                             "*****\r\n"
                             "index.htm\r\n"
                             "*****\r\n"
                             "/home/pat/pics/LOGO.GIF\r\n"
                             "LOGO.GIF\r\n"
                             "\r\n"
                             "\r\n"
                             "\r\n"
                             "BFBFBF\r\n"
                             " 0\r\n"
                             " 12566463\r\n"
                             "file\r\n"
                             "Standard\r\n";
    // Empty current texts, one per Usual box, so no old text ends up in front of a field.
    const std::vector<std::string> empty(4);

    const auto r = parseFieldFile(FieldFormat::Usual, file, empty);

    EXPECT_FALSE(r.failure.has_value());
    EXPECT_EQ(r.boxesReached, 4u);
    // A two-line field comes back joined by CR LF, with no trailing break.
    EXPECT_EQ(r.boxes,
              (Lines{"My Page", "first line of the main text\r\nsecond line of the main text",
                     "Home", "index.htm"}));
    EXPECT_EQ(r.values, (Lines{"/home/pat/pics/LOGO.GIF", "LOGO.GIF", "", "", "", "BFBFBF", " 0",
                               " 12566463", "file", "Standard"}));
    EXPECT_EQ(r.textColour, 0);
    EXPECT_EQ(r.backColour, 12566463);
}

TEST(FieldFileReader, BuildsEachFieldFromItsLines) {
    struct Case {
        std::string field; // the lines between two "*****" lines
        std::string box;
    };
    // The lines are joined by CR LF with no final break, so a trailing empty line shows as a
    // trailing CR LF. A lone CR inside becomes CR LF, while a bare LF stays because it does not
    // end a line.
    const Case cases[] = {
        {"\r\n", ""},
        {"a\r\n", "a"},
        {"a\r\nb\r\n", "a\r\nb"},
        {"a\r\n\r\n", "a\r\n"},
        {"\r\n\r\n", "\r\n"},
        {"a\rb\r\n", "a\r\nb"},
        {"a\nb\r\n", "a\nb"},
        {std::string("\xff\0\xfe\r\n", 5), std::string("\xff\0\xfe", 3)},
    };
    for (const Case& c : cases) {
        // The file ends after the first separator, and boxesReached counts only box 0.
        const std::string file = "usual\r\n*****\r\n" + c.field + "*****\r\n";
        const std::vector<std::string> empty(4);
        const auto r = parseFieldFile(FieldFormat::Usual, file, empty);
        EXPECT_EQ(r.boxesReached, 1u);
        EXPECT_EQ(r.boxes[0], c.box) << testing::PrintToString(c.field);
    }
}

// Text left in a box stays in front of its field, less its first two characters.
TEST(FieldFileReader, AddsEachFieldToWhatTheBoxHolds) {
    const std::string file = "usual\r\n*****\r\nMy Page\r\n*****\r\nBody\r\n*****\r\n"
                             "Home\r\n*****\r\n";
    // Each result is current text + CR LF + field, less its first two characters, with a UTF-8
    // sequence counted as one. "abc" gives "c\r\nMy Page", "éx" loses both its characters, and "x"
    // loses itself and the CR. The fourth box is never reached and keeps its text.
    const std::vector<std::string> current = {"abc", "\xc3\xa9x", "x", "left alone"};

    const auto r = parseFieldFile(FieldFormat::Usual, file, current);

    EXPECT_EQ(r.boxesReached, 3u);
    EXPECT_EQ(r.boxes, (Lines{"c\r\nMy Page", "\r\nBody", "\nHome", "left alone"}));
}

TEST(FieldFileReader, EmptyFieldAfterOneCharacterIsAFailure) {
    const std::string file = "usual\r\n*****\r\n*****\r\n";
    // The failed box keeps its old text, and boxes with no current text come back empty.
    const std::vector<std::string> current = {"\xc3\xa9"}; // one character, two bytes

    const auto r = parseFieldFile(FieldFormat::Usual, file, current);

    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->kind, documents::ReadFailureKind::EmptyTextField);
    EXPECT_EQ(r.boxes, (Lines{"\xc3\xa9", "", "", ""}));
}

TEST(FieldFileReader, FailureMessageHasThreeLinesBrokenByCr) {
    // The preface and the given text, plus a full stop, are joined by lone CRs, not CR LF, and no
    // break follows the last line.
    EXPECT_EQ(documents::readFailureMessage("Input past end of file"),
              "An error was generated attempting to load your HTML file.\r"
              "Consequently, some data may have been lost.\r"
              "Input past end of file.");
}

TEST(FieldFilePath, AppendsFld) {
    // The suffix goes after the whole path, extension included.
    EXPECT_EQ(documents::fieldFilePath("/home/pat/site/index.htm"), "/home/pat/site/index.htm.fld");
}
