#include "platform/foundation/pooled_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <set>
#include <thread>
#include <vector>

using trelvo::AllocatePooled;
using trelvo::FreePooled;
using trelvo::PooledBytesInUse;

namespace {

struct Block {
    unsigned char* at;
    std::size_t size;
};

std::vector<Block> AllocateEach(const std::vector<std::size_t>& sizes)
{
    std::vector<Block> blocks;
    blocks.reserve(sizes.size());
    for (const std::size_t size : sizes)
        blocks.push_back({static_cast<unsigned char*>(AllocatePooled(size)), size});
    return blocks;
}

void FreeAll(const std::vector<Block>& blocks)
{
    for (const Block& block : blocks)
        FreePooled(block.at, block.size);
}

} // namespace

TEST(PooledMemory, BlocksOfEverySizeAreAlignedAndApartAndCounted)
{
    std::vector<std::size_t> sizes;
    for (int round = 0; round < 3; ++round) {
        for (std::size_t size = 1; size <= trelvo::kLargestPooledBlock + 40; size += 7)
            sizes.push_back(size);
    }
    const std::size_t before = PooledBytesInUse();
    const std::vector<Block> blocks = AllocateEach(sizes);

    std::size_t pooled = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i].at) % 16, 0u) << blocks[i].size;
        std::memset(blocks[i].at, static_cast<int>(i % 251), blocks[i].size);
        if (blocks[i].size <= trelvo::kLargestPooledBlock)
            pooled += (blocks[i].size + 15) / 16 * 16;
    }
    // A block that overlapped another would have had some of its bytes written over.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        EXPECT_TRUE(std::all_of(blocks[i].at, blocks[i].at + blocks[i].size,
                                [&](unsigned char byte) { return byte == expected; }))
            << "block " << i << " of " << blocks[i].size << " bytes";
    }
    if (trelvo::kMemoryIsPooled) {
        EXPECT_EQ(PooledBytesInUse() - before, pooled);
    }

    FreeAll(blocks);
    EXPECT_EQ(PooledBytesInUse(), before);
}

TEST(PooledMemory, AFreedBlockServesTheNextOfItsSize)
{
    if (!trelvo::kMemoryIsPooled)
        GTEST_SKIP() << "The sanitizer's heap hands out every block.";
    for (const std::size_t size : {1u, 16u, 17u, 200u, 576u, 1024u}) {
        void* first = AllocatePooled(size);
        FreePooled(first, size);
        void* second = AllocatePooled(size);
        EXPECT_EQ(second, first) << size;
        FreePooled(second, size);
    }
}

// The reading threads of an open make the nodes, and the window's thread frees them when the project closes.
TEST(PooledMemory, BlocksFreedByAThreadThatEndedServeTheOthers)
{
    // Fewer than a thread keeps to itself, so that they reach the others only when the thread ends.
    constexpr std::size_t kSize = 1000;
    constexpr std::size_t kHandedOut = 1008; // rounded up to 16 bytes
    constexpr int kCount = 200;
    const std::size_t before = PooledBytesInUse();

    std::set<void*> freedThere;
    std::vector<Block> keptFromThere;
    std::thread([&] {
        std::vector<Block> blocks = AllocateEach(std::vector<std::size_t>(kCount + 10, kSize));
        keptFromThere.assign(blocks.end() - 10, blocks.end());
        blocks.resize(kCount);
        for (const Block& block : blocks)
            freedThere.insert(block.at);
        FreeAll(blocks);
    }).join();
    if (trelvo::kMemoryIsPooled) {
        EXPECT_EQ(PooledBytesInUse() - before, 10 * kHandedOut) << "the ten kept blocks";
    }

    // The first of them may still come from this thread's own piece.
    const std::vector<Block> here = AllocateEach(std::vector<std::size_t>(2 * kCount, kSize));
    if (trelvo::kMemoryIsPooled) {
        const auto reused =
            std::ranges::count_if(here, [&](const Block& block) { return freedThere.contains(block.at); });
        EXPECT_GE(reused, kCount / 2);
    }
    FreeAll(here);
    FreeAll(keptFromThere);
    EXPECT_EQ(PooledBytesInUse(), before);
}

// When a project is closed and the next one is read on several threads, no thread may keep all that was freed while the
// others take new memory, and a thread takes freed blocks before it cuts new ones from its own piece.
TEST(PooledMemory, FreedBlocksServeEveryThreadBeforeNewMemory)
{
    if (!trelvo::kMemoryIsPooled)
        GTEST_SKIP() << "The sanitizer's heap hands out every block.";
    constexpr std::size_t kSize = 944;
    constexpr int kFreed = 1200; // about four times what a thread keeps of one size
    // So that this thread's piece has room, and could serve all that it asks for below.
    const std::vector<Block> first = AllocateEach({kSize});

    std::set<void*> freed;
    std::thread([&] {
        const std::vector<Block> blocks = AllocateEach(std::vector<std::size_t>(kFreed, kSize));
        for (const Block& block : blocks)
            freed.insert(block.at);
        FreeAll(blocks);
    }).join();

    // Another thread runs short and stays, holding what it took.
    std::vector<Block> taken;
    std::promise<void> tookOne;
    std::promise<void> done;
    std::thread other([&] {
        taken = AllocateEach({kSize});
        tookOne.set_value();
        done.get_future().wait();
        FreeAll(taken);
    });
    tookOne.get_future().wait();

    const std::vector<Block> here = AllocateEach(std::vector<std::size_t>(kFreed / 2, kSize));
    const auto reused = std::ranges::count_if(here, [&](const Block& block) { return freed.contains(block.at); });
    // A few may be this thread's own, freed by an earlier test.
    EXPECT_GE(reused, kFreed / 2 - 8);
    done.set_value();
    other.join();
    FreeAll(here);
    FreeAll(first);
}

TEST(PooledMemory, ThreadsAllocateAndFreeSideBySide)
{
    constexpr int kThreads = 6;
    constexpr int kPerThread = 20'000;
    const std::size_t before = PooledBytesInUse();

    // Each thread writes its own number into its blocks, checks them and frees half; the rest is freed by the next.
    std::vector<std::vector<Block>> handed(kThreads);
    std::vector<int> damaged(kThreads, 0);
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::size_t> sizes;
            sizes.reserve(kPerThread);
            for (int i = 0; i < kPerThread; ++i)
                sizes.push_back(8 + static_cast<std::size_t>((i * 37 + t * 11) % 600));
            std::vector<Block> blocks = AllocateEach(sizes);
            for (const Block& block : blocks)
                std::memset(block.at, t + 1, block.size);
            for (const Block& block : blocks) {
                if (!std::all_of(block.at, block.at + block.size, [&](unsigned char byte) { return byte == t + 1; }))
                    ++damaged[t];
            }
            const auto half = blocks.begin() + kPerThread / 2;
            FreeAll({blocks.begin(), half});
            handed[t].assign(half, blocks.end());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(damaged, std::vector<int>(kThreads, 0));

    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] { FreeAll(handed[(t + 1) % kThreads]); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(PooledBytesInUse(), before);
}
