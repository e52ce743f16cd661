// The commands that bring bills and records into a project: from the libraries, from its own lists, or typed in. New
// rows go after the reference, or to the end of the list without one; the focus goes to the last of them, so that one
// input follows another.
#pragma once

#include "platform/commands/input_events.h"
#include "platform/commands/wastage_commands.h"
#include "platform/libraries/resource_manager.h"

// What all of them share. GetOperNode is the first new row.
class InputCommand : public ProjectCommand {
public:
    using Library = CommonResManager::IResourceDbObject;
    using Rations = std::vector<CommonResManager::AssRationData>;

    // The new rows.
    Nodes GetOperArray() const { return GetInsertedNodes(); }

protected:
    InputCommand(CString title, IBillManager& list, IBillNode* reference);

    // Called once, when the list is known to take rows. Without any the command fails.
    virtual VrQdProjectLib::NodeArray NewRows() = 0;
    bool Apply(ProjectEdit& edit) override;

    IBillManager& GetTargetList() const { return list_; }
    IBillProject* GetProject() const { return list_.GetProject(); }

private:
    IBillManager& list_;
    IBillNode* reference_;
};

// Bills of a library, without quotas.
class CCmd_InputBillResource : public InputCommand {
public:
    CCmd_InputBillResource(IItemLayerNode& layer, IItemBillNode* reference, Library& library, std::vector<int> rows);

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    Library& library_;
    std::vector<int> rows_;
};

// The form for a settlement. It changes the project alike; the views and the audit revision tell it apart.
class CCmd_JSBatchInsertItemBillNode : public CCmd_InputBillResource {
public:
    using CCmd_InputBillResource::CCmd_InputBillResource;
};

// A pick from the bill guide: a bill with the quotas chosen for it, or just such quotas.
class CCmd_InputBillDirectResource : public InputCommand {
public:
    CCmd_InputBillDirectResource(IItemLayerNode& layer, IItemBillNode* reference, Library& library, int row,
                                 Rations rations, InputEvents events);
    CCmd_InputBillDirectResource(IItemBillNode& bill, Rations rations, InputEvents events);
    CCmd_InputBillDirectResource(IWastNode& reference, Rations rations, InputEvents events);

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    CommonResManager::LibraryEntry bill_;
    Rations rations_;
    InputEvents events_;
};

// Quotas, main materials, equipment or resources of a library.
class CCmd_InputQuantityWastResource : public InputCommand {
public:
    // Has the last word on each record before it goes in.
    using Finish = std::function<void(IWastNode&)>;

    CCmd_InputQuantityWastResource(IWastageManager& list, IWastNode* reference, Library& library, std::vector<int> rows,
                                   InputEvents events, Finish finish = {});

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    Library& library_;
    std::vector<int> rows_;
    InputEvents events_;
    Finish finish_;
};

// Rows of the estimate that the project was converted from, named by a filter text (see listed_resources.h). Bills go
// into the layer, after the bill; records go after the record, else into the bill. Throws a trelvo::Exception when the
// text is faulty or the rows have no place. Its entries are those of GetXDInfoArray.
class CCmd_InputGSResource : public ProjectCommand {
public:
    // `focused` is a layer, a bill, a record or null.
    CCmd_InputGSResource(IBillNode* focused, CString filter);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IBillNode* focused_;
    CString filter_;
};

// Copies of bills that found no match.
class CCmd_InputNoMatchBillNode : public InputCommand {
public:
    CCmd_InputNoMatchBillNode(IItemLayerNode& layer, IItemBillNode* reference, Nodes bills);

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    Nodes bills_;
};

// Puts a copy of an unmatched bill in the place of a bill, which is deleted (see DeleteBills).
class CCmd_ReplaceMatchBillNode : public InputCommand {
public:
    CCmd_ReplaceMatchBillNode(IItemBillNode& replaced, const IItemBillNode& replacement);

protected:
    VrQdProjectLib::NodeArray NewRows() override;
    bool Apply(ProjectEdit& edit) override;

private:
    IItemBillNode& replaced_;
    const IItemBillNode& replacement_;
};

// The steps that give a quota the names, costs and resource lines of the entry, which must be a quota's, and either the
// entry's adjustment items, unticked, or those given.
void ReloadRation(ProjectEdit& edit, VrQdProjectLib::IWastRatNode& ration, const CommonResManager::LibraryEntry& entry,
                  VrQdProjectLib::IBillManager* adjustments = nullptr);

// Makes a quota that of a library entry, in place. It keeps its quantity, carried over to the new unit, its
// coefficients and its sub-records. A formula that is merely a product with 0 becomes "0".
class CCmd_AutoModifyWastageNode : public ProjectCommand {
public:
    CCmd_AutoModifyWastageNode(IWastNode& record, InputCommand::Library& library, int row, InputEvents events);

    IBillNode* GetSelectNode() const { return GetOperNode(); }
    Nodes GetOperArray() const { return {GetOperNode()}; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    CommonResManager::LibraryEntry entry_;
    InputEvents events_;
};

class CCmd_InsertUserDefineBillNode : public InputCommand {
public:
    CCmd_InsertUserDefineBillNode(IItemLayerNode& layer, IItemBillNode* reference, CString code, CString name,
                                  CString unit);

protected:
    VrQdProjectLib::NodeArray NewRows() override;

private:
    CString code_, name_, unit_;
};

// What the user says of a record or a purchase that no library has. Whatever the row has no field for is passed over.
struct UserDefineWastage {
    CString name;
    CString code;
    CString unit;
    CString quantity; // as typed, in the plain measure of the unit
    CString spec;
    CString feeType; // "取费", "不取费" or "消材"; empty keeps the row's own
    CString equipType = u"普通设备";
    double price = 0; // the budget and the market price
    double priceWithTax = 0;
    double lossRate = 0;
    double freightRate = 0;
    double unitWeight = 0;
};

// GetOperNode is the new record.
class CCmd_InsertUserDefineWastageNode : public CCmd_InsertWastageNode {
public:
    CCmd_InsertUserDefineWastageNode(IWastageManager& list, IWastNode* reference, VrQdProjectLib::bpResTypeEnum kind,
                                     const UserDefineWastage& values);
};

// A purchased record (see NewPurchasedRecord for the kinds): a blank one, or a user-defined one with those values.
// It goes before the reference.
class CCmd_InsertPurWastRecord : public ProjectCommand {
public:
    CCmd_InsertPurWastRecord(VrQdProjectLib::IMatAndEquipManager& purchases, IBillNode* reference,
                             VrQdProjectLib::bpResTypeEnum kind, std::optional<UserDefineWastage> values = {});

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    VrQdProjectLib::IMatAndEquipManager& purchases_;
    IBillNode* reference_;
    VrQdProjectLib::bpResTypeEnum kind_;
    std::optional<UserDefineWastage> values_;
};
