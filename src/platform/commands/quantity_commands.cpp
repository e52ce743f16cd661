/*
 * Collects the bills and records under a node in one walk, then empties or deletes them through
 * the ProjectEdit, so that no list changes while it is being walked. Sweep does the walk in its
 * constructor, and the Apply methods just read its two vectors. The narrower commands fix the
 * scope and cast the node back to the class that their constructor took. Clearing formulas and
 * setting colour marks work on a given selection instead and need no walk.
 */
#include "platform/commands/quantity_commands.h"

#include "platform/commands/copies.h"
#include "platform/commands/deletion.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using namespace trelvo::commkit;

namespace {

// The rows under a node that a scope names and that may be changed.
class Sweep {
public:
    // Delete differs from Empty in two ways: a bill that is taken ends the walk below it, and in
    // the check phase a bill from an earlier phase is not taken.
    enum class Purpose { Empty, Delete };

    // The visits below read all four members, so these must be set before the walk starts. A node
    // that is neither layer, bill nor record leaves both vectors empty.
    Sweep(IBillNode& node, QuantityScope scope, Purpose purpose)
        : scope_(scope), purpose_(purpose), checkPhase_(CPrjInfoToolkit::BillProjectIsQKJYsPhase(node.GetProject())),
          fromRelease_(CPrjInfoToolkit::BillProjectIsImportReleaseDZBS(node.GetProject()))
    {
        if (auto* layer = dynamic_cast<IItemLayerNode*>(&node)) {
            for (const IItemLayerNode* each : WithLayersBelow(*layer))
                VisitContents(*each);
        } else if (auto* bill = dynamic_cast<IItemBillNode*>(&node)) {
            Visit(*bill);
        } else if (auto* record = dynamic_cast<IWastNode*>(&node)) {
            Visit(*record);
        }
    }

    std::vector<IItemBillNode*> bills;
    std::vector<IWastNode*> records;

private:
    void VisitContents(const IItemLayerNode& layer)
    {
        for (IItemBillNode* bill : layer.GetBills())
            Visit(*bill);
        Visit(layer.GetWastages());
    }

    // A deleted bill hides its records from the walk as well.
    void Visit(IItemBillNode& bill)
    {
        if (bill.IsDeleted())
            return;
        // With All and Delete, a taken bill stands for its records, which are therefore not listed
        // a second time. A bill that is not taken falls through to them. With All and Empty, both
        // the bill and its records are listed.
        if (Takes(bill)) {
            bills.push_back(&bill);
            if (purpose_ == Purpose::Delete)
                return;
        }
        if (scope_ != QuantityScope::Bills)
            Visit(bill.GetWastages());
    }

    void Visit(const IWastageManager& list)
    {
        for (IWastNode* record : list)
            Visit(*record);
    }

    void Visit(IWastNode& record)
    {
        if (record.IsDeleted())
            return;
        // Sparing a record does not spare what is under it: the walk goes on into its sub-records.
        // A record and its sub-record can thus both be listed, also for Delete.
        if (InScope(record.GetResType()) && !IsSpared(record))
            records.push_back(&record);
        // The parts of a composite are its price, not quantities of the estimate.
        if (!record.IsComposite())
            Visit(record.GetSubRecords());
    }

    bool Takes(const IItemBillNode& bill) const
    {
        // The flag of a released bill counts just in a project that was imported from a release,
        // and there it spares the bill for both purposes.
        if ((scope_ != QuantityScope::All && scope_ != QuantityScope::Bills) || (fromRelease_ && bill.HasReleaseFlag()))
            return false;
        // The check phase may change the quantity of an earlier bill, but keeps the bill.
        return purpose_ == Purpose::Empty || !checkPhase_ || !bill.IsFromEarlierPhase();
    }

    bool InScope(bpResTypeEnum kind) const
    {
        switch (scope_) {
        case QuantityScope::Bills: return false;
        case QuantityScope::Rations: return IsRationKind(kind);
        case QuantityScope::Equipment: return kind == bpResTypeEnum::Equipment;
        case QuantityScope::MainMaterials: return kind == bpResTypeEnum::MainMaterial;
        // All and Records end here and accept whatever kind the record has.
        default: return true;
        }
    }

    bool IsSpared(const IWastNode& record) const
    {
        // Equipment is exempt from both tests: a locked main material is spared, a locked
        // equipment is not.
        return record.GetResType() != bpResTypeEnum::Equipment &&
               (record.IsLocked() || (checkPhase_ && record.IsFromEarlierPhase()));
    }

    QuantityScope scope_;
    Purpose purpose_;
    bool checkPhase_;
    bool fromRelease_;
};

} // namespace

EmptyQuantitiesCommand::EmptyQuantitiesCommand(IBillNode& node, QuantityScope scope)
    : ProjectCommand(u"清空数量"), scope_(scope)
{
    WorkOn(&node);
}

bool EmptyQuantitiesCommand::Apply(ProjectEdit& edit)
{
    const Sweep sweep(*GetOperNode(), scope_, Sweep::Purpose::Empty);
    for (IItemBillNode* bill : sweep.bills)
        EmptyQuantity(edit, *bill);
    for (IWastNode* record : sweep.records)
        EmptyQuantity(edit, *record);
    return true;
}

CCmd_BatchDeleteWastageCount::CCmd_BatchDeleteWastageCount(IItemLayerNode& layer)
    : EmptyQuantitiesCommand(layer, QuantityScope::Records)
{}

IItemLayerNode* CCmd_BatchDeleteWastageCount::GetItemLayerNode() const
{
    // The cast holds because the constructor accepts nothing but a layer and hands it on as the
    // node to work on.
    return static_cast<IItemLayerNode*>(GetOperNode());
}

CCmd_DeleteWastageCount::CCmd_DeleteWastageCount(IItemBillNode& bill)
    : EmptyQuantitiesCommand(bill, QuantityScope::Records)
{}

IItemBillNode* CCmd_DeleteWastageCount::GetModifyItemBill() const { return static_cast<IItemBillNode*>(GetOperNode()); }

DeleteQuantitiesCommand::DeleteQuantitiesCommand(IBillNode& node, QuantityScope scope)
    : ProjectCommand(u"删除工程量"), scope_(scope)
{
    WorkOn(&node);
}

bool DeleteQuantitiesCommand::Apply(ProjectEdit& edit)
{
    const Sweep sweep(*GetOperNode(), scope_, Sweep::Purpose::Delete);
    return DeleteAndFocus(GetOperNode(), [&] {
        DeleteRecords(edit, sweep.records);
        DeleteBills(edit, sweep.bills);
    });
}

CCmd_ClearBillWastage::CCmd_ClearBillWastage(IItemBillNode& bill)
    : DeleteQuantitiesCommand(bill, QuantityScope::Records)
{}

CCmd_ClearAllFormula::CCmd_ClearAllFormula(Nodes nodes) : ProjectCommand(u"清除计算过程"), nodes_(std::move(nodes)) {}

bool CCmd_ClearAllFormula::Apply(ProjectEdit& edit)
{
    for (IBillNode* node : nodes_) {
        // Selected nodes that are not estimate rows are passed over.
        auto* row = dynamic_cast<EstimateRow*>(node);
        if (!row || row->GetFormula().IsEmpty() || FollowsParentQuantity(*row))
            continue;
        // A formula that gives no value keeps its text. One such as "2*3" is replaced by the text
        // of 6.
        if (const std::optional<double> value = EvaluateFormula(row->GetFormula(), row)) {
            edit.Store(*row, WastageEditEnum::Formula, DataConvert::Float2Text(*value));
            // These two would otherwise still hold the calculation that the number has just
            // replaced. Store makes no revision entries for any of this.
            edit.Store(*row, WastageEditEnum::MultiFormula, {});
            edit.SetProperty(*row, Property::kTypedFormula, {});
        }
    }
    return true;
}

CCmd_SetColorSign::CCmd_SetColorSign(Nodes nodes, std::uint32_t color)
    : ProjectCommand(u"设置颜色标记"), nodes_(std::move(nodes)), color_(color)
{
    WorkOn(nodes_.empty() ? nullptr : nodes_.front());
}

bool CCmd_SetColorSign::Apply(ProjectEdit& edit)
{
    const CString color = DataConvert::I642Text(color_);
    // An upper bound, since nodes that carry no colour mark are skipped in the loop.
    edit.ExpectFieldChanges(nodes_.size());
    for (std::size_t index = 0; index < nodes_.size(); ++index) {
        // This calls into nodes that the loop has not reached yet, so the selection must hold no
        // null and its nodes must stay alive throughout.
        PrefetchChangesAhead(index, nodes_.size(), [this](std::size_t ahead) { return nodes_[ahead]; });
        if (dynamic_cast<IBillColorSign*>(nodes_[index]))
            edit.Store(*nodes_[index], WastageEditEnum::ColorSign, color);
    }
    return true;
}
