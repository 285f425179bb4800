// Room for large texts in huge pages (platform/largememory.h).
#include "platform/largememory.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    EXPECT_FALSE(platform::haveRoom(static_cast<std::size_t>(-1) - platform::kSpareRoom / 2));
}

TEST(LargeMemory, RoomThatIsNotThereThrowsAndLeavesTheText) {
    std::string text = "kept\r\n";
    EXPECT_THROW(platform::reserveLarge(text, moreThanTheMachineHas()), std::bad_alloc);
    EXPECT_EQ(text, "kept\r\n");
    EXPECT_LT(text.capacity(), kMegabyte);
}

} // namespace
