// Large and malformed field files: every read ends, keeps every byte of what it
// reads, and reports where it stopped.
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using documents::FieldFormat;
using documents::parseFieldFile;
using documents::ReadFailureKind;
using Lines = std::vector<std::string>;

namespace {

// 10 << 20 is 10485760 bytes, used as the size of every large input.
constexpr std::size_t kTenMegabytes = 10u << 20;
constexpr FieldFormat kFormats[] = {FieldFormat::Usual, FieldFormat::Columns, FieldFormat::Bulleted,
                                    FieldFormat::Multi};

} // namespace

TEST(FieldFileRobustness, TenMegabytesOfLoneCrsInsideAField) {
    // Each lone CR ends an empty line, so no separator ever closes box 0 and the input runs out
    // inside it.
    const std::string file = "usual\r\n*****\r\n" + std::string(kTenMegabytes, '\r');
    const auto r = parseFieldFile(FieldFormat::Usual, file, Lines(4));
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->kind, ReadFailureKind::PastEndOfFile);
    EXPECT_EQ(r.boxesReached, 1u);
    EXPECT_EQ(r.boxes[0].size(), 2 * kTenMegabytes); // CR LF before each empty line
}

TEST(FieldFileRobustness, TenMegabytesOnOneLineWithoutABreak) {
    std::string file = "usual\r\n*****\r\n";
    file += std::string(kTenMegabytes, 'a');
    const auto r = parseFieldFile(FieldFormat::Usual, file, Lines(4));
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.boxes[0].size(), kTenMegabytes + 2); // its line, preceded by CR LF
    // A 10-megabyte first line with no break matches no keyword.
    EXPECT_EQ(documents::fieldFileFormat(std::string(kTenMegabytes, 'u')), std::nullopt);
}

TEST(FieldFileRobustness, TenMegabyteMainTextAndTrailingLinesAreReadAsTheyAre) {
    std::string body;
    while (body.size() < kTenMegabytes)
        body += "some text \xff\xfe with \0 bytes\r\n";
    body += "end";
    // The writer frames a valid Usual file around a main text of over 10 megabytes with 0xFF and
    // 0xFE bytes. Then 10 megabytes of bare LFs and a stray separator are added after the style
    // line, and the read must pass over them without failing.
    std::vector<std::string> boxes = {"H", body, "L", "D"};
    std::string file;
    ASSERT_TRUE(documents::appendFieldFile(
        file, FieldFormat::Usual, boxes,
        std::vector<documents::FieldValue>{"", "", "", "", "", "", 0, 0, "file", "Cool"}));
    file += std::string(kTenMegabytes, '\n') + "\r\n*****\r\nmore";

    const auto r = parseFieldFile(FieldFormat::Usual, file, Lines(4));

    EXPECT_FALSE(r.failure.has_value());
    EXPECT_EQ(r.boxes[1], body);
    EXPECT_EQ(r.values.back(), "Cool");
}

TEST(FieldFileRobustness, BinaryJunkEndsWithAResultThatFitsTheLayout) {
    // A fixed seed gives the same junk on every run.
    std::mt19937 random(20240611);
    std::string junk(kTenMegabytes, '\0');
    for (char& c : junk)
        c = static_cast<char>(random() & 0xFF);
    // The inputs are random bytes, the same bytes after a valid Multi header, all NULs, and one
    // long line of asterisks whose length is a multiple of seven.
    for (const std::string& file :
         {junk, "multi\r\n*****\r\n" + junk, std::string(kTenMegabytes, '\0'),
          std::string(kTenMegabytes / 7 * 7, '*')}) {
        for (FieldFormat format : kFormats) {
            const auto& layout = documents::fieldLayout(format);
            const auto r = parseFieldFile(format, file, Lines(layout.fields.size()));
            EXPECT_EQ(r.boxes.size(), layout.fields.size());
            EXPECT_LE(r.boxesReached, layout.fields.size());
            EXPECT_LE(r.values.size(), layout.values.size());
            // A failure must be reported exactly when the read fell short, with fewer value lines
            // than the layout or a missing colour number.
            EXPECT_EQ(r.failure.has_value(),
                      r.values.size() < layout.values.size() || !r.textColour || !r.backColour);
        }
    }
}

TEST(FieldFileRobustness, RepeatedSeparatorsStopAtTheFirstEmptyField) {
    std::string file;
    while (file.size() < kTenMegabytes)
        file += "*****\r\n";
    // The read stops at an empty field in box 0 instead of walking the whole 10 megabytes of
    // separators.
    const auto r = parseFieldFile(FieldFormat::Bulleted, file, Lines(8));
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->kind, ReadFailureKind::EmptyTextField);
    EXPECT_EQ(r.failure->index, 0u);
}

TEST(FieldFileRobustness, BoxCountOtherThanTheLayoutsIsTolerated) {
    const std::string file = "usual\r\n*****\r\na\r\n*****\r\nb\r\n*****\r\n";
    // With only one current text, the second box has nothing in front, so the two dropped
    // characters come from CR LF and "b" returns bare. Boxes the file never reaches come back
    // empty without a current text and keep "zz" with one. Both results have the layout's four
    // boxes.
    const auto fewer = parseFieldFile(FieldFormat::Usual, file, Lines{"x"});
    EXPECT_EQ(fewer.boxes, (Lines{"\na", "b", "", ""}));
    const auto more = parseFieldFile(FieldFormat::Usual, file, Lines(9, "zz"));
    EXPECT_EQ(more.boxes, (Lines{"\r\na", "\r\nb", "zz", "zz"}));
}
