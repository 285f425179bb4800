/*
 * Implements the client side of the socket conversations. initiate checks the application name,
 * the folder and the socket file, connects, and checks which user runs the peer. It then sends the
 * topic frame and waits for the empty acknowledgement before handing the descriptor to a
 * SocketConversation. All reads and writes use a non-blocking socket through sendAll and
 * receiveAll, which wait with poll only as long as the caller's deadline allows. The Socket holder
 * closes the descriptor on every early return.
 */
#include "platform/dde.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

using Steady = std::chrono::steady_clock;
// Frames longer than this are neither sent nor accepted; receiveMessage checks the header against
// it before allocating, so a bad length cannot make it reserve more than 1 MiB.
constexpr std::uint32_t maxMessage = 1u << 20;

// Milliseconds left until `deadline`, rounded up so that a wait never ends
// before it; never negative.
int remainingMs(Steady::time_point deadline) {
    // Rounding up: with 1.2 ms left this gives 2, so poll does not time out just before the
    // deadline; once the deadline has passed it gives 0 and poll returns at once.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, Steady::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, remainingMs(deadline));
        // A hang-up counts as ready so that the following send or recv reports the closed peer
        // instead of waiting out the deadline; EINTR restarts the wait with the time then left.
        if (n > 0)
            return (p.revents & (events | POLLHUP)) != 0;
        if (n == 0)
            return false;
        if (errno != EINTR)
            return false;
    }
}

bool sendAll(int fd, const char* data, std::size_t size, Steady::time_point deadline) {
    while (size > 0) {
        // MSG_NOSIGNAL makes a closed peer give an error here rather than a SIGPIPE that would end
        // the program; a short write advances data and loops, and EAGAIN waits for room until the
        // deadline.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool receiveAll(int fd, char* data, std::size_t size, Steady::time_point deadline) {
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, 0);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n == 0) {
            return false; // the peer closed the connection
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd, POLLIN, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool sendMessage(int fd, const std::string& text, Steady::time_point deadline) {
    if (text.size() > maxMessage)
        return false;
    const auto size = static_cast<std::uint32_t>(text.size());
    // Big-endian length: 300 bytes (0x12C) gives the header 00 00 01 2C; each cast keeps the low
    // byte of the shifted value.
    const char header[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                            static_cast<char>(size >> 8), static_cast<char>(size)};
    return sendAll(fd, header, sizeof header, deadline) &&
           sendAll(fd, text.data(), text.size(), deadline);
}

std::optional<std::string> receiveMessage(int fd, Steady::time_point deadline) {
    unsigned char header[4];
    if (!receiveAll(fd, reinterpret_cast<char*>(header), sizeof header, deadline))
        return std::nullopt;
    const std::uint32_t size = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
    if (size > maxMessage)
        return std::nullopt;
    std::string text(size, '\0');
    if (!receiveAll(fd, text.data(), text.size(), deadline))
        return std::nullopt;
    return text;
}

bool isPlainName(const std::string& name) {
    // The separator set is built with an explicit length of 2 so that it holds NUL as well as the
    // slash; a plain literal would end at the NUL.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// The folder is ours alone: a directory, not a link, owned by us, mode 0700.
bool isPrivateFolder(const std::string& folder) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0)
        return false;
    // lstat does not follow a link, so a link to a private directory fails S_ISDIR; the 07777 mask
    // takes in the set-id and sticky bits, so mode 01700 fails too.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
}

bool isOurSocket(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    return S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid();
}

bool peerIsUs(int fd) {
#ifdef SO_PEERCRED
    ucred cred{};
    socklen_t size = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    (void)fd;
    return true;
#endif
}

// A connected socket, closed when the object goes.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() { reset(); }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Connects to the socket at `path`; -1 when nobody listens there in time.
int connectTo(const std::string& path, Steady::time_point deadline) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating NUL, which memcpy copies as the extra byte; a path
    // that would fill the whole field is refused.
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    // Non-blocking, so connect never waits on its own and every later send and receive goes
    // through waitFor with the deadline; CLOEXEC keeps the descriptor out of child programs.
    Socket s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (s.get() < 0)
        return -1;
    for (;;) {
        if (::connect(s.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return s.release();
        if (errno == EINTR)
            continue;
        // A full backlog: the server is busy; try again until the deadline.
        if (errno == EAGAIN && remainingMs(deadline) > 0) {
            // The deadline is checked only before each 10 ms sleep, so the last try can come up to
            // 10 ms after it.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        return -1;
    }
}

class SocketConversation : public DdeConversation {
public:
    explicit SocketConversation(int fd) : socket_(fd) {}

    std::optional<std::string> request(const std::string& item, DdeDeadline deadline) override {
        if (socket_.get() < 0)
            return std::nullopt;
        std::optional<std::string> reply;
        if (sendMessage(socket_.get(), item, deadline))
            reply = receiveMessage(socket_.get(), deadline);
        // After a failure the stream is out of step: end the conversation.
        if (!reply)
            socket_.reset();
        return reply;
    }

private:
    Socket socket_;
};

} // namespace

std::string ddeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/dde";
    return "/tmp/dde-" + std::to_string(::geteuid());
}

SocketDdeClient::SocketDdeClient(std::string folder) : folder_(std::move(folder)) {}

std::unique_ptr<DdeConversation> SocketDdeClient::initiate(const std::string& application,
                                                           const std::string& topic,
                                                           DdeDeadline deadline) {
    if (!isPlainName(application))
        return nullptr;
    const std::string folder = folder_ ? *folder_ : ddeFolder();
    if (!isPrivateFolder(folder))
        return nullptr;
    const std::string path = folder + "/" + application;
    if (!isOurSocket(path))
        return nullptr;

    Socket s(connectTo(path, deadline));
    if (s.get() < 0 || !peerIsUs(s.get()))
        return nullptr;
    if (!sendMessage(s.get(), topic, deadline))
        return nullptr;
    const auto acknowledgement = receiveMessage(s.get(), deadline);
    // Only an empty frame accepts the topic; a closed connection makes receiveMessage fail, and a
    // non-empty frame is treated the same way, as a refusal.
    if (!acknowledgement || !acknowledgement->empty())
        return nullptr;
    // The descriptor leaves s here and stays open inside the conversation; on each earlier return
    // s closes it.
    return std::make_unique<SocketConversation>(s.release());
}

} // namespace platform
