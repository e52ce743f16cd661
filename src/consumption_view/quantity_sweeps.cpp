// The commands that empty or delete quantities under the focused row, or on the whole page.
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "frame/batch_targets.h"
#include "frame/project_queries.h"
#include "frame/row_edits.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

// The project's phase selects one of two tests. Outside the QKJYs phase the answer is simply
// IsExistObjectWastage. Within it, HasBillWithRecordOfKind decides, and bills from an earlier
// phase face an extra condition.
bool HasWastageOfKind(const IBillNode& node, bpResTypeEnum kind)
{
    if (!BillProjectIsQKJYsPhase(node.GetProject()))
        return IsExistObjectWastage(&node, kind);
    const auto* bill = dynamic_cast<const IItemBillNode*>(&node);
    // For a layer the cast gives null, so a layer never counts as taken over and the record test
    // alone decides.
    const bool takenOver = bill && bill->IsFromEarlierPhase();
    // A bill from an earlier phase answers false for Ration and MainMaterial without a look at its
    // records. For Equipment it is still searched like any other bill.
    return (!takenOver || kind == bpResTypeEnum::Equipment) && HasBillWithRecordOfKind(&node, kind);
}

// Shared by the empty and delete commands, so both are offered on the same rows before CanDelete
// adds its own condition. A null node fails both casts and answers false, as does a row that is
// neither layer nor bill.
bool HasRowsInScope(const IBillNode* node, QuantityScope scope)
{
    const auto* layer = dynamic_cast<const IItemLayerNode*>(node);
    const auto* bill = dynamic_cast<const IItemBillNode*>(node);
    if (!layer && !bill)
        return false;
    switch (scope) {
    case QuantityScope::Rations: return HasWastageOfKind(*node, bpResTypeEnum::Ration);
    case QuantityScope::Equipment: return HasWastageOfKind(*node, bpResTypeEnum::Equipment);
    case QuantityScope::MainMaterials: return HasWastageOfKind(*node, bpResTypeEnum::MainMaterial);
    // Here the bill or its contents count, whatever the record kind. A layer with records but no
    // bills passes for All only, while a deleted bill fails for every scope that lands here.
    default:
        return bill ? !bill->IsDeleted()
                    : layer->ContainsBills() || (scope == QuantityScope::All && layer->ContainsWastages());
    }
}

class QuantitySweeps final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        // The bound callbacks hold a plain pointer to this object and their own copy of the scope,
        // so the object has to outlive the commands it registers.
        const auto on = [this](auto member, auto... arguments) { return std::bind_front(member, this, arguments...); };
        using Self = QuantitySweeps;
        for (const auto [id, scope] : kEmptyQuantityCommands) {
            commands.Add(id, commands.KeptForSelection(on(&Self::CanEmpty, scope)),
                         on(&Self::Sweep<CCmd_EmptyQuantity>, scope));
        }
        for (const auto [id, scope] : kDeleteQuantityCommands) {
            commands.Add(id, commands.KeptForSelection(on(&Self::CanDelete, scope)),
                         on(&Self::Sweep<CCmd_DeleteQuantity>, scope));
        }
        using enum CommandId;
        commands.Add(EmptyFocusedQuantities, on(&Self::CanEmptyFocused), on(&Self::EmptyFocused));
        commands.Add(ClearBillConsumption, on(&Self::CanClearBill), on(&Self::ClearBill));
        commands.Add(ClearAllFormulas, commands.KeptUntilChange(on(&Self::PageHasRows)), on(&Self::ClearFormulas));
        commands.Add(DeleteManualRations, commands.KeptForSelection(on(&Self::CanDeleteManual)),
                     on(&Self::DeleteManual));
    }

private:
    bool IsSingle() const { return context_.Selection().IsAtMostOne(); }

    bool CanEmpty(QuantityScope scope) const { return HasRowsInScope(context_.GetSelectedBillNode(), scope); }

    // Adds one condition to CanEmpty. In the QKJYs phase, All on a focused bill would take the
    // bill itself, so CanCutInPhase must agree. The narrower scopes touch only records and skip
    // that question.
    bool CanDelete(QuantityScope scope) const
    {
        const auto* bill = context_.Focused<IItemBillNode>();
        const bool takesBill = bill && scope == QuantityScope::All;
        return CanEmpty(scope) && !(takesBill && BillProjectIsQKJYsPhase(context_.Project()) && !CanCutInPhase(*bill));
    }

    // One body serves both command families, and the template argument picks what runs. Without a
    // focused node nothing happens.
    template <class Command>
    void Sweep(QuantityScope scope)
    {
        if (IBillNode* node = context_.FocusedNode())
            context_.Run<Command>(*node, scope);
    }

    bool CanEmptyFocused() const
    {
        // Only a cancelled bill of the Tender phase is barred. The same kind in another phase, or
        // a row that is not a bill, passes this part.
        const auto* bill = context_.Focused<IItemBillNode>();
        const bool cancelled =
            bill && bill->GetPhase() == bpPhaseTypeEnum::Tender && bill->GetKind() == BillKind::Cancelled;
        return IsSingle() && !cancelled && !BillProjectIsImportReleaseDZBS(context_.Project());
    }

    void EmptyFocused()
    {
        IBillNode* node = context_.FocusedNode();
        // CanEmptyFocused does not ask about the row itself, so that rule is applied here, before
        // the user is asked anything. If the question yields no command, nothing is executed.
        if (!node || !context_.IsCommandAllowedOnRow(context_.FocusedRow(), CommandId::EmptyFocusedQuantities))
            return;
        if (trelvo::commkit::CommandPtr command = AskToEmptyQuantities(*node))
            context_.Execute(std::move(command));
    }

    bool CanClearBill() const
    {
        const auto* bill = context_.Focused<IItemBillNode>();
        // The order matters: the bill is tested before its records are read, because a focused row
        // of another type gives null.
        return IsSingle() && bill && !bill->GetWastages().IsEmpty();
    }

    void ClearBill()
    {
        if (auto* bill = context_.Focused<IItemBillNode>())
            context_.Run<CCmd_ClearBillWastage>(*bill);
    }

    bool PageHasRows() const { return HasSubtreeRows(context_.PageLayers()); }

    void ClearFormulas()
    {
        std::vector<IBillNode*> nodes;
        // The nodes are gathered up front and handed over as one list, so the whole page is
        // cleared by a single command.
        CollectSubtreeNodes(context_.PageLayers(), nodes, true);
        context_.Run<CCmd_ClearAllFormula>(std::move(nodes));
    }

    bool CanDeleteManual() const
    {
        return !IsMeasuresPage(context_.Page()) && HasDeletableNonAutoStatRation(context_.GetSelectedBillNode());
    }

    // The focused row only enables it: it works on all that the list shows.
    void DeleteManual()
    {
        if (context_.FocusedRow())
            DeleteWastageUnderNode(context_.Manager(), context_.Root(), context_.Notify());
    }
};

const RegisterConcern<QuantitySweeps> kRegistration;

} // namespace
