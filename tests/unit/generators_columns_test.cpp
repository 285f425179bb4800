/*
 * Checks compileColumns, which appends a two-column page for a ColumnsPage: a heading, then a
 * borderless table whose rows pair the n-th line of the left column with the n-th line of the
 * right, then a link table. Both columns are completed in place with a trailing CRLF and then cut
 * into lines. When one column is shorter, its cells in the extra rows are empty. The link table
 * follows the column table inside the same CENTER, with no line break between them, and a picture
 * with a sound opens its link before the CENTER tag.
 */
#include "page/core/generators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The left column has two lines and the second lacks a CRLF. The right column has one line that
// already ends in CRLF, so the right cell of row two is empty. Link type "file" leaves the
// destination unprefixed.
page::ColumnsPage examplePage() {
    page::ColumnsPage p;
    p.heading = "Cols";
    p.leftColumn = "Left one\r\nLeft two";
    p.rightColumn = "Right one\r\n";
    p.linkText = "Other";
    p.linkDestination = "other.htm";
    p.linkType = "file";
    p.style = "Classic";
    p.backColorHex = "BFBFBF";
    p.textColorHex = "FFFFFF";
    return p;
}

// Classic style writes BACKGROUND="classic.gif" with the text colour. The literal split at "</"
// "TD>" is only string concatenation.
const std::string kExamplePage =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Cols</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#FFFFFF\" >\r\n"
    "<CENTER><H1>Cols</H1></CENTER>\r\n"
    "<CENTER><TABLE border=0><TD>Left one\r\n"
    "</TD><TD COLSPAN=25></TD><TD>Right one\r\n"
    "</TD><TR><TD>Left two\r\n"
    "</TD><TD COLSPAN=25></TD><TD></TD><TR></TABLE><TABLE><TD><A HREF=\"other.htm\">Other</A></"
    "TD><TR>\r\n"
    "</TABLE></CENTER>\r\n"
    "</BODY>\r\n"
    "</HTML>";

TEST(ColumnsPage, WorkedExample) {
    page::ColumnsPage p = examplePage();
    std::string buffer;
    page::compileColumns(p, buffer);
    EXPECT_EQ(buffer, kExamplePage);
    // Completion added a CRLF to the left column; the right column already ended in CRLF and is
    // unchanged.
    EXPECT_EQ(p.leftColumn, "Left one\r\nLeft two\r\n");
    EXPECT_EQ(p.rightColumn, "Right one\r\n");
    EXPECT_EQ(p.linkText, "Other");
    EXPECT_EQ(p.linkDestination, "other.htm");
}

// The two columns decide the rows between "<CENTER><TABLE border=0>" and
// "</TABLE><TABLE>".
TEST(ColumnsPage, RowsPairTheLinesOfBothColumns) {
    struct Case {
        const char* left;
        const char* right;
        const char* leftCompleted;
        const char* rightCompleted;
        const char* rows;
    };
    // Two empty columns each complete to CRLF, which gives a single row of two CRLF cells. In the
    // last case "x\r" becomes "x\r\r\n", and the left column's blank middle line still makes its
    // own row.
    const Case cases[] = {
        {"", "", "\r\n", "\r\n", "<TD>\r\n</TD><TD COLSPAN=25></TD><TD>\r\n</TD><TR>"},
        {"a\r\nb\r\n", "c", "a\r\nb\r\n", "c\r\n",
         "<TD>a\r\n</TD><TD COLSPAN=25></TD><TD>c\r\n</TD><TR>"
         "<TD>b\r\n</TD><TD COLSPAN=25></TD><TD></TD><TR>"},
        {"a", "b\r\nc\r\n", "a\r\n", "b\r\nc\r\n",
         "<TD>a\r\n</TD><TD COLSPAN=25></TD><TD>b\r\n</TD><TR>"
         "<TD></TD><TD COLSPAN=25></TD><TD>c\r\n</TD><TR>"},
        {"a\r\n\r\nb", "x\r", "a\r\n\r\nb\r\n", "x\r\r\n",
         "<TD>a\r\n</TD><TD COLSPAN=25></TD><TD>x\r\r\n</TD><TR>"
         "<TD>\r\n</TD><TD COLSPAN=25></TD><TD></TD><TR>"
         "<TD>b\r\n</TD><TD COLSPAN=25></TD><TD></TD><TR>"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh page, because compiling changes both columns.
        page::ColumnsPage p = examplePage();
        p.leftColumn = c.left;
        p.rightColumn = c.right;
        std::string buffer;
        page::compileColumns(p, buffer);
        EXPECT_EQ(buffer, std::string("<HTML>\r\n"
                                      "<HEAD>\r\n"
                                      "<TITLE>Cols</TITLE>\r\n"
                                      "</HEAD>\r\n"
                                      "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#FFFFFF\" >\r\n"
                                      "<CENTER><H1>Cols</H1></CENTER>\r\n"
                                      "<CENTER><TABLE border=0>") +
                              c.rows +
                              "</TABLE><TABLE><TD><A HREF=\"other.htm\">Other</A></TD><TR>\r\n"
                              "</TABLE></CENTER>\r\n"
                              "</BODY>\r\n"
                              "</HTML>")
            << c.left << " | " << c.right;
        EXPECT_EQ(p.leftColumn, c.leftCompleted);
        EXPECT_EQ(p.rightColumn, c.rightCompleted);
    }
}

// The link of a picture with a sound opens before the centring, unlike the
// other formats.
TEST(ColumnsPage, PictureBlockComesBeforeTheHeading) {
    struct Case {
        const char* picName;
        const char* soundName;
        const char* block;
    };
    // A sound with no picture writes nothing. With a picture, the A tag comes before the CENTER
    // tag and closes before "</CENTER>".
    const Case cases[] = {
        {"top.jpg", "", "<CENTER><IMG SRC=\"top.jpg\" ALIGN=middle></CENTER>\r\n"},
        {"top.jpg", "ring.wav",
         "<A HREF=\"ring.wav\"><CENTER><IMG SRC=\"top.jpg\" ALIGN=middle></A></CENTER>\r\n"},
        {"", "ring.wav", ""},
    };
    for (const Case& c : cases) {
        page::ColumnsPage p = examplePage();
        p.picName = c.picName;
        p.soundName = c.soundName;
        p.linkType = "http://";
        std::string buffer;
        page::compileColumns(p, buffer);
        EXPECT_EQ(buffer, std::string("<HTML>\r\n"
                                      "<HEAD>\r\n"
                                      "<TITLE>Cols</TITLE>\r\n"
                                      "</HEAD>\r\n"
                                      "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#FFFFFF\" >\r\n") +
                              c.block +
                              "<CENTER><H1>Cols</H1></CENTER>\r\n"
                              "<CENTER><TABLE border=0><TD>Left one\r\n"
                              "</TD><TD COLSPAN=25></TD><TD>Right one\r\n"
                              "</TD><TR><TD>Left two\r\n"
                              "</TD><TD COLSPAN=25></TD><TD></TD><TR></TABLE><TABLE>"
                              "<TD><A HREF=\"http://other.htm\">Other</A></TD><TR>\r\n"
                              "</TABLE></CENTER>\r\n"
                              "</BODY>\r\n"
                              "</HTML>")
            << c.picName << " / " << c.soundName;
    }
}

TEST(ColumnsPage, LongColumnIsWrittenInFull) {
    constexpr int kLines = 40000; // beyond any 16-bit line count
    page::ColumnsPage p = examplePage();
    // A style that matches none of the known names writes no BODY line at all, yet "</BODY>" still
    // closes the page.
    p.style = "none";
    p.leftColumn.clear();
    // Every line already ends in CRLF, so completion adds nothing and each of the 40000 lines
    // makes one row.
    for (int i = 1; i <= kLines; ++i)
        p.leftColumn += "L" + std::to_string(i) + "\r\n";
    // "R" completes to "R\r\n" and fills only the first row's right cell.
    p.rightColumn = "R";

    std::string expected = "<HTML>\r\n"
                           "<HEAD>\r\n"
                           "<TITLE>Cols</TITLE>\r\n"
                           "</HEAD>\r\n"
                           "<CENTER><H1>Cols</H1></CENTER>\r\n"
                           "<CENTER><TABLE border=0>"
                           "<TD>L1\r\n</TD><TD COLSPAN=25></TD><TD>R\r\n</TD><TR>";
    // Rows 2 to kLines have an empty right cell, because the right column ran out after one line.
    for (int i = 2; i <= kLines; ++i)
        expected += "<TD>L" + std::to_string(i) + "\r\n</TD><TD COLSPAN=25></TD><TD></TD><TR>";
    expected += "</TABLE><TABLE><TD><A HREF=\"other.htm\">Other</A></TD><TR>\r\n"
                "</TABLE></CENTER>\r\n"
                "</BODY>\r\n"
                "</HTML>";

    std::string buffer;
    page::compileColumns(p, buffer);
    EXPECT_EQ(buffer, expected);
}

// Both calls append in turn. The second call sees already completed columns and writes identical
// bytes.
TEST(ColumnsPage, AppendsAfterWhatTheBufferHolds) {
    page::ColumnsPage p = examplePage();
    std::string buffer = "previous";
    page::compileColumns(p, buffer);
    page::compileColumns(p, buffer);
    EXPECT_EQ(buffer, "previous" + kExamplePage + kExamplePage);
}

} // namespace
