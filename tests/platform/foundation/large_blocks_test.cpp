#include "platform/foundation/large_blocks.h"
#include "platform/foundation/pooled_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

using trelvo::AllocateLarge;
using trelvo::FreeLarge;
using trelvo::kLargeBlock;

// Each block is all the caller's: written from its first byte to its last while the others are held, it keeps what was
// written, and a large one starts where a large page can back it.
TEST(LargeBlocks, EachSizeIsWholeAndKeepsItsBytes)
{
    const std::vector<std::size_t> sizes = {
        1, 4096, kLargeBlock - 8, kLargeBlock, kLargeBlock + 1, 3 * kLargeBlock + 77};
    std::vector<unsigned char*> blocks;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        auto* block = static_cast<unsigned char*>(AllocateLarge(sizes[i]));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << sizes[i];
        if (trelvo::kMemoryIsPooled && sizes[i] >= kLargeBlock) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargeBlock, 0u) << sizes[i];
        }
        std::memset(block, static_cast<int>(i + 1), sizes[i]);
        blocks.push_back(block);
    }
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(blocks[i][0], i + 1) << sizes[i];
        EXPECT_EQ(blocks[i][sizes[i] - 1], i + 1) << sizes[i];
        FreeLarge(blocks[i], sizes[i]);
    }
    FreeLarge(nullptr, kLargeBlock);
}

// A table that grows past the size of a large block, and back below it, keeps its rows in order.
TEST(LargeBlocks, ATableKeepsItsRowsAcrossTheSizes)
{
    std::vector<std::uint64_t, trelvo::LargeBlockAllocator<std::uint64_t>> rows;
    const std::size_t count = 3 * kLargeBlock / sizeof(std::uint64_t) + 5;
    for (std::size_t i = 0; i < count; ++i)
        rows.push_back(i * 7);
    EXPECT_EQ(rows.size(), count);
    EXPECT_EQ(rows.back(), (count - 1) * 7);
    EXPECT_EQ(std::accumulate(rows.begin(), rows.end(), std::uint64_t{0}), 7 * (count - 1) * count / 2);
    rows.resize(10);
    rows.shrink_to_fit();
    EXPECT_EQ(rows, (std::vector<std::uint64_t, trelvo::LargeBlockAllocator<std::uint64_t>>{0, 7, 14, 21, 28, 35, 42,
                                                                                            49, 56, 63}));
}
