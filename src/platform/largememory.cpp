#include "platform/largememory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace platform {

namespace {

// The bytes that malloc puts around a block it maps on its own (its header,
// and the text's terminating NUL): a room of whole huge pages less these is
// mapped in whole huge pages, which the system places on a huge-page boundary,
// so that no part of the room is left in small pages before the first one.
constexpr std::size_t kBlockOverhead = 33;

// Advises the huge pages of the room that starts at `start` to be backed by
// huge pages: every whole one inside it, and the one it begins in when only
// the block's own header lies before it. Whatever lies outside them stays in
// small pages.
void adviseHugePages(char* start, std::size_t length) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    std::uintptr_t first = begin & ~(kHugePage - 1);
    if (begin - first >= kBlockOverhead)
        first += kHugePage;
    const std::uintptr_t last = (begin + length) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

void reserveLarge(std::string& text, std::size_t size) {
    if (size <= text.capacity())
        return;
    if (size < kLargeRoom) {
        text.reserve(size);
        return;
    }
    const std::size_t pages = addRoom(size, kBlockOverhead + kHugePage - 1) / kHugePage;
    const std::size_t room = pages * kHugePage - kBlockOverhead;
    // The old room goes back only once the text has moved to the new one.
    if (!haveRoom(room))
        throw std::bad_alloc();
    text.reserve(room);
    adviseHugePages(text.data(), text.capacity() + 1);
}

bool haveRoom(std::size_t bytes) {
    const std::size_t size = addRoom(bytes, kSpareRoom);
    if (size == static_cast<std::size_t>(-1))
        return false;
    // A private writable mapping counts against the address-space limit and
    // the system's commit accounting, as the heap's own blocks do; untouched,
    // it costs no memory, and it is unmapped at once.
    void* room = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, size);
    return true;
}

} // namespace platform
