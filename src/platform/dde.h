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
// Every step waits for the peer at most until the deadline the caller gives,
// so a peer that is stuck cannot hold the program longer than the caller
// allows: initiate then answers nullptr, and request answers nullopt and ends
// the conversation.

#include "platform/services.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

// The folder where servers listen, from the environment at the time of the call.
std::string ddeFolder();

class SocketDdeClient : public DdeClient {
public:
    // Looks for servers in ddeFolder(), read again at every initiate.
    SocketDdeClient() = default;
    // Looks for servers in `folder`.
    explicit SocketDdeClient(std::string folder);

    std::unique_ptr<DdeConversation> initiate(const std::string& application,
                                              const std::string& topic,
                                              DdeDeadline deadline) override;

private:
    std::optional<std::string> folder_;
};

} // namespace platform
