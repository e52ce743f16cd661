/*
 * Keeps a library and a list of entry ids, and looks each entry up when its cell is read, so
 * nothing of an entry is copied. A row number is an index into the ids, and selection is
 * translated both ways through them. Column widths depend on the library and on the list's size,
 * so they are fitted again when either changes.
 */
#include "platform/editing/library_entry_list.h"

#include "platform/foundation/data_convert.h"

#include <algorithm>

using namespace KqResLib;
using namespace tabrin::listctrl;

namespace {

enum Column { kCode, kName, kUnit, kPrice };

constexpr int kCodeWidth = 76;
constexpr int kLeastNameWidth = 120;
constexpr int kUnitWidth = 54;
constexpr int kPriceWidth = 76;
constexpr int kPriceDecimals = 2;

// A null item stays null through both casts and so has no price.
std::optional<double> PriceOf(const IResourceItem* item)
{
    if (const auto* ration = dynamic_cast<const IRationItem*>(item))
        return ration->basePrice;
    const auto* goods = dynamic_cast<const IPricedItem*>(item);
    return goods ? std::optional(goods->price) : std::nullopt;
}

} // namespace

LibraryEntryList::LibraryEntryList()
{
    AddColumn(u"编码", kCodeWidth);
    AddColumn(u"名称及规格", kLeastNameWidth);
    AddColumn(u"单位", kUnitWidth, CellFormat::Plain, CellFlags::AlignCentre);
    AddColumn(u"单价", kPriceWidth, CellFormat::Plain, CellFlags::AlignRight);
    SetFocusSubItem(false);
    SetBorder(true);
}

void LibraryEntryList::ShowEntries(const Library* library, std::vector<int> ids)
{
    // The new ids are in place before the list is reset, since GetItemCount answers from them.
    library_ = library;
    ids_ = std::move(ids);
    DeleteAllItems();
    SetTopItem(0);
    FitColumns();
}

bool LibraryEntryList::SelectEntry(int id)
{
    const auto found = std::ranges::find(ids_, id);
    return found != ids_.end() && SelectItem(static_cast<int>(found - ids_.begin()));
}

std::vector<int> LibraryEntryList::GetSelectedEntries() const
{
    std::vector<int> ids;
    for (const int row : GetSelectedItems())
        ids.push_back(ids_[row]);
    return ids;
}

bool LibraryEntryList::FollowKey(const os::KeyEvent& key)
{
    const std::pair<os::Key, int> steps[] = {
        {os::Key::Up, -1}, {os::Key::Down, 1}, {os::Key::PageUp, -GetPageSize()}, {os::Key::PageDown, GetPageSize()}};
    for (const auto& [stepKey, step] : steps) {
        if (key.key != stepKey)
            continue;
        // An empty list is ruled out first, because clamp needs an upper bound that is not below
        // the lower. With 10 rows, the focus on row 8 and a page of 5, PageDown gives 13, which
        // becomes 9.
        if (!ids_.empty())
            SelectItem(std::clamp(GetFocusRow() + step, 0, GetItemCount() - 1), kNone, {.shift = key.modifiers.shift});
        return true;
    }
    return false;
}

CString LibraryEntryList::GetItemText(int row, int column) const
{
    const IResourceItem* item = HasItem(row) ? library_->GetItem(ids_[row]) : nullptr;
    if (!item)
        return {};
    switch (column) {
    case kCode: return item->code;
    case kName: return (item->name + u" " + item->spec).Trimmed();
    case kUnit: return item->unit;
    default:
        return PriceOf(item) ? trelvo::commkit::DataConvert::Float2Text(*PriceOf(item), kPriceDecimals, true) : u"";
    }
}

void LibraryEntryList::OnSize(os::Size size)
{
    CListImpl::OnSize(size);
    FitColumns();
}

// Bills have no price. The name takes what is left beside a scroll bar, whether one shows or not.
void LibraryEntryList::FitColumns()
{
    // Entry 0 speaks for the whole library: if it has no price, the column gets no width.
    const int priceWidth = library_ && PriceOf(library_->GetItem(0)) ? kPriceWidth : 0;
    SetColumnWidth(kPrice, priceWidth);
    const int others = GetColumnWidth(kCode) + GetColumnWidth(kUnit) + priceWidth + GetScrollBarThickness();
    // With a width of 400, columns of 76, 54 and 76 and a bar of 16, the name gets 400 - 222 - 2 =
    // 176. At 300 only 76 would be left, so it keeps 120.
    SetColumnWidth(kName, std::max(kLeastNameWidth, GetBounds().Width() - others - 2));
}
