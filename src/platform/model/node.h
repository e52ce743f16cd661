// IBillNode, the base of everything in a project, and IBillManager, the list that owns records.
//
// A project changes only through the reversible primitives here: Exchange, ExchangeProperty, ExchangeContents, and a
// list's Insert and Remove. Each marks the path to the root, so that IBillProject::Recalculate knows what to do; only
// the exchange of a field that feeds no figure (Field::feedsFigures) leaves the path unmarked.
// Constness is shallow: a const node hands out its lists and neighbours as they are.
#pragma once

#include "platform/foundation/pooled_memory.h"
#include "platform/foundation/prefetch.h"
#include "platform/foundation/xmdx/xmdx_storage.h"
#include "platform/model/field.h"
#include "platform/model/field_names.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <memory>
#include <vector>

namespace VrQdProjectLib {

class NodeSchema;
class SchemaBuilder;
struct FieldKey;

struct NodeProperty {
    CString name;
    CString value;
};

class IBillNode : public trelvo::access::IXmdxStorage {
public:
    IBillNode(const IBillNode&) = delete;
    IBillNode& operator=(const IBillNode&) = delete;
    ~IBillNode() override;

    // Nodes lie in pooled memory, which a walk over a large project reads far faster.
    static void* operator new(std::size_t size) { return trelvo::AllocatePooled(size); }
    static void operator delete(void* node, std::size_t size) { trelvo::FreePooled(node, size); }

    // ---- Place

    // The list that holds the record. Null for a list itself, and for a record that is new or was removed.
    IBillManager* GetList() const;
    // In its list, from 0; -1 without a list. The position counts from 1.
    int GetIndex() const { return GetList() ? index_ : -1; }
    int GetPosition() const { return GetIndex() + 1; }
    // Whether a project holds the node now.
    bool IsInProject() const;

    // The next three go on answering for the place that a removed record had, while that place exists.
    // The record above: a layer's parent layer, a bill's layer, the bill, layer or record that holds a consumption
    // record, the record that owns a list. Null at the top of a page.
    IBillNode* GetParent() const;
    IBillProject* GetProject() const;
    // Asks for the memory of what holds the node, which a change to the node reads on its way up to the project. It
    // reads only the node itself.
    void PrefetchContainer() const
    {
        if (container_)
            trelvo::PrefetchObject(container_);
    }
    // The page; None outside the pages.
    bpBillItemTypeEnum GetBillItemType() const;

    // The node as a consumption record, or as a quota; null for any other. The calculation asks this of every row, so
    // the node answers it itself rather than through a cast.
    virtual const IWastNode* AsConsumptionRecord() const { return nullptr; }
    virtual const IWastRatNode* AsRation() const { return nullptr; }

    // The node itself or the nearest one above it that is a T.
    template <class T>
    T* FindEnclosing() const
    {
        for (IBillNode* node = const_cast<IBillNode*>(this); node; node = node->container_) {
            if (T* found = dynamic_cast<T*>(node))
                return found;
        }
        return nullptr;
    }

    // Appends the layers, bills and consumption records below the node at every depth, in the order of the tree,
    // without the node itself. Any other list appends its records.
    virtual void Enumerate(std::vector<IBillNode*>& nodes) const;

    // ---- Fields. A key is a field's text or an enumerator of field_names.h.

    std::span<const Field> GetFields() const;
    // Null when the node has no such field.
    const Field* FindField(std::u16string_view key) const;
    const Field* FindField(NamedEnum auto key) const { return FindField(KeyOf(key)); }

    // What the field shows: calculated values as of the last recalculation. A missing field is empty, 0 or false.
    FieldValue GetValue(const Field& field) const;
    CString GetText(std::u16string_view key) const;
    CString GetText(NamedEnum auto key) const { return GetText(KeyOf(key)); }
    double GetDouble(std::u16string_view key) const;
    double GetDouble(NamedEnum auto key) const { return GetDouble(KeyOf(key)); }
    bool GetFlag(NamedEnum auto key) const { return GetDouble(key) != 0; }

    // Whether the field is worked out, so that nothing typed into it would show.
    virtual bool IsComputed(const Field& field) const;

    // What a text typed into a field stores: one change or several, none for a missing or computed field. The quantity
    // stores the formula, a multi-line formula stores its sum too, and so on. Changes nothing.
    std::vector<FieldChange> ResolveEdit(std::u16string_view key, const CString& text) const;

    // Of a stored field of this node's class. Exchange answers the old value, and exchanging that back undoes it.
    FieldValue GetStoredValue(const Field& field) const;
    FieldValue Exchange(const Field& field, FieldValue value);

    // For filling a node outside a command. SetText applies ResolveEdit and answers whether the field took the text.
    bool SetText(std::u16string_view key, const CString& text);
    bool SetText(NamedEnum auto key, const CString& text) { return SetText(KeyOf(key), text); }
    // Stores a text, number, flag or enumerator in just that field. Throws when the node does not store it.
    template <class Value>
    void Set(NamedEnum auto key, const Value& value)
    {
        if constexpr (std::is_enum_v<Value>)
            Store(KeyOf(key), static_cast<double>(static_cast<int>(value)));
        else if constexpr (std::is_arithmetic_v<Value>)
            Store(KeyOf(key), static_cast<double>(value));
        else
            Store(KeyOf(key), CString(value));
    }

    // ---- Named texts such as "bds" or "lineweight". An empty one is the same as none.

    const CString& GetProperty(std::u16string_view name) const;
    // Answers the old text.
    CString ExchangeProperty(std::u16string_view name, CString value);
    void SetProperty(std::u16string_view name, CString value) { ExchangeProperty(name, std::move(value)); }
    // Sorted by name.
    std::span<const NodeProperty> GetProperties() const;

    // ---- Copies

    // A deep copy with ids of its own. It refers to nothing outside itself, so it may outlive the project.
    std::unique_ptr<IBillNode> Clone() const;
    // Swaps all that the two nodes, of one class, hold, except their ids and keys. Lists keep their addresses while
    // their records change sides. With a Clone this is a snapshot, and swapping again undoes it.
    void ExchangeContents(IBillNode& other);
    // Takes a deep copy of the source's contents and keeps its own id and key.
    void CopyFrom(const IBillNode& source);

    // The node with all that it holds. Reading replaces its contents, or refuses and leaves them as they were.
    bool ReadFromXmdx(const trelvo::access::IXmdxElementReader& reader, bool withIdentity) override;
    bool WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const override;

    // Has the node and all below it calculated afresh next time. The primitives never need it.
    void MarkForRecalculation();

    virtual const NodeSchema& GetSchema() const = 0;

protected:
    IBillNode() = default;

    // Makes a list or a record that is a member of this node known as its part.
    void Adopt(IBillNode& part) { part.container_ = this; }

    // Adds the changes for a text typed into a field that takes it. The default stores the parsed text.
    virtual void AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const;
    // Called on the root of the tree, after any change in it.
    virtual void OnChanged() {}

    // Whether the node, or something below it, has changed since ClearStale in a way that may move a figure.
    bool IsStale() const { return stale_; }
    void ClearStale() { stale_ = allStale_ = false; }

private:
    friend class Calculation;
    friend class IBillManager;
    friend class NodeReader;
    template <class List>
    friend class RareList;

    const Field* FindEditedField(std::u16string_view key) const;
    // Tells the project of the change; one that feeds figures also marks the path for the next recalculation.
    void MarkChanged(bool feedsFigures = true);
    void Store(std::u16string_view key, FieldValue value);
    void StoreUnmarked(const Field& field, FieldValue&& value);
    CString StoreProperty(std::u16string_view name, CString value);
    void CloneInto(IBillNode& copy) const;

    // A record's list, or the owner of a part.
    IBillNode* container_ = nullptr;
    std::unique_ptr<std::vector<NodeProperty>> properties_;
    int index_ = -1;
    bool isList_ = false;
    bool removed_ = false;
    bool stale_ = true;
    // Everything below is stale too.
    bool allStale_ = true;
};

// Every node can list what is below it.
using IEnumerable = IBillNode;

using NodeArray = std::vector<std::unique_ptr<IBillNode>>;

template <class T>
std::unique_ptr<T> CloneOf(const T& node)
{
    return std::unique_ptr<T>(static_cast<T*>(node.Clone().release()));
}

// A record outside its list, with the index that it had, or is to have, there.
struct PlacedNode {
    int index;
    std::unique_ptr<IBillNode> node;
};

class IBillManager : public IBillNode {
public:
    int GetCount() const { return static_cast<int>(records_.size()); }
    bool IsEmpty() const { return records_.empty(); }
    // Null outside the list.
    IBillNode* GetAt(int index) const { return index >= 0 && index < GetCount() ? records_[index].get() : nullptr; }
    // The record that the list belongs to; null for a list of the project itself.
    IBillNode* GetOwner() const { return GetParent(); }

    // Whether the record is of a class that the list holds.
    bool Accepts(const IBillNode& node) const;

    // Each takes one pass over the list. An index is the one that the record has afterwards, so the indices ascend; one
    // beyond the end appends. A record that the list does not accept throws before anything is moved from.
    IBillNode* Insert(int index, std::unique_ptr<IBillNode>&& node);
    void Insert(std::vector<PlacedNode>&& nodes);
    // Hands the records back alive, in list order; inserting the result undoes it. A record that is named twice counts
    // once, and one that is not in this list throws.
    std::unique_ptr<IBillNode> Remove(int index);
    std::vector<PlacedNode> Remove(const std::vector<IBillNode*>& nodes);
    // Replaces all the records and answers the old ones.
    NodeArray ExchangeRecords(NodeArray records);
    void Clear() { ExchangeRecords({}); }

    void Enumerate(std::vector<IBillNode*>& nodes) const override;

    // For a walk that inserts into or removes from many lists of a project too large for the cache, once the list's
    // own memory has come: asks for its table of records and for the node that holds it, which both touch.
    void PrefetchRecords() const;

protected:
    IBillManager() { isList_ = true; }

    const NodeArray& GetRecords() const { return records_; }
    // Removes in constant time by moving the last record into the gap.
    void DropUnordered(int index);

private:
    friend class IBillNode;
    friend class NodeReader;

    void RequireAccepted(const IBillNode* node) const;
    void Attach(IBillNode& node);
    void Renumber(int from);
    void AppendUnmarked(std::unique_ptr<IBillNode> node);

    NodeArray records_;
};

// A list of T: `for (IItemBillNode* bill : layer.GetBills())`.
template <class T>
class NodeList : public IBillManager {
public:
    using Record = T;

    class Iterator {
    public:
        explicit Iterator(const std::unique_ptr<IBillNode>* slot) : slot_(slot) {}
        T* operator*() const { return static_cast<T*>(slot_->get()); }
        void operator++() { ++slot_; }
        bool operator==(const Iterator&) const = default;

    private:
        const std::unique_ptr<IBillNode>* slot_;
    };

    Iterator begin() const { return Iterator(GetRecords().data()); }
    Iterator end() const { return Iterator(GetRecords().data() + GetCount()); }

    T* GetAt(int index) const { return static_cast<T*>(IBillManager::GetAt(index)); }
    // Null in an empty list.
    T* GetLast() const { return GetAt(GetCount() - 1); }

    template <class U>
    U& Append(std::unique_ptr<U> node)
    {
        return static_cast<U&>(*Insert(GetCount(), std::move(node)));
    }
    // Appends a new, empty record.
    template <class U = T>
    U& Add()
    {
        return Append(std::make_unique<U>());
    }
};

// A list that few records have, such as a quota's adjustment items. It is made when it is first asked for and lives as
// long as its owner, so that every record without one spends a pointer on it, not a whole list.
template <class List>
class RareList {
public:
    List& Of(const IBillNode& owner) const
    {
        if (!list_) {
            list_ = std::make_unique<List>();
            list_->container_ = const_cast<IBillNode*>(&owner);
        }
        return *list_;
    }
    // Null until it is asked for.
    List* Find() const { return list_.get(); }
    // The list to read. An owner without one is given none: it reads as an empty list that belongs to nobody.
    const List& View() const
    {
        static const List kNone;
        return list_ ? *list_ : kNone;
    }
    bool IsEmpty() const { return !list_ || list_->IsEmpty(); }

private:
    mutable std::unique_ptr<List> list_;
};

} // namespace VrQdProjectLib
