// The wait cursor: shown while Save, Open, New, Bundle and the browser exchange
// work, taken away while a message or a file dialog waits for the user, and
// gone when the command is over.
#include "platform/controls/drivelistbox.h"
#include "publish/bundle.h"
#include "shell/settingsfile.h"
#include "ui/documents_support.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

#include <memory>

namespace {

bool waitCursorShows() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// What happened, in order, each with the cursor the user saw at that moment:
// "wait" or "arrow".
using Log = std::vector<std::string>;

void note(Log& log, const std::string& what) {
    log.push_back(what + (waitCursorShows() ? " wait" : " arrow"));
}

class WatchedMessages : public fakes::MessageBoxes {
public:
    explicit WatchedMessages(Log& log) : log_(log) {}
    int show(const std::string& text, int style, const std::string& title) override {
        note(log_, "message " + title);
        return fakes::MessageBoxes::show(text, style, title);
    }

private:
    Log& log_;
};

class WatchedDialogs : public fakes::CommonDialogs {
public:
    explicit WatchedDialogs(Log& log) : log_(log) {}
    platform::DialogAnswer run(const platform::DialogRequest& request) override {
        note(log_, "dialog " + request.title);
        return fakes::CommonDialogs::run(request);
    }

private:
    Log& log_;
};

class WatchedSounds : public platform::Sounds {
public:
    explicit WatchedSounds(Log& log) : log_(log) {}
    std::unique_ptr<platform::SoundChannel> makeChannel() override {
        return std::make_unique<Channel>(log_);
    }

private:
    class Channel : public platform::SoundChannel {
    public:
        explicit Channel(Log& log) : log_(log) {}
        bool open(const std::string&, const std::string&) override { return true; }
        bool play() override {
            note(log_, "sound plays");
            return true;
        }
        void close() override { note(log_, "sound ends"); }

    private:
        Log& log_;
    };
    Log& log_;
};

class WaitCursor : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        dde.onStep = [this] { note(log, dde.steps.back().what); };
        // The moments in the middle of the work: the recent files take the
        // page, and a format or style button is set.
        QObject::connect(window.FileDisplayCombo, &platform::ComboBox::Click,
                         [this] { note(log, "recent files"); });
        for (platform::OptionButton* button :
             {window.RadioUsual, window.RadioColumns, window.RadioStandard})
            QObject::connect(button, &platform::OptionButton::Click,
                             [this, button] { note(log, button->objectName().toStdString()); });
    }
    void TearDown() override { EXPECT_FALSE(waitCursorShows()); }

    // A Columns page saved as dir + "page.htm", and the log emptied.
    std::string savedColumnsPage() {
        const std::string page = dir + "page.htm";
        window.RadioColumns->setValue(true);
        window.coltxt[0]->setText("Heading");
        dialogs.choose(page);
        window.SaveButton_Click();
        window.RadioUsual->setValue(true);
        log.clear();
        return page;
    }

    Log log;
    WatchedMessages messages{log};
    WatchedDialogs dialogs{log};
    WatchedSounds sounds{log};
    fakes::DdeClient dde;
    platform::ScopedServices watched{
        {.messageBoxes = &messages, .dialogs = &dialogs, .sounds = &sounds, .dde = &dde}};
};

TEST_F(WaitCursor, SaveShowsItWhileWorkingButNotWhileTheDialogAsks) {
    dialogs.choose(dir + "page.htm");
    window.SaveButton_Click();
    EXPECT_EQ(log, (Log{"sound plays wait", "dialog Save Your Work. arrow", "recent files wait",
                        "sound ends wait"}));
    EXPECT_TRUE(docs_test::exists(dir + "page.htm.fld"));
}

TEST_F(WaitCursor, OpenAndOpenRecentShowItWhileReading) {
    const std::string page = savedColumnsPage();
    messages.answers = {platform::MbNo};
    dialogs.choose(page);
    window.OpenButton_Click();
    EXPECT_EQ(log, (Log{"message Do you wish to save ? arrow",
                        "dialog Open a pre-existing file. arrow", "recent files wait",
                        "RadioStandard wait", "RadioColumns wait", "RadioStandard wait"}));
    EXPECT_EQ(window.coltxt[0]->Text(), "Heading");

    window.RadioUsual->setValue(true);
    log.clear();
    messages.answers = {platform::MbNo};
    window.OpenOldFile(page);
    EXPECT_EQ(log, (Log{"message Do you wish to save ? arrow", "recent files wait",
                        "RadioStandard wait", "RadioColumns wait", "RadioStandard wait"}));
}

// A large page is not ready when Open returns: its box is still showing the
// text and takes no typing, and the wait cursor says so until it does.
TEST_F(WaitCursor, ALargePageOpenedKeepsItUntilItsBoxTakesTyping) {
    std::string text;
    while (text.size() < 2'000'000)
        text += std::string(98, 'm') + "\r\n";
    window.usualtxt[1]->setText(text);
    const std::string page = dir + "large.htm";
    dialogs.choose(page);
    window.SaveButton_Click();
    messages.answers = {platform::MbNo};
    window.OpenOldFile(page);

    platform::TextBox* box = window.usualtxt[1];
    ASSERT_TRUE(box->isReadOnly());
    while (box->isReadOnly()) {
        EXPECT_TRUE(waitCursorShows());
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(waitCursorShows());
    EXPECT_TRUE(box->Text() == text.substr(0, text.size() - 2));
}

// A large text pasted or dropped takes a while to go in: the user sees that
// the program is busy meanwhile.
TEST_F(WaitCursor, ALargePasteOrDropShowsItWhileItGoesIn) {
    platform::TextBox* box = window.usualtxt[1];
    QObject::connect(box, &QPlainTextEdit::textChanged, [this] { note(log, "text changes"); });
    const QString large = QStringLiteral("pasted line\n").repeated(50'000);
    QApplication::clipboard()->setText(large);
    box->paste();
    EXPECT_EQ(log, (Log{"text changes wait"}));

    log.clear();
    QMimeData dropped;
    dropped.setText(large);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box->viewport(), &drop);
    EXPECT_EQ(log, (Log{"text changes wait"}));
    EXPECT_EQ(box->Text().size(), 2 * 50'000 * 13u);
}

TEST_F(WaitCursor, NewShowsItAlsoThroughTheSaveItOffers) {
    messages.answers = {platform::MbYes};
    dialogs.cancel();
    window.NewButton_Click();
    EXPECT_EQ(log, (Log{"message Do you wish to save ? arrow", "sound plays wait",
                        "dialog Save Your Work. arrow", "sound ends wait", "RadioStandard wait"}));
}

TEST_F(WaitCursor, BundleShowsItWhileSavingIntoTheNewDirectory) {
    Bundle& bundle = window.BundleForm();
    bundle.Drive1->setPlaces({dir.substr(0, dir.size() - 1)});
    bundle.show(); // its sound starts: the user has not asked for work yet
    bundle.DirNameText->setText("site");
    bundle.FileNameText->setText("index.htm");
    bundle.FinishedButton_Click();
    EXPECT_EQ(log, (Log{"sound plays arrow", "recent files wait", "sound ends arrow"}));
    EXPECT_TRUE(docs_test::exists(dir + "site/index.htm.fld"));

    // A message about the names waits for the user without it.
    log.clear();
    bundle.show();
    bundle.FileNameText->setText("");
    bundle.FinishedButton_Click();
    EXPECT_EQ(log, (Log{"sound plays arrow", "message Not Enough Information To Bundle! arrow"}));
    bundle.hide();
}

TEST_F(WaitCursor, TheBrowserExchangeShowsItAndTheBrowserChoiceDoesNot) {
    shell::setProgramDirectory(dir);
    shell::BrowserPath = "/opt/web/viewer.bin";
    window.PreviewButton_Click();
    EXPECT_EQ(log, (Log{"initiate viewer WWW_ShowFile wait",
                        "request " + dir + "temp/temp.htm,text/html,-1, wait",
                        "initiate viewer WWW_Activate wait", "request 49,0 wait"}));

    // Without a way to talk to the browser, the choice of browser is asked
    // with the ordinary cursor.
    log.clear();
    {
        platform::ScopedServices noConversation({});
        platform::services().dde = nullptr;
        window.PreviewButton_Click();
    }
    EXPECT_EQ(log, (Log{"message Your Browser's executable file couldn't be found. arrow",
                        "dialog Select Browser Path. arrow"}));
    shell::setProgramDirectory("");
    shell::BrowserPath.clear();
}

} // namespace
