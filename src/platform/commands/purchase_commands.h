// The commands that edit the purchased materials and equipment. CCmd_InsertPurWastRecord is in input_commands.h.
#pragma once

#include "platform/commands/input_commands.h"

class CCmd_ModifyPurWastRecord : public ModifyCommand {
public:
    CCmd_ModifyPurWastRecord(VrQdProjectLib::PurchasedRecord& record, ModifyDataValues values);
};

class CCmd_MoveUpOrDownPurWastRecord : public MoveCommand {
public:
    using MoveCommand::MoveCommand;
};

class CCmd_BatchDeletePurWastRecord : public RemoveCommand {
public:
    explicit CCmd_BatchDeletePurWastRecord(Nodes records) : RemoveCommand(u"删除采购记录", std::move(records)) {}
};

using CCmd_BatchCopyPurWastRecord = CopyCommand;

class CCmd_BatchCutPurWastRecord : public CutCommand<CCmd_BatchDeletePurWastRecord> {
public:
    CCmd_BatchCutPurWastRecord(CClipboardDataManager& clipboard, CString type, const Nodes& records)
        : CutCommand(clipboard, std::move(type), records, records)
    {}
};

// The index is the one that the first pasted record will have.
class CCmd_BatchPastePurWastRecord : public PasteCommand {
public:
    CCmd_BatchPastePurWastRecord(VrQdProjectLib::IMatAndEquipManager& purchases, int index,
                                 const CClipboardDataManager& clipboard);
};

// Entries of a library of main materials, equipment or resources. Those that cannot be bought are passed over.
class CCmd_InputPurWastResource : public InputCommand {
public:
    CCmd_InputPurWastResource(VrQdProjectLib::IMatAndEquipManager& purchases, IBillNode* reference, Library& library,
                              std::vector<int> rows);

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    Library& library_;
    std::vector<int> rows_;
};

// Puts an equipment with the material's values in its place.
class CCmd_PurMatConverEquipNode : public ProjectCommand {
public:
    explicit CCmd_PurMatConverEquipNode(VrQdProjectLib::IJgMatRecord& material);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::IJgMatRecord& material_;
};
