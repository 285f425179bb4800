#pragma once
// A stand-in web browser for the DDE conversation: it listens as one
// application in a folder, speaks the wire protocol of platform/dde.h from
// its own thread, answers "WWW_ShowFile" requests with the reply the test
// chooses (other requests with an empty text), and records every topic and
// item it receives.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakes {

class FakeBrowser {
public:
    enum class Behaviour {
        Answer,          // acknowledge every topic and answer every request
        NeverReply,      // acknowledge topics, leave requests unanswered
        NeverAcknowledge // read the topic and say nothing
    };

    struct Conversation {
        std::string topic;
        std::vector<std::string> items;
        bool ended = false; // the client closed the connection
    };

    // Makes `folder` (mode 0700) when missing and listens on folder/application.
    FakeBrowser(std::string folder, std::string application);
    ~FakeBrowser();
    FakeBrowser(const FakeBrowser&) = delete;
    FakeBrowser& operator=(const FakeBrowser&) = delete;

    void setReply(const std::string& reply);
    void setBehaviour(Behaviour behaviour);

    // What has arrived so far, one entry per connection in the order of arrival.
    std::vector<Conversation> conversations() const;
    // Waits until `count` conversations have ended; false after `seconds`.
    bool waitUntilEnded(std::size_t count, double seconds = 10.0) const;

    bool listening() const { return listener_ >= 0; }

private:
    void acceptLoop();
    void serve(int fd, std::size_t index);

    std::string path_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::thread acceptor_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::string reply_ = "1";
    Behaviour behaviour_ = Behaviour::Answer;
    std::vector<Conversation> conversations_;
    std::vector<int> connections_;
    std::vector<std::thread> servers_;
    bool stopping_ = false;
};

} // namespace fakes
