#include "platform/largememory.h"

#include <cstdint>

#include <sys/mman.h>

namespace platform {

namespace {

// Advises the whole huge pages inside [start, start + length) to be backed by
// huge pages. The room before the first boundary and after the last one stays
// in small pages.
void adviseHugePages(void* start, std::size_t length) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + length) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

} // namespace

void reserveLarge(std::string& text, std::size_t size) {
    if (size <= text.capacity())
        return;
    text.reserve(size);
    if (text.capacity() >= kLargeRoom)
        adviseHugePages(text.data(), text.capacity() + 1);
}

} // namespace platform
