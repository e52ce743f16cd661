// The clipboards of rows: deep copies that outlive their source and its project, and may be pasted again and again.
#pragma once

#include "platform/commands/copies.h"
#include "platform/commands/project_command.h"

// The rows of one copy or cut.
class CBatchClipboardDataItem {
public:
    // Leaves out rows that are marked deleted, at any depth, and a node that lies within another of the nodes.
    CBatchClipboardDataItem(CString type, const std::vector<VrQdProjectLib::IBillNode*>& nodes);

    const CString& GetType() const { return type_; }
    bool IsEmpty() const { return nodes_.empty(); }
    // The kind of each consumption or purchased record; Bill for a bill and None for anything else.
    std::vector<VrQdProjectLib::bpResTypeEnum> GetResTypeList() const;

    // New nodes, made fit for the list (see AdoptCopy). None when the list cannot take them all, or has left its
    // project.
    VrQdProjectLib::NodeArray NewCopiesFor(const VrQdProjectLib::IBillManager& list) const;

private:
    CString type_;
    CopyOrigin origin_;
    VrQdProjectLib::NodeArray nodes_;
    // What each node's formula came to where it stood, for one that names its parent's quantity.
    std::vector<double> quantities_;
};

using IClipboardDataItem = CBatchClipboardDataItem;
using ClipboardItemPtr = std::shared_ptr<const IClipboardDataItem>;

class CClipboardDataManager {
public:
    // An empty item leaves the clipboard empty, so that older rows are never pasted in its place.
    void SetDataItem(ClipboardItemPtr item);
    void Copy(CString type, const std::vector<VrQdProjectLib::IBillNode*>& nodes);
    void Clear() { item_.reset(); }

    // Null, and the empty text, for an empty clipboard. A paste command takes the item when it is built.
    const ClipboardItemPtr& GetLastDataItem() const { return item_; }
    CString GetLastDataItemType() const { return item_ ? item_->GetType() : CString(); }

private:
    ClipboardItemPtr item_;
};

// Copying is no undo step: building one of these fills the clipboard.
struct CopyCommand {
    CopyCommand(CClipboardDataManager& clipboard, CString type, const std::vector<VrQdProjectLib::IBillNode*>& nodes)
    {
        clipboard.Copy(std::move(type), nodes);
    }
};

using CCmd_CopyItemLayerNode = CopyCommand;
using CCmd_BatchCopyItemBillNode = CopyCommand;
using CCmd_BatchCopyWastageNode = CopyCommand;

// Takes records out of their lists for good, with no regard to phases.
class RemoveCommand : public ProjectCommand {
protected:
    RemoveCommand(CString title, Nodes records) : ProjectCommand(std::move(title)), records_(std::move(records)) {}
    bool Apply(ProjectEdit& edit) override { return RemoveAndFocus(edit, records_); }

private:
    Nodes records_;
};

// Makes a delete command a cut. The clipboard is filled only when the deletion has succeeded.
template <class Delete>
class CutCommand : public Delete {
public:
    template <class... Arguments>
    CutCommand(CClipboardDataManager& clipboard, CString type, std::vector<VrQdProjectLib::IBillNode*> copied,
               Arguments&&... deleteArguments)
        : Delete(std::forward<Arguments>(deleteArguments)...), clipboard_(clipboard), type_(std::move(type)),
          copied_(std::move(copied))
    {}

protected:
    bool Apply(ProjectEdit& edit) override
    {
        auto item = std::make_shared<const IClipboardDataItem>(type_, copied_);
        if (!Delete::Apply(edit))
            return false;
        clipboard_.SetDataItem(std::move(item));
        return true;
    }

private:
    CClipboardDataManager& clipboard_;
    CString type_;
    std::vector<VrQdProjectLib::IBillNode*> copied_;
};

// Inserts new copies of what the clipboard held when the command was built: after the reference, or at the end of the
// list without one. It fails when there are none, or the list cannot take them.
class PasteCommand : public ProjectCommand {
public:
    PasteCommand(CString title, IBillManager& list, IBillNode* reference, const CClipboardDataManager& clipboard);
    // The same at the index that the first copy is to have.
    PasteCommand(CString title, IBillManager& list, const CClipboardDataManager& clipboard, int index);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillManager& list_;
    IBillNode* reference_ = nullptr;
    int index_ = -1;
    ClipboardItemPtr item_;
};
