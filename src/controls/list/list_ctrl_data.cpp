/*
 * Owns the rows of a flat list in a vector and changes that vector before the matching CListImpl
 * call, since GetItemCount reads its size and AppendRow takes the new index from it.
 */
#include "controls/list/list_ctrl_data.h"

#include "platform/foundation/text.h"

#include <algorithm>

namespace tabrin::listctrl {

// Destroy runs while rows_ still exists; members go only after this body.
CListRows::~CListRows() { Destroy(); }

CListRow* CListRows::FindRow(int row) const
{
    return HasItem(row) && row < std::ssize(rows_) ? rows_[row].get() : nullptr;
}

int CListRows::AppendRow(std::unique_ptr<CListRow> row)
{
    rows_.push_back(std::move(row));
    CListImpl::AddItem();
    return GetItemCount() - 1;
}

bool CListRows::DeleteItem(int row)
{
    if (!FindRow(row))
        return false;
    rows_.erase(rows_.begin() + row);
    return CListImpl::DeleteItem(row);
}

bool CListRows::DeleteAllItems()
{
    rows_.clear();
    return CListImpl::DeleteAllItems();
}

void CListRows::SortItems(int column, bool)
{
    // One row without this column leaves the order untouched, as the comparison dereferences what
    // FindCell answers.
    if (!std::all_of(rows_.begin(), rows_.end(), [column](const auto& row) { return row->FindCell(column); }))
        return;
    std::stable_sort(rows_.begin(), rows_.end(), [column](const auto& a, const auto& b) {
        return trelvo::commkit::CompareNatural(a->FindCell(column)->text, b->FindCell(column)->text) < 0;
    });
    Invalidate();
}

void CListRows::ReverseItems()
{
    std::reverse(rows_.begin(), rows_.end());
    Invalidate();
}

} // namespace tabrin::listctrl
