#pragma once
// Each modal window of the program, shown in turn over its main window: the
// three dialogs, the credits window, a message box, and the file and colour
// dialogs.

#include "extras/ombrix.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "ui/shell_fixture.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace shelltest {

class ModalWindows : public ProgramDirectory {
protected:
    void SetUp() override {
        ProgramDirectory::SetUp();
        Main(dir);
    }

    frmMain& main() { return shell::MainForm(); }

    // Runs `open`, which shows a modal window and waits for it, and, while that
    // window is up, `act` with it; then closes the window from its title bar.
    static void whileModal(const std::function<void()>& open,
                           const std::function<void(QWidget&)>& act) {
        bool ran = false;
        QTimer timer; // of this scope: it cannot fire after the call has returned
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << "no modal window is showing";
            ran = true;
            act(*modal);
            modal->close();
        });
        timer.start(0);
        open();
        EXPECT_TRUE(ran);
    }

    // Shows each modal window in turn, each after `before`, and runs `act`
    // with it. The dialogs and message boxes are the real ones.
    void forEachModalWindow(const std::function<void()>& before,
                            const std::function<void(QWidget&)>& act) {
        struct Modal {
            const char* name;
            std::function<void()> open;
        };
        Ombrix* credits = new Ombrix(&main());
        main().OmbrixWindow = credits;
        // One turn of the event loop at the animation's first step, then it
        // runs on unseen.
        credits->setYield([](int pass, int x) {
            if (pass == 1 && x == 0)
                QCoreApplication::processEvents();
        });
        const auto request = [](platform::DialogKind kind) {
            platform::DialogRequest r;
            r.kind = kind;
            r.title = "Open a pre-existing file.";
            return r;
        };
        const Modal modals[] = {
            {"settings", [this] { main().OptionsButton_Click(); }},
            {"pictures and sounds", [this] { main().UsualPic_Click(); }},
            {"Bundle", [this] { main().BundleButton_Click(); }},
            {"credits", [this] { main().Picture1_MouseDown(2, 1, 100, 100); }},
            {"message box",
             [] { platform::QtMessageBoxes().show("Sure?", platform::MbYesNo, "Question"); }},
            {"file dialog",
             [&] { platform::QtCommonDialogs().run(request(platform::DialogKind::Open)); }},
            {"colour dialog",
             [&] { platform::QtCommonDialogs().run(request(platform::DialogKind::Color)); }},
        };
        for (const Modal& modal : modals) {
            SCOPED_TRACE(modal.name);
            before();
            whileModal(modal.open, act);
        }
    }
};

} // namespace shelltest
