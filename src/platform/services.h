#pragma once
// The outside facilities the program talks to, each behind a small interface.
// The program reaches them through services(); a test swaps in scripted fakes
// with ScopedServices and gets the real ones back when the guard goes away.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Message box buttons and icon, added together as the program's messages name them.
enum MsgBoxStyle : int {
    MbOkOnly = 0,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbExclamation = 48,
};
// What the user answered.
enum MsgBoxAnswer : int { MbOk = 1, MbCancel = 2, MbYes = 6, MbNo = 7 };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // text breaks a line at CR LF or at a lone CR; the first button is the default.
    virtual int show(const std::string& text, int style, const std::string& title) = 0;
};

enum class DialogKind { Open, Save, Color };

struct DialogRequest {
    DialogKind kind = DialogKind::Open;
    int flags = 0;          // 0x1000 only existing files; 0x2 ask before replacing
    std::string title;      // the dialog's caption
    std::string filter;     // "description|pattern|description|pattern"
    std::string fileName;   // initial full path or name
};

struct DialogAnswer {
    bool cancelled = true;  // the caller reports this as error 32755
    std::string fileName;   // full path of the chosen file
    std::string fileTitle;  // its bare name
    int color = 0;          // 0x00BBGGRR, for the colour dialog
};

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    virtual DialogAnswer run(const DialogRequest& request) = 0;
};

// One open sound of a multimedia control. Every call fails silently when
// there is no sound device or no file.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    virtual bool open(const std::string& path, const std::string& deviceType) = 0;
    virtual bool play() = 0;
    virtual void close() = 0;
};

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual std::unique_ptr<SoundChannel> makeChannel() = 0;
};

// The moment by which the other program of a conversation must have answered.
using DdeDeadline = std::chrono::steady_clock::time_point;

// A conversation with another program by application and topic.
class DdeConversation {
public:
    virtual ~DdeConversation() = default;
    // Request one item; nullopt when the conversation fails or no reply has
    // come by `deadline`.
    virtual std::optional<std::string> request(const std::string& item, DdeDeadline deadline) = 0;
};

class DdeClient {
public:
    virtual ~DdeClient() = default;
    // nullptr when no program answers for that application and topic by `deadline`.
    virtual std::unique_ptr<DdeConversation>
    initiate(const std::string& application, const std::string& topic, DdeDeadline deadline) = 0;
};

// Starts a program with one argument, never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool start(const std::string& program, const std::string& argument) = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void open(const std::string& helpFile) = 0;
};

// Elapsed seconds with fractions, from a steady clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() = 0;
};

// What the system has free for the program, in bytes, as far as it says; each
// figure is missing where it says nothing.
struct FreeMemory {
    // The memory the system can still give without swapping anything out
    // (page cache it can drop included), and the free swap.
    std::optional<std::size_t> available;
    std::optional<std::size_t> swapFree;
    // The room left below the memory limits of the program's control group and
    // the groups above it, where any is set.
    std::optional<std::size_t> groupRoom;
};

class MemoryGauge {
public:
    virtual ~MemoryGauge() = default;
    virtual FreeMemory freeMemory() = 0;
};

// The rename that puts a prepared file in place of its target (rename(2)):
// 0, or -1 with errno set. A test puts in one that fails where it chooses.
class Renames {
public:
    virtual ~Renames() = default;
    virtual int rename(const std::string& from, const std::string& to) = 0;
};

struct Services {
    MessageBoxes* messageBoxes = nullptr;
    CommonDialogs* dialogs = nullptr;
    Sounds* sounds = nullptr;
    DdeClient* dde = nullptr;
    Launcher* launcher = nullptr;
    HelpViewer* help = nullptr;
    Clock* clock = nullptr;
    MemoryGauge* memory = nullptr;
    Renames* renames = nullptr;
};

// The services in force. Starts with the real implementations.
Services& services();

// Replaces the services that are set in `replacement` for the guard's lifetime.
class ScopedServices {
public:
    explicit ScopedServices(const Services& replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services saved_;
};

} // namespace platform
