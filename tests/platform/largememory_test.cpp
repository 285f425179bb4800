// Room for large texts in huge pages (platform/largememory.h).
#include "platform/largememory.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

// The flags of the mapping that holds `address`, as /proc/self/smaps lists them
// ("hg" marks memory advised to use huge pages); "" when none holds it.
std::string mappingFlags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-' &&
            line.find(' ') != std::string::npos && line.find(':') > line.find(' ')) {
            inside = start <= at && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0)
            return line.substr(8) + " ";
    }
    return std::string();
}

TEST(LargeMemory, LargeRoomIsAdvisedToUseHugePages) {
    std::string text = "kept\r\n";
    platform::reserveLarge(text, 9 * kMegabyte);
    ASSERT_GE(text.capacity(), 9 * kMegabyte);
    EXPECT_EQ(text, "kept\r\n");
    // Inside the room lies at least one whole huge page, and it is advised.
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t firstWhole =
        (start + platform::kHugePage - 1) & ~(platform::kHugePage - 1);
    EXPECT_NE(mappingFlags(reinterpret_cast<const void*>(firstWhole)).find(" hg "),
              std::string::npos);

    // The room is there to be used: filling it keeps the text's bytes.
    const char* room = text.data();
    for (int i = 0; text.size() < 9 * kMegabyte - 16; ++i)
        text += std::to_string(i) + "\r\n";
    EXPECT_EQ(text.data(), room);
    EXPECT_EQ(text.substr(0, 9), "kept\r\n0\r\n");
}

TEST(LargeMemory, RoomIsOnlyEverAdded) {
    std::string text(100, 'x');
    platform::reserveLarge(text, 10);
    EXPECT_EQ(text, std::string(100, 'x'));
    platform::reserveLarge(text, 1000);
    EXPECT_GE(text.capacity(), 1000u);
    const std::size_t capacity = text.capacity();
    platform::reserveLarge(text, 500);
    EXPECT_EQ(text.capacity(), capacity);
    EXPECT_EQ(text, std::string(100, 'x'));
}

// All the memory and swap the machine has, and a gigabyte more: never there.
std::size_t moreThanTheMachineHas() {
    std::ifstream info("/proc/meminfo");
    std::string name, unit;
    std::size_t kilobytes = 0, total = 0;
    while (info >> name >> kilobytes) {
        std::getline(info, unit);
        if (name == "MemTotal:" || name == "SwapTotal:")
            total += kilobytes * 1024;
    }
    return total + 1024 * kMegabyte;
}

TEST(LargeMemory, RoomIsThereOnlyWithinWhatTheMachineHas) {
    EXPECT_TRUE(platform::haveRoom(0));
    EXPECT_TRUE(platform::haveRoom(16 * kMegabyte));
    EXPECT_FALSE(platform::haveRoom(moreThanTheMachineHas()));
    EXPECT_FALSE(platform::haveRoom(static_cast<std::size_t>(-1)));
    EXPECT_FALSE(platform::haveRoom(static_cast<std::size_t>(-1) - kMegabyte));
    // Address space alone, which the work does not write, is not bounded by
    // what is free, only by what may be mapped.
    EXPECT_FALSE(platform::haveRoom(platform::Room{static_cast<std::size_t>(-1) / 2, 0}));
}

// On a machine with 60 MB free and no swap: work is refused only when what it
// writes is more than that, never for a key or a small page, and a control
// group's limit below the free memory bounds it too.
TEST(LargeMemory, TouchedBytesAreBoundedByWhatIsFreeAndNothingElse) {
    fakes::Memory memory;
    const platform::ScopedServices guard{{.memory = &memory}};
    memory.figures = {.available = 60 * kMegabyte, .swapFree = 0, .groupRoom = std::nullopt};
    struct Case {
        platform::Room room;
        bool there;
    };
    for (const Case& c : {
             Case{{0, 0}, true},                           // a key in an empty box
             Case{{64 * kMegabyte, 0}, true},              // a large box's buffer may move
             Case{{1024, 1024}, true},                     // a small page
             Case{{60 * kMegabyte, 60 * kMegabyte}, true}, // just what is free
             Case{{60 * kMegabyte + 1, 60 * kMegabyte + 1}, false},
             Case{{3200 * kMegabyte, 600 * kMegabyte}, false}, // a 200 MB text to show
         }) {
        SCOPED_TRACE(std::to_string(c.room.addressSpace) + " " + std::to_string(c.room.touched));
        EXPECT_EQ(platform::haveRoom(c.room), c.there);
    }
    // Swap counts as free; a group's room below both bounds it.
    memory.figures.swapFree = 40 * kMegabyte;
    EXPECT_TRUE(platform::haveRoom(100 * kMegabyte));
    memory.figures.groupRoom = 20 * kMegabyte;
    EXPECT_TRUE(platform::haveRoom(20 * kMegabyte));
    EXPECT_FALSE(platform::haveRoom(21 * kMegabyte));
    EXPECT_TRUE(platform::haveRoom(platform::Room{64 * kMegabyte, 0}));
    // A machine that says nothing bounds nothing but the address space.
    memory.figures = {};
    EXPECT_TRUE(platform::haveRoom(100 * kMegabyte));
}

// The figures as the system's files give them: /proc/meminfo, the program's
// groups, and their limits in either version of control groups.
class FreeMemoryFiles : public ::testing::Test {
protected:
    void write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = root / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    platform::FreeMemory read() {
        return platform::readFreeMemory((root / "meminfo").string(), (root / "cgroup").string(),
                                        (root / "sys").string());
    }
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::filesystem::remove_all(root);
        write("meminfo", "MemTotal:        2048000 kB\nMemFree:           10000 kB\n"
                         "MemAvailable:      60000 kB\nSwapTotal:             0 kB\n"
                         "SwapFree:              0 kB\n");
    }
};

TEST_F(FreeMemoryFiles, MemoryAndSwapWithoutAGroupLimit) {
    write("cgroup", "0::/user.slice/app.scope\n");
    write("sys/user.slice/app.scope/memory.max", "max\n");
    write("sys/user.slice/app.scope/memory.current", "5000000\n");
    const platform::FreeMemory figures = read();
    EXPECT_EQ(figures.available, 60000u * 1024);
    EXPECT_EQ(figures.swapFree, 0u);
    EXPECT_EQ(figures.groupRoom, std::nullopt);
    EXPECT_EQ(platform::freeBytes(figures), 60000u * 1024);
}

TEST_F(FreeMemoryFiles, TheLeastRoomOfTheGroupAndTheGroupsAboveIt) {
    // Version 2: the program's group may use 30 MB more, less the files it
    // caches and has not used lately, which count as room; the group above
    // it has 20 MB left.
    write("cgroup", "0::/user.slice/app.scope\n");
    write("sys/user.slice/app.scope/memory.max", "104857600\n");
    write("sys/user.slice/app.scope/memory.current", "73400320\n");
    write("sys/user.slice/app.scope/memory.stat", "anon 70000000\ninactive_file 1048576\n");
    EXPECT_EQ(read().groupRoom, 31457280u + 1048576);
    write("sys/user.slice/memory.max", "209715200\n");
    write("sys/user.slice/memory.current", "188743680\n");
    EXPECT_EQ(read().groupRoom, 20971520u);
    EXPECT_EQ(platform::freeBytes(read()), 20971520u);
    // A group that has gone past its limit has no room.
    write("sys/user.slice/memory.current", "309715200\n");
    EXPECT_EQ(read().groupRoom, 0u);
}

TEST_F(FreeMemoryFiles, VersionOneMemoryHierarchy) {
    write("cgroup", "12:cpu,cpuacct:/other\n4:memory:/box\n0::/\n");
    write("sys/memory/box/memory.limit_in_bytes", "52428800\n");
    write("sys/memory/box/memory.usage_in_bytes", "41943040\n");
    write("sys/memory/box/memory.stat", "cache 2000\ntotal_inactive_file 1048576\n");
    EXPECT_EQ(read().groupRoom, 10485760u + 1048576);
}

// A group's room counts all the page cache the system can drop, recently
// used or not, but not the cache of shared memory, which it cannot drop; and
// the swap the group may still use, where the system has swap free, never
// more than that. Each case is a group with a 512 MB limit using 200 MB, of
// which 100 MB is recently used cache and 30 MB shared memory: 412 MB of
// memory room, with or without the swap that the case allows. Version 2
// bounds swap on its own, version 1 memory and swap together.
struct GroupCase {
    const char* name;
    bool version2;
    std::size_t swapFree; // on the system, in MB
    std::vector<std::pair<std::string, std::string>> files;
    std::size_t room; // in MB
};

std::string megabytes(std::size_t count) {
    return std::to_string(count * kMegabyte) + "\n";
}

TEST_F(FreeMemoryFiles, AGroupsRoomCountsTheCacheItCanDropAndItsSwap) {
    const std::pair<std::string, std::string> v2Box[] = {
        {"box/memory.max", megabytes(512)},
        {"box/memory.current", megabytes(200)},
        {"box/memory.stat", "anon " + megabytes(70) + "file " + megabytes(130) + "shmem " +
                                megabytes(30) + "active_file " + megabytes(100) +
                                "inactive_file 0\n"},
    };
    const std::pair<std::string, std::string> v1Box[] = {
        {"memory/box/memory.limit_in_bytes", megabytes(512)},
        {"memory/box/memory.usage_in_bytes", megabytes(200)},
        {"memory/box/memory.stat",
         "cache 0\ntotal_cache " + megabytes(130) + "total_rss " + megabytes(70) + "total_shmem " +
             megabytes(30) + "total_active_file " + megabytes(100) + "total_inactive_file 0\n"},
    };
    const std::string unlimited = "9223372036854771712\n"; // version 1's "no limit"
    const std::vector<GroupCase> cases = {
        {"v2 active cache, no swap on the system",
         true,
         0,
         {{"box/memory.swap.max", "max\n"}, {"box/memory.swap.current", "0\n"}},
         412},
        {"v2 swap allowance",
         true,
         1024,
         {{"box/memory.swap.max", megabytes(100)}, {"box/memory.swap.current", megabytes(40)}},
         412 + 60},
        {"v2 swap allowance above the system's free swap",
         true,
         50,
         {{"box/memory.swap.max", megabytes(100)}, {"box/memory.swap.current", "0\n"}},
         412 + 50},
        {"v2 unlimited swap",
         true,
         300,
         {{"box/memory.swap.max", "max\n"}, {"box/memory.swap.current", "0\n"}},
         412 + 300},
        {"v2 swap not accounted", true, 300, {}, 412},
        // The parent's 224 MB of memory room and the group's lack of swap bound
        // it together, though each group alone has more.
        {"v2 parent with less room",
         true,
         1024,
         {{"box/memory.swap.max", "0\n"},
          {"box/memory.swap.current", "0\n"},
          {"memory.max", megabytes(1024)},
          {"memory.current", megabytes(900)},
          {"memory.stat", "active_file " + megabytes(50) + "inactive_file " + megabytes(50)},
          {"memory.swap.max", "max\n"},
          {"memory.swap.current", "0\n"}},
         224},
        {"v1 active cache, no swap on the system",
         false,
         0,
         {{"memory/box/memory.memsw.limit_in_bytes", megabytes(600)},
          {"memory/box/memory.memsw.usage_in_bytes", megabytes(200)}},
         412},
        // 50 MB swapped out: 450 MB of memory and swap left.
        {"v1 swap allowance",
         false,
         1024,
         {{"memory/box/memory.memsw.limit_in_bytes", megabytes(600)},
          {"memory/box/memory.memsw.usage_in_bytes", megabytes(250)}},
         450},
        {"v1 swap allowance above the system's free swap",
         false,
         30,
         {{"memory/box/memory.memsw.limit_in_bytes", megabytes(600)},
          {"memory/box/memory.memsw.usage_in_bytes", megabytes(250)}},
         412 + 30},
        {"v1 unlimited swap",
         false,
         300,
         {{"memory/box/memory.memsw.limit_in_bytes", unlimited},
          {"memory/box/memory.memsw.usage_in_bytes", megabytes(250)}},
         412 + 300},
        {"v1 swap not accounted", false, 300, {}, 412},
        {"v1 parent with less room",
         false,
         1024,
         {{"memory/box/memory.memsw.limit_in_bytes", megabytes(512)},
          {"memory/box/memory.memsw.usage_in_bytes", megabytes(200)},
          {"memory/memory.limit_in_bytes", megabytes(1024)},
          {"memory/memory.usage_in_bytes", megabytes(900)},
          {"memory/memory.stat",
           "total_active_file " + megabytes(50) + "total_inactive_file " + megabytes(50)},
          {"memory/memory.memsw.limit_in_bytes", megabytes(1034)},
          {"memory/memory.memsw.usage_in_bytes", megabytes(900)}},
         234},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(root);
        const std::string swap = std::to_string(c.swapFree * 1024);
        write("meminfo", "MemAvailable:    4000000 kB\nSwapTotal:       " +
                             std::to_string(c.swapFree == 0 ? 0 : 2048 * 1024) +
                             " kB\nSwapFree:        " + swap + " kB\n");
        write("cgroup", c.version2 ? "0::/box\n" : "4:memory:/box\n0::/\n");
        for (const auto& [path, text] : c.version2 ? std::span(v2Box) : std::span(v1Box))
            write("sys/" + path, text);
        for (const auto& [path, text] : c.files)
            write("sys/" + path, text);
        EXPECT_EQ(read().groupRoom, c.room * kMegabyte);
    }
}

TEST_F(FreeMemoryFiles, WhatTheSystemDoesNotSayIsLeftOut) {
    std::filesystem::remove(root / "meminfo");
    const platform::FreeMemory figures = read();
    EXPECT_EQ(figures.available, std::nullopt);
    EXPECT_EQ(figures.groupRoom, std::nullopt);
    EXPECT_EQ(platform::freeBytes(figures), std::nullopt);
}

TEST(LargeMemory, RoomThatIsNotThereThrowsAndLeavesTheText) {
    std::string text = "kept\r\n";
    EXPECT_THROW(platform::reserveLarge(text, moreThanTheMachineHas()), std::bad_alloc);
    EXPECT_EQ(text, "kept\r\n");
    EXPECT_LT(text.capacity(), kMegabyte);
}

} // namespace
