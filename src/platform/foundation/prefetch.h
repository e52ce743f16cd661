// Asks for an object's memory ahead of its turn in a long walk over pointers.
#pragma once

#include <cstddef>

namespace trelvo {

// How many objects ahead a walk asks for: enough for their misses to overlap, few enough to arrive in time.
inline constexpr std::size_t kPrefetchDistance = 16;

// Asks for the one cache line that holds the byte at `at`, as for a figure far into an object.
inline void PrefetchLine(const void* at) { __builtin_prefetch(at); }

// A walk over the rows of a large project would otherwise wait on memory for each of them in turn. Both lines that the
// object's first 64 bytes may straddle are asked for.
inline void PrefetchObject(const void* object)
{
    constexpr std::ptrdiff_t kLine = 64;
    PrefetchLine(object);
    PrefetchLine(static_cast<const char*>(object) + kLine);
}

} // namespace trelvo
