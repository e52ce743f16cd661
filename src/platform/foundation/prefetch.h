// Asks for an object's memory ahead of its turn in a long walk over pointers.
#pragma once

#include <cstddef>

namespace trelvo {

// How many objects ahead a walk asks for: enough for their misses to overlap, few enough to arrive in time.
inline constexpr std::size_t kPrefetchDistance = 16;

// A walk over the rows of a large project would otherwise wait on memory for each of them in turn. Both lines that the
// object's first 64 bytes may straddle are asked for.
inline void PrefetchObject(const void* object)
{
    constexpr std::ptrdiff_t kLine = 64;
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + kLine);
}

} // namespace trelvo
