// The commands that edit bills.
#pragma once

#include "platform/commands/clipboard.h"
#include "platform/commands/deletion.h"

using BillArray = std::vector<VrQdProjectLib::IItemBillNode*>;

// A new code brings a free sequence code, and a change of the demolition mark the fee table of that class of work.
class ModifyBillsCommand : public ModifyCommand {
public:
    ModifyBillsCommand(const BillArray& bills, ModifyDataValues values, Properties properties = {});

protected:
    bool Apply(ProjectEdit& edit) override;
    bool Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value) override;

private:
    Nodes recoded_;
};

// GetOperNode is the bill.
class CCmd_ModifyItemBillNode : public ModifyBillsCommand {
public:
    CCmd_ModifyItemBillNode(IItemBillNode& bill, CString key, CString value, Properties properties = {});
    CCmd_ModifyItemBillNode(IItemBillNode& bill, ModifyDataValues values, Properties properties = {});
};

class CCmd_BatchModifyItemBillNode : public ModifyBillsCommand {
public:
    using ModifyBillsCommand::ModifyBillsCommand;

    const Nodes& GetOperArray() const { return GetTargets(); }
};

class CCmd_MoveTopOrDownItemBillNode : public MoveCommand {
public:
    CCmd_MoveTopOrDownItemBillNode(IItemBillNode& bill, MoveDirection direction);
};

// See DeleteBills in deletion.h.
class CCmd_BatchDeleteItemBillNode : public ProjectCommand {
public:
    CCmd_BatchDeleteItemBillNode(CString title, BillArray bills);

    // The bills that it was given, and the first of them.
    const BillArray& GetOperArray() const { return bills_; }
    IBillNode* GetDeleteNode() const { return GetOperNode(); }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    BillArray bills_;
};

class CCmd_BatchCutItemBillNode : public CutCommand<CCmd_BatchDeleteItemBillNode> {
public:
    CCmd_BatchCutItemBillNode(CClipboardDataManager& clipboard, CString type, const BillArray& bills);
};

// After the reference, or at the end of the layer without one.
class CCmd_BatchPasteItemBillNode : public PasteCommand {
public:
    CCmd_BatchPasteItemBillNode(IItemLayerNode& layer, IItemBillNode* reference,
                                const CClipboardDataManager& clipboard);

    BillArray GetOperArray() const;
};

// The forms for a settlement. They change the project alike; the audit revision tells them apart.
class CCmd_JSBatchDeleteItemBillNode : public CCmd_BatchDeleteItemBillNode {
public:
    using CCmd_BatchDeleteItemBillNode::CCmd_BatchDeleteItemBillNode;
};

class CCmd_JSBatchCutItemBillNode : public CutCommand<CCmd_JSBatchDeleteItemBillNode> {
public:
    CCmd_JSBatchCutItemBillNode(CClipboardDataManager& clipboard, CString type, const BillArray& bills);
};

class CCmd_JSBatchPasteItemBillNode : public CCmd_BatchPasteItemBillNode {
public:
    using CCmd_BatchPasteItemBillNode::CCmd_BatchPasteItemBillNode;
};

class CCmd_BatchRecoverDeleteBillNode : public RecoverCommand {
public:
    explicit CCmd_BatchRecoverDeleteBillNode(const BillArray& bills);
};

// Removes for good the bills that are marked deleted, among the nodes or under them.
class CCmd_ConfirmDeleteQuantity : public ProjectCommand {
public:
    explicit CCmd_ConfirmDeleteQuantity(Nodes nodes);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    Nodes nodes_;
};

// Applies a typical bill: inserts it, with a quantity as typed, after the reference or at the end of the layer. Its
// records keep the proportion that they had to the bill's own quantity. GetOperNode is the new bill.
class Cmd_UserBillRuleTemplate : public ProjectCommand {
public:
    Cmd_UserBillRuleTemplate(IItemLayerNode& layer, IItemBillNode* reference,
                             std::unique_ptr<IItemBillNode> typicalBill, CString quantity);
    ~Cmd_UserBillRuleTemplate() override;

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IItemLayerNode& layer_;
    IItemBillNode* reference_;
    std::unique_ptr<IItemBillNode> bill_;
    CString quantity_;
};
