// The commands that edit a bill's characteristics (项目特征) and work contents (工程内容). An index is the one that the
// first new record will have.
#pragma once

#include "platform/commands/clipboard.h"

// What the copies of each kind are called on the clipboard.
inline constexpr char16_t kCharactersClipboardType[] = u"清单项目特征";
inline constexpr char16_t kContentsClipboardType[] = u"清单工程内容";

// Whether another work content of the bill has exactly that name.
bool IsContentNameUsed(const VrQdProjectLib::IItemBillNode& bill, const VrQdProjectLib::IBillNode* record,
                       const CString& name);
// Whether a consumption record of the bill, or a sub-record of a material or an equipment, is assigned to it.
bool IsContentRecordUsed(const VrQdProjectLib::IItemBillNode& bill, const VrQdProjectLib::IBillContRecord& record);

// A blank record, stamped with the project's phase.
class InsertDetailCommand : public ProjectCommand {
protected:
    InsertDetailCommand(CString title, IBillManager& list, int index, std::unique_ptr<IBillNode> record);
    bool Apply(ProjectEdit& edit) override;

private:
    IBillManager& list_;
    int index_;
    std::unique_ptr<IBillNode> record_;
};

class CCmd_InsertCharaterRecord : public InsertDetailCommand {
public:
    CCmd_InsertCharaterRecord(IItemBillNode& bill, int index);
};

class CCmd_InsertContentRecord : public InsertDetailCommand {
public:
    CCmd_InsertContentRecord(IItemBillNode& bill, int index);
};

class CCmd_ModifyCharaterRecord : public ModifyCommand {
public:
    CCmd_ModifyCharaterRecord(VrQdProjectLib::IBillCharRecord& record, ModifyDataValues values);
};

class CCmd_ModifyContentRecord : public ModifyCommand {
public:
    CCmd_ModifyContentRecord(VrQdProjectLib::IBillContRecord& record, CString key, CString value);
};

class CCmd_BatchModifyCharaterRecord : public ModifyCommand {
public:
    CCmd_BatchModifyCharaterRecord(Nodes records, ModifyDataValues values);
};

class CCmd_BatchModifyContentRecord : public ModifyCommand {
public:
    CCmd_BatchModifyContentRecord(Nodes records, CString key, CString value);
};

class CCmd_BatchDeleteCharaterRecord : public RemoveCommand {
public:
    explicit CCmd_BatchDeleteCharaterRecord(Nodes records) : RemoveCommand(u"删除项目特征", std::move(records)) {}
};

class CCmd_BatchDeleteContentRecord : public RemoveCommand {
public:
    explicit CCmd_BatchDeleteContentRecord(Nodes records) : RemoveCommand(u"删除工程内容", std::move(records)) {}
};

using CCmd_BatchCopyCharaterRecord = CopyCommand;
using CCmd_BatchCopyContentRecord = CopyCommand;

class CCmd_BatchCutCharaterRecord : public CutCommand<CCmd_BatchDeleteCharaterRecord> {
public:
    CCmd_BatchCutCharaterRecord(CClipboardDataManager& clipboard, const Nodes& records)
        : CutCommand(clipboard, kCharactersClipboardType, records, records)
    {}
};

class CCmd_BatchCutContentRecord : public CutCommand<CCmd_BatchDeleteContentRecord> {
public:
    CCmd_BatchCutContentRecord(CClipboardDataManager& clipboard, const Nodes& records)
        : CutCommand(clipboard, kContentsClipboardType, records, records)
    {}
};

class CCmd_BatchPasteCharaterRecord : public PasteCommand {
public:
    CCmd_BatchPasteCharaterRecord(IItemBillNode& bill, int index, const CClipboardDataManager& clipboard);
};

// A pasted record whose name is taken gets "(1)", "(2)" and so on behind it.
class CCmd_BatchPasteContentRecord : public PasteCommand {
public:
    CCmd_BatchPasteContentRecord(IItemBillNode& bill, int index, const CClipboardDataManager& clipboard);

protected:
    bool Apply(ProjectEdit& edit) override;
};

class CCmd_MoveUpOrDownCharaterRecord : public MoveCommand {
public:
    using MoveCommand::MoveCommand;
};

class CCmd_MoveUpOrDownContentRecord : public MoveCommand {
public:
    using MoveCommand::MoveCommand;
};
