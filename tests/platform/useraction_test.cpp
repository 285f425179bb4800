// "Out of memory." is told once for each user action: whatever else finds no
// memory before the next action begins is not told again, nor anything while
// the message shows. Input that can start work (a drop from another program
// too) begins an action outside a command; a command's outermost guard does.
#include "platform/messageboxes.h"
#include "platform/useraction.h"
#include "support/fakes.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A message box that, while it shows, finds no memory once more and takes a
// key, as the message's own event loop may.
class AskingAgain : public fakes::MessageBoxes {
public:
    int show(const std::string& text, int style, const std::string& title) override {
        const int answer = fakes::MessageBoxes::show(text, style, title);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        platform::inputArrives(key);
        platform::showOutOfMemory();
        return answer;
    }
};

TEST(UserAction, OutOfMemoryIsToldOnceForEachUserAction) {
    fakes::Platform platform;
    AskingAgain boxes;
    const platform::ScopedServices asking{{.messageBoxes = &boxes}};
    const auto told = [&] { return boxes.calls.size(); };

    platform::userActs();
    platform::showOutOfMemory();
    platform::showOutOfMemory();
    platform::showOutOfMemory("Not read. Out of memory.");
    EXPECT_EQ(told(), 1u);
    platform::userActs();
    platform::showOutOfMemory();
    EXPECT_EQ(told(), 2u);

    // Each input, outside a command and inside one.
    QMimeData text;
    text.setText(QStringLiteral("dropped"));
    const QPointF at(5, 5);
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QEvent>()> event;
        bool begins;
    };
    const Case cases[] = {
        {"key",
         [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); },
         true},
        {"click",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                  Qt::LeftButton, Qt::NoModifier);
         },
         true},
        {"double click",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, at, at,
                                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         true},
        {"wheel",
         [&] {
             return std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         },
         true},
        {"drop",
         [&] {
             return std::make_unique<QDropEvent>(at, Qt::CopyAction, &text, Qt::NoButton,
                                                 Qt::NoModifier);
         },
         true},
        {"key released",
         [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); },
         false},
        {"pointer moved",
         [&] {
             return std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton,
                                                  Qt::NoButton, Qt::NoModifier);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = told();
        platform::inputArrives(*c.event());
        platform::showOutOfMemory();
        EXPECT_EQ(told(), before + (c.begins ? 1 : 0));
        {
            // Within a command, input belongs to the command.
            const platform::Command command;
            platform::showOutOfMemory();
            platform::inputArrives(*c.event());
            platform::showOutOfMemory();
        }
        EXPECT_EQ(told(), before + 1 + (c.begins ? 1 : 0));
    }
}

} // namespace
