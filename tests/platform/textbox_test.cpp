#include "platform/controls/displaytext.h"
#include "platform/controls/keys.h"
#include "platform/controls/textbox.h"
#include "platform/messageboxes.h"
#include "platform/useraction.h"
#include "support/fakes.h"
#include "support/leaks.h"
#include "support/timing.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <ctime>

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

using platform::TextBox;

namespace {

struct Exact {
    const char* name;
    std::string bytes;
};

void PrintTo(const Exact& exact, std::ostream* os) {
    *os << exact.name;
}

class TextBoxHoldsBytes : public ::testing::TestWithParam<Exact> {};

// Set from code, read back; then typed at and undone, so that the text is read
// back from what the widget shows.
TEST_P(TextBoxHoldsBytes, GivesBackWhatWasSet) {
    for (bool multiLine : {true, false}) {
        TextBox box;
        box.setMultiLine(multiLine);
        box.setText(GetParam().bytes);
        EXPECT_EQ(box.Text(), GetParam().bytes) << (multiLine ? "multi-line" : "single-line");
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, QStringLiteral("z"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), GetParam().bytes) << (multiLine ? "multi-line" : "single-line");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextBoxHoldsBytes,
    ::testing::Values(Exact{"Empty", ""}, Exact{"CrLf", "one\r\ntwo\r\n"},
                      Exact{"LoneLf", "one\ntwo\n\n"}, Exact{"LoneCr", "one\rtwo\r"},
                      Exact{"CrCrLf", "a\r\r\nb\n\r"},
                      Exact{"InvalidUtf8",
                            std::string("caf\xE9 \xFF\xFE \xC3 \xE2\x82 \xF0\x9F\x98", 17)},
                      Exact{"Overlong", std::string("\xC0\xAF \xE0\x80\xAF \xED\xA0\x80", 10)},
                      Exact{"Nul", std::string("a\0b", 3)},
                      Exact{"Utf8", "Gr\xC3\xBC\xC3\x9F\x65 \xF0\x9F\x98\x80"},
                      // Characters the editor itself treats specially, as text.
                      Exact{"Separators", "\xE2\x80\xA8 \xE2\x80\xA9 \xEF\xBF\xBC \xEF\xB7\x90"},
                      Exact{"PrivateUse", "\xEF\x9C\x80 \xEF\x9F\xBF"}, Exact{"Tab", "a\tb"}),
    [](const ::testing::TestParamInfo<Exact>& info) { return std::string(info.param.name); });

// An edit keeps the bytes that were not edited.
TEST(TextBox, TypingKeepsTheRestExact) {
    TextBox box;
    box.setText(std::string("\xFF"
                            "a\rb\nc",
                            6));
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("d"));
    EXPECT_EQ(box.Text(), std::string("\xFF"
                                      "a\rb\ncd",
                                      7));
}

TEST(TextBox, TypedLineBreaksAreStoredAsCrLf) {
    TextBox box;
    box.setText("ab");
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("c"));
    QTest::keyClick(&box, Qt::Key_Enter);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box.Text(), "ab\r\nc\r\n\r\n");
}

TEST(TextBox, PastedLineBreaksBecomeCrLf) {
    TextBox box;
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\n3\r4"));
    box.paste();
    EXPECT_EQ(box.Text(), "1\r\n2\r\n3\r\n4");
}

TEST(TextBox, SingleLineTakesNoLineBreak) {
    TextBox box;
    box.setMultiLine(false);
    box.setText("ab");
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("cd\r\nef"));
    box.paste();
    EXPECT_EQ(box.Text(), "abcd");
}

TEST(TextBox, KeyPressSeesEveryCharacterFirstAndCanCancelIt) {
    TextBox box;
    box.setIndex(3);
    std::string seen;
    std::int16_t index = -1;
    QObject::connect(&box, &TextBox::KeyPress, [&](std::int16_t i, std::int16_t& key) {
        index = i;
        seen += static_cast<char>(key);
        seen += box.Text().empty() ? '.' : '+'; // the box has not acted yet
        if (key == 'x')
            key = 0;
    });
    QTest::keyClicks(&box, QStringLiteral("ax"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Left); // types no character
    EXPECT_EQ(index, 3);
    EXPECT_EQ(seen, "a.x+\r+\b+");
    EXPECT_EQ(box.Text(), "a");
}

TEST(TextBox, LockedBoxTakesNoTyping) {
    TextBox box;
    box.setLocked(true);
    box.setText("name");
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), "name");
}

// A loan hands over the texts as they stand (typing included) and gives them
// back; a text that came back longer is shown as it now is.
TEST(TextBox, LentTextsComeBackAndAChangedOneIsShown) {
    TextBox typed;
    TextBox changed;
    typed.setText("one");
    typed.moveCursor(QTextCursor::End);
    QTest::keyClicks(&typed, QStringLiteral("!"));
    changed.setText("two");
    {
        std::array<TextBox*, 2> boxes{&typed, &changed};
        std::array<std::string, 2> borrowed;
        const TextBox::Loan loan(boxes, borrowed);
        EXPECT_EQ(borrowed[0], "one!");
        EXPECT_EQ(borrowed[1], "two");
        borrowed[1] += "\r\n";
    }
    EXPECT_EQ(typed.Text(), "one!");
    EXPECT_EQ(changed.Text(), "two\r\n");
    EXPECT_EQ(changed.document()->toRawText(), platform::toDisplayText("two\r\n"));
    typed.moveCursor(QTextCursor::End);
    QTest::keyClicks(&typed, QStringLiteral("?"));
    EXPECT_EQ(typed.Text(), "one!?");
}

// Lets a box show the whole of a long text.
void showWhole(TextBox& box) {
    QElapsedTimer overall;
    overall.start();
    while (box.isReadOnly() && overall.elapsed() < 20000)
        QCoreApplication::processEvents();
}

// A main text longer than one piece shown at once: several lines a piece.
std::string longMainText() {
    std::string text;
    while (text.size() < 600 * 1024)
        text += std::string(998, 'm') + "\r\n";
    text.resize(text.size() - 2);
    return text;
}

// The first Save of an opened page gives a main text its last line break
// back: the box adds it to what it shows, and does not show the whole text
// again, which would take typing away and move the view to the top. Taking it
// off again is the same.
TEST(TextBox, ALineBreakAddedOrTakenOffByABorrowerIsNotShownAnew) {
    TextBox box;
    box.setScrollBars(2);
    box.resize(400, 200);
    box.show();
    const std::string text = longMainText();
    box.setText(text);
    showWhole(box);
    QTextCursor middle = box.textCursor();
    middle.setPosition(300000);
    box.setTextCursor(middle);
    box.ensureCursorVisible();
    const int scrolled = box.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    for (const std::string& back : {text + "\r\n", text}) {
        {
            std::string borrowed;
            const TextBox::Loan loan(&box, borrowed);
            borrowed = back;
        }
        EXPECT_FALSE(box.isReadOnly());
        EXPECT_TRUE(box.Text() == back);
        EXPECT_TRUE(box.document()->toRawText() == platform::toDisplayText(back));
        EXPECT_EQ(box.textCursor().position(), 300000);
        EXPECT_EQ(box.verticalScrollBar()->value(), scrolled);
    }
    // A box still showing its text shows the new end with the rest.
    box.setText(text);
    ASSERT_TRUE(box.isReadOnly());
    {
        std::string borrowed;
        const TextBox::Loan loan(&box, borrowed);
        borrowed += "\r\n";
    }
    showWhole(box);
    EXPECT_TRUE(box.document()->toRawText() == platform::toDisplayText(text + "\r\n"));
}

// Two boxes in a window, as in an editor: a heading (index 0), whose KeyPress
// handler answers Enter with a Backspace queued to the box with the focus, as
// the editors do, and another box below it.
class TwoBoxes {
public:
    TwoBoxes() {
        heading.setIndex(0);
        other.setIndex(1);
        heading.setGeometry(0, 0, 400, 200);
        other.setGeometry(0, 200, 400, 100);
        for (TextBox* box : {&heading, &other})
            QObject::connect(
                box, &TextBox::KeyPress, [this](std::int16_t index, std::int16_t& key) {
                    seen += std::to_string(index) + ':' + std::to_string(key) + ' ';
                    if (index == 0 && key == 13)
                        platform::queueKeystroke(Qt::Key_Backspace, QStringLiteral("\b"));
                });
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        other.setText("other box\r\nsecond line");
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard before"));
    }

    // The user's actions, each to the box with the focus.
    static QWidget* focus() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            ADD_FAILURE() << "no box has the focus";
        return focus;
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (QWidget* to = focus())
            QTest::keyClick(to, key, modifiers);
    }
    static void type(const QString& letters) {
        if (QWidget* to = focus())
            QTest::keyClicks(to, letters);
    }
    // A click in the text of `box`, which gives it the focus.
    static void click(TextBox& box, QPoint at) {
        QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QWidget window;
    TextBox heading{&window};
    TextBox other{&window};
    // The KeyPress signals raised, in order: index and character.
    std::string seen;
};

struct Ending {
    // What a command reading the heading as soon as the input is over (Save)
    // finds there.
    std::string headingAtOnce;
    std::string heading;
    std::string other;
    std::string clipboard;
    std::string focus;
    std::string seen;
    bool operator==(const Ending&) const = default;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << "focus " << ending.focus << ", clipboard \"" << ending.clipboard << "\", keys "
        << ending.seen << "\n  heading at once: " << ending.headingAtOnce.substr(0, 120)
        << "\n  heading: " << ending.heading.substr(0, 120)
        << "\n  other: " << ending.other.substr(0, 120);
}

struct Input {
    const char* name;
    void (*give)(TwoBoxes& boxes);
};

void PrintTo(const Input& input, std::ostream* os) {
    *os << input.name;
}

// A long heading, with lines of their own at the top to cut and paste.
std::string longHeading() {
    return "first line 0123456789\r\nsecond line abc\r\n" + longMainText();
}

// What `input` makes of the heading and the other box, given while the heading
// is still showing its long text or once it is all shown.
Ending give(const Input& input, bool whileFilling) {
    TwoBoxes boxes;
    boxes.heading.setText(longHeading());
    if (!whileFilling)
        showWhole(boxes.heading);
    TwoBoxes::click(boxes.heading, QPoint(40, 8));
    // The heading still shows its text piece by piece when the input begins,
    // or has shown all of it.
    EXPECT_EQ(boxes.heading.isReadOnly(), whileFilling);
    input.give(boxes);
    const std::string atOnce = boxes.heading.Text();
    showWhole(boxes.heading);
    QCoreApplication::processEvents();
    const QWidget* focus = QApplication::focusWidget();
    return {atOnce,
            boxes.heading.Text(),
            boxes.other.Text(),
            QApplication::clipboard()->text().toStdString(),
            focus == &boxes.heading ? "heading"
            : focus == &boxes.other ? "other"
                                    : "elsewhere",
            boxes.seen};
}

class InputToAFillingBox : public ::testing::TestWithParam<Input> {};

// Keys, cuts, copies, pastes and drops given to a box that is still showing a
// long text end exactly as the same given once it is all shown: in the box
// they were given to, in order, with the clipboard as each one left it.
TEST_P(InputToAFillingBox, EndsAsInputGivenAfterTheTextIsShown) {
    const Ending after = give(GetParam(), false);
    const Ending during = give(GetParam(), true);
    EXPECT_EQ(during, after);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputToAFillingBox,
    ::testing::Values(
        // The Backspace queued for Enter goes to the heading, not to the box
        // the user went on typing in.
        Input{"EnterInTheHeadingThenLettersElsewhere",
              [](TwoBoxes& boxes) {
                  TwoBoxes::key(Qt::Key_Return);
                  TwoBoxes::click(boxes.other, QPoint(30, 8));
                  TwoBoxes::type(QStringLiteral("xyz"));
              }},
        Input{"CutAndPasteTwiceThenPasteElsewhere",
              [](TwoBoxes& boxes) {
                  TwoBoxes::key(Qt::Key_End, Qt::ShiftModifier);
                  TwoBoxes::key(Qt::Key_X, Qt::ControlModifier);
                  TwoBoxes::key(Qt::Key_Down);
                  TwoBoxes::key(Qt::Key_V, Qt::ControlModifier);
                  TwoBoxes::key(Qt::Key_V, Qt::ControlModifier);
                  TwoBoxes::click(boxes.other, QPoint(30, 8));
                  TwoBoxes::key(Qt::Key_V, Qt::ControlModifier);
              }},
        Input{"CopyThenPaste",
              [](TwoBoxes&) {
                  TwoBoxes::key(Qt::Key_End, Qt::ShiftModifier);
                  TwoBoxes::key(Qt::Key_C, Qt::ControlModifier);
                  TwoBoxes::key(Qt::Key_Down);
                  TwoBoxes::key(Qt::Key_V, Qt::ControlModifier);
              }},
        Input{"Drop",
              [](TwoBoxes& boxes) {
                  QMimeData dropped;
                  dropped.setText(QStringLiteral("dropped\nlines "));
                  const QPoint at(60, 25);
                  QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton,
                                        Qt::NoModifier);
                  QCoreApplication::sendEvent(boxes.heading.viewport(), &enter);
                  EXPECT_TRUE(enter.isAccepted());
                  QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
                  QCoreApplication::sendEvent(boxes.heading.viewport(), &drop);
                  EXPECT_TRUE(drop.isAccepted());
                  TwoBoxes::type(QStringLiteral("!"));
              }},
        Input{"InputMethodCommit",
              [](TwoBoxes&) {
                  QInputMethodEvent commit;
                  commit.setCommitString(QStringLiteral("\u00e9t\u00e9"));
                  if (QWidget* to = TwoBoxes::focus())
                      QCoreApplication::sendEvent(to, &commit);
                  TwoBoxes::key(Qt::Key_Left);
                  TwoBoxes::type(QStringLiteral("s"));
              }}),
    [](const ::testing::TestParamInfo<Input>& info) { return std::string(info.param.name); });

// Keys the user typed after Enter in the heading that reached the program
// before the Enter was handled (all queued at once here, as events posted to
// the box and as key events of the window system) keep their place: the
// Backspace the heading queues for Enter comes right after it, so it takes the
// line break out again and leaves every letter. While the heading fills in,
// the first key shows the rest of it and the others wait meanwhile.
TEST(TextBox, TheBackspaceForEnterInAHeadingComesBeforeTheKeysTypedAfter) {
    for (const auto& [whileFilling, fromTheWindowSystem] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(whileFilling ? "while the heading fills in" : "empty heading") +
                     (fromTheWindowSystem ? ", from the window system" : ", posted"));
        TwoBoxes boxes;
        const std::string text = whileFilling ? longHeading() : std::string();
        boxes.heading.setText(text);
        boxes.heading.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &boxes.heading);
        ASSERT_EQ(boxes.heading.isReadOnly(), whileFilling);
        const std::array<std::pair<Qt::Key, const char*>, 6> keys{{{Qt::Key_A, "a"},
                                                                   {Qt::Key_B, "b"},
                                                                   {Qt::Key_Return, "\r"},
                                                                   {Qt::Key_C, "c"},
                                                                   {Qt::Key_D, "d"},
                                                                   {Qt::Key_E, "e"}}};
        for (const auto& [key, typed] : keys) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                const QString text = QString::fromLatin1(typed);
                if (fromTheWindowSystem)
                    QWindowSystemInterface::handleKeyEvent<
                        QWindowSystemInterface::AsynchronousDelivery>(
                        boxes.window.windowHandle(), type, key, Qt::NoModifier, text);
                else
                    QCoreApplication::postEvent(&boxes.heading,
                                                new QKeyEvent(type, key, Qt::NoModifier, text));
            }
        }
        showWhole(boxes.heading);
        QCoreApplication::processEvents();
        const std::string heading = boxes.heading.Text();
        EXPECT_TRUE(heading == "abcde" + text) << heading.substr(0, 12);
    }
}

// A keystroke queued for a key whose handling fails (the memory runs out) is
// dropped with it: it was to follow up what the key did, which is not done.
TEST(TextBox, AKeystrokeQueuedForAKeyThatFailsIsDropped) {
    TwoBoxes boxes;
    boxes.heading.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &boxes.heading);
    boxes.heading.setText("ab");
    boxes.heading.moveCursor(QTextCursor::End);
    try {
        const platform::HandlingKey handling(&boxes.heading);
        platform::queueKeystroke(Qt::Key_Backspace, QStringLiteral("\b"));
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.heading.Text(), "ab");
    {
        const platform::HandlingKey handling(&boxes.heading);
        platform::queueKeystroke(Qt::Key_Backspace, QStringLiteral("\b"));
        EXPECT_EQ(boxes.heading.Text(), "ab"); // not before the key is handled
    }
    EXPECT_EQ(boxes.heading.Text(), "a");
}

// A press on the selection of a box that fills in may start a drag: it shows
// the rest first, so that the box takes typing and a drag moves the text out
// of it, as once the box has filled in (out of a read-only box, Qt only copies
// it). Any other press leaves the box filling in.
TEST(TextBox, APressThatMayDragTheSelectionShowsTheRestFirst) {
    struct Press {
        const char* name;
        bool select;
        QPoint at;
        bool showsRest;
    };
    const std::array<Press, 3> presses{{{"on the selection", true, {12, 8}, true},
                                        {"away from the selection", true, {12, 120}, false},
                                        {"with no selection", false, {12, 8}, false}}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.name);
        TextBox box;
        box.resize(400, 200);
        box.show();
        box.setText(longMainText());
        ASSERT_TRUE(box.isReadOnly());
        if (press.select) {
            QTextCursor first = box.textCursor();
            first.setPosition(0);
            first.setPosition(30, QTextCursor::KeepAnchor);
            box.setTextCursor(first);
        }
        QTest::mousePress(box.viewport(), Qt::LeftButton, Qt::NoModifier, press.at);
        EXPECT_EQ(!box.isReadOnly(), press.showsRest);
        EXPECT_EQ((box.textInteractionFlags() & Qt::TextEditable) != 0, press.showsRest);
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, Qt::NoModifier, press.at);
    }
}

// A drag over a box that fills in is taken with the action it proposes, as
// by the box once it has filled in: a move stays a move.
TEST(TextBox, ADragOverAFillingBoxIsTakenAsOnceTheBoxHasFilledIn) {
    for (const bool whileFilling : {false, true}) {
        SCOPED_TRACE(whileFilling ? "while the box fills in" : "once it has");
        TextBox box;
        box.resize(400, 200);
        box.show();
        box.setText(longMainText());
        if (!whileFilling)
            showWhole(box);
        ASSERT_EQ(box.isReadOnly(), whileFilling);
        QMimeData dragged;
        dragged.setText(QStringLiteral("dragged"));
        // Shift: the drag proposes a move.
        QDragEnterEvent enter(QPoint(60, 25), Qt::CopyAction | Qt::MoveAction, &dragged,
                              Qt::LeftButton, Qt::ShiftModifier);
        ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
        QCoreApplication::sendEvent(box.viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::MoveAction);
    }
}

// Ctrl+wheel over a box that fills in does what it does once the box has
// filled in: it scrolls, as over any box that takes typing. Over a locked box,
// which takes none, it zooms the text, as Qt does.
TEST(TextBox, CtrlWheelOverAFillingBoxActsAsOnceTheBoxHasFilledIn) {
    struct Wheeled {
        qreal pointSize;
        int scrolled;
        bool operator==(const Wheeled&) const = default;
    };
    const auto wheel = [](const std::string& text, bool whileFilling, bool locked) {
        TextBox box;
        box.setScrollBars(2);
        QFont font = box.font();
        font.setPointSize(10);
        box.setFont(font);
        box.resize(400, 200);
        box.show();
        box.setLocked(locked);
        box.setText(text);
        if (!whileFilling && !locked)
            showWhole(box);
        EXPECT_EQ(box.isReadOnly(), whileFilling || locked);
        const QPointF at(50, 50);
        QWheelEvent ctrlWheel(at, box.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box.viewport(), &ctrlWheel);
        return Wheeled{box.font().pointSizeF(), box.verticalScrollBar()->value()};
    };
    const std::string text = longMainText();
    const Wheeled after = wheel(text, false, false);
    EXPECT_EQ(after.pointSize, 10);
    EXPECT_GT(after.scrolled, 0);
    const Wheeled during = wheel(text, true, false);
    EXPECT_EQ(during, after) << "point size " << during.pointSize << ", scrolled "
                             << during.scrolled;
    EXPECT_LT(wheel("locked", false, true).pointSize, 10);
}

bool waitCursorShows() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Keys that act on a selection of a large text, or on all of it, can keep
// the program busy for seconds: the wait cursor shows while they work. An
// ordinary key, and any key in a small box, leaves the cursor as it is.
TEST(TextBox, AKeyThatMayTakeAWhileInALargeTextShowsTheWaitCursor) {
    struct Key {
        const char* name;
        void (*prepare)(TextBox& box);
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool longInALargeText;
    };
    const auto nothing = [](TextBox&) {};
    const auto selectAll = [](TextBox& box) { box.selectAll(); };
    const auto cutAll = [](TextBox& box) {
        box.selectAll();
        box.cut();
    };
    const auto cutAllAndUndo = [](TextBox& box) {
        box.selectAll();
        box.cut();
        box.undo();
    };
    const std::array<Key, 9> keys{{
        {"select all", nothing, Qt::Key_A, Qt::ControlModifier, true},
        {"select to the end", nothing, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"copy", selectAll, Qt::Key_C, Qt::ControlModifier, true},
        {"cut", selectAll, Qt::Key_X, Qt::ControlModifier, true},
        {"letter over the selection", selectAll, Qt::Key_Y, Qt::NoModifier, true},
        {"undo", cutAll, Qt::Key_Z, Qt::ControlModifier, true},
        {"redo", cutAllAndUndo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true},
        {"letter", nothing, Qt::Key_Y, Qt::NoModifier, false},
        {"right", nothing, Qt::Key_Right, Qt::NoModifier, false},
    }};
    // A little over a million characters, in short lines, which are laid out
    // quickly.
    std::string largeText;
    while (largeText.size() < 1'100'000)
        largeText += std::string(98, 'x') + "\r\n";
    for (const bool large : {false, true}) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(key.name) + (large ? " in a large text" : " in a small one"));
            TextBox box;
            box.setScrollBars(3);
            box.setText(large ? largeText : std::string("a small text"));
            showWhole(box);
            key.prepare(box);
            // What the key did, seen while it works: a change of the cursor,
            // of the selection, of the text or of the clipboard.
            int seen = 0;
            int seenWaiting = 0;
            const auto note = [&] {
                ++seen;
                seenWaiting += waitCursorShows() ? 1 : 0;
            };
            QObject::connect(&box, &QPlainTextEdit::cursorPositionChanged, &box, note);
            QObject::connect(&box, &QPlainTextEdit::selectionChanged, &box, note);
            QObject::connect(&box, &QPlainTextEdit::textChanged, &box, note);
            QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, &box, note);
            QTest::keyClick(&box, key.key, key.modifiers);
            ASSERT_GT(seen, 0) << "the key did nothing";
            EXPECT_EQ(seenWaiting, large && key.longInALargeText ? seen : 0);
            EXPECT_FALSE(waitCursorShows()) << "the wait cursor stayed";
        }
    }
}

// Arms a failure of the next change a box's widget makes, as an allocation
// that finds no memory there would fail.
struct FailNextChange {
    explicit FailNextChange(TextBox& box) {
        QObject::connect(&box, &QPlainTextEdit::textChanged, &box, [this] {
            if (armed) {
                armed = false;
                throw std::bad_alloc();
            }
        });
    }
    bool armed = false;
};

// After a failure half-way through setting or giving back a text, the box
// holds every byte, shows no less than it says (it takes no typing until its
// text is set anew), tells the user once, and then works as before: its text
// is what it shows, typing included.
TEST(TextBox, AFailureHalfWayLeavesWhatTheBoxShowsAndWhatItHolds) {
    const leaks::IgnoredLeaks failing;
    fakes::Platform platform;
    TextBox box;
    FailNextChange fail(box);

    platform::userActs();
    fail.armed = true;
    EXPECT_THROW(box.setText("set\r\nwhen the memory ran out"), std::bad_alloc);
    EXPECT_EQ(box.Text(), "set\r\nwhen the memory ran out");
    EXPECT_TRUE(box.isReadOnly());

    box.setText("abc");
    EXPECT_FALSE(box.isReadOnly());
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), "abcx");

    // Handing a lent text back cannot fail; a line break it cannot show is
    // kept all the same.
    {
        std::string borrowed;
        const TextBox::Loan loan(&box, borrowed);
        borrowed += "\r\n";
        fail.armed = true;
    }
    EXPECT_EQ(box.Text(), "abcx\r\n");
    EXPECT_TRUE(box.isReadOnly());
    QCoreApplication::processEvents();
    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.calls[0].title, "Error");
    EXPECT_EQ(platform.messageBoxes.calls[0].text, "Out of memory.");

    box.setText("again");
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("!"));
    EXPECT_EQ(box.Text(), "again!");
}

// A box that runs out of memory while it shows the rest of its text for a key
// is cut short: it stays read-only with its bytes all kept, the user is told
// once, and neither the key nor a paste after it goes in, nor into a text set
// later.
TEST(TextBox, InputToAFillingBoxThatRunsOutOfMemoryHasNoEffect) {
    const leaks::IgnoredLeaks failing;
    fakes::Platform platform;
    TextBox box;
    FailNextChange fail(box);
    std::string seen;
    QObject::connect(&box, &TextBox::KeyPress,
                     [&](std::int16_t, std::int16_t& key) { seen += static_cast<char>(key); });
    const std::string text = longMainText();

    platform::userActs();
    box.setText(text);
    ASSERT_TRUE(box.isReadOnly());
    fail.armed = true;
    QTest::keyClick(&box, Qt::Key_A);
    ASSERT_FALSE(fail.armed) << "the key did not show the rest of the text";
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    box.paste();
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_TRUE(box.Text() == text);
    EXPECT_EQ(seen, "");
    ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.calls[0].text, "Out of memory.");

    box.setText(text);
    showWhole(box);
    EXPECT_FALSE(box.isReadOnly());
    EXPECT_TRUE(box.Text() == text);
    EXPECT_EQ(seen, "");
}

// What a box shows of a long text once all of it is shown.
QString shownInTheEnd(const std::string& text) {
    TextBox box;
    box.setScrollBars(3); // no wrapping: long lines are laid out quickly
    box.setText(text);
    QElapsedTimer overall;
    overall.start();
    while (box.isReadOnly() && overall.elapsed() < 20000)
        QCoreApplication::processEvents();
    EXPECT_FALSE(box.isReadOnly());
    return box.document()->toRawText();
}

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes)
        text += piece;
    return text;
}

// A long text is shown in pieces; wherever a piece ends, it shows exactly as
// the whole text does: no character and no line break is split.
TEST(TextBox, LongTextsShowExactlyWhereverAPieceEnds) {
    constexpr std::size_t kLong = 300 * 1024; // longer than one piece (256 KiB)
    const std::string lineBreakAcrossAPiece =
        std::string(256 * 1024 - 1, 'x') + "\r\n" + std::string(1000, 'y');
    const std::string euros = repeated("\xE2\x82\xAC", kLong);
    const std::string faces = "a" + repeated("\xF0\x9F\x98\x80", kLong);
    const std::string strayBytes = repeated("\x80\xBF", kLong) + "a\xE2\x82";
    for (const std::string* text : {&lineBreakAcrossAPiece, &euros, &faces, &strayBytes})
        EXPECT_TRUE(shownInTheEnd(*text) == platform::toDisplayText(*text))
            << "text of " << text->size() << " bytes";
}

// Reading an edited text back takes the widget's copy of it, two bytes a
// UTF-16 unit, and the bytes made from it. The room asked for that is never
// less, and no more than a few bytes over: a line longer than the piece the
// count takes at once, cut inside a character's pair of units, counts the
// pair's halves apart.
TEST(TextBox, TheRoomToReadAnEditedTextIsWhatReadingTakes) {
    const std::string lines = repeated(std::string(98, 'a') + "\r\n", 200 * 1024);
    const std::string euros = repeated("\xE2\x82\xAC\xE2\x82\xAC\r\n", 200 * 1024);
    // The face's pair of units lies across the end of the first piece.
    const std::string longLine =
        std::string((1 << 20) - 1, 'b') + "\xF0\x9F\x98\x80" + std::string(1000, 'b');
    const std::string strayBytes = repeated("\x80\r\n\n\xC3\xA9", 100 * 1024);
    for (const std::string* text : {&lines, &euros, &longLine, &strayBytes}) {
        SCOPED_TRACE(text->size());
        TextBox box;
        box.setScrollBars(3);
        box.setText(*text);
        showWhole(box);
        box.moveCursor(QTextCursor::End);
        QTest::keyClicks(&box, QStringLiteral("!"));
        const platform::Room room = box.roomToRead();
        const auto units = static_cast<std::size_t>(box.document()->characterCount() - 1);
        const std::size_t taken = 2 * units + box.Text().size();
        EXPECT_EQ(box.Text(), *text + "!");
        EXPECT_GE(room.touched, taken);
        EXPECT_LE(room.touched, taken + 4);
        EXPECT_EQ(room.addressSpace, room.touched);
    }
}

// Ten megabytes set from code and read back, shown or not, within a second.
// CPU time of this thread in milliseconds: a fair measure of how long the box
// keeps the event loop busy, even when other tests load the machine.
qint64 threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

TEST(TextBox, LargeTextIsQuickAndExact) {
    std::string big;
    const std::string line = "A line of text with \xC3\xA9 and a stray \xFF byte.\r\n";
    while (big.size() < 10'000'000)
        big += line;
    big += std::string(200'000, 'x'); // and one long line without a break

    TextBox box;
    box.setScrollBars(3); // as a main text box
    box.resize(400, 200);
    box.show();
    qint64 start = threadMillis();
    box.setText(big);
    QCoreApplication::processEvents();
    const std::string back = box.Text();
    const qint64 elapsed = threadMillis() - start;
    EXPECT_TRUE(back == big);
    EXPECT_LT(elapsed, 1000 * timing::kTimeScale);

    // The box shows the rest piece by piece, never blocking the events for
    // long, and then takes typing; after an edit the text is read back from it.
    qint64 longestTurn = 0;
    QElapsedTimer overall;
    overall.start();
    while (box.isReadOnly() && overall.elapsed() < 20000) {
        start = threadMillis();
        QCoreApplication::processEvents();
        longestTurn = std::max(longestTurn, threadMillis() - start);
    }
    EXPECT_FALSE(box.isReadOnly());
    EXPECT_LT(longestTurn, 1000 * timing::kTimeScale);
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, QStringLiteral("!"));
    const std::string edited = box.Text();
    EXPECT_TRUE(edited == big + "!");
}

} // namespace
