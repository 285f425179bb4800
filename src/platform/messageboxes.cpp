#include "platform/messageboxes.h"

#include "platform/messagereserve.h"
#include "platform/useraction.h"
#include "platform/waitcursor.h"
#include "platform/windowrules.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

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
    QMessageBox box(ownerWindow());
    box.setWindowTitle(QString::fromUtf8(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineBreaks(text));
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
