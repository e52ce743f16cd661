// A set of row numbers, kept as runs, so that selecting a million rows costs no more than selecting one.
#pragma once

#include <vector>

namespace tabrin::listctrl {

class RowSelection {
public:
    bool IsEmpty() const { return runs_.empty(); }
    bool Contains(int row) const;
    int GetCount() const;
    // -1 when empty.
    int GetFirst() const { return IsEmpty() ? -1 : runs_.front().first; }
    std::vector<int> GetRows() const;

    // Both ends are included, in either order.
    void Add(int from, int to);
    void Remove(int row);
    // The row has left the list: those below it move up.
    void CloseGap(int row);

    friend bool operator==(const RowSelection&, const RowSelection&) = default;

private:
    struct Run {
        int first;
        int last;

        friend bool operator==(const Run&, const Run&) = default;
    };

    std::vector<Run> runs_; // in order, never touching
};

} // namespace tabrin::listctrl
