// Making room in a table that is added to many times.
#pragma once

#include <algorithm>
#include <cstddef>

namespace trelvo {

// Room for that many more, growing by doubling at least: sized exactly each time, a table that is added to over and
// over would be copied whole at every addition.
template <class Vector>
void MakeRoomFor(Vector& vector, std::size_t more)
{
    if (vector.size() + more > vector.capacity())
        vector.reserve(std::max(vector.size() + more, vector.capacity() * 2));
}

} // namespace trelvo
