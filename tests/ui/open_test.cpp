// The Open and Open-recent commands: the save prompt, the open dialog, the
// recent files, the format made current, and the pictures shown.
#include "page/store.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QDir>

using diskfiles::readBytes;
using diskfiles::writeBytes;
using docs_test::rows;
using docs_test::writePicture;

namespace {

const char* const kPromptTitle = "Do you wish to save ?";
const char* const kPromptText = "Do you wish to save the work you have done so far ?";
const char* const kNotFoundTitle = "Field File Not Found!";
const char* const kNotFoundText =
    "The Field File associated with the HTML files created by KORVU cannot be found, or you "
    "are attempting to open a HTML file that was not created by KORVU.";

// A Bulleted page with a picture, the Classic style and a text colour.
std::string bulletedFields(const std::string& picturePath, const std::string& pictureName) {
    return "bulleted\r\n*****\r\n"
           "Opened\r\n*****\r\n"
           "one\r\ntwo\r\n*****\r\n"
           "\r\n*****\r\n"
           "three\r\n*****\r\n"
           "\r\n*****\r\n"
           "\r\n*****\r\n"
           "Home\r\n*****\r\n"
           "home.htm\r\n*****\r\n" +
           picturePath + "\r\n" + pictureName +
           "\r\n"
           "\r\n"
           "\r\n"
           "0000FF\r\n"
           "C0C0C0\r\n"
           " 16711680\r\n"
           " 12632256\r\n"
           "file\r\n"
           "Classic\r\n";
}

class Open : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        page = dir + "page.htm";
        writeBytes(page, "<HTML></HTML>");
    }
    bool showsPlaceholder(const platform::Image* image, const char* placeholder) {
        return image->picture().cacheKey() == store::instance().picture(placeholder).cacheKey();
    }
    std::string page;
};

TEST_F(Open, FromTheDialogFillsTheFormatAndMakesItCurrent) {
    writePicture(dir + "pic.jpg", 40, 30);
    writePicture(dir + "elsewhere.jpg", 8, 8); // the path the picture was once chosen from
    writeBytes(page + ".fld", bulletedFields(dir + "elsewhere.jpg", "pic.jpg"));
    window.usualtxt[0]->setText("Standard stays");
    platform.messageBoxes.answers = {platform::MbNo};
    platform.dialogs.choose(page);
    window.OpenButton_Click();

    EXPECT_EQ(messages(),
              std::vector<std::string>{std::string(kPromptTitle) + "|" + kPromptText + "|3"});
    ASSERT_EQ(platform.dialogs.requests.size(), 1u);
    const platform::DialogRequest& request = platform.dialogs.requests[0];
    EXPECT_EQ(request.kind, platform::DialogKind::Open);
    EXPECT_EQ(request.flags, 0x1404);
    EXPECT_EQ(request.title, "Open a pre-existing file.");
    EXPECT_EQ(request.filter, "(HTM) *.htm| *.htm|(HTML) *.html| *.html");
    EXPECT_EQ(request.fileName, "");

    EXPECT_TRUE(window.RadioBulleted->value());
    EXPECT_FALSE(window.Bulleted->isHidden());
    EXPECT_TRUE(window.usual->isHidden());
    EXPECT_EQ(window.OpenFileName, page);
    EXPECT_EQ(window.BulletedFileName, page);
    EXPECT_EQ(window.FileNameText->Text(), page);
    EXPECT_EQ(rows(window.FileDisplayCombo), (std::vector<std::string>{page, "", "", ""}));
    EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
    EXPECT_FALSE(window.IgnoreComboClick);

    EXPECT_EQ(window.BulletedTxt[0]->Text(), "Opened");
    EXPECT_EQ(window.BulletedTxt[1]->Text(), "one\r\ntwo");
    EXPECT_EQ(window.BulletedTxt[2]->Text(), "");
    EXPECT_EQ(window.BulletedTxt[3]->Text(), "three");
    EXPECT_EQ(window.BulletedTxt[6]->Text(), "Home");
    EXPECT_EQ(window.BulletedTxt[7]->Text(), "home.htm");
    EXPECT_EQ(window.BulletedLinkCombo->Text(), "file");
    EXPECT_EQ(window.BulletedPicPath, dir + "elsewhere.jpg");
    EXPECT_EQ(window.BulletedPicName, "pic.jpg");
    EXPECT_EQ(window.BulletedTextColorHex, "0000FF");
    EXPECT_EQ(window.BulletedBackColorHex, "C0C0C0");
    EXPECT_EQ(window.BulletedTextColor, 16711680);
    EXPECT_EQ(window.BulletedBackColor, 12632256);
    EXPECT_EQ(window.BulletedTxt[4]->foreColor(), 16711680);
    EXPECT_EQ(window.BulletedLabel[0]->foreColor(), 16711680);
    EXPECT_EQ(window.Bulleted->backColor(), 12632256);
    EXPECT_EQ(window.BulletedStyle, "Classic");
    EXPECT_TRUE(window.RadioClassic->value());
    // The picture is the copy beside the page, not the file it was chosen from.
    EXPECT_EQ(window.BulletedPic->picture().size(), QSize(40, 30));

    EXPECT_EQ(window.usualtxt[0]->Text(), "Standard stays");
    EXPECT_TRUE(platform.sounds.log.empty());
}

// A page without a picture shows the placeholder, from the dialog and from the
// list alike, even when the editor showed another picture.
TEST_F(Open, PageWithoutPictureShowsThePlaceholder) {
    writeBytes(page + ".fld", bulletedFields("", ""));
    for (const bool fromList : {false, true}) {
        QPixmap other(5, 5);
        other.fill(Qt::blue);
        window.BulletedPic->setPicture(other);
        platform.messageBoxes.answers = {platform::MbNo};
        if (fromList) {
            window.OpenOldFile(page);
        } else {
            platform.dialogs.choose(page);
            window.OpenButton_Click();
        }
        EXPECT_TRUE(showsPlaceholder(window.BulletedPic, "ClickBulletedPic")) << fromList;
        EXPECT_EQ(window.BulletedTxt[0]->Text(), "Opened");
    }
    EXPECT_EQ(messages().size(), 2u); // the two prompts only
}

TEST_F(Open, MissingFieldFileFromTheDialogIsReportedAndChangesNothing) {
    window.FillFileDisplayCombo(dir + "other.htm");
    window.usualtxt[1]->setText("kept");
    platform.messageBoxes.answers = {platform::MbNo};
    platform.dialogs.choose(page);
    window.OpenButton_Click();

    ASSERT_EQ(platform.messageBoxes.calls.size(), 2u);
    EXPECT_EQ(messages()[1], std::string(kNotFoundTitle) + "|" + kNotFoundText + "|0");
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{dir + "other.htm", "", "", ""}));
    EXPECT_EQ(window.usualtxt[1]->Text(), "kept");
    EXPECT_EQ(window.UsualFileName, "");
}

TEST_F(Open, MissingFieldFileFromTheListMovesThePageUpWithoutAMessage) {
    window.FillFileDisplayCombo(page);
    window.FillFileDisplayCombo(dir + "other.htm");
    window.usualtxt[1]->setText("kept");
    platform.messageBoxes.answers = {platform::MbNo};
    window.FileDisplayCombo->setListIndex(1); // the user chooses the page

    EXPECT_EQ(messages(),
              std::vector<std::string>{std::string(kPromptTitle) + "|" + kPromptText + "|3"});
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{page, dir + "other.htm", "", ""}));
    EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
    EXPECT_EQ(window.OpenFileName, page);
    EXPECT_EQ(window.usualtxt[1]->Text(), "kept");
    EXPECT_FALSE(window.IgnoreComboClick);
}

TEST_F(Open, CancelInThePromptShowsRowZeroAgainAndTheNextChoiceOpens) {
    writeBytes(dir + "b.htm.fld", bulletedFields("", ""));
    for (const char* name : {"c.htm", "b.htm", "a.htm"})
        window.FillFileDisplayCombo(dir + name);
    platform.messageBoxes.answers = {platform::MbCancel};
    window.FileDisplayCombo->setListIndex(2);
    EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
    EXPECT_EQ(window.FileDisplayCombo->Text(), dir + "a.htm");
    EXPECT_FALSE(window.IgnoreComboClick);
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{dir + "a.htm", dir + "b.htm", dir + "c.htm", ""}));

    platform.messageBoxes.answers = {platform::MbNo};
    window.FileDisplayCombo->setListIndex(1);
    EXPECT_TRUE(window.RadioBulleted->value());
    EXPECT_EQ(window.BulletedTxt[0]->Text(), "Opened");
    EXPECT_EQ(window.FileNameText->Text(), dir + "b.htm");
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{dir + "b.htm", dir + "a.htm", dir + "c.htm", ""}));
}

TEST_F(Open, AnEmptyRowAsksAndOpensNothing) {
    window.FillFileDisplayCombo(page);
    platform.messageBoxes.answers = {platform::MbNo};
    window.FileDisplayCombo->setListIndex(3);
    EXPECT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_EQ(window.OpenFileName, "");
    EXPECT_TRUE(window.RadioUsual->value());
}

TEST_F(Open, YesThenCancelledSaveDialogStillOpens) {
    writeBytes(page + ".fld", bulletedFields("", ""));
    platform.messageBoxes.answers = {platform::MbYes};
    platform.dialogs.cancel();
    platform.dialogs.choose(page);
    window.OpenButton_Click();

    ASSERT_EQ(platform.dialogs.requests.size(), 2u);
    EXPECT_EQ(platform.dialogs.requests[0].kind, platform::DialogKind::Save);
    EXPECT_EQ(platform.dialogs.requests[1].kind, platform::DialogKind::Open);
    EXPECT_EQ(window.BulletedTxt[0]->Text(), "Opened");
    EXPECT_EQ(readBytes(page), "<HTML></HTML>");
}

// A save that did not write the page stops Open and Open-recent before they
// replace the work: the current format keeps it, nothing is opened, and the
// list shows its top entry again as after a Cancel.
// The save goes to a missing folder, to a page with a folder in its field
// file's place, to a name that leaves no room for its field file's, or to a
// page whose field file's rename fails after the page's went through (the
// page written then heads the list and names the format's file).
TEST_F(Open, YesWithASaveThatFailsKeepsTheWork) {
    writeBytes(page + ".fld", bulletedFields("", ""));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir + "taken.htm.fld")));
    platform.renames.failingEnd = "renamed.htm.fld";
    for (const std::string& failing : {dir + "missing/page.htm", dir + "taken.htm",
                                       dir + std::string(249, 'p') + ".htm", dir + "renamed.htm"})
        for (const bool fromList : {false, true}) {
            SCOPED_TRACE(failing.substr(dir.size()) + (fromList ? " Open-recent" : " Open"));
            const bool pageWritten = failing == dir + "renamed.htm";
            window.OldFiles = {};
            window.FillFileDisplayCombo(page);
            window.FillFileDisplayCombo(dir + "top.htm");
            window.UsualFileName = dir + "mine.htm";
            window.DisplayUsualFileName();
            platform.messageBoxes.calls.clear();
            platform.dialogs.requests.clear();
            window.usualtxt[0]->setText("Mine");
            platform.messageBoxes.answers = {platform::MbYes};
            platform.dialogs.choose(failing);
            if (fromList) {
                window.FileDisplayCombo->setListIndex(1); // the user chooses the page
            } else {
                platform.dialogs.choose(page);
                window.OpenButton_Click();
            }

            ASSERT_EQ(platform.messageBoxes.calls.size(), 2u);
            EXPECT_EQ(platform.messageBoxes.calls[1].title, "File Not Saved");
            EXPECT_EQ(platform.dialogs.requests.size(), 1u); // the save dialog only
            platform.dialogs.answers.clear();
            EXPECT_TRUE(window.RadioUsual->value());
            // A field file that was made gave the heading its CR LF, as any save does.
            EXPECT_EQ(window.usualtxt[0]->Text(),
                      failing == dir + "missing/page.htm" ? "Mine" : "Mine\r\n");
            const std::string fileName = pageWritten ? failing : dir + "mine.htm";
            EXPECT_EQ(window.UsualFileName, fileName);
            EXPECT_EQ(window.FileNameText->Text(), fileName);
            EXPECT_EQ(window.BulletedTxt[0]->Text(), "");
            EXPECT_EQ(rows(window.FileDisplayCombo),
                      pageWritten ? (std::vector<std::string>{failing, dir + "top.htm", page, ""})
                                  : (std::vector<std::string>{dir + "top.htm", page, "", ""}));
            EXPECT_EQ(window.FileDisplayCombo->ListIndex(), 0);
            EXPECT_EQ(window.FileDisplayCombo->Text(), pageWritten ? failing : dir + "top.htm");
            EXPECT_FALSE(window.IgnoreComboClick);
        }
}

// Only the exact keywords name a format; the page still heads the recent files.
TEST_F(Open, CapitalisedKeywordOpensNothing) {
    std::string fields = bulletedFields("", "");
    fields.replace(0, 8, "Bulleted");
    writeBytes(page + ".fld", fields);
    for (const bool fromList : {false, true}) {
        window.FillFileDisplayCombo(dir + "other.htm");
        platform.messageBoxes.answers = {platform::MbNo};
        if (fromList) {
            window.OpenOldFile(page);
        } else {
            platform.dialogs.choose(page);
            window.OpenButton_Click();
        }
        EXPECT_TRUE(window.RadioUsual->value()) << fromList;
        EXPECT_EQ(window.BulletedTxt[0]->Text(), "");
        EXPECT_EQ(window.BulletedFileName, "");
        EXPECT_EQ(rows(window.FileDisplayCombo)[0], page);
    }
    EXPECT_EQ(platform.messageBoxes.calls.size(), 2u); // the prompts only
}

TEST_F(Open, CancelInThePromptOrTheDialogChangesNothing) {
    writeBytes(page + ".fld", bulletedFields("", ""));
    platform.messageBoxes.answers = {platform::MbCancel, platform::MbNo};
    window.OpenButton_Click(); // Cancel in the prompt: no dialog
    EXPECT_TRUE(platform.dialogs.requests.empty());
    platform.dialogs.cancel();
    window.OpenButton_Click(); // Cancel in the dialog
    EXPECT_EQ(platform.dialogs.requests.size(), 1u);
    EXPECT_TRUE(window.RadioUsual->value());
    EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
    EXPECT_EQ(window.OpenFileName, "");
}

// The field file has no line for the Multi-Link heading picture's sound: an
// opened page starts without one instead of keeping the sound of the page
// edited before, which a later save would attach to it.
TEST_F(Open, MultiLinkPageComesWithoutTheFormerHeadingSound) {
    writePicture(dir + "head.jpg", 20, 10);
    // The heading picture, then the 16 empty strings of the linked pictures.
    std::string lines = "multi\r\n*****\r\nM\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n"
                        "\r\n*****\r\n\r\n*****\r\n\r\n*****\r\n" +
                        dir + "head.jpg\r\nhead.jpg\r\n";
    for (int i = 0; i < 16; ++i)
        lines += "\r\n";
    lines += "\r\nBFBFBF\r\n 0\r\n 12566463\r\nhttp://\r\nhttp://\r\nhttp://\r\nhttp://\r\n"
             "Standard\r\n";
    writeBytes(page + ".fld", lines);
    window.RadioMulti->setValue(true);
    window.MultiSoundPath = dir + "earlier.wav";
    window.MultiSoundName = "earlier.wav";

    platform.messageBoxes.answers = {platform::MbNo};
    window.OpenOldFile(page);
    EXPECT_EQ(platform.messageBoxes.calls.size(), 1u) << messages().back();
    EXPECT_EQ(window.MultiPicName, "head.jpg");
    EXPECT_EQ(window.MultiSoundPath, "");
    EXPECT_EQ(window.MultiSoundName, "");
    EXPECT_EQ(window.MultiPic->picture().size(), QSize(20, 10));

    platform.dialogs.choose(dir + "again.htm");
    window.SaveButton_Click();
    const std::string saved = readBytes(dir + "again.htm");
    EXPECT_NE(saved.find("<CENTER><IMG SRC=\"head.jpg\" ALIGN=middle></CENTER>\r\n"),
              std::string::npos);
    EXPECT_EQ(saved.find("earlier.wav"), std::string::npos);
}

TEST_F(Open, OpeningAnotherFormatKeepsTheCurrentFormatsFields) {
    writeBytes(page + ".fld",
               "columns\r\n*****\r\nC\r\n*****\r\nleft\r\n*****\r\nright\r\n*****\r\n"
               "\r\n*****\r\n\r\n*****\r\n\r\n\r\n\r\n\r\n\r\nBFBFBF\r\n 0\r\n"
               " 12566463\r\nhttp://\r\nStandard\r\n");
    window.usualtxt[0]->setText("Mine");
    window.UsualFileName = dir + "mine.htm";
    window.RadioCool->setValue(true);
    platform.messageBoxes.answers = {platform::MbNo};
    platform.dialogs.choose(page);
    window.OpenButton_Click();

    EXPECT_TRUE(window.RadioColumns->value());
    EXPECT_TRUE(window.RadioStandard->value());
    EXPECT_EQ(window.coltxt[2]->Text(), "right");
    window.RadioUsual->setValue(true);
    EXPECT_EQ(window.usualtxt[0]->Text(), "Mine");
    EXPECT_EQ(window.FileNameText->Text(), dir + "mine.htm");
    EXPECT_TRUE(window.RadioCool->value());
}

} // namespace
