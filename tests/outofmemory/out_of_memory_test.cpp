// Open, Save, Bundle and Preview of a large page when the memory runs short: each
// runs in a process of its own under an address-space limit (setrlimit), from
// "the file cannot even be read" to "just enough". Wherever the memory is not
// there the command says "Out of memory" and the program goes on, with the
// other formats' texts as they were and no file half written.
#include "support/diskfiles.h"
#include "support/largetext.h"

#include <QTemporaryDir>

#include <fcntl.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The page's main text: 200 MB in lines of 1000 bytes.
constexpr std::size_t kText = std::size_t{200} << 20;

struct Outcome {
    bool exited = false; // ended by itself within the time, with status 0
    std::vector<std::string> messages;
    bool answering = false;
    bool intact = false;
    int list = -1;
    std::size_t standard = 0;
    std::size_t grown = 0;
    std::size_t dialogs = 0;
    std::vector<std::size_t> texts;
    int painted = 0;
    std::string output;
};

Outcome runChild(const std::string& action, double timesText, const std::string& folder,
                 std::size_t text = kText) {
    Outcome outcome;
    const std::string out = folder + "/out.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string extra =
        std::to_string(std::max<std::size_t>(1, static_cast<std::size_t>(timesText * text)));
    std::vector<std::string> args = {KORVU_MEMORY_CHILD, action, extra, folder};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return outcome;
    // A child that hangs is ended: the test must not wait with it.
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            outcome.output = "(ended after 90 s)\n";
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    outcome.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.output = diskfiles::readBytes(out);
    std::istringstream lines(outcome.output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("message ", 0) == 0)
            outcome.messages.push_back(line.substr(8));
        else if (line == "answering 1")
            outcome.answering = true;
        else if (line == "intact 1")
            outcome.intact = true;
        else if (line.rfind("standard ", 0) == 0)
            outcome.standard = std::stoull(line.substr(9));
        else if (line.rfind("grown ", 0) == 0)
            outcome.grown = std::stoull(line.substr(6));
        else if (line.rfind("dialogs ", 0) == 0)
            outcome.dialogs = std::stoull(line.substr(8));
        else if (line.rfind("text ", 0) == 0)
            outcome.texts.push_back(std::stoull(line.substr(5)));
        else if (line.rfind("list ", 0) == 0)
            outcome.list = std::stoi(line.substr(5));
        else if (line.rfind("painted ", 0) == 0)
            outcome.painted = std::stoi(line.substr(8));
    }
    return outcome;
}

class OutOfMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (kSanitized)
            GTEST_SKIP() << "a sanitized program cannot run under an address-space limit";
        ASSERT_TRUE(tmp.isValid());
        fs::create_directories(folder + "/program");
        setTextSize(kText);
    }

    void setTextSize(std::size_t bytes) { std::ofstream(folder + "/size") << bytes; }

    // The files of the folder that hold the page's name: a page or a field
    // file, whole, or none, and no temporary file left beside them.
    std::vector<std::string> pageFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find("page.htm") != std::string::npos)
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A Standard page whose main text is `text`, as <folder>/page.htm.
    void writeStandardPage(const std::string& text) {
        diskfiles::writeBytes(folder + "/page.htm", "<HTML></HTML>");
        diskfiles::writeBytes(folder + "/page.htm.fld",
                              "usual\r\n*****\r\nLarge page\r\n*****\r\n" + text +
                                  "*****\r\nLink\r\n*****\r\nexample.com\r\n*****\r\n" +
                                  kValueLines);
    }

    // The value lines of a page without pictures, colours or style.
    static constexpr const char* kValueLines =
        "\r\n\r\n\r\n\r\nFFFFFF\r\n000000\r\n 16777215\r\n 0\r\nhttp://\r\nStandard\r\n";

    QTemporaryDir tmp;
    std::string folder = tmp.path().toStdString();
};

const std::string kOpenFailure =
    "Error An error was generated attempting to load your HTML file.|Consequently, some data "
    "may have been lost.|Out of memory.";
const std::string kOutOfMemory = "Error Out of memory.";
const std::string kSavePrompt =
    "Do you wish to save ? Do you wish to save the work you have done so far ?";

TEST_F(OutOfMemory, OpenSaysSoAndGoesOnWhereverTheMemoryIsShort) {
    const std::string text = largetext::lines(kText);
    writeStandardPage(text);
    // From too little to read the file, through enough to read but not to
    // hold its texts, to enough to hold but not to show them.
    for (const double times : {0.5, 1.2, 1.6, 2.2, 3.0, 4.5}) {
        SCOPED_TRACE(times);
        const Outcome o = runChild("open", times, folder);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_EQ(o.messages, (std::vector<std::string>{kSavePrompt, kOpenFailure}));
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
        EXPECT_EQ(o.standard, 0u); // Open empties the format's boxes before reading
    }
    // Just enough: the text is read whole, with no message.
    const Outcome o = runChild("open", 20, folder);
    ASSERT_TRUE(o.exited) << o.output;
    EXPECT_EQ(o.messages, std::vector<std::string>{kSavePrompt});
    EXPECT_TRUE(o.answering);
    EXPECT_TRUE(o.intact);
    EXPECT_EQ(o.standard, text.size() - 2); // the field's last CR LF ends its lines
}

// A refused Open gives back the room it made: the program holds no more
// memory than before, and a small page typed in another format is then saved
// under the same limit, through the file dialog, without a word.
TEST_F(OutOfMemory, ARefusedOpenKeepsNoRoomAndTheNextSaveGoesOn) {
    writeStandardPage(largetext::lines(kText));
    const std::size_t fieldFile = fs::file_size(folder + "/page.htm.fld");
    // Enough to read the file and hold its texts, not to show them; 64 MiB
    // beside the share of the file, for the windows to go on.
    for (const double times : {1.1, 1.2, 1.3}) {
        SCOPED_TRACE(times);
        fs::remove(folder + "/columns.htm");
        fs::remove(folder + "/columns.htm.fld");
        const auto extra = (std::size_t{64} << 20) +
                           static_cast<std::size_t>(times * static_cast<double>(fieldFile));
        const Outcome o = runChild("open-then-save", 1.0, folder, extra);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_EQ(o.messages, (std::vector<std::string>{kSavePrompt, kOpenFailure}));
        EXPECT_LT(o.grown, std::size_t{16} << 20);
        EXPECT_EQ(o.dialogs, 1u);
        EXPECT_NE(diskfiles::readBytes(folder + "/columns.htm.fld").find("Left column\r\n"),
                  std::string::npos);
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
    }
}

// A page opened from the recent files is saved while its boxes still show
// their large texts, with the memory short at every level from too little for
// the page to enough for it and its field file: at most one out-of-memory
// message, the program answers afterwards, every box keeps its bytes, and the
// page is never written without its field file.
TEST_F(OutOfMemory, SavingAPageStillBeingShownTellsOnceAtMost) {
    struct Case {
        const char* name;
        std::string fields;
        std::size_t largest; // each large text, as its box holds it after Open
        std::size_t large;   // how many
        std::vector<double> times;
    };
    std::string paragraph = largetext::lines(std::size_t{40} << 20);
    std::string bulleted = "bulleted\r\n*****\r\nHeading\r\n*****\r\n";
    for (int i = 0; i < 5; ++i)
        bulleted += paragraph + "*****\r\n";
    bulleted += std::string("Link\r\n*****\r\nexample.com\r\n*****\r\n") + kValueLines;
    std::string column;
    for (int i = 0; i < 800000; ++i)
        column += "Row " + std::to_string(100000 + i) + " of the column\r\n";
    std::string columns = "columns\r\n*****\r\nHeading\r\n*****\r\n" + column + "*****\r\n" +
                          column + "*****\r\nLink\r\n*****\r\nexample.com\r\n*****\r\n" +
                          kValueLines;
    const std::size_t paragraphSize = paragraph.size();
    const std::size_t columnSize = column.size();
    paragraph.clear();
    paragraph.shrink_to_fit();
    column.clear();
    column.shrink_to_fit();
    std::vector<Case> cases;
    cases.push_back({"bulleted", std::move(bulleted), paragraphSize, 5, {0.5, 1.0, 2.0, 3.0}});
    cases.push_back({"columns", std::move(columns), columnSize, 2, {5.0}});
    for (Case& c : cases) {
        diskfiles::writeBytes(folder + "/page.htm", "<HTML></HTML>");
        diskfiles::writeBytes(folder + "/page.htm.fld", c.fields);
        const std::size_t fieldFile = c.fields.size();
        c.fields.clear();
        c.fields.shrink_to_fit();
        for (const double times : c.times) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(times));
            fs::remove(folder + "/saved.htm");
            fs::remove(folder + "/saved.htm.fld");
            const Outcome o = runChild("save-opened", times, folder, fieldFile);
            ASSERT_TRUE(o.exited) << o.output;
            ASSERT_FALSE(o.messages.empty());
            EXPECT_EQ(o.messages[0], kSavePrompt);
            EXPECT_LE(o.messages.size(), 2u);
            for (std::size_t i = 1; i < o.messages.size(); ++i)
                EXPECT_EQ(o.messages[i], kOutOfMemory);
            EXPECT_TRUE(o.answering);
            // The field's last CR LF ends its lines; Save gives it back.
            std::size_t kept = 0;
            for (const std::size_t size : o.texts)
                kept += size == c.largest || size == c.largest - 2 ? 1 : 0;
            EXPECT_EQ(kept, c.large);
            EXPECT_EQ(fs::exists(folder + "/saved.htm"), fs::exists(folder + "/saved.htm.fld"));
        }
    }
}

TEST_F(OutOfMemory, SaveBundleAndPreviewSayItAndWriteNothingWhereTheMemoryIsShort) {
    for (const char* action : {"save", "bundle", "preview"}) {
        for (const double times : {0.25, 0.5, 0.9}) {
            SCOPED_TRACE(std::string(action) + " " + std::to_string(times));
            const Outcome o = runChild(action, times, folder);
            ASSERT_TRUE(o.exited) << o.output;
            // The command's message, once: the rest of the large text, still
            // being shown in its box, may find no memory either.
            EXPECT_EQ(o.messages, std::vector<std::string>{kOutOfMemory});
            EXPECT_TRUE(o.answering);
            EXPECT_TRUE(o.intact);
            EXPECT_EQ(o.standard, kText / 1000 * 1000);
            EXPECT_EQ(pageFiles(), std::vector<std::string>{});
            EXPECT_FALSE(fs::exists(folder + "/program/temp/temp.htm"));
        }
    }
}

TEST_F(OutOfMemory, SaveBundleAndPreviewWriteTheWholePageWithJustEnough) {
    const std::size_t lines = kText / 1000;
    // Each line becomes <TD>line</TD><TR>; the rest of the page is small.
    const std::size_t pageAtLeast = kText / 1000 * 1000 + lines * 13;
    for (const char* action : {"preview", "save", "bundle"}) {
        SCOPED_TRACE(action);
        fs::remove(folder + "/page.htm");
        fs::remove(folder + "/page.htm.fld");
        const Outcome o = runChild(action, 2.0, folder);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_EQ(o.messages, std::vector<std::string>{});
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
        const std::string page = action == std::string("preview")
                                     ? folder + "/program/temp/temp.htm"
                                     : folder + "/page.htm";
        ASSERT_TRUE(fs::exists(page));
        EXPECT_GT(fs::file_size(page), pageAtLeast);
        EXPECT_LT(fs::file_size(page), pageAtLeast + 1024);
        if (action != std::string("preview")) {
            EXPECT_EQ(pageFiles(), (std::vector<std::string>{"page.htm", "page.htm.fld"}));
            EXPECT_GT(fs::file_size(folder + "/page.htm.fld"), kText / 1000 * 1000);
        }
    }
}

// A Standard page whose 100 MB heading has no final CR LF, and fills its room,
// saved over an old page and its field file: the field file's writer completes
// the heading with CR LF. Across the limits from where Save is refused to where
// everything fits, Save writes both files whole or leaves the old pair with a
// message. (Every refusal here comes before any file is made ready: the order
// of the two files is tested where a file cannot be made ready, in the Save
// tests of the windows and end to end.)
TEST_F(OutOfMemory, SaveUnderAMemoryLimitWritesBothFilesOrLeavesTheOldPair) {
    constexpr std::size_t kHeading = std::size_t{100} << 20;
    setTextSize(kHeading);
    std::string heading = largetext::lines(kHeading);
    heading.resize(heading.size() - 2);
    const std::string newPage = "<HTML>\r\n<HEAD>\r\n<TITLE>" + heading +
                                "</TITLE>\r\n</HEAD>\r\n"
                                "<BODY BGCOLOR=\"#BFBFBF\" TEXT=\"#\" >\r\n"
                                "<CENTER><H1>" +
                                heading +
                                "</H1></CENTER>\r\n"
                                "<CENTER><TABLE><TD>\r\n"
                                "</TD><TR><TD><A HREF=\"http://\"></A></TD><TR>\r\n"
                                "</TABLE></CENTER>\r\n"
                                "</BODY>\r\n"
                                "</HTML>";
    const std::string newFields = "usual\r\n*****\r\n" + heading +
                                  "\r\n*****\r\n"
                                  "\r\n*****\r\n"
                                  "\r\n*****\r\n"
                                  "\r\n*****\r\n"
                                  "\r\n\r\n\r\n\r\n\r\n"
                                  "BFBFBF\r\n 0\r\n 12566463\r\nhttp://\r\nStandard\r\n";
    heading = std::string();
    const std::string oldPage = "<HTML>old</HTML>";
    const std::string oldFields = "usual\r\n*****\r\nold\r\n*****\r\n";
    bool refused = false;
    bool saved = false;
    for (std::size_t megabytes = 310; megabytes <= 430; megabytes += 10) {
        SCOPED_TRACE(std::to_string(megabytes) + " MB");
        diskfiles::writeBytes(folder + "/page.htm", oldPage);
        diskfiles::writeBytes(folder + "/page.htm.fld", oldFields);
        const Outcome o = runChild("heading", megabytes / 100.0, folder, kHeading);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
        EXPECT_EQ(pageFiles(), (std::vector<std::string>{"page.htm", "page.htm.fld"}));
        const std::string page = diskfiles::readBytes(folder + "/page.htm");
        const std::string fields = diskfiles::readBytes(folder + "/page.htm.fld");
        // (The large texts are compared without printing them.)
        if (page == oldPage) {
            EXPECT_TRUE(fields == oldFields) << "the old page beside a new field file";
            EXPECT_FALSE(o.messages.empty()) << "the page was not saved, without a word";
            refused = true;
        } else {
            EXPECT_TRUE(page == newPage) << "the page is neither old nor new";
            EXPECT_TRUE(fields == newFields)
                << "the new page beside " << (fields == oldFields ? "the old" : "a broken")
                << " field file; messages: " << o.messages.size();
            saved = true;
        }
    }
    // The limits reach from a refused Save to one that writes both files.
    EXPECT_TRUE(refused);
    EXPECT_TRUE(saved);
}

// New's save, refused for memory, keeps the work it was asked to keep.
TEST_F(OutOfMemory, NewKeepsTheWorkWhenItsSaveIsRefused) {
    const Outcome o = runChild("new", 0.25, folder);
    ASSERT_TRUE(o.exited) << o.output;
    ASSERT_FALSE(o.messages.empty());
    EXPECT_EQ(o.messages[0], "Do you wish to save ? All information displayed under this format "
                             "will be cleared.");
    for (std::size_t i = 1; i < o.messages.size(); ++i)
        EXPECT_EQ(o.messages[i], kOutOfMemory);
    EXPECT_TRUE(o.answering);
    EXPECT_TRUE(o.intact);
    EXPECT_EQ(o.standard, kText / 1000 * 1000);
    EXPECT_EQ(pageFiles(), std::vector<std::string>{});
}

// Bundle refused for memory leaves no directory behind: the next try, with the
// memory there, makes it and writes the page into it.
TEST_F(OutOfMemory, BundleRefusedLeavesNoDirectoryAndTheNextTryMakesIt) {
    const Outcome refused = runChild("bundledialog", 0.25, folder);
    ASSERT_TRUE(refused.exited) << refused.output;
    ASSERT_FALSE(refused.messages.empty());
    for (const std::string& message : refused.messages)
        EXPECT_EQ(message, kOutOfMemory);
    EXPECT_TRUE(refused.answering);
    EXPECT_FALSE(fs::exists(folder + "/site"));

    const Outcome o = runChild("bundledialog", 2.0, folder);
    ASSERT_TRUE(o.exited) << o.output;
    EXPECT_EQ(o.messages, std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(folder + "/site/page.htm"));
    EXPECT_TRUE(fs::exists(folder + "/site/page.htm.fld"));
}

// Typing and pasting into a box: an edit whose memory is not there is not
// made, and the user is told.
TEST_F(OutOfMemory, TypingAndPastingSayItWhereTheMemoryIsShort) {
    constexpr std::size_t kPasted = std::size_t{100} << 20;
    setTextSize(kPasted);
    struct Case {
        const char* action;
        double timesPasted; // the limit, in bytes pasted beyond what the program holds
        std::size_t standard;
    };
    for (const Case& c : {Case{"type", 0, 9}, Case{"type", 1, 10}, Case{"paste", 0, 9},
                          Case{"paste", 1, 9}, Case{"paste", 40, 9 + kPasted}}) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.timesPasted));
        const Outcome o = runChild(c.action, c.timesPasted, folder, kPasted);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_EQ(o.messages, c.standard == 9 ? std::vector<std::string>{kOutOfMemory}
                                              : std::vector<std::string>{});
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
        EXPECT_EQ(o.standard, c.standard);
    }
}

// Text dropped from another program is a user action of its own: refused
// after a paste that was refused, it is told too.
TEST_F(OutOfMemory, ADropRefusedAfterARefusedPasteIsToldAsWell) {
    constexpr std::size_t kDropped = std::size_t{100} << 20;
    setTextSize(kDropped);
    const Outcome o = runChild("drop", 0, folder, kDropped);
    ASSERT_TRUE(o.exited) << o.output;
    EXPECT_EQ(o.messages, (std::vector<std::string>{kOutOfMemory, kOutOfMemory}));
    EXPECT_TRUE(o.answering);
    EXPECT_TRUE(o.intact);
    EXPECT_EQ(o.standard, 9u);
}

// Any other handler that still finds no memory ends there, not the program:
// the user is told, and the events go on.
TEST_F(OutOfMemory, AHandlerThatFindsNoMemoryEndsAloneAndSaysSo) {
    const Outcome o = runChild("fail", 100, folder); // no limit to speak of
    ASSERT_TRUE(o.exited) << o.output;
    EXPECT_EQ(o.messages, std::vector<std::string>{kOutOfMemory});
    EXPECT_TRUE(o.answering);
    EXPECT_TRUE(o.intact);
}

// The messages themselves when almost no memory is left. The child opens the
// page with the real message boxes, painted on the offscreen platform, under
// a limit of what it uses plus nothing, 4 MB and 10 MB, after a pause longer
// than Qt's painting threads wait for work. The question before Open and the
// out-of-memory message are both painted and closed, and the program goes on.
// (Before the program set memory aside for them, the first box crashed it at
// the use plus nothing, and painting waited for good for a thread that could
// not be started at 4 MB.)
TEST_F(OutOfMemory, TheMessagesShowAndCloseWithAlmostNoMemoryLeft) {
    writeStandardPage(largetext::lines(kText));
    // One byte: an extra of 0 would set no limit.
    for (const std::size_t extra : {std::size_t{1}, std::size_t{4} << 20, std::size_t{10} << 20}) {
        SCOPED_TRACE(extra);
        const Outcome o = runChild("shown", 1.0, folder, extra);
        ASSERT_TRUE(o.exited) << o.output;
        EXPECT_EQ(o.messages, (std::vector<std::string>{kSavePrompt, kOpenFailure}));
        EXPECT_EQ(o.painted, 2);
        EXPECT_TRUE(o.answering);
        EXPECT_TRUE(o.intact);
    }
}

// After a refused Open at the program's use plus nothing, a window opens only
// with the room it needs beside what a message needs: Save's file dialog (16
// MiB) is not opened and says "Out of memory." once, while the recent files'
// list (1 MiB) opens out of the memory set aside for messages, and the
// program goes on. (The file dialog crashed the program there.)
TEST_F(OutOfMemory, AtTheEdgeADialogOrListOpensOnlyWithRoomForIt) {
    writeStandardPage(largetext::lines(kText));
    const Outcome o = runChild("windows", 1.0, folder, 1);
    ASSERT_TRUE(o.exited) << o.output;
    EXPECT_EQ(o.messages, (std::vector<std::string>{kSavePrompt, kOpenFailure, kOutOfMemory}));
    EXPECT_EQ(o.dialogs, 0u);
    EXPECT_EQ(o.list, 1);
    EXPECT_EQ(o.painted, 3);
    EXPECT_TRUE(o.answering);
    EXPECT_TRUE(o.intact);
    EXPECT_FALSE(fs::exists(folder + "/saved.htm"));
}

} // namespace
