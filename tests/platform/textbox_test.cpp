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
#include <QElapsedTimer>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <ctime>

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <string>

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

// What the user types, pastes and drops while a long text is still being
// shown goes in once the box takes typing: in order, each key through the
// KeyPress signal as it is typed, at the place the user had put the cursor.
TEST(TextBox, KeysPastesAndDropsWhileATextIsShownGoInOnceItTakesTyping) {
    TextBox box;
    box.setIndex(2);
    box.resize(400, 200);
    box.show();
    std::string seen;
    QObject::connect(&box, &TextBox::KeyPress, [&](std::int16_t index, std::int16_t& key) {
        EXPECT_EQ(index, 2);
        seen += static_cast<char>(key);
    });
    const std::string text = longMainText();
    box.setText(text);
    ASSERT_TRUE(box.isReadOnly());

    QTest::keyClicks(&box, QStringLiteral("ab"));
    QTest::keyClick(&box, Qt::Key_Return);
    QApplication::clipboard()->setText(QStringLiteral("pasted\nlines "));
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    // The paste key pastes what the clipboard held when it was typed.
    QApplication::clipboard()->setText(QStringLiteral("later"));
    // A click further on, and keys there that move the cursor: "cx",
    // Backspace, "de", Left, "y" make "cdye".
    QTextCursor clicked = box.textCursor();
    clicked.setPosition(100);
    box.setTextCursor(clicked);
    QTest::keyClicks(&box, QStringLiteral("cx"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, QStringLiteral("de"));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, QStringLiteral("y"));
    // A text dropped further on still, and a paste after it.
    QTextCursor dropAt = box.textCursor();
    dropAt.setPosition(200);
    QMimeData dropped;
    dropped.setText(QStringLiteral("dropped "));
    const QPoint dropPoint = box.cursorRect(dropAt).center();
    QDragEnterEvent enter(dropPoint, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &enter);
    QDropEvent drop(dropPoint, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QApplication::clipboard()->setText(QStringLiteral("then "));
    box.paste();
    // A last click, with nothing typed after it: the cursor is left there.
    QTextCursor lastClick = box.textCursor();
    lastClick.setPosition(50);
    box.setTextCursor(lastClick);

    EXPECT_TRUE(box.Text() == text);
    EXPECT_EQ(seen, "");
    showWhole(box);
    EXPECT_FALSE(box.isReadOnly());
    EXPECT_EQ(seen, "ab\r\x16"
                    "cx\bdey");
    const std::string before = "ab\r\npasted\r\nlines ";
    const std::string expected = before + text.substr(0, 100) + "cdye" + text.substr(100, 100) +
                                 "dropped then " + text.substr(200);
    EXPECT_TRUE(box.Text() == expected) << box.Text().substr(0, 300);
    // "ab", a line break, "pasted", a line break and "lines " before it.
    EXPECT_EQ(box.textCursor().position(), 16 + 50);
}

// A handler may answer a key with a keystroke of its own (Enter in a heading
// is taken out again by a Backspace): the keystroke follows that key, before
// the next one kept.
TEST(TextBox, AKeystrokeQueuedForAKeptKeyFollowsIt) {
    TextBox box;
    QObject::connect(&box, &TextBox::KeyPress, [&](std::int16_t, std::int16_t& key) {
        if (key == 13)
            platform::queueKeystroke(Qt::Key_Backspace, QStringLiteral("\b"), &box);
    });
    const std::string text = longMainText();
    box.setText(text);
    QTest::keyClicks(&box, QStringLiteral("a"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("b"));
    showWhole(box);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.Text() == "ab" + text) << box.Text().substr(0, 10);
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

// A text that cannot be shown whole leaves the box read-only: what was typed
// meanwhile cannot go in, and the user is told once. It does not go into a
// text set later either.
TEST(TextBox, KeysKeptForATextCutShortAreToldOfAndLeftOut) {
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
    QTest::keyClicks(&box, QStringLiteral("ab"));
    fail.armed = true;
    while (fail.armed)
        QCoreApplication::processEvents();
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
