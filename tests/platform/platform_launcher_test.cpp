#include "platform/launcher.h"
#include "support/diskfiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using diskfiles::readBytes;
using diskfiles::writeBytes;

// Waits for the stand-in program to leave its record.
std::string waitForFile(const std::string& path) {
    // Polls every 20 ms for up to ten seconds, then reads whatever is there, so a record that
    // never arrives fails the comparison instead of hanging the test.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::access(path.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return readBytes(path);
}

class Launcher : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    std::string dir = tmp.path().toStdString();
    std::string record = dir + "/argv.out";
    // A stand-in browser that writes its argument count and each argument
    // (ended by a NUL byte) to argv.out.
    std::string program = dir + "/my browser";

    void SetUp() override {
        // The script writes argv.out.tmp and then renames it, so argv.out appears only once it is
        // whole; waitForFile checks only that it exists.
        writeBytes(program,
                   "#!/bin/sh\n"
                   "out=\"$(dirname \"$0\")/argv.out\"\n"
                   "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } "
                   "> \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n",
                   0755);
    }
};

TEST_F(Launcher, ThePageArrivesAsExactlyOneArgument) {
    platform::ProcessLauncher launcher;
    const std::string pwned = dir + "/pwned";
    const std::string pages[] = {
        "/home/ann/My Pages/temp.htm",
        "/tmp/it's \"quoted\".htm",
        "/tmp/a.htm; touch " + pwned,
        "/tmp/$(touch " + pwned + ").htm",
        "/tmp/`touch " + pwned + "` & | > x.htm",
        "/tmp/p\xC3\xA4gina/\xD1\x81\xD1\x82\xD1\x80.htm",
        "",
    };
    for (const std::string& page : pages) {
        ::unlink(record.c_str());
        ASSERT_TRUE(launcher.start(program, page)) << page;
        // One argument gives "1\n", the page, then a NUL. The empty page gives "1\n\0", so it
        // still arrives as one argument and not as none.
        EXPECT_EQ(waitForFile(record), "1\n" + page + std::string(1, '\0')) << page;
    }
    // The file named pwned would exist only if some page had been run through a shell.
    EXPECT_NE(::access(pwned.c_str(), F_OK), 0);
}

TEST_F(Launcher, RefusesWhatIsNoProgram) {
    platform::ProcessLauncher launcher;
    const std::string plain = dir + "/notes.txt";
    writeBytes(plain, "#!/bin/sh\ntouch \"$(dirname \"$0\")/argv.out\"\n", 0644);
    ::mkdir((dir + "/folder").c_str(), 0755);
    // The bad targets are an empty path, a missing file, a script with a shebang but mode 0644,
    // and a folder.
    for (const std::string& bad : {std::string(), dir + "/missing", plain, dir + "/folder"})
        EXPECT_FALSE(launcher.start(bad, "/tmp/page.htm")) << bad;
    // Waits so that a program started by mistake would have had time to leave its record.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(::access(record.c_str(), F_OK), 0);
}

} // namespace
