// Remembers how tall wrapped texts are. Keyed by the text itself, it cannot go stale when the rows change.
#pragma once

#include "platform/os/font.h"

#include <unordered_map>

namespace tabrin::listctrl {

class WrappedHeights {
public:
    int Measure(CString text, const os::Font& font, int width);

private:
    struct Key {
        CString text;
        os::Font font;
        int width;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<CString>()(key.text) + key.width; }
    };

    std::unordered_map<Key, int, KeyHash> heights_;
};

} // namespace tabrin::listctrl
