#include "platform/foundation/large_blocks.h"

#include "platform/foundation/pooled_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace trelvo {

// The heap hands the blocks out and takes them back as any other, so that it goes on keeping freed memory for the next
// one as it would. Only the large pages that lie wholly inside a block are asked for: memory that the heap has in use
// already keeps its pages.
void* AllocateLarge(std::size_t bytes)
{
    void* block = ::operator new(bytes);
    if (kMemoryIsPooled && bytes >= kLargeBlock) {
        constexpr std::uintptr_t kLargePage = kLargeBlock;
        const auto start = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
        const std::uintptr_t end = (start + bytes) & ~(kLargePage - 1);
        // Without large pages the memory serves all the same.
        if (first < end)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
    return block;
}

void FreeLarge(void* block, std::size_t /*bytes*/) noexcept { ::operator delete(block); }

} // namespace trelvo
