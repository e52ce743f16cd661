#include "controls/tree/standard_tree_list_ctrl_ex.h"

#include "controls/tree/expand_icons.h"

using namespace tabrin::listctrl;

namespace {

constexpr os::Color kGrayText = os::Rgb(128, 128, 128);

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
    return CStandardTreeListCtrl::GetItemFont(row, column);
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
