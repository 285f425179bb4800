// What a read gives when the file stops early or holds a bad line: the table of
// failures, each with what had been read by then.
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using documents::FieldFormat;
using documents::ReadFailureKind;
using documents::ReadStage;
using Lines = std::vector<std::string>;

namespace {

// The expected failure: its kind, the stage at which the read stopped, an index within that stage
// and the description text.
struct Failure {
    ReadFailureKind kind;
    ReadStage stage;
    std::size_t index;
    const char* description;
};

// One table row: the bytes to parse in a given format, then what the result must hold.
struct Case {
    const char* name;
    FieldFormat format;
    std::string bytes;
    Lines boxes; // final text of every box
    // How many boxes the read got to, counting one that was left unfinished.
    std::size_t boxesReached;
    // How many value lines were kept after the boxes.
    std::size_t valuesRead;
    std::optional<std::int32_t> textColour;
    std::optional<std::int32_t> backColour;
    std::optional<Failure> failure;
};

const std::string kHeader = "usual\r\n*****\r\n";
// A header line and a separator, then each box's text closed by a ***** line; a box of two lines
// is joined with CR LF, as kBoxes shows.
const std::string kFields = "usual\r\n*****\r\n"
                            "My Page\r\n*****\r\n"
                            "line one\r\nline two\r\n*****\r\n"
                            "Home\r\n*****\r\n"
                            "index.htm\r\n*****\r\n";
const Lines kBoxes = {"My Page", "line one\r\nline two", "Home", "index.htm"};
// Values 0 to 4: two text lines, then three empty ones; a complete Usual file adds a hex value,
// text colour, background colour, link type and style, ten values in all.
const std::string kFirstFiveValues = "/home/pat/pics/LOGO.GIF\r\nLOGO.GIF\r\n\r\n\r\n\r\n";

constexpr auto kPastEnd = ReadFailureKind::PastEndOfFile;
constexpr const char* kPastEndText = "Input past end of file";

// A Multi file with six one-line boxes and 27 value lines: 19 empty ones, a hex value, text colour
// 255 at index 20, background colour at 21, link type at 22, combo2 at 23, combo3 at 24 and two
// more lines.
std::string multiFile(const char* combo2, const char* combo3) {
    std::string file = "multi\r\n*****\r\n";
    for (int i = 0; i < 6; ++i)
        file += "x\r\n*****\r\n";
    for (int i = 0; i < 19; ++i)
        file += "\r\n";
    file += "BFBFBF\r\n 255\r\n 12566463\r\nfile\r\n";
    file += std::string(combo2) + "\r\n" + combo3 + "\r\nhttp://\r\nCool\r\n";
    return file;
}

// Running out of bytes gives PastEndOfFile at the stage reached: in the header the index is the
// number of lines read (0 or 1), and between boxes, even before the first one, it is Value index
// 0; a text field that is cut off keeps its partial text, which starts with a line break.
const Case kCases[] = {
    {"complete", FieldFormat::Usual,
     kFields + kFirstFiveValues + "BFBFBF\r\n 0\r\n 12566463\r\nfile\r\nStandard\r\n", kBoxes, 4,
     10, 0, 12566463, std::nullopt},
    {"lone CRs, no final break, lines after the values", FieldFormat::Usual,
     "usual\r*****\rMy Page\r*****\rline one\rline two\r*****\rHome\r*****\rindex.htm\r*****\r"
     "/p\rp\r\r\r\rBFBFBF\r-1\r 12566463\rhttp://\rCool\rjunk\r\n*****\r\nmore",
     kBoxes, 4, 10, -1, 12566463, std::nullopt},
    {"empty file", FieldFormat::Usual, "", Lines(4), 0, 0, std::nullopt, std::nullopt,
     Failure{kPastEnd, ReadStage::Header, 0, kPastEndText}},
    {"one line only", FieldFormat::Usual, "usual\r\n", Lines(4), 0, 0, std::nullopt, std::nullopt,
     Failure{kPastEnd, ReadStage::Header, 1, kPastEndText}},
    {"ends where the first field should begin", FieldFormat::Usual, kHeader, Lines(4), 0, 0,
     std::nullopt, std::nullopt, Failure{kPastEnd, ReadStage::Value, 0, kPastEndText}},
    {"ends inside a text field",
     FieldFormat::Usual,
     kHeader + "My Page\r\n*****\r\nline one\r\nline two",
     {"My Page", "\r\nline one\r\nline two", "", ""},
     2,
     0,
     std::nullopt,
     std::nullopt,
     Failure{kPastEnd, ReadStage::TextField, 1, kPastEndText}},
    {"ends where the third field should begin",
     FieldFormat::Usual,
     kHeader + "My Page\r\n*****\r\nline one\r\n*****\r\n",
     {"My Page", "line one", "", ""},
     2,
     0,
     std::nullopt,
     std::nullopt,
     Failure{kPastEnd, ReadStage::Value, 0, kPastEndText}},
    {"ends among the value lines", FieldFormat::Usual, kFields + kFirstFiveValues, kBoxes, 4, 5,
     std::nullopt, std::nullopt, Failure{kPastEnd, ReadStage::Value, 5, kPastEndText}},
    {"ends before the style", FieldFormat::Usual,
     kFields + kFirstFiveValues + "BFBFBF\r\n 0\r\n 12566463\r\nfile\r\n", kBoxes, 4, 9,
     std::nullopt, std::nullopt, Failure{kPastEnd, ReadStage::Value, 9, kPastEndText}},
    {"link type that is no item of the list", FieldFormat::Usual,
     kFields + kFirstFiveValues + "BFBFBF\r\n 0\r\n 12566463\r\nFILE\r\nStandard\r\n", kBoxes, 4, 8,
     std::nullopt, std::nullopt,
     Failure{ReadFailureKind::InvalidLinkType, ReadStage::Value, 8, "Invalid property value"}},
    {"two separator lines in a row",
     FieldFormat::Usual,
     kHeader + "My Page\r\n*****\r\n*****\r\nHome\r\n*****\r\n",
     {"My Page", "", "", ""},
     2,
     0,
     std::nullopt,
     std::nullopt,
     Failure{ReadFailureKind::EmptyTextField, ReadStage::TextField, 1,
             "Invalid procedure call or argument"}},
    {"text colour outside 32 bits", FieldFormat::Usual,
     kFields + kFirstFiveValues + "BFBFBF\r\n 99999999999\r\n 12566463\r\nfile\r\nStandard\r\n",
     kBoxes, 4, 10, std::nullopt, std::nullopt,
     Failure{ReadFailureKind::Overflow, ReadStage::Colour, 6, "Overflow"}},
    {"background colour outside 32 bits", FieldFormat::Usual,
     kFields + kFirstFiveValues + "BFBFBF\r\n 255\r\n 2147483648\r\nfile\r\nStandard\r\n", kBoxes,
     4, 10, 255, std::nullopt,
     Failure{ReadFailureKind::Overflow, ReadStage::Colour, 7, "Overflow"}},
    // A box line "*****" ends its field early; everything after is read from the wrong lines.
    {"box line that is a separator",
     FieldFormat::Usual,
     kHeader + "A\r\n*****\r\nB\r\n*****\r\nM\r\n*****\r\nL\r\n*****\r\nD\r\n*****\r\n" +
         kFirstFiveValues + "BFBFBF\r\n 0\r\n 12566463\r\nfile\r\nStandard\r\n",
     {"A", "B", "M", "L"},
     4,
     8,
     std::nullopt,
     std::nullopt,
     Failure{ReadFailureKind::InvalidLinkType, ReadStage::Value, 8, "Invalid property value"}},
    {"columns: ends among the boxes",
     FieldFormat::Columns,
     "columns\r\n*****\r\nH\r\n*****\r\nL\r\n*****\r\nR\r\n*****\r\n",
     {"H", "L", "R", "", ""},
     3,
     0,
     std::nullopt,
     std::nullopt,
     Failure{kPastEnd, ReadStage::Value, 0, kPastEndText}},
    {"multi-link: the second list takes any text", FieldFormat::Multi, multiFile("ftp://", "file"),
     Lines(6, "x"), 6, 27, 255, 12566463, std::nullopt},
    {"multi-link: the third list does not", FieldFormat::Multi, multiFile("ftp://", "ftp://"),
     Lines(6, "x"), 6, 24, std::nullopt, std::nullopt,
     Failure{ReadFailureKind::InvalidLinkType, ReadStage::Value, 24, "Invalid property value"}},
};

} // namespace

TEST(FieldFileReadFailures, StopWhereTheTableSaysWithWhatWasReadSoFar) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxCount = c.boxes.size();
        // Each parse starts from empty boxes of the row's count: four for Usual, five for Columns
        // and six for Multi.
        const auto r = documents::parseFieldFile(c.format, c.bytes, Lines(boxCount));

        // Lone CRs end lines just as CR LF does, a missing final break is allowed, and lines after
        // the tenth value are ignored, so that row gives the same boxes with text colour -1.
        EXPECT_EQ(r.boxes, c.boxes);
        // A box line of ***** ends its field early: the fifth chunk D becomes value 0, every value
        // shifts one on, and the background colour line lands at index 8, where the link type is
        // read.
        EXPECT_EQ(r.boxesReached, c.boxesReached);
        // A colour overflow does not stop the read: both overflow rows keep all ten values, while
        // a bad link type stops at index 8 without keeping that line.
        EXPECT_EQ(r.values.size(), c.valuesRead);
        EXPECT_EQ(r.textColour, c.textColour);
        // 2147483648 is one past the largest signed 32-bit value, just enough to overflow; the
        // text colour 255 read before it is kept.
        EXPECT_EQ(r.backColour, c.backColour);
        // ASSERT ends this row's checks when presence differs, so the failure fields are read only
        // when both sides have one.
        ASSERT_EQ(r.failure.has_value(), c.failure.has_value());
        if (c.failure) {
            EXPECT_EQ(r.failure->kind, c.failure->kind);
            EXPECT_EQ(r.failure->stage, c.failure->stage);
            EXPECT_EQ(r.failure->index, c.failure->index);
            EXPECT_EQ(r.failure->description, c.failure->description);
        }
    }
}

TEST(FieldFileReadFailures, ValuesBeforeAFailureAreKeptInOrder) {
    const auto r = documents::parseFieldFile(
        FieldFormat::Usual,
        kFields + kFirstFiveValues + "BFBFBF\r\n 0\r\n 12566463\r\nHTTP://\r\nStandard\r\n",
        Lines(4));
    EXPECT_EQ(r.values, (Lines{"/home/pat/pics/LOGO.GIF", "LOGO.GIF", "", "", "", "BFBFBF", " 0",
                               " 12566463"}));
}
