/*
 * Answers whether a command is enabled and carries it out, from a table with one line per command
 * id. A query first passes the bar that holds for the whole project. Then the id tables and the
 * keyboard focus decide who answers: the bare rule, the list with its row and phase checks, or the
 * shown attribute pane. Execution makes a similar choice from tables of its own, so an id can be
 * judged along one path and run along another. Answers that are costly to work out are kept with a
 * key, and are asked for again when the key differs.
 */
#include "consumption_view/consumption_commands.h"

#include "consumption_view/attribute_pane.h"
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/wast_work_view.h"
#include "platform/editing/edit_controllers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>

using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

using enum CommandId;

// While BillProjectIsFixZHDJ holds, IsBarredByProject refuses every id but these. A controller
// that forbids editing refuses these as well, Undo included.
constexpr CommandId kAllowedWithFixedUnitPrices[] = {EmptyBillQuantities, EmptyEquipmentQuantities, ClearAllFormulas,
                                                     SetQuantityPrecision, Undo};

// Both the state and the effect are the list's wherever the keyboard is, and only their own rule is asked.
constexpr CommandId kQuantitySweeps[] = {
    EmptyAllQuantities,       EmptyBillQuantities,         EmptyRationQuantities,
    EmptyEquipmentQuantities, EmptyMainMaterialQuantities, DeleteAllQuantities,
    DeleteRationQuantities,   DeleteEquipmentQuantities,   DeleteMainMaterialQuantities};

// Their own rule is all that is asked. Undo is among them, since the last row of a page may have been deleted.
constexpr CommandId kStatesOfView[] = {Undo,
                                       ResourceTypeInUse,
                                       ReloadList,
                                       FullScopeCostBox,
                                       AdjustBillCodes,
                                       SetQuantityPrecision,
                                       CharacteristicStatistics,
                                       BatchSetCharacteristics,
                                       ViewConsumableMaterials,
                                       ToggleResourcePanel,
                                       ExportToExcel,
                                       ToggleQuantitySearch,
                                       ToggleCostPreview,
                                       ToggleFullScopeCost};

// They are about the rows of the list wherever the keyboard is.
constexpr CommandId kStatesOfList[] = {EmptyFocusedQuantities, BatchSetRations, BatchSetConcrete, BatchSetEquipment,
                                       BatchReplace,           BatchSetPrices,  SaveTemplate,     UseTemplate};

// They run whatever is selected and wherever the keyboard is, as the colour marks do.
constexpr CommandId kEffectsOfView[] = {Undo,
                                        SaveTemplate,
                                        UseTemplate,
                                        RepaintList,
                                        ReloadList,
                                        SetQuantityPrecision,
                                        ExpandToItemLayers,
                                        ExpandToBills,
                                        ExpandToConsumption,
                                        HideEmptyRows,
                                        ShowEmptyRows,
                                        ViewConsumableMaterials,
                                        DeleteManualRations,
                                        ManageMarks,
                                        ClearMark,
                                        ClearAllMarks,
                                        BatchSetCharacteristics,
                                        ToggleResourcePanel,
                                        ExportToExcel,
                                        ToggleQuantitySearch,
                                        ToggleCostPreview,
                                        ToggleFullScopeCost,
                                        ClearAllFormulas,
                                        PasteFromExcel};

// They run on the list wherever the keyboard is.
constexpr CommandId kEffectsOfList[] = {
    CharacteristicStatistics, EmptyFocusedQuantities, BatchSetRations, BatchSetConcrete,
    BatchSetEquipment,        BatchReplace,           BatchSetPrices};

bool IsAmong(CommandId id, std::span<const CommandId> ids) { return std::ranges::find(ids, id) != ids.end(); }

// Compares by the order of the enumerators, both ends included. An id put into CommandId inside
// either run would count as a colour mark and run without any check of the selection.
bool IsColourMark(CommandId id)
{
    return (id >= MarkRed && id <= MarkBrownAmber) || (id >= MarkCamel && id <= MarkMauve);
}

// Wraps a rule so that it is called only when keyNow gives another value than last time. With the
// key (7, root A) asked twice, the rule runs once; at (8, root A) it runs again. Whatever the rule
// depends on must therefore be part of the key, or the old answer stays.
template <class KeyNow>
ConsumptionCommands::Rule KeptWhileSame(ConsumptionCommands::Rule rule, KeyNow keyNow)
{
    // The key starts out empty and so differs from any value: the first query always asks the
    // rule, and the initial false is never given as an answer.
    return [rule = std::move(rule), keyNow, key = std::optional<decltype(keyNow())>(), answer = false]() mutable {
        if (const auto now = keyNow(); key != now) {
            // The key is stored after the rule has run. If the rule throws, the old key stays and
            // the next query asks again.
            answer = rule();
            key = now;
        }
        return answer;
    };
}

} // namespace

// A second line for the same id replaces the first. The kept row permission captures this table's
// address, so the table must not move once it has lines.
void ConsumptionCommands::Add(CommandId id, Rule rule, Effect effect)
{
    lines_[id] = {std::move(rule), std::move(effect),
                  KeptForSelection([this, id] { return IsAllowedOnSomeSelectedRow(id); })};
}

// The root is in the key because showing another layer changes the answer without changing the
// project. A rule that looks at the selection needs KeptForSelection instead. The project must
// exist when the rule is asked.
ConsumptionCommands::Rule ConsumptionCommands::KeptUntilChange(Rule rule) const
{
    return KeptWhileSame(std::move(rule),
                         [this] { return std::pair(context_.Project()->GetChangeCount(), context_.Root()); });
}

ConsumptionCommands::Rule ConsumptionCommands::KeptForSelection(Rule rule) const
{
    // IsEditing belongs to the key because an open cell editor forbids row commands, while neither
    // the change count nor the selection need differ. The key reads the list, so such a rule can
    // be asked only once the list is built.
    return KeptWhileSame(std::move(rule), [this] {
        return std::tuple(context_.Project()->GetChangeCount(), context_.Selection().stamp, context_.FocusedRow(),
                          context_.List().IsEditing());
    });
}

// While a concern's window has the keyboard, an id of kStatesOfList is still judged by the list,
// since its branch comes first; an id such as Delete gets 0.
void ConsumptionCommands::QueryCommandState(CommandId id, int& state)
{
    // Others hear of a command before the view does, and may ask while it still shows a row that has gone.
    const VrQdProjectLib::IBillNode* focused = context_.FocusedNode();
    // The order decides who answers, so the same answer may come from two places.
    // NOLINTBEGIN(bugprone-branch-clone)
    if (IsBarredByProject(id) || (focused && !focused->IsInProject()))
        state = 0;
    else if (IsAmong(id, kStatesOfView) || IsAmong(id, kQuantitySweeps))
        state = AskRule(id);
    else if (IsAmong(id, kStatesOfList) || context_.List().containsFocus())
        QueryListCommandState(id, state);
    else if (context_.ConcernHoldsKeyboard())
        state = 0;
    else if (AttributePane* pane = context_.ShownPane())
        pane->GetPaneCommands().QueryCommandState(id, state);
    else
        QueryListCommandState(id, state);
    // NOLINTEND(bugprone-branch-clone)
}

bool ConsumptionCommands::IsBarredByProject(CommandId id) const
{
    const IEditController* controller = context_.EditController();
    // A view without an edit controller is not barred by this first test. With fixed unit prices,
    // SetQuantityPrecision passes and Delete does not.
    return (controller && !controller->IsAllowEdit()) ||
           (BillProjectIsFixZHDJ(context_.Project()) && !IsAmong(id, kAllowedWithFixedUnitPrices));
}

bool ConsumptionCommands::AskRule(CommandId id) const
{
    const auto line = lines_.find(id);
    // The rule is tested before the call because calling an empty std::function throws.
    return line != lines_.end() && line->second.rule && line->second.rule();
}

void ConsumptionCommands::QueryListCommandState(CommandId id, int& state) const
{
    const VrQdProjectLib::IBillNode* node = context_.FocusedNode();
    if (!node)
        return;
    const auto line = lines_.find(id);
    // The state keeps the caller's value when the selected rows refuse the command. An id without
    // a line goes on, and AskRule makes it 0.
    if (line != lines_.end() && !line->second.allowedOnSelection())
        return;
    // The rule comes last, so it is not asked for a command that the check phase bars.
    state = !(BillProjectIsQKJYsPhase(context_.Project()) && CheckPhaseBarsCommand(*node, id)) && AskRule(id);
}

bool ConsumptionCommands::IsAllowedOnSomeSelectedRow(CommandId id) const
{
    const SelectedRows& selection = context_.Selection();
    if (!selection.isOfOneKind)
        return false;
    // One row that permits the command is enough: with a deleted and a live record selected,
    // Delete can pass thanks to the live one. An effect may thus meet selected rows that refuse
    // it. An empty selection passes too.
    return selection.rows.empty() || std::ranges::any_of(selection.rows, [&](const auto* row) {
               return context_.IsCommandAllowedOnRow(row, id);
           });
}

void ConsumptionCommands::ExecuteCommand(CommandId id)
{
    AttributePane* pane = context_.ShownPane();
    // These ids skip the selection check, the return of the focus and the notification that
    // RunListCommand adds. Without a shown pane, all remaining ids go to the list.
    if (IsAmong(id, kEffectsOfView) || IsColourMark(id))
        RunEffect(id);
    else if (IsAmong(id, kEffectsOfList) || IsAmong(id, kQuantitySweeps) || context_.List().HasFocus() || !pane)
        RunListCommand(id);
    else
        pane->GetPaneCommands().ExecuteCommand(id);
}

void ConsumptionCommands::RunEffect(CommandId id) const
{
    if (const auto line = lines_.find(id); line != lines_.end() && line->second.effect)
        line->second.effect();
}

void ConsumptionCommands::RunListCommand(CommandId id) const
{
    // Checked here again because an effect runs without its rule being asked.
    if (!context_.Selection().isOfOneKind || IsBarredByProject(id))
        return;
    RunEffect(id);
    // A command may end by opening a cell editor, which the list's own focus would close.
    if (!context_.List().containsFocus())
        context_.FocusList();
    // Comes last so that the observers see the result of the effect and the final focus. They are
    // told even when the id has no effect.
    context_.View().NotifyObservers();
}
