// The rules for every window: which window a dialog or message belongs to,
// and message boxes as wide as their titles, Qt's own questions included; and
// message boxes that break a long file name to show it whole.
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/windowrules.h"
#include "support/diskfiles.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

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

// What a message box showed: its text and where it laid it out.
struct ShownMessage {
    QString text;           // what its text label holds
    QString copied;         // what Ctrl+C on the whole text selected copies
    QRect screen;           // the screen's room for windows
    QRect box;              // the box, frame included
    QRect label;            // the text label, in the box
    int labelNeeds = 0;     // the label's width for its widest unbroken run
    int labelHeightFor = 0; // the label's height for all its lines at its width
};

ShownMessage showMessageBox(const std::string& text, int style, const std::string& title) {
    ShownMessage shown;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label) {
            ADD_FAILURE() << "the box has no text label";
        } else {
            shown.text = label->text();
            shown.label = label->geometry();
            shown.labelNeeds = label->minimumSizeHint().width();
            shown.labelHeightFor = label->heightForWidth(label->width());
            QGuiApplication::clipboard()->clear();
            label->setSelection(0, static_cast<int>(label->text().size()));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            shown.copied = QGuiApplication::clipboard()->text();
        }
        shown.screen = box->screen()->availableGeometry();
        shown.box = box->frameGeometry();
        box->close();
    });
    platform::QtMessageBoxes().show(text, style, title);
    return shown;
}

// A name of 300 characters, far wider than the screen, in the message that
// says the file was not saved.
TEST(WindowRules, AMessageBoxBreaksALongFileNameAndShowsItWhole) {
    platform::setUpApplicationWindows();
    const std::string name = "/home/user/" + std::string(285, 'n') + ".htm";
    ASSERT_EQ(name.size(), 300U);
    const std::string text = "The file " + name + " was not saved.\rNo space left on device.";
    const QString given =
        QString::fromStdString("The file " + name + " was not saved.\nNo space left on device.");

    ShownMessage shown =
        showMessageBox(text, platform::MbOkOnly | platform::MbExclamation, "File Not Saved");

    EXPECT_LE(shown.box.width(), shown.screen.width());
    EXPECT_TRUE(QRect(QPoint(0, 0), shown.box.size()).contains(shown.label)) << "off the box";
    EXPECT_LE(shown.labelNeeds, shown.label.width()) << "a run goes past the box's edge";
    EXPECT_LE(shown.labelHeightFor, shown.label.height()) << "lines cut off";
    EXPECT_EQ(shown.text.remove(QChar(0x200B)).toStdString(), given.toStdString())
        << "other characters shown";
    EXPECT_EQ(shown.copied.toStdString(), given.toStdString());
}

// Only a run of more than 40 characters without a blank breaks, and never
// inside a character: ordinary words break only at blanks.
TEST(WindowRules, AMessageBoxBreaksOnlyLongRunsBetweenCharacters) {
    platform::setUpApplicationWindows();
    const QString zw(QChar(0x200B));
    const QString accented = QStringLiteral("e\u0301"); // e and a combining acute
    struct Case {
        QString given;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("The file /tmp/page.htm was not saved."),
         QStringLiteral("The file /tmp/page.htm was not saved.")},
        {QString(40, u'x') + QStringLiteral(" saved"),
         QString(40, u'x') + QStringLiteral(" saved")},
        {QStringLiteral("a ") + QString(41, u'x'),
         QStringLiteral("a ") + QStringList(41, QStringLiteral("x")).join(zw)},
        {accented.repeated(41), QStringList(41, accented).join(zw)},
    };
    for (const Case& c : cases) {
        const ShownMessage shown =
            showMessageBox(c.given.toStdString(), platform::MbOkOnly, "Error");
        EXPECT_EQ(shown.text.toStdString(), c.shown.toStdString());
        EXPECT_EQ(shown.copied.toStdString(), c.given.toStdString());
    }
}

} // namespace
