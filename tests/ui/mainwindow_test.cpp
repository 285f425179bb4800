// The main window after its load handler, the editors' Enter rule, help, and the
// access keys.
#include "platform/controls/controls.h"
#include "publish/bundle.h"
#include "shell/frmmain.h"
#include "shell/help.h"
#include "support/fakes.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Each test gets a new fakes::Platform and frmMain. Members are built in declaration order, so
// platform exists before the window is made and outlives it.
class MainWindow : public ::testing::Test {
protected:
    fakes::Platform platform;
    frmMain window;
};

TEST_F(MainWindow, StartUpState) {
    // StartUpState checks the state after Form_Load, while WindowDefinition below checks a window
    // that never ran it.
    window.Form_Load();

    // Usual and Standard start selected, and each of the six other option buttons listed starts
    // off; the stream message names any one that does not.
    EXPECT_TRUE(window.RadioUsual->value());
    EXPECT_TRUE(window.RadioStandard->value());
    for (auto* other : {window.RadioColumns, window.RadioBulleted, window.RadioMulti,
                        window.RadioClassic, window.RadioModern, window.RadioCool})
        EXPECT_FALSE(other->value()) << other->objectName().toStdString();

    // Only the usual editor shows at start. BackColorButton is visible here, unlike under Classic
    // in the last test.
    EXPECT_FALSE(window.usual->isHidden());
    EXPECT_TRUE(window.columns->isHidden());
    EXPECT_TRUE(window.Bulleted->isHidden());
    EXPECT_TRUE(window.Multi->isHidden());
    EXPECT_FALSE(window.BackColorButton->isHidden());
    EXPECT_EQ(window.FileNameText->Text(), "");

    for (const std::string* style :
         {&window.UsualStyle, &window.ColumnsStyle, &window.BulletedStyle, &window.MultiStyle})
        EXPECT_EQ(*style, "Standard");
    // 12566463 is 0xBFBFBF, so each back colour agrees with the "BFBFBF" hex strings checked next.
    for (std::int32_t colour : {window.UsualBackColor, window.ColumnsBackColor,
                                window.MultiBackColor, window.BulletedBackColor})
        EXPECT_EQ(colour, 12566463);
    for (const std::string* hex : {&window.UsualBackColorHex, &window.ColumnsBackColorHex,
                                   &window.MultiBackColorHex, &window.BulletedBackColorHex})
        EXPECT_EQ(*hex, "BFBFBF");
    for (std::int32_t colour : {window.UsualTextColor, window.ColumnsTextColor,
                                window.MultiTextColor, window.BulletedTextColor})
        EXPECT_EQ(colour, 0);
    // Text colours start at 0, yet their hex strings stay empty, unlike the back colours' strings.
    for (const std::string* hex : {&window.UsualTextColorHex, &window.ColumnsTextColorHex,
                                   &window.MultiTextColorHex, &window.BulletedTextColorHex})
        EXPECT_EQ(*hex, "");
    for (const std::string* name :
         {&window.UsualFileName, &window.ColumnsFileName, &window.MultiFileName,
          &window.BulletedFileName, &window.UsualPicPath, &window.MultiLink4SoundName})
        EXPECT_EQ(*name, "");

    // The four editors carry the same start back colour as the stored values above and hold no
    // picture.
    for (platform::PictureBox* editor :
         {window.usual, window.columns, window.Bulleted, window.Multi}) {
        EXPECT_EQ(editor->backColor(), 12566463);
        EXPECT_TRUE(editor->picture().isNull());
    }
    for (platform::ComboBox* list :
         {window.UsualLinkCombo, window.ColumnsLinkCombo, window.BulletedLinkCombo,
          window.MultiLinkCombo1, window.MultiLinkCombo2, window.MultiLinkCombo3,
          window.MultiLinkCombo4}) {
        EXPECT_EQ(list->ListCount(), 2);
        EXPECT_EQ(list->List(0), "http://");
        EXPECT_EQ(list->List(1), "file");
        EXPECT_EQ(list->Text(), "http://") << list->objectName().toStdString();
    }
    EXPECT_TRUE(window.MultiLinkCombo2->isEditable());
    EXPECT_FALSE(window.UsualLinkCombo->isEditable());

    for (auto* boxes :
         {&window.usualtxt[0], &window.coltxt[0], &window.BulletedTxt[0], &window.Multitxt[0]})
        EXPECT_EQ((*boxes)->Text(), "");
    EXPECT_EQ(window.BulletedTxt[7]->Text(), "");
    EXPECT_EQ(window.StoreTextBox.Text(), "");
    // Both flags start cleared after Form_Load.
    EXPECT_EQ(window.IgnoreComboClick, false);
    EXPECT_EQ(window.BrowserCancelled, 0);
}

TEST_F(MainWindow, WindowDefinition) {
    // These are values from construction alone, since this test never calls Form_Load.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("KORVU 1.0"));
    EXPECT_EQ(window.size(), QSize(632, 449));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // Geometry is the layout's twips / 15, relative to the container.
    EXPECT_EQ(window.usual->geometry(), QRect(180, 60, 449, 353));
    // By the twips / 15 rule, the x of 180 above is 2700 twips. The columns editor sits two pixels
    // further right, and the Bulleted one is two pixels taller.
    EXPECT_EQ(window.columns->geometry(), QRect(182, 60, 449, 353));
    EXPECT_EQ(window.Bulleted->geometry(), QRect(180, 60, 449, 355));
    EXPECT_EQ(window.usualtxt[1]->geometry(), QRect(52, 104, 391, 199));
    // RadioMulti's geometry is read relative to Frame2, its parent, not to the window.
    EXPECT_EQ(window.RadioMulti->parentWidget(), static_cast<QWidget*>(window.Frame2));
    EXPECT_EQ(window.RadioMulti->geometry(), QRect(92, 38, 71, 17));
    EXPECT_EQ(window.QuitButton->geometry(), QRect(568, 0, 55, 59));
    EXPECT_EQ(window.LeftEye->parentWidget(), static_cast<QWidget*>(window.Picture3));
    // The control arrays know their indices.
    for (std::size_t i = 0; i < window.BulletedTxt.size(); ++i)
        EXPECT_EQ(window.BulletedTxt[i]->index(), static_cast<int>(i));
    // A control array's object names take the form name_index.
    EXPECT_EQ(window.Multitxt[5]->objectName(), QStringLiteral("Multitxt_5"));
    EXPECT_TRUE(window.usualtxt[0]->multiLine());
    EXPECT_FALSE(window.usualtxt[2]->multiLine());
    EXPECT_TRUE(window.FileNameText->locked());
}

// The editors' key rule, with real key events through the focus widget.
class EnterRule : public MainWindow {
protected:
    // Real key events go to the focus widget only in an active window. The ASSERT in SetUp stops
    // the test if the window never becomes active.
    void SetUp() override {
        window.Form_Load();
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Presses Enter in the box and lets the queued keystrokes arrive.
    void pressEnter(platform::TextBox* box) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        // Without this turn of the event loop, queued keystrokes would land after the test's
        // checks.
        QCoreApplication::processEvents();
    }
    // Each case selects its format's option button before it types into that format's box.
    void showFormat(platform::OptionButton* button) { button->setValue(true); }
};

// For every format, Enter in the heading changes nothing: the text stays "My Page" and the cursor
// stays at 2.
TEST_F(EnterRule, EnterInAHeadingLeavesItsTextAsItWas) {
    struct Case {
        platform::OptionButton* format;
        platform::TextBox* heading;
    };
    for (const Case& c :
         {Case{window.RadioUsual, window.usualtxt[0]}, Case{window.RadioColumns, window.coltxt[0]},
          Case{window.RadioBulleted, window.BulletedTxt[0]},
          Case{window.RadioMulti, window.Multitxt[0]}}) {
        showFormat(c.format);
        c.heading->setText("My Page");
        QTextCursor cursor = c.heading->textCursor();
        cursor.setPosition(2);
        c.heading->setTextCursor(cursor);
        pressEnter(c.heading);
        EXPECT_EQ(c.heading->Text(), "My Page") << c.heading->objectName().toStdString();
        EXPECT_EQ(c.heading->textCursor().position(), 2);
    }
}

// With positions 2 to 7 of "My Page" selected, the selection is " Page". Enter removes it, leaving
// "My", and still adds no line break.
TEST_F(EnterRule, EnterOverASelectionInAHeadingDeletesTheSelection) {
    platform::TextBox* heading = window.usualtxt[0];
    heading->setText("My Page");
    QTextCursor cursor = heading->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    heading->setTextCursor(cursor);
    pressEnter(heading);
    EXPECT_EQ(heading->Text(), "My");
}

// Each format's body box turns Enter into CR LF. Typing "c" afterwards checks that the cursor
// lands after the break: "ab" becomes "ab\r\nc".
TEST_F(EnterRule, EnterInOtherBoxesInsertsCrLf) {
    struct Case {
        platform::OptionButton* format;
        platform::TextBox* box;
    };
    for (const Case& c :
         {Case{window.RadioUsual, window.usualtxt[1]}, Case{window.RadioColumns, window.coltxt[2]},
          Case{window.RadioBulleted, window.BulletedTxt[5]},
          Case{window.RadioMulti, window.Multitxt[1]}}) {
        showFormat(c.format);
        c.box->setText("ab");
        c.box->moveCursor(QTextCursor::End);
        pressEnter(c.box);
        QTest::keyClicks(c.box, QStringLiteral("c"));
        EXPECT_EQ(c.box->Text(), "ab\r\nc") << c.box->objectName().toStdString();
    }
    // A single-line box takes no line break, and nothing is queued for it.
    platform::TextBox* link = window.Multitxt[2];
    link->setText("x");
    link->moveCursor(QTextCursor::End);
    // Multitxt[2] is single-line (compare usualtxt[2] in WindowDefinition), so "x" stays as it
    // was.
    pressEnter(link);
    EXPECT_EQ(link->Text(), "x");
}

// A pasted "\n" stays in a heading, even though Enter there adds nothing. Text() reports it as CR
// LF.
TEST_F(EnterRule, APastedLineBreakInAHeadingStays) {
    platform::TextBox* heading = window.usualtxt[0];
    heading->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("One\nTwo"));
    QTest::keyClick(heading, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(heading->Text(), "One\r\nTwo");
}

// HelpButton_Click queues the opening, so platform.help.opened stays empty until processEvents
// runs. The help file is reset at the end so later tests see none.
TEST_F(EnterRule, HelpButtonOpensTheHelpFile) {
    shell::setHelpFile("/opt/korvu/Korvu.hlp");
    window.HelpButton->setFocus();
    window.HelpButton_Click();
    EXPECT_TRUE(platform.help.opened.empty()); // queued, not yet processed
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.help.opened.size(), 1u);
    EXPECT_EQ(platform.help.opened[0], "/opt/korvu/Korvu.hlp");
    // F1 anywhere does the same.
    QTest::keyClick(window.coltxt[1], Qt::Key_F1);
    EXPECT_EQ(platform.help.opened.size(), 2u);
    shell::setHelpFile("");
}

// Alt with an underlined letter, as the help describes it: a letter of one
// button uses it; a letter that two buttons share only moves the focus to one
// and then the other, and Space uses the focused one. A button that a letter
// uses is pressed at once and clicked when it is let go a moment later.
class AccessKeys : public EnterRule {
protected:
    // Presses Alt and the letter, and names the focus widget then.
    std::string altWith(Qt::Key letter) {
        // The key goes to whatever holds focus now, so each call starts where the previous one
        // left the focus.
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        return QApplication::focusWidget()->objectName().toStdString();
    }
};

TEST_F(AccessKeys, SharedLettersMoveTheFocusAndOthersUseTheirButton) {
    // presses counts the pressed signals of the four buttons that share P and B. It must stay 0
    // while Alt only moves the focus between them.
    int presses = 0;
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{window.PreviewButton, window.OptionsButton,
                                                 window.BundleButton, window.BackColorButton})
        QObject::connect(button, &QAbstractButton::pressed, [&] { ++presses; });
    window.coltxt[1]->setFocus();
    EXPECT_EQ(altWith(Qt::Key_P), "PreviewButton");
    EXPECT_EQ(altWith(Qt::Key_P), "OptionsButton");
    EXPECT_EQ(altWith(Qt::Key_P), "PreviewButton");
    EXPECT_EQ(altWith(Qt::Key_B), "BundleButton");
    EXPECT_EQ(altWith(Qt::Key_B), "BackColorButton");
    EXPECT_EQ(presses, 0);
    // Space on the focused BackColorButton presses it once. That click's only trace in the fake
    // dialogs is a single Color request.
    QTest::keyClick(window.BackColorButton, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(platform.dialogs.requests.size(), 1u);
    EXPECT_EQ(platform.dialogs.requests[0].kind, platform::DialogKind::Color);

    // A letter of one button uses it.
    shell::setHelpFile("/opt/korvu/Korvu.hlp");
    // H belongs to HelpButton alone, so the button is down at once. Help opens only after the
    // release a moment later, hence the wait of up to 5 s.
    altWith(Qt::Key_H);
    EXPECT_TRUE(window.HelpButton->isDown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return platform.help.opened.size() == 1; }, 5000));
    shell::setHelpFile("");
}

TEST_F(AccessKeys, ALetterThatNoButtonHasIsTypedIntoTheFocusedBox) {
    window.usualtxt[0]->setFocus();
    // No button answers Alt+X, so "x" is typed into the heading, and the focus stays on
    // usualtxt_0.
    EXPECT_EQ(altWith(Qt::Key_X), "usualtxt_0");
    EXPECT_EQ(window.usualtxt[0]->Text(), "x");
}

TEST_F(AccessKeys, WhileBackColorIsHiddenAltBUsesBundle) {
    // Selecting Classic hides BackColorButton, which leaves Bundle as the only button with B.
    // Alt+B then uses Bundle at once.
    window.RadioClassic->setValue(true);
    ASSERT_TRUE(window.BackColorButton->isHidden());
    // The Bundle dialog, once it shows, is cancelled.
    bool shown = false;
    // Every 10 ms the timer looks for a visible Bundle window, records that it showed, and clicks
    // Cancel to close it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (window.BundleWindow && window.BundleWindow->isVisible()) {
            shown = true;
            window.BundleWindow->CancelButton->click();
        }
    });
    watch.start(10);
    altWith(Qt::Key_B);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 5000));
}

} // namespace
