/*
 * Brings the consumption list back in step after a command. ListReactions registers which command
 * classes refocus nodes, refocus locally or restore the selected row, and React matches each
 * command against those tables. A local match takes precedence over the ordinary refocus lines; if
 * these give no node, a command that inserted or removed rows of the current page still causes a
 * refocus. Restoring the row comes after refocusing, and the further reactions run last.
 */
#include "consumption_view/command_reactions.h"

#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/other_editor_commands.h"
#include "platform/commands/quantity_commands.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

using Nodes = CommandReactions::Nodes;

// A union command is searched through its members at any depth, and one match is enough. For a
// single command an entry counts if it is more than a modification, concerns an estimate row and
// belongs to the given page. A union of a price change and a row inserted on the day work page
// thus counts there and on no other page.
bool InsertsOrRemovesRows(const CommandReactions::Command& command, bpBillItemTypeEnum page)
{
    if (const auto* group = dynamic_cast<const CCmd_UnionCommand*>(&command)) {
        return std::ranges::any_of(group->GetMembers(),
                                   [page](const auto& member) { return InsertsOrRemovesRows(*member, page); });
    }
    const auto* change = dynamic_cast<const ProjectCommand*>(&command);
    return change && std::ranges::any_of(change->GetXDInfoArray(), [page](const XDObjectInfo& entry) {
               return entry.kind != RevisionKind::Modification && dynamic_cast<const EstimateRow*>(entry.node) &&
                      entry.node->GetBillItemType() == page;
           });
}

// One such column among those modified is enough; a change of name alone gives false.
bool ChangesFigures(const ProjectCommand& command)
{
    using enum WastageEditEnum;
    return std::ranges::any_of(command.GetModifyColName(), [](const CString& key) {
        const WastageEditEnum field = TextToWastageEditEnum(key);
        return field == Formula || field == Quantity || field == Price || field == QuantityValue;
    });
}

// Five nodes become one, and an empty list stays empty, where taking front() would be undefined.
Nodes FirstOf(Nodes nodes)
{
    nodes.resize(std::min<size_t>(nodes.size(), 1));
    return nodes;
}

// The reactions of the list to the commands that every editor shares.
class ListReactions final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddReactions(CommandReactions& reactions) override
    {
        AddForStructure(reactions);
        AddForValues(reactions);
        AddForResults(reactions);
    }

private:
    // Only where rows are measured against a contract does a new quantity change more than its cells.
    Nodes AgainstContract(Nodes nodes) const
    {
        // An empty result means that this line asks for no refocus.
        return BillProjectIsTouBiaoPhaseOrSGTType(context_.Project()) ? Nodes() : std::move(nodes);
    }

    void AddForStructure(CommandReactions& reactions)
    {
        reactions.Refocus<CCmd_InsertItemLayerNode, CCmd_DeleteItemLayerNode, CCmd_MoveLeftOrRightItemLayerNode,
                          CCmd_MoveUpOrDownItemLayerNode, CCmd_AutoBuildCodeItemLayer>();
        reactions.Refocus<CCmd_BatchPasteItemBillNode, CCmd_BatchDeleteItemBillNode, CCmd_MoveTopOrDownItemBillNode,
                          CCmd_CutItemBillNode, CCmd_DeleteItemBillNode, CCmd_ConfirmDeleteQuantity,
                          Cmd_UserBillRuleTemplate, CCmd_UpdateItemBillNodeWastState>();
        // Goes into the local table, whose match React casts to ProjectCommand unchecked, so a
        // class registered this way must derive from it.
        reactions.RefocusLocally<CCmd_InsertWastageNode>();
        reactions.Refocus<CCmd_BatchPasteWastageNode, CCmd_BatchDeleteWastageNode, CCmd_MoveTopOrDownWastageNode,
                          CCmd_CutWastageNode, CCmd_DeleteWastageNode, CCmd_MatConverEquipNode, Cmd_DragWastCommand>();
        reactions.Refocus<CCmd_ClearBillWastage, CCmd_EmptyQuantity, CCmd_DeleteQuantity>();
        reactions.RefocusOn<RecoverCommand>([](auto& command) { return command.GetModifiedNodes(); });
        // This callback also changes the view: it turns off the hiding of empty layers before the
        // root is refocused. It should therefore run once per command, as NodesToRefocus does.
        reactions.RefocusOn<Cmd_UseItemLayerNodeTemplate>([this](auto&) {
            context_.HideEmptyLayers(false);
            return Nodes{context_.Root()};
        });
    }

    void AddForValues(CommandReactions& reactions)
    {
        reactions.RefocusOn<CCmd_BatchDeleteWastageCount>(
            [this](auto& command) { return AgainstContract({command.GetItemLayerNode()}); });
        reactions.RefocusOn<CCmd_DeleteWastageCount>(
            [this](auto& command) { return AgainstContract({command.GetModifyItemBill()}); });
        // A bill command that changes no figures, such as a new name, yields no nodes here.
        reactions.RefocusOn<CCmd_ModifyItemBillNode>([this](auto& command) {
            return ChangesFigures(command) ? AgainstContract({command.GetOperNode()}) : Nodes();
        });
        // Unlike the single change above, the batch is not asked which columns it modified.
        reactions.RefocusOn<CCmd_BatchModifyItemBillNode>(
            [this](auto& command) { return AgainstContract(command.GetOperArray()); });
        // The same class is registered for reselection below, so its first modified node is
        // refocused and then the former row is selected again.
        reactions.RefocusOn<CCmd_BatchSetWastOfHntNode>(
            [](auto& command) { return FirstOf(command.GetModifiedNodes()); });
        reactions.Reselect<CCmd_BatchSetWastagePropety, CCmd_BatchReplaceRcjWastNode, CCmd_ModifyDisMaterialWastNode,
                           CCmd_BatchSetMillMode, CCmd_BatchSetWastageNode, CCmd_BatchSetWastOfHntNode>();
    }

    void AddForResults(CommandReactions& reactions)
    {
        reactions.RefocusOn<CCmd_InputGroupWareResult>([this](auto&) { return Nodes{context_.RootLayer()}; });
        reactions.RefocusOn<CCmd_InputSteelRatStatResult>([this](auto& command) {
            const Nodes& selected = context_.Selection().nodes;
            // The layer of the first selected node is enough if the statistics did not cover the
            // whole project. The test for an empty selection protects the front() call, and the
            // root layer serves in the other cases.
            const bool keepsLayer = !command.IsStatAllPrj() && !selected.empty();
            return Nodes{keepsLayer ? GetItemLayer(selected.front()) : context_.RootLayer()};
        });
        reactions.RefocusOn<CCmd_BatchReplaceWastNode>([](auto& command) {
            const Nodes rations = command.GetRatOperArray();
            // Rations take precedence; the full list of replaced nodes is used when there are
            // none. One node is refocused either way.
            return FirstOf(rations.empty() ? command.GetDoOperArray() : rations);
        });
        reactions.Reselect<CCmd_BatchReplaceWastNode>();
    }
};

const RegisterConcern<ListReactions> kRegistration;

} // namespace

// The result has exactly one element, possibly null, so a caller may use front() but must test
// what it gets.
Nodes CommandReactions::FocusOf(Command& command)
{
    const auto* focus = dynamic_cast<const IFocuseNode*>(&command);
    return {focus ? focus->GetFocusNode() : nullptr};
}

Nodes CommandReactions::NodesToRefocus(Command& command) const
{
    Nodes nodes;
    for (const RefocusLine& line : refocus_) {
        // Several lines may match one command; their nodes are appended in table order, and
        // duplicates are kept.
        if (line.matches(command))
            std::ranges::copy(line.nodesOf(command), std::back_inserter(nodes));
    }
    // Reached also when a line matched but returned nothing, so a command whose line declined can
    // still refocus if it added or removed rows.
    if (nodes.empty() && InsertsOrRemovesRows(command, context_.Page())) {
        nodes = FocusOf(command);
        // A command that names no focus node leaves the focus on the present one.
        if (!nodes.front())
            nodes = {context_.FocusedNode()};
    }
    return nodes;
}

void CommandReactions::React(Command& command) const
{
    ConsumptionList& list = context_.List();
    // Read before any refocusing, which may move the selection.
    const int selectedRow = list.GetSelectedItem();
    const auto matchesCommand = [&command](ClassTest matches) { return matches(command); };
    if (std::ranges::any_of(local_, matchesCommand)) {
        // The cast relies on the local table holding project commands alone. Refocusing starts at
        // the parent of the node operated on, and the ordinary refocus lines are not consulted.
        const auto& change = static_cast<const ProjectCommand&>(command);
        context_.RefocusNodeBelow(change.GetOperNode()->GetParent(), change.GetFocusNode());
    } else if (const Nodes nodes = NodesToRefocus(command); !nodes.empty()) {
        context_.RefocusNodes(nodes);
    }
    if (std::ranges::any_of(reselect_, matchesCommand))
        list.SelectItem(selectedRow);
    // These run last, so they see the list already refocused and its row restored.
    for (const auto& reaction : then_)
        reaction(command);
}
