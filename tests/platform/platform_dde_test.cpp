/*
 * Tests a socket-based DDE client against a fake browser that listens in a folder. The client
 * opens one conversation per application and topic, sends items in it and gets back the browser's
 * reply text, while the fake records each conversation's topic, items and whether it has ended.
 * Every initiate and request call takes an absolute steady-clock deadline. A missing, stale,
 * non-private or stuck peer must give a null conversation or no reply instead of a hang. The
 * folder comes from XDG_RUNTIME_DIR, with a per-user fallback under /tmp.
 */
#include "platform/dde.h"
#include "support/fake_browser.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using fakes::FakeBrowser;

namespace {

// A deadline that an answering peer meets easily, even on a busy machine.
platform::DdeDeadline soon() {
    // Ten seconds is far more than an answering peer needs, so a failure with this deadline means
    // the step failed, not that it was slow.
    return std::chrono::steady_clock::now() + 10s;
}

class Dde : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The "dde" subfolder does not exist until a FakeBrowser is made in it, so a test can try the
    // client before anything listens.
    std::string folder = tmp.path().toStdString() + "/dde";
};

TEST_F(Dde, ConversationCarriesTopicItemAndReplyExactly) {
    FakeBrowser browser(folder, "VIEWER");
    ASSERT_TRUE(browser.listening());
    // The explicit length of 7 keeps the embedded NUL and the "tail" after it. Comparing the whole
    // reply shows that the client neither stops at the NUL nor drops the control byte.
    const std::string reply("1\x07\0tail", 7);
    browser.setReply(reply);
    platform::SocketDdeClient client(folder);

    // Spaces, non-ASCII UTF-8 bytes, quotes, a semicolon and shell syntax would all show up as a
    // mismatch in the recorded item if anything on the way quoted or split it.
    const std::string item = "/home/ann/My Pages/caf\xC3\xA9, \"new\";$(x).htm,text/html,-1,";
    {
        // The inner scope destroys showFile before the second conversation starts, and that is
        // what ends the first conversation.
        auto showFile = client.initiate("VIEWER", "WWW_ShowFile", soon());
        ASSERT_NE(showFile, nullptr);
        EXPECT_EQ(showFile->request(item, soon()), reply);
    }
    auto activate = client.initiate("VIEWER", "WWW_Activate", soon());
    ASSERT_NE(activate, nullptr);
    // An empty string means the browser answered with empty text; std::nullopt, as in the
    // stuck-peer test, means there was no answer.
    EXPECT_EQ(activate->request("49,0", soon()), std::string()); // answered, with an empty text
    // Waits until one conversation has ended, so that conversations() is read only after the fake
    // has recorded the end.
    ASSERT_TRUE(browser.waitUntilEnded(1));

    const auto conversations = browser.conversations();
    ASSERT_EQ(conversations.size(), 2u);
    EXPECT_EQ(conversations[0].topic, "WWW_ShowFile");
    EXPECT_EQ(conversations[0].items, std::vector<std::string>{item});
    EXPECT_TRUE(conversations[0].ended);
    EXPECT_EQ(conversations[1].topic, "WWW_Activate");
    EXPECT_EQ(conversations[1].items, std::vector<std::string>{"49,0"});
    EXPECT_FALSE(conversations[1].ended); // left open while the object lives

    // Destroying the conversation object terminates it, so the count of ended conversations
    // reaches 2.
    activate.reset(); // terminate
    EXPECT_TRUE(browser.waitUntilEnded(2));
}

TEST_F(Dde, NoProgramAnswersWhenNothingListens) {
    platform::SocketDdeClient client(folder);
    // With no folder yet, initiate gives null instead of throwing.
    EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr); // no folder yet

    FakeBrowser browser(folder, "VIEWER");
    ASSERT_TRUE(browser.listening());
    // Unknown names, the empty name and names with dots or slashes must not reach the VIEWER
    // socket or any path outside the folder, so each one fails.
    for (const std::string application : {"OTHER", "", ".", "..", "../dde/VIEWER", "a/b"})
        EXPECT_EQ(client.initiate(application, "WWW_ShowFile", soon()), nullptr) << application;

    // A socket left behind by a program that has gone.
    const std::string stale = folder + "/GONE";
    // A socket that is bound and then closed stays on disk with nothing listening, so connecting
    // to it fails.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", stale.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    EXPECT_EQ(client.initiate("GONE", "WWW_ShowFile", soon()), nullptr);
    // Neither the refused names nor the stale socket produced a conversation at the browser.
    EXPECT_TRUE(browser.conversations().empty());
}

TEST_F(Dde, RefusesAFolderOrSocketThatIsNotPrivate) {
    FakeBrowser browser(folder, "VIEWER");
    ASSERT_TRUE(browser.listening());
    platform::SocketDdeClient client(folder);
    ASSERT_NE(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);

    // Each mode differs from 0700, by group or other bits or by the sticky bit, and every one of
    // them makes the client refuse the folder.
    for (const mode_t mode : {0755, 0750, 0701, 0711, 01700}) {
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
        EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr) << std::oct << mode;
    }
    // Restores the private mode so that the later checks fail only for their own reason.
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);

    // A link to the private folder is not the private folder.
    const std::string link = tmp.path().toStdString() + "/link";
    ASSERT_EQ(::symlink(folder.c_str(), link.c_str()), 0);
    // A client given the symlink as its folder refuses it, even though the socket behind the link
    // is the same one.
    EXPECT_EQ(platform::SocketDdeClient(link).initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);

    if (::geteuid() == 0) {
        // Only root can hand a file to another user.
        const std::string socket = folder + "/VIEWER";
        // An owner other than the effective user, first on the socket and then on the folder,
        // makes the client refuse. Ownership is handed back after each check.
        ASSERT_EQ(::chown(socket.c_str(), 65534, 65534), 0);
        EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);
        ASSERT_EQ(::chown(socket.c_str(), 0, 0), 0);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);
        ASSERT_EQ(::chown(folder.c_str(), 0, 0), 0);
    }
    // With modes and owners restored, the same client succeeds again. This and the initiate at the
    // start are the two conversations the browser should have seen.
    EXPECT_NE(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);
    // Only the accepted conversations reached the browser.
    EXPECT_EQ(browser.conversations().size(), 2u);
}

TEST_F(Dde, AStuckPeerCannotHoldTheProgramPastTheDeadline) {
    FakeBrowser browser(folder, "VIEWER");
    ASSERT_TRUE(browser.listening());
    platform::SocketDdeClient client(folder);

    // One deadline for several steps: the waits of all of them end at it.
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + 300ms;
    // The browser never answers an initiation, so initiate waits until its own 150 ms deadline and
    // gives null, and not before that deadline.
    browser.setBehaviour(FakeBrowser::Behaviour::NeverAcknowledge);
    EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", start + 150ms), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);

    browser.setBehaviour(FakeBrowser::Behaviour::NeverReply);
    // The 300 ms deadline is shared, so the request's wait ends at that deadline too, and the
    // request gives std::nullopt.
    auto conversation = client.initiate("VIEWER", "WWW_ShowFile", deadline);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->request("/tmp/page.htm,text/html,-1,", deadline), std::nullopt);
    EXPECT_GE(std::chrono::steady_clock::now(), deadline);
    // The stream is out of step now: the conversation has ended.
    EXPECT_EQ(conversation->request("again", soon()), std::nullopt);
    // A deadline already passed does not wait: the step fails at once, well
    // before a wait of any length (the bound leaves room for a busy machine).
    browser.setBehaviour(FakeBrowser::Behaviour::NeverAcknowledge);
    const auto late = std::chrono::steady_clock::now();
    // The shared deadline has already passed, so initiate fails without waiting even for a browser
    // that never acknowledges.
    EXPECT_EQ(client.initiate("VIEWER", "WWW_ShowFile", deadline), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - late, 1s);
    // The unacknowledged first initiation counts as the browser's first conversation, so index 1
    // is the one that got the item. It holds only that item, so "again" was not delivered.
    EXPECT_EQ(browser.conversations().at(1).items.size(), 1u);
}

TEST_F(Dde, TheFolderComesFromTheEnvironment) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";

    ::setenv("XDG_RUNTIME_DIR", tmp.path().toUtf8().constData(), 1);
    // With an absolute XDG_RUNTIME_DIR, the folder is "dde" inside it, which is the fixture's
    // folder.
    EXPECT_EQ(platform::ddeFolder(), folder);
    {
        FakeBrowser browser(folder, "VIEWER");
        // A client built with no folder uses ddeFolder().
        platform::SocketDdeClient client;
        EXPECT_NE(client.initiate("VIEWER", "WWW_ShowFile", soon()), nullptr);
    }
    // A relative or missing XDG_RUNTIME_DIR falls back to "/tmp/dde-" followed by the effective
    // uid.
    const std::string fallback = "/tmp/dde-" + std::to_string(::geteuid());
    ::setenv("XDG_RUNTIME_DIR", "relative/dir", 1);
    EXPECT_EQ(platform::ddeFolder(), fallback);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::ddeFolder(), fallback);

    // The variable is restored only if it was set before; otherwise it stays unset after the
    // unsetenv above.
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
}

} // namespace
