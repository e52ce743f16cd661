// How the rows in view look, each as one number, so that a change of values repaints only the rows that it changed.
#pragma once

#include <cstddef>
#include <unordered_map>

namespace tabrin::listctrl {

class RowLooks {
public:
    // Mixes a part of a look into it.
    static void Mix(std::size_t& look, std::size_t part)
    {
        look ^= part + 0x9E3779B97F4A7C15 + (look << 6) + (look >> 2);
    }

    // A look is known from the moment that the list is told of a change until a paint touches its row, for only then
    // is it sure to be what the screen shows, or soon will. A paint of the whole list forgets them all, unless the
    // list itself asked for it with the looks that it was to draw.
    void Forget() { looks_.clear(); }
    void Remember(int row, std::size_t look) { looks_[row] = look; }
    void Drop(int row) { looks_.erase(row); }
    bool Shows(int row, std::size_t look) const
    {
        const auto known = looks_.find(row);
        return known != looks_.end() && known->second == look;
    }

    // The number of rows when the looks were last compared; -1 before.
    int rowCount = -1;
    bool isWholeRepaintPending = false;

private:
    std::unordered_map<int, std::size_t> looks_;
};

} // namespace tabrin::listctrl
