#include "controls/tree/standard_tree_list_ctrl_ex.h"

#include "controls/tree/expand_icons.h"
#include "platform/editing/node_adapters.h"
#include "platform/model/item_layer.h"

using namespace tabrin::listctrl;

namespace {

constexpr os::Color kGrayText = os::Rgb(128, 128, 128);

bool IsStruck(const IStandardData* row, const CString& field)
{
    using namespace VrQdProjectLib;
    const auto* node = dynamic_cast<const EstimateRow*>(NodeOfRow(row));
    return node && node->IsDeleted() && !dynamic_cast<const IItemLayerNode*>(node) &&
           TextToWastageEditEnum(field) != WastageEditEnum::Characters;
}

} // namespace

CStandardTreeListCtrlEx::CStandardTreeListCtrlEx() { UseStandardExpandIcons(*this); }

void CStandardTreeListCtrlEx::InitializeColumn(const tabrin::CListCtrlEditConfig::CStyleDefine* style)
{
    CStandardTreeListCtrl::InitializeColumn(style, {.alignment = false});
}

void CStandardTreeListCtrlEx::SetGrayText(bool gray)
{
    grayText_ = gray;
    Invalidate();
}

os::Font CStandardTreeListCtrlEx::GetItemFont(int row, int column) const
{
    const os::Font font = CStandardTreeListCtrl::GetItemFont(row, column);
    return IsStruck(GetItem(row), GetColumnTag(column)) ? font.WithStrikeOut() : font;
}

bool CStandardTreeListCtrlEx::GetItemColours(int row, int column, os::Color& back, os::Color& text) const
{
    const bool styled = CStandardTreeListCtrl::GetItemColours(row, column, back, text);
    if (!grayText_ || !HasItem(row))
        return styled;
    text = kGrayText;
    return true;
}

IStandardData* CStandardTreeListCtrlEx::GetNextSiblingNode(IStandardData* node) const
{
    return GetTreeNodeParent(node) ? CStandardTreeListCtrl::GetNextSiblingNode(node) : nullptr;
}

IStandardData* CStandardTreeListCtrlEx::GetPrevSiblingNode(IStandardData* node) const
{
    return GetTreeNodeParent(node) ? CStandardTreeListCtrl::GetPrevSiblingNode(node) : nullptr;
}
