#include "platform/messageboxes.h"

#include "platform/messagereserve.h"
#include "platform/useraction.h"
#include "platform/waitcursor.h"
#include "platform/windowrules.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <new>

#include <utility>
#include <vector>

namespace platform {

namespace {

// CR LF and a lone CR become LF, which the box shows as a line break.
QString withLineBreaks(const std::string& text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return QString::fromUtf8(lines);
}

// A run of more characters than this without a blank, a long file name above
// all, may break anywhere.
constexpr std::size_t longRun = 40;

constexpr QChar zeroWidthSpace(0x200B);

// A text as a message box shows it, and where it has breaks that the text as
// given has not.
struct ShownText {
    QString text;
    std::vector<qsizetype> breaks; // positions in `text`, in order
};

// Each long run gets a zero-width space at every boundary between two of its
// characters (never inside a character made of several code points), where a
// line may break. The box would otherwise widen for the run up to the width
// of the screen, and a run wider still would go past its right edge. What the
// user sees are the same characters.
ShownText withBreakableRuns(const QString& text) {
    ShownText shown;
    shown.text.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        const bool blank = text.at(start).isSpace();
        while (end < text.size() && text.at(end).isSpace() == blank)
            ++end;
        const QString run = text.mid(start, end - start);
        std::vector<qsizetype> boundaries;
        if (!blank) {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            for (qsizetype at = characters.toNextBoundary(); at > 0 && at < run.size();
                 at = characters.toNextBoundary())
                boundaries.push_back(at);
        }
        if (boundaries.size() < longRun) {
            shown.text += run;
        } else {
            qsizetype from = 0;
            for (const qsizetype at : boundaries) {
                shown.text += QStringView(run).mid(from, at - from);
                shown.breaks.push_back(shown.text.size());
                shown.text += zeroWidthSpace;
                from = at;
            }
            shown.text += QStringView(run).mid(from);
        }
        start = end;
    }
    return shown;
}

// A message box that shows its text with the breaks of withBreakableRuns. What
// the user copies of the text (the label's selection, with Ctrl+C, from its
// menu or, under X11, by selecting it) comes without the breaks.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget* owner, const QString& text)
        : QMessageBox(owner), shown_(withBreakableRuns(text)) {
        setTextFormat(Qt::PlainText);
        setText(shown_.text);
        if (!shown_.breaks.empty())
            connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
                    &MessageBox::takeBreaksOut);
    }

private:
    void takeBreaksOut(QClipboard::Mode mode) {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !label->hasSelectedText())
            return;
        QClipboard* clipboard = QGuiApplication::clipboard();
        const QString copied = clipboard->text(mode);
        if (copied.size() != label->selectedText().size())
            return; // not the selection
        const qsizetype start = label->selectionStart();
        QString asGiven;
        asGiven.reserve(copied.size());
        for (qsizetype i = 0; i < copied.size(); ++i) {
            if (!std::binary_search(shown_.breaks.begin(), shown_.breaks.end(), start + i))
                asGiven += copied.at(i);
            else if (copied.at(i) != zeroWidthSpace)
                return; // not the selection
        }
        if (asGiven.size() != copied.size())
            clipboard->setText(asGiven, mode);
    }

    ShownText shown_;
};

} // namespace

int showMessage(const std::string& text, int style, const std::string& title) {
    const NoWaitCursor answering;
    return services().messageBoxes->show(text, style, title);
}

namespace {
bool pending = false; // reportOutOfMemory has something to tell
} // namespace

void showOutOfMemory(const std::string& text) {
    if (outOfMemoryTold())
        return;
    pending = false;
    const TellingOutOfMemory telling;
    showMessage(text, MbOkOnly, "Error");
}

void showOutOfMemory() {
    showOutOfMemory("Out of memory.");
}

void reportOutOfMemory() noexcept {
    if (outOfMemoryTold())
        return;
    pending = true;
    if (!commandRunning())
        tellOutOfMemoryLater();
}

void tellOutOfMemoryLater() {
    if (!pending)
        return;
    try {
        QTimer::singleShot(0, qApp, [] {
            if (pending && !commandRunning())
                showOutOfMemory();
        });
    } catch (const std::bad_alloc&) {
        // Nothing can be queued: the next command tells instead.
    }
}

int QtMessageBoxes::show(const std::string& text, int style, const std::string& title) {
    // The box's memory comes from the reserve; the reserve is taken again
    // once the box is gone.
    const MessageRoom room;
    MessageBox box(ownerWindow(), withLineBreaks(text));
    box.setWindowTitle(QString::fromUtf8(title));
    box.setIcon((style & 0x70) == MbExclamation ? QMessageBox::Warning : QMessageBox::NoIcon);

    std::vector<std::pair<QPushButton*, int>> buttons;
    switch (style & 0x0F) {
    case MbYesNoCancel:
        buttons = {{box.addButton(QMessageBox::Yes), MbYes},
                   {box.addButton(QMessageBox::No), MbNo},
                   {box.addButton(QMessageBox::Cancel), MbCancel}};
        break;
    case MbYesNo:
        buttons = {{box.addButton(QMessageBox::Yes), MbYes},
                   {box.addButton(QMessageBox::No), MbNo}};
        break;
    default:
        buttons = {{box.addButton(QMessageBox::Ok), MbOk}};
        break;
    }
    box.setDefaultButton(buttons.front().first);
    box.setEscapeButton(buttons.back().first);

    box.exec();
    for (const auto& [button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    return buttons.back().second;
}

} // namespace platform
