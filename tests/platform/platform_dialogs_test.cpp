// The real message boxes and dialogs, driven from a timer as a user would.
#include "platform/commondialog.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "support/diskfiles.h"
#include "support/fakes.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// Runs `act` on the dialog of type W once it is showing modally. Should the
// dialog still be open 10 s later, the test fails and the dialog is rejected,
// so that a fault cannot hang the tests.
template <class W> void whenShown(std::function<void(W*)> act) {
    // The timer and clock live on the heap because the lambda outlives this call. The timer polls
    // every 10 ms for an active modal widget of type W.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget());
        // Polling goes on while no dialog of type W is modal and less than 5 s have passed. After
        // 5 s the timer stops without calling act.
        if (!dialog && clock->elapsed() < 5000)
            return;
        timer->stop();
        // deleteLater is used because this code runs inside the timer's own timeout signal.
        timer->deleteLater();
        delete clock;
        if (!dialog)
            return;
        // The QPointer turns null if the dialog is deleted once act has closed it, so the watchdog
        // never touches a freed widget.
        QPointer<W> shown(dialog);
        act(dialog);
        // The watchdog rejects a dialog still visible after 10 s, which ends the modal loop so the
        // test can go on.
        QTimer::singleShot(10000, [shown] {
            if (shown && shown->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                shown->reject();
            }
        });
    });
    // Must be started before the call that shows the dialog. That call blocks in its own modal
    // event loop, and that loop is what fires this timer.
    timer->start(10);
}

// Lets queued events run for a while.
void processFor(int ms) {
    QElapsedTimer t;
    t.start();
    // Each call handles events for at most 10 ms, so the loop stops soon after ms have passed.
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

platform::DialogRequest request(platform::DialogKind kind, int flags = 0, std::string title = {},
                                std::string filter = {}) {
    // Only kind, flags, title and filter are set; the other fields of the request keep their
    // defaults.
    platform::DialogRequest r;
    r.kind = kind;
    r.flags = flags;
    r.title = std::move(title);
    r.filter = std::move(filter);
    return r;
}

void press(QWidget* widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // sendEvent delivers the key synchronously, so the box has handled it before press returns.
    QApplication::sendEvent(widget, &event);
}

TEST(QtMessageBoxes, ShowsTextButtonsAndIconAndMapsTheAnswer) {
    enum Action { Enter, Escape, CloseBox, ClickNo };
    struct Row {
        int style;
        Action action;
        int answer;
        std::vector<QMessageBox::StandardButton> buttons;
    };
    // With only Yes and No, Escape answers No. When Cancel is present, Escape and the close box
    // both answer Cancel.
    const std::vector<Row> rows = {
        {platform::MbOkOnly, Escape, platform::MbOk, {QMessageBox::Ok}},
        {platform::MbOkOnly + platform::MbExclamation, Enter, platform::MbOk, {QMessageBox::Ok}},
        {platform::MbYesNo, Enter, platform::MbYes, {QMessageBox::Yes, QMessageBox::No}},
        {platform::MbYesNo, Escape, platform::MbNo, {QMessageBox::Yes, QMessageBox::No}},
        {platform::MbYesNo + platform::MbExclamation,
         ClickNo,
         platform::MbNo,
         {QMessageBox::Yes, QMessageBox::No}},
        {platform::MbYesNoCancel,
         Enter,
         platform::MbYes,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
        {platform::MbYesNoCancel,
         ClickNo,
         platform::MbNo,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
        {platform::MbYesNoCancel,
         Escape,
         platform::MbCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
        {platform::MbYesNoCancel,
         CloseBox,
         platform::MbCancel,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}},
    };
    platform::QtMessageBoxes boxes;
    for (const Row& row : rows) {
        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons shown;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The hook must be set before boxes.show, which blocks until the box is closed.
        whenShown<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            shown = box->standardButtons();
            defaultButton = box->standardButton(box->defaultButton());
            switch (row.action) {
            case Enter:
                press(box, Qt::Key_Return);
                break;
            case Escape:
                press(box, Qt::Key_Escape);
                break;
            case CloseBox:
                box->close();
                break;
            case ClickNo:
                box->button(QMessageBox::No)->click();
                break;
            }
        });
        // "\r\n" and a lone "\r" must each become "\n", and "<b>" must come through as literal
        // text.
        const int answer = boxes.show("One\r\nTwo\rThree <b>", row.style, "A Title");
        SCOPED_TRACE(row.style);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(text, QStringLiteral("One\nTwo\nThree <b>"));
        EXPECT_EQ(title, QStringLiteral("A Title"));
        // The expected icon is Warning exactly when the style has any bit of the mask 48 set.
        EXPECT_EQ(icon, (row.style & 48) ? QMessageBox::Warning : QMessageBox::NoIcon);
        QMessageBox::StandardButtons expected;
        for (const auto b : row.buttons)
            expected |= b;
        EXPECT_EQ(shown, expected);
        // The first listed button must be the default, which is why Enter answers Ok or Yes.
        EXPECT_EQ(defaultButton, row.buttons.front());
    }
}

// The names a file dialog lists (sorted, joined by "|"), once its folder has been read.
std::string listedFiles(QFileDialog* dialog, const QString& mustShow) {
    // Relies on the dialog being built from Qt widgets, with a child list named "listView".
    auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    QElapsedTimer t;
    t.start();
    // The folder is read in the background, so this polls for up to 5 s until mustShow appears.
    while (t.elapsed() < 5000) {
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        if (names.contains(mustShow))
            break;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Lets entries that arrive after mustShow come in, then lists the names again from scratch.
    processFor(100);
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        names << view->model()->index(row, 0, root).data().toString();
    names.sort();
    return names.join(QLatin1Char('|')).toStdString();
}

// Types a file name into the dialog and presses its accept button.
void typeAndAccept(QFileDialog* dialog, const QString& name) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    // accept is virtual, so this runs the file dialog's own handling of the typed name.
    static_cast<QDialog*>(dialog)->accept();
}

// Chooses a row of a drop-down list as the user does.
void pick(QComboBox* list, int row) {
    // setCurrentIndex alone emits neither activated signal, and those signals are what a user's
    // choice sends, so both are emitted by hand.
    list->setCurrentIndex(row);
    emit list->activated(row);
    emit list->textActivated(list->itemText(row));
}

class QtFileDialog : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString dir = tmp.path();
    void make(const char* name, mode_t mode = 0644) {
        // Each file holds one byte; the mode matters where a filter lists executable files only.
        diskfiles::writeBytes((dir + QLatin1Char('/') + QLatin1String(name)).toStdString(), "x",
                              mode);
    }
};

TEST_F(QtFileDialog, FiltersMatchWhateverTheLetterCase) {
    make("LOGO.GIF");
    make("photo.Jpg");
    make("notes.txt");
    // A subfolder is listed under every filter.
    QDir(dir).mkdir(QStringLiteral("sub"));

    std::string gifs, jpgs, shownFilters;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir);
        gifs = listedFiles(dialog, QStringLiteral("LOGO.GIF"));
        const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i)
            shownFilters += (i ? "|" : "") + types->itemText(i).toStdString();
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        jpgs = listedFiles(dialog, QStringLiteral("photo.Jpg"));
        dialog->selectNameFilter(dialog->nameFilters().at(0));
        typeAndAccept(dialog, QStringLiteral("LOGO.GIF"));
    });
    platform::QtCommonDialogs dialogs;
    // The filter text alternates description and pattern, separated by "|".
    const auto answer = dialogs.run(request(platform::DialogKind::Open, 0x1404,
                                            "Select the location of your picture file.",
                                            "(GIF) *.gif| *.gif|(JPG) *.jpg| *.jpg"));
    // Each filter lists the subfolder and matches names whatever their letter case.
    EXPECT_EQ(gifs, "LOGO.GIF|sub");
    EXPECT_EQ(jpgs, "photo.Jpg|sub");
    // Only the descriptions appear in the list of file types.
    EXPECT_EQ(shownFilters, "(GIF) *.gif|(JPG) *.jpg");
    EXPECT_FALSE(answer.cancelled);
    EXPECT_EQ(answer.fileName, (dir + QStringLiteral("/LOGO.GIF")).toStdString());
    EXPECT_EQ(answer.fileTitle, "LOGO.GIF");
}

TEST_F(QtFileDialog, ExePatternListsExecutableFiles) {
    // Only the file with its execute bit set is listed, while setup.EXE, which has no execute bit,
    // is not.
    make("viewer", 0755);
    make("readme", 0644);
    make("setup.EXE", 0644);
    std::string listed, all, again;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(dir);
        listed = listedFiles(dialog, QStringLiteral("viewer"));
        // The user picks the other entry in the list of file types, and back.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        // Row 1 is the "All" entry.
        pick(types, 1);
        all = listedFiles(dialog, QStringLiteral("readme"));
        pick(types, 0);
        again = listedFiles(dialog, QStringLiteral("viewer"));
        typeAndAccept(dialog, QStringLiteral("viewer"));
    });
    platform::QtCommonDialogs dialogs;
    const auto answer = dialogs.run(request(platform::DialogKind::Open, 0x1406,
                                            "Select Browser Path.", "(EXE) *.exe| *.exe|All| *"));
    EXPECT_EQ(listed, "viewer");
    EXPECT_EQ(all, "readme|setup.EXE|viewer");
    EXPECT_EQ(again, "viewer");
    EXPECT_EQ(answer.fileTitle, "viewer");
}

TEST_F(QtFileDialog, FlagsSetTheModeAndCancelIsReported) {
    struct Row {
        platform::DialogKind kind;
        int flags;
        QFileDialog::FileMode mode;
        QFileDialog::AcceptMode accept;
        bool confirmOverwrite;
    };
    // The two Save rows differ only by 0x2, and that bit alone decides whether overwriting is
    // confirmed.
    const Row rows[] = {
        {platform::DialogKind::Open, 0x1404, QFileDialog::ExistingFile, QFileDialog::AcceptOpen,
         true},
        {platform::DialogKind::Open, 0, QFileDialog::AnyFile, QFileDialog::AcceptOpen, true},
        {platform::DialogKind::Save, 0x406, QFileDialog::AnyFile, QFileDialog::AcceptSave, true},
        {platform::DialogKind::Save, 0x404, QFileDialog::AnyFile, QFileDialog::AcceptSave, false},
    };
    platform::QtCommonDialogs dialogs;
    for (const Row& row : rows) {
        QFileDialog::FileMode mode{};
        QFileDialog::AcceptMode accept{};
        bool confirm = false;
        QString title;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            mode = dialog->fileMode();
            accept = dialog->acceptMode();
            confirm = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            title = dialog->windowTitle();
            dialog->reject();
        });
        const auto answer = dialogs.run(request(row.kind, row.flags, "Save Your Work."));
        SCOPED_TRACE(row.flags);
        EXPECT_TRUE(answer.cancelled);
        EXPECT_EQ(answer.fileName, "");
        EXPECT_EQ(mode, row.mode);
        EXPECT_EQ(accept, row.accept);
        // The overwrite confirmation is checked only for Save rows.
        if (row.kind == platform::DialogKind::Save) {
            EXPECT_EQ(confirm, row.confirmOverwrite);
        }
        EXPECT_EQ(title, QStringLiteral("Save Your Work."));
    }
}

// A file dialog opens where the program was started until the user chooses a
// file elsewhere, by typing its path; the next one then opens in that folder,
// the open dialog as the save dialog. A cancel changes nothing.
TEST_F(QtFileDialog, TheNextDialogOpensInTheFolderOfTheLastFileChosen) {
    QDir(dir).mkdir(QStringLiteral("web"));
    const QString web = dir + QStringLiteral("/web");
    platform::QtCommonDialogs dialogs;
    const auto folderShown = [&](platform::DialogKind kind, const QString& typed) {
        QString folder;
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            if (typed.isEmpty())
                dialog->reject();
            else
                typeAndAccept(dialog, typed);
        });
        // Save runs with 0x406 and Open with 0x1404, as in the earlier tests.
        dialogs.run(
            request(kind, kind == platform::DialogKind::Save ? 0x406 : 0x1404, "Save Your Work."));
        return folder;
    };
    const QString start = QDir::currentPath();
    ASSERT_NE(start, web);
    // The first dialog opens in the current folder, and typing a full path chooses a file in web.
    EXPECT_EQ(folderShown(platform::DialogKind::Save, web + QStringLiteral("/page.htm")), start);
    // Creates the chosen file on disk, since the dialog itself does not write it.
    diskfiles::writeBytes((web + QStringLiteral("/page.htm")).toStdString(), "x");
    // The Open dialog opens in web although it is cancelled.
    EXPECT_EQ(folderShown(platform::DialogKind::Open, QString()), web);
    // The Save dialog also opens in web, so the cancel before it changed nothing.
    EXPECT_EQ(folderShown(platform::DialogKind::Save, QString()), web);
}

TEST(QtColourDialog, AnswersBlueGreenRedOrCancel) {
    platform::QtCommonDialogs dialogs;
    whenShown<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog->accept();
    });
    const auto chosen = dialogs.run(request(platform::DialogKind::Color));
    EXPECT_FALSE(chosen.cancelled);
    // Red 0x12 lands in the low byte and blue 0x56 in the high byte.
    EXPECT_EQ(chosen.color, 0x563412);

    whenShown<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(dialogs.run(request(platform::DialogKind::Color)).cancelled);
}

TEST(DialogFilter, SplitsEntriesAndIgnoresBlanksAroundPatterns) {
    // "Odd" has no pattern after it and is dropped, which leaves three entries. Patterns are split
    // at ';' and the spaces around them are trimmed.
    const auto entries =
        platform::parseFilter("(AU) *.au| *.au|Pictures| *.gif; *.JPG |(EXE) *.exe| *.exe|Odd");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, "(AU) *.au");
    EXPECT_EQ(entries[0].patterns, std::vector<std::string>{"*.au"});
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string>{"*.gif", "*.JPG"}));
    EXPECT_FALSE(entries[1].executables);
    EXPECT_TRUE(entries[2].executables);
    EXPECT_TRUE(platform::parseFilter("").empty());
    // Each letter becomes a bracket of both cases, while '?' and an existing bracket class stay as
    // they are.
    EXPECT_EQ(platform::anyCasePattern("*.gif"), "*.[gG][iI][fF]");
    EXPECT_EQ(platform::anyCasePattern("a?[xY]1"), "[aA]?[xY]1");
}

TEST(CommonDialog, PropertiesGoToTheDialogAndKeepTheirValues) {
    // The fake records each dialog request and gives the answer set before it.
    fakes::Platform fake;
    platform::CommonDialog cd;
    cd.Flags = 0x1406;
    cd.DialogTitle = "Select Browser Path.";
    cd.Filter = "(EXE) *.exe| *.exe";
    cd.FileName = "";
    cd.FileTitle = "";
    fake.dialogs.choose("/usr/bin/viewer");
    // FileTitle is the last part of the chosen path.
    ASSERT_TRUE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, "/usr/bin/viewer");
    EXPECT_EQ(cd.FileTitle, "viewer");

    fake.dialogs.cancel();
    // With CancelError left as it is, a cancel makes the call return false and keeps FileName.
    EXPECT_FALSE(cd.ShowSave()); // the caller's error 32755
    EXPECT_EQ(cd.FileName, "/usr/bin/viewer");

    fake.dialogs.chooseColour(0x00BFBFBF);
    ASSERT_TRUE(cd.ShowColor());
    EXPECT_EQ(cd.Color, 0x00BFBFBF);
    fake.dialogs.cancel();
    EXPECT_FALSE(cd.ShowColor());
    // A cancelled colour dialog keeps the colour chosen before.
    EXPECT_EQ(cd.Color, 0x00BFBFBF);

    const auto& r = fake.dialogs.requests;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].kind, platform::DialogKind::Open);
    EXPECT_EQ(r[0].flags, 0x1406);
    EXPECT_EQ(r[0].title, "Select Browser Path.");
    EXPECT_EQ(r[0].filter, "(EXE) *.exe| *.exe");
    EXPECT_EQ(r[1].kind, platform::DialogKind::Save);
    EXPECT_EQ(r[1].fileName, "/usr/bin/viewer");
    EXPECT_EQ(r[2].kind, platform::DialogKind::Color);
    // A colour request carries the flags of the last file dialog.
    EXPECT_EQ(r[2].flags, 0x1406); // the flags of the last file dialog stay

    cd.CancelError = false;
    fake.dialogs.cancel();
    // With CancelError false, a cancel makes the call return true.
    EXPECT_TRUE(cd.ShowOpen());
}

} // namespace
