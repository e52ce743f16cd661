/*
 * Shows the layers of a page as a tree under tabs that set how far it is unfolded. SetRows takes
 * the new rows, rebuilds the tabs and selects one, and that selection leads to OnLevelChosen,
 * which folds the rows, fills the list and selects a layer. wanted_ carries the layer from SetRows
 * into that callback. The widgets exist only after createWidget, which must come before any use of
 * the list or the tabs.
 */
#include "quantity_editor/item_layer_tree.h"

#include "platform/editing/control_styles.h"
#include "platform/model/item_layer.h"
#include "platform/os/icons.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/panes/tab_pane.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace rcp::swt::widgets;

namespace {

constexpr int kMostNumberedTabs = 5;
constexpr int kRowHeightLimit = 40;
// The borders of the level tabs and of the list around the columns.
constexpr int kFrameAllowance = 2;

int DepthOf(const CBillNodeAdapters& rows)
{
    // No rows give 0, and a row without children gives 1. A chain of three layers gives 3.
    int depth = 0;
    for (const CBillNodeAdapter& row : rows.Rows())
        depth = std::max(depth, 1 + DepthOf(*row.GetChilds()));
    return depth;
}

int CountAncestors(const IItemLayerNode* layer)
{
    // A top layer and null both give 0, and a layer two levels below the top gives 2.
    const IItemLayerNode* parent = layer ? layer->GetParentLayer() : nullptr;
    return parent ? 1 + CountAncestors(parent) : 0;
}

bool AreSame(const CBillNodeAdapters& first, const CBillNodeAdapters& second)
{
    // Compares the nodes behind the rows, in order and at every level. Two sets of adapters made
    // separately for the same layers therefore count as the same, while a changed order does not.
    return std::ranges::equal(first.Rows(), second.Rows(), [](const CBillNodeAdapter& a, const CBillNodeAdapter& b) {
        return a.GetBillNode() == b.GetBillNode() && AreSame(*a.GetChilds(), *b.GetChilds());
    });
}

} // namespace

IItemLayerNode* ItemLayerOfRow(const tabrin::listctrl::IStandardData* row)
{
    return dynamic_cast<IItemLayerNode*>(NodeOfRow(row));
}

CItemLayerTreeCtrl::CItemLayerTreeCtrl(ParentRef parent)
    : Composite(parent), rows_(std::make_unique<CItemLayerNodeAdapters>(nullptr))
{}

CItemLayerTreeCtrl::~CItemLayerTreeCtrl() = default;

void CItemLayerTreeCtrl::createWidget()
{
    Composite::createWidget();
    useLayout<rcp::swt::layout::FillLayout>();

    levelTabs_ = createChild<CNonTabPaneContainer>(this);
    levelTabs_->getTabTheme()->SetUseStaticEdge(true);
    levelTabs_->setThemeClass(u"QuanEditor.LevelTabCtrl");
    levelTabs_->onSelected([this] { OnLevelChosen(); });

    list_ = createChild<DragTreeList>(kItemLayerDragFormat, std::vector<CString>{kItemLayerDragFormat}, levelTabs_);
    list_->SetImageList(CSingleImageLoader::GetStandardImageList());
    list_->LimitRowHeight(DPIUtil::autoScaleUp(kRowHeightLimit));
    list_->EnableDragDrop();
    // An edit changes the totals along one path, and only those rows are drawn again.
    list_->FollowRowLooks(true);
}

void CItemLayerTreeCtrl::releaseWidget()
{
    Composite::releaseWidget();
    list_ = nullptr;
    levelTabs_ = nullptr;
}

void CItemLayerTreeCtrl::InitListStyle(const tabrin::CListCtrlEditConfig::CStyleDefine* style)
{
    list_->InitializeColumn(style);
    list_->SetControlStyle(std::make_unique<CStandardControlStyle>(KeyOf(ItemLayerNodeEnum::Name)));
}

void CItemLayerTreeCtrl::SetRows(std::unique_ptr<CItemLayerNodeAdapters> rows, const IItemLayerNode* current)
{
    // The list gets the new rows before the next line destroys the old ones, to which it would
    // otherwise still point.
    list_->SetRootNodes(rows.get());
    rows_ = std::move(rows);
    BuildLevelTabs(DepthOf(*rows_));
    wanted_ = current;
    // A layer is in view when the limit is at least the number of its ancestors. With limit 1 and
    // a layer that has two, 1 < 2 chooses all levels; with limit 2 the level stays. kAllLevels is
    // -1, less than any count, so it stays too.
    SelectLevel(levelLimit_ < CountAncestors(current) ? kAllLevels : levelLimit_);
}

int CItemLayerTreeCtrl::GetWidthToSerial() const
{
    const int serial = list_->GetColumnIndex(KeyOf(ItemLayerNodeEnum::Serial));
    int width = 0;
    for (int column = 0; column <= serial; ++column)
        width += list_->GetColumnWidth(column);
    return width + os::Window::GetScrollBarThickness() + kFrameAllowance;
}

bool CItemLayerTreeCtrl::HasSameRows(const CItemLayerNodeAdapters& rows) const { return AreSame(*rows_, rows); }

CItemLayerNodeAdapter* CItemLayerTreeCtrl::GetFocusRow() const
{
    // The cast relies on SetRows, which gives the list rows from a CItemLayerNodeAdapters only.
    return static_cast<CItemLayerNodeAdapter*>(list_->GetSelectNode());
}

IItemLayerNode* CItemLayerTreeCtrl::GetFocusItemLayer() const { return ItemLayerOfRow(GetFocusRow()); }

void CItemLayerTreeCtrl::SelectItemLayer(const IItemLayerNode* layer)
{
    // A layer without a visible row gives a negative number, which is raised to 0 for the first
    // row.
    list_->SelectItem(std::max(list_->GetNodeRow(rows_->FindRow(layer)), 0));
}

void CItemLayerTreeCtrl::SelectLevel(int limit)
{
    // A numbered tab stands at the index equal to its limit, and the last tab follows them. With
    // five numbered tabs the last index is 5, so a limit of 7 becomes 5 and unfolds everything.
    const int lowestTab = levelTabs_->GetItemCount() - 1;
    levelTabs_->SetSelIndex(limit == kAllLevels ? lowestTab : std::min(limit, lowestTab));
}

void CItemLayerTreeCtrl::WriteUserTasteLog(int) { WriteProjectLog(u"工程量界面项目划分级别设置"); }

void CItemLayerTreeCtrl::BuildLevelTabs(int depth)
{
    levelTabs_->RemoveAll();
    // A depth of 3 gives the tabs 1 to 3 and the last one; a depth of 8 gives 1 to 5 and the last
    // one. The label is one more than the limit stored with the tab.
    for (int limit = 0; limit < std::min(depth, kMostNumberedTabs); ++limit)
        levelTabs_->InsertItem(limit, CString::Format(u" %d ", limit + 1), list_, {}, limit);
    levelTabs_->InsertItem(levelTabs_->GetItemCount(), u"最小级", list_, {}, kAllLevels);
}

void CItemLayerTreeCtrl::OnLevelChosen()
{
    // An open editor is committed before the list is filled anew, and the focused layer is read
    // before that too.
    list_->CommitEdit();
    // A null layer from SetRows still counts as a wish and leads to the first row. Only an empty
    // wanted_, as when the user picks a tab, falls back to the focused layer. The exchange clears
    // it, so it serves once.
    const IItemLayerNode* current = std::exchange(wanted_, std::nullopt).value_or(GetFocusItemLayer());
    levelLimit_ = levelTabs_->getTabItem(levelTabs_->GetSelIndex())->getData();
    ApplyLevel(*rows_, 1, levelLimit_);
    list_->Populate();
    SelectItemLayer(current);
    if (current)
        WriteUserTasteLog(0);
}

void CItemLayerTreeCtrl::ApplyLevel(const CBillNodeAdapters& rows, int depth, int limit)
{
    // With limit 1 the rows at depth 1 are unfolded and those at depth 2 folded, so two levels
    // show. The walk stops at a folded row and leaves the state of the rows beneath it as it was.
    const bool unfolded = limit == kAllLevels || depth <= limit;
    for (CBillNodeAdapter& row : rows.Rows()) {
        list_->SetTreeNodeExpand(&row, unfolded);
        if (unfolded)
            ApplyLevel(*row.GetChilds(), depth + 1, limit);
    }
}
