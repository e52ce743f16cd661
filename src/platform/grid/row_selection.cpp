/*
 * Keeps the selected rows as sorted runs with at least one unselected row between them, so that a
 * binary search on the runs' ends finds a row. Remove and CloseGap rebuild what they change
 * through Add, which does the merging.
 */
#include "platform/grid/row_selection.h"

#include <algorithm>

namespace tabrin::listctrl {

bool RowSelection::Contains(int row) const
{
    const auto run = std::ranges::lower_bound(runs_, row, {}, &Run::last);
    return run != runs_.end() && run->first <= row;
}

int RowSelection::GetCount() const
{
    int count = 0;
    for (const Run& run : runs_)
        count += run.last - run.first + 1;
    return count;
}

std::vector<int> RowSelection::GetRows() const
{
    std::vector<int> rows;
    rows.reserve(GetCount());
    for (const Run& run : runs_) {
        for (int row = run.first; row <= run.last; ++row)
            rows.push_back(row);
    }
    return rows;
}

void RowSelection::Add(int from, int to)
{
    Run added{std::min(from, to), std::max(from, to)};
    // Widening by one at both ends also catches runs that merely adjoin: with 1-3 and 7-9 held,
    // adding 4 to 6 leaves the single run 1-9.
    const auto firstTouched = std::ranges::lower_bound(runs_, added.first - 1, {}, &Run::last);
    const auto endTouched = std::ranges::upper_bound(runs_, added.last + 1, {}, &Run::first);
    if (firstTouched != endTouched)
        added = {std::min(added.first, firstTouched->first), std::max(added.last, std::prev(endTouched)->last)};
    runs_.insert(runs_.erase(firstTouched, endTouched), added);
}

void RowSelection::Remove(int row)
{
    const auto found = std::ranges::lower_bound(runs_, row, {}, &Run::last);
    if (found == runs_.end() || found->first > row)
        return;
    const Run run = *found;
    runs_.erase(found);
    if (run.first < row)
        Add(run.first, row - 1);
    if (run.last > row)
        Add(row + 1, run.last);
}

void RowSelection::CloseGap(int row)
{
    Remove(row);
    RowSelection closed;
    for (const Run& run : runs_) {
        // After Remove no run holds the row, so each lies wholly before or after it. Closing 4
        // between 1-3 and 5-7 shifts the second to 4-6, and Add joins them into 1-6.
        const int shift = run.first > row ? 1 : 0;
        closed.Add(run.first - shift, run.last - shift);
    }
    *this = std::move(closed);
}

} // namespace tabrin::listctrl
