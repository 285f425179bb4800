#pragma once
// Room for large texts: the page that a generator writes, a file read whole,
// the fields read from a field file, and the check that the memory for a large
// piece of work is there before it begins.
//
// The system backs fresh memory one 4 KiB page at a time, when it is first
// touched, and on some machines (virtual ones above all) each of those page
// faults costs far more than filling the page: a fresh 10 MB buffer was
// measured at 40 ms there, against under 1 ms to fill it once backed. With
// transparent huge pages the same buffer is backed 2 MiB at a time, in about
// 1 ms. So the few buffers that hold whole pages make their room through
// reserveLarge, which advises the system to back that room with huge pages;
// the system decides whether it does. Every other allocation is left as it is.
//
// A command that needs memory in proportion to a page (Open, Save, Preview,
// Bundle, a paste) first asks haveRoom for all of it, and so does a key that
// types into a text box, for the room the box's text may move to as it grows
// (platform/controls/textbox.h). Each refuses with the out-of-memory message
// when the room is not there: a failed allocation half-way, inside the window
// toolkit above all, could not be undone or even survived.

#include "platform/services.h"

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The size of a huge page, and the smallest room worth backing with them.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeRoom = kHugePage - kHugePage / 8;

// Makes room in `text` for at least `size` bytes, as std::string::reserve does
// (and throwing as it does). New room of kLargeRoom bytes or more is made a
// little larger, to fill whole huge pages, and is advised to be backed by
// huge pages; it is made only when haveRoom says it is there (the room mapped,
// `size` bytes of it touched), else std::bad_alloc is thrown with the text
// unchanged. Untouched room costs no memory; the room goes back to the system
// with the text.
void reserveLarge(std::string& text, std::size_t size);

// The room a piece of work needs: the address space it maps, and how much of
// that it really writes, which the system must back with memory.
struct Room {
    std::size_t addressSpace = 0;
    std::size_t touched = 0;
};

// True when `room` can be had now, and nothing more is asked: its address
// space within the process's address-space limit and the system's allocation
// rule (tried exactly, by mapping it and giving it back), and its touched
// bytes within what the system has free (services().memory): memory and swap,
// and the room left below the program's control-group limits. Work that
// touches nothing is never refused for want of free memory.
bool haveRoom(Room room);
// The same for a buffer that the work fills whole: a file read, a page.
bool haveRoom(std::size_t bytes);

// Maps `size` bytes of address space, untouched, as the heap maps its blocks:
// what is mapped counts against the address-space limit and the system's
// allocation rule, and costs no memory until it is written. None when the
// system refuses it; munmap gives it back.
void* mapRoom(std::size_t size);

// The bytes the system has free for the program by these figures: memory and
// swap, and no more than the room below the group's limits; none when no
// figure says.
std::optional<std::size_t> freeBytes(const FreeMemory& figures);

// The figures as the system's files give them: `meminfo` (/proc/meminfo), the
// program's control groups as `ownGroups` (/proc/self/cgroup) lists them, and
// their limits and use under `groupRoot` (/sys/fs/cgroup), in version 2 or in
// version 1's memory hierarchy. A group's room counts the page cache that the
// system can drop, and the swap the group may still use as far as the system
// has it free. A file that is missing or unreadable leaves its figure out.
FreeMemory readFreeMemory(const std::string& meminfo, const std::string& ownGroups,
                          const std::string& groupRoot);

// The figures of this machine and this program's groups, read at each call.
class SystemMemoryGauge : public MemoryGauge {
public:
    FreeMemory freeMemory() override;
};

// a + b, or the largest size when the sum does not fit (a need that large is
// never there).
constexpr std::size_t addRoom(std::size_t a, std::size_t b) {
    return a > static_cast<std::size_t>(-1) - b ? static_cast<std::size_t>(-1) : a + b;
}

// a * b, likewise.
constexpr std::size_t multiplyRoom(std::size_t a, std::size_t b) {
    return b != 0 && a > static_cast<std::size_t>(-1) / b ? static_cast<std::size_t>(-1) : a * b;
}

constexpr Room operator+(Room a, Room b) {
    return Room{addRoom(a.addressSpace, b.addressSpace), addRoom(a.touched, b.touched)};
}

} // namespace platform
