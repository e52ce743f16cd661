/*
 * Keeps what an auditor must see as one record per tracked node, and words the hint of a changed
 * cell. A change enters through AddRevisionEntry, which finds or creates the node's record, merges
 * the change into it and ends in Settle, where a modification with no fields left disappears. Old
 * values live as marked properties of the record, while a map from node id to record serves the
 * lookups. Code that changes the list or an id must update that map itself, because Settle then
 * declares it current.
 */
#include "platform/model/revisions.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/node_storage.h"
#include "platform/model/project.h"
#include "platform/model/schema.h"

#include <algorithm>

namespace VrQdProjectLib {

using namespace trelvo::commkit;

namespace {

// A record keeps each old value as the property of the field's name, behind this mark, because it may be empty.
constexpr char16_t kValueMark = u'=';

CString SubjectOf(const TrackedNode& node)
{
    if (dynamic_cast<const IItemLayerNode*>(&node))
        return u"项目划分";
    if (dynamic_cast<const IItemBillNode*>(&node))
        return u"清单";
    if (dynamic_cast<const IBillCharRecord*>(&node))
        return u"清单项目特征";
    return dynamic_cast<const IBillContRecord*>(&node) ? u"清单工程内容" : u"消耗量";
}

const TrackedNode* TrackedNodeOf(const IBillNode* node) { return node ? node->FindEnclosing<TrackedNode>() : nullptr; }

// The key of the column in which the user sees the field.
CString ShownKey(const IBillNode& node, const CString& key)
{
    // Both keys stand for one figure, so they must land under one name, or a single edit could
    // leave two entries in the record.
    if (key == KeyOf(WastageEditEnum::QuantityValue))
        return KeyOf(WastageEditEnum::Quantity);
    const Field* field = node.FindField(key);
    return field ? CString(field->key) : key;
}

// An old value as the user reads it; the record keeps it as the field's stored text, which a flag gives as 1 or 0.
CString ShownOldValue(const IBillNode& node, const CString& key, const CString& value)
{
    if (value.IsEmpty())
        return u"（空）";
    const Field* field = node.FindField(key);
    if (field && field->type == FieldType::Flag)
        return CString(std::get<std::int64_t>(ParseFieldValue(*field, value)) ? kYes : kNo);
    return value;
}

} // namespace

std::optional<CString> IRevisionRecord::GetOriginalValue(std::u16string_view field) const
{
    // An empty property means that nothing was recorded, while the mark alone means that the field
    // used to be empty: "=" gives an empty text, "=12" gives "12".
    const CString& marked = GetProperty(field);
    return marked.IsEmpty() ? std::nullopt : std::optional(marked.Mid(1));
}

CString IRevisionRecord::GetHintField() const
{
    return kind_ == RevisionKind::Modification ? lastField_ : CString(KeyOf(WastageEditEnum::Name));
}

CString IRevisionRecord::GetHintText(const IBillNode& node) const
{
    if (kind_ != RevisionKind::Modification)
        return CString(KeyOf(kind_)) + subject_;
    if (!showsValue_)
        return CString::Format(u"%s已修改", lastField_);
    const CString original = GetOriginalValue(lastField_).value_or(CString());
    return CString::Format(u"%s原为：%s", lastField_, ShownOldValue(node, lastField_, original));
}

CString IRevisionRecord::GetXmlText() const
{
    trelvo::access::CXmlElement root;
    root.SetElementName(u"修订");
    root.SetAttrValue(u"Type", subject_);
    root.SetAttrValue(u"Kind", KeyOf(kind_));
    root.SetAttrValue(u"Node", DataConvert::I642Text(nodeId_));
    root.AddChildElement(u"项目划分管理器")->SetAttrValue(u"Type", DataConvert::Long2Text(static_cast<int>(page_)));
    for (const NodeProperty& property : GetProperties()) {
        trelvo::access::CXmlElement* field = root.AddChildElement(u"字段");
        field->SetAttrValue(u"Name", property.name);
        field->SetAttrValue(u"Value", property.value.Mid(1));
    }
    return root.GetXmlString();
}

EnumTexts TextsOf(RevisionKind)
{
    using enum RevisionKind;
    static constexpr EnumText kTexts[] = {{Insertion, u"新增"}, {Deletion, u"删除"}, {Modification, u"修改"}};
    return kTexts;
}

const NodeSchema& IRevisionRecord::GetSchema() const
{
    using Self = IRevisionRecord;
    // The hint history in changes_ is not stored, so a record read back knows only lastField_. The
    // retired flag is stored, so a retired entry can still be revived after reloading.
    static const NodeSchema kSchema("Revision", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Stored<&Self::nodeId_>(u"对象", "node");
        schema.Stored<&Self::kind_>(u"修订类型", "kind");
        schema.Stored<&Self::page_>(u"页面", "page");
        schema.Stored<&Self::subject_>(u"对象类型", "subject");
        schema.Stored<&Self::lastField_>(u"字段", "lastField");
        schema.Stored<&Self::showsValue_>(u"显示原值", "showsValue");
        schema.Stored<&Self::retired_>(u"已失效", "retired");
    });
    return kSchema;
}

bool IRevisionList::WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const
{
    writer.SetName(ElementNameOf(*this));
    // Pointers are sorted in a separate vector, so the list and the positions that DropRecord
    // takes from GetIndex stay as they are.
    std::vector<const IRevisionRecord*> records;
    for (const IRevisionRecord* record : *this)
        records.push_back(record);
    std::ranges::sort(records, {}, &IRevisionRecord::GetNodeId);
    for (const IRevisionRecord* record : records)
        WriteNode(*trelvo::access::CXmdxAutoWriteElement(writer, ElementNameOf(*record)), *record, withIdentity);
    return true;
}

const NodeSchema& IRevisionList::GetSchema() const { return ListSchema<IRevisionList>("Revisions"); }

IRevisionRecord* IRevisionList::FindRecord(std::int64_t nodeId)
{
    // A rebuild ends with KeepIndex, so the next lookups go straight to the map. If two records
    // named one node, the later in the list would win.
    if (IsStale()) {
        byNode_.clear();
        for (IRevisionRecord* record : *this)
            byNode_[record->GetNodeId()] = record;
        KeepIndex();
    }
    const auto found = byNode_.find(nodeId);
    return found == byNode_.end() ? nullptr : found->second;
}

void IRevisionList::DropRecord(IRevisionRecord& record)
{
    byNode_.erase(record.GetNodeId());
    DropUnordered(record.GetIndex());
}

void IXDShenHeManager::Initialize(IBillProject* project, XDViewTypeEnum viewType)
{
    project_ = project;
    viewType_ = viewType;
}

IRevisionRecord* IXDShenHeManager::FindAnyEntry(const IBillNode* node) const
{
    // Retired records are found too, which lets a new change, an undo or a move take up the old
    // record.
    const TrackedNode* tracked = TrackedNodeOf(node);
    return project_ && tracked ? project_->GetRevisions().FindRecord(tracked->GetId()) : nullptr;
}

IRevisionRecord* IXDShenHeManager::FindRevisionEntry(const IBillNode* node) const
{
    IRevisionRecord* record = FindAnyEntry(node);
    return record && !record->retired_ ? record : nullptr;
}

// Only for a node without a record, retired ones included: a second one would take over the id in
// the map and hide the first.
IRevisionRecord& IXDShenHeManager::AddEntry(RevisionKind kind, const TrackedNode& node)
{
    IRevisionList& list = project_->GetRevisions();
    IRevisionRecord& record = list.Add();
    record.nodeId_ = node.GetId();
    record.kind_ = kind;
    record.subject_ = SubjectOf(node);
    record.page_ = node.GetBillItemType() == bpBillItemTypeEnum::None ? viewType_ : node.GetBillItemType();
    list.byNode_[node.GetId()] = &record;
    return record;
}

// Every change of a record ends here.
void IXDShenHeManager::Settle(IRevisionRecord& record)
{
    IRevisionList& list = project_->GetRevisions();
    // Marked before the drop, because the record may be gone afterwards. For the same reason a
    // caller must not use its reference after Settle.
    record.MarkForRecalculation();
    if (record.kind_ == RevisionKind::Modification && record.GetProperties().empty())
        list.DropRecord(record);
    list.KeepIndex();
}

void IXDShenHeManager::AddRevisionEntry(RevisionKind kind, const IBillNode* node, const RevisionChange& change)
{
    using enum RevisionKind;
    const TrackedNode* tracked = TrackedNodeOf(node);
    // Only a modification may come from a node inside the tracked one; an inserted or deleted
    // resource line leaves no entry on its row.
    if (!project_ || !tracked || kind == Several || (tracked != node && kind != Modification))
        return;

    IRevisionRecord* found = FindAnyEntry(tracked);
    IRevisionRecord& record = found ? *found : AddEntry(kind, *tracked);
    record.retired_ = false;
    if (kind == Modification) {
        // A row that is itself new has no earlier state to compare with, so it stays an insertion.
        if (record.kind_ != Insertion)
            RecordModification(record, *node, change);
    } else if (record.kind_ != kind) {
        // Opposite kinds meet as Modification, and Settle then drops the record if it holds no old
        // values. Insertion followed by deletion thus leaves nothing, while modification,
        // deletion, insertion ends as the modification with its old values intact.
        record.kind_ = record.kind_ == Modification ? kind : Modification;
    }
    Settle(record);
}

void IXDShenHeManager::RecordModification(IRevisionRecord& record, const IBillNode& node, const RevisionChange& change)
{
    CString field = ShownKey(node, change.field);
    // Read under the plain key, before the code of a resource line is put in front of it.
    const CString now = change.now.value_or(node.GetText(field));
    // A row's resource lines share its record.
    if (const auto* line = dynamic_cast<const ResourceRecord*>(&node))
        field = line->GetCode() + u' ' + field;

    // The first old value wins: 10 to 12 records 10, 12 to 15 still keeps 10, and 15 to 10 clears
    // the entry.
    const CString original = record.GetOriginalValue(field).value_or(change.value);
    if (original != now) {
        record.SetProperty(field, CString(kValueMark) + original);
        record.ShowChangeOf(field, change.showsValue);
    } else {
        record.SetProperty(field, {});
        record.ForgetChangeOf(field);
    }
}

void IRevisionRecord::ShowChangeOf(const CString& field, bool showsValue)
{
    // A record read from the file has a last field but no history. Putting that field in first
    // lets the hint return to it when the new change is undone.
    if (changes_.empty() && !lastField_.IsEmpty())
        changes_.push_back({lastField_, showsValue_});
    // Each field stands in the history once, at its latest change: A, B, A leaves B, A, so undoing
    // A shows B.
    std::erase_if(changes_, [&](const HintField& change) { return change.field == field; });
    changes_.push_back({field, showsValue});
    lastField_ = field;
    showsValue_ = showsValue;
}

void IRevisionRecord::ForgetChangeOf(const CString& field)
{
    std::erase_if(changes_, [&](const HintField& change) { return change.field == field; });
    if (lastField_ != field)
        return;
    if (!changes_.empty()) {
        lastField_ = changes_.back().field;
        showsValue_ = changes_.back().showsValue;
    } else {
        // A record as the file gave it tells only its last change.
        lastField_ = GetProperties().empty() ? CString() : GetProperties().front().name;
    }
}

void IXDShenHeManager::UpdateRevisionEntry(IRevisionRecord* entry)
{
    if (!entry)
        return;
    entry->retired_ = true;
    Settle(*entry);
}

bool IXDShenHeManager::UndoRevisionEntry(const IBillNode* node)
{
    IRevisionRecord* record = FindAnyEntry(node);
    if (!record || !record->retired_)
        return false;
    record->retired_ = false;
    Settle(*record);
    return true;
}

bool IXDShenHeManager::MoveRevisionEntry(const IBillNode* from, const IBillNode* to)
{
    IRevisionRecord* record = FindAnyEntry(from);
    const TrackedNode* heir = TrackedNodeOf(to);
    if (!record || !heir || heir->GetId() == record->nodeId_)
        return false;

    IRevisionList& list = project_->GetRevisions();
    // An id may have only one record, so the heir's own goes first. DropRecord erases the map
    // entry of the heir's id; after the assignment below it would erase that of the moved record.
    if (IRevisionRecord* displaced = FindAnyEntry(heir))
        list.DropRecord(*displaced);
    list.byNode_.erase(record->nodeId_);
    list.byNode_[heir->GetId()] = record;
    record->nodeId_ = heir->GetId();
    record->retired_ = false;
    Settle(*record);
    return true;
}

} // namespace VrQdProjectLib

bool bill::toolkit::CPrjXDToolkit::CheckProjectExportXD(const VrQdProjectLib::IBillProject* project)
{
    return project && project->GetOption().IsYes(VrQdProjectLib::ProjectInfoEnum::AuditRevision);
}
