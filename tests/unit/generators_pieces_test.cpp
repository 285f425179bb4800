/*
 * Checks the shared pieces seen in the generated pages. Each one appends to the caller's buffer:
 * the head block, the style-dependent BODY line, the heading picture block, line completion, the
 * LineCutter that splits completed text, the text row, the link row and the closing lines. None of
 * the pieces escape HTML characters, so text is copied as given.
 */
#include "page/core/generators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PagePieces, HeadBlockWritesTheHeadingAsTitle) {
    // The leading "x" shows that appendHeadBlock appends after existing content.
    std::string buffer = "x";
    page::appendHeadBlock(buffer, "A <b>&</b>");
    EXPECT_EQ(buffer, "x<HTML>\r\n<HEAD>\r\n<TITLE>A <b>&</b></TITLE>\r\n</HEAD>\r\n");
}

TEST(PagePieces, BodyLineFollowsTheStyleExactly) {
    struct Case {
        const char* style;
        const char* line;
    };
    // Only four exact, case-sensitive style names write a line; any other name, including
    // different case or a trailing space or CRLF, writes nothing. Standard uses the back colour as
    // BGCOLOR. Classic, Modern and Cool name their own gif and ignore the back colour.
    const Case cases[] = {
        {"Standard", "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#102030\" >\r\n"},
        {"Classic", "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#102030\" >\r\n"},
        {"Modern", "<BODY BACKGROUND=\"modern.gif\" TEXT=\"#102030\" >\r\n"},
        {"Cool", "<BODY BACKGROUND=\"cool.gif\" TEXT=\"#102030\" >\r\n"},
        {"", ""},
        {"standard", ""},
        {"Cool ", ""},
        {"Modern\r\n", ""},
    };
    for (const Case& c : cases) {
        std::string buffer;
        page::appendBodyLine(buffer, c.style, "BFBFBF", "102030");
        EXPECT_EQ(buffer, c.line) << '"' << c.style << '"';
    }
}

// An empty text colour is not filled in, so TEXT="#" is left with nothing after the hash.
TEST(PagePieces, EmptyTextColourLeavesNothingAfterTheHash) {
    std::string buffer;
    page::appendBodyLine(buffer, "Standard", "BFBFBF", "");
    EXPECT_EQ(buffer, "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >\r\n");
}

TEST(PagePieces, HeadingPictureBlockLinksToItsSound) {
    struct Case {
        const char* picName;
        const char* soundName;
        const char* block;
    };
    // A picture is required, and a sound alone writes nothing. A sound only wraps the IMG in a
    // link inside the CENTER.
    const Case cases[] = {
        {"", "", ""},
        {"", "ding.wav", ""},
        {"top.gif", "", "<CENTER><IMG SRC=\"top.gif\" ALIGN=middle></CENTER>\r\n"},
        {"top.gif", "ding.wav",
         "<CENTER><A HREF=\"ding.wav\"><IMG SRC=\"top.gif\" ALIGN=middle></A></CENTER>\r\n"},
    };
    for (const Case& c : cases) {
        std::string buffer;
        page::appendHeadingPictureBlock(buffer, c.picName, c.soundName);
        EXPECT_EQ(buffer, c.block) << c.picName << " / " << c.soundName;
    }
}

TEST(PagePieces, CompletionAppendsCrLfUnlessTheTextEndsWithIt) {
    struct Case {
        const char* text;
        const char* completed;
    };
    // A CRLF is appended unless the text already ends with CRLF. A trailing CR or LF alone is not
    // enough, so "a\r" becomes "a\r\r\n" and "\n\r" becomes "\n\r\r\n".
    const Case cases[] = {
        {"", "\r\n"},       {"\r\n", "\r\n"},   {"a", "a\r\n"},           {"a\r\n", "a\r\n"},
        {"a\r", "a\r\r\n"}, {"a\n", "a\n\r\n"}, {"a\r\nb", "a\r\nb\r\n"}, {"\n\r", "\n\r\r\n"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        page::completeLines(text);
        EXPECT_EQ(text, c.completed);
    }
}

TEST(PagePieces, CuttingEndsALineAfterEachCrLfPair) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // next() returns successive views that each end just after a CRLF pair, and a bare CR or LF
    // stays inside the line. Text after the last CRLF is never returned, as "a\r\nrest" shows, so
    // callers complete the text first. Every real line holds at least CRLF, so an empty view can
    // mark the end.
    const Case cases[] = {
        {"\r\n", {"\r\n"}},
        {"a\r\nb\r\n", {"a\r\n", "b\r\n"}},
        {"a\r\n\r\nb\r\n", {"a\r\n", "\r\n", "b\r\n"}},
        {"a\r\r\n", {"a\r\r\n"}},
        {"a\rb\nc\r\n", {"a\rb\nc\r\n"}},
        {"\n\r\n", {"\n\r\n"}},
        {"\r\n\n\r\n", {"\r\n", "\n\r\n"}},
        {"\r\n\r\r\n", {"\r\n", "\r\r\n"}},
        {"", {}},
        {"no break", {}},
        {"a\r\nrest", {"a\r\n"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> cut;
        page::LineCutter lines(c.text);
        for (std::string_view line = lines.next(); !line.empty(); line = lines.next())
            cut.emplace_back(line);
        EXPECT_EQ(cut, c.lines) << c.text;
        // Once exhausted, the cutter keeps returning an empty view.
        EXPECT_TRUE(lines.next().empty()) << c.text;
    }
}

TEST(PagePieces, TextRowKeepsTheLineBreakInsideTheCell) {
    std::string buffer;
    // The line's own CRLF stays inside the TD, before "</TD><TR>".
    page::appendTextRow(buffer, "line\r\n");
    EXPECT_EQ(buffer, "<TD>line\r\n</TD><TR>");
}

TEST(PagePieces, LinkRowPrefixesOnlyTheExactHttpLinkType) {
    struct Case {
        const char* linkType;
        const char* destination;
        const char* row;
    };
    const Case cases[] = {
        {"http://", "example.com", "<TD><A HREF=\"http://example.com\">Go</A></TD><TR>\r\n"},
        {"file", "dir/page.htm", "<TD><A HREF=\"dir/page.htm\">Go</A></TD><TR>\r\n"},
        {"http://", "http://example.com",
         "<TD><A HREF=\"http://http://example.com\">Go</A></TD><TR>\r\n"},
        {"http://", "", "<TD><A HREF=\"http://\">Go</A></TD><TR>\r\n"},
        {"file", "", "<TD><A HREF=\"\">Go</A></TD><TR>\r\n"},
        {"HTTP://", "x.org", "<TD><A HREF=\"x.org\">Go</A></TD><TR>\r\n"},
        {"", "x.org", "<TD><A HREF=\"x.org\">Go</A></TD><TR>\r\n"},
    };
    for (const Case& c : cases) {
        std::string buffer;
        page::appendLinkRow(buffer, c.linkType, c.destination, "Go");
        EXPECT_EQ(buffer, c.row) << c.linkType << " " << c.destination;
    }
}

TEST(PagePieces, ClosingLinesEndWithoutALineBreak) {
    std::string buffer;
    // No CRLF follows "</HTML>", which is why pages compiled back to back join directly.
    page::appendClosingLines(buffer);
    EXPECT_EQ(buffer, "</BODY>\r\n</HTML>");
}

} // namespace
