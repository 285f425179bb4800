// Room for large texts in huge pages (platform/largememory.h).
#include "platform/largememory.h"

#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
