// The commands that edit consumption records, and the drag of rows.
#pragma once

#include "platform/commands/clipboard.h"
#include "platform/commands/deletion.h"
#include "platform/commands/union_command.h"

using WastageArray = std::vector<VrQdProjectLib::IWastNode*>;

// The command's entries in a project that was converted from an estimate, where every record counts; else none.
XDObjectInfos EntriesOfConvertedEstimate(const ProjectCommand& command);

// GetFocusNode is the record.
class CCmd_ModifyWastageNode : public ModifyCommand {
public:
    CCmd_ModifyWastageNode(IWastNode& record, CString key, CString value, Properties properties = {});
    CCmd_ModifyWastageNode(IWastNode& record, ModifyDataValues values, Properties properties = {});

    XDObjectInfos GetGsBillOperArray() const { return EntriesOfConvertedEstimate(*this); }
};

class CCmd_BatchModifyWastageNode : public ModifyCommand {
public:
    CCmd_BatchModifyWastageNode(const WastageArray& records, ModifyDataValues values);

    const Nodes& GetOperArray() const { return GetTargets(); }
};

struct BatchSetWastInfo {
    VrQdProjectLib::IBillNode* node;
    ModifyDataValues values;
};

// Values of its own for each node. A node may stand twice, and the list may be empty.
class BatchSetCommand : public ProjectCommand {
public:
    explicit BatchSetCommand(std::vector<BatchSetWastInfo> changes);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    std::vector<BatchSetWastInfo> changes_;
};

class CCmd_BatchSetWastageNode : public BatchSetCommand {
public:
    using BatchSetCommand::BatchSetCommand;

    XDObjectInfos GetGsBillOperArray() const { return EntriesOfConvertedEstimate(*this); }
};

// The concrete options of quotas.
class CCmd_BatchSetWastOfHntNode : public BatchSetCommand {
public:
    using BatchSetCommand::BatchSetCommand;
};

// The market prices of rows of the resource analysis.
class CCmd_BatchModifyAnalysisRcjArray : public BatchSetCommand {
public:
    using BatchSetCommand::BatchSetCommand;
};

// After the reference, or at the end of the list without one. GetOperNode is the new record.
class CCmd_InsertWastageNode : public ProjectCommand {
public:
    // A blank record of that kind.
    CCmd_InsertWastageNode(IWastageManager& list, IWastNode* reference, VrQdProjectLib::bpResTypeEnum kind);
    // One that the caller has filled.
    CCmd_InsertWastageNode(IWastageManager& list, IWastNode* reference, std::unique_ptr<IWastNode> record);
    ~CCmd_InsertWastageNode() override;

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IWastageManager& list_;
    IWastNode* reference_;
    std::unique_ptr<IWastNode> record_;
};

class CCmd_MoveTopOrDownWastageNode : public MoveCommand {
public:
    CCmd_MoveTopOrDownWastageNode(IWastNode& record, MoveDirection direction);
};

// See DeleteRecords in deletion.h.
class CCmd_BatchDeleteWastageNode : public ProjectCommand {
public:
    CCmd_BatchDeleteWastageNode(CString title, WastageArray records);

    const WastageArray& GetSelNodes() const { return records_; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    WastageArray records_;
};

class CCmd_BatchCutWastageNode : public CutCommand<CCmd_BatchDeleteWastageNode> {
public:
    CCmd_BatchCutWastageNode(CClipboardDataManager& clipboard, CString type, const WastageArray& records);
};

// After the reference, or at the end of the list without one.
class CCmd_BatchPasteWastageNode : public PasteCommand {
public:
    CCmd_BatchPasteWastageNode(IWastageManager& list, IWastNode* reference, const CClipboardDataManager& clipboard);

    Nodes GetOperArray() const { return GetInsertedNodes(); }
};

class CCmd_RecoverDeleteWastNode : public RecoverCommand {
public:
    explicit CCmd_RecoverDeleteWastNode(const WastageArray& records);
};

// Puts an equipment with the same data in the place of a main material, which is deleted. Fails for a composite.
class CCmd_MatConverEquipNode : public ProjectCommand {
public:
    explicit CCmd_MatConverEquipNode(VrQdProjectLib::IWastMatNode& material);

    VrQdProjectLib::IWastMatNode* GetOldMatNode() const { return &material_; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::IWastMatNode& material_;
};

// The deletion of the dragged rows followed by the paste of their copies.
class Cmd_DragWastCommand : public CCmd_UnionCommand {
public:
    using CCmd_UnionCommand::CCmd_UnionCommand;

    // The rows that it removed, and those that it pasted.
    ProjectEdit::Nodes GetOldOperArray() const;
    ProjectEdit::Nodes GetOperArray() const;
};
