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
// Bundle, a paste) first asks haveRoom for all of it, and refuses with the
// out-of-memory message when it is not there: a failed allocation half-way,
// inside the window toolkit above all, could not be undone or even survived.

#include <cstddef>
#include <string>

namespace platform {

// The size of a huge page, and the smallest room worth backing with them.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeRoom = kHugePage - kHugePage / 8;

// Makes room in `text` for at least `size` bytes, as std::string::reserve does
// (and throwing as it does). New room of kLargeRoom bytes or more is made a
// little larger, to fill whole huge pages, and is advised to be backed by
// huge pages; it is made only when haveRoom says it is there, else
// std::bad_alloc is thrown with the text unchanged. Untouched room costs no
// memory; the room goes back to the system with the text.
void reserveLarge(std::string& text, std::size_t size);

// The memory that haveRoom keeps free beyond what is asked for, so that the
// windows can go on (and show why a command was refused) after the command.
inline constexpr std::size_t kSpareRoom = std::size_t{64} << 20;

// True when `bytes` more bytes of memory, and kSpareRoom beside them, can be
// had now: within the process's address-space limit, the system's allocation
// rule, and the memory and swap the system has free. Nothing is kept: the
// room is tried and given back.
bool haveRoom(std::size_t bytes);

// a + b, or the largest size when the sum does not fit (a need that large is
// never there).
constexpr std::size_t addRoom(std::size_t a, std::size_t b) {
    return a > static_cast<std::size_t>(-1) - b ? static_cast<std::size_t>(-1) : a + b;
}

// a * b, likewise.
constexpr std::size_t multiplyRoom(std::size_t a, std::size_t b) {
    return b != 0 && a > static_cast<std::size_t>(-1) / b ? static_cast<std::size_t>(-1) : a * b;
}

} // namespace platform
