/*
 * Checks the bulleted page generator. compileBulleted appends a whole HTML page for a BulletedPage
 * to a buffer, and appendParagraph writes one paragraph as a list item. The tests check the exact
 * bytes written and also the change to the input, because each paragraph is completed in place
 * with a trailing CRLF. In the expected output, the first two paragraphs share a table with the
 * heading picture, the heading follows that table, and the last three paragraphs fill a second
 * table that ends before the link table.
 */
#include "page/core/generators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Five paragraphs cover both paragraph paths: one holds an inner CRLF and three are empty.
// textColorHex is left unset, which is why the expected BODY line ends in TEXT="#".
page::BulletedPage examplePage() {
    page::BulletedPage p;
    p.heading = "Bullets";
    p.paragraphs = {"One\r\nTwo", "", "Three", "", ""};
    p.linkText = "Home";
    p.linkDestination = "example.com";
    p.linkType = "http://";
    p.style = "Modern";
    p.backColorHex = "BFBFBF";
    p.picName = "me.jpg";
    return p;
}

// Without a sound the picture is a plain IMG, and "</TD><TD>" after it opens the cell for the
// first two paragraphs. The empty second paragraph shows as "\r\n<BR>" with no list, and the page
// ends at "</HTML>" with no line break.
const std::string kExamplePage = "<HTML>\r\n"
                                 "<HEAD>\r\n"
                                 "<TITLE>Bullets</TITLE>\r\n"
                                 "</HEAD>\r\n"
                                 "<BODY BACKGROUND=\"modern.gif\" TEXT=\"#\" >\r\n"
                                 "<CENTER><TABLE><TD>\r\n"
                                 "<CENTER><IMG SRC=\"me.jpg\" ALIGN=middle></CENTER>\r\n"
                                 "</TD><TD><UL><LI ALIGN=\"LEFT\">One\r\n"
                                 "<BR>Two\r\n"
                                 "<BR></LI></UL>\r\n"
                                 "<BR></TD><TR></TABLE></CENTER>\r\n"
                                 "<CENTER><H1>Bullets</H1></CENTER>\r\n"
                                 "<CENTER><TABLE><TD>\r\n"
                                 "<UL><LI ALIGN=\"LEFT\">Three\r\n"
                                 "<BR></LI></UL>\r\n"
                                 "<BR>\r\n"
                                 "<BR></TD></TABLE></CENTER>\r\n"
                                 "<CENTER><TABLE><TD><A HREF=\"http://example.com\">Home</A></TD>"
                                 "<TR>\r\n"
                                 "</TABLE></CENTER>\r\n"
                                 "</BODY>\r\n"
                                 "</HTML>";

TEST(BulletedPage, WorkedExample) {
    page::BulletedPage p = examplePage();
    std::string buffer;
    page::compileBulleted(p, buffer);
    EXPECT_EQ(buffer, kExamplePage);
    // After compiling, every paragraph ends in CRLF, and each empty paragraph has become exactly
    // CRLF.
    const std::array<std::string, 5> completed = {"One\r\nTwo\r\n", "\r\n", "Three\r\n", "\r\n",
                                                  "\r\n"};
    EXPECT_EQ(p.paragraphs, completed);
    EXPECT_EQ(p.linkText, "Home");
    EXPECT_EQ(p.linkDestination, "example.com");
}

// A paragraph that completes to a bare CRLF is written as CRLF plus "<BR>" with no list. Any other
// paragraph goes in a UL/LI, with "<BR>" after each CRLF-ended line. For example "a\r\n\r\nb"
// completes to "a\r\n\r\nb\r\n", splits into "a\r\n", "\r\n" and "b\r\n", and gets three "<BR>". A
// lone "\r" is not a line break, so "\r" becomes "\r\r\n" and is still bulleted.
TEST(BulletedPage, ParagraphRule) {
    struct Case {
        const char* text;
        const char* completed;
        const char* written;
    };
    const Case cases[] = {
        {"", "\r\n", "\r\n<BR>"},
        {"\r\n", "\r\n", "\r\n<BR>"},
        {"x", "x\r\n", "<UL><LI ALIGN=\"LEFT\">x\r\n<BR></LI></UL>"},
        {"x\r\n", "x\r\n", "<UL><LI ALIGN=\"LEFT\">x\r\n<BR></LI></UL>"},
        {"\r", "\r\r\n", "<UL><LI ALIGN=\"LEFT\">\r\r\n<BR></LI></UL>"},
        {"ab\r", "ab\r\r\n", "<UL><LI ALIGN=\"LEFT\">ab\r\r\n<BR></LI></UL>"},
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n",
         "<UL><LI ALIGN=\"LEFT\">a\r\n<BR>\r\n<BR>b\r\n<BR></LI></UL>"},
    };
    for (const Case& c : cases) {
        std::string paragraph = c.text;
        // The buffer starts with "<" to show that appendParagraph appends after existing content
        // and does not overwrite it.
        std::string buffer = "<";
        page::appendParagraph(buffer, paragraph);
        EXPECT_EQ(buffer, std::string("<") + c.written) << c.text;
        EXPECT_EQ(paragraph, c.completed);
    }
}

// Without a picture the first cell has no IMG and no "</TD><TD>", and the sound is dropped. The
// Standard style writes BGCOLOR from the back colour. An empty destination with link type "file"
// gives HREF="".
TEST(BulletedPage, NoPictureAndAllParagraphsEmpty) {
    page::BulletedPage p;
    p.heading = "H";
    p.linkType = "file";
    p.style = "Standard";
    p.backColorHex = "BFBFBF";
    p.textColorHex = "000000";
    p.soundName = "lost.wav"; // no effect without a picture
    std::string buffer;
    page::compileBulleted(p, buffer);
    EXPECT_EQ(buffer, "<HTML>\r\n"
                      "<HEAD>\r\n"
                      "<TITLE>H</TITLE>\r\n"
                      "</HEAD>\r\n"
                      "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#000000\" >\r\n"
                      "<CENTER><TABLE><TD>\r\n"
                      "\r\n"
                      "<BR>\r\n"
                      "<BR></TD><TR></TABLE></CENTER>\r\n"
                      "<CENTER><H1>H</H1></CENTER>\r\n"
                      "<CENTER><TABLE><TD>\r\n"
                      "\r\n"
                      "<BR>\r\n"
                      "<BR>\r\n"
                      "<BR></TD></TABLE></CENTER>\r\n"
                      "<CENTER><TABLE><TD><A HREF=\"\"></A></TD><TR>\r\n"
                      "</TABLE></CENTER>\r\n"
                      "</BODY>\r\n"
                      "</HTML>");
    // The paragraphs were never set, and each one is still completed to exactly CRLF.
    for (const std::string& paragraph : p.paragraphs)
        EXPECT_EQ(paragraph, "\r\n");
}

// A sound wraps the picture in an A HREF inside the CENTER. Each of the five one-line paragraphs
// gets its own UL, with two in the first table and three in the second.
TEST(BulletedPage, PictureWithSoundIsALinkInTheFirstCell) {
    page::BulletedPage p = examplePage();
    p.soundName = "me.wav";
    p.paragraphs = {"a", "b", "c", "d", "e"};
    std::string buffer;
    page::compileBulleted(p, buffer);
    EXPECT_EQ(buffer,
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<TITLE>Bullets</TITLE>\r\n"
              "</HEAD>\r\n"
              "<BODY BACKGROUND=\"modern.gif\" TEXT=\"#\" >\r\n"
              "<CENTER><TABLE><TD>\r\n"
              "<CENTER><A HREF=\"me.wav\"><IMG SRC=\"me.jpg\" ALIGN=middle></A></CENTER>\r\n"
              "</TD><TD><UL><LI ALIGN=\"LEFT\">a\r\n"
              "<BR></LI></UL><UL><LI ALIGN=\"LEFT\">b\r\n"
              "<BR></LI></UL></TD><TR></TABLE></CENTER>\r\n"
              "<CENTER><H1>Bullets</H1></CENTER>\r\n"
              "<CENTER><TABLE><TD>\r\n"
              "<UL><LI ALIGN=\"LEFT\">c\r\n"
              "<BR></LI></UL><UL><LI ALIGN=\"LEFT\">d\r\n"
              "<BR></LI></UL><UL><LI ALIGN=\"LEFT\">e\r\n"
              "<BR></LI></UL></TD></TABLE></CENTER>\r\n"
              "<CENTER><TABLE><TD><A HREF=\"http://example.com\">Home</A></TD><TR>\r\n"
              "</TABLE></CENTER>\r\n"
              "</BODY>\r\n"
              "</HTML>");
}

// Both calls append. The second call sees paragraphs already completed, which completion leaves
// unchanged, so it writes the same page again.
TEST(BulletedPage, AppendsAfterWhatTheBufferHolds) {
    page::BulletedPage p = examplePage();
    std::string buffer = "previous";
    page::compileBulleted(p, buffer);
    page::compileBulleted(p, buffer);
    EXPECT_EQ(buffer, "previous" + kExamplePage + kExamplePage);
}

} // namespace
