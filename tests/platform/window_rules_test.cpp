// The rules for every window: which window a dialog or message belongs to,
// and message boxes as wide as their titles, Qt's own questions included.
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/windowrules.h"
#include "support/diskfiles.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs `act` on the modal window of type W once it shows; fails the test if
// none shows within 5 s.
template <class W> void whenShown(std::function<void(W*)> act) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        if (!window) {
            ADD_FAILURE() << "no window showed";
            return;
        }
        act(window);
    });
    timer->start(10);
}

TEST(WindowRules, TheOwnerIsTheModalWindowInUseElseTheMainWindow) {
    auto main = std::make_unique<QWidget>();
    platform::setMainWindow(main.get());
    EXPECT_EQ(platform::ownerWindow(), main.get());

    QDialog inUse;
    inUse.setModal(true);
    inUse.show();
    EXPECT_EQ(platform::ownerWindow(), &inUse);
    EXPECT_EQ(platform::ownerWindow(&inUse), main.get()); // never its own owner
    inUse.hide();
    EXPECT_EQ(platform::ownerWindow(), main.get());

    main.reset();
    EXPECT_EQ(platform::mainWindow(), nullptr);
}

// A box that its text alone would make narrower than its title bar needs.
TEST(WindowRules, AMessageBoxIsAsWideAsItsTitleBarNeeds) {
    platform::setUpApplicationWindows();
    for (const char* title :
         {"Sorry, that is too unconventional.", "Your Browser's executable file couldn't be found.",
          "Field File Not Found!", "Error"}) {
        int width = 0;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            width = box->width();
            box->close();
        });
        platform::QtMessageBoxes().show("Not found.", platform::MbOkOnly, title);
        EXPECT_GE(width, platform::titleBarWidth(QString::fromUtf8(title))) << title;
    }
}

// The save dialog asks before replacing a file, in a box of Qt's own under the
// dialog's title; the same rule holds for it.
TEST(WindowRules, TheSaveDialogsQuestionIsAsWideAsItsTitleBarNeeds) {
    platform::setUpApplicationWindows();
    QTemporaryDir tmp;
    const QString page = tmp.path() + QStringLiteral("/p.htm");
    diskfiles::writeBytes(page.toStdString(), "old");
    int width = 0;
    QString title;
    bool ownedByTheDialog = false;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        whenShown<QMessageBox>([&, dialog](QMessageBox* question) {
            width = question->width();
            title = question->windowTitle();
            ownedByTheDialog = question->parentWidget() == dialog;
            question->reject(); // No: the dialog stays
        });
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(page);
        static_cast<QDialog*>(dialog)->accept();
        dialog->reject();
    });
    platform::DialogRequest request;
    request.kind = platform::DialogKind::Save;
    request.flags = 0x2;
    request.title = "Save Your Work.";
    EXPECT_TRUE(platform::QtCommonDialogs().run(request).cancelled);
    EXPECT_EQ(title, QStringLiteral("Save Your Work."));
    EXPECT_TRUE(ownedByTheDialog);
    EXPECT_GE(width, platform::titleBarWidth(title));
}

} // namespace
