// The Bundle command: the dialog as laid out, its checks and messages, the
// directory it creates, and the page with every file it needs written into it.
#include "platform/controls/checkbox.h"
#include "platform/controls/drivelistbox.h"
#include "platform/files.h"
#include "publish/bundle.h"
#include "publish/drives.h"
#include "shell/forms.h"
#include "shell/optionsb.h"
#include "support/diskfiles.h"
#include "ui/documents_support.h"

#include <QApplication>
#include <QDirIterator>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <set>

#include <unistd.h>

using diskfiles::readBytes;
using diskfiles::writeBytes;
using docs_test::exists;
using docs_test::rows;

namespace {

const char* const kNotEnough = "Not Enough Information To Bundle!";
const char* const kUnconventional = "Sorry, that is too unconventional.";
const char* const kNoDirectory =
    "You need to enter the name of your new directory. This is so that the program can create a "
    "new directory and save all the required files in that new directory.";
const char* const kNoFile = "You need to enter the name of your HTML file.";
const char* const kNoExtension = "You must save using a \".htm\" or \".html\" extension.";
const char* const kNoName =
    "You have the correct extension but you need to choose a name for your HTML file.";
const char* const kNotBare =
    "The file name cannot hold a \"/\": the page is saved directly in the new directory.";
const char* const kAccessTitle = "A Path/File access error has occurred.";
const char* const kAccess =
    "The directory you have chosen to create already exists, or the drive you have specified "
    "cannot be accessed. Please check that the directory name you have chosen is unique, or if "
    "you are saving to a floppy drive, ensure that there is a diskette in the floppy drive.";

class BundleTest : public docs_test::DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        drive = dir.substr(0, dir.size() - 1);
        bundle = &window.BundleForm();
        bundle->Drive1->setPlaces({drive});
        sound = {"open " + docs_test::programDir() + "Burp.wav WaveAudio", "play"};
    }

    // Shows the dialog when it is hidden (its sound starts), types the two
    // names and presses Finished.
    void finish(const std::string& directory, const std::string& file) {
        if (!bundle->isVisible())
            bundle->show();
        bundle->DirNameText->setText(directory);
        bundle->FileNameText->setText(file);
        bundle->FinishedButton_Click();
    }

    // Every file and folder below the temporary folder, relative to it.
    std::set<std::string> tree() const {
        std::set<std::string> paths;
        QDirIterator it(docs_test::qt(dir), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.insert(QFile::encodeName(it.next()).toStdString().substr(dir.size()));
        return paths;
    }

    Bundle* bundle = nullptr;
    std::string drive;              // the selected place: the temporary folder
    std::vector<std::string> sound; // what showing the dialog sends to the sound
};

TEST_F(BundleTest, DialogIsLaidOutAsDesigned) {
    Bundle& b = *bundle;
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Bundle"));
    EXPECT_EQ(b.size(), QSize(446, 234));
    EXPECT_EQ(b.minimumSize(), b.maximumSize());
    EXPECT_EQ(b.pos(), QPoint(101, 104));
    EXPECT_EQ(b.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(b.windowIcon().isNull());

    struct Control {
        QWidget* widget;
        QWidget* parent;
        QRect geometry;
        QString caption;
    };
    const Control controls[] = {
        {b.Frame1, &b, {24, 6, 401, 69}, QStringLiteral("Bundle For World Wide Web: ")},
        {b.Label1,
         b.Frame1,
         {16, 22, 373, 35},
         QStringLiteral("This screen allows you to create a new directory which will only contain "
                        "all the files your web page requires. The File must be given a .htm or "
                        ".html extension")},
        {b.DirNameLabel, &b, {164, 102, 97, 17}, QStringLiteral("Directory Name:  ")},
        {b.DirNameText, &b, {262, 100, 145, 21}, {}},
        {b.FileNameLabel, &b, {162, 136, 99, 17}, QStringLiteral("File Name:  ")},
        {b.FileNameText, &b, {262, 134, 145, 21}, {}},
        {b.SelectedDriveLabel, &b, {160, 170, 101, 17}, QStringLiteral("Selected Drive:  ")},
        {b.Drive1, &b, {262, 168, 87, 21}, {}},
        {b.CancelButton, &b, {264, 206, 81, 25}, QStringLiteral("&Cancel")},
        {b.FinishedButton, &b, {356, 206, 83, 25}, QStringLiteral("&Finished")},
    };
    for (const Control& c : controls) {
        const QString name = c.widget->objectName();
        EXPECT_EQ(c.widget->parentWidget(), c.parent) << name.toStdString();
        EXPECT_EQ(c.widget->geometry(), c.geometry) << name.toStdString();
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(c.widget))
            caption = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(c.widget))
            caption = frame->title();
        EXPECT_EQ(caption, c.caption) << name.toStdString();
    }
    EXPECT_TRUE(b.Frame1->font().bold());
    EXPECT_FALSE(b.Label1->font().bold());
    for (const platform::Label* label : {b.DirNameLabel, b.FileNameLabel, b.SelectedDriveLabel})
        EXPECT_TRUE(label->alignment() & Qt::AlignRight) << label->objectName().toStdString();
    for (const platform::TextBox* box : {b.DirNameText, b.FileNameText}) {
        EXPECT_FALSE(box->multiLine());
        EXPECT_EQ(box->Text(), "");
    }
    for (const QPushButton* button : {b.CancelButton, b.FinishedButton}) {
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->autoDefault());
    }
    // Both buttons in the desktop's button colour, as every other button.
    EXPECT_EQ(b.CancelButton->palette().color(QPalette::Button),
              b.FinishedButton->palette().color(QPalette::Button));

    // The tab order, from the box that has the focus when the dialog opens.
    EXPECT_EQ(b.focusWidget(), b.DirNameText);
    std::vector<QWidget*> order;
    for (QWidget* w = b.DirNameText->nextInFocusChain(); w != b.DirNameText && order.size() < 100;
         w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&b))
            order.push_back(w);
    EXPECT_EQ(order,
              (std::vector<QWidget*>{b.FileNameText, b.Drive1, b.CancelButton, b.FinishedButton}));
}

TEST_F(BundleTest, DriveListStartsWithTheHomeDirectorySelected) {
    platform::DriveListBox list;
    list.setPlaceSource(publish::listDrives);
    const std::vector<std::string> places = list.places();
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), qgetenv("HOME").toStdString());
    EXPECT_EQ(list.Drive(), places.front());

    // New rows keep the selected place when it is still there.
    list.setPlaces({"/home/a", "/media/stick b", "/"});
    EXPECT_EQ(list.Drive(), "/home/a");
    EXPECT_TRUE(list.setDrive("/media/stick b"));
    EXPECT_FALSE(list.setDrive("/nowhere"));
    list.setPlaces({"/home/a", "/media/stick b"});
    EXPECT_EQ(list.Drive(), "/media/stick b");
    list.setPlaces({"/home/a"});
    EXPECT_EQ(list.Drive(), "/home/a");
}

TEST(Drives, ThisMachineListsHomeFirst) {
    const std::vector<std::string> drives = publish::listDrives();
    ASSERT_FALSE(drives.empty());
    if (const char* home = std::getenv("HOME"); home && *home) {
        EXPECT_EQ(drives.front(), home);
    }
    EXPECT_TRUE(platform::isWritableDirectory(testing::TempDir()));
    EXPECT_FALSE(platform::isWritableDirectory("/no/such/place"));
    EXPECT_FALSE(platform::isWritableDirectory(""));
}

// The dialog's list takes its rows from this machine's places.
TEST_F(BundleTest, DriveListRowsAreThisMachinesPlaces) {
    bundle->Drive1->Refresh();
    EXPECT_EQ(bundle->Drive1->places(), publish::listDrives());
}

// The toolbar button shows the dialog modally; Finished bundles and hides it,
// which ends the wait of the main window.
TEST_F(BundleTest, ButtonShowsTheDialogModallyAndFinishedEndsIt) {
    window.usualtxt[0]->setText("Hello");
    bool shownModal = false;
    std::vector<std::string> soundWhileShown;
    QTimer::singleShot(0, bundle, [&] {
        shownModal = bundle->isVisible() && QApplication::activeModalWidget() == bundle;
        soundWhileShown = platform.sounds.log;
        bundle->DirNameText->setText("site");
        bundle->FileNameText->setText("page.htm");
        bundle->FinishedButton_Click();
        if (bundle->isVisible()) // never leave the test waiting
            bundle->hide();
    });
    window.BundleButton_Click();

    EXPECT_TRUE(shownModal);
    EXPECT_EQ(soundWhileShown, sound);
    sound.push_back("close");
    EXPECT_EQ(platform.sounds.log, sound);
    EXPECT_FALSE(bundle->isVisible());
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_TRUE(platform.dialogs.requests.empty());
    EXPECT_TRUE(exists(dir + "site/page.htm"));
    EXPECT_TRUE(exists(dir + "site/page.htm.fld"));
    EXPECT_EQ(window.SaveFileName, dir + "site/page.htm");
}

TEST_F(BundleTest, CancelClosesTheSoundHidesAndKeepsTheEntries) {
    bundle->show();
    bundle->DirNameText->setText("site");
    bundle->FileNameText->setText("page");
    bundle->CancelButton_Click();
    EXPECT_FALSE(bundle->isVisible());
    std::vector<std::string> expected = sound;
    expected.push_back("close");
    EXPECT_EQ(platform.sounds.log, expected);
    EXPECT_EQ(tree(), std::set<std::string>{});

    // Shown again: the sound plays again and the entries are still there.
    bundle->show();
    expected.insert(expected.end(), sound.begin(), sound.end());
    EXPECT_EQ(platform.sounds.log, expected);
    EXPECT_EQ(bundle->DirNameText->Text(), "site");
    EXPECT_EQ(bundle->FileNameText->Text(), "page");
}

// Neither button is the cancel or default button: Escape and Enter in a box do
// nothing; Enter on a button presses it; the close box acts as Cancel.
TEST_F(BundleTest, KeysAndTheCloseBoxActOnlyAsTheButtonsDo) {
    bundle->show();
    bundle->DirNameText->setFocus();
    QTest::keyClick(bundle->DirNameText, Qt::Key_Escape);
    QTest::keyClick(bundle->DirNameText, Qt::Key_Return);
    EXPECT_TRUE(bundle->isVisible());
    EXPECT_TRUE(platform.messageBoxes.calls.empty());

    bundle->FinishedButton->setFocus();
    QTest::keyClick(bundle->FinishedButton, Qt::Key_Return);
    EXPECT_EQ(messages(),
              std::vector<std::string>{std::string(kNotEnough) + "|" + kNoDirectory + "|0"});
    EXPECT_TRUE(bundle->isVisible());

    bundle->close();
    EXPECT_FALSE(bundle->isVisible());
    std::vector<std::string> expected = sound;
    expected.push_back("close");
    EXPECT_EQ(platform.sounds.log, expected);
}

TEST_F(BundleTest, WithSoundsTurnedOffTheDialogGivesNoSoundCommand) {
    window.OptionsWindow = &shell::OptionsForm();
    window.OptionsWindow->SoundsCheck->setValue(1);
    finish("site", "");      // refused: the dialog stays
    finish("site", "a.htm"); // bundled
    bundle->show();
    bundle->CancelButton_Click();
    window.OptionsWindow->SoundsCheck->setValue(0);
    EXPECT_TRUE(platform.sounds.log.empty());
    EXPECT_TRUE(exists(dir + "site/a.htm"));
}

// Names that do not pass: the message, the file-name box afterwards and its
// focus; the dialog stays open, its sound plays on, nothing is created.
TEST_F(BundleTest, NamesThatDoNotPassAreRefusedWithTheirMessage) {
    struct Case {
        const char* directory;
        const char* file;
        const char* title;
        const char* text;
        const char* fileAfter;
        bool focusFile;
    };
    const Case cases[] = {
        {"", "index.htm", kNotEnough, kNoDirectory, "index.htm", false},
        {"", "", kNotEnough, kNoDirectory, "", false},
        {"site", "", kNotEnough, kNoFile, "", false},
        {"site", "index", kUnconventional, kNoExtension, "index.htm", true},
        {"site", "page.txt", kUnconventional, kNoExtension, "page.txt.htm", true},
        {"site", ".htm", kUnconventional, kNoName, ".htm", true},
        {"site", ".HTML", kUnconventional, kNoName, ".HTML", true},
        {"site", "sub/page.htm", kUnconventional, kNotBare, "sub/page.htm", true},
        {"site", "../page.htm", kUnconventional, kNotBare, "../page.htm", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.directory) + " | " + c.file);
        platform.messageBoxes.calls.clear();
        bundle->Drive1->setFocus(); // somewhere else than the file-name box
        finish(c.directory, c.file);
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        EXPECT_EQ(platform.messageBoxes.calls[0].title, c.title);
        EXPECT_EQ(platform.messageBoxes.calls[0].text, c.text);
        EXPECT_EQ(platform.messageBoxes.calls[0].style, platform::MbOkOnly);
        EXPECT_EQ(bundle->FileNameText->Text(), c.fileAfter);
        EXPECT_EQ(bundle->focusWidget() == bundle->FileNameText, c.focusFile);
        EXPECT_TRUE(bundle->isVisible());
        EXPECT_EQ(tree(), std::set<std::string>{});
    }
    EXPECT_EQ(platform.sounds.log, sound);
    EXPECT_EQ(window.SaveFileName, "");
    EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
}

TEST_F(BundleTest, NameWithoutExtensionGetsItAndTheSecondFinishedBundles) {
    finish("site", "index");
    EXPECT_EQ(bundle->FileNameText->Text(), "index.htm");
    EXPECT_TRUE(bundle->isVisible());
    EXPECT_FALSE(exists(dir + "site"));

    bundle->FinishedButton_Click();
    EXPECT_EQ(platform.messageBoxes.calls.size(), 1u);
    EXPECT_FALSE(bundle->isVisible());
    EXPECT_EQ(tree(), (std::set<std::string>{"site", "site/index.htm", "site/index.htm.fld"}));
    EXPECT_EQ(window.UsualFileName, dir + "site/index.htm");
}

TEST_F(BundleTest, ExtensionInCapitalsIsAcceptedUnchanged) {
    finish("site", "INDEX.HTML");
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_EQ(bundle->FileNameText->Text(), "INDEX.HTML");
    EXPECT_EQ(tree(), (std::set<std::string>{"site", "site/INDEX.HTML", "site/INDEX.HTML.fld"}));
}

// A directory that exists, a parent that is missing, a place that cannot be
// reached or written: the error-75 message; nothing is written anywhere and
// the dialog stays open with its sound.
TEST_F(BundleTest, DirectoryThatCannotBeCreatedGivesTheAccessError) {
    QDir().mkpath(docs_test::qt(dir + "site"));
    writeBytes(dir + "site/keep.txt", "kept");
    QDir().mkpath(docs_test::qt(dir + "locked"));
    QFile::setPermissions(docs_test::qt(dir + "locked"), QFile::ReadOwner | QFile::ExeOwner);
    const std::set<std::string> before = tree();

    struct Case {
        std::string drive;
        std::string directory;
    };
    std::vector<Case> cases = {
        {drive, "site"},                // exists already
        {drive, ".."},                  // exists already
        {drive, "missing/site"},        // a level before the last is missing
        {drive + "/unmounted", "site"}, // a place that is not there
        {"/sys", "korvu-bundle-test"},  // a place nobody may write to
    };
    if (::geteuid() != 0) // root may write anywhere
        cases.push_back({drive + "/locked", "site"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive + " | " + c.directory);
        platform.messageBoxes.calls.clear();
        bundle->Drive1->setPlaces({c.drive});
        finish(c.directory, "page.htm");
        EXPECT_EQ(messages(),
                  std::vector<std::string>{std::string(kAccessTitle) + "|" + kAccess + "|0"});
        EXPECT_TRUE(bundle->isVisible());
        EXPECT_EQ(tree(), before);
    }
    QFile::setPermissions(docs_test::qt(dir + "locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readBytes(dir + "site/keep.txt"), "kept");
    EXPECT_EQ(platform.sounds.log, sound);
    EXPECT_EQ(window.SaveFileName, "");
    EXPECT_EQ(window.FileDisplayCombo->ListCount(), 0);
}

// The directory name is path text only: no shell sees it, "/" reaches into
// folders that exist, ".." is a folder name like any other. The page and its
// field file land in the directory created, and nothing else is written.
TEST_F(BundleTest, DirectoryNameIsPathTextOnly) {
    QDir().mkpath(docs_test::qt(dir + "levels"));
    QDir().mkpath(docs_test::qt(dir + "sub"));
    struct Case {
        std::string directory;
        std::string created; // relative to the temporary folder
    };
    const Case cases[] = {
        {"levels/new", "levels/new"},
        {"sub/../beside", "beside"},
        {"a b;$(touch pwned)`touch pwned2`|&*?<>'\"\\",
         "a b;$(touch pwned)`touch pwned2`|&*?<>'\"\\"},
        {"ünï €", "ünï €"},
        {"trailing/", "trailing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        platform.messageBoxes.calls.clear();
        std::set<std::string> expected = tree();
        expected.insert(c.created);
        expected.insert(c.created + "/page.htm");
        expected.insert(c.created + "/page.htm.fld");
        finish(c.directory, "page.htm");
        EXPECT_TRUE(platform.messageBoxes.calls.empty());
        EXPECT_FALSE(bundle->isVisible());
        EXPECT_EQ(tree(), expected);
        EXPECT_EQ(window.SaveFileName, drive + "/" + c.directory + "/page.htm");
    }
}

// A directory that cannot be created for another reason than the access
// error (a name too long, a loop of links on the way): told with the system's
// reason, nothing created, the dialog stays, and its sound is closed.
TEST_F(BundleTest, DirectoryNotCreatedForAnotherReasonIsReportedAndEndsTheSound) {
    ASSERT_TRUE(QFile::link(docs_test::qt(dir + "loop"), docs_test::qt(dir + "loop")));
    const std::set<std::string> before = tree();
    struct Case {
        std::string drive;
        std::string directory;
    };
    const Case cases[] = {
        {drive, std::string(300, 'd')}, // too long a name
        {drive + "/loop", "site"},      // the place is a link to itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drive + " | " + c.directory.substr(0, 10));
        platform.messageBoxes.calls.clear();
        platform.sounds.log.clear();
        bundle->hide(); // shown again by finish(): its sound starts again
        bundle->Drive1->setPlaces({c.drive});
        finish(c.directory, "page.htm");
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        const fakes::MessageCall& call = platform.messageBoxes.calls[0];
        EXPECT_EQ(call.title, "Directory Not Created");
        EXPECT_EQ(call.style, platform::MbOkOnly);
        const std::string start =
            "The directory " + c.drive + "/" + c.directory + " could not be created.\r";
        EXPECT_EQ(call.text.substr(0, start.size()), start);
        EXPECT_GT(call.text.size(), start.size() + 1) << "the reason is missing";
        EXPECT_TRUE(bundle->isVisible());
        EXPECT_EQ(tree(), before);
        std::vector<std::string> expected = sound;
        expected.push_back("close");
        EXPECT_EQ(platform.sounds.log, expected);
    }
    EXPECT_EQ(window.SaveFileName, "");
}

// A Cool Multi-Link page with a heading picture that has a sound: the page,
// its field file, the picture, the sound and the style image; afterwards the
// page is the current file and heads the recent files.
TEST_F(BundleTest, CoolMultiLinkPageWithPictureAndSound) {
    const std::string cool = docs_test::styleImageInProgramDir("cool.gif");
    QDir().mkpath(docs_test::qt(dir + "art"));
    writeBytes(dir + "art/head.gif", "GIF89a heading picture");
    writeBytes(dir + "art/hello.wav", "RIFF hello");
    window.FillFileDisplayCombo(dir + "earlier.htm");
    window.RadioMulti->setValue(true);
    window.RadioCool->setValue(true);
    window.Multitxt[0]->setText("Cool Page");
    window.Multitxt[1]->setText("Welcome");
    window.MultiPicPath = dir + "art/head.gif";
    window.MultiPicName = "head.gif";
    window.MultiSoundPath = dir + "art/hello.wav";
    window.MultiSoundName = "hello.wav";

    finish("cool site", "cool.htm");

    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    const std::string site = dir + "cool site/";
    EXPECT_EQ(tree(), (std::set<std::string>{"art", "art/head.gif", "art/hello.wav", "cool site",
                                             "cool site/cool.gif", "cool site/cool.htm",
                                             "cool site/cool.htm.fld", "cool site/head.gif",
                                             "cool site/hello.wav"}));
    EXPECT_EQ(readBytes(site + "cool.htm"),
              "<HTML>\r\n"
              "<HEAD>\r\n"
              "<TITLE>Cool Page</TITLE>\r\n"
              "</HEAD>\r\n"
              "<BODY BACKGROUND=\"cool.gif\" TEXT=\"#\" >\r\n"
              "<CENTER><A HREF=\"hello.wav\"><IMG SRC=\"head.gif\" ALIGN=middle></A></CENTER>\r\n"
              "<CENTER><H1>Cool Page</H1></CENTER>\r\n"
              "<CENTER><TABLE><TD>Welcome\r\n"
              "</TD><TR></TABLE></CENTER><CENTER><TABLE></TABLE></CENTER>\r\n"
              "</BODY>\r\n"
              "</HTML>");
    EXPECT_EQ(readBytes(site + "cool.htm.fld"),
              "multi\r\n"
              "*****\r\n"
              "Cool Page\r\n"
              "*****\r\n"
              "Welcome\r\n"
              "*****\r\n"
              "\r\n"
              "*****\r\n"
              "\r\n"
              "*****\r\n"
              "\r\n"
              "*****\r\n"
              "\r\n"
              "*****\r\n" +
                  dir + "art/head.gif\r\n" +
                  "head.gif\r\n"
                  "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // linked pictures
                  "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" // linked sounds
                  "\r\n"                             // text colour hex
                  "BFBFBF\r\n"
                  " 0\r\n"
                  " 12566463\r\n"
                  "http://\r\n"
                  "http://\r\n"
                  "http://\r\n"
                  "http://\r\n"
                  "Cool\r\n");
    EXPECT_EQ(readBytes(site + "head.gif"), "GIF89a heading picture");
    EXPECT_EQ(readBytes(site + "hello.wav"), "RIFF hello");
    EXPECT_EQ(readBytes(site + "cool.gif"), readBytes(cool));

    EXPECT_EQ(window.MultiFileName, site + "cool.htm");
    EXPECT_EQ(window.FileNameText->Text(), site + "cool.htm");
    EXPECT_EQ(rows(window.FileDisplayCombo),
              (std::vector<std::string>{site + "cool.htm", dir + "earlier.htm", "", ""}));
    EXPECT_EQ(window.OldFiles[0], site + "cool.htm");
    EXPECT_FALSE(bundle->isVisible());
    std::vector<std::string> expected = sound;
    expected.push_back("close");
    EXPECT_EQ(platform.sounds.log, expected);
}

// Slot names come from the page's fields, which an edited field file sets: a
// name that is not a bare file name copies nothing, so no copy lands outside
// the new directory.
TEST_F(BundleTest, SlotNamesThatAreNoBareFileNamesCopyNothing) {
    QDir().mkpath(docs_test::qt(dir + "art"));
    writeBytes(dir + "art/pic.gif", "picture");
    writeBytes(dir + "art/snd.wav", "sound");
    window.RadioMulti->setValue(true);
    window.MultiPicPath = dir + "art/pic.gif";
    window.MultiPicName = "../escaped.gif";
    window.MultiLink1PicPath = dir + "art/pic.gif";
    window.MultiLink1PicName = "..";
    window.MultiLink2PicPath = dir + "art/pic.gif";
    window.MultiLink2PicName = ".";
    window.MultiLink3PicPath = dir + "art/pic.gif";
    window.MultiLink3PicName = dir + "art/absolute.gif";
    window.MultiSoundPath = dir + "art/snd.wav";
    window.MultiSoundName = "deeper/snd.wav";
    window.MultiLink4SoundPath = dir + "art/snd.wav";
    window.MultiLink4SoundName = "fine.wav";

    finish("site", "page.htm");

    EXPECT_EQ(tree(),
              (std::set<std::string>{"art", "art/pic.gif", "art/snd.wav", "site", "site/fine.wav",
                                     "site/page.htm", "site/page.htm.fld"}));
}

} // namespace
