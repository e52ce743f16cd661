// Searching the records of one list.
#pragma once

#include "platform/model/node.h"

namespace VrQdProjectLib {

// Stops at the first record that passes.
template <class T, class Test>
bool AnyOf(const NodeList<T>& list, Test test)
{
    for (const T* node : list) {
        if (test(*node))
            return true;
    }
    return false;
}

} // namespace VrQdProjectLib
