/*
 * Checks compileUsual, which appends the standard page for a StandardPage. The page holds the head
 * block, the BODY line, the heading, an optional picture block, and a table with one row per
 * main-text line followed by the link row. The main text is completed in place with a trailing
 * CRLF and then cut at each CRLF pair, so text with or without a final line break gives the same
 * page. The heading and the link fields are copied unchanged.
 */
#include "page/core/generators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Standard style with a set text colour gives the BGCOLOR form of the BODY line. The main text
// lacks a final CRLF, so completion has something to add.
page::StandardPage examplePage() {
    page::StandardPage p;
    p.heading = "My Page";
    p.mainText = "First line\r\nSecond line";
    p.linkText = "Example";
    p.linkDestination = "example.com";
    p.linkType = "http://";
    p.style = "Standard";
    p.backColorHex = "BFBFBF";
    p.textColorHex = "000080";
    return p;
}

// The link row sits inside the same table as the text rows, after the last "</TD><TR>".
const std::string kExamplePage =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>My Page</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#000080\" >\r\n"
    "<CENTER><H1>My Page</H1></CENTER>\r\n"
    "<CENTER><TABLE><TD>First line\r\n"
    "</TD><TR><TD>Second line\r\n"
    "</TD><TR><TD><A HREF=\"http://example.com\">Example</A></TD><TR>\r\n"
    "</TABLE></CENTER>\r\n"
    "</BODY>\r\n"
    "</HTML>";

TEST(StandardPage, WorkedExampleWithAndWithoutFinalLineBreak) {
    // Both main texts produce identical bytes and leave the same completed text, because
    // completion skips text that already ends in CRLF.
    for (const char* mainText : {"First line\r\nSecond line", "First line\r\nSecond line\r\n"}) {
        page::StandardPage p = examplePage();
        p.mainText = mainText;
        std::string buffer;
        page::compileUsual(p, buffer);
        EXPECT_EQ(buffer, kExamplePage) << mainText;
        EXPECT_EQ(p.mainText, "First line\r\nSecond line\r\n");
    }
}

TEST(StandardPage, PictureBlockStandsBetweenHeadingAndTable) {
    struct Case {
        const char* picName;
        const char* soundName;
        const char* block;
    };
    // In this format the picture block comes after the heading and before the table. A sound
    // without a picture writes nothing.
    const Case cases[] = {
        {"me.gif", "", "<CENTER><IMG SRC=\"me.gif\" ALIGN=middle></CENTER>\r\n"},
        {"me.gif", "hi.au",
         "<CENTER><A HREF=\"hi.au\"><IMG SRC=\"me.gif\" ALIGN=middle></A></CENTER>\r\n"},
        {"", "hi.au", ""},
    };
    for (const Case& c : cases) {
        page::StandardPage p = examplePage();
        p.picName = c.picName;
        p.soundName = c.soundName;
        std::string buffer;
        page::compileUsual(p, buffer);
        EXPECT_EQ(buffer, std::string("<HTML>\r\n"
                                      "<HEAD>\r\n"
                                      "<TITLE>My Page</TITLE>\r\n"
                                      "</HEAD>\r\n"
                                      "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#000080\" >\r\n"
                                      "<CENTER><H1>My Page</H1></CENTER>\r\n") +
                              c.block +
                              "<CENTER><TABLE><TD>First line\r\n"
                              "</TD><TR><TD>Second line\r\n"
                              "</TD><TR><TD><A HREF=\"http://example.com\">Example</A></TD><TR>\r\n"
                              "</TABLE></CENTER>\r\n"
                              "</BODY>\r\n"
                              "</HTML>")
            << c.picName << " / " << c.soundName;
    }
}

// The main text decides the rows between "<CENTER><TABLE>" and the link row.
TEST(StandardPage, MainTextRowsAndCompletedBox) {
    struct Case {
        const char* mainText;
        const char* completed;
        const char* rows;
    };
    // A bare LF or CR never splits a row: "one\n" completes to "one\n\r\n" and stays one row.
    // HTML-special characters go into the cell unescaped.
    const Case cases[] = {
        {"", "\r\n", "<TD>\r\n</TD><TR>"},
        {"one\r\n", "one\r\n", "<TD>one\r\n</TD><TR>"},
        {"one\r", "one\r\r\n", "<TD>one\r\r\n</TD><TR>"},
        {"one\n", "one\n\r\n", "<TD>one\n\r\n</TD><TR>"},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n", "<TD>a\r\n</TD><TR><TD>\r\n</TD><TR><TD>b\r\n</TD><TR>"},
        {"a\rb\nc", "a\rb\nc\r\n", "<TD>a\rb\nc\r\n</TD><TR>"},
        {"1 < 2 & <i>3</i>", "1 < 2 & <i>3</i>\r\n", "<TD>1 < 2 & <i>3</i>\r\n</TD><TR>"},
    };
    for (const Case& c : cases) {
        page::StandardPage p = examplePage();
        p.mainText = c.mainText;
        std::string buffer;
        page::compileUsual(p, buffer);
        EXPECT_EQ(buffer, std::string("<HTML>\r\n"
                                      "<HEAD>\r\n"
                                      "<TITLE>My Page</TITLE>\r\n"
                                      "</HEAD>\r\n"
                                      "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#000080\" >\r\n"
                                      "<CENTER><H1>My Page</H1></CENTER>\r\n"
                                      "<CENTER><TABLE>") +
                              c.rows +
                              "<TD><A HREF=\"http://example.com\">Example</A></TD><TR>\r\n"
                              "</TABLE></CENTER>\r\n"
                              "</BODY>\r\n"
                              "</HTML>")
            << c.mainText;
        EXPECT_EQ(p.mainText, c.completed);
    }
}

TEST(StandardPage, UnknownStyleFileLinkAndHeadingWithLineBreak) {
    page::StandardPage p;
    p.heading = "Two\r\nLines";
    p.mainText = "";
    p.linkText = "Local";
    p.linkDestination = "http://here.htm";
    p.linkType = "file";
    p.style = "";
    p.backColorHex = "BFBFBF";
    std::string buffer;
    page::compileUsual(p, buffer);
    EXPECT_EQ(buffer, "<HTML>\r\n"
                      "<HEAD>\r\n"
                      "<TITLE>Two\r\nLines</TITLE>\r\n"
                      "</HEAD>\r\n"
                      "<CENTER><H1>Two\r\nLines</H1></CENTER>\r\n"
                      "<CENTER><TABLE><TD>\r\n"
                      "</TD><TR><TD><A HREF=\"http://here.htm\">Local</A></TD><TR>\r\n"
                      "</TABLE></CENTER>\r\n"
                      "</BODY>\r\n"
                      "</HTML>");
    // Only the main text is completed; the heading and the link boxes stay.
    EXPECT_EQ(p.heading, "Two\r\nLines");
    EXPECT_EQ(p.linkText, "Local");
    EXPECT_EQ(p.linkDestination, "http://here.htm");
}

TEST(StandardPage, AppendsAfterWhatTheBufferHolds) {
    page::StandardPage p = examplePage();
    // The earlier content ends in CRLF and is kept in front. The second call sees the already
    // completed main text and writes the same page again.
    std::string buffer = "previous\r\n";
    page::compileUsual(p, buffer);
    page::compileUsual(p, buffer);
    EXPECT_EQ(buffer, "previous\r\n" + kExamplePage + kExamplePage);
    EXPECT_EQ(p.mainText, "First line\r\nSecond line\r\n");
}

} // namespace
