/*
 * Decides which rows may be deleted, builds the command for them, and offers to recover or confirm
 * deleted bills. The Delete command is enabled when any selected row may go; GetRemovableSelection
 * then leaves out the rows that may not, and NewDeleteCommand chooses the command by the kind of
 * the first node. A null command means that there was nothing to delete, that a rule forbade it or
 * that the user declined. The selection filter and the check on composites also serve the cut in
 * RowClipboard.
 */
#include "consumption_view/row_deletion.h"

#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_commands.h"
#include "frame/batch_targets.h"
#include "frame/row_edits.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/editing/node_adapters.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"

#include <algorithm>
#include <unordered_map>

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::CommandPtr;

namespace {

const RegisterConcern<RowDeletion> kRegistration;

// A released layer, and one of an earlier phase, is part of what was agreed.
bool MustStay(const IItemLayerNode& layer)
{
    const IBillProject* project = layer.GetProject();
    return BillProjectIsTouBiaoPhaseOrSGTType(project) ? layer.HasReleaseFlag()
                                                       : layer.GetPhase() != project->GetPhase();
}

CommandPtr DeleteItemLayer(IItemLayerNode& layer, Confirm confirm)
{
    // A layer that must stay is not deleted but emptied, which is what the rest of this function
    // arranges.
    if (!MustStay(layer))
        return CheckLayerMayGo(layer) ? std::make_unique<CCmd_DeleteItemLayerNode>(layer) : nullptr;
    const bool dayWork = layer.GetBillItemType() == bpBillItemTypeEnum::DayWork;
    // Emptying needs the user's consent, so a caller that allows no question gets no command.
    // Confirm is tested first to keep the dialog from opening.
    if (confirm == Confirm::No || !ConfirmDeleteContents(dayWork ? LayerContents::Records : LayerContents::Bills))
        return nullptr;
    return NewDeleteContentsCommand(layer);
}

CommandPtr DeleteItemBills(BillArray bills)
{
    if (UsesSettlementForm(bills.front()->GetProject()))
        return std::make_unique<CCmd_JSBatchDeleteItemBillNode>(kDeleteBillsTitle, std::move(bills));
    return std::make_unique<CCmd_BatchDeleteItemBillNode>(kDeleteBillsTitle, std::move(bills));
}

CommandPtr DeleteWastages(WastageArray records, Confirm confirm)
{
    // Comes before the question below, so that nobody is asked to agree to a deletion that is then
    // refused.
    if (!CanRemoveCompositeChildren(records))
        return nullptr;
    const IBillProject* project = records.front()->GetProject();
    const bool onlyEmptied =
        !CToolKit::IsWastageCanDeleteOrCut(records.front(), project) && BillProjectIsTouBiaoPhaseOrSGTType(project);
    // The question warns that only the quantity will be cleared. Unlike with a layer, Confirm::No
    // merely skips the question and the command is still made.
    if (onlyEmptied && confirm == Confirm::Yes &&
        !ConfirmEdit(u"确定删除当前选中的消耗量吗？对于该项删除功能仅能清空该消耗量的数量！", kDeleteRecordsTitle))
        return nullptr;
    return std::make_unique<CCmd_BatchDeleteWastageNode>(kDeleteRecordsTitle, std::move(records));
}

// Records marked deleted are still in the list, so its size would count too many.
int CountUndeleted(const IWastageManager& records)
{
    int count = 0;
    for (const IWastNode* record : records)
        count += !record->IsDeleted();
    return count;
}

// Whether some composite would lose its last undeleted child. With three such children and two of
// them selected, the count goes from 3 to 2 to 1 and the deletion may proceed; with the third
// selected too it reaches 0, which is refused.
bool EmptiesComposite(const WastageArray& records)
{
    std::unordered_map<const IWastNode*, int> remaining;
    for (const IWastNode* record : records) {
        const IWastNode* whole = record->GetParentRecord();
        if (!whole || !whole->IsComposite())
            continue;
        // The children are counted only when their composite is first met; each later child just
        // takes one off the stored number.
        const auto [entry, isNew] = remaining.try_emplace(whole);
        entry->second = (isNew ? CountUndeleted(whole->GetSubRecords()) : entry->second) - 1;
    }
    // A composite that is itself selected goes together with its children, so it may lose them
    // all. This needs a loop of its own because the composite may come after its children in the
    // selection.
    for (const IWastNode* record : records)
        remaining.erase(record);
    return std::ranges::any_of(remaining, [](const auto& entry) { return entry.second < 1; });
}

} // namespace

bool CanRemoveCompositeChildren(const WastageArray& records)
{
    if (!EmptiesComposite(records))
        return true;
    // An empty array never gets here, since it empties no composite. The first record only decides
    // the wording.
    if (dynamic_cast<const IWastPartNode*>(records.front()))
        os::ShowMessageBox(u"组合配件下不允许删除所有子配件！", u"删除配件");
    else
        os::ShowMessageBox(u"组合材料下不允许删除所有子材料！", u"删除材料");
    return false;
}

void RowDeletion::AddCommands(ConsumptionCommands& commands)
{
    const auto canDelete = [this] {
        return std::ranges::any_of(context_.Selection().rows, [this](const Row* row) { return CanDeleteRow(row); });
    };
    commands.Add(CommandId::Delete, commands.KeptForSelection(canDelete), [this] { DeleteSelected(); });

    const auto recoverBill = [this] {
        if (auto* bill = context_.Focused<IItemBillNode>())
            context_.Run<CCmd_BatchRecoverDeleteBillNode>(BillArray{bill});
    };
    commands.Add(CommandId::RecoverDeletedBills, std::bind_front(&RowDeletion::CanRecoverBill, this), recoverBill);
    commands.Add(CommandId::ConfirmDelete,
                 commands.KeptForSelection([this] { return HasDeletedBills(context_.GetSelectedBillNode()); }),
                 [this] { context_.Run<CCmd_ConfirmDeleteQuantity>(context_.Selection().nodes); });
}

bool RowDeletion::IsDeletable(const IBillNode& node) const
{
    // Records have no bar at this point; DeleteWastages applies their limits later. Returning here
    // also leaves only layers and bills for the cast to EstimateRow below.
    if (dynamic_cast<const IWastNode*>(&node))
        return true;
    const auto* layer = dynamic_cast<const IItemLayerNode*>(&node);
    if (layer && (!layer->GetParentLayer() || layer->IsFixed() || layer->IsLevelFixed()))
        return false;
    // The release flag bars a row only when both other conditions agree: the page is not day work,
    // and the project is an imported release.
    return !static_cast<const EstimateRow&>(node).HasReleaseFlag() || context_.Page() == bpBillItemTypeEnum::DayWork ||
           !BillProjectIsImportReleaseDZBS(context_.Project());
}

bool RowDeletion::CanDeleteRow(const Row* row) const
{
    const IBillNode* node = NodeOfRow(row);
    return node && IsDeletable(*node) && context_.IsCommandAllowedOnRow(row, CommandId::Delete);
}

// One row that may go enables the command, and must not take with it another that may not.
RowDeletion::Nodes RowDeletion::GetRemovableSelection(CommandId id) const
{
    const bool checkPhase = BillProjectIsQKJYsPhase(context_.Project());
    const auto barredByPhase = [&](const IBillNode& node) {
        // The two phase tests answer in opposite senses: CanCutInPhase says what is allowed,
        // CheckPhaseBarsCommand what is forbidden.
        return checkPhase && (id == CommandId::Cut ? !CanCutInPhase(node) : CheckPhaseBarsCommand(node, id));
    };
    Nodes nodes;
    for (const Row* row : context_.Selection().rows) {
        IBillNode* node = NodeOfRow(row);
        if (IsDeletable(*node) && !barredByPhase(*node) && context_.IsCommandAllowedOnRow(row, id))
            nodes.push_back(node);
    }
    return nodes;
}

// The nodes must be of one kind, as the first one decides how all of them are treated.
CommandPtr RowDeletion::NewDeleteCommand(const Nodes& nodes, Confirm confirm) const
{
    if (nodes.empty())
        return nullptr;
    if (auto* layer = dynamic_cast<IItemLayerNode*>(nodes.front()))
        return DeleteItemLayer(*layer, confirm);
    if (dynamic_cast<IItemBillNode*>(nodes.front()))
        return DeleteItemBills(NodesAs<IItemBillNode>(nodes));
    return DeleteWastages(NodesAs<IWastNode>(nodes), confirm);
}

void RowDeletion::DeleteSelected()
{
    if (CommandPtr deletion = NewDeleteCommand(GetRemovableSelection(CommandId::Delete), Confirm::Yes))
        context_.Execute(std::move(deletion));
}

bool RowDeletion::CanRecoverBill() const
{
    const auto* bill = dynamic_cast<const IItemBillNode*>(context_.GetSelectedBillNode());
    // The deletion mark alone is not enough: the bill must also carry a recorded delete state.
    return bill && bill->IsDeleted() && !bill->GetProperty(Property::kDeleteState).IsEmpty();
}
