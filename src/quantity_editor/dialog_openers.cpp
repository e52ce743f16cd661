// The quantity page's commands that open a replacement or settings dialog.
#include "batch_set/batch_set_dialog.h"
#include "batch_set/character_dialogs.h"
#include "dialogs/consumable_materials_dialog.h"
#include "dialogs/dialog_commands.h"
#include "frame/batch_targets.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"

using namespace VrQdProjectLib;
using enum CommandId;
using View = CBillQuantityWorkView;

namespace {

// Shared by the pumped concrete and scaffolding commands: the trade must be building work, and the
// project must not be a bare bill of quantities.
bool IsPricedBuildingWork(View& view)
{
    return view.GetTrade() == ProjectTradeTypeEnum::Building &&
           !bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle(&view.Project());
}

// Each entry gives the command's id, the test for whether it is offered, and the action. Setting
// the precision is offered on any project.
const RegisterPageCommands kPageCommands{
    {SetQuantityPrecision, [](View&) { return true; },
     [](View& view) { RunPrecisionSettings(*view.GetBillEditorPart(), *view.GetCommandManager()); }},
    {SetPumpedConcreteRatio, IsPricedBuildingWork,
     [](View& view) { RunPumpedConcreteSettings(view.Project(), *view.GetCommandManager()); }},
    {SetScaffolding, IsPricedBuildingWork,
     [](View& view) { RunScaffoldingSettings(view.Project(), *view.GetCommandManager()); }},
    {ViewConsumableMaterials, [](View& view) { return CJgXHDlg::IsOffered(&view.Project()); },
     [](View& view) { CJgXHDlg(view.Project()).DoModal(); }},
    {BatchSetCharacteristics,
     [](View& view) { return !bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle(&view.Project()); },
     [](View& view) { RunCharacterBatchSetting(view.Project(), view.Layers(), *view.GetCommandManager(), &view); }},
};

bool CanReplace(View& view, IItemLayerNode& layer)
{
    // The search for targets is passed on as a function, together with the command and layer it
    // belongs to, instead of being run here directly.
    return view.Commands().Remembered(BatchReplace, layer,
                                      [](const IItemLayerNode& scope) { return HasReplacementTargets(&scope); });
}

void ReplaceInLayer(View& view, IItemLayerNode& layer)
{
    // Tests again before acting, so that a call for a layer with nothing to replace opens no
    // dialog.
    if (CanReplace(view, layer))
        RunBatchReplacement(layer, view.GetResourceController(), *view.GetCommandManager());
}

const RegisterLayerCommands kLayerCommands{{BatchReplace, CanReplace, ReplaceInLayer}};

} // namespace

namespace {

// Which rows a batch setting may reach from a layer. Prices reach the bills too, and equipment is what a replacement
// would take.
template <CommandId id>
bool HasTargets(const IItemLayerNode& layer)
{
    // The id is fixed at compile time, so each instance has just one outcome. Rations and concrete
    // take the default, which does not count bills.
    switch (id) {
    case BatchSetPrices: return HasBatchSetTargetsOrBills(&layer);
    case BatchSetEquipment: return HasReplacementTargets(&layer);
    default: return HasBatchSetTargets(&layer);
    }
}

template <CommandId id, BatchSetKind kind>
bool CanBatchSet(View& view, IItemLayerNode& layer)
{
    const int page = static_cast<int>(view.GetBillItemType());
    // The limits that depend on the page come before the remembered answer, which is asked for by
    // command and layer only. On a removal page, for example, equipment is refused without looking
    // at the layer's rows.
    if (kind == BatchSetKind::Concrete && !OffersConcretePage(page))
        return false;
    // The equipment of a removal is not priced.
    if (kind == BatchSetKind::Equipment && view.GetBillItemType() == bpBillItemTypeEnum::Removal)
        return false;
    return view.Commands().Remembered(id, layer, HasTargets<id>);
}

template <CommandId id, BatchSetKind kind>
void BatchSetInLayer(View& view, IItemLayerNode& layer)
{
    // Applies the same test as the menu line, page limits included, before any dialog opens.
    if (!CanBatchSet<id, kind>(view, layer))
        return;
    RunBatchSetting(view.Project(), *view.GetCommandManager(), layer, static_cast<int>(view.GetBillItemType()), kind);
    // Only concrete is logged, and this happens whatever the user did in the dialog, as no result
    // is looked at.
    if (kind == BatchSetKind::Concrete)
        view.WriteUserTasteLog(View::kSetConcrete);
}

// Builds the test and the action from the same id and kind, so the two cannot disagree.
template <CommandId id, BatchSetKind kind>
constexpr LayerCommandLine kBatchSetLine{id, CanBatchSet<id, kind>, BatchSetInLayer<id, kind>};

// The id selects which rows count as targets, while the kind selects the dialog and the page
// limits. They need not share a name: the prices command works on main materials.
const RegisterLayerCommands kBatchSetCommands{
    kBatchSetLine<BatchSetRations, BatchSetKind::Rations>, kBatchSetLine<BatchSetPrices, BatchSetKind::MainMaterials>,
    kBatchSetLine<BatchSetEquipment, BatchSetKind::Equipment>, kBatchSetLine<BatchSetConcrete, BatchSetKind::Concrete>};

} // namespace
