#include "platform/foundation/large_blocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace trelvo {

// The heap hands the blocks out and takes them back as any other, so that it goes on keeping freed memory for the next
// one as it would. A large block asks it for one large page more and starts at the first boundary of one past the word
// that remembers where the heap's block starts.
void* AllocateLarge(std::size_t bytes)
{
    if (!kMemoryIsPooled || bytes < kLargeBlock)
        return ::operator new(bytes);
    if (bytes > static_cast<std::size_t>(-1) - kLargePage)
        throw std::bad_alloc();
    void* heapBlock = ::operator new(bytes + kLargePage);
    const auto heapStart = reinterpret_cast<std::uintptr_t>(heapBlock);
    const std::uintptr_t start = UpToLargePage(heapStart + sizeof(void*));
    auto* block = reinterpret_cast<void**>(start);
    block[-1] = heapBlock;
    // The last large page may reach past the heap's block, which is then asked for up to its end.
    const std::uintptr_t end = std::min(start + UpToLargePage(bytes), heapStart + bytes + kLargePage);
    // Without large pages the memory serves all the same.
    madvise(block, end - start, MADV_HUGEPAGE);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept
{
    if (!kMemoryIsPooled || bytes < kLargeBlock)
        ::operator delete(block);
    else if (block)
        ::operator delete(static_cast<void**>(block)[-1]);
}

} // namespace trelvo
