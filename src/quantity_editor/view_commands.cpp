#include "quantity_editor/view_commands.h"

#include "frame/edit_permissions.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/preview_view.h"
#include "quantity_editor/quantity_view.h"

#include <algorithm>
#include <vector>

using namespace VrQdProjectLib;

namespace {

// Filled while the library loads, and only read afterwards. Every refresh of the bars looks up each of their
// commands, so the lines lie side by side, sorted by id.
template <class Line>
std::vector<Line>& Table()
{
    static std::vector<Line> table;
    return table;
}

template <class Line>
auto PlaceOf(CommandId id)
{
    return std::ranges::lower_bound(Table<Line>(), id, {}, &Line::id);
}

// The two halves of a line may be registered apart.
template <class Line>
void Register(std::initializer_list<Line> lines)
{
    for (const Line& line : lines) {
        auto place = PlaceOf<Line>(line.id);
        if (place == Table<Line>().end() || place->id != line.id)
            place = Table<Line>().insert(place, Line{line.id, nullptr, nullptr});
        *place = {line.id, line.state ? line.state : place->state, line.effect ? line.effect : place->effect};
    }
}

template <class Line>
Line LineOf(CommandId id)
{
    const auto found = PlaceOf<Line>(id);
    return found == Table<Line>().end() || found->id != id ? Line{} : *found;
}

// What leaves the bills' unit prices as they are.
bool IsOpenWithFixedUnitPrices(CommandId id)
{
    using enum CommandId;
    return id == EmptyBillQuantities || id == EmptyEquipmentQuantities || id == ClearAllFormulas ||
           id == SetQuantityPrecision || id == Undo;
}

} // namespace

RegisterPageCommands::RegisterPageCommands(std::initializer_list<PageCommand> lines) { Register(lines); }

RegisterLayerCommands::RegisterLayerCommands(std::initializer_list<LayerCommandLine> lines) { Register(lines); }

void ViewCommands::QueryState(CommandId id, int& state)
{
    if (!view_.GetEditController()->IsAllowEdit())
        return;
    if (bill::toolkit::CPrjInfoToolkit::BillProjectIsFixZHDJ(&view_.Project()) && !IsOpenWithFixedUnitPrices(id))
        state = 0;
    else if (const auto rule = LineOf<PageCommand>(id).state)
        state = rule(view_);
    else
        QueryWhereFocused(id, state);
}

void ViewCommands::QueryWhereFocused(CommandId id, int& state)
{
    if (view_.Tree().containsFocus())
        state = QueryItemLayerCommandState(id);
    else
        view_.Preview().QueryCommandState(id, state);
}

bool ViewCommands::IsEnabledWhereFocused(CommandId id, bool unanswered)
{
    int state = unanswered;
    QueryWhereFocused(id, state);
    return state != 0;
}

bool ViewCommands::QueryItemLayerCommandState(CommandId id)
{
    const auto rule = LineOf<LayerCommandLine>(id).state;
    IItemLayerNode* layer = view_.GetFocusItemLayer();
    return rule && layer && !view_.Tree().List().IsEditing() &&
           IsUserCommandAllowed(view_.GetEditController(), kItemLayerController, view_.Tree().GetFocusRow(), id) &&
           rule(view_, *layer);
}

void ViewCommands::Execute(CommandId id)
{
    if (const auto effect = LineOf<PageCommand>(id).effect)
        effect(view_);
    else if (view_.Tree().containsFocus())
        DoItemLayerCommand(id);
    else
        view_.Preview().ExecuteCommand(id);
    view_.NotifyObservers();
}

void ViewCommands::DoItemLayerCommand(CommandId id)
{
    const auto effect = LineOf<LayerCommandLine>(id).effect;
    if (IItemLayerNode* layer = view_.GetFocusItemLayer(); effect && layer) {
        effect(view_, *layer);
        // The next Delete must not go to the consumption view because that has reacted to this command.
        view_.Tree().List().setFocus();
    }
}

bool ViewCommands::Remembered(CommandId id, const IItemLayerNode& layer, bool (*walk)(const IItemLayerNode&))
{
    const std::uint64_t changeCount = view_.Project().GetChangeCount();
    if (std::exchange(answersChangeCount_, changeCount) != changeCount)
        answers_.clear();
    const auto [answer, isNew] = answers_.try_emplace({&layer, id});
    if (isNew)
        answer->second = walk(layer);
    return answer->second;
}
