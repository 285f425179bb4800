#include "platform/largememory.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <optional>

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

// The memory the system can still give without swapping anything out, and the
// free swap, in bytes; none when the system does not say.
std::optional<std::size_t> freeMemory() {
    std::ifstream info("/proc/meminfo");
    std::string name;
    std::size_t kilobytes = 0;
    std::string unit;
    std::optional<std::size_t> available;
    std::optional<std::size_t> swap;
    while (info >> name >> kilobytes) {
        std::getline(info, unit);
        if (name == "MemAvailable:")
            available = multiplyRoom(kilobytes, 1024);
        else if (name == "SwapFree:")
            swap = multiplyRoom(kilobytes, 1024);
    }
    if (!available)
        return std::nullopt;
    return addRoom(*available, swap.value_or(0));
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
    // The system's rule lets a process map far more than there is, and ends it
    // when the memory is then touched: what is free (or can be freed) in
    // memory and swap bounds the room as well.
    if (const std::optional<std::size_t> free = freeMemory(); free && size > *free)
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
