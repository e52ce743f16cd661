// Memory for the few large arrays that one step over a whole project fills at once, such as the record of what a batch
// changed.
//
// Fresh memory comes from the system a page at a time, on first touch. In pages of 4 KiB a batch over 100,000 rows
// waits for thousands of them, each cleared on its own, so a block of 2 MiB or more starts at a boundary of 2 MiB and
// the system is asked to back it with pages of that size. Under the address sanitizer, which is to check them, the
// blocks are ordinary ones.
#pragma once

#include "platform/foundation/pooled_memory.h"

#include <cstddef>
#include <new>

namespace trelvo {

// From this many bytes on, a block is worth asking for large pages.
inline constexpr std::size_t kLargeBlock = kLargePage;

// Throws std::bad_alloc when no memory is left.
void* AllocateLarge(std::size_t bytes);
// `bytes` is the size that the block was allocated with.
void FreeLarge(void* block, std::size_t bytes) noexcept;

// For a container whose storage may grow that large.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    explicit(false) LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) noexcept
    {}

    T* allocate(std::size_t count)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { FreeLarge(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>& /*other*/) const noexcept
    {
        return true;
    }
};

} // namespace trelvo
