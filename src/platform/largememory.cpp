#include "platform/largememory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <optional>
#include <string_view>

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

// The value of the line of `file` that begins with `name`, in kilobytes as
// /proc/meminfo gives its figures; none when no line does.
std::optional<std::size_t> kilobytesIn(const std::string& file, std::string_view name) {
    std::ifstream info(file);
    std::string line;
    while (std::getline(info, line)) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':')
            return multiplyRoom(std::strtoull(line.c_str() + name.size() + 1, nullptr, 10), 1024);
    }
    return std::nullopt;
}

// The number a control-group file holds; none for "max" (no limit), a missing
// file or anything else.
std::optional<std::size_t> numberIn(const std::string& file) {
    std::ifstream in(file);
    std::string word;
    if (!(in >> word) || word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::strtoull(word.c_str(), nullptr, 10));
}

// The value of the line of memory.stat that names `key`; 0 when none does.
std::size_t statValue(const std::string& file, std::string_view key) {
    std::ifstream stat(file);
    std::string name;
    std::size_t value = 0;
    while (stat >> name >> value)
        if (name == key)
            return value;
    return 0;
}

// The room below the memory limit of the group in `folder`, none when it has
// no limit. The page cache that the group has not used lately counts as room:
// the system drops it before it ends a program for the group's limit.
std::optional<std::size_t> roomInGroup(const std::string& folder, bool version2) {
    const std::optional<std::size_t> limit =
        numberIn(folder + (version2 ? "/memory.max" : "/memory.limit_in_bytes"));
    const std::optional<std::size_t> used =
        numberIn(folder + (version2 ? "/memory.current" : "/memory.usage_in_bytes"));
    if (!limit || !used)
        return std::nullopt;
    const std::size_t cache =
        std::min(*used, statValue(folder + "/memory.stat",
                                  version2 ? "inactive_file" : "total_inactive_file"));
    const std::size_t inUse = *used - cache;
    return *limit > inUse ? *limit - inUse : 0;
}

// The least room below the limits of the group at `path` under `root` and of
// every group above it.
std::optional<std::size_t> roomInGroups(const std::string& root, std::string path, bool version2) {
    std::optional<std::size_t> least;
    for (;;) {
        if (const std::optional<std::size_t> room = roomInGroup(root + path, version2))
            least = least ? std::min(*least, *room) : *room;
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path.empty() || path == "/")
            return least;
        path.erase(slash);
    }
}

} // namespace

std::optional<std::size_t> freeBytes(const FreeMemory& figures) {
    std::optional<std::size_t> free;
    if (figures.available)
        free = addRoom(*figures.available, figures.swapFree.value_or(0));
    if (figures.groupRoom)
        free = free ? std::min(*free, *figures.groupRoom) : *figures.groupRoom;
    return free;
}

FreeMemory readFreeMemory(const std::string& meminfo, const std::string& ownGroups,
                          const std::string& groupRoot) {
    FreeMemory figures;
    figures.available = kilobytesIn(meminfo, "MemAvailable");
    figures.swapFree = kilobytesIn(meminfo, "SwapFree");
    // Each line is "hierarchy:controllers:path": version 2's single hierarchy
    // is "0::path", version 1's memory hierarchy lists "memory" among its
    // controllers and lies in a folder of its own.
    std::ifstream groups(ownGroups);
    std::string line;
    while (std::getline(groups, line)) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        std::optional<std::size_t> room;
        if (line.compare(0, first, "0") == 0 && controllers.empty())
            room = roomInGroups(groupRoot, path, true);
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            room = roomInGroups(groupRoot + "/memory", path, false);
        if (room)
            figures.groupRoom = figures.groupRoom ? std::min(*figures.groupRoom, *room) : *room;
    }
    return figures;
}

FreeMemory SystemMemoryGauge::freeMemory() {
    return readFreeMemory("/proc/meminfo", "/proc/self/cgroup", "/sys/fs/cgroup");
}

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
    if (!haveRoom(Room{room, size}))
        throw std::bad_alloc();
    text.reserve(room);
    adviseHugePages(text.data(), text.capacity() + 1);
}

bool haveRoom(Room room) {
    constexpr auto never = static_cast<std::size_t>(-1);
    if (room.addressSpace == never || room.touched == never)
        return false;
    // The system's rule lets a process map far more than there is, and ends it
    // when the memory is then touched: what is free (or can be freed) bounds
    // what the work writes.
    if (room.touched > 0) {
        const std::optional<std::size_t> free = freeBytes(services().memory->freeMemory());
        if (free && room.touched > *free)
            return false;
    }
    if (room.addressSpace == 0)
        return true;
    void* mapped = mapRoom(room.addressSpace);
    if (mapped == nullptr)
        return false;
    ::munmap(mapped, room.addressSpace);
    return true;
}

void* mapRoom(std::size_t size) {
    // A private writable mapping is what the heap makes for its own blocks.
    void* room = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return room == MAP_FAILED ? nullptr : room;
}

bool haveRoom(std::size_t bytes) {
    return haveRoom(Room{bytes, bytes});
}

} // namespace platform
