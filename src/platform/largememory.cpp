#include "platform/largememory.h"

#include <cstdint>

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
    const std::size_t pages = (size + kBlockOverhead + kHugePage - 1) / kHugePage;
    text.reserve(pages * kHugePage - kBlockOverhead);
    adviseHugePages(text.data(), text.capacity() + 1);
}

} // namespace platform
