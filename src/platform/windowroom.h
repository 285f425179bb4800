#pragma once
// Room for a window that the user opens: a file dialog, the colour dialog, a
// drop-down list.
//
// A window needs memory of its own: its widgets, the image it is painted
// into, and for a file dialog the thread that lists the folder. Qt does not
// survive every failure to get it: with the address space used up, the file
// dialog crashed the program while painting its name box, and a drop-down
// list crashed it while it opened. So such a window is opened only when the
// room it needs is there, beside what one message needs: out of the room the
// program has left and, where that is short, out of the reserve kept for
// messages (platform/messagereserve.h). A message about the window, or shown
// while it is open, can still be shown.

#include "platform/largememory.h"

namespace platform {

// A file dialog or the colour dialog. The first file dialog was measured to
// take 11 MB of address space: 8 MiB the stack of the thread that lists the
// folder, 1.7 MB of heap, 1 MB the image it is painted into, and the caches of
// the file types and icons; a later one 1.1 MB, the thread's stack being kept
// for it. About 3 MB of it is written. Half as much again leaves room for a
// larger dialog on a denser screen, and for its completion list and its
// question before a file is replaced.
inline constexpr Room kDialogRoom{std::size_t{16} << 20, std::size_t{4} << 20};

// A drop-down list: its first opening was measured at 20 kB of address space
// for its image and about 150 kB of heap.
inline constexpr Room kListRoom{std::size_t{1} << 20, std::size_t{256} << 10};

// True when `room` is there, beside what a message needs, and its address
// space left free for the window (makeWindowRoom). Otherwise the
// user is told "Out of memory." (once for the user action) and the result is
// false: the window is not to be opened.
bool roomForWindow(Room room);

} // namespace platform
