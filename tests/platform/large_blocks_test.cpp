// The program's operator new maps large blocks on their own (see
// src/platform/largeblocks.cpp); these run in the test program, which links it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024;

// More large blocks alive at once than are mapped on their own: the rest come
// from malloc, and every one goes back the right way, in any order.
TEST(LargeBlocks, ManyAliveAtOnceAllGoBack) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 300; ++i)
        blocks.emplace_back(new char[2 * kMegabyte]); // left untouched: no memory used
    std::vector<std::uintptr_t> starts;
    for (const auto& block : blocks)
        starts.push_back(reinterpret_cast<std::uintptr_t>(block.get()));
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], 2 * kMegabyte); // no two overlap
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        blocks[i].reset();
    blocks.clear();
}

// Large texts keep their bytes through copies, growth and release.
TEST(LargeBlocks, LargeTextsKeepTheirBytes) {
    std::string text;
    for (int i = 0; text.size() < 9 * kMegabyte; ++i)
        text += std::to_string(i) + "\r\n";
    const std::string copy = text;
    std::string grown = copy + copy;
    EXPECT_TRUE(copy == text);
    EXPECT_TRUE(grown.substr(text.size()) == text);
    grown.clear();
    grown.shrink_to_fit();
    EXPECT_EQ(text.substr(0, 6), "0\r\n1\r\n");
}

} // namespace
