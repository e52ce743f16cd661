/*
 * Mirrors a tree of nodes as a tree of rows and works out what their cells show and what their
 * editors start with. RowBuilder walks the nodes depth first; each row points to its node and to
 * its parent row, so a group of siblings must have its full room before its first row is added.
 * Values are not kept in the rows but read from the node at each call. The rows of a
 * CItemBillWastAdapters start in one arena, and RefillBelow later swaps single branches for rows
 * from the heap while the old ones stay usable.
 */
#include "platform/editing/node_adapters.h"

#include "platform/model/item_layer.h"
#include "platform/model/purchases.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/font.h"

#include <algorithm>
#include <memory_resource>
#include <utility>

using namespace VrQdProjectLib;
using tabrin::listctrl::DataValue;
using tabrin::listctrl::IStandardData;

namespace {

constexpr std::u16string_view kEditPrefix = u"Edit_";

bool Is(const CString& field, WastageEditEnum key) { return field == KeyOf(key); }

CString KindText(const EstimateRow& row)
{
    if (const auto* record = dynamic_cast<const IWastNode*>(&row)) {
        const CString kind = bpResTypeEnumToText(record->GetResType());
        return record->GetMarks().IsEmpty() ? kind : CString::Format(u"%s(%s)", kind, record->GetMarks());
    }
    if (dynamic_cast<const IJgPartRecord*>(&row))
        return u"配件";
    // Among purchases, material has a word of its own; the other kinds share the general one.
    if (const auto* purchase = dynamic_cast<const PurchasedRecord*>(&row)) {
        const bpResTypeEnum kind = purchase->GetResType();
        return kind == bpResTypeEnum::Material ? CString(u"消材") : bpResTypeEnumToText(kind);
    }
    return dynamic_cast<const IItemBillNode*>(&row) ? u"清单" : u"项目";
}

// The colour itself is the cell's background.
CString MarkText(const EstimateRow& row)
{
    // Deletion goes before the lock, so a locked bill that is marked deleted shows 删.
    if (row.IsDeleted())
        return u"删";
    const auto* bill = dynamic_cast<const IItemBillNode*>(&row);
    return bill && bill->IsLocked() ? u"锁" : u"";
}

DataValue StoredValueOf(const IBillNode& node, const CString& key)
{
    const Field* field = node.FindField(key);
    if (!field)
        return {};
    const FieldValue value = node.GetValue(*field);
    // A number stays a number, so that ShownValueOf can tell a zero from a text.
    if (const double* number = std::get_if<double>(&value))
        return *number;
    return FieldValueToText(*field, value);
}

bool IsEmptyLayer(const IBillNode& node)
{
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&node);
    return layer && !layer->ContainsBills() && !layer->ContainsWastages();
}

} // namespace

// The allocators hold only a plain pointer to the arena. Through enable_shared_from_this,
// RefillBelow can turn that pointer back into a share of the ownership.
class RowArena : public std::enable_shared_from_this<RowArena> {
public:
    std::pmr::monotonic_buffer_resource memory;
};

template <class T>
T* RowAllocator<T>::allocate(std::size_t count)
{
    if (!arena_)
        return std::allocator<T>().allocate(count);
    return static_cast<T*>(arena_->memory.allocate(count * sizeof(T), alignof(T)));
}

template <class T>
void RowAllocator<T>::deallocate(T* rows, std::size_t count) noexcept
{
    // This must branch as allocate does, or arena memory would be handed to the heap. The vector
    // still runs the destructors of arena rows; only their memory waits for the arena.
    if (!arena_)
        std::allocator<T>().deallocate(rows, count);
}

// The header declares this instantiation extern, and RowArena is complete only here.
template class RowAllocator<CBillNodeAdapter>;

namespace {

// Builds the rows of one set, each group of siblings in a single allocation. With an arena, all of them are put there.
class RowBuilder {
public:
    RowBuilder(bool withContents, EmptyLayers empty, RowArena* arena = nullptr)
        : withContents_(withContents), empty_(empty), arena_(arena)
    {}

    void AddRoots(CBillNodeAdapters& set, IBillNode* root) const
    {
        // A list gives its entries as roots and gets no row itself. A null root fails this cast
        // and the next test, so the set stays empty.
        if (const auto* list = dynamic_cast<const IBillManager*>(root)) {
            Reserve(set.Rows(), list->GetCount());
            for (int index = 0; index < list->GetCount(); ++index)
                Add(set.Rows().emplace_back(*list->GetAt(index), nullptr));
        } else if (root) {
            Reserve(set.Rows(), 1);
            Add(set.Rows().emplace_back(*root, nullptr));
        }
    }

    // Only a root needs its type tested. Further down, the lists have typed elements and the
    // overloads of AddChildren choose the way.
    void Add(CBillNodeAdapter& row) const
    {
        IBillNode* node = row.GetBillNode();
        if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
            AddChildren(row, *layer);
        else if (const auto* bill = dynamic_cast<const IItemBillNode*>(node))
            AddChildren(row, *bill);
        else if (const auto* record = dynamic_cast<const IWastNode*>(node))
            AddChildren(row, *record);
    }

private:
    void AddChildren(CBillNodeAdapter& row, const IItemLayerNode& layer) const
    {
        // One reservation covers all three lists. With 2 child layers, 3 bills and 4 records it is
        // 9; Append then asks for 2 + 3 = 5 and 5 + 4 = 9, never for more. Hidden layers only
        // leave room unused.
        const int contents = withContents_ ? layer.GetBills().GetCount() + layer.GetWastages().GetCount() : 0;
        Reserve(row.GetChilds()->Rows(), layer.GetChildLayers().GetCount() + contents);
        for (IItemLayerNode* child : layer.GetChildLayers()) {
            // A hidden layer is skipped together with everything below it.
            if (empty_ == EmptyLayers::Shown || !IsEmptyLayer(*child))
                AddChildren(row.GetChilds()->Rows().emplace_back(*child, &row), *child);
        }
        if (withContents_) {
            Append(row, layer.GetBills());
            Append(row, layer.GetWastages());
        }
    }

    void AddChildren(CBillNodeAdapter& row, const IItemBillNode& bill) const { Append(row, bill.GetWastages()); }

    void AddChildren(CBillNodeAdapter& row, const IWastNode& record) const { Append(row, record.ReadSubRecords()); }

    template <class T>
    void Append(CBillNodeAdapter& row, const NodeList<T>& list) const
    {
        // Most records have no sub-records.
        if (list.GetCount() == 0)
            return;
        RowVector& children = row.GetChilds()->Rows();
        // A layer has reserved for all its lists already, so this never moves a row.
        Reserve(children, children.size() + list.GetCount());
        for (T* node : list)
            AddChildren(children.emplace_back(*node, &row), *node);
    }

    void Reserve(RowVector& rows, size_t count) const
    {
        // Only a vector that has no memory yet may change its allocator. The move assignment
        // carries the arena along because the allocator propagates. A group without rows keeps the
        // default allocator, so it names no arena.
        if (rows.capacity() == 0 && arena_ && count > 0)
            rows = RowVector(RowAllocator<CBillNodeAdapter>(arena_));
        rows.reserve(count);
    }

    bool withContents_;
    EmptyLayers empty_;
    RowArena* arena_;
};

} // namespace

IGetbpBillNodeObject::~IGetbpBillNodeObject() = default;

IBillNode* NodeOfRow(const IStandardData* row)
{
    // The class is final, so comparing the exact type finds all its rows and spares them the
    // slower cross cast below. The null test comes first because typeid of a dereferenced null
    // pointer throws.
    if (row && typeid(*row) == typeid(CBillNodeAdapter))
        return static_cast<const CBillNodeAdapter*>(row)->GetBillNode();
    const auto* holder = dynamic_cast<const IGetbpBillNodeObject*>(row);
    return holder ? holder->GetBillNode() : nullptr;
}

DataValue ShownValueOf(const IBillNode& node, const CString& field)
{
    const auto* row = dynamic_cast<const EstimateRow*>(&node);
    if (row && Is(field, WastageEditEnum::ColorSign))
        return MarkText(*row);
    if (row && Is(field, WastageEditEnum::Kind))
        return KindText(*row);
    DataValue value = StoredValueOf(node, field);
    // A column of zeros hides the figures. A quantity that was worked out to be 0 is a figure, though.
    const bool isZero = value.kind == DataValue::Kind::Real && value.real == 0;
    // A quantity typed as 5-5 shows its 0, while a 0 without a formula leaves the cell empty.
    // Nodes that are not an EstimateRow show their zeros in any field.
    const bool isGivenQuantity = row && Is(field, WastageEditEnum::Quantity) && !row->GetFormula().IsEmpty();
    return row && isZero && !isGivenQuantity ? DataValue() : value;
}

DataValue EditValueOf(const IBillNode& node, const CString& field)
{
    const auto* row = dynamic_cast<const EstimateRow*>(&node);
    // The quantity of a purchase is typed as a number in its own unit.
    const bool takesFormula = Is(field, WastageEditEnum::Quantity) && !dynamic_cast<const PurchasedRecord*>(row);
    if (row && (takesFormula || Is(field, WastageEditEnum::Formula)))
        return GetTypedFormula(*row);
    // With all its decimals, so that a small correction does not round the rest away.
    return ShownValueOf(node, field).ToText();
}

CBillNodeAdapters::CBillNodeAdapters() = default;

CBillNodeAdapters::CBillNodeAdapters(CBillNodeAdapters&&) noexcept = default;

CBillNodeAdapters::~CBillNodeAdapters() = default;

int CBillNodeAdapters::GetCount() const { return static_cast<int>(rows_.size()); }

IStandardData* CBillNodeAdapters::GetRecord(int index) const
{
    return index >= 0 && index < GetCount() ? &rows_[index] : nullptr;
}

CBillNodeAdapter* CBillNodeAdapters::FindRow(const IBillNode* node) const
{
    if (!node)
        return nullptr;
    // The recursion climbs to the topmost ancestor and then descends one level per return.
    // Ancestors above the set's root are simply not found: in a set made for bill B of layer A, A
    // gives null, B is found among the roots, and a record of B among B's children.
    if (const CBillNodeAdapter* parent = FindRow(node->GetParent()))
        return parent->GetChilds()->FindOwnRow(*node);
    return FindOwnRow(*node);
}

CBillNodeAdapter* CBillNodeAdapters::FindOwnRow(const IBillNode& node) const
{
    // As a rule the row has the node's own index.
    const int index = node.GetIndex();
    // The index is only a first guess, confirmed by comparing the nodes. Where a hidden layer has
    // moved its later siblings up, the guess misses and the search below finds the row.
    if (index >= 0 && index < GetCount() && rows_[index].GetBillNode() == &node)
        return &rows_[index];
    const auto found = std::ranges::find(rows_, &node, &CBillNodeAdapter::GetBillNode);
    return found == rows_.end() ? nullptr : &*found;
}

DataValue CBillNodeAdapter::GetFieldValue(const CString& field) const
{
    // The prefix lets a caller that can only name a field ask for the editor's text: Edit_
    // followed by a key gives what GetEditFieldValue gives for that key.
    if (field.StartsWith(kEditPrefix))
        return GetEditFieldValue(field.Mid(kEditPrefix.size()));
    return ShownValueOf(*node_, field);
}

DataValue CBillNodeAdapter::GetEditFieldValue(const CString& field) const { return EditValueOf(*node_, field); }

bool CBillNodeAdapter::GetFont(const CString& field, os::FontDescription& font) const
{
    const auto* row = dynamic_cast<const EstimateRow*>(node_);
    // The mark column is left out, so the sign for a deleted row is not itself struck out.
    if (!row || !row->IsDeleted() || Is(field, WastageEditEnum::ColorSign))
        return false;
    font.strikeOut = true;
    return true;
}

CItemLayerNodeAdapters::CItemLayerNodeAdapters(IItemLayerManager* page, EmptyLayers empty)
{
    RowBuilder(false, empty).AddRoots(*this, page);
}

CItemBillWastAdapters::CItemBillWastAdapters(IBillNode* root, EmptyLayers empty)
    : RowArenaHolder{std::make_shared<RowArena>()}
{
    RowBuilder(true, empty, arena.get()).AddRoots(*this, root);
}

// The new rows come from the heap, so that a set that is refilled again and again does not grow.
ReplacedRows CItemBillWastAdapters::RefillBelow(CBillNodeAdapter& row)
{
    // The exchange leaves a vector with the default allocator, so the row's new children cannot
    // land in the old arena. The row itself keeps its address.
    RowVector old = std::exchange(row.GetChilds()->Rows(), {});
    RowBuilder(true, EmptyLayers::Shown).Add(row);
    // This is null when the old rows came from an earlier refill or when there were none.
    // Otherwise the answer shares the arena, and the old rows can outlive the set for as long as
    // the caller keeps it.
    RowArena* arena = old.get_allocator().Arena();
    return {arena ? arena->shared_from_this() : nullptr, std::move(old)};
}
