/*
 * Keeps the tree of a project and its changes: container_ leads up from a node, while records_ and
 * the parts named in a schema lead down. A typed text goes from ResolveEdit through AddChanges
 * into FieldChange values, which Exchange stores while it hands back the old ones. Changing
 * methods store first and call MarkChanged last, which climbs to the root and calls OnChanged
 * there. A list owns its records and keeps index_ equal to the slot; a removed record keeps
 * container_ but sets removed_, which ends its membership.
 */
#include "platform/model/node.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/project.h"
#include "platform/model/schema.h"

#include <algorithm>
#include <typeinfo>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

namespace {

// The binary search needs the properties sorted by name. It answers where the name stands or would
// go in, so callers compare afterwards: among “b” and “d”, a search for “c” ends on “d”.
template <class Properties>
auto PlaceOf(Properties& properties, std::u16string_view name)
{
    return std::lower_bound(
        properties.begin(), properties.end(), name,
        [](const NodeProperty& property, std::u16string_view key) { return property.name.View() < key; });
}

double AsNumber(const FieldValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const CString* text = std::get_if<CString>(&value))
        return CStringToolkit::StrToDouble(*text);
    return static_cast<double>(std::get<std::int64_t>(value));
}

} // namespace

IBillNode::~IBillNode() = default;

// An adopted part has a container too, but its index_ stays at -1, so this answers null for it.
// Only a list gives an index_, which makes the cast valid.
IBillManager* IBillNode::GetList() const
{
    return index_ >= 0 && !removed_ ? static_cast<IBillManager*>(container_) : nullptr;
}

bool IBillNode::IsInProject() const
{
    // The climb halts at a node marked removed_, even one far above this node, so everything
    // inside a removed record answers false.
    const IBillNode* node = this;
    while (node->container_ && !node->removed_)
        node = node->container_;
    return dynamic_cast<const IBillProject*>(node) != nullptr;
}

IBillNode* IBillNode::GetParent() const
{
    IBillNode* above = container_;
    while (above && above->isList_)
        above = above->container_;
    // Only a project at the root turns into null. The root of a detached tree, such as a clone, is
    // an ordinary record and is answered as the parent.
    return above && !above->container_ && dynamic_cast<IBillProject*>(above) ? nullptr : above;
}

IBillProject* IBillNode::GetProject() const
{
    IBillNode* root = const_cast<IBillNode*>(this);
    while (root->container_)
        root = root->container_;
    return dynamic_cast<IBillProject*>(root);
}

bpBillItemTypeEnum IBillNode::GetBillItemType() const
{
    // The loop ends on the node directly below the root, which for a bill in a project is its
    // page.
    const IBillNode* top = this;
    while (top->container_ && top->container_->container_)
        top = top->container_;
    const auto* page = dynamic_cast<const IItemLayerManager*>(top);
    return page ? page->page_ : bpBillItemTypeEnum::None;
}

void IBillNode::Enumerate(std::vector<IBillNode*>&) const {}

std::span<const Field> IBillNode::GetFields() const { return GetSchema().fields; }

const Field* IBillNode::FindField(std::u16string_view key) const { return GetSchema().FindField(key); }

FieldValue IBillNode::GetValue(const Field& field) const
{
    return field.shown ? field.shown(*this) : GetStoredValue(field);
}

CString IBillNode::GetText(std::u16string_view key) const
{
    const Field* field = FindField(key);
    return field ? FieldValueToText(*field, GetValue(*field)) : CString();
}

double IBillNode::GetDouble(std::u16string_view key) const
{
    const Field* field = FindField(key);
    return field ? AsNumber(GetValue(*field)) : 0;
}

// Follows editedAs until a field has none, and that field decides by whether it is stored. A
// target that this node lacks counts as computed. The chain must end, or the recursion would not.
bool IBillNode::IsComputed(const Field& field) const
{
    if (field.editedAs.empty())
        return !field.IsStored();
    const Field* edited = FindField(field.editedAs);
    return !edited || IsComputed(*edited);
}

const Field* IBillNode::FindEditedField(std::u16string_view key) const
{
    const Field* field = FindField(key);
    if (field && !field->editedAs.empty())
        field = FindField(field->editedAs);
    return field && field->IsStored() ? field : nullptr;
}

std::vector<FieldChange> IBillNode::ResolveEdit(std::u16string_view key, const CString& text) const
{
    std::vector<FieldChange> changes;
    // The typed field is passed on, not the edited one, so that an override of AddChanges can tell
    // which of them took the text.
    if (const Field* edited = FindEditedField(key); edited && !IsComputed(*edited))
        AddChanges(*FindField(key), text, changes);
    return changes;
}

void IBillNode::AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const
{
    const Field* edited = FindEditedField(field.key);
    changes.emplace_back(edited, ParseFieldValue(*edited, text));
}

FieldValue IBillNode::GetStoredValue(const Field& field) const
{
    return field.read ? field.read(*this) : FieldValue(GetProperty(field.property));
}

void IBillNode::StoreUnmarked(const Field& field, FieldValue&& value)
{
    if (field.write)
        field.write(*this, std::move(value));
    else
        StoreProperty(field.property, std::get<CString>(std::move(value)));
}

FieldValue IBillNode::Exchange(const Field& field, FieldValue value)
{
    // All checks come before the first write. Comparing addresses refuses a Field of another class
    // even if its key matches, and comparing indices keeps the type: a text for a field whose
    // initial value is a double throws.
    if (FindField(field.key) != &field || !field.IsStored() || value.index() != field.initial.index())
        throw trelvo::Exception(CString::Format(u"该记录不能保存字段“%s”的这个值。", field.key));
    FieldValue old = GetStoredValue(field);
    StoreUnmarked(field, std::move(value));
    MarkChanged(field.feedsFigures);
    return old;
}

bool IBillNode::SetText(std::u16string_view key, const CString& text)
{
    std::vector<FieldChange> changes = ResolveEdit(key, text);
    for (FieldChange& change : changes)
        Exchange(*change.field, std::move(change.value));
    return !changes.empty();
}

void IBillNode::Store(std::u16string_view key, FieldValue value)
{
    const Field* field = FindEditedField(key);
    if (!field)
        throw trelvo::Exception(CString::Format(u"该记录没有可写的字段“%s”。", key));
    // Exchange takes only the alternative that the field holds, so a text is parsed, and a number
    // for a field of another type goes through its text first.
    if (const CString* text = std::get_if<CString>(&value))
        value = ParseFieldValue(*field, *text);
    else if (field->type != FieldType::Number)
        value = ParseFieldValue(*field, DataConvert::Float2Text(std::get<double>(value)));
    Exchange(*field, std::move(value));
}

const CString& IBillNode::GetProperty(std::u16string_view name) const
{
    static const CString kNone;
    if (!properties_)
        return kNone;
    const auto place = PlaceOf(*properties_, name);
    return place != properties_->end() && place->name == name ? place->value : kNone;
}

// Keeps empty texts out of properties_. Storing “2” under a new name inserts it at its sorted
// place and answers an empty text; storing an empty text over “2” erases the entry and answers
// “2”.
CString IBillNode::StoreProperty(std::u16string_view name, CString value)
{
    if (!properties_) {
        if (value.IsEmpty())
            return {};
        properties_ = std::make_unique<std::vector<NodeProperty>>();
    }
    const auto place = PlaceOf(*properties_, name);
    if (place == properties_->end() || place->name != name) {
        if (!value.IsEmpty())
            properties_->insert(place, {name, std::move(value)});
        return {};
    }
    std::swap(place->value, value);
    if (place->value.IsEmpty())
        properties_->erase(place);
    return value;
}

CString IBillNode::ExchangeProperty(std::u16string_view name, CString value)
{
    // Views set some properties on every click; that must not make the project modified.
    if (GetProperty(name) == value)
        return value;
    CString old = StoreProperty(name, std::move(value));
    MarkChanged();
    return old;
}

std::span<const NodeProperty> IBillNode::GetProperties() const
{
    return properties_ ? std::span<const NodeProperty>(*properties_) : std::span<const NodeProperty>();
}

std::unique_ptr<IBillNode> IBillNode::Clone() const
{
    std::unique_ptr<IBillNode> copy = GetSchema().create();
    CloneInto(*copy);
    return copy;
}

void IBillNode::CloneInto(IBillNode& copy) const
{
    const NodeSchema& schema = GetSchema();
    for (const Field& field : schema.fields) {
        // A field without read is worked out or lies in properties_, which is copied whole below.
        // Skipping the id lets the copy keep its own.
        if (!field.read || field.role == FieldRole::Id)
            continue;
        // The clone points to the same copy of a shared text, which a written value would have to look up again.
        if (field.shared)
            field.shared(copy) = field.shared(const_cast<IBillNode&>(*this));
        else
            field.write(copy, field.read(*this));
    }
    copy.properties_ = GetProperties().empty() ? nullptr : std::make_unique<std::vector<NodeProperty>>(*properties_);
    for (const NodePart& part : schema.parts) {
        if (const IBillNode* mine = part.Made(*this))
            mine->CloneInto(part.of(copy));
    }
    if (isList_) {
        const NodeArray& records = static_cast<const IBillManager*>(this)->records_;
        auto& list = static_cast<IBillManager&>(copy);
        // A new node may already hold records, as a project does with its ten precision records;
        // the clones must replace them, not join them.
        list.records_.clear();
        list.records_.reserve(records.size());
        for (const auto& record : records)
            list.AppendUnmarked(record->Clone());
    }
}

void IBillNode::ExchangeContents(IBillNode& other)
{
    if (typeid(*this) != typeid(other))
        throw trelvo::Exception(u"不同类型的记录不能互相复制。");
    const NodeSchema& schema = GetSchema();
    for (const Field& field : schema.fields) {
        if (field.read && field.role == FieldRole::Content) {
            FieldValue mine = field.read(*this);
            field.write(*this, field.read(other));
            field.write(other, std::move(mine));
        }
    }
    std::swap(properties_, other.properties_);
    for (const NodePart& part : schema.parts) {
        if (part.Made(*this) || part.Made(other))
            part.of(*this).ExchangeContents(part.of(other));
    }
    if (isList_) {
        auto& mine = static_cast<IBillManager&>(*this);
        auto& theirs = static_cast<IBillManager&>(other);
        // Read from the inside: this list's records come out and leave it empty, go into the other
        // list, and what that one held comes back here. No record is in two lists at a time.
        mine.ExchangeRecords(theirs.ExchangeRecords(mine.ExchangeRecords({})));
    }
    MarkForRecalculation();
    other.MarkForRecalculation();
}

// The clone is made first, so the source stays as it is and may even be this node. The old
// contents die with the clone.
void IBillNode::CopyFrom(const IBillNode& source) { ExchangeContents(*source.Clone()); }

void IBillNode::MarkForRecalculation()
{
    allStale_ = true;
    MarkChanged();
}

void IBillNode::MarkChanged(bool feedsFigures)
{
    IBillNode* node = this;
    // A removed node ends the climb, so edits inside it leave its former tree unmarked. A node
    // already stale does not end it, because the root's OnChanged must still hear of the change.
    for (;; node = node->container_) {
        if (feedsFigures)
            node->stale_ = true;
        if (!node->container_ || node->removed_)
            break;
    }
    node->OnChanged();
}

bool IBillManager::Accepts(const IBillNode& node) const { return GetSchema().accepts(node); }

void IBillManager::RequireAccepted(const IBillNode* node) const
{
    if (!node || !Accepts(*node))
        throw trelvo::Exception(u"该记录不能放在这个位置。");
}

// Leaves index_ to the caller. A record may arrive with figures calculated elsewhere, so it and
// all below it become stale.
void IBillManager::Attach(IBillNode& node)
{
    node.container_ = this;
    node.removed_ = false;
    node.stale_ = node.allStale_ = true;
}

void IBillManager::Renumber(int from)
{
    for (int index = from; index < GetCount(); ++index)
        records_[index]->index_ = index;
}

void IBillManager::AppendUnmarked(std::unique_ptr<IBillNode> node)
{
    Attach(*node);
    node->index_ = GetCount();
    records_.push_back(std::move(node));
}

IBillNode* IBillManager::Insert(int index, std::unique_ptr<IBillNode>&& node)
{
    RequireAccepted(node.get());
    index = std::clamp(index, 0, GetCount());
    IBillNode* inserted = records_.insert(records_.begin() + index, std::move(node))->get();
    Attach(*inserted);
    Renumber(index);
    MarkChanged();
    return inserted;
}

void IBillManager::Insert(std::vector<PlacedNode>&& nodes)
{
    for (const PlacedNode& placed : nodes)
        RequireAccepted(placed.node.get());
    if (nodes.empty())
        return;

    // From the back, so that each record moves once.
    int unmoved = GetCount();
    records_.resize(records_.size() + nodes.size());
    int slot = GetCount() - 1;
    // With A B C, X for 1 and Y for 3, there are five slots: C moves to 4, Y takes 3, B moves to
    // 2, X takes 1 and A stays, giving A X B Y C. An index beyond the end takes the last free
    // slot. Records below unmoved keep their slots, so numbering can start there.
    for (auto placed = nodes.rbegin(); placed != nodes.rend(); ++placed) {
        while (slot > placed->index && unmoved > 0)
            records_[slot--] = std::move(records_[--unmoved]);
        Attach(*placed->node);
        records_[slot--] = std::move(placed->node);
    }
    nodes.clear();
    Renumber(unmoved);
    MarkChanged();
}

std::unique_ptr<IBillNode> IBillManager::Remove(int index)
{
    return std::move(Remove(std::vector<IBillNode*>{GetAt(index)}).front().node);
}

std::vector<PlacedNode> IBillManager::Remove(const std::vector<IBillNode*>& nodes)
{
    int first = GetCount();
    for (const IBillNode* node : nodes) {
        if (!node || node->GetList() != this)
            throw trelvo::Exception(u"要删除的记录不在这个列表中。");
        first = std::min(first, node->index_);
    }
    std::vector<PlacedNode> removed;
    if (nodes.empty())
        return removed;

    removed.reserve(nodes.size());
    // Flags are set only after every node has passed the check, so a refused call changes nothing.
    // A node named twice is just flagged twice.
    for (IBillNode* node : nodes)
        node->removed_ = true;
    // Removing B and D from A B C D answers {1, B} and {3, D} and closes the list to A C. These
    // are the old indices, ascending, as Insert needs them. The record at first is removed, so no
    // record is moved onto itself.
    int kept = first;
    for (int index = first; index < GetCount(); ++index) {
        if (records_[index]->removed_)
            removed.push_back({index, std::move(records_[index])});
        else
            records_[kept++] = std::move(records_[index]);
    }
    records_.resize(kept);
    Renumber(first);
    MarkChanged();
    return removed;
}

NodeArray IBillManager::ExchangeRecords(NodeArray records)
{
    for (const auto& record : records)
        RequireAccepted(record.get());
    records_.swap(records);
    // After the swap, records means the old ones. They keep container_ and index_, but removed_
    // makes GetList answer null for them.
    for (const auto& record : records)
        record->removed_ = true;
    for (const auto& record : records_)
        Attach(*record);
    Renumber(0);
    MarkChanged();
    return records;
}

// Destroys the record: dropping 1 from A B C D leaves A D C, with 1 as D's index_. The index must
// lie in the list.
void IBillManager::DropUnordered(int index)
{
    std::swap(records_[index], records_.back());
    records_[index]->index_ = index;
    records_.pop_back();
    MarkChanged();
}

void IBillManager::PrefetchRecords() const
{
    if (records_.capacity() > 0)
        trelvo::PrefetchObject(records_.data());
    if (container_)
        trelvo::PrefetchObject(container_);
}

void IBillManager::Enumerate(std::vector<IBillNode*>& nodes) const
{
    for (std::size_t index = 0; index < records_.size(); ++index) {
        trelvo::PrefetchAhead(records_, index);
        nodes.push_back(records_[index].get());
        records_[index]->Enumerate(nodes);
    }
}

} // namespace VrQdProjectLib
