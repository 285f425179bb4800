// The New command: the prompt, and the current format back to its start-up state.
#include "page/store.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

using diskfiles::readBytes;

namespace {

// Each test starts from the base fixture's window and fake platform; fillMulti gives the
// Multi-Link format something to clear, and the tests queue message-box answers and dialog choices
// before calling the command.
class New : public docs_test::DocumentsTest {
protected:
    // Gives the Multi-Link format a state in every member New resets.
    void fillMulti() {
        // Multi-Link is made current first, so that the style, colours and file name set below
        // belong to it and New acts on it.
        window.RadioMulti->setValue(true);
        for (platform::TextBox* box : window.Multitxt)
            box->setText("text");
        // A plain green pixmap is not the store's placeholder, so the cacheKey checks after New
        // prove each image was reset.
        QPixmap picture(7, 7);
        picture.fill(Qt::green);
        for (platform::Image* image : {window.MultiPic, window.MultiPicLink1, window.MultiPicLink2,
                                       window.MultiPicLink3, window.MultiPicLink4})
            image->setPicture(picture);
        // Nine string members are set to "x"; the clearing test expects each of them, plus
        // MultiTextColorHex, to read "" afterwards.
        for (std::string* member :
             {&window.MultiPicName, &window.MultiPicPath, &window.MultiSoundName,
              &window.MultiSoundPath, &window.MultiLink1PicName, &window.MultiLink2PicPath,
              &window.MultiLink3SoundName, &window.MultiLink4SoundPath, &window.MultiFileName})
            *member = "x";
        for (platform::ComboBox* list :
             {window.MultiLinkCombo1, window.MultiLinkCombo3, window.MultiLinkCombo4})
            list->setText("file");
        window.MultiLinkCombo2->setText("gopher://");
        // The colour is stored as a number and as a hex string with the bytes reversed: 255 is
        // 0x0000FF, written "FF0000".
        window.MultiTextColor = 255;
        window.MultiTextColorHex = "FF0000";
        // Applies the text colour to the boxes, so a fore colour of 0 after New comes from the
        // reset and not from the start-up state.
        window.ChangeMultiText(255);
        // Same byte order as the text colour: 0x00102030 has low byte 0x30, then 0x20, then 0x10,
        // giving "302010".
        window.MultiBackColor = 0x00102030;
        window.MultiBackColorHex = "302010";
        window.Multi->setBackColor(0x00102030);
        // Choosing Classic while Multi-Link is current records "Classic" as MultiStyle, which New
        // must turn back into "Standard".
        window.RadioClassic->setValue(true);
        // Puts MultiFileName into FileNameText, so a kept "x" there shows the file name display
        // was not cleared.
        window.DisplayMultiFileName();
    }
};

TEST_F(New, CancelChangesNothing) {
    fillMulti();
    // Each recorded message joins title, text and a number with '|'; Cancel must stop after this
    // one prompt.
    platform.messageBoxes.answers = {platform::MbCancel};
    window.NewButton_Click();
    EXPECT_EQ(messages(),
              std::vector<std::string>{"Do you wish to save ?|All information displayed "
                                       "under this format will be cleared.|3"});
    EXPECT_EQ(window.Multitxt[0]->Text(), "text");
    EXPECT_EQ(window.MultiStyle, "Classic");
    EXPECT_EQ(window.MultiFileName, "x");
    // No dialog request shows Cancel did not go on to the save dialog.
    EXPECT_TRUE(platform.dialogs.requests.empty());
}

TEST_F(New, ClearsEveryMemberAndControlOfTheCurrentFormatOnly) {
    // The Standard format's file name and text are set before fillMulti switches away, so they can
    // be checked to survive a New aimed at Multi-Link.
    window.UsualFileName = dir + "usual.htm";
    window.usualtxt[1]->setText("Standard keeps this");
    fillMulti();
    // No skips the save and goes straight to the clearing.
    platform.messageBoxes.answers = {platform::MbNo};
    window.NewButton_Click();

    for (platform::TextBox* box : window.Multitxt) {
        EXPECT_EQ(box->Text(), "");
        EXPECT_EQ(box->foreColor(), 0);
    }
    for (const std::string* member :
         {&window.MultiPicName, &window.MultiPicPath, &window.MultiSoundName,
          &window.MultiSoundPath, &window.MultiLink1PicName, &window.MultiLink2PicPath,
          &window.MultiLink3SoundName, &window.MultiLink4SoundPath, &window.MultiFileName,
          &window.MultiTextColorHex})
        EXPECT_EQ(*member, "");
    EXPECT_EQ(window.MultiStyle, "Standard");
    EXPECT_TRUE(window.RadioStandard->value());
    EXPECT_FALSE(window.BackColorButton->isHidden());
    EXPECT_TRUE(window.Multi->picture().isNull());
    // 12566463 is 0xBFBFBF, the same grey as the "BFBFBF" hex checked below.
    EXPECT_EQ(window.Multi->backColor(), 12566463);
    EXPECT_EQ(window.MultiTextColor, 0);
    EXPECT_EQ(window.MultiBackColor, 12566463);
    EXPECT_EQ(window.MultiBackColorHex, "BFBFBF");
    // Comparing cache keys checks the image holds the store's own placeholder pixmap, not just a
    // picture that looks like it.
    EXPECT_EQ(window.MultiPic->picture().cacheKey(),
              store::instance().picture("ClickMultiPic").cacheKey());
    for (platform::Image* image :
         {window.MultiPicLink1, window.MultiPicLink2, window.MultiPicLink3, window.MultiPicLink4})
        EXPECT_EQ(image->picture().cacheKey(),
                  store::instance().picture("ClickMultiPicLink").cacheKey());
    for (platform::ComboBox* list : {window.MultiLinkCombo1, window.MultiLinkCombo2,
                                     window.MultiLinkCombo3, window.MultiLinkCombo4})
        EXPECT_EQ(list->Text(), "http://");
    EXPECT_EQ(window.FileNameText->Text(), "");

    // New touched only the current format: the Standard text survives, and switching back shows
    // its own file name again.
    EXPECT_EQ(window.usualtxt[1]->Text(), "Standard keeps this");
    window.RadioUsual->setValue(true);
    EXPECT_EQ(window.FileNameText->Text(), dir + "usual.htm");
}

// Yes saves first; a cancelled save dialog does not stop the clearing.
TEST_F(New, YesSavesFirstAndClearsWhateverBecameOfTheSave) {
    window.usualtxt[0]->setText("Kept on disk");
    platform.messageBoxes.answers = {platform::MbYes, platform::MbYes};
    platform.dialogs.choose(dir + "saved.htm");
    window.NewButton_Click();
    // The save wrote the Standard heading into the page title before the clearing emptied it.
    EXPECT_NE(readBytes(dir + "saved.htm").find("<TITLE>Kept on disk</TITLE>"), std::string::npos);
    EXPECT_EQ(window.usualtxt[0]->Text(), "");
    EXPECT_EQ(window.FileNameText->Text(), "");
    // The saved page heads the recent-file list.
    EXPECT_EQ(window.FileDisplayCombo->List(0), dir + "saved.htm");

    window.usualtxt[0]->setText("Lost");
    // Second round: the save dialog is cancelled, yet the text is still cleared; two requests in
    // all means one dialog per round.
    platform.dialogs.cancel();
    window.NewButton_Click();
    EXPECT_EQ(window.usualtxt[0]->Text(), "");
    ASSERT_EQ(platform.dialogs.requests.size(), 2u);
}

// A save that did not write the page or its field file stops New: the user
// was just told the work was not saved, and it stays. The page here goes to a
// missing folder, has a folder in its field file's place, a name that leaves
// no room for its field file's, or a field file whose rename fails after the
// page's went through (the format then names the page written).
TEST_F(New, YesWithASaveThatFailsKeepsTheWork) {
    // A folder under the field file's name makes writing the field file fail while the page name
    // itself is free.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir + "taken.htm.fld")));
    // Renames whose target ends in "renamed.htm.fld" fail, so that page is written but its field
    // file is not.
    platform.renames.failingEnd = "renamed.htm.fld";
    // 249 'p's plus ".htm" make a 253-character name; with ".fld" the field file's name is 257
    // characters, above the 255-byte limit most file systems put on a name.
    for (const std::string& page : {dir + "missing/page.htm", dir + "taken.htm",
                                    dir + std::string(249, 'p') + ".htm", dir + "renamed.htm"}) {
        SCOPED_TRACE(page.substr(dir.size()));
        // Only the failed rename leaves the page on disk.
        const bool pageWritten = page == dir + "renamed.htm";
        // Cleared each round so the count below is this round's prompt and failure message only.
        platform.messageBoxes.calls.clear();
        // Refilled each round because a failed save can leave CR LF on the heading and a new file
        // name.
        fillMulti();
        platform.messageBoxes.answers = {platform::MbYes};
        platform.dialogs.choose(page);
        window.NewButton_Click();

        // The second message is the save failure; no third message or dialog means New stopped
        // there.
        ASSERT_EQ(platform.messageBoxes.calls.size(), 2u);
        EXPECT_EQ(platform.messageBoxes.calls[1].title, "File Not Saved");
        // A field file that was made gave the heading its CR LF, as any save does.
        EXPECT_EQ(window.Multitxt[0]->Text(),
                  page == dir + "missing/page.htm" ? "text" : "text\r\n");
        EXPECT_EQ(window.MultiStyle, "Classic");
        EXPECT_TRUE(window.RadioClassic->value());
        EXPECT_EQ(window.MultiPicName, "x");
        EXPECT_EQ(window.MultiTextColor, 255);
        EXPECT_EQ(window.MultiBackColorHex, "302010");
        EXPECT_EQ(window.MultiLinkCombo1->Text(), "file");
        // Where the page was written the format takes its name; otherwise the earlier "x" stays.
        EXPECT_EQ(window.MultiFileName, pageWritten ? page : "x");
        EXPECT_EQ(window.FileNameText->Text(), pageWritten ? page : "x");
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(page)), pageWritten);
    }
}

// After New the format saves as the empty page: background BFBFBF, no text colour.
TEST_F(New, SavedAtOnceGivesTheEmptyPageAndItsFieldFile) {
    // Modern style and Standard colour, picture and link are set so the saved output shows New
    // reset every one of them.
    window.RadioModern->setValue(true);
    window.UsualTextColor = 255;
    window.UsualTextColorHex = "FF0000";
    window.UsualPicPath = "/p/a.jpg";
    window.UsualPicName = "a.jpg";
    window.UsualLinkCombo->setText("file");
    platform.messageBoxes.answers = {platform::MbNo};
    window.NewButton_Click();

    platform.dialogs.choose(dir + "empty.htm");
    window.SaveButton_Click();
    EXPECT_EQ(readBytes(dir + "empty.htm"), "<HTML>\r\n"
                                            "<HEAD>\r\n"
                                            "<TITLE></TITLE>\r\n"
                                            "</HEAD>\r\n"
                                            "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >\r\n"
                                            "<CENTER><H1></H1></CENTER>\r\n"
                                            "<CENTER><TABLE><TD>\r\n"
                                            "</TD><TR><TD><A HREF=\"http://\"></A></TD><TR>\r\n"
                                            "</TABLE></CENTER>\r\n"
                                            "</BODY>\r\n"
                                            "</HTML>");
    // The field file starts with the format keyword and ends with the style, now Standard although
    // Modern was chosen before New; the two colour numbers are written with a leading space.
    EXPECT_EQ(readBytes(dir + "empty.htm.fld"), "usual\r\n*****\r\n"
                                                "\r\n*****\r\n"
                                                "\r\n*****\r\n"
                                                "\r\n*****\r\n"
                                                "\r\n*****\r\n"
                                                "\r\n\r\n\r\n\r\n"
                                                "\r\n"
                                                "BFBFBF\r\n"
                                                " 0\r\n"
                                                " 12566463\r\n"
                                                "http://\r\n"
                                                "Standard\r\n");
}

} // namespace
