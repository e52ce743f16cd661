// The commands that act on the current layer of the tree.
#include "consumption_view/wast_work_view.h"
#include "dialogs/input_uncalc_type.h"
#include "frame/activator.h"
#include "frame/project_queries.h"
#include "frame/row_edits.h"
#include "platform/commands/ration_commands.h"
#include "platform/editing/resource_controller.h"
#include "platform/model/list_search.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/show_dialog_event.h"
#include "platform/services/software_listener_service.h"
#include "quantity_editor/item_layer_edits.h"
#include "quantity_editor/layer_queries.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using enum CommandId;
using Layer = IItemLayerNode;
using Scope = QuantityScope;
using View = CBillQuantityWorkView;

namespace {

// Makes a command line from two ItemLayerEdits methods. They are template arguments, so the
// lambdas capture nothing. The layer that is passed in goes unused, because the edits ask the view
// for the current one.
template <CommandId kId, auto kCan, auto kDo>
constexpr LayerCommandLine kEdit{kId, [](View& view, Layer&) { return (view.Edits().*kCan)(); },
                                 [](View& view, Layer&) { (view.Edits().*kDo)(); }};

template <CommandId kId, bool (*kWalk)(const Layer&)>
bool Walk(View& view, Layer& layer)
{
    // Finding an answer may mean walking all the layers below, so the walk is handed to Remembered
    // instead of being called here. Each command passes its own id, as the answers differ from one
    // command to the next.
    return view.Commands().Remembered(kId, layer, kWalk);
}

bool Always(View&, Layer&) { return true; }

bool HasUndo(View& view, Layer&) { return view.GetCommandManager()->GetLastCommand(); }

bool IsPastTender(View& view, Layer&) { return !BillProjectIsTouBiaoPhaseOrSGTType(&view.Project()); }

bool OffersResourcePanel(View& view, Layer&)
{
    return !BillProjectIsEletitle(&view.Project()) && view.Project().GetOption().GetBillStandard() == u"2014版";
}

bool OffersResources(View& view, Layer&) { return CheckResTypeIsUse(view.Consumption().GetResourceController()); }

// ---- 清空数量 and 删除工程量

template <Scope kScope>
bool Contains(const Layer& layer)
{
    // The scope is a template argument, which makes each case a plain function that Walk can take.
    // The default serves Scope::All, where either bills or wastages are enough.
    switch (kScope) {
    case Scope::Bills: return layer.ContainsBills();
    case Scope::Rations: return ExistsWastageOfKind(layer, bpResTypeEnum::Ration);
    case Scope::MainMaterials: return ExistsWastageOfKind(layer, bpResTypeEnum::MainMaterial);
    case Scope::Equipment: return ExistsWastageOfKind(layer, bpResTypeEnum::Equipment);
    default: return layer.ContainsBills() || layer.ContainsWastages();
    }
}

// The tree's layer decides the state even while the consumption view has the focus and so runs the command.
template <CommandId kId, class Command, Scope kScope>
struct Sweep {
    static bool State(View& view)
    {
        // The layer is looked up here because a page command is given only the view. Without a
        // current layer the command is disabled.
        Layer* layer = view.GetFocusItemLayer();
        return layer && Walk<kId, Contains<kScope>>(view, *layer);
    }
    static void Effect(View& view, Layer& layer) { view.Run<Command>(layer, kScope); }

    // The same id is registered twice: the page line supplies only the state and the layer line
    // only the effect. A single layer line would tie the state to the layer it is given.
    RegisterPageCommands state{{kId, State, nullptr}};
    RegisterLayerCommands effect{{kId, nullptr, Effect}};
};

// The tuple exists for its elements' constructors, which register the commands. Emptying has five
// scopes and deletion four, as there is none for deleting bills alone.
const std::tuple<Sweep<EmptyAllQuantities, CCmd_EmptyQuantity, Scope::All>,
                 Sweep<EmptyBillQuantities, CCmd_EmptyQuantity, Scope::Bills>,
                 Sweep<EmptyRationQuantities, CCmd_EmptyQuantity, Scope::Rations>,
                 Sweep<EmptyEquipmentQuantities, CCmd_EmptyQuantity, Scope::Equipment>,
                 Sweep<EmptyMainMaterialQuantities, CCmd_EmptyQuantity, Scope::MainMaterials>,
                 Sweep<DeleteAllQuantities, CCmd_DeleteQuantity, Scope::All>,
                 Sweep<DeleteRationQuantities, CCmd_DeleteQuantity, Scope::Rations>,
                 Sweep<DeleteEquipmentQuantities, CCmd_DeleteQuantity, Scope::Equipment>,
                 Sweep<DeleteMainMaterialQuantities, CCmd_DeleteQuantity, Scope::MainMaterials>>
    kSweeps;

bool CanEmptyRecords(View& view, Layer&) { return !BillProjectIsImportReleaseDZBS(&view.Project()); }

void EmptyRecords(View& view, Layer& layer)
{
    // Null means there is nothing to run, and the command manager is not called.
    if (auto emptying = AskToEmptyQuantities(layer))
        view.GetCommandManager()->Execute(std::move(emptying));
}

// ---- 恢复原定额

bool HasRationToRestore(const IWastageManager& records)
{
    // A record that is not a ration, or cannot be restored, still has its sub-records searched, so
    // a ration nested at any depth is found.
    return AnyOf(records, [](const IWastNode& record) {
        const auto* ration = dynamic_cast<const IWastRatNode*>(&record);
        return (ration && CanRestoreRation(*ration)) || HasRationToRestore(record.GetSubRecords());
    });
}

bool ContainsRationToRestore(const Layer& layer)
{
    // Looks at the layer's own records, then those of its bills, then the layers below, and goes
    // no further once one part has a match.
    return HasRationToRestore(layer.GetWastages()) ||
           AnyOf(layer.GetBills(), [](auto& bill) { return HasRationToRestore(bill.GetWastages()); }) ||
           AnyOf(layer.GetChildLayers(), ContainsRationToRestore);
}

void RestoreRations(View& view, Layer& layer)
{
    std::vector<IWastRatNode*> rations;
    // Gathers the rations without asking CanRestoreRation, which only decides whether the command
    // is offered. The list may therefore include rations that have nothing to restore.
    for (IBillNode* node : WithAllBelow(layer)) {
        if (auto* ration = dynamic_cast<IWastRatNode*>(node))
            rations.push_back(ration);
    }
    // Both objects are locals passed by address, so they can serve the command only while Run is
    // under way.
    CInputUnCalcType unpriced;
    CShowDialogEvent dialogs;
    view.Run<CCmd_BatchRebackRation>(std::move(rations), InputEvents{&unpriced, &dialogs});
}

// ---- The whole page

void ClearFormulas(View& view, Layer&)
{
    std::vector<IBillNode*> nodes;
    // Starts from the layers of the page and not from the current one, so the formulas go wherever
    // the focus is.
    CollectSubtreeNodes(&view.Layers(), nodes, true);
    view.Run<CCmd_ClearAllFormula>(std::move(nodes));
}

// Starts from the same root as ClearFormulas, so the state does not depend on which layer is
// current.
bool HasRowsOnPage(View& view, Layer&) { return HasSubtreeRows(&view.Layers()); }

bool HasManualRations(const Layer& layer) { return HasDeletableNonAutoStatRation(&layer); }

// As a rule a page has one top layer, so this cleans all of it.
void DeleteManualRationsOfPage(View& view, Layer&)
{
    DeleteWastageUnderNode(*view.GetCommandManager(), view.Layers().GetAt(0), &view);
}

void FetchCharacteristics(View& view, Layer& layer)
{
    // Without the service there is nobody to fetch the values, and the attribute view is left as
    // it is.
    const auto listeners = Services().GetSoftwareListenerService();
    if (!listeners)
        return;
    listeners->Notify(Bill_Rcp::Service_Rcp::kFetchCharacterValuesEvent,
                      {.project = &view.Project(), .layer = &layer, .commandManager = view.GetCommandManager()});
    // Comes after the notification, because the listeners are given the command manager and may
    // have changed the layer's values by then.
    view.Consumption().RefreshAttributeView();
}

using Edits = ItemLayerEdits;

// Constructing this constant registers the lines, each with an id, a state and an effect. The
// scoped emptying and deletion commands are absent because kSweeps registers them. For a command
// that uses Walk, the id in the line and the one given to Walk must be the same.
const RegisterLayerCommands kCommands{
    kEdit<Add, &Edits::CanAdd, &Edits::Add>,
    kEdit<AddChild, &Edits::CanAddChild, &Edits::AddChild>,
    kEdit<MoveUp, &Edits::CanMoveUp, &Edits::MoveUp>,
    kEdit<MoveDown, &Edits::CanMoveDown, &Edits::MoveDown>,
    kEdit<LevelUp, &Edits::CanLevelUp, &Edits::LevelUp>,
    kEdit<LevelDown, &Edits::CanLevelDown, &Edits::LevelDown>,
    kEdit<AutoCode, &Edits::CanAutoCode, &Edits::AutoCode>,
    kEdit<Delete, &Edits::CanDelete, &Edits::Delete>,
    kEdit<Cut, &Edits::CanCut, &Edits::Cut>,
    kEdit<Copy, &Edits::CanCopy, &Edits::Copy>,
    kEdit<Paste, &Edits::CanPaste, &Edits::Paste>,

    {EmptyFocusedQuantities, CanEmptyRecords, EmptyRecords},
    {RestoreReplacedRations, Walk<RestoreReplacedRations, ContainsRationToRestore>, RestoreRations},
    {ClearAllFormulas, HasRowsOnPage, ClearFormulas},
    {DeleteManualRations, Walk<DeleteManualRations, HasManualRations>, DeleteManualRationsOfPage},
    {FetchCharacteristicValues, Walk<FetchCharacteristicValues, Contains<Scope::Bills>>, FetchCharacteristics},

    // The page runs these.
    {Undo, HasUndo, nullptr},
    {SaveTemplate, Always, nullptr},
    {UseTemplate, Always, nullptr},
    {ToggleResourcePanel, OffersResourcePanel, nullptr},
    {ResourceTypeInUse, OffersResources, nullptr},
    {QuantityPageState, IsPastTender, nullptr},
};

} // namespace
