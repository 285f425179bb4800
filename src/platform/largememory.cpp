#include "platform/largememory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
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

// A limit of "max": none.
constexpr std::size_t kNoLimit = static_cast<std::size_t>(-1);

// The number a control-group file holds, kNoLimit for "max"; none for a
// missing file or anything else.
std::optional<std::size_t> numberIn(const std::string& file) {
    std::ifstream in(file);
    std::string word;
    if (!(in >> word) || word.empty())
        return std::nullopt;
    if (word == "max")
        return kNoLimit;
    if (word.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::strtoull(word.c_str(), nullptr, 10));
}

// The sum of the values of the lines of memory.stat that name `keys`; a key
// that no line names counts 0.
std::size_t statValues(const std::string& file, std::initializer_list<std::string_view> keys) {
    std::ifstream stat(file);
    std::string name;
    std::size_t value = 0;
    std::size_t sum = 0;
    while (stat >> name >> value)
        if (std::find(keys.begin(), keys.end(), name) != keys.end())
            sum = addRoom(sum, value);
    return sum;
}

// The room below `limit` for a group that uses `used`, of which `droppable`
// bytes are cache the system drops before it ends a program for the limit;
// none when there is no limit (or no figure of the use).
std::optional<std::size_t> roomBelow(std::optional<std::size_t> limit,
                                     std::optional<std::size_t> used, std::size_t droppable) {
    if (!limit || *limit == kNoLimit || !used)
        return std::nullopt;
    const std::size_t inUse = *used - std::min(*used, droppable);
    return *limit > inUse ? *limit - inUse : 0;
}

// What the limits of control groups let the program add: in memory, in swap,
// and in both together; none where no limit bounds it.
struct GroupRoom {
    std::optional<std::size_t> memory;
    std::optional<std::size_t> swap;
    std::optional<std::size_t> memoryAndSwap;
};

void bound(std::optional<std::size_t>& least, std::optional<std::size_t> room) {
    if (room)
        least = least ? std::min(*least, *room) : *room;
}

// The room below the limits of the group in `folder`; a group without a
// memory limit file (the root, or a group whose memory is not controlled)
// bounds nothing.
//
// The page cache on the file lists, recently used (active_file) or not
// (inactive_file), counts as room: the system drops it before it ends a
// program for the group's limit. The rest of what `file` (version 1: `cache`)
// counts is not room: shared memory and tmpfs, which lie on the lists of
// anonymous memory and can only be swapped, and locked pages.
//
// Version 2 bounds swap on its own (memory.swap.max); version 1 bounds memory
// and swap together (memory.memsw.*). A group whose swap figures cannot be
// read is given no swap.
GroupRoom roomInGroup(const std::string& folder, bool version2) {
    GroupRoom room;
    const std::optional<std::size_t> limit =
        numberIn(folder + (version2 ? "/memory.max" : "/memory.limit_in_bytes"));
    if (!limit)
        return room;
    const std::size_t cache =
        version2
            ? statValues(folder + "/memory.stat", {"active_file", "inactive_file"})
            : statValues(folder + "/memory.stat", {"total_active_file", "total_inactive_file"});
    room.memory = roomBelow(
        limit, numberIn(folder + (version2 ? "/memory.current" : "/memory.usage_in_bytes")), cache);
    if (version2) {
        const std::optional<std::size_t> swapLimit = numberIn(folder + "/memory.swap.max");
        const std::optional<std::size_t> swapUsed = numberIn(folder + "/memory.swap.current");
        if (!swapLimit || !swapUsed)
            room.swap = 0;
        else
            room.swap = roomBelow(swapLimit, swapUsed, 0);
    } else {
        room.memoryAndSwap = roomBelow(numberIn(folder + "/memory.memsw.limit_in_bytes"),
                                       numberIn(folder + "/memory.memsw.usage_in_bytes"), cache);
        if (!room.memoryAndSwap)
            room.memoryAndSwap = room.memory;
    }
    return room;
}

// The room below the limits of the group at `path` under `root` and of every
// group above it, with `swapFree` bytes of swap free on the system; none when
// no group limits memory.
std::optional<std::size_t> roomInGroups(const std::string& root, std::string path, bool version2,
                                        std::size_t swapFree) {
    GroupRoom least;
    for (;;) {
        const GroupRoom room = roomInGroup(root + path, version2);
        bound(least.memory, room.memory);
        bound(least.swap, room.swap);
        bound(least.memoryAndSwap, room.memoryAndSwap);
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path.empty() || path == "/")
            break;
        path.erase(slash);
    }
    if (!least.memory)
        return std::nullopt;
    std::size_t room = addRoom(*least.memory, std::min(least.swap.value_or(kNoLimit), swapFree));
    if (least.memoryAndSwap)
        room = std::min(room, *least.memoryAndSwap);
    return room;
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
            room = roomInGroups(groupRoot, path, true, figures.swapFree.value_or(0));
        else if (("," + controllers + ",").find(",memory,") != std::string::npos)
            room = roomInGroups(groupRoot + "/memory", path, false, figures.swapFree.value_or(0));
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
