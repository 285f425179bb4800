// One round trip per format: fill every box and member, Save, check the field
// file byte for byte, open it into a fresh window, and compare everything.
#include "page/store.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QDir>

using diskfiles::readBytes;
using diskfiles::writeBytes;
using docs_test::writePicture;

namespace {

// Each test fills one format in `window`, saves it through the fake save dialog and checks the
// saved bytes. It then reopens the page in a second window and compares every value.
class RoundTrip : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // Pictures go in art/ and sounds in snd/, while the page sits in web/. So the stored paths
        // point outside the page's folder.
        for (const char* folder : {"art", "snd", "web"})
            QDir().mkpath(docs_test::qt(dir + folder));
        // Only s.wav is created. MultiLink's four.wav never exists, yet its path is stored and
        // read back all the same.
        writeBytes(dir + "snd/s.wav", "RIFF");
        page = dir + "web/page.htm";
    }
    // Saves the window's current format as `page`.
    void save() {
        // The fake save dialog returns `page`.
        platform.dialogs.choose(page);
        window.SaveButton_Click();
        // Asserted so a save error stops the test before the byte comparison.
        ASSERT_TRUE(platform.messageBoxes.calls.empty());
    }
    // Opens `page` from the recent files into `other`, answering No to the prompt.
    void openInto(frmMain& other) {
        other.Form_Load();
        // One platform fake serves both windows. Its call list is empty after the save, so the
        // open should add only the prompt.
        platform.messageBoxes.answers = {platform::MbNo};
        other.OpenOldFile(page);
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u); // the prompt alone
        EXPECT_EQ(other.FileNameText->Text(), page);
    }
    // Writes the picture into art/ and returns its full path, ready to put in a path member.
    std::string picture(const char* name, int width, int height) {
        writePicture(dir + "art/" + name, width, height);
        return dir + "art/" + name;
    }
    std::string page;
};

TEST_F(RoundTrip, Standard) {
    window.usualtxt[0]->setText("Round Trip");
    // The empty line inside the main text must survive, since the separator line ends a field, not
    // an empty line.
    window.usualtxt[1]->setText("Line one\r\n\r\nLine three");
    window.usualtxt[2]->setText("Link text");
    window.usualtxt[3]->setText("example.org/x");
    window.UsualLinkCombo->setText("file");
    window.UsualPicPath = picture("u.jpg", 33, 21);
    window.UsualPicName = "u.jpg";
    window.UsualSoundPath = dir + "snd/s.wav";
    window.UsualSoundName = "s.wav";
    // Hex strings read red first and the numbers keep red in the low byte, so 563412 pairs with
    // 0x00123456.
    window.UsualTextColorHex = "563412";
    window.UsualTextColor = 0x00123456;
    window.UsualBackColorHex = "0A0B0C";
    window.UsualBackColor = 0x000C0B0A;
    window.RadioCool->setValue(true);
    save();

    // Colour numbers are decimal, with a leading space when not negative. 0x00123456 is written as
    // 1193046 and 0x000C0B0A as 789258.
    EXPECT_EQ(readBytes(page + ".fld"), "usual\r\n*****\r\n"
                                        "Round Trip\r\n*****\r\n"
                                        "Line one\r\n\r\nLine three\r\n*****\r\n"
                                        "Link text\r\n*****\r\n"
                                        "example.org/x\r\n*****\r\n" +
                                            dir + "art/u.jpg\r\nu.jpg\r\n" + dir +
                                            "snd/s.wav\r\ns.wav\r\n"
                                            "563412\r\n0A0B0C\r\n 1193046\r\n 789258\r\n"
                                            "file\r\nCool\r\n");
    frmMain other;
    openInto(other);
    EXPECT_TRUE(other.RadioUsual->value());
    EXPECT_EQ(other.usualtxt[0]->Text(), "Round Trip");
    EXPECT_EQ(other.usualtxt[1]->Text(), "Line one\r\n\r\nLine three");
    EXPECT_EQ(other.usualtxt[2]->Text(), "Link text");
    EXPECT_EQ(other.usualtxt[3]->Text(), "example.org/x");
    EXPECT_EQ(other.UsualLinkCombo->Text(), "file");
    EXPECT_EQ(other.UsualPicPath, dir + "art/u.jpg");
    EXPECT_EQ(other.UsualPicName, "u.jpg");
    EXPECT_EQ(other.UsualSoundPath, dir + "snd/s.wav");
    EXPECT_EQ(other.UsualSoundName, "s.wav");
    EXPECT_EQ(other.UsualTextColorHex, "563412");
    EXPECT_EQ(other.UsualTextColor, 0x00123456);
    EXPECT_EQ(other.UsualBackColorHex, "0A0B0C");
    EXPECT_EQ(other.UsualBackColor, 0x000C0B0A);
    EXPECT_EQ(other.UsualStyle, "Cool");
    EXPECT_TRUE(other.RadioCool->value());
    // The reopened format also records the page as its file name.
    EXPECT_EQ(other.UsualFileName, page);
    EXPECT_EQ(other.usualtxt[3]->foreColor(), 0x00123456);
    EXPECT_EQ(other.usual->backColor(), 0x000C0B0A);
    // The Cool style puts the store's own Cool picture into the editor, with the same cache key.
    EXPECT_EQ(other.usual->picture().cacheKey(), store::instance().picture("Cool").cacheKey());
    EXPECT_EQ(other.UsualPic->picture().size(), QSize(33, 21));
}

TEST_F(RoundTrip, Columns) {
    window.RadioColumns->setValue(true);
    window.coltxt[0]->setText("Cols");
    window.coltxt[1]->setText("L1\r\nL2");
    window.coltxt[2]->setText("R1");
    window.coltxt[3]->setText("lt");
    window.coltxt[4]->setText("dest");
    window.ColumnsPicPath = picture("c.jpg", 20, 30);
    window.ColumnsPicName = "c.jpg";
    window.ColumnsBackColorHex = "FFFFFF";
    // -1 goes with hex FFFFFF. Number and hex are saved as given, not worked out from each other,
    // and -1 is written without the leading space.
    window.ColumnsBackColor = -1;
    window.RadioModern->setValue(true);
    save();

    // With no sound and no text colour, the sound pair and the text hex are three empty lines, and
    // the text number is written as 0.
    EXPECT_EQ(readBytes(page + ".fld"), "columns\r\n*****\r\nCols\r\n*****\r\nL1\r\nL2\r\n*****\r\n"
                                        "R1\r\n*****\r\nlt\r\n*****\r\ndest\r\n*****\r\n" +
                                            dir +
                                            "art/c.jpg\r\nc.jpg\r\n\r\n\r\n\r\nFFFFFF\r\n 0\r\n"
                                            "-1\r\nhttp://\r\nModern\r\n");
    frmMain other;
    openInto(other);
    EXPECT_TRUE(other.RadioColumns->value());
    // Opening a Columns file shows the Columns editor.
    EXPECT_FALSE(other.columns->isHidden());
    const std::array<std::string, 5> boxes = {"Cols", "L1\r\nL2", "R1", "lt", "dest"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(other.coltxt[i]->Text(), boxes[i]) << i;
    EXPECT_EQ(other.ColumnsLinkCombo->Text(), "http://");
    EXPECT_EQ(other.ColumnsPicPath, dir + "art/c.jpg");
    EXPECT_EQ(other.ColumnsPicName, "c.jpg");
    EXPECT_EQ(other.ColumnsSoundPath, "");
    EXPECT_EQ(other.ColumnsSoundName, "");
    EXPECT_EQ(other.ColumnsTextColorHex, "");
    EXPECT_EQ(other.ColumnsTextColor, 0);
    EXPECT_EQ(other.ColumnsBackColorHex, "FFFFFF");
    EXPECT_EQ(other.ColumnsBackColor, -1);
    EXPECT_EQ(other.ColumnsStyle, "Modern");
    EXPECT_TRUE(other.RadioModern->value());
    EXPECT_EQ(other.ColumnsFileName, page);
    EXPECT_EQ(other.colpic->picture().size(), QSize(20, 30));
}

TEST_F(RoundTrip, Bulleted) {
    window.RadioBulleted->setValue(true);
    // Box 3 is empty and box 5 ends in CR LF. The file keeps one line end before each separator,
    // so box 5 comes back without its CR LF.
    const std::array<std::string, 8> typed = {"Bul", "p1",     "p2a\r\np2b", "",
                                              "p4",  "p5\r\n", "lt",         "dst"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        window.BulletedTxt[i]->setText(typed[i]);
    window.BulletedLinkCombo->setText("file");
    window.BulletedSoundPath = dir + "snd/s.wav"; // a sound without a picture
    window.BulletedSoundName = "s.wav";
    window.BulletedTextColorHex = "00FF00";
    window.BulletedTextColor = 65280;
    window.RadioClassic->setValue(true);
    save();

    // No picture gives an empty path and name pair. The untouched background keeps BFBFBF and
    // 12566463.
    EXPECT_EQ(readBytes(page + ".fld"), "bulleted\r\n*****\r\nBul\r\n*****\r\np1\r\n*****\r\n"
                                        "p2a\r\np2b\r\n*****\r\n\r\n*****\r\np4\r\n*****\r\n"
                                        "p5\r\n*****\r\nlt\r\n*****\r\ndst\r\n*****\r\n\r\n\r\n" +
                                            dir +
                                            "snd/s.wav\r\ns.wav\r\n00FF00\r\nBFBFBF\r\n"
                                            " 65280\r\n 12566463\r\nfile\r\nClassic\r\n");
    frmMain other;
    openInto(other);
    EXPECT_TRUE(other.RadioBulleted->value());
    const std::array<std::string, 8> back = {"Bul", "p1", "p2a\r\np2b", "", "p4",
                                             "p5",  "lt", "dst"}; // a final CR LF is not kept
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(other.BulletedTxt[i]->Text(), back[i]) << i;
    EXPECT_EQ(other.BulletedLinkCombo->Text(), "file");
    EXPECT_EQ(other.BulletedPicPath, "");
    EXPECT_EQ(other.BulletedPicName, "");
    EXPECT_EQ(other.BulletedSoundPath, dir + "snd/s.wav");
    EXPECT_EQ(other.BulletedSoundName, "s.wav");
    EXPECT_EQ(other.BulletedTextColorHex, "00FF00");
    EXPECT_EQ(other.BulletedTextColor, 65280);
    EXPECT_EQ(other.BulletedBackColorHex, "BFBFBF");
    EXPECT_EQ(other.BulletedBackColor, 12566463);
    // The bullets take the text colour along with the boxes.
    EXPECT_EQ(other.BulletedLabel[4]->foreColor(), 65280);
    EXPECT_EQ(other.BulletedStyle, "Classic");
    EXPECT_TRUE(other.RadioClassic->value());
    EXPECT_EQ(other.BulletedFileName, page);
    // Without a picture, the picture box shows the stored ClickBulletedPic placeholder itself.
    EXPECT_EQ(other.BulletedPic->picture().cacheKey(),
              store::instance().picture("ClickBulletedPic").cacheKey());
}

TEST_F(RoundTrip, MultiLink) {
    window.RadioMulti->setValue(true);
    // Box 4 is left empty to check an empty field between filled ones.
    const std::array<std::string, 6> typed = {"Multi", "main", "d1", "d2", "", "d4"};
    for (std::size_t i = 0; i < typed.size(); ++i)
        window.Multitxt[i]->setText(typed[i]);
    window.MultiLinkCombo1->setText("file");
    window.MultiLinkCombo2->setText("ftp://"); // typed into the editable list
    window.MultiLinkCombo4->setText("file");
    window.MultiPicPath = picture("h.jpg", 40, 12);
    window.MultiPicName = "h.jpg";
    window.MultiSoundPath = dir + "snd/s.wav"; // the heading sound is not stored
    window.MultiSoundName = "s.wav";
    window.MultiLink1PicPath = picture("l1.jpg", 11, 9);
    window.MultiLink1PicName = "l1.jpg";
    window.MultiLink1SoundPath = dir + "snd/s.wav";
    window.MultiLink1SoundName = "s.wav";
    // Slot 2 has nothing and slot 4 only a sound, so each slot's picture and sound pairs are
    // stored on their own.
    window.MultiLink3PicPath = picture("l3.jpg", 13, 7);
    window.MultiLink3PicName = "l3.jpg";
    window.MultiLink4SoundPath = dir + "snd/four.wav";
    window.MultiLink4SoundName = "four.wav";
    window.MultiTextColorHex = "ABCDEF";
    // 0x00EFCDAB is written as 15715755, and its hex ABCDEF reads red first.
    window.MultiTextColor = 0x00EFCDAB;
    save();

    // After the six fields come five picture pairs (the heading, then links 1 to 4), four sound
    // pairs for links 1 to 4 only, both hexes, both numbers, four link types and the style.
    EXPECT_EQ(readBytes(page + ".fld"),
              "multi\r\n*****\r\nMulti\r\n*****\r\nmain\r\n*****\r\nd1\r\n*****\r\nd2\r\n*****\r\n"
              "\r\n*****\r\nd4\r\n*****\r\n" +
                  dir + "art/h.jpg\r\nh.jpg\r\n" + dir + "art/l1.jpg\r\nl1.jpg\r\n\r\n\r\n" + dir +
                  "art/l3.jpg\r\nl3.jpg\r\n\r\n\r\n" + dir +
                  "snd/s.wav\r\ns.wav\r\n\r\n\r\n\r\n\r\n" + dir +
                  "snd/four.wav\r\nfour.wav\r\nABCDEF\r\nBFBFBF\r\n 15715755\r\n 12566463\r\n"
                  "file\r\nftp://\r\nhttp://\r\nfile\r\nStandard\r\n");
    frmMain other;
    openInto(other);
    EXPECT_TRUE(other.RadioMulti->value());
    for (std::size_t i = 0; i < typed.size(); ++i)
        EXPECT_EQ(other.Multitxt[i]->Text(), typed[i]) << i;
    EXPECT_EQ(other.MultiLinkCombo1->Text(), "file");
    EXPECT_EQ(other.MultiLinkCombo2->Text(), "ftp://");
    EXPECT_EQ(other.MultiLinkCombo3->Text(), "http://");
    EXPECT_EQ(other.MultiLinkCombo4->Text(), "file");
    // Each pair holds a reference to a member of the reopened window, so each check reads the
    // member itself.
    const std::array<std::pair<const std::string&, std::string>, 20> strings = {{
        {other.MultiPicPath, dir + "art/h.jpg"},
        {other.MultiPicName, "h.jpg"},
        {other.MultiSoundPath, ""},
        {other.MultiSoundName, ""},
        {other.MultiLink1PicPath, dir + "art/l1.jpg"},
        {other.MultiLink1PicName, "l1.jpg"},
        {other.MultiLink1SoundPath, dir + "snd/s.wav"},
        {other.MultiLink1SoundName, "s.wav"},
        {other.MultiLink2PicPath, ""},
        {other.MultiLink2PicName, ""},
        {other.MultiLink2SoundPath, ""},
        {other.MultiLink2SoundName, ""},
        {other.MultiLink3PicPath, dir + "art/l3.jpg"},
        {other.MultiLink3PicName, "l3.jpg"},
        {other.MultiLink3SoundPath, ""},
        {other.MultiLink3SoundName, ""},
        {other.MultiLink4PicPath, ""},
        {other.MultiLink4PicName, ""},
        {other.MultiLink4SoundPath, dir + "snd/four.wav"},
        {other.MultiLink4SoundName, "four.wav"},
    }};
    for (std::size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(strings[i].first, strings[i].second) << "slot string " << i;
    EXPECT_EQ(other.MultiTextColorHex, "ABCDEF");
    EXPECT_EQ(other.MultiTextColor, 0x00EFCDAB);
    EXPECT_EQ(other.MultiBackColorHex, "BFBFBF");
    EXPECT_EQ(other.MultiBackColor, 12566463);
    EXPECT_EQ(other.MultiStyle, "Standard");
    EXPECT_EQ(other.MultiFileName, page);
    EXPECT_EQ(other.Multitxt[5]->foreColor(), 0x00EFCDAB);
    EXPECT_EQ(other.MultiPic->picture().size(), QSize(40, 12));
    EXPECT_EQ(other.MultiPicLink1->picture().size(), QSize(11, 9));
    EXPECT_EQ(other.MultiPicLink3->picture().size(), QSize(13, 7));
    // Slots without a picture show the stored placeholder picture itself, with the same cache key.
    const qint64 placeholder = store::instance().picture("ClickMultiPicLink").cacheKey();
    EXPECT_EQ(other.MultiPicLink2->picture().cacheKey(), placeholder);
    EXPECT_EQ(other.MultiPicLink4->picture().cacheKey(), placeholder);
}

} // namespace
