#pragma once
// Conversations with another program by application and topic, over a
// Unix-domain socket.
//
// Where a program listens: the program that serves application A listens on
// the stream socket <folder>/A, where <folder> is $XDG_RUNTIME_DIR/dde, or
// /tmp/dde-<uid> when XDG_RUNTIME_DIR is unset or not an absolute path.
//
// Whom we talk to: the folder must be a real directory (not a symbolic link)
// owned by the user with mode 0700, the socket must be owned by the user, and
// the peer process must run as the user (SO_PEERCRED). Anything else counts as
// "no program answers", so no other user can pose as the server and read what
// we send. Application names that are empty, "." or "..", or hold "/" or NUL
// name no socket.
//
// The wire: every message in either direction is a frame of a 4-byte unsigned
// length, big-endian (most significant byte first), followed by that many
// bytes of text (no terminator; any byte value allowed). At most 1 MiB.
//
//   client                           server
//   connect to <folder>/A
//   frame: topic            ---->
//                           <----    frame: empty (length 0) = topic accepted;
//                                    closing the connection = topic refused
//   frame: item             ---->                        (a request, repeated
//                           <----    frame: reply text    any number of times)
//   close                                                (terminate)
//
// Every step waits at most the client's timeout (2 s unless told otherwise),
// so a peer that is stuck cannot freeze the program: initiate then answers
// nullptr, and request answers nullopt and ends the conversation.

#include "platform/services.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The folder where servers listen, from the environment at the time of the call.
std::string ddeFolder();

class SocketDdeClient : public DdeClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{2000};

    // Looks for servers in ddeFolder(), read again at every initiate.
    SocketDdeClient();
    // Looks for servers in `folder`.
    explicit SocketDdeClient(std::string folder,
                             std::chrono::milliseconds timeout = defaultTimeout);

    std::unique_ptr<DdeConversation> initiate(const std::string& application,
                                              const std::string& topic) override;

private:
    std::optional<std::string> folder_;
    std::chrono::milliseconds timeout_;
};

} // namespace platform
