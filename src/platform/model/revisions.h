// The audit revision (审核修订): what was inserted, deleted and changed, kept for the auditor. It changes outside the
// undo history. A record knows its node by id, so it survives the node's removal and the file.
#pragma once

#include "platform/model/node.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace VrQdProjectLib {

enum class RevisionKind { Insertion = 0, Deletion = 1, Modification = 2, Several = 3 };
EnumTexts TextsOf(RevisionKind);

// A view's revisions are those of its page.
using XDViewTypeEnum = bpBillItemTypeEnum;

// A field and the value that it had before.
struct RevisionChange {
    CString field;
    CString value;
    // Whether the hint tells the old value, or only that the field changed.
    bool showsValue = true;
    // What the field stands at, where the node's own value of it does not tell: a settled figure is measured by the
    // figure that has since left it.
    std::optional<CString> now;
};

// What happened to one node.
class IRevisionRecord final : public IBillNode {
public:
    RevisionKind GetKind() const { return kind_; }
    std::int64_t GetNodeId() const { return nodeId_; }
    bpBillItemTypeEnum GetPage() const { return page_; }
    // "项目划分", "清单", "消耗量", "清单项目特征" or "清单工程内容".
    const CString& GetSubject() const { return subject_; }
    // The value that the field had before the first recorded change.
    std::optional<CString> GetOriginalValue(std::u16string_view field) const;

    // The cell that the hint belongs to, the field changed last or else the name, and what the hint says. The hint
    // reads an old value as the node's field shows it to the user: a yes/no field as 是 or 否.
    CString GetHintField() const;
    CString GetHintText(const IBillNode& node) const;

    // <修订 Type="subject" …><项目划分管理器 Type="page"/>…</修订>
    CString GetXmlText() const;

    const NodeSchema& GetSchema() const override;

private:
    friend class IXDShenHeManager;

    struct HintField {
        CString field;
        bool showsValue = true;
    };

    // Makes the field the one that the hint tells, or, when it has its first value again, the one changed before it.
    void ShowChangeOf(const CString& field, bool showsValue);
    void ForgetChangeOf(const CString& field);

    std::int64_t nodeId_ = 0;
    RevisionKind kind_ = RevisionKind::Modification;
    bpBillItemTypeEnum page_ = bpBillItemTypeEnum::None;
    CString subject_, lastField_;
    bool showsValue_ = true;
    bool retired_ = false;
    // The changed fields in the order of their changes, the last one last, since this record was read or made; so an
    // undo gives the hint back to the field that it told before.
    std::vector<HintField> changes_;
};

// The project's revision records, in no particular order. They are written in the order of their nodes' ids, so that
// the same records give the same bytes whatever came and went before.
class IRevisionList final : public NodeList<IRevisionRecord> {
public:
    bool WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class IXDShenHeManager;

    IRevisionRecord* FindRecord(std::int64_t nodeId);
    void DropRecord(IRevisionRecord& record);
    // Called after a change that the index already reflects.
    void KeepIndex() { ClearStale(); }

    std::unordered_map<std::int64_t, IRevisionRecord*> byNode_;
};

// A view's way to the project's revision records. A node without an id, such as a resource line, counts as the row that
// it belongs to. Without a project nothing is recorded or found.
class IXDShenHeManager {
public:
    void Initialize(IBillProject* project, XDViewTypeEnum viewType);
    XDViewTypeEnum GetViewType() const { return viewType_; }

    // An insertion and a deletion of one node cancel each other. A modification keeps each field's first old value and
    // is forgotten when the field has that value again.
    void AddRevisionEntry(RevisionKind kind, const IBillNode* node, const RevisionChange& change = {});
    // In constant time. Null when there is none; valid until the next change of the records.
    IRevisionRecord* FindRevisionEntry(const IBillNode* node) const;
    // Retires the entry of a node that was removed or replaced: it is no longer found, until UndoRevisionEntry.
    void UpdateRevisionEntry(IRevisionRecord* entry);
    bool UndoRevisionEntry(const IBillNode* node);
    // Hands a node's entry to the node that took its place.
    bool MoveRevisionEntry(const IBillNode* from, const IBillNode* to);

private:
    IRevisionRecord* FindAnyEntry(const IBillNode* node) const;
    IRevisionRecord& AddEntry(RevisionKind kind, const TrackedNode& node);
    void Settle(IRevisionRecord& record);
    void RecordModification(IRevisionRecord& record, const IBillNode& node, const RevisionChange& change);

    IBillProject* project_ = nullptr;
    XDViewTypeEnum viewType_ = XDViewTypeEnum::None;
};

} // namespace VrQdProjectLib

namespace bill::toolkit::CPrjXDToolkit {

// Whether the project records its revisions for an auditor.
bool CheckProjectExportXD(const VrQdProjectLib::IBillProject* project);
inline VrQdProjectLib::XDViewTypeEnum GetViewType(VrQdProjectLib::bpBillItemTypeEnum page) { return page; }

} // namespace bill::toolkit::CPrjXDToolkit
