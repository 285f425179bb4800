// The Preview button: the preview folder, the browser conversation, starting
// the browser, and the choice of browser when neither works.
#include "platform/controls/controls.h"
#include "platform/dde.h"
#include "platform/launcher.h"
#include "publish/browser.h"
#include "shell/frmmain.h"
#include "shell/settingsfile.h"
#include "support/diskfiles.h"
#include "support/fake_browser.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;
using diskfiles::readBytes;
using diskfiles::writeBytes;
using fakes::FakeBrowser;

namespace {

// The three captions of the browser-choice road. branchSText goes with a browser program that
// could not be started, and branchPText with a browser conversation that could not be prepared, as
// the tests below pair them.
const char* const notFoundTitle = "Your Browser's executable file couldn't be found.";
const char* const branchSText = "You will need to select your Browser path again.";
const char* const branchPText =
    "Your browser's executable file could not be found. Please select it.";

// Returns the bare names of the entries directly in folder, without recursing. A missing folder
// gives an empty set, because the error_code overload of directory_iterator reports the failure
// instead of throwing, so the comparisons still work when no page was written.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

// access with F_OK tests existence only, true for files and folders alike. It is used both to wait
// for a file to appear and to confirm that one was never made.
bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// A file dialog that runs a step of the test each time it is shown.
class DialogsWithHook : public fakes::CommonDialogs {
public:
    // Runs before each dialog is answered, in the moment between the failure message and the
    // retry, so a test can change services there. Left empty, the dialog behaves exactly like the
    // base fake.
    std::function<void()> onShow;
    platform::DialogAnswer run(const platform::DialogRequest& request) override {
        if (onShow)
            onShow();
        // The answer still comes from the base fake, so queued choose and cancel calls and the
        // recorded requests work as in the plain fake.
        return fakes::CommonDialogs::run(request);
    }
};

// Each test gets a fresh temporary root, a program directory holding the three style images, the
// settings and browser paths in the shell globals, and a loaded main window whose conversations go
// through a socket client over ddeFolder.
class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        // An invalid temporary directory would put every path below under a bad root, so the test
        // stops here.
        ASSERT_TRUE(tmp.isValid());
        fs::create_directories(programDir);
        // The images are copied from the build's program directory so a test can delete one
        // without touching the originals. These three names are the ones the style cases below
        // expect to see copied.
        for (const char* image : {"classic.gif", "modern.gif", "cool.gif"})
            fs::copy_file(std::string(KORVU_PROGRAM_DIR) + "/" + image, programDir + "/" + image);
        // These globals are set before Form_Load so that the window starts with this directory,
        // settings file and browser path in place.
        shell::setProgramDirectory(programDir);
        shell::IniFile = programDir + "/Korvus.ini";
        // This browser path names no real file. The fixture's launcher only records the start, so
        // tests that need a real start install a ProcessLauncher instead.
        shell::BrowserPath = "/opt/web/viewer.bin";
        window.Form_Load();
    }
    void TearDown() override {
        // Closes the conversation that a preview may leave open before the browser fakes and
        // client are destroyed, then clears the globals so that the next test starts from empty
        // values.
        CloseBrowserConversation();
        shell::setProgramDirectory("");
        shell::IniFile.clear();
        shell::BrowserPath.clear();
    }

    // A source file of a slot, holding its own name.
    std::string source(const std::string& relative) {
        // Each source file's bytes are its own relative path. A copy in the preview folder
        // therefore shows by its content which source it came from, as the two same.gif sources
        // below do.
        const std::string path = root + "/sources/" + relative;
        writeBytes(path, relative);
        return path;
    }

    // Requires exactly one message box. The size check is an ASSERT so that the indexed reads
    // below never run on an empty list.
    void expectOneMessage(const std::string& text, int style, const std::string& title) {
        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        EXPECT_EQ(platform.messageBoxes.calls[0].text, text);
        EXPECT_EQ(platform.messageBoxes.calls[0].style, style);
        EXPECT_EQ(platform.messageBoxes.calls[0].title, title);
    }

    // Checks the fields the browser-choice dialog must carry. The flags are compared as a single
    // number.
    void expectBrowserChoice(const platform::DialogRequest& request) {
        EXPECT_EQ(request.kind, platform::DialogKind::Open);
        EXPECT_EQ(request.flags, 0x1406);
        EXPECT_EQ(request.title, "Select Browser Path.");
        EXPECT_EQ(request.filter, "(EXE) *.exe| *.exe");
    }

    QTemporaryDir tmp;
    // Reads tmp, which is declared above and therefore constructed first; this initialisation
    // relies on that member order.
    std::string root = tmp.path().toStdString();
    // Blanks and a non-ASCII letter in the program directory reach the page's path.
    std::string programDir = root + "/Korvu program \xC3\xA9";
    // tempDir ends in a slash, so page and the paths expected in messages are built by plain
    // concatenation.
    std::string tempDir = programDir + "/temp/";
    std::string page = tempDir + "temp.htm";
    // The socket client and every FakeBrowser meet in this folder. A browser listening there under
    // a service name is what answers a conversation.
    std::string ddeFolder = root + "/dde";

    fakes::Platform platform;
    platform::SocketDdeClient dde{ddeFolder};
    // Makes the socket client the conversation service. Because it is declared after dde and
    // before window, it is destroyed before dde, and the window is built while it is in place.
    platform::ScopedServices ddeGuard{{.dde = &dde}};
    frmMain window;
};

TEST_F(Preview, PlainStandardPageWritesOnlyThePageAndStartsTheBrowser) {
    window.usualtxt[0]->setText("Hello");
    window.PreviewButton_Click();

    // With no picture, sound or style set, nothing but the page is copied.
    EXPECT_EQ(filesIn(tempDir), std::set<std::string>{"temp.htm"});
    const std::string written = readBytes(page);
    EXPECT_EQ(written, window.StoreTextBox.Text()); // the page stays in the buffer
    EXPECT_NE(written.find("<TITLE>Hello</TITLE>"), std::string::npos);
    ASSERT_EQ(platform.launcher.starts.size(), 1u);
    // No FakeBrowser listens, so no conversation is answered and the browser program is started
    // with the page path as its only argument.
    EXPECT_EQ(platform.launcher.starts[0].program, "/opt/web/viewer.bin");
    EXPECT_EQ(platform.launcher.starts[0].argument, page);
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_TRUE(platform.dialogs.requests.empty());
}

// Each case builds its own window, so the fixture's window and the state of earlier cases play no
// part.
TEST_F(Preview, CopiesTheFormatsSlotFilesAndStyleImage) {
    struct Case {
        const char* name;
        std::function<void(frmMain&)> arrange;
        std::set<std::string> files; // in the preview folder afterwards
        std::vector<std::pair<std::string, std::string>> contents; // file, bytes
    };
    const Case cases[] = {
        {"Standard, Classic",
         [&](frmMain& w) {
             w.RadioUsual->setValue(true);
             w.UsualPicPath = source("art/logo.gif");
             w.UsualPicName = "logo.gif";
             w.UsualSoundPath = source("snd/hi.wav");
             w.UsualSoundName = "hi.wav";
             w.UsualStyle = "Classic";
         },
         {"classic.gif", "hi.wav", "logo.gif", "temp.htm"},
         {{"logo.gif", "art/logo.gif"}, {"hi.wav", "snd/hi.wav"}}},
        {"Columns, Modern, sound file missing",
         [&](frmMain& w) {
             w.RadioColumns->setValue(true);
             w.ColumnsPicPath = source("col.jpg");
             w.ColumnsPicName = "col.jpg";
             // This sound path was never written. No sound file appears and no message is shown,
             // so the copy is skipped silently.
             w.ColumnsSoundPath = root + "/gone/gone.wav";
             w.ColumnsSoundName = "gone.wav";
             w.ColumnsStyle = "Modern";
         },
         {"col.jpg", "modern.gif", "temp.htm"},
         {{"col.jpg", "col.jpg"}}},
        {"Multi-Link, Cool, the later of two same names wins",
         [&](frmMain& w) {
             w.RadioMulti->setValue(true);
             w.MultiPicPath = source("head.gif");
             w.MultiPicName = "head.gif";
             w.MultiLink1PicPath = source("a/one.gif");
             w.MultiLink1PicName = "one.gif";
             w.MultiLink2PicPath = source("first/same.gif");
             w.MultiLink2PicName = "same.gif";
             // Links 2 and 4 share a name. The later slot's copy overwrites the earlier one, as
             // the expected content last/same.gif shows.
             w.MultiLink4PicPath = source("last/same.gif");
             w.MultiLink4PicName = "same.gif";
             w.MultiSoundPath = source("head.wav");
             w.MultiSoundName = "head.wav";
             w.MultiLink3SoundPath = source("three.wav");
             w.MultiLink3SoundName = "three.wav";
             w.MultiStyle = "Cool";
         },
         {"cool.gif", "head.gif", "head.wav", "one.gif", "same.gif", "temp.htm", "three.wav"},
         {{"same.gif", "last/same.gif"}, {"three.wav", "three.wav"}}},
        {"Bulleted, Standard: a name without path, a path without name",
         [&](frmMain& w) {
             w.RadioBulleted->setValue(true);
             // A name without a path, and a path without a name, both copy nothing: a slot needs
             // both to be copied.
             w.BulletedPicName = "nowhere.gif";
             w.BulletedSoundPath = source("unnamed.wav");
             w.BulletedStyle = "Standard";
         },
         {"temp.htm"},
         {}},
        {"Standard, a style the program does not know",
         [&](frmMain& w) {
             w.RadioUsual->setValue(true);
             // Style names match by case. A lowercase classic copies no style image.
             w.UsualStyle = "classic";
         },
         {"temp.htm"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preview folder is removed before each case so that copies from one case cannot show
        // up in the next.
        fs::remove_all(programDir + "/temp");
        frmMain w;
        w.Form_Load();
        c.arrange(w);
        w.PreviewButton_Click();
        EXPECT_EQ(filesIn(tempDir), c.files);
        for (const auto& [file, bytes] : c.contents)
            EXPECT_EQ(readBytes(tempDir + file), bytes) << file;
        // platform is the fixture's fake and is shared by all cases, so an empty list after each
        // case means no case showed a message.
        EXPECT_TRUE(platform.messageBoxes.calls.empty());
    }
}

TEST_F(Preview, NamesFromAPageCannotPlaceCopiesOutsideThePreviewFolder) {
    // A field file may set any text as a slot's name.
    window.UsualPicPath = source("evil.gif");
    // Joined to tempDir as it stands, this name would reach the program directory. The checks
    // below show that neither it nor the bare .. produces a copy, inside or above the preview
    // folder, and the preview still starts the browser.
    window.UsualPicName = "../evil.gif";
    window.UsualSoundPath = source("evil.wav");
    window.UsualSoundName = "..";
    window.PreviewButton_Click();

    EXPECT_EQ(filesIn(tempDir), std::set<std::string>{"temp.htm"});
    EXPECT_FALSE(exists(programDir + "/evil.gif"));
    EXPECT_EQ(platform.launcher.starts.size(), 1u);
}

TEST_F(Preview, AMissingStyleImageIsSkippedSilently) {
    fs::remove(programDir + "/classic.gif");
    // The Classic style is chosen and its image deleted. The page is still written and shown, and
    // no message reports the missing image.
    window.RadioClassic->setValue(true);
    window.PreviewButton_Click();

    EXPECT_EQ(filesIn(tempDir), std::set<std::string>{"temp.htm"});
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
    EXPECT_EQ(platform.launcher.starts.size(), 1u);
}

TEST_F(Preview, ASecondPreviewReplacesThePageAndKeepsTheFirstPagesFiles) {
    window.usualtxt[0]->setText("First");
    window.UsualPicPath = source("first.gif");
    window.UsualPicName = "first.gif";
    window.PreviewButton_Click();

    window.usualtxt[0]->setText("Second");
    window.UsualPicPath = source("second.gif");
    window.UsualPicName = "second.gif";
    window.PreviewButton_Click();

    // The preview folder is not emptied between previews, so the first picture stays while
    // temp.htm is rewritten whole and keeps nothing of the first title.
    EXPECT_EQ(filesIn(tempDir), (std::set<std::string>{"first.gif", "second.gif", "temp.htm"}));
    const std::string written = readBytes(page);
    EXPECT_NE(written.find("<TITLE>Second</TITLE>"), std::string::npos);
    EXPECT_EQ(written.find("First"), std::string::npos);
    EXPECT_EQ(platform.launcher.starts.size(), 2u);
}

TEST_F(Preview, ABrowserThatAnswersIsAskedAndNotStarted) {
    // The service name is the browser file's name without its extension, viewer from viewer.bin.
    // Because that service answers, the page goes through WWW_ShowFile, then WWW_Activate, and the
    // program is not started.
    FakeBrowser browser(ddeFolder, "viewer");
    ASSERT_TRUE(browser.listening());
    window.PreviewButton_Click();

    // The browser side records the end of a conversation on its own, so the test waits for one
    // ended conversation before reading them.
    ASSERT_TRUE(browser.waitUntilEnded(1));
    const auto conversations = browser.conversations();
    ASSERT_EQ(conversations.size(), 2u);
    EXPECT_EQ(conversations[0].topic, "WWW_ShowFile");
    // The path goes unquoted, blanks and all.
    EXPECT_EQ(conversations[0].items, std::vector<std::string>{page + ",text/html,-1,"});
    EXPECT_TRUE(conversations[0].ended);
    EXPECT_EQ(conversations[1].topic, "WWW_Activate");
    // 49 is the code of the reply's first byte, the character 1, as the next test shows.
    EXPECT_EQ(conversations[1].items, std::vector<std::string>{"49,0"});
    EXPECT_FALSE(conversations[1].ended); // left open until the next preview
    EXPECT_TRUE(platform.launcher.starts.empty());
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
}

TEST_F(Preview, TheActivateItemCarriesTheCodeOfTheReplysFirstByte) {
    // The service name is used exactly as given, in upper case here.
    FakeBrowser browser(ddeFolder, "VIEW");
    ASSERT_TRUE(browser.listening());
    // The item is the reply's first byte as an unsigned number followed by ,0. An empty reply and
    // a NUL byte both give 0, and the byte 0xC3 gives 195 rather than a negative value.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "49,0"},
        {"", "0,0"},
        {std::string("\x01rest", 5), "1,0"},
        {std::string("\0", 1), "0,0"},
        {"\xC3\xA9", "195,0"},
    };
    // call counts the finished calls. Each call adds two conversations, so call k's ShowFile is at
    // index 2k and its Activate at 2k+1.
    std::size_t call = 0;
    for (const auto& [reply, item] : cases) {
        SCOPED_TRACE(item);
        browser.setReply(reply);
        // A path holding a blank and a comma is passed unchanged.
        EXPECT_TRUE(ShowFileInBrowser("VIEW", "/srv/a b,c.htm"));
        const auto conversations = browser.conversations();
        ASSERT_EQ(conversations.size(), 2 * call + 2);
        EXPECT_EQ(conversations[2 * call].items,
                  std::vector<std::string>{"/srv/a b,c.htm,text/html,-1,"});
        EXPECT_EQ(conversations[2 * call + 1].topic, "WWW_Activate");
        EXPECT_EQ(conversations[2 * call + 1].items, std::vector<std::string>{item});
        ++call;
    }
    // Each call ended the conversation that the call before left open.
    ASSERT_TRUE(browser.waitUntilEnded(2 * call - 1));
    const auto conversations = browser.conversations();
    for (std::size_t i = 0; i + 1 < conversations.size(); ++i)
        EXPECT_TRUE(conversations[i].ended) << i;
    EXPECT_FALSE(conversations.back().ended);
}

TEST_F(Preview, NoProgramAnsweringMeansFalseAndNothingSent) {
    // Only a service named like the browser answers. other does not answer viewer, and an empty
    // name finds no service, so neither call opens a conversation with it.
    FakeBrowser other(ddeFolder, "other");
    ASSERT_TRUE(other.listening());
    EXPECT_FALSE(ShowFileInBrowser("viewer", page));
    EXPECT_FALSE(ShowFileInBrowser("", page));
    EXPECT_TRUE(other.conversations().empty());
}

// A conversation step that throws is skipped like one that gets no answer:
// without the "WWW_ShowFile" conversation the browser counts as not asked (and
// is started); a request that throws still counts as asked, and "WWW_Activate"
// follows.
TEST_F(Preview, AConversationStepThatThrowsIsSkipped) {
    // A conversation whose one request always throws.
    struct Conversation : platform::DdeConversation {
        std::optional<std::string> request(const std::string&, platform::DdeDeadline) override {
            throw std::runtime_error("the connection broke");
        }
    };
    // Records each topic it is asked for before it may throw, so the test sees which steps were
    // tried.
    struct Client : platform::DdeClient {
        bool initiateThrows = false;
        std::vector<std::string> topics;
        std::unique_ptr<platform::DdeConversation>
        initiate(const std::string&, const std::string& topic, platform::DdeDeadline) override {
            topics.push_back(topic);
            if (initiateThrows)
                throw std::runtime_error("no socket");
            return std::make_unique<Conversation>();
        }
    };
    struct Case {
        bool initiateThrows;
        bool asked;
        std::vector<std::string> topics;
    };
    // When initiate throws, ShowFile counts as not asked, the call returns false and Activate is
    // never tried. When only the request throws, the call returns true and Activate is still
    // initiated.
    const Case cases[] = {
        {true, false, {"WWW_ShowFile"}},
        {false, true, {"WWW_ShowFile", "WWW_Activate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initiateThrows);
        Client client;
        client.initiateThrows = c.initiateThrows;
        const platform::ScopedServices guard({.dde = &client});
        EXPECT_EQ(ShowFileInBrowser("viewer", page), c.asked);
        EXPECT_EQ(client.topics, c.topics);
        // Closes any conversation left open while this case's client is still installed, before
        // the guard and the client go out of scope.
        CloseBrowserConversation();
    }
}

// A browser that is stuck holds the window a second at most, with the outcome
// of a browser that fails in the same place: an unacknowledged topic is no
// answer, so the browser program is started; an unanswered request still
// counts as asked. The time is bounded loosely, so that a busy machine cannot
// fail the test while a window held for seconds still does; the second itself
// is the deadline the next test checks.
TEST_F(Preview, AStuckBrowserHoldsTheWindowASecondAtMost) {
    FakeBrowser browser(ddeFolder, "viewer");
    ASSERT_TRUE(browser.listening());
    struct Case {
        FakeBrowser::Behaviour behaviour;
        std::size_t starts;
    };
    // NeverAcknowledge leaves the topic unanswered, so the program is started once. NeverReply
    // leaves the request unanswered, which still counts as asked, so nothing is started.
    const Case cases[] = {
        {FakeBrowser::Behaviour::NeverAcknowledge, 1},
        {FakeBrowser::Behaviour::NeverReply, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behaviour));
        // Clears the starts so that each case counts only its own preview.
        platform.launcher.starts.clear();
        browser.setBehaviour(c.behaviour);
        const auto start = std::chrono::steady_clock::now();
        window.PreviewButton_Click();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(platform.launcher.starts.size(), c.starts);
        EXPECT_TRUE(platform.messageBoxes.calls.empty());
    }
    const auto conversations = browser.conversations();
    // conversations[0] is the unacknowledged one, which carries no items because nothing was sent.
    // conversations[1] is the NeverReply case's ShowFile, which did carry the page.
    ASSERT_GE(conversations.size(), 2u);
    EXPECT_TRUE(conversations[0].items.empty());
    EXPECT_EQ(conversations[1].topic, "WWW_ShowFile");
    EXPECT_EQ(conversations[1].items, std::vector<std::string>{page + ",text/html,-1,"});
}

// Both conversations wait for the browser until one deadline, a second after
// the exchange began. The browser here answers at once, so nothing waits and
// the deadline is read, not timed.
TEST_F(Preview, TheWholeExchangeHasOneDeadlineASecondAhead) {
    // This client answers at once and records each step together with the deadline it was given.
    // Steps 0 and 2 are the initiates, and the other two belong to the conversations they opened.
    fakes::DdeClient client;
    platform::ScopedServices answering({.dde = &client});
    const auto before = std::chrono::steady_clock::now();
    window.PreviewButton_Click();
    const auto after = std::chrono::steady_clock::now();

    ASSERT_EQ(client.steps.size(), 4u);
    EXPECT_EQ(client.steps[0].what, "initiate viewer WWW_ShowFile");
    EXPECT_EQ(client.steps[2].what, "initiate viewer WWW_Activate");
    const platform::DdeDeadline deadline = client.steps[0].deadline;
    for (const fakes::DdeClient::Step& step : client.steps)
        EXPECT_TRUE(step.deadline == deadline) << step.what;
    // Together, these two bounds place the deadline one second after a moment inside the click.
    // For example, a deadline taken at time t+1s passes both checks whenever t lies between before
    // and after.
    EXPECT_GE(deadline - before, std::chrono::seconds(1));
    EXPECT_LE(deadline - after, std::chrono::seconds(1));
    EXPECT_TRUE(platform.launcher.starts.empty());
}

TEST_F(Preview, ABrowserThatCannotBeStartedLeadsToTheBrowserChoiceOnce) {
    // A real launcher is used. Each of the four paths fails to start, whether empty, missing, a
    // file without the execute bit, or a folder, and each leads once to branchSText and one choice
    // dialog.
    platform::ProcessLauncher launcher;
    platform::ScopedServices realLauncher({.launcher = &launcher});
    const std::string plain = root + "/notes.txt";
    // Mode 0644 gives no execute bit, so the script line at the top does not make the file
    // runnable.
    writeBytes(plain, "#!/bin/sh\nexit 0\n", 0644);
    fs::create_directories(root + "/folder");
    for (const std::string& path : {std::string(), root + "/missing", plain, root + "/folder"}) {
        SCOPED_TRACE(path);
        platform.messageBoxes.calls.clear();
        platform.dialogs.requests.clear();
        shell::BrowserPath = path;
        // Reset on every pass, because the cancelled choice sets it to 1.
        window.BrowserCancelled = 0;
        platform.dialogs.cancel();
        window.PreviewButton_Click();

        expectOneMessage(branchSText, platform::MbOkOnly + platform::MbExclamation, notFoundTitle);
        ASSERT_EQ(platform.dialogs.requests.size(), 1u);
        expectBrowserChoice(platform.dialogs.requests[0]);
        EXPECT_EQ(window.BrowserCancelled, 1); // this road leaves the flag as the choice set it
        EXPECT_EQ(shell::BrowserPath, path);
    }
    // A cancelled choice writes no settings file.
    EXPECT_FALSE(exists(programDir + "/Korvus.ini"));
}

TEST_F(Preview, AChosenBrowserIsStoredButThePageWaitsForTheNextPreview) {
    // The start fails, so the chosen path is stored in the global and written to the settings file
    // as a single section. No second start is tried, so the one recorded start is the failed first
    // attempt.
    platform.launcher.succeed = false;
    platform.dialogs.choose("/usr/bin/chromium");
    window.PreviewButton_Click();

    expectOneMessage(branchSText, platform::MbOkOnly + platform::MbExclamation, notFoundTitle);
    EXPECT_EQ(shell::BrowserPath, "/usr/bin/chromium");
    EXPECT_EQ(readBytes(programDir + "/Korvus.ini"),
              "[TheBrowserPath]\r\nBrowserPath=/usr/bin/chromium\r\n");
    EXPECT_EQ(platform.launcher.starts.size(), 1u); // no new attempt
    EXPECT_EQ(window.BrowserCancelled, 0);
}

TEST_F(Preview, TheBrowserGetsThePagePathAsItsOneArgument) {
    // A real launcher runs a script. The script writes the argument count on one line, then each
    // argument ended by a NUL. It writes to a .tmp file first and renames it, so the record never
    // appears half-written.
    platform::ProcessLauncher launcher;
    platform::ScopedServices realLauncher({.launcher = &launcher});
    // A stand-in browser that records how many arguments it got and each one,
    // ended by a NUL byte.
    const std::string record = root + "/argv.out";
    // The browser path itself holds a blank and double quotes, and the script must still run from
    // it.
    shell::BrowserPath = root + "/web tools/my \"browser\"";
    writeBytes(shell::BrowserPath,
               "#!/bin/sh\n"
               "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"" +
                   record + ".tmp\" && mv \"" + record + ".tmp\" \"" + record + "\"\n",
               0755);
    const std::string pwned = root + "/pwned";
    // The directories hold quotes, a semicolon, command substitution, backticks, and the
    // characters &, | and >, plus non-ASCII bytes. The page path must reach the script as one
    // argument, and none of the embedded touch commands may run.
    const std::string programDirs[] = {
        root + "/it's \"quoted\"",
        root + "/a; touch " + pwned + ";",
        root + "/$(touch " + pwned + ") `touch " + pwned + "` & | >",
        root + "/p\xC3\xA4gina \xD1\x81\xD1\x82\xD1\x80",
    };
    for (const std::string& dir : programDirs) {
        SCOPED_TRACE(dir);
        fs::create_directories(dir);
        // Each directory is created without a temp folder, so the preview itself must create
        // dir/temp before writing the page.
        shell::setProgramDirectory(dir);
        ::unlink(record.c_str());
        window.PreviewButton_Click();

        // The stand-in leaves its record when it has run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Polls every 20 ms for up to ten seconds. If the record is still missing at the end, the
        // comparison below fails.
        while (!exists(record) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Exactly one argument, equal to the page path byte for byte.
        EXPECT_EQ(readBytes(record), "1\n" + dir + "/temp/temp.htm" + std::string(1, '\0'));
        EXPECT_TRUE(exists(dir + "/temp/temp.htm"));
    }
    // The marker file was not created in any of the four passes.
    EXPECT_FALSE(exists(pwned));
    EXPECT_TRUE(platform.messageBoxes.calls.empty());
}

TEST_F(Preview, WithoutAPreparedConversationTheChosenBrowserIsTriedAgain) {
    platform::ScopedServices restore({});
    // With no conversation service, the conversation cannot be prepared, so branchPText is shown
    // and the choice dialog opens.
    platform::services().dde = nullptr; // the conversation cannot be prepared
    FakeBrowser browser(ddeFolder, "chosen");
    ASSERT_TRUE(browser.listening());
    DialogsWithHook dialogs;
    platform::ScopedServices hookedDialogs({.dialogs = &dialogs});
    // The hook installs the socket client while the dialog is open. The retry with the chosen path
    // then finds the browser listening as chosen and shows the page there without starting
    // anything.
    dialogs.onShow = [this] { platform::services().dde = &dde; };
    dialogs.choose("/opt/chosen.bin");
    window.PreviewButton_Click();

    expectOneMessage(branchPText, platform::MbOkOnly + platform::MbExclamation, notFoundTitle);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    expectBrowserChoice(dialogs.requests[0]);
    EXPECT_EQ(shell::BrowserPath, "/opt/chosen.bin");
    // The second attempt shows the same page.
    const auto conversations = browser.conversations();
    ASSERT_EQ(conversations.size(), 2u);
    EXPECT_EQ(conversations[0].items, std::vector<std::string>{page + ",text/html,-1,"});
    EXPECT_TRUE(platform.launcher.starts.empty());
    // A successful choice leaves the flag at 0.
    EXPECT_EQ(window.BrowserCancelled, 0);
}

TEST_F(Preview, ARecurringPreparationFailureAsksUntilTheUserCancels) {
    platform::ScopedServices restore({});
    // The service stays null, so every retry fails again. Two choices and a cancel give three
    // messages and three dialogs, and BrowserPath keeps the last chosen value.
    platform::services().dde = nullptr;
    platform.dialogs.choose("/opt/first.bin");
    platform.dialogs.choose("/opt/second.bin");
    platform.dialogs.cancel();
    window.PreviewButton_Click();

    ASSERT_EQ(platform.messageBoxes.calls.size(), 3u);
    for (const auto& call : platform.messageBoxes.calls) {
        EXPECT_EQ(call.text, branchPText);
        EXPECT_EQ(call.style, platform::MbOkOnly + platform::MbExclamation);
        EXPECT_EQ(call.title, notFoundTitle);
    }
    EXPECT_EQ(platform.dialogs.requests.size(), 3u);
    EXPECT_EQ(shell::BrowserPath, "/opt/second.bin");
    EXPECT_EQ(window.BrowserCancelled, 0); // the cancel is honoured, then cleared
    EXPECT_TRUE(platform.launcher.starts.empty());
}

TEST_F(Preview, AnEmptyPageNameIsReported) {
    // Called directly with an empty name. A plain MbOkOnly message is shown, with nothing started
    // and no dialog.
    window.PreviewFile("");
    expectOneMessage("You haven't created or opened a file to view using your browser.",
                     platform::MbOkOnly, "Click Finished and open or create a file.");
    EXPECT_TRUE(platform.launcher.starts.empty());
    EXPECT_TRUE(platform.dialogs.requests.empty());
}

TEST_F(Preview, APageThatCannotBeWrittenIsReportedAndNotShown) {
    FakeBrowser browser(ddeFolder, "viewer");
    ASSERT_TRUE(browser.listening());
    // Both cases make writing temp.htm fail: in the first a file takes the preview folder's name,
    // and in the second a folder takes the page's name.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"the preview folder's name is taken by a file",
         [&] { writeBytes(programDir + "/temp", "not a folder"); }},
        {"the page's name is taken by a folder",
         [&] { writeBytes(page + "/inside.htm", "earlier page"); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        // Clears whatever the previous case left there, whether a file or a folder.
        fs::remove_all(programDir + "/temp");
        arrange();
        platform.messageBoxes.calls.clear();
        window.PreviewButton_Click();

        ASSERT_EQ(platform.messageBoxes.calls.size(), 1u);
        const auto& call = platform.messageBoxes.calls[0];
        // The message starts with a fixed sentence, then the page path and CRLF, and a reason
        // follows.
        const std::string start = "The preview could not be written to " + page + ".\r\n";
        EXPECT_EQ(call.text.substr(0, start.size()), start);
        EXPECT_GT(call.text.size(), start.size()); // the reason follows
        EXPECT_EQ(call.style, platform::MbOkOnly + platform::MbExclamation);
        EXPECT_EQ(call.title, "The preview could not be written.");
    }
    EXPECT_TRUE(platform.launcher.starts.empty());
    // A page that failed to be written is neither sent to the listening browser nor started.
    EXPECT_TRUE(browser.conversations().empty());
    EXPECT_TRUE(platform.dialogs.requests.empty());
}

} // namespace
