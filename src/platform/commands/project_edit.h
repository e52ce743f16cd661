// The reversible steps of which every project command is made.
#pragma once

#include "platform/foundation/large_blocks.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/node.h"
#include "platform/model/revisions.h"

// An object that a command touched, for the audit revision.
struct XDObjectInfo {
    VrQdProjectLib::IBillNode* node = nullptr;
    // Of a modification: the field's key and what it showed before.
    CString fieldName;
    CString oldValue;
    bool showsValue = true;
    // Several: the entry has no kind of its own. Those that commands give always have one.
    VrQdProjectLib::RevisionKind kind = VrQdProjectLib::RevisionKind::Several;
};

// A batch over a whole project makes an entry for each of its rows.
using XDObjectInfos = std::vector<XDObjectInfo, trelvo::LargeBlockAllocator<XDObjectInfo>>;

// For a long walk that changes one node after another, in a project too large for the cache: asks for the memory of the
// node some way ahead, for the list that holds a nearer one, whose own memory has come by then, and for what holds the
// list of a nearer one still, such as a quota's bill, which the change reads on its way up to the project. `nodeAt`
// answers the node at an index below `count`.
template <class NodeAt>
void PrefetchChangesAhead(std::size_t index, std::size_t count, NodeAt nodeAt)
{
    if (index + trelvo::kPrefetchDistance < count)
        trelvo::PrefetchObject(nodeAt(index + trelvo::kPrefetchDistance));
    if (index + trelvo::kPrefetchDistance / 2 < count) {
        if (const VrQdProjectLib::IBillManager* list = nodeAt(index + trelvo::kPrefetchDistance / 2)->GetList())
            trelvo::PrefetchObject(list);
    }
    if (index + trelvo::kPrefetchDistance / 4 < count) {
        if (const VrQdProjectLib::IBillManager* list = nodeAt(index + trelvo::kPrefetchDistance / 4)->GetList())
            list->PrefetchContainer();
    }
}

// Each step changes the project at once and remembers how to take that back. A step that throws has changed nothing.
// Whatever is out of the project, after a removal or an undone insertion, lives as long as the edit.
class ProjectEdit {
public:
    using IBillNode = VrQdProjectLib::IBillNode;
    using IBillManager = VrQdProjectLib::IBillManager;
    using Nodes = std::vector<IBillNode*>;

    class Step;

    ProjectEdit();
    ~ProjectEdit();

    // Types a text into a field (see IBillNode::ResolveEdit), with a revision entry for each field that changes.
    // False when the node has no such field to edit.
    bool Edit(IBillNode& node, std::u16string_view key, const CString& text);
    bool Edit(IBillNode& node, VrQdProjectLib::NamedEnum auto key, const CString& text)
    {
        return Edit(node, KeyOf(key), text);
    }
    // Sets just that stored field, without a revision entry. Throws when the node does not store it.
    void Store(IBillNode& node, std::u16string_view key, const CString& text);
    void Store(IBillNode& node, VrQdProjectLib::NamedEnum auto key, const CString& text)
    {
        Store(node, KeyOf(key), text);
    }
    // A batch that is about to change about that many fields one after another says so, so that the record of their
    // old values, and the revision entries of those that it types in, are not grown again and again while they are
    // made.
    void ExpectFieldChanges(std::size_t count) { expectedFieldChanges_ = expectedEntries_ = count; }
    void SetProperty(IBillNode& node, std::u16string_view name, const CString& value);
    void SetProjectInfo(VrQdProjectLib::IBillOption& option, std::u16string_view key, const CString& value);
    // Gives the node the contents of another of its class (see IBillNode::ExchangeContents).
    void ReplaceContents(IBillNode& node, std::unique_ptr<IBillNode> contents);
    // For a node that a dialog has already edited in place: undo brings back the clone taken before.
    void KeepEdited(IBillNode& node, std::unique_ptr<IBillNode> snapshot);

    // The index behind a record of the list; the end of the list for null.
    static int IndexAfter(const IBillManager& list, const IBillNode* reference);

    // New nodes may be filled directly before they are inserted. Each gets a revision entry.
    Nodes Insert(IBillManager& list, int index, VrQdProjectLib::NodeArray nodes);
    template <class T>
    T& Insert(IBillManager& list, int index, std::unique_ptr<T> node)
    {
        VrQdProjectLib::NodeArray nodes;
        nodes.push_back(std::move(node));
        return static_cast<T&>(*Insert(list, index, std::move(nodes)).front());
    }
    // A node that is to be removed, with the list that holds it now and its index there; no list for a node in none.
    struct Placed {
        IBillManager* list;
        int index;
        IBillNode* node;
    };
    static Placed PlaceOf(IBillNode& node)
    {
        IBillManager* list = node.GetList();
        return {list, list ? node.GetIndex() : -1, &node};
    }
    // Of any lists, in one pass over each, with a revision entry for each node. A node that is named twice counts once;
    // one that is in no list is passed over.
    void Remove(const Nodes& nodes);
    // The same for a caller that has taken each node's place while it looked at the node anyway, so that a large batch,
    // which no cache holds, is not read once more for them.
    void Remove(std::vector<Placed> nodes);
    // The same objects, which all stand in one list; the index is that of the first one afterwards.
    void Move(const Nodes& nodes, IBillManager& list, int index);

    // Adds an entry that no step gives.
    void Record(XDObjectInfo entry) { entries_.push_back(std::move(entry)); }
    // In the order of the steps; they stay after Undo.
    const XDObjectInfos& GetEntries() const { return entries_; }
    Nodes GetNodes(VrQdProjectLib::RevisionKind kind) const;

    // Takes back every step, the last one first.
    void Undo();
    // No step has changed anything. Each step is taken only where it changes something.
    bool IsEmpty() const { return steps_.empty(); }

private:
    class FieldSteps;

    void Run(std::unique_ptr<Step> step);
    // Joins the field changes that follow one another in one step.
    void ChangeField(IBillNode& node, VrQdProjectLib::FieldChange change);
    void RecordChange(IBillNode& node, const VrQdProjectLib::FieldChange& change);

    std::vector<std::unique_ptr<Step>> steps_;
    size_t done_ = 0;
    // The last step, while it is one of field changes.
    FieldSteps* fieldSteps_ = nullptr;
    std::size_t expectedFieldChanges_ = 0;
    // Room for the entries is made at the first one, since a batch that only stores fields records none.
    std::size_t expectedEntries_ = 0;
    XDObjectInfos entries_;
};
