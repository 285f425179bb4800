// A field file written from a format's state and read into empty boxes gives
// the same texts, values and colours back.
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using documents::FieldFormat;
using documents::FieldValue;
using documents::ValueKind;

namespace {

// Saves texts and values, reads the file back into empty boxes, and expects the same texts, value
// lines and colours.
void expectRoundTrip(FieldFormat format, const std::vector<std::string>& texts,
                     const std::vector<FieldValue>& values) {
    std::vector<std::string> boxes = texts;
    std::string file;
    ASSERT_TRUE(documents::appendFieldFile(file, format, boxes, values));
    // Mirrors the save sequence of the writer tests; the cut boxes are not compared, only the file
    // is read back.
    documents::cutSingleLineBoxes(format, boxes);

    // Empty current texts make each box come back as exactly its field, with nothing in front.
    const auto r = documents::parseFieldFile(format, file, std::vector<std::string>(texts.size()));

    EXPECT_FALSE(r.failure.has_value());
    EXPECT_EQ(r.boxesReached, texts.size());
    EXPECT_EQ(r.boxes, texts);
    const auto& layout = documents::fieldLayout(format);
    ASSERT_EQ(r.values.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& line = layout.values[i];
        // A colour number is compared with textColour or backColour according to the line's role;
        // every other line must return the exact text written.
        if (line.kind != ValueKind::ColourNumber) {
            EXPECT_EQ(r.values[i], std::get<std::string>(values[i])) << line.name;
            continue;
        }
        const auto& colour = line.role == documents::ColourRole::Text ? r.textColour : r.backColour;
        EXPECT_EQ(colour, std::get<std::int32_t>(values[i])) << line.name;
    }
}

} // namespace

TEST(FieldFileRoundTrip, Standard) {
    // The title holds a UTF-8 é and a stray 0xFF byte, and the main text has an empty middle line;
    // both must come back byte for byte.
    expectRoundTrip(FieldFormat::Usual,
                    {"Caf\xc3\xa9 \xff page", "one\r\n\r\nthree", "Home", "index.htm"},
                    {"/home/pat/pics/LOGO.GIF", "LOGO.GIF", "/home/pat/s/hi.wav", "hi.wav",
                     "0000FF", "BFBFBF", 16711680, 12566463, "file", "Classic"});
}

TEST(FieldFileRoundTrip, Columns) {
    // A text colour of -1 must survive being written with its minus sign and parsed back.
    expectRoundTrip(FieldFormat::Columns, {"Two columns", "left\r\nside", "", "More", "more.htm"},
                    {"", "", "", "", "", "FFFFFF", -1, 16777215, "http://", "Standard"});
}

TEST(FieldFileRoundTrip, Bulleted) {
    expectRoundTrip(
        FieldFormat::Bulleted,
        {"Points", "first", "second", "third\r\nmore", "", "fifth", "Link", "x.htm"},
        {"/p/b.jpg", "b.jpg", "", "", "112233", "445566", 3351057, 6702148, "http://", "Cool"});
}

TEST(FieldFileRoundTrip, MultiLink) {
    // Empty link boxes and empty picture and sound slots sit between filled ones, so the empty
    // lines must keep their places.
    expectRoundTrip(FieldFormat::Multi,
                    {"Links", "Main\r\ntext", "a.htm", "", "www.example.org", "c.htm"},
                    {"/h.gif", "h.gif",   "/1.gif",  "1.gif",  "",        "",       "/3.gif",
                     "3.gif",  "",        "",        "/1.wav", "1.wav",   "",       "",
                     "/3.au",  "3.au",    "",        "",       "",        "BFBFBF", 0,
                     12566463, "http://", "mailto:", "file",   "http://", "Modern"});
}
