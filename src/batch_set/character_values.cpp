/*
 * Keeps typed values apart from the project until they are stored, and shows layers, bills and
 * characteristics in a tree. Characteristic values are read through PendingValues, so that the
 * cells, the tests for empty values and the common value agree with what was typed. A tree is set
 * up once, then for each filling emptied with Clear, given rows with Add and shown with Show.
 */
#include "batch_set/character_values.h"

#include "platform/commands/bill_detail_commands.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/union_command.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/os/icons.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;

namespace {

constexpr os::Color kLinkText = os::Rgb(0, 0, 255);

// Goes depth first and stops at the first bill that passes. A layer's bills are tested by the call
// for its child layers, once that finds none: a bill lying beside two child layers is passed over.
// The top call may have no owner, and then gives false for an empty project.
template <class Test>
bool AnyReachableBill(const IItemLayerManager& layers, const IItemLayerNode* owner, const Test& test)
{
    for (const IItemLayerNode* child : layers) {
        if (child->ContainsBills() && AnyReachableBill(child->GetChildLayers(), child, test))
            return true;
    }
    if (layers.GetCount() != 0 || !owner)
        return false;
    for (const IItemBillNode* bill : owner->GetBills()) {
        if (test(*bill))
            return true;
    }
    return false;
}

} // namespace

// A pending empty text counts as a value too: clearing a cell that was stored as 5 gives empty,
// not 5.
const CString& PendingValues::ValueOf(const IBillCharRecord& record) const
{
    const auto found = values_.find(&record);
    return found != values_.end() ? found->second : record.GetValueText();
}

void PendingValues::Set(IBillCharRecord& record, const CString& value)
{
    // Only a first edit adds to order_. Setting A to 1, B to 2 and A to 3 leaves the order A, B
    // with A at 3, so each record gets one command.
    if (values_.insert_or_assign(&record, value).second)
        order_.push_back(&record);
}

bool PendingValues::Store(CPrjCmdCaclNoWait& manager, trelvo::commkit::CommandCompleteNotify* notify) const
{
    trelvo::commkit::CommandList commands;
    for (IBillCharRecord* record : order_) {
        // Whatever is set by hand is no longer a value of the statistics.
        commands.push_back(std::make_unique<CCmd_BatchModifyCharaterRecord>(
            ProjectEdit::Nodes{record}, ModifyDataValues{{BillCharEnumToText(BillCharEnum::Value), values_.at(record)},
                                                         {BillCharEnumToText(BillCharEnum::StatMark), {}}}));
    }
    // No empty undo step is made. The result is also false when Execute returns null.
    if (commands.empty())
        return false;
    return manager.Execute(std::make_unique<CCmd_UnionCommand>(std::move(commands), notify), notify) != nullptr;
}

bool HasBillWithCharacter(const IItemLayerManager& layers, const IItemLayerNode* owner, const CString& name)
{
    return AnyReachableBill(layers, owner, [&](const IItemBillNode& bill) {
        for (const IBillCharRecord* record : bill.GetCharacters()) {
            if (name.IsEmpty() || record->GetName() == name)
                return true;
        }
        return false;
    });
}

bool HasBillWithEmptyCharacterValue(const IItemLayerManager& layers, const IItemLayerNode* owner,
                                    const PendingValues& pending, const CString& name)
{
    return AnyReachableBill(layers, owner,
                            [&](const IItemBillNode& bill) { return BillHasEmptyCharacterValue(bill, pending, name); });
}

bool BillHasEmptyCharacterValue(const IItemBillNode& bill, const PendingValues& pending, const CString& name)
{
    for (const IBillCharRecord* record : bill.GetCharacters()) {
        if ((name.IsEmpty() || record->GetName() == name) && pending.ValueOf(*record).IsEmpty())
            return true;
    }
    return false;
}

// An empty result can also mean that every value is empty, or that there are no records. C30 and
// C30 give C30; C30 and C25 give an empty text.
CString CommonValue(const std::vector<IBillCharRecord*>& records, const PendingValues& pending)
{
    if (records.empty())
        return {};
    const CString& first = pending.ValueOf(*records.front());
    for (const IBillCharRecord* record : records) {
        if (pending.ValueOf(*record) != first)
            return {};
    }
    return first;
}

IBillCharRecord* CharacterRow::Record() const { return dynamic_cast<IBillCharRecord*>(node); }

IItemBillNode* CharacterRow::Bill() const { return dynamic_cast<IItemBillNode*>(node); }

// Each row has its own allocation, so the returned reference stays valid while siblings are added.
// Add a row first and its children afterwards: children already in the row passed in would keep
// that temporary as their parent.
CharacterRow& CharacterRow::Add(CharacterRow row)
{
    auto& added = *children.emplace_back(std::make_unique<CharacterRow>(std::move(row)));
    added.parent = this;
    added.index = children.size() - 1;
    return added;
}

// The pending values are kept by pointer and must outlive the tree's use. Call this on a list
// without columns, as the cell methods use the list's column number as an index into columns_.
void CharacterTree::Setup(std::vector<Column> columns, const PendingValues& pending)
{
    columns_ = std::move(columns);
    pending_ = &pending;
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    SetImageList(images);
    SetExpandIcon(images.GetImage(StandardImage::Collapsed), images.GetImage(StandardImage::Expanded));
    for (const auto& [content, caption, width] : columns_) {
        const CellFormat format = content == Content::Value  ? CellFormat::DropDown
                                  : content == Content::Link ? CellFormat::Link
                                                             : CellFormat::Plain;
        const CellFlags flags = content == Content::Value ? CellFlags::FreeText : CellFlags::ReadOnly;
        const int column = AddColumn(caption, width, format, flags);
        if (content == Content::Name)
            SetTreeColumn(column);
    }
}

// Destroys every row, so earlier pointers to rows are dead. Populate follows at once to rebuild
// the list without them.
CharacterRow& CharacterTree::Clear()
{
    root_.children.clear();
    Populate();
    return root_;
}

void CharacterTree::Show() { Populate(); }

int CharacterTree::ColumnOf(Content content) const
{
    for (size_t column = 0; column < columns_.size(); ++column) {
        if (columns_[column].content == content)
            return static_cast<int>(column);
    }
    return kNone;
}

CString CharacterTree::GetItemText(int position, int column) const
{
    const CharacterRow* row = HasColumn(column) ? GetItem(position) : nullptr;
    if (!row)
        return {};
    switch (columns_[column].content) {
    case Content::Serial:
    case Content::Code: return row->code;
    case Content::Name: return row->name;
    case Content::Value: return row->Record() ? pending_->ValueOf(*row->Record()) : row->value;
    case Content::Link: return row->Bill() ? CString(kLookAtConsumption) : CString();
    }
    return {};
}

int CharacterTree::GetItemImage(int position, int column) const
{
    const CharacterRow* row = GetItem(position);
    return row && HasColumn(column) && columns_[column].content == Content::Name ? row->image : kNone;
}

CellFormat CharacterTree::GetItemFormat(int position, int column) const
{
    const CharacterRow* row = GetItem(position);
    if (!row || !HasColumn(column))
        return CellFormat::Plain;
    // The column's own format is Link, so rows without a bill have to be turned back to plain
    // here.
    if (columns_[column].content == Content::Link)
        return row->Bill() ? CellFormat::Link : CellFormat::Plain;
    return GetColumnFormat(column);
}

// The row is ignored: one list serves whichever value cell is edited, so SetChoices has to come
// before the list is asked for.
bool CharacterTree::GetItemComboList(int, int column, CListArray<CString>& list) const
{
    if (!HasColumn(column) || columns_[column].content != Content::Value)
        return false;
    list.assign(choices_.begin(), choices_.end());
    return true;
}

bool CharacterTree::GetItemColours(int position, int column, os::Color& back, os::Color& text) const
{
    const CharacterRow* row = GetItem(position);
    if (!row || !row->Bill() || !HasColumn(column) || columns_[column].content != Content::Link)
        return false;
    back = os::Rgb(255, 255, 255);
    text = kLinkText;
    return true;
}

// root_ is never shown, so the top rows report no parent, and a null row in GetFirstChildNode
// means the top level.
CharacterRow* CharacterTree::GetTreeNodeParent(CharacterRow* row) const
{
    return row && row->parent != &root_ ? row->parent : nullptr;
}

CharacterRow* CharacterTree::GetFirstChildNode(CharacterRow* row) const
{
    const CharacterRow& parent = row ? *row : root_;
    return parent.children.empty() ? nullptr : parent.children.front().get();
}

// Needs a row made by Add, which sets its parent and index. Of three siblings the last has index
// 2, and as 3 is not below 3 it gets null.
CharacterRow* CharacterTree::GetNextSiblingNode(CharacterRow* row) const
{
    const auto& siblings = row->parent->children;
    return row->index + 1 < siblings.size() ? siblings[row->index + 1].get() : nullptr;
}

void CharacterTree::UpdateVisibleNodes()
{
    for (const auto& row : root_.children)
        UpdateVisibleNode(row.get());
}

bool CharacterList::wmNotifyChild(CListNotify& notification)
{
    // The handler sees each notification first; when it answers true, the base never gets it.
    if (onCell && onCell(notification))
        return true;
    return AtlListCtrlImpl::wmNotifyChild(notification);
}
