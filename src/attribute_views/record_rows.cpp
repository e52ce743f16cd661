/*
 * Keeps a list control's rows in step with a flat record list: Show builds the row adapters, and
 * Follow compares their nodes with the records to choose between a repaint and a rebuild.
 */
#include "attribute_views/record_rows.h"

#include "platform/editing/node_adapters.h"
#include "platform/grid/standard_tree_list_ctrl.h"
#include "platform/model/node.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;

RecordRows::RecordRows(CStandardTreeListCtrl& list) : list_(list) {}

// Defined here because unique_ptr needs the complete adapter type to delete it, and the header
// only declares that type.
RecordRows::~RecordRows() = default;

void RecordRows::Show(IBillManager* records)
{
    auto rows = std::make_unique<CItemBillWastAdapters>(records);
    records_ = records;
    list_.SetRootNodes(rows.get());
    // This frees the old adapters, so it comes after the list has switched to the new ones.
    rows_ = std::move(rows);
}

bool RecordRows::IsCurrent() const
{
    if (!records_)
        return true;
    // Equal counts keep the index passed to GetAt below in range.
    if (rows_->GetCount() != records_->GetCount())
        return false;
    int index = 0;
    for (const CBillNodeAdapter& row : rows_->Rows()) {
        if (row.GetBillNode() != records_->GetAt(index++))
            return false;
    }
    return true;
}

void RecordRows::Follow()
{
    if (IsCurrent())
        list_.Invalidate();
    else
        Show(records_);
}

void RecordRows::Select(const IBillNode* record) const
{
    // A node from another list can have the same index, so the row must hold this very node.
    if (record && At(record->GetIndex()) == record)
        list_.SelectItem(record->GetIndex());
}

IBillNode* RecordRows::At(int row) const { return NodeOfRow(list_.GetItem(row)); }

IBillNode* RecordRows::Focused() const { return At(list_.GetFocusRow()); }

std::vector<IBillNode*> RecordRows::Selected() const
{
    std::vector<IBillNode*> records;
    for (int row : list_.GetSelectedItems())
        records.push_back(At(row));
    return records;
}

int RecordRows::InsertionIndex() const { return Focused() ? list_.GetFocusRow() : list_.GetItemCount(); }

bool RecordRows::CanMoveBy(int step) const
{
    return list_.GetSelectedCount() <= 1 && Focused() && list_.HasItem(list_.GetFocusRow() + step);
}
