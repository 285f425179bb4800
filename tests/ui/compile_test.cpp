// The generators as the main window runs them: each format's boxes, lists and
// members reach its page, and the completed boxes come back into the editor.
#include "ui/documents_support.h"

namespace {

// Takes its loaded main window, fake platform and temporary folder from DocumentsTest, whose SetUp
// runs Form_Load before each test, so every test starts from a window as the program shows it.
class Compile : public docs_test::DocumentsTest {};

TEST_F(Compile, ColumnsPageFromTheEditor) {
    window.RadioColumns->setValue(true);
    window.coltxt[0]->setText("Cols");
    // The left box has two lines and the right box one, so the rows pair them line by line and the
    // second row's right cell comes out empty.
    window.coltxt[1]->setText("Left one\r\nLeft two");
    window.coltxt[2]->setText("Right one\r\n");
    window.coltxt[3]->setText("Other");
    window.coltxt[4]->setText("other.htm");
    window.ColumnsLinkCombo->setText("file");
    window.RadioClassic->setValue(true);
    // The colour is written after a "#"; the bulleted test sets none and gets TEXT="#".
    window.ColumnsTextColorHex = "FFFFFF";
    window.CompileColumnsText();
    EXPECT_EQ(window.StoreTextBox.Text(),
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<TITLE>Cols</TITLE>\r\n"
              "</HEAD>\r\n"
              "<BODY BACKGROUND=\"classic.gif\" TEXT=\"#FFFFFF\" >\r\n"
              "<CENTER><H1>Cols</H1></CENTER>\r\n"
              "<CENTER><TABLE border=0><TD>Left one\r\n"
              "</TD><TD COLSPAN=25></TD><TD>Right one\r\n"
              "</TD><TR><TD>Left two\r\n"
              "</TD><TD COLSPAN=25></TD><TD></TD><TR></TABLE><TABLE><TD><A "
              "HREF=\"other.htm\">Other</A></TD><TR>\r\n"
              "</TABLE></CENTER>\r\n"
              "</BODY>\r\n"
              "</HTML>");
    // The completed boxes are written back: a text box that lacked a closing CRLF gains one, one
    // that had it keeps it unchanged, and the title and link text are left as typed.
    EXPECT_EQ(window.coltxt[0]->Text(), "Cols");
    EXPECT_EQ(window.coltxt[1]->Text(), "Left one\r\nLeft two\r\n");
    EXPECT_EQ(window.coltxt[2]->Text(), "Right one\r\n");
    EXPECT_EQ(window.coltxt[3]->Text(), "Other");
}

TEST_F(Compile, BulletedPageFromTheEditor) {
    window.RadioBulleted->setValue(true);
    // Indices 0, 6 and 7 are the title, the link text and the address; the others are text boxes,
    // including the empty ones.
    const std::array<std::string, 8> typed = {"Bullets", "One\r\nTwo", "",     "Three",
                                              "",        "",           "Home", "example.com"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        window.BulletedTxt[i]->setText(typed[i]);
    window.RadioModern->setValue(true);
    window.BulletedPicName = "me.jpg";
    window.CompileBulletedText();
    EXPECT_EQ(window.StoreTextBox.Text(),
              "<HTML>\r\n"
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
              "<CENTER><TABLE><TD><A HREF=\"http://example.com\">Home</A></TD><TR>\r\n"
              "</TABLE></CENTER>\r\n"
              "</BODY>\r\n"
              "</HTML>");
    // Every text box, even an empty one, comes back ending in CRLF, so "" becomes "\r\n"; the
    // three single-line boxes are unchanged.
    const std::array<std::string, 8> completed = {
        "Bullets", "One\r\nTwo\r\n", "\r\n", "Three\r\n", "\r\n", "\r\n", "Home", "example.com"};
    for (std::size_t i = 0; i < completed.size(); ++i)
        EXPECT_EQ(window.BulletedTxt[i]->Text(), completed[i]) << i;
}

TEST_F(Compile, MultiLinkPageFromTheEditorAfterWhatTheBufferHolds) {
    window.RadioMulti->setValue(true);
    window.Multitxt[0]->setText("Links");
    window.Multitxt[1]->setText("Only line");
    window.Multitxt[2]->setText("example.com");
    window.Multitxt[3]->setText("two.htm");
    window.MultiLinkCombo2->setText("file");
    window.RadioCool->setValue(true);
    window.MultiTextColorHex = "00FF00";
    window.MultiPicName = "head.gif";
    window.MultiSoundName = "hello.wav";
    // Only links with a picture get a cell: link 2 has an address and a sound but no picture and
    // is missing from the page, link 3 shows its picture unlinked, and link 4 links its picture to
    // its sound.
    window.MultiLink1PicName = "one.gif";
    window.MultiLink2SoundName = "two.wav";
    window.MultiLink3PicName = "three.gif";
    window.MultiLink4PicName = "four.gif";
    window.MultiLink4SoundName = "four.wav";
    // The page is appended to what the buffer already holds, not written over it.
    window.StoreTextBox.Append("before|");
    window.CompileMultiText();
    EXPECT_EQ(window.StoreTextBox.Text(),
              "before|<HTML>\r\n"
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
              "</HTML>");
    // The text box gains its CRLF; the address box stays as typed.
    EXPECT_EQ(window.Multitxt[1]->Text(), "Only line\r\n");
    EXPECT_EQ(window.Multitxt[2]->Text(), "example.com");
}

// Running the generator again on a completed editor changes no box.
TEST_F(Compile, SecondRunWritesTheSamePage) {
    // A lone CR does not count as a line end, so a CRLF is added after it, giving "a\r\r\n".
    window.usualtxt[1]->setText("a\r");
    window.CompileUsualText();
    const std::string first = window.StoreTextBox.Text();
    EXPECT_EQ(window.usualtxt[1]->Text(), "a\r\r\n");
    // Emptied because the generator appends; otherwise the second page would follow the first and
    // the comparison would fail.
    window.StoreTextBox.Empty();
    window.CompileUsualText();
    EXPECT_EQ(window.StoreTextBox.Text(), first);
    EXPECT_EQ(window.usualtxt[1]->Text(), "a\r\r\n");
}

} // namespace
