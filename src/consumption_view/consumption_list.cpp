/*
 * Shows the nodes of a bill tree as rows and keeps the row set it shows. Whether a row is open
 * follows from the type of its node, and a map keyed by node holds the departures from that, so
 * they outlast the row objects that a fill replaces. A full populate and a refill below one row
 * share one recursion over open rows, so both give the same order. The selection is gathered on
 * demand and kept until rows are rebuilt or a selection notice arrives.
 */
#include "consumption_view/consumption_list.h"

#include "platform/model/item_layer.h"
#include "platform/os/icons.h"

using namespace VrQdProjectLib;

namespace {

constexpr int kTallestRow = 40;

// What a quota or a composite material is made of would bury the bills.
bool StartsOpen(const IBillNode& node)
{
    // Most rows with rows below them are bills, and a type that matches is told at once.
    if (typeid(node) == typeid(IItemBillNode))
        return true;
    if (typeid(node) == typeid(IWastRatNode))
        return static_cast<const IWastRatNode&>(node).GetResources().IsEmpty();
    // The type must match exactly: a class derived from IWastMatNode would start open, composite
    // or not.
    return typeid(node) != typeid(IWastMatNode) || !static_cast<const IWastMatNode&>(node).IsComposite();
}

// Climbs the parents. A null row is below nothing, which ends the climb above a root.
bool IsBelow(const ConsumptionList::Row* row, const ConsumptionList::Row& above)
{
    return row && (row->GetParent() == &above || IsBelow(row->GetParent(), above));
}

// A layer is of one kind just by itself. Otherwise the nodes must be all bills or no bills: two
// bills and a quota give 2 of 3, so false, while a quota and a material give 0, so true. An empty
// list gives true.
bool AreOfOneKind(const std::vector<IBillNode*>& nodes)
{
    size_t bills = 0;
    for (const IBillNode* node : nodes) {
        if (typeid(*node) == typeid(IItemLayerNode))
            return nodes.size() == 1;
        bills += typeid(*node) == typeid(IItemBillNode);
    }
    return bills == 0 || bills == nodes.size();
}

} // namespace

ConsumptionList::ConsumptionList(rcp::swt::widgets::ParentRef parent)
    : DragTreeList(kBillWastDragFormat, {kBillWastDragFormat, kResourceInputDragFormat}, parent),
      rows_(std::make_unique<CBillNodeAdapters>())
{
    EnableDragDrop();
    LimitRowHeight(kTallestRow);
    SetImageList(CSingleImageLoader::GetStandardImageList());
    SetSingleSelect(false);
}

// The rows leave the control while rows_ still lives, because members are destroyed before the
// base class is.
ConsumptionList::~ConsumptionList() { DeleteAllItems(); }

std::unique_ptr<CBillNodeAdapters> ConsumptionList::Fill(IBillNode* root, EmptyLayers empty,
                                                         const std::vector<IBillNode*>& revealed)
{
    // The old set stays alive in oldRows until the control has taken the new one, so the control
    // does not point at freed rows in between.
    auto oldRows = std::exchange(rows_, std::make_unique<CItemBillWastAdapters>(root, empty));
    for (const IBillNode* node : revealed)
        OpenRowsAbove(rows_->FindRow(node));
    SetRootNodes(rows_.get());
    return oldRows;
}

ReplacedRows ConsumptionList::RefillBelow(CBillNodeAdapter& row)
{
    // The old extent has to be measured before the rows are replaced, as it is found through their
    // parent links. With the row at 4 and three rows in view below it, first is 5 and end is 8, so
    // three rows are spliced out.
    const int first = GetNodeRow(&row) + 1;
    int end = first;
    while (IsBelow(GetItem(end), row))
        ++end;
    ReplacedRows oldRows = CItemBillWastAdapters::RefillBelow(row);
    // A closed row would make the walk below visit nothing.
    SetTreeNodeExpand(&row, true);
    std::vector<void*> shown;
    ForEachShownBelow(row, [&](Row* below) { shown.push_back(below); });
    selectionKnown_ = false;
    SpliceRows(first, end - first, shown);
    return oldRows;
}

template <class Visit>
void ConsumptionList::ForEachShownBelow(CBillNodeAdapter& row, const Visit& visit) const
{
    RowVector& children = row.GetChilds()->Rows();
    if (children.empty() || !GetTreeNodeExpand(&row))
        return;
    for (CBillNodeAdapter& child : children) {
        // The visitor gets the Row address, since RefillBelow stores it as void* and the adapter's
        // own address may differ from that of its base.
        visit(static_cast<Row*>(&child));
        ForEachShownBelow(child, visit);
    }
}

CBillNodeAdapter* ConsumptionList::FindNodeRow(const IBillNode* node)
{
    CBillNodeAdapter* row = rows_->FindRow(node);
    if (OpenRowsAbove(row))
        Populate();
    return row;
}

bool ConsumptionList::OpenRowsAbove(const Row* row)
{
    bool opened = false;
    for (Row* above = row ? row->GetParent() : nullptr; above; above = above->GetParent()) {
        if (!GetTreeNodeExpand(above)) {
            SetTreeNodeExpand(above, true);
            opened = true;
        }
    }
    return opened;
}

bool ConsumptionList::GetTreeNodeExpand(Row* row) const
{
    const IBillNode* node = NodeOfRow(row);
    // Asked for every row with children whenever the list is filled, while as a rule none has been opened or closed.
    const auto remembered = expansion_.empty() ? expansion_.end() : expansion_.find(node);
    return remembered != expansion_.end() ? remembered->second : node && StartsOpen(*node);
}

void ConsumptionList::SetTreeNodeExpand(Row* row, bool expanded)
{
    const IBillNode* node = NodeOfRow(row);
    // Just departures are stored. Closing a bill, which starts open, stores false, and opening it
    // again erases the entry. A null node is never stored, so erasing it does nothing.
    if (node && expanded != StartsOpen(*node))
        expansion_[node] = expanded;
    else
        expansion_.erase(node);
}

const SelectedRows& ConsumptionList::GetSelectedRows() const
{
    // The count catches a selection that changed in size without a notice.
    if (selectionKnown_ && std::ssize(selected_.rows) == GetSelectedCount())
        return selected_;
    selected_.rows.clear();
    selected_.nodes.clear();
    for (int row : GetSelectedItems()) {
        selected_.rows.push_back(GetItem(row));
        selected_.nodes.push_back(NodeOfRow(GetItem(row)));
    }
    selected_.isOfOneKind = AreOfOneKind(selected_.nodes);
    ++selected_.stamp;
    selectionKnown_ = true;
    return selected_;
}

// The roots are rows of our own set, so their children are walked as they are, not asked for one by one.
void ConsumptionList::UpdateVisibleNodes()
{
    selectionKnown_ = false;
    const auto append = [this](Row* row) { AppendRow(row); };
    for (int index = 0; index < GetRootNodeCount(); ++index) {
        Row* root = GetRootNode(index);
        append(root);
        ForEachShownBelow(static_cast<CBillNodeAdapter&>(*root), append);
    }
}

bool ConsumptionList::wmNotifyChild(tabrin::listctrl::CListNotify& notification)
{
    using enum tabrin::listctrl::ListNotification;
    // Dropped before the base class passes the notice on, so a handler that asks for the selection
    // there gets the new one.
    if (notification.code == Selected || notification.code == MultiSelectChange)
        selectionKnown_ = false;
    return DragTreeList::wmNotifyChild(notification);
}
