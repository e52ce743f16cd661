// The rows of the lists that show layers, bills and consumption. A row holds its node and reads it at every paint, so
// a changed value needs only a repaint. The shape of the tree is that of the moment when the set was filled.
#pragma once

#include "platform/grid/standard_data.h"
#include "platform/model/model_fwd.h"

#include <memory>
#include <vector>

class IGetbpBillNodeObject {
public:
    virtual ~IGetbpBillNodeObject();
    virtual VrQdProjectLib::IBillNode* GetBillNode() const = 0;
};

// Null for no row, and for a row that stands for no node.
VrQdProjectLib::IBillNode* NodeOfRow(const tabrin::listctrl::IStandardData* row);

// What a cell shows of a node's field, and what its editor starts with. Both are empty when there is no such field.
tabrin::listctrl::DataValue ShownValueOf(const VrQdProjectLib::IBillNode& node, const CString& field);
tabrin::listctrl::DataValue EditValueOf(const VrQdProjectLib::IBillNode& node, const CString& field);

class CBillNodeAdapter;

// Where a set's rows are kept, one block after another and all given back together. It is shared by the set and by
// rows that were replaced but are still in use. Vectors without one take their rows from the heap.
class RowArena;

template <class T>
class RowAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    RowAllocator() = default;
    explicit RowAllocator(RowArena* arena) : arena_(arena) {}
    template <class U>
    RowAllocator(const RowAllocator<U>& other) : arena_(other.Arena())
    {}

    T* allocate(std::size_t count);
    // Rows of an arena stay until the arena goes.
    void deallocate(T* rows, std::size_t count) noexcept;

    RowArena* Arena() const { return arena_; }
    template <class U>
    bool operator==(const RowAllocator<U>& other) const
    {
        return arena_ == other.Arena();
    }

private:
    RowArena* arena_ = nullptr;
};

using RowVector = std::vector<CBillNodeAdapter, RowAllocator<CBillNodeAdapter>>;

// Rows taken out of a set, with what keeps their memory.
struct ReplacedRows {
    std::shared_ptr<RowArena> arena;
    RowVector rows;
};

// Rows side by side: the roots of a set, or the children of a row.
class CBillNodeAdapters : public tabrin::listctrl::IStandardDatas {
public:
    CBillNodeAdapters();
    CBillNodeAdapters(CBillNodeAdapters&&) noexcept;
    ~CBillNodeAdapters() override;

    int GetCount() const override;
    tabrin::listctrl::IStandardData* GetRecord(int index) const override;

    RowVector& Rows() const { return rows_; }
    // Visits the rows at every depth, each before its children.
    template <class Visit>
    void ForEachRow(Visit&& visit) const;
    // The node's row at any depth, or null. It follows the node's ancestors and searches no other branch.
    CBillNodeAdapter* FindRow(const VrQdProjectLib::IBillNode* node) const;

private:
    CBillNodeAdapter* FindOwnRow(const VrQdProjectLib::IBillNode& node) const;

    // Filled once, so the rows keep their addresses.
    mutable RowVector rows_;
};

class CBillNodeAdapter final : public IStandardDataEx, public IGetbpBillNodeObject {
public:
    CBillNodeAdapter(VrQdProjectLib::IBillNode& node, CBillNodeAdapter* parent) : node_(&node), parent_(parent) {}

    VrQdProjectLib::IBillNode* GetBillNode() const override { return node_; }
    CBillNodeAdapter* GetParent() const override { return parent_; }
    CBillNodeAdapters* GetChilds() const override { return &children_; }

    tabrin::listctrl::DataValue GetFieldValue(const CString& field) const override;
    tabrin::listctrl::DataValue GetEditFieldValue(const CString& field) const override;
    // A row that is marked deleted is struck out.
    bool GetFont(const CString& field, os::FontDescription& font) const override;

private:
    VrQdProjectLib::IBillNode* node_;
    CBillNodeAdapter* parent_;
    mutable CBillNodeAdapters children_;
};

using CItemLayerNodeAdapter = CBillNodeAdapter;

extern template class RowAllocator<CBillNodeAdapter>;

template <class Visit>
void CBillNodeAdapters::ForEachRow(Visit&& visit) const
{
    for (CBillNodeAdapter& row : rows_) {
        visit(row);
        row.GetChilds()->ForEachRow(visit);
    }
}

enum class EmptyLayers { Shown, Hidden };

// A page's project division: its layers and nothing else. Hiding leaves the top layers.
class CItemLayerNodeAdapters : public CBillNodeAdapters {
public:
    explicit CItemLayerNodeAdapters(VrQdProjectLib::IItemLayerManager* page, EmptyLayers empty = EmptyLayers::Shown);
};

// Layers with all that they hold: child layers, bills, records and sub-records, those marked deleted too.
// Made before the rows that it holds and gone after them.
struct RowArenaHolder {
    std::shared_ptr<RowArena> arena;
};

class CItemBillWastAdapters : private RowArenaHolder, public CBillNodeAdapters {
public:
    // The one root is the layer or bill; for a list, the roots are its records. Null gives no rows.
    explicit CItemBillWastAdapters(VrQdProjectLib::IBillNode* root, EmptyLayers empty = EmptyLayers::Shown);

    // Reads anew what a bill, a record or a lowest layer holds. Answers the rows that were below it.
    static ReplacedRows RefillBelow(CBillNodeAdapter& row);
};
