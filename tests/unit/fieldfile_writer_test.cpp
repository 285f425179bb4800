/*
 * Tests appendFieldFile and cutSingleLineBoxes. appendFieldFile appends the keyword line, then
 * each box followed by a "*****" line, then the value lines. It adds CR LF to any box that does
 * not already end with one, both in the file and in the box itself. After the save,
 * cutSingleLineBoxes drops the last two characters from the single-line boxes only. Texts are
 * written as given, and colour numbers in decimal with a leading blank or a minus. If the values
 * or the box count do not fit the layout, appendFieldFile returns false and leaves both the buffer
 * and the boxes untouched.
 */
#include "documents/core/fieldfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using documents::appendFieldFile;
using documents::cutSingleLineBoxes;
using documents::FieldFormat;
using documents::FieldValue;

namespace {

// Ten values in Usual order; only slots 6 and 7, the text and background colour numbers, are
// numbers.
std::vector<FieldValue> emptyUsualValues(std::int32_t textColour = 0, std::int32_t backColour = 0) {
    return {"", "", "", "", "", "", textColour, backColour, "http://", "Standard"};
}

} // namespace

TEST(FieldFileWriter, WritesTheWorkedStandardExample) {
    std::vector<std::string> boxes = {
        "My Page",
        "first line of the main text\r\nsecond line of the main text",
        "Home",
        "index.htm",
    };
    const std::vector<FieldValue> values = {"/home/pat/pics/LOGO.GIF",
                                            "LOGO.GIF",
                                            "",
                                            "",
                                            "",
                                            "BFBFBF",
                                            0,
                                            12566463,
                                            "file",
                                            "Standard"};
    std::string buffer;

    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Usual, boxes, values));

    EXPECT_EQ(buffer, "usual\r\n"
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
                      "Standard\r\n");
    // Every box now ends with CR LF; after the save the single-line boxes lose it again.
    EXPECT_EQ(boxes[0], "My Page\r\n");
    EXPECT_EQ(boxes[1], "first line of the main text\r\nsecond line of the main text\r\n");
    EXPECT_EQ(boxes[2], "Home\r\n");
    EXPECT_EQ(boxes[3], "index.htm\r\n");
    cutSingleLineBoxes(FieldFormat::Usual, boxes);
    EXPECT_EQ(boxes[0], "My Page\r\n");
    EXPECT_EQ(boxes[1], "first line of the main text\r\nsecond line of the main text\r\n");
    EXPECT_EQ(boxes[2], "Home");
    EXPECT_EQ(boxes[3], "index.htm");
}

TEST(FieldFileWriter, WritesEachBoxAsItsLinesEndingWithOneLineBreak) {
    struct Case {
        const char* box;
        const char* field; // what the box gives between the previous and the next "*****"
        const char* boxAfter;
    };
    // A box already ending in CR LF is written as it is; any other box gets one added. Nothing is
    // escaped, so a "*****" line inside a box is written verbatim, and a final lone CR or bare LF
    // still gets a full CR LF after it.
    const Case cases[] = {
        {"", "\r\n", "\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n", "a\r\n\r\n"},
        {"a\r\n*****\r\nb", "a\r\n*****\r\nb\r\n", "a\r\n*****\r\nb\r\n"},
        {"\r", "\r\r\n", "\r\r\n"},
        {"a\n", "a\n\r\n", "a\n\r\n"},
        {"\xff\xfe", "\xff\xfe\r\n", "\xff\xfe\r\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> boxes = {c.box, "", "", ""};
        std::string buffer;
        ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Usual, boxes, emptyUsualValues()));
        // Only the part up to the second separator is compared; the rest of the file comes from
        // fixed empty boxes and values.
        const std::string expectedStart = std::string("usual\r\n*****\r\n") + c.field + "*****\r\n";
        EXPECT_EQ(buffer.substr(0, expectedStart.size()), expectedStart) << c.box;
        EXPECT_EQ(boxes[0], c.boxAfter) << c.box;
    }
}

TEST(FieldFileWriter, WritesColourNumbersWithABlankOrAMinusSign) {
    struct Case {
        std::int32_t value;
        const char* line;
    };
    // A number that is not negative gets a blank where the sign would go, so 0 becomes " 0";
    // negatives keep their minus down to the 32-bit minimum.
    const Case cases[] = {
        {0, " 0"},
        {12566463, " 12566463"},
        {-1, "-1"},
        {2147483647, " 2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> boxes(4);
        std::string buffer;
        // The background colour -5 fixes the end of the file, so the checked text colour line is
        // the one just before "-5", the link type and the style.
        ASSERT_TRUE(
            appendFieldFile(buffer, FieldFormat::Usual, boxes, emptyUsualValues(c.value, -5)));
        const std::string expectedEnd = std::string(c.line) + "\r\n-5\r\nhttp://\r\nStandard\r\n";
        EXPECT_EQ(buffer.substr(buffer.size() - expectedEnd.size()), expectedEnd) << c.value;
    }
}

TEST(FieldFileWriter, EmptyStandardPageStillHasTenValueLines) {
    std::vector<std::string> boxes(4);
    // Every text is empty, yet all ten value lines are written; only the two colour lines have
    // visible content.
    const std::vector<FieldValue> values = {"", "", "", "", "", "", 0, 0, "", ""};
    std::string buffer;

    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Usual, boxes, values));

    // Each empty box becomes a lone CR LF before its separator.
    EXPECT_EQ(buffer, "usual\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "\r\n\r\n\r\n\r\n\r\n\r\n"
                      " 0\r\n 0\r\n"
                      "\r\n\r\n");
}

TEST(FieldFileWriter, WritesColumnsAndBulletedInTheirOrder) {
    std::vector<std::string> columns = {"Head", "Left", "Right", "Link", "dest.htm"};
    const std::vector<FieldValue> columnsValues = {"/p/a.gif", "a.gif",  "/s/b.wav", "b.wav",
                                                   "FF0000",   "00FF00", 255,        65280,
                                                   "http://",  "Cool"};
    // The buffer starts with "kept"; the output is appended right after it, with nothing in
    // between.
    std::string buffer = "kept";
    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Columns, columns, columnsValues));
    EXPECT_EQ(buffer, "kept"
                      "columns\r\n*****\r\n"
                      "Head\r\n*****\r\n"
                      "Left\r\n*****\r\n"
                      "Right\r\n*****\r\n"
                      "Link\r\n*****\r\n"
                      "dest.htm\r\n*****\r\n"
                      "/p/a.gif\r\na.gif\r\n/s/b.wav\r\nb.wav\r\n"
                      "FF0000\r\n00FF00\r\n 255\r\n 65280\r\n"
                      "http://\r\nCool\r\n");
    // Only Columns' last two boxes are single-line, so only they lose the CR LF that the save
    // added.
    cutSingleLineBoxes(FieldFormat::Columns, columns);
    EXPECT_EQ(columns,
              (std::vector<std::string>{"Head\r\n", "Left\r\n", "Right\r\n", "Link", "dest.htm"}));

    std::vector<std::string> bulleted = {"H", "p1", "p2", "p3", "p4", "p5", "L", "d"};
    const std::vector<FieldValue> bulletedValues = {"/b.jpg", "b.jpg", "", "",     "",
                                                    "BFBFBF", 0,       -1, "file", "Classic"};
    buffer.clear();
    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Bulleted, bulleted, bulletedValues));
    EXPECT_EQ(buffer, "bulleted\r\n*****\r\n"
                      "H\r\n*****\r\np1\r\n*****\r\np2\r\n*****\r\np3\r\n*****\r\n"
                      "p4\r\n*****\r\np5\r\n*****\r\nL\r\n*****\r\nd\r\n*****\r\n"
                      "/b.jpg\r\nb.jpg\r\n\r\n\r\n\r\nBFBFBF\r\n 0\r\n-1\r\n"
                      "file\r\nClassic\r\n");
    // Bulleted keeps the break on its six multi-line boxes and drops it from its last two.
    cutSingleLineBoxes(FieldFormat::Bulleted, bulleted);
    EXPECT_EQ(bulleted, (std::vector<std::string>{"H\r\n", "p1\r\n", "p2\r\n", "p3\r\n", "p4\r\n",
                                                  "p5\r\n", "L", "d"}));
}

// The heading picture's sound has no line: pictures first, then the four linked sounds.
TEST(FieldFileWriter, WritesMultiLinkWithoutTheHeadingSound) {
    // The empty boxes at indexes 3 and 5 are single-line; the save turns them into a lone CR LF,
    // and the cut empties them again.
    std::vector<std::string> boxes = {"Head", "Text", "one.htm", "", "three.htm", ""};
    const std::vector<FieldValue> values = {
        "/h.gif", "h.gif",  "/1.gif", "1.gif",  "/2.gif",  "2.gif",  "",     "",        "/4.gif",
        "4.gif",  "/1.wav", "1.wav",  "/2.au",  "2.au",    "",       "",     "",        "",
        "",       "BFBFBF", 0,        12566463, "http://", "ftp://", "file", "http://", "Modern"};
    std::string buffer;

    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Multi, boxes, values));

    // The order is heading picture, four link pictures, four link sounds, two hex texts, two
    // colour numbers, four link types, then the style.
    EXPECT_EQ(buffer, "multi\r\n*****\r\n"
                      "Head\r\n*****\r\n"
                      "Text\r\n*****\r\n"
                      "one.htm\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "three.htm\r\n*****\r\n"
                      "\r\n*****\r\n"
                      "/h.gif\r\nh.gif\r\n"
                      "/1.gif\r\n1.gif\r\n"
                      "/2.gif\r\n2.gif\r\n"
                      "\r\n\r\n"
                      "/4.gif\r\n4.gif\r\n"
                      "/1.wav\r\n1.wav\r\n"
                      "/2.au\r\n2.au\r\n"
                      "\r\n\r\n"
                      "\r\n\r\n"
                      "\r\nBFBFBF\r\n"
                      " 0\r\n 12566463\r\n"
                      "http://\r\nftp://\r\nfile\r\nhttp://\r\n"
                      "Modern\r\n");
    cutSingleLineBoxes(FieldFormat::Multi, boxes);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"Head\r\n", "Text\r\n", "one.htm", "", "three.htm", ""}));
}

TEST(FieldFileWriter, EmptyMultiLinkPageStillHasTwentySevenValueLines) {
    std::vector<std::string> boxes(6);
    // Indexes 20 and 21 are Multi's two colour slots and must hold numbers, because the writer
    // refuses text there.
    std::vector<FieldValue> values(27, std::string());
    values[20] = 0;
    values[21] = 0;
    std::string buffer;

    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Multi, boxes, values));

    std::string expected = "multi\r\n*****\r\n";
    for (int i = 0; i < 6; ++i)
        expected += "\r\n*****\r\n";
    expected += "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"; // five picture pairs
    expected += "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";         // four sound pairs
    expected += "\r\n\r\n";                                 // two hex texts
    expected += " 0\r\n 0\r\n";
    expected += "\r\n\r\n\r\n\r\n\r\n"; // four link types and the style
    EXPECT_EQ(buffer, expected);
}

// Multi-line boxes keep the CR LF from the first save and are written unchanged the second time.
// Single-line boxes regain and lose it again, so both saves give the same bytes and the boxes end
// as they were after the first cut.
TEST(FieldFileWriter, SavingTwiceGivesTheSameFileAndTheSameBoxes) {
    std::vector<std::string> boxes = {"Title", "Body", "Link", "dest"};
    const auto values = emptyUsualValues(0, 12566463);
    std::string first;
    std::string second;

    ASSERT_TRUE(appendFieldFile(first, FieldFormat::Usual, boxes, values));
    cutSingleLineBoxes(FieldFormat::Usual, boxes);
    const auto afterFirst = boxes;
    ASSERT_TRUE(appendFieldFile(second, FieldFormat::Usual, boxes, values));
    cutSingleLineBoxes(FieldFormat::Usual, boxes);

    EXPECT_EQ(first, second);
    EXPECT_EQ(boxes, afterFirst);
    EXPECT_EQ(boxes[2], "Link");
}

TEST(FieldFileWriter, SingleLineBoxEndingWithLineBreakLosesIt) {
    // "dest\r\n\r\n" already ends with CR LF, so the save adds nothing and the cut removes only
    // one of its two breaks.
    std::vector<std::string> boxes = {"", "", "Link\r\n", "dest\r\n\r\n"};
    std::string buffer;
    ASSERT_TRUE(appendFieldFile(buffer, FieldFormat::Usual, boxes, emptyUsualValues()));
    cutSingleLineBoxes(FieldFormat::Usual, boxes);
    EXPECT_EQ(boxes[2], "Link");
    EXPECT_EQ(boxes[3], "dest\r\n");
}

TEST(FieldFileWriter, CutTakesTwoCharactersAndSparesShortBoxes) {
    // The cut counts characters, not bytes, and touches only single-line boxes. The three-byte €
    // and the two-byte é go together, and the one-character "x" is left as it is instead of being
    // emptied.
    std::vector<std::string> boxes = {"ab", "cd", "x", "caf\xc3\xa9\xe2\x82\xac"};
    cutSingleLineBoxes(FieldFormat::Usual, boxes);
    EXPECT_EQ(boxes, (std::vector<std::string>{"ab", "cd", "x", "caf"}));
}

TEST(FieldFileWriter, RefusesValuesThatDoNotFitTheLayout) {
    // A colour slot given text, a text slot given a number, and a list one value short are each
    // refused.
    const std::vector<FieldValue> colourAsText = {"", "",  "", "",        "",
                                                  "", "0", 0,  "http://", "Standard"};
    const std::vector<FieldValue> textAsColour = {"", "", "", "", "", "", 0, 0, 1, "Standard"};
    const std::vector<FieldValue> tooFew = {"", "", "", "", "", "", 0, 0, "http://"};
    for (const auto& values : {colourAsText, textAsColour, tooFew}) {
        std::vector<std::string> boxes = {"a", "b", "c", "d"};
        std::string buffer = "x";
        EXPECT_FALSE(appendFieldFile(buffer, FieldFormat::Usual, boxes, values));
        EXPECT_EQ(buffer, "x");
        EXPECT_EQ(boxes, (std::vector<std::string>{"a", "b", "c", "d"}));
    }
    // A box count other than the layout's four is refused as well, and the buffer stays empty.
    std::vector<std::string> threeBoxes = {"a", "b", "c"};
    std::string buffer;
    EXPECT_FALSE(appendFieldFile(buffer, FieldFormat::Usual, threeBoxes, emptyUsualValues()));
    EXPECT_EQ(buffer, "");
}
