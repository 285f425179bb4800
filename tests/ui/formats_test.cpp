// Format and style buttons, and the colour buttons, of the main window.
#include "page/store.h"
#include "platform/controls/controls.h"
#include "shell/frmmain.h"
#include "support/fakes.h"

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Formats : public ::testing::Test {
protected:
    void SetUp() override {
        // Recognisable style pictures, whatever the built-in ones are.
        for (const char* name : {"Classic", "Modern", "Cool"}) {
            QPixmap picture(445, 351);
            picture.fill(Qt::darkGreen);
            store::instance().setPicture(name, picture);
        }
        window.Form_Load();
    }
    void TearDown() override { store::instance().reset(); }

    static bool shows(const platform::PictureBox* editor, const char* style) {
        return editor->picture().cacheKey() == store::instance().picture(style).cacheKey();
    }

    fakes::Platform platform;
    frmMain window;
};

TEST_F(Formats, EachFormatKeepsItsStyleAndPictureWhileHidden) {
    window.RadioClassic->setValue(true); // Standard format, Classic style
    EXPECT_TRUE(shows(window.usual, "Classic"));
    EXPECT_TRUE(window.BackColorButton->isHidden());

    window.RadioColumns->setValue(true); // Columns is still Standard
    EXPECT_TRUE(window.RadioStandard->value());
    EXPECT_FALSE(window.BackColorButton->isHidden());
    EXPECT_TRUE(window.columns->picture().isNull());
    EXPECT_EQ(window.columns->backColor(), 12566463);
    EXPECT_FALSE(window.columns->isHidden());
    EXPECT_TRUE(window.usual->isHidden());
    EXPECT_TRUE(shows(window.usual, "Classic")); // unchanged while hidden

    window.RadioUsual->setValue(true);
    EXPECT_TRUE(window.RadioClassic->value());
    EXPECT_TRUE(window.BackColorButton->isHidden());
    EXPECT_TRUE(shows(window.usual, "Classic"));
    EXPECT_EQ(window.UsualStyle, "Classic");
    EXPECT_EQ(window.ColumnsStyle, "Standard");
    EXPECT_EQ(window.BulletedStyle, "Standard");
    EXPECT_EQ(window.MultiStyle, "Standard");
}

TEST_F(Formats, BackToStandardStyleShowsTheFormerBackgroundColour) {
    window.RadioMulti->setValue(true);
    platform.dialogs.chooseColour(0x00FF8005);
    window.BackColorButton_Click();
    window.RadioCool->setValue(true);
    EXPECT_TRUE(shows(window.Multi, "Cool"));
    EXPECT_EQ(window.MultiBackColor, 0x00FF8005); // a picture style keeps the colour
    window.RadioStandard->setValue(true);
    EXPECT_TRUE(window.Multi->picture().isNull());
    EXPECT_EQ(window.Multi->backColor(), 0x00FF8005);
    EXPECT_EQ(window.MultiBackColorHex, "0580FF");
    EXPECT_EQ(window.MultiStyle, "Standard");
}

TEST_F(Formats, ChoosingTheSetStyleAgainChangesNothing) {
    window.RadioBulleted->setValue(true);
    window.RadioModern->setValue(true);
    const qint64 before = window.Bulleted->picture().cacheKey();
    window.RadioModern->setValue(true);
    EXPECT_EQ(window.Bulleted->picture().cacheKey(), before);
    EXPECT_EQ(window.BulletedStyle, "Modern");
    EXPECT_TRUE(window.BackColorButton->isHidden());
}

TEST_F(Formats, TheFileNameBoxShowsTheCurrentFormatsFile) {
    window.ColumnsFileName = "/home/ann/cols.htm";
    window.RadioColumns->setValue(true);
    EXPECT_EQ(window.FileNameText->Text(), "/home/ann/cols.htm");
    window.RadioBulleted->setValue(true);
    EXPECT_EQ(window.FileNameText->Text(), "");
}

// A style that is none of the four (only a field file can bring one) selects no
// style button: the buttons and the editor keep what they showed.
TEST_F(Formats, UnknownStyleSelectsNoStyleButton) {
    window.RadioCool->setValue(true); // Standard format, Cool style
    window.ColumnsStyle = "Marble";
    window.RadioColumns->setValue(true);
    EXPECT_TRUE(window.RadioCool->value());
    EXPECT_TRUE(window.BackColorButton->isHidden());
    EXPECT_TRUE(window.columns->picture().isNull());
    EXPECT_EQ(window.ColumnsStyle, "Marble");
}

TEST_F(Formats, CancelledColourDialogsChangeNothing) {
    platform.dialogs.cancel();
    platform.dialogs.cancel();
    window.TextColorButton_Click();
    window.BackColorButton_Click();
    ASSERT_EQ(platform.dialogs.requests.size(), 2u);
    EXPECT_EQ(platform.dialogs.requests[0].kind, platform::DialogKind::Color);
    EXPECT_EQ(platform.dialogs.requests[0].flags, 0);
    EXPECT_EQ(window.UsualTextColor, 0);
    EXPECT_EQ(window.UsualTextColorHex, "");
    EXPECT_EQ(window.UsualBackColor, 12566463);
    EXPECT_EQ(window.UsualBackColorHex, "BFBFBF");
    EXPECT_EQ(window.usual->backColor(), 12566463);
    EXPECT_EQ(window.usualtxt[1]->foreColor(), 0);
}

TEST_F(Formats, TextColourReachesEveryBoxAndTheBulletsOfTheCurrentFormatOnly) {
    window.RadioBulleted->setValue(true);
    window.RadioClassic->setValue(true); // under a picture style too
    window.CommonDialog1.Flags = 0x1404; // as the open dialog leaves it
    platform.dialogs.chooseColour(0x00FF0000);
    window.TextColorButton_Click();
    ASSERT_EQ(platform.dialogs.requests.size(), 1u);
    EXPECT_EQ(platform.dialogs.requests[0].flags, 0x1404);
    EXPECT_EQ(window.BulletedTextColor, 0x00FF0000);
    EXPECT_EQ(window.BulletedTextColorHex, "0000FF");
    for (platform::TextBox* box : window.BulletedTxt)
        EXPECT_EQ(box->foreColor(), 0x00FF0000) << box->objectName().toStdString();
    for (platform::Label* bullet : window.BulletedLabel)
        EXPECT_EQ(bullet->foreColor(), 0x00FF0000);
    EXPECT_EQ(window.BulletedBackColor, 12566463);
    EXPECT_EQ(window.UsualTextColorHex, "");
    for (platform::TextBox* box : window.usualtxt)
        EXPECT_EQ(box->foreColor(), 0);

    window.ChangeBulletedText(0); // as New does
    EXPECT_EQ(window.BulletedTxt[7]->foreColor(), 0);
    EXPECT_EQ(window.BulletedLabel[4]->foreColor(), 0);
    EXPECT_EQ(window.BulletedTextColor, 0x00FF0000); // members are the caller's
}

TEST_F(Formats, BackColourIsDroppedUnderAPictureStyle) {
    window.RadioColumns->setValue(true);
    window.RadioModern->setValue(true);
    platform.dialogs.chooseColour(0x000000FF);
    window.BackColorButton_Click(); // the dialog is shown, the colour dropped
    EXPECT_EQ(platform.dialogs.requests.size(), 1u);
    EXPECT_EQ(window.ColumnsBackColor, 12566463);
    EXPECT_EQ(window.ColumnsBackColorHex, "BFBFBF");

    window.RadioStandard->setValue(true);
    platform.dialogs.chooseColour(0x000000FF);
    window.BackColorButton_Click();
    EXPECT_EQ(window.columns->backColor(), 0x000000FF);
    EXPECT_EQ(window.ColumnsBackColor, 0x000000FF);
    EXPECT_EQ(window.ColumnsBackColorHex, "FF0000");
    EXPECT_EQ(window.UsualBackColor, 12566463);
    EXPECT_EQ(window.usual->backColor(), 12566463);
}

// The keyboard, as a user meets it: Tab enters the Formats and Style groups at
// their selected buttons, and the arrow keys move the selection within a group.
class FormatKeys : public Formats {
protected:
    void SetUp() override {
        Formats::SetUp();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Presses `key` in the focus widget and names where the focus went.
    std::string press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(none)";
    }
};

TEST_F(FormatKeys, TabEntersEachGroupAtItsSelectedButton) {
    // A fresh start: click Columns, then Tab goes to the selected style, and a
    // Space there changes nothing.
    QTest::mouseClick(window.RadioColumns, Qt::LeftButton, {}, QPoint(6, 9));
    ASSERT_TRUE(window.RadioColumns->value());
    EXPECT_EQ(press(Qt::Key_Tab), "RadioStandard");
    press(Qt::Key_Space);
    EXPECT_TRUE(window.RadioStandard->value());
    EXPECT_EQ(window.ColumnsStyle, "Standard");
    EXPECT_EQ(press(Qt::Key_Tab), "FileDisplayCombo");

    // Selections that lie elsewhere in the tab order, set from code.
    window.RadioBulleted->setValue(true);
    window.RadioModern->setValue(true);
    window.TextColorButton->setFocus();
    EXPECT_EQ(press(Qt::Key_Tab), "RadioBulleted"); // the hidden colour button is skipped
    EXPECT_EQ(press(Qt::Key_Tab), "RadioModern");
    EXPECT_EQ(press(Qt::Key_Tab), "FileDisplayCombo");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "RadioModern");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "RadioBulleted");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "TextColorButton");
}

TEST_F(FormatKeys, ArrowsMoveTheSelectionWithinAGroup) {
    window.RadioStandard->setFocus();
    // The style buttons stand two by two: Standard Modern / Classic Cool.
    EXPECT_EQ(press(Qt::Key_Right), "RadioModern");
    EXPECT_EQ(press(Qt::Key_Down), "RadioCool");
    EXPECT_EQ(press(Qt::Key_Left), "RadioClassic");
    EXPECT_TRUE(window.RadioClassic->value());
    EXPECT_EQ(window.UsualStyle, "Classic");
    EXPECT_TRUE(shows(window.usual, "Classic"));
    EXPECT_TRUE(window.BackColorButton->isHidden());
    // Tab then leaves the group, and comes back to the button the arrows chose.
    EXPECT_EQ(press(Qt::Key_Tab), "FileDisplayCombo");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "RadioClassic");

    // The format buttons the same way: Standard Columns / Bulleted Multi-Link.
    window.RadioUsual->setFocus();
    EXPECT_EQ(press(Qt::Key_Down), "RadioBulleted");
    EXPECT_EQ(press(Qt::Key_Right), "RadioMulti");
    EXPECT_TRUE(window.RadioMulti->value());
    EXPECT_FALSE(window.Multi->isHidden());
    EXPECT_TRUE(window.usual->isHidden());
    EXPECT_TRUE(window.RadioStandard->value()); // the Multi-Link page's own style
    EXPECT_EQ(press(Qt::Key_Tab), "RadioStandard");
}

} // namespace
