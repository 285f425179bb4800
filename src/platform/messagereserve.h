#pragma once
// The memory that telling the user needs, set aside while there is memory.
//
// A command that finds no memory says so in a message box, and a message box
// needs memory of its own: its window, its buttons and their icons, the image
// it is painted into, and the threads that Qt's painting splits large fills
// over. When the program has used up what it may have, the message could not
// be shown: the box crashed the program, or painted nothing and took no input
// while Qt waited for a painting thread that could not be started.
//
// So the program starts the painting threads once, at start-up, and keeps
// them; and it keeps a reserve of address space for one message, which it
// gives back to the system just before a message box is shown and takes again
// once the box has closed.

#include <cstddef>

namespace platform {

// The address space set aside for one message. Showing and closing the first
// message box was measured to take 1.8 MB (its window's image, and the icons
// and fonts loaded for it), and a later one 0.1 MB; with 1 MiB set aside the
// first box still failed, with 2 MiB it never did. Four times the measure
// leaves room for a larger box on a denser screen.
inline constexpr std::size_t kMessageReserve = std::size_t{8} << 20;

// Run first in main(), before the application object is made. Makes every
// thread allocate from the one heap of the program (see the source), and
// returns whether the address space that start-up needs is there; when it is
// not, the program cannot start.
bool roomToStart();

// Run once the application object is made: starts the threads that painting
// uses and keeps them for good, and sets the reserve aside. False when a
// thread cannot be started or the reserve cannot be had: the program cannot
// start.
bool setAsideForMessages();

// Makes `bytes` of address space free for a window about to open
// (platform/windowroom.h): out of the room the program has left and, where
// that is short, out of the reserve, as far as the reserve keeps what one
// message needs. False when there is not that much: the reserve is as it was
// and the window is not to be opened. The reserve is taken whole again after
// the next message.
bool makeWindowRoom(std::size_t bytes);

// Gives the reserve back to the system for the guard's lifetime, so that the
// message box shown meanwhile finds its memory, and takes it again afterwards:
// as much of it as can be had, so that the next message finds what is left.
// Guards nest: the outermost one gives and takes. Nothing happens when no
// reserve was set aside.
class MessageRoom {
public:
    MessageRoom();
    ~MessageRoom();
    MessageRoom(const MessageRoom&) = delete;
    MessageRoom& operator=(const MessageRoom&) = delete;
};

} // namespace platform
