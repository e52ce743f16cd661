// Asks for an object's memory ahead of its turn in a long walk over pointers.
#pragma once

#include <cstddef>
#include <memory>

namespace trelvo {

// The bytes of one cache line, the unit in which memory is asked for.
inline constexpr std::size_t kCacheLine = 64;

// How many objects ahead a walk asks for: enough for their misses to overlap, few enough to arrive in time.
inline constexpr std::size_t kPrefetchDistance = 16;

// Asks for the one cache line that holds the byte at `at`, as for a figure far into an object.
inline void PrefetchLine(const void* at) { __builtin_prefetch(at); }

// A walk over the rows of a large project would otherwise wait on memory for each of them in turn. Both lines that the
// object's first 64 bytes may straddle are asked for.
inline void PrefetchObject(const void* object)
{
    PrefetchLine(object);
    PrefetchLine(static_cast<const char*>(object) + kCacheLine);
}

// Every line of an object whose members a step reads all over, as an action whose state is read and then set.
template <class T>
void PrefetchWhole(const T& object)
{
    const auto* start = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T) + kCacheLine - 1; offset += kCacheLine)
        PrefetchLine(start + offset);
}

// In a walk over the objects that `items` points to, as the rows of a large selection, asks for the one that comes
// kPrefetchDistance after `index`, if there is one.
template <class Pointers>
void PrefetchAhead(const Pointers& items, std::size_t index)
{
    if (index + kPrefetchDistance < items.size())
        PrefetchObject(std::to_address(items[index + kPrefetchDistance]));
}

} // namespace trelvo
