#include "page/core/generators.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each linked entry is given as destination, link type, picture and sound, as the expected cells
// show. Entry one has no picture, so it writes no cell.
page::MultiPage examplePage() {
    page::MultiPage p;
    p.heading = "Links";
    p.mainText = "Only line";
    p.style = "Cool";
    p.backColorHex = "BFBFBF";
    p.textColorHex = "00FF00";
    p.picName = "head.gif";
    p.soundName = "hello.wav";
    p.linked[0] = {"example.com", "http://", "one.gif", ""};
    p.linked[1] = {"two.htm", "file", "", "two.wav"};
    // Entry three has neither destination nor sound, so it is a bare image. Entry four has no
    // destination, so it links to its sound.
    p.linked[2] = {"", "http://", "three.gif", ""};
    p.linked[3] = {"", "http://", "four.gif", "four.wav"};
    return p;
}

// The text table and the picture table are joined with no line break, and only three cells appear
// because entry two has no picture.
const std::string kExamplePage =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Links</TITLE>\r\n"
    "</HEAD>\r\n"
    "<BODY BACKGROUND=\"cool.gif\" TEXT=\"#00FF00\" >\r\n"
    "<CENTER><A HREF=\"hello.wav\"><IMG SRC=\"head.gif\" ALIGN=middle></A></CENTER>\r\n"
    "<CENTER><H1>Links</H1></CENTER>\r\n"
    "<CENTER><TABLE><TD>Only line\r\n"
    "</TD><TR></TABLE></CENTER><CENTER><TABLE>"
    "<TD><A HREF=\"http://example.com\"><IMG SRC=\"one.gif\"></A></TD>"
    "<TD><IMG SRC=\"three.gif\"></TD>"
    "<TD><A HREF=\"four.wav\"><IMG SRC=\"four.gif\"></A></TD>"
    "</TABLE></CENTER>\r\n"
    "</BODY>\r\n"
    "</HTML>";

TEST(MultiPage, WorkedExample) {
    page::MultiPage p = examplePage();
    std::string buffer;
    page::compileMulti(p, buffer);
    EXPECT_EQ(buffer, kExamplePage);
    EXPECT_EQ(p.mainText, "Only line\r\n");
    EXPECT_EQ(p.linked[0].destination, "example.com");
    EXPECT_EQ(p.linked[1].destination, "two.htm");
}

TEST(MultiPage, LinkedPictureCell) {
    struct Case {
        page::LinkedPicture picture;
        const char* cell;
    };
    const Case cases[] = {
        {{"a.htm", "file", "p.gif", ""}, "<TD><A HREF=\"a.htm\"><IMG SRC=\"p.gif\"></A></TD>"},
        {{"x.org", "http://", "p.gif", "s.wav"},
         "<TD><A HREF=\"http://x.org\"><IMG SRC=\"p.gif\"></A></TD>"},
        {{"http://x.org", "http://", "p.gif", ""},
         "<TD><A HREF=\"http://http://x.org\"><IMG SRC=\"p.gif\"></A></TD>"},
        {{" ", "file", "p.gif", "s.wav"}, "<TD><A HREF=\" \"><IMG SRC=\"p.gif\"></A></TD>"},
        {{"", "http://", "p.gif", "s.wav"}, "<TD><A HREF=\"s.wav\"><IMG SRC=\"p.gif\"></A></TD>"},
        {{"", "http://", "p.gif", ""}, "<TD><IMG SRC=\"p.gif\"></TD>"},
        {{"x.org", "http://", "", "s.wav"}, ""},
        {{"", "file", "", ""}, ""},
    };
    for (const Case& c : cases) {
        std::string buffer;
        page::appendLinkedPictureCell(buffer, c.picture);
        EXPECT_EQ(buffer, c.cell) << c.picture.destination << " / " << c.picture.soundName;
    }
}

// MultiLinkCombo2 takes typed text; only exactly "http://" adds the prefix.
TEST(MultiPage, TypedLinkTypeAndPicturesTwoAndFourOnly) {
    page::MultiPage p = examplePage();
    p.picName = "";
    p.soundName = "hello.wav"; // no effect without a heading picture
    p.mainText = "";
    p.linked[0] = {"one.htm", "http://", "", "one.wav"};
    p.linked[1] = {"secure.org", "https://", "two.gif", ""};
    p.linked[2] = {"", "file", "", "three.wav"};
    p.linked[3] = {"x.org", "http://", "four.gif", ""};
    std::string buffer;
    page::compileMulti(p, buffer);
    EXPECT_EQ(buffer, "<HTML>\r\n"
                      "<HEAD>\r\n"
                      "<TITLE>Links</TITLE>\r\n"
                      "</HEAD>\r\n"
                      "<BODY BACKGROUND=\"cool.gif\" TEXT=\"#00FF00\" >\r\n"
                      "<CENTER><H1>Links</H1></CENTER>\r\n"
                      "<CENTER><TABLE><TD>\r\n"
                      "</TD><TR></TABLE></CENTER><CENTER><TABLE>"
                      "<TD><A HREF=\"secure.org\"><IMG SRC=\"two.gif\"></A></TD>"
                      "<TD><A HREF=\"http://x.org\"><IMG SRC=\"four.gif\"></A></TD>"
                      "</TABLE></CENTER>\r\n"
                      "</BODY>\r\n"
                      "</HTML>");
    EXPECT_EQ(p.mainText, "\r\n");
}

TEST(MultiPage, NoLinkedPictureLeavesThePictureTableEmpty) {
    // Only the first entry is set and it has no picture, so the picture table stays empty. The
    // unset text colour gives TEXT="#", and "b\r" completes to "b\r\r\n".
    page::MultiPage p;
    p.heading = "M";
    p.mainText = "a\r\n\r\nb\r";
    p.style = "Standard";
    p.backColorHex = "BFBFBF";
    p.picName = "head.gif";
    p.linked[0] = {"x.org", "http://", "", "s.wav"};
    std::string buffer;
    page::compileMulti(p, buffer);
    EXPECT_EQ(buffer, "<HTML>\r\n"
                      "<HEAD>\r\n"
                      "<TITLE>M</TITLE>\r\n"
                      "</HEAD>\r\n"
                      "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >\r\n"
                      "<CENTER><IMG SRC=\"head.gif\" ALIGN=middle></CENTER>\r\n"
                      "<CENTER><H1>M</H1></CENTER>\r\n"
                      "<CENTER><TABLE><TD>a\r\n"
                      "</TD><TR><TD>\r\n"
                      "</TD><TR><TD>b\r\r\n"
                      "</TD><TR></TABLE></CENTER><CENTER><TABLE></TABLE></CENTER>\r\n"
                      "</BODY>\r\n"
                      "</HTML>");
    EXPECT_EQ(p.mainText, "a\r\n\r\nb\r\r\n");
}

// Each call appends a full page after what the buffer holds. The completed main text makes the
// second page identical to the first.
TEST(MultiPage, AppendsAfterWhatTheBufferHolds) {
    page::MultiPage p = examplePage();
    std::string buffer = "previous";
    page::compileMulti(p, buffer);
    page::compileMulti(p, buffer);
    EXPECT_EQ(buffer, "previous" + kExamplePage + kExamplePage);
}

} // namespace
