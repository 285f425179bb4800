#include "platform/controls/textbox.h"

#include "platform/controls/colour.h"
#include "platform/controls/displaytext.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

namespace platform {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!settingText_)
            edited_ = true;
    });
    applyLayout();
}

std::string TextBox::Text() const {
    if (edited_) {
        text_ = fromDisplayText(document()->toRawText());
        edited_ = false;
    }
    return text_;
}

namespace {
// Characters shown at once; more are added piece by piece.
constexpr qsizetype ShowAtOnce = 256 * 1024;

// Where the piece that starts at `from` ends: after a line break when there is one
// near the limit, never inside a surrogate pair.
qsizetype pieceEnd(const QString& text, qsizetype from) {
    qsizetype end = from + ShowAtOnce;
    if (end >= text.size())
        return text.size();
    const qsizetype lineEnd = text.lastIndexOf(QChar(0x2029), end - 1);
    if (lineEnd > from + ShowAtOnce / 2)
        return lineEnd + 1;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}
} // namespace

void TextBox::setText(const std::string& text) {
    text_ = text;
    edited_ = false;
    toShow_ = toDisplayText(text);
    shown_ = pieceEnd(toShow_, 0);
    settingText_ = true;
    if (shown_ == toShow_.size()) {
        setPlainText(toShow_);
        toShow_.clear();
    } else {
        setPlainText(toShow_.left(shown_));
        QTimer::singleShot(0, this, &TextBox::showMore);
    }
    settingText_ = false;
    setReadOnly(locked_ || !toShow_.isEmpty());
}

void TextBox::showMore() {
    if (toShow_.isEmpty())
        return;
    const qsizetype end = pieceEnd(toShow_, shown_);
    settingText_ = true;
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringView(toShow_).sliced(shown_, end - shown_).toString());
    document()->setUndoRedoEnabled(true);
    settingText_ = false;
    shown_ = end;
    if (shown_ < toShow_.size()) {
        QTimer::singleShot(0, this, &TextBox::showMore);
        return;
    }
    toShow_.clear();
    shown_ = 0;
    setReadOnly(locked_);
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    setReadOnly(locked_ || !toShow_.isEmpty());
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

void TextBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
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
    if (isReadOnly() || !source->hasText())
        return;
    // Every kind of line break pasted is one line break of the box (stored as CR LF).
    QString text = source->text();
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
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace platform
