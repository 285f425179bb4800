/*
 * Serves a Unix stream socket at folder/application for a test. One thread accepts connections and
 * starts a serving thread for each. That thread reads a topic frame, acknowledges it with an empty
 * frame unless told to stay silent, then answers each item frame. Every frame is a 4-byte
 * big-endian length followed by the bytes. Conversations are recorded under one mutex, and each
 * change wakes the waiters on the condition variable. The destructor shuts down connections, wakes
 * the acceptor through a pipe, joins every thread, and only then closes the descriptors.
 */
#include "support/fake_browser.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fakes {

namespace {

// Loops because read may return fewer bytes than asked. EINTR retries, while end of file or any
// other error gives false, so a half-read frame counts as none.
bool readExactly(int fd, char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// One frame: 4-byte big-endian length, then the bytes.
std::optional<std::string> readFrame(int fd) {
    unsigned char header[4];
    if (!readExactly(fd, reinterpret_cast<char*>(header), 4))
        return std::nullopt;
    // For example, header bytes 00 00 01 02 give 258.
    const std::uint32_t size = (std::uint32_t(header[0]) << 24) | (std::uint32_t(header[1]) << 16) |
                               (std::uint32_t(header[2]) << 8) | std::uint32_t(header[3]);
    // Lengths over 1 MiB (1048576 bytes) are refused before the string is allocated.
    if (size > (1u << 20))
        return std::nullopt;
    std::string text(size, '\0');
    if (!readExactly(fd, text.data(), size))
        return std::nullopt;
    return text;
}

bool writeFrame(int fd, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    std::string frame;
    // Each cast keeps the low byte of its shift, so 258 goes out as 0, 0, 1, 2.
    frame += static_cast<char>(size >> 24);
    frame += static_cast<char>(size >> 16);
    frame += static_cast<char>(size >> 8);
    frame += static_cast<char>(size);
    frame += text;
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE; a short send counts as
    // failure.
    return ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL) == ssize_t(frame.size());
}

} // namespace

FakeBrowser::FakeBrowser(std::string folder, std::string application)
    : path_(folder + "/" + application) {
    ::mkdir(folder.c_str(), 0700);
    // On any failure from here on, listener_ stays -1, listening() is false and no thread starts.
    if (::pipe(wake_) != 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the copy below includes.
    if (path_.size() >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    ::unlink(path_.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    listener_ = fd;
    // Started last, since acceptLoop reads listener_ and wake_.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

FakeBrowser::~FakeBrowser() {
    std::vector<std::thread> servers;
    {
        std::lock_guard lock(mutex_);
        // acceptLoop checks this under the same lock and closes any connection accepted from now
        // on.
        stopping_ = true;
        for (const int fd : connections_)
            ::shutdown(fd, SHUT_RDWR);
        // Joined only after the lock is released, because serving threads lock mutex_ to finish.
        servers.swap(servers_);
    }
    // A byte on the pipe makes the acceptor's poll return with fds[1] set.
    if (wake_[1] >= 0) {
        const char stop = 0;
        [[maybe_unused]] const auto written = ::write(wake_[1], &stop, 1);
    }
    if (acceptor_.joinable())
        acceptor_.join();
    {
        // Connections accepted while stopping.
        std::lock_guard lock(mutex_);
        for (const int fd : connections_)
            ::shutdown(fd, SHUT_RDWR);
        for (auto& t : servers_)
            servers.push_back(std::move(t));
        servers_.clear();
    }
    for (auto& t : servers)
        t.join();
    // Read without the lock: every thread that could change connections_ has been joined.
    for (const int fd : connections_)
        ::close(fd);
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(path_.c_str());
    }
    for (const int fd : wake_) {
        if (fd >= 0)
            ::close(fd);
    }
}

void FakeBrowser::setReply(const std::string& reply) {
    std::lock_guard lock(mutex_);
    reply_ = reply;
}

void FakeBrowser::setBehaviour(Behaviour behaviour) {
    std::lock_guard lock(mutex_);
    behaviour_ = behaviour;
}

std::vector<FakeBrowser::Conversation> FakeBrowser::conversations() const {
    std::lock_guard lock(mutex_);
    return conversations_;
}

bool FakeBrowser::waitUntilEnded(std::size_t count, double seconds) const {
    std::unique_lock lock(mutex_);
    // Counted under the lock. A count of 0 succeeds at once.
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        std::size_t ended = 0;
        for (const auto& c : conversations_)
            ended += c.ended ? 1 : 0;
        return ended >= count;
    });
}

void FakeBrowser::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Stopping wins even when a connection is also waiting.
        if (fds[1].revents)
            return;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(fd);
            return;
        }
        connections_.push_back(fd);
        conversations_.push_back({});
        // Indices stay valid because conversations_ only grows; every access goes through mutex_,
        // so reallocation is harmless.
        const std::size_t index = conversations_.size() - 1;
        servers_.emplace_back([this, fd, index] { serve(fd, index); });
    }
}

void FakeBrowser::serve(int fd, std::size_t index) {
    if (const auto topic = readFrame(fd)) {
        Behaviour behaviour;
        {
            std::lock_guard lock(mutex_);
            conversations_[index].topic = *topic;
            // Copied under the lock; a later setBehaviour applies from the next item.
            behaviour = behaviour_;
        }
        changed_.notify_all();
        if (behaviour == Behaviour::NeverAcknowledge) {
            // Say nothing until the client gives up.
            char byte;
            // Drains until the client closes or shuts the connection down.
            while (::read(fd, &byte, 1) > 0) {
            }
        } else if (writeFrame(fd, "")) {
            while (const auto item = readFrame(fd)) {
                std::string reply;
                {
                    std::lock_guard lock(mutex_);
                    conversations_[index].items.push_back(*item);
                    behaviour = behaviour_;
                    // Only "WWW_ShowFile" requests get reply_; any other topic gets an empty
                    // frame.
                    reply = *topic == "WWW_ShowFile" ? reply_ : std::string();
                }
                changed_.notify_all();
                if (behaviour == Behaviour::NeverReply)
                    continue;
                if (!writeFrame(fd, reply))
                    break;
            }
        }
    }
    {
        std::lock_guard lock(mutex_);
        // Set however the conversation stopped, including when no topic frame ever arrived.
        conversations_[index].ended = true;
    }
    changed_.notify_all();
    // The descriptor stays open until the destructor, so that it is never
    // reused while the destructor may still shut it down.
}

} // namespace fakes
