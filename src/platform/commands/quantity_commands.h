// The commands that sweep over everything under a layer or a bill. They spare what could not be edited by hand either:
// deleted rows, all but the equipment of a locked bill and of the contract's bills in the check phase, and the bills
// that came with a released bill of quantities.
#pragma once

#include "platform/commands/project_command.h"

#include <cstdint>

enum class QuantityScope { All, Bills, Rations, Equipment, MainMaterials, Records };

class EmptyQuantitiesCommand : public ProjectCommand {
public:
    // The node is a layer, a bill or a record, and stays the focus.
    EmptyQuantitiesCommand(IBillNode& node, QuantityScope scope);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    QuantityScope scope_;
};

class CCmd_EmptyQuantity : public EmptyQuantitiesCommand {
public:
    using EmptyQuantitiesCommand::EmptyQuantitiesCommand;
};

// Empties the quantities of the records under a layer; the bills keep theirs.
class CCmd_BatchDeleteWastageCount : public EmptyQuantitiesCommand {
public:
    explicit CCmd_BatchDeleteWastageCount(IItemLayerNode& layer);

    IItemLayerNode* GetItemLayerNode() const;
};

// Likewise under a bill.
class CCmd_DeleteWastageCount : public EmptyQuantitiesCommand {
public:
    explicit CCmd_DeleteWastageCount(IItemBillNode& bill);

    IItemBillNode* GetModifyItemBill() const;
};

// Deletes as deletion.h says. With All that is every bill, the node itself if it is one, and the records of the layers;
// a bill that is spared loses its records instead.
class DeleteQuantitiesCommand : public ProjectCommand {
public:
    DeleteQuantitiesCommand(IBillNode& node, QuantityScope scope);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    QuantityScope scope_;
};

class CCmd_DeleteQuantity : public DeleteQuantitiesCommand {
public:
    using DeleteQuantitiesCommand::DeleteQuantitiesCommand;
};

// Deletes the records of a bill.
class CCmd_ClearBillWastage : public DeleteQuantitiesCommand {
public:
    explicit CCmd_ClearBillWastage(IItemBillNode& bill);
};

// Replaces each row's formulas by the number that they come to, so no figure changes. A formula that follows the
// quantity of the row's parent stays.
class CCmd_ClearAllFormula : public ProjectCommand {
public:
    explicit CCmd_ClearAllFormula(Nodes nodes);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    Nodes nodes_;
};

// kNoColorSign takes the marks off.
class CCmd_SetColorSign : public ProjectCommand {
public:
    CCmd_SetColorSign(Nodes nodes, std::uint32_t color);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    Nodes nodes_;
    std::uint32_t color_;
};
