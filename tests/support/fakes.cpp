/*
 * Scripted fakes that record each call in a public list and answer it from a queue the test
 * filled, or with a default once the queue is empty. Channels and conversations keep a reference
 * to the fake that made them and write into its log, so they must not outlive it. Renames passes
 * every rename to the system except those whose target ends with failingEnd.
 */
#include "support/fakes.h"

#include <cstdio>

namespace fakes {

int MessageBoxes::show(const std::string& text, int style, const std::string& title) {
    calls.push_back({text, style, title});
    if (answers.empty()) {
        // The low three bits pick the button set: Yes-No-Cancel and Yes-No answer Yes, any other
        // set answers Ok.
        switch (style & 7) {
        case platform::MbYesNoCancel:
        case platform::MbYesNo:
            return platform::MbYes;
        default:
            return platform::MbOk;
        }
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

platform::DialogAnswer CommonDialogs::run(const platform::DialogRequest& request) {
    requests.push_back(request);
    if (answers.empty())
        return {};
    platform::DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void CommonDialogs::choose(const std::string& path) {
    platform::DialogAnswer answer;
    answer.cancelled = false;
    answer.fileName = path;
    const auto slash = path.find_last_of('/');
    // Example: "/tmp/a/page.htm" gives the title "page.htm"; a path with no slash is its own
    // title.
    answer.fileTitle = slash == std::string::npos ? path : path.substr(slash + 1);
    answers.push_back(answer);
}

void CommonDialogs::chooseColour(int colour) {
    platform::DialogAnswer answer;
    answer.cancelled = false;
    answer.color = colour;
    answers.push_back(answer);
}

void CommonDialogs::cancel() {
    // A default-built answer, the same one an empty queue gives.
    answers.push_back({});
}

namespace {
class Channel : public platform::SoundChannel {
public:
    explicit Channel(Sounds& owner) : owner_(owner) {}
    bool open(const std::string& path, const std::string& deviceType) override {
        owner_.log.push_back("open " + path + " " + deviceType);
        // The open is logged even when failOpen makes it fail.
        return !owner_.failOpen;
    }
    bool play() override {
        owner_.log.push_back("play");
        return true;
    }
    void close() override { owner_.log.push_back("close"); }

private:
    // Held by reference: a channel used after its Sounds is gone writes into a dead log.
    Sounds& owner_;
};
} // namespace

std::unique_ptr<platform::SoundChannel> Sounds::makeChannel() {
    return std::make_unique<Channel>(*this);
}

namespace {
class Conversation : public platform::DdeConversation {
public:
    explicit Conversation(DdeClient& owner) : owner_(owner) {}
    std::optional<std::string> request(const std::string& item,
                                       platform::DdeDeadline deadline) override {
        owner_.steps.push_back({"request " + item, deadline});
        // onStep runs after the step is recorded, so it already sees it in steps.
        if (owner_.onStep)
            owner_.onStep();
        // Every item gets the same reply.
        return owner_.reply;
    }

private:
    DdeClient& owner_;
};
} // namespace

std::unique_ptr<platform::DdeConversation> DdeClient::initiate(const std::string& application,
                                                               const std::string& topic,
                                                               platform::DdeDeadline deadline) {
    steps.push_back({"initiate " + application + " " + topic, deadline});
    if (onStep)
        onStep();
    return std::make_unique<Conversation>(*this);
}

bool Launcher::start(const std::string& program, const std::string& argument) {
    starts.push_back({program, argument});
    return succeed;
}

int Renames::rename(const std::string& from, const std::string& to) {
    // With failingEnd empty nothing fails; errno is set before -1, as the system call reports.
    if (!failingEnd.empty() && to.ends_with(failingEnd)) {
        errno = error;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

} // namespace fakes
