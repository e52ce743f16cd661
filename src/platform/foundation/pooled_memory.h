// Memory for the many small objects that make up an open project.
//
// A project of 100,000 rows holds well over a hundred megabytes in objects of a few hundred bytes, and its commands and
// its recalculation walk all of them. In pages of 4 KiB such a walk misses the processor's address cache at nearly
// every object. This memory is mapped in large pieces that the system is asked to back with pages of 2 MiB, and blocks
// are handed out one after another, in the order in which the objects are made, without a header each.
//
// Each thread takes blocks from a piece of its own, so threads that read a file side by side do not wait on each
// other. A freed block serves a later object of the same size, in any thread; the memory goes back to the system only
// when the program ends. Under the address sanitizer the blocks come from the ordinary heap, so that it checks them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace trelvo {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kMemoryIsPooled = false;
#else
inline constexpr bool kMemoryIsPooled = true;
#endif
#else
inline constexpr bool kMemoryIsPooled = true;
#endif

// The size of the system's large pages, for which pooled memory and large blocks are laid out.
inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The first boundary of a large page at or after `value`.
constexpr std::uintptr_t UpToLargePage(std::uintptr_t value) { return (value + kLargePage - 1) & ~(kLargePage - 1); }

// Blocks of more than this many bytes come from the ordinary heap.
inline constexpr std::size_t kLargestPooledBlock = 1024;

// Throws std::bad_alloc when no memory is left.
void* AllocatePooled(std::size_t size);
// `size` is the one that the block was allocated with.
void FreePooled(void* block, std::size_t size) noexcept;
// The bytes of all pooled blocks that are handed out and not yet freed, rounded up as they are handed out.
std::size_t PooledBytesInUse();

} // namespace trelvo
