#pragma once
// Scripted stand-ins for the outside facilities. A test queues the answers the
// user would give and afterwards reads what the program asked for.

#include "platform/services.h"

#include <cerrno>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fakes {

struct MessageCall {
    std::string text;
    int style = 0;
    std::string title;
};

class MessageBoxes : public platform::MessageBoxes {
public:
    std::deque<int> answers; // next answers; MbOk / the first button when empty
    std::vector<MessageCall> calls;
    int show(const std::string& text, int style, const std::string& title) override;
};

class CommonDialogs : public platform::CommonDialogs {
public:
    std::deque<platform::DialogAnswer> answers; // cancelled when empty
    std::vector<platform::DialogRequest> requests;
    platform::DialogAnswer run(const platform::DialogRequest& request) override;

    // Queues a chosen file: its full path and its bare name.
    void choose(const std::string& path);
    void chooseColour(int colour);
    void cancel();
};

// Every command sent to any channel, in order, as "open <path> <device>", "play", "close".
class Sounds : public platform::Sounds {
public:
    std::vector<std::string> log;
    bool failOpen = false;
    std::unique_ptr<platform::SoundChannel> makeChannel() override;
};

class Launcher : public platform::Launcher {
public:
    struct Start {
        std::string program;
        std::string argument;
    };
    std::vector<Start> starts;
    bool succeed = true;
    bool start(const std::string& program, const std::string& argument) override;
};

// A DDE client whose every program answers at once: each topic is accepted and
// each request answered with `reply`. Every step is recorded with the deadline
// it was given, as "initiate <application> <topic>" and "request <item>", and
// `onStep` (when set) runs at each one.
class DdeClient : public platform::DdeClient {
public:
    struct Step {
        std::string what;
        platform::DdeDeadline deadline;
    };
    std::vector<Step> steps;
    std::string reply = "1";
    std::function<void()> onStep;
    std::unique_ptr<platform::DdeConversation> initiate(const std::string& application,
                                                        const std::string& topic,
                                                        platform::DdeDeadline deadline) override;
};

class HelpViewer : public platform::HelpViewer {
public:
    std::vector<std::string> opened;
    void open(const std::string& helpFile) override { opened.push_back(helpFile); }
};

// A clock that moves only when the test (or each reading) says so.
class Clock : public platform::Clock {
public:
    double now = 0.0;
    double stepPerReading = 0.0;
    double seconds() override {
        const double t = now;
        now += stepPerReading;
        return t;
    }
};

// Free-memory figures that the test sets. By default the system says nothing,
// so that only the address space bounds what a command may have, whatever the
// machine has free.
class Memory : public platform::MemoryGauge {
public:
    platform::FreeMemory figures;
    platform::FreeMemory freeMemory() override { return figures; }
};

// The system's renames, but for one whose target's name ends with `failingEnd`,
// which fails with `error` and changes nothing.
class Renames : public platform::Renames {
public:
    std::string failingEnd; // none fails while empty
    int error = EIO;
    int rename(const std::string& from, const std::string& to) override;
};

// All of the above, installed for the lifetime of the object.
struct Platform {
    MessageBoxes messageBoxes;
    CommonDialogs dialogs;
    Sounds sounds;
    Launcher launcher;
    HelpViewer help;
    Clock clock;
    Memory memory;
    Renames renames;
    platform::ScopedServices guard{{.messageBoxes = &messageBoxes,
                                    .dialogs = &dialogs,
                                    .sounds = &sounds,
                                    .launcher = &launcher,
                                    .help = &help,
                                    .clock = &clock,
                                    .memory = &memory,
                                    .renames = &renames}};
};

} // namespace fakes
