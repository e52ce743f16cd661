#include "controls/tree/kq_tree_list_ctrl.h"

#include "controls/tree/expand_icons.h"
#include "platform/foundation/data_convert.h"
#include "platform/os/device_context.h"

using namespace tabrin::listctrl;
using tabrin::CListCtrlEditConfig;

namespace {

constexpr os::Color kCornerColour = os::Rgb(255, 0, 0);
constexpr int kCornerLeg = 8;
constexpr int kNarrowestCellWithCorner = 12;

const CListCtrlEditConfig::EDITCOLUMN* ShownEntry(const CListCtrlEditConfig::CStyleDefine* style, int n)
{
    if (!style)
        return nullptr;
    for (const auto& entry : style->columns) {
        if (entry.shown && n-- == 0)
            return &entry;
    }
    return nullptr;
}

const CListCtrlEditConfig::EDITCOLUMN* ShownOrPlainEntry(const CListCtrlEditConfig::CStyleDefine* style, int n)
{
    if (!style || n < 0 || n >= std::ssize(style->columns))
        return nullptr;
    const auto* shown = ShownEntry(style, n);
    return shown ? shown : &style->columns[n];
}

} // namespace

template <class Row>
CString CKqStandardTreeListCtrl<Row>::GetItemEditText(int row, int column) const
{
    const auto* data = dynamic_cast<const Row*>(GetItem(row));
    if (!data || !HasColumn(column))
        return CStandardTreeListCtrl::GetItemEditText(row, column);
    DataValue value = data->GetEditFieldValue(GetColumnTag(column));
    if (value.kind == DataValue::Kind::Empty)
        value = data->GetFieldValue(GetColumnTag(column));
    const auto* entry = ShownEntry(GetStyleDefine(), column);
    return value.ToText(entry ? entry->decimals : trelvo::commkit::DataConvert::kAllDecimals);
}

template <class Row>
CellFlags CKqStandardTreeListCtrl<Row>::GetItemFlags(int row, int column) const
{
    if (!HasItem(row) || !HasColumn(column))
        return CellFlags::None;
    CellFlags flags = GetColumnFlags(column);
    if (IControlStyle* style = GetControlStyle())
        style->GetItemFlags(GetItem(row), GetColumnTag(column), flags);
    return flags;
}

template <class Row>
os::Font CKqStandardTreeListCtrl<Row>::GetItemFont(int row, int column) const
{
    const os::Font font = CStandardTreeListCtrl::GetItemFont(row, column);
    const auto* data = dynamic_cast<const Row*>(GetItem(row));
    if (!data)
        return font;
    os::FontDescription description = font.GetDescription();
    return data->GetFont(GetColumnTag(column), description) ? os::Font(description) : font;
}

template <class Row>
bool CKqStandardTreeListCtrl<Row>::GetTreeNodeExpand(IStandardData* node) const
{
    const auto* data = dynamic_cast<const Row*>(node);
    bool expanded = false;
    return data && data->GetNodeExpand(expanded) ? expanded : CStandardTreeListCtrl::GetTreeNodeExpand(node);
}

template <class Row>
void CKqStandardTreeListCtrl<Row>::SetTreeNodeExpand(IStandardData* node, bool expanded)
{
    auto* data = dynamic_cast<Row*>(node);
    if (!data || !data->SetNodeExpand(expanded))
        CStandardTreeListCtrl::SetTreeNodeExpand(node, expanded);
}

template <class Row>
bool CKqStandardTreeListCtrl<Row>::GetVisibleColumnKind(int n, int& decimals) const
{
    const auto* entry = ShownOrPlainEntry(GetStyleDefine(), n);
    return entry && entry->kind == CListCtrlEditConfig::ColumnKind::Number && GetVisibleColumnValue(n, decimals);
}

template <class Row>
bool CKqStandardTreeListCtrl<Row>::GetVisibleColumnValue(int n, int& decimals) const
{
    const auto* entry = ShownOrPlainEntry(GetStyleDefine(), n);
    if (entry)
        decimals = entry->decimals;
    return entry != nullptr;
}

template class CKqStandardTreeListCtrl<IStandardDataEx>;

CAtlKqTreeListCtrlEx::CAtlKqTreeListCtrlEx(rcp::swt::widgets::ParentRef parent) : CAtlKqTreeListCtrl(parent)
{
    UseStandardExpandIcons(*this);
}

bool CAtlKqTreeListCtrlEx::DrawCustomItem(os::DeviceContext& dc, const CellPaint& cell)
{
    DrawSubItem(dc, cell);
    if (cell.rect.Width() >= kNarrowestCellWithCorner) {
        const os::Point corner{cell.rect.right - 1, cell.rect.top + 1};
        const os::Point triangle[] = {corner - os::Point{kCornerLeg, 0}, corner + os::Point{0, kCornerLeg}, corner};
        dc.DrawPolygon(triangle, os::Pen{kCornerColour}, os::Brush{kCornerColour});
    }
    return true;
}

CSortTreeCtrl::CSortTreeCtrl(rcp::swt::widgets::ParentRef parent, ISortView& owner)
    : CAtlKqTreeListCtrlEx(parent), owner_(owner)
{}

void CSortTreeCtrl::SortItems(int column, bool)
{
    lastSortedColumn_ = column;
    owner_.SortByColumn(*this, column);
}

void CSortTreeCtrl::ReverseItems() { owner_.SortByColumn(*this, lastSortedColumn_); }
