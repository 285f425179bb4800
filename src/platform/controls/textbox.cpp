#include "platform/controls/textbox.h"

#include "platform/controls/colour.h"
#include "platform/controls/displaytext.h"
#include "platform/controls/keys.h"
#include "platform/largememory.h"
#include "platform/messageboxes.h"
#include "platform/waitcursor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

namespace {
// Characters from which a box's text is large: a key that acts on a selection
// of it, or on all of it, can then keep the program busy for a while.
constexpr int LargeText = 1 << 20;
} // namespace

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!settingText_)
            edited_ = true;
        if (document()->characterCount() > LargeText)
            heldLarge_ = true;
    });
    applyLayout();
}

TextBox::~TextBox() = default;

const std::string& TextBox::Text() const {
    if (edited_) {
        text_ = fromDisplayText(document()->toRawText());
        edited_ = false;
    }
    return text_;
}

void TextBox::reserve(std::size_t size) {
    Text();
    platform::reserveLarge(text_, size);
}

namespace {
// What showing a text costs for each byte and for each line, as measured on
// large texts. In address space: the widget's text in UTF-16 in a buffer that
// grows by doubling, and each line's block and layout, some 12 bytes a byte,
// with room to spare and room for that buffer to double once more, as each
// piece shown asks. In memory actually written: some 2 bytes a byte and 140 a
// line, counted with a little to spare.
constexpr std::size_t kShownPerByte = 16;
constexpr std::size_t kShownPerLine = 400;
constexpr std::size_t kTouchedPerByte = 3;
constexpr std::size_t kTouchedPerLine = 200;

// Sets a flag for the guard's lifetime, and clears it on every way out.
class SetWhile {
public:
    explicit SetWhile(bool& flag) : flag_(flag) { flag_ = true; }
    ~SetWhile() { flag_ = false; }
    SetWhile(const SetWhile&) = delete;
    SetWhile& operator=(const SetWhile&) = delete;

private:
    bool& flag_;
};

// Turns a document's undo off for the guard's lifetime (which also forgets
// what could be undone), so that text the program adds cannot be undone.
class NoUndo {
public:
    explicit NoUndo(QTextDocument* document) : document_(document) {
        document_->setUndoRedoEnabled(false);
    }
    ~NoUndo() { document_->setUndoRedoEnabled(true); }
    NoUndo(const NoUndo&) = delete;
    NoUndo& operator=(const NoUndo&) = delete;

private:
    QTextDocument* document_;
};

// The end of a box's text, where the program adds or takes off what it
// shows: for the helper's lifetime the change is neither the user's edit nor
// one to undo.
class EndOfText {
public:
    EndOfText(QTextDocument* document, bool& settingText)
        : setting_(settingText), noUndo_(document), cursor_(document) {
        cursor_.movePosition(QTextCursor::End);
    }
    QTextCursor& cursor() { return cursor_; }

private:
    SetWhile setting_;
    NoUndo noUndo_;
    QTextCursor cursor_;
};

// Bytes shown at once; more are added piece by piece.
constexpr std::size_t ShowAtOnce = 256 * 1024;

// UTF-16 units counted at once when the bytes an edited text makes are counted.
constexpr int ReadAtOnce = 1 << 20;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Where the piece of `text` that starts at `from` ends: after a line break when
// there is one near the limit. Each piece is converted for display on its own,
// so a piece never ends inside a UTF-8 sequence nor between the CR and the LF
// of a line break, which convert as one.
std::size_t pieceEnd(std::string_view text, std::size_t from) {
    std::size_t end = from + ShowAtOnce;
    if (end >= text.size())
        return text.size();
    const std::size_t half = from + ShowAtOnce / 2;
    const std::size_t lineEnd = text.substr(half, end - half).rfind("\r\n");
    if (lineEnd != std::string_view::npos)
        return half + lineEnd + 2;
    // A sequence is at most four bytes long, so its lead byte lies at most
    // three bytes before `end`: end the piece before it. When none of those
    // bytes can lead, no sequence runs across `end`.
    for (std::size_t back = 0; back <= 3; ++back) {
        if (!isContinuationByte(text[end - back])) {
            end -= back;
            break;
        }
    }
    if (text[end - 1] == '\r' && text[end] == '\n')
        --end;
    return end;
}
// The room for showing `units` characters in `lines` lines.
platform::Room showingRoom(std::size_t units, std::size_t lines) {
    using platform::addRoom;
    using platform::multiplyRoom;
    return {addRoom(multiplyRoom(units, kShownPerByte), multiplyRoom(lines, kShownPerLine)),
            addRoom(multiplyRoom(units, kTouchedPerByte), multiplyRoom(lines, kTouchedPerLine))};
}

} // namespace

std::size_t TextBox::unitsShown() const {
    return static_cast<std::size_t>(std::max(0, document()->characterCount()));
}

platform::Room TextBox::roomToRead() const {
    if (!edited_)
        return {};
    // The widget's text in UTF-16, two bytes a unit, and the bytes made from
    // it (one a unit for ASCII, up to three), counted here line by line and a
    // long line piece by piece: never is the whole text copied to count it.
    std::size_t bytes = 0;
    for (QTextBlock line = document()->begin(); line.isValid(); line = line.next()) {
        const int units = line.length() - 1; // less its break
        if (units <= ReadAtOnce) {
            bytes = platform::addRoom(bytes, fromDisplayTextSize(line.text()));
        } else {
            QTextCursor piece(line);
            for (int at = 0; at < units; at += ReadAtOnce) {
                piece.setPosition(line.position() + at);
                piece.setPosition(line.position() + std::min(units, at + ReadAtOnce),
                                  QTextCursor::KeepAnchor);
                bytes = platform::addRoom(bytes, fromDisplayTextSize(piece.selectedText()));
            }
        }
        if (line.next().isValid())
            bytes = platform::addRoom(bytes, 2); // the break, CR LF
    }
    const std::size_t room = platform::addRoom(platform::multiplyRoom(unitsShown(), 2), bytes);
    return {room, room};
}

platform::Room TextBox::roomToShow(std::string_view text) {
    // memchr skips whole runs of bytes at a time.
    std::size_t lines = 1;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const void* end = std::memchr(text.data() + at, '\n', text.size() - at);
        if (!end)
            break;
        at = static_cast<std::size_t>(static_cast<const char*>(end) - text.data()) + 1;
    }
    return showingRoom(text.size(), lines);
}

bool TextBox::haveRoomToGrow(platform::Room work) const {
    // The widget's UTF-16 buffer may have to move to one twice its size: room
    // in address space, which the move does not write.
    return platform::haveRoom(work + platform::Room{platform::multiplyRoom(unitsShown(), 4), 0});
}

bool TextBox::roomToEdit(platform::Room work) const {
    if (haveRoomToGrow(work))
        return true;
    platform::showOutOfMemory();
    return false;
}

void TextBox::setText(const std::string& text) {
    setText(std::string(text));
}

void TextBox::setText(std::string&& text) {
    text_ = std::move(text);
    edited_ = false;
    cut_ = false;
    heldLarge_ = false;
    const std::size_t first = pieceEnd(text_, 0);
    setShowing(first < text_.size());
    shown_ = first;
    try {
        const SetWhile setting(settingText_);
        setPlainText(toDisplayText(std::string_view(text_).substr(0, first)));
    } catch (const std::bad_alloc&) {
        // The bytes are kept; what is shown is not all of them.
        stopShowing(true);
        throw;
    }
    if (showing_)
        QTimer::singleShot(0, this, &TextBox::showMore);
    updateReadOnly();
}

void TextBox::setShowing(bool on) {
    showing_ = on;
    if (on && !showingCursor_)
        showingCursor_ = std::make_unique<platform::ShowingCursor>();
    else if (!on)
        showingCursor_.reset();
}

void TextBox::stopShowing(bool cut) noexcept {
    setShowing(false);
    shown_ = 0;
    cut_ = cut_ || cut;
    updateReadOnly();
}

void TextBox::cutShort() noexcept {
    stopShowing(true);
    platform::reportOutOfMemory();
}

void TextBox::updateReadOnly() noexcept {
    setReadOnly(locked_ || showing_ || cut_);
}

TextBox::Loan::Loan(TextBox* box, std::string& borrower)
    : Loan(std::span<TextBox* const>(&box, 1), std::span<std::string>(&borrower, 1)) {}

TextBox::Loan::Loan(std::span<TextBox* const> boxes, std::span<std::string> borrowers) {
    const std::size_t count = std::min(boxes.size(), borrowers.size());
    lent_.reserve(count);
    // Every text is brought up to date first (that may allocate); handing
    // them over then cannot fail half-way.
    for (std::size_t i = 0; i < count; ++i)
        boxes[i]->Text();
    for (std::size_t i = 0; i < count; ++i) {
        TextBox* box = boxes[i];
        borrowers[i] = std::move(box->text_);
        box->text_.clear();
        lent_.push_back(Lent{box, &borrowers[i], borrowers[i].size()});
    }
}

TextBox::Loan::~Loan() {
    for (const Lent& lent : lent_)
        lent.box->takeBack(std::move(*lent.borrower), lent.size);
}

void TextBox::takeBack(std::string&& text, std::size_t lentSize) noexcept {
    text_ = std::move(text);
    const std::size_t size = text_.size();
    // A box still showing its text shows the rest from text_ as it is now,
    // and one that could not show all of it shows no more.
    if (size == lentSize || showing_ || cut_)
        return;
    try {
        const bool added = size == lentSize + 2 && text_.ends_with("\r\n");
        if (added || size + 2 == lentSize) {
            // Only the line break at the end changed: the box adds or takes
            // off the one paragraph break that shows it, instead of showing
            // the whole text again.
            EndOfText atEnd(document(), settingText_);
            if (added)
                atEnd.cursor().insertBlock();
            else
                atEnd.cursor().deletePreviousChar();
        } else {
            setText(std::string(std::move(text_)));
        }
    } catch (const std::bad_alloc&) {
        cutShort();
    }
}

void TextBox::showMore() {
    if (!showing_)
        return;
    showPiece();
    if (showing_)
        QTimer::singleShot(0, this, &TextBox::showMore);
}

void TextBox::showPiece() {
    const std::size_t end = pieceEnd(text_, shown_);
    const std::string_view piece = std::string_view(text_).substr(shown_, end - shown_);
    // A piece the memory cannot hold is not shown, nor what follows it: the
    // box stays read-only, so that what it shows cannot be taken for all of
    // its text, and keeps every byte.
    try {
        if (!haveRoomToGrow(roomToShow(piece))) {
            cutShort();
            return;
        }
        EndOfText atEnd(document(), settingText_);
        atEnd.cursor().insertText(toDisplayText(piece));
    } catch (const std::bad_alloc&) {
        cutShort();
        return;
    }
    shown_ = end;
    if (shown_ == text_.size())
        stopShowing(false);
}

bool TextBox::showRestForInput() {
    if (!filling())
        return true;
    {
        // The user waits for the rest: the program is busy, as for a command.
        const platform::WaitCursor working;
        while (showing_)
            showPiece();
    }
    return !cut_;
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    updateReadOnly();
}

void TextBox::setForeColor(std::int32_t colour) {
    foreColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Text, colorFromBgr(colour));
    setPalette(p);
}

void TextBox::setMultiLine(bool on) {
    multiLine_ = on;
    applyLayout();
}

void TextBox::setScrollBars(int bars) {
    scrollBars_ = bars;
    applyLayout();
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment == 2   ? Qt::AlignHCenter
                        : alignment == 1 ? Qt::AlignRight
                                         : Qt::AlignLeft);
    document()->setDefaultTextOption(option);
}

void TextBox::applyLayout() {
    const bool horizontal = multiLine_ && (scrollBars_ & 1);
    const bool vertical = multiLine_ && (scrollBars_ & 2);
    setLineWrapMode(multiLine_ && !horizontal ? WidgetWidth : NoWrap);
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TextBox::keyTakesLong(const QKeyEvent& key) const {
    // Undo and redo can give back or take out a large text, even in a box
    // that is small now.
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
        return heldLarge_;
    if (document()->characterCount() <= LargeText)
        return false;
    // A selection is copied for the system's selection as it is made, and a
    // key replaces, cuts or copies it.
    if (textCursor().hasSelection() || key.matches(QKeySequence::SelectAll))
        return true;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // With Shift, the key makes a selection.
        return (key.modifiers() & Qt::ShiftModifier) != 0;
    default:
        return false;
    }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // A key that the KeyPress handler queues to this box comes right after
    // this one, before any key typed after it.
    const platform::HandlingKey handling(this);
    // Any key, even one that only moves the cursor or copies: it then acts on
    // the whole text, as it would once the text is shown.
    if (!showRestForInput()) {
        event->accept();
        return;
    }
    // The user sees that the program is busy, as for a command.
    std::optional<platform::WaitCursor> working;
    if (keyTakesLong(*event))
        working.emplace();
    const QString typed = event->text();
    if (!isReadOnly() && !typed.isEmpty() && !roomToEdit({})) {
        event->accept();
        return;
    }
    if (typed.isEmpty() || typed.at(0).unicode() == 0x7F) {
        actOnKey(event);
        return;
    }
    const auto original = static_cast<std::int16_t>(typed.at(0).unicode());
    std::int16_t key = original;
    emit KeyPress(static_cast<std::int16_t>(index_), key);
    if (key == 0) {
        event->accept();
        return;
    }
    if (key == original) {
        actOnKey(event);
        return;
    }
    // The handler put another character in place of the one typed.
    const auto code = static_cast<char16_t>(static_cast<std::uint16_t>(key));
    const int qtKey = code == 13 ? Qt::Key_Return : code == 8 ? Qt::Key_Backspace : 0;
    QKeyEvent replaced(event->type(), qtKey, event->modifiers(), QString(QChar(code)));
    actOnKey(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TextBox::actOnKey(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !multiLine_) {
        event->ignore();
        return;
    }
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        // Shift+Enter would insert a soft line break; a text box has only one kind.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // A paste made from code (paste()) reaches a box that is still showing
    // its text too: the rest is shown first, as for a key.
    if (!showRestForInput())
        return;
    if (isReadOnly() || !source->hasText())
        return;
    // A large text takes a while to go in: the user sees that the program is
    // busy, as for a command.
    const platform::WaitCursor working;
    // Every kind of line break pasted is one line break of the box (stored as CR LF).
    // Reading the text is Qt's own work, before anything has changed.
    QString text;
    try {
        text = source->text();
    } catch (const std::bad_alloc&) {
        platform::showOutOfMemory();
        return;
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    text.replace(QChar(0x2028), QChar(u'\n'));
    text.replace(QChar(0x2029), QChar(u'\n'));
    if (!multiLine_) {
        // A single-line box takes the first line only.
        const qsizetype end = text.indexOf(QChar(u'\n'));
        if (end >= 0)
            text.truncate(end);
    }
    // Showing the pasted lines costs what showing them as a text would.
    if (!roomToEdit(showingRoom(static_cast<std::size_t>(text.size()),
                                static_cast<std::size_t>(text.count(QChar(u'\n'))) + 1)))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    const bool edits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (edits && !showRestForInput()) {
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    // A press on the selection may start dragging it, and a drag out of a box
    // that takes typing moves the text: the rest is shown first, as for a key.
    if (filling() && event->button() == Qt::LeftButton && textCursor().hasSelection()) {
        const int at = cursorForPosition(event->position().toPoint()).position();
        if (at >= textCursor().selectionStart() && at <= textCursor().selectionEnd() &&
            !showRestForInput()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::mousePressEvent(event);
}

void TextBox::wheelEvent(QWheelEvent* event) {
    // Qt zooms the text of a read-only box on Ctrl+wheel, and scrolls one that
    // takes typing; a box that is read-only only while it fills in already
    // acts as the box it will be.
    if (filling()) {
        QAbstractScrollArea::wheelEvent(event);
        updateMicroFocus();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // A middle click pastes the selection where the system has one (X11),
    // into a box that takes typing.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !showRestForInput()) {
        event->accept();
        return;
    }
    QPlainTextEdit::mouseReleaseEvent(event);
}

// A box showing its text is read-only, and Qt refuses drops on it: it offers
// to take them itself, with the action the drag proposes (a move out of a box
// that takes typing), as a box that takes typing does, and shows the rest of
// its text once one comes.
namespace {
void offerToTake(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}
} // namespace

void TextBox::dragEnterEvent(QDragEnterEvent* event) {
    if (filling())
        offerToTake(event);
    else
        QPlainTextEdit::dragEnterEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (filling())
        offerToTake(event);
    else
        QPlainTextEdit::dragMoveEvent(event);
}

void TextBox::dropEvent(QDropEvent* event) {
    if (!showRestForInput()) {
        event->ignore();
        return;
    }
    // The widget lays out what was dropped once the drop is over, after
    // insertFromMimeData: the wait cursor lasts until then.
    const platform::WaitCursor working;
    QPlainTextEdit::dropEvent(event);
}

} // namespace platform
