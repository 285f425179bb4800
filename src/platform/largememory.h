#pragma once
// Room for large texts in huge pages: the page that a generator writes, a file
// read whole, the fields read from a field file.
//
// The system backs fresh memory one 4 KiB page at a time, when it is first
// touched, and on some machines (virtual ones above all) each of those page
// faults costs far more than filling the page: a fresh 10 MB buffer was
// measured at 40 ms there, against under 1 ms to fill it once backed. With
// transparent huge pages the same buffer is backed 2 MiB at a time, in about
// 1 ms. So the few buffers that hold whole pages make their room through
// reserveLarge, which advises the system to back that room with huge pages;
// the system decides whether it does. Every other allocation is left as it is.

#include <cstddef>
#include <string>

namespace platform {

// The size of a huge page, and the smallest room worth backing with them.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
inline constexpr std::size_t kLargeRoom = kHugePage - kHugePage / 8;

// Makes room in `text` for at least `size` bytes, as std::string::reserve does
// (and throwing as it does). New room of kLargeRoom bytes or more is made a
// little larger, to fill whole huge pages, and is advised to be backed by
// huge pages. Untouched room costs no memory; the room goes back to the system
// with the text.
void reserveLarge(std::string& text, std::size_t size);

} // namespace platform
