// The commands that a quantity page answers wherever the keyboard focus is.
#include "consumption_view/wast_work_view.h"
#include "frame/activator.h"
#include "frame/constants.h"
#include "frame/item_layer_templates.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/preview_view.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using enum CommandId;
using View = CBillQuantityWorkView;

namespace {

bool Always(View&) { return true; }

bool IsPastTender(View& view) { return !BillProjectIsTouBiaoPhaseOrSGTType(&view.Project()); }

bool GetQuantityPageState(View& view)
{
    return view.Commands().IsEnabledWhereFocused(QuantityPageState, IsPastTender(view));
}

template <CommandId kId>
void PassOn(View& view)
{
    view.Preview().ExecuteCommand(kId);
}

template <CommandId kId>
constexpr PageCommand kPassedOn{kId, nullptr, PassOn<kId>};

template <int kLimit>
void ShowLevel(View& view)
{
    view.Tree().SelectLevel(kLimit);
}

template <bool kHide>
void HideEmpty(View& view)
{
    view.HideEmptyRows(kHide);
}

void Reload(View& view)
{
    view.Preview().ReshowItemLayer(view.GetFocusItemLayer());
    view.RedrawPart();
}

// A page without item layers has no row to ask, yet what was done there, a change of precision say, must still be
// undone on it.
bool CanUndo(View& view)
{
    if (!view.GetFocusItemLayer())
        return view.GetCommandManager()->GetLastCommand() != nullptr;
    return view.Commands().IsEnabledWhereFocused(Undo);
}

// An open editor would otherwise write its text into what the undo has brought back.
void UndoLast(View& view)
{
    tabrin::listctrl::CListImpl::CommitOpenEditor();
    view.GetCommandManager()->UndoLast();
}

bool CanUseTemplate(View& view)
{
    return !BillProjectIsZBTOTBBJ(&view.Project()) && view.Commands().IsEnabledWhereFocused(UseTemplate);
}

// Counting is the consumption view's, from whichever list has the focus; a bare or converted bill has nothing to count.
bool CanCountCharacteristics(View& view)
{
    if (BillProjectIsEletitle(&view.Project()) || BillProjectIsZBTOTBBJ(&view.Project()))
        return false;
    int state = 0;
    view.Preview().QueryCommandState(CharacteristicStatistics, state);
    return state != 0;
}

void ImportTemplate(View& view) { view.UseTemplate(ItemLayerTemplates::Choose(PATH_EXPORT_ITEM_LAYER)); }

void ExportTemplate(View& view) { view.ExportItemLayerTemplate(false); }

// The editor tells the user why it could not save.
bool SaveChanges(View& view)
{
    auto* editor = dynamic_cast<rcp::Interface::ISaveablePart*>(view.GetBillEditorPart());
    return !editor || !editor->isDirty() || editor->doSave();
}

// The mode is an option of the project and no undo step.
void ToggleFixedUnitPrices(View& view)
{
    const bool fix = !BillProjectIsFixZHDJ(&view.Project());
    if (fix && !SaveChanges(view))
        return;
    view.Project().GetOption().SetProjectInfo(ProjectInfoEnum::FixedUnitPrices, fix ? kYes : kNo);
    view.Project().Recalculate();
    view.GetBillEditorPart()->NotifyChanged();

    IResInputDlgStateManagerEx* panel = Services().GetMainModuleService()->GetResInputPanel();
    if (panel && panel->IsPanelShown())
        panel->RefreshPanel();
    view.RefreshItemLayerRows(view.GetFocusItemLayer());
}

const RegisterPageCommands kCommands{
    {Undo, CanUndo, UndoLast},
    {HideEmptyRows, nullptr, HideEmpty<true>},
    {ShowEmptyRows, nullptr, HideEmpty<false>},
    {ShowLevel1, nullptr, ShowLevel<0>},
    {ShowLevel2, nullptr, ShowLevel<1>},
    {ShowLevel3, nullptr, ShowLevel<2>},
    {ShowLevel4, nullptr, ShowLevel<3>},
    {ShowLevel5, nullptr, ShowLevel<4>},
    {ShowLowestLevel, nullptr, ShowLevel<CItemLayerTreeCtrl::kAllLevels>},
    {ReloadList, IsPastTender, Reload},
    {SaveTemplate, nullptr, ExportTemplate},
    {UseTemplate, CanUseTemplate, ImportTemplate},
    {ToggleFixedUnitPrice, nullptr, ToggleFixedUnitPrices},

    {CharacteristicStatistics, CanCountCharacteristics, PassOn<CharacteristicStatistics>},
    kPassedOn<ToggleResourcePanel>,
    kPassedOn<ToggleQuantitySearch>,
    kPassedOn<ToggleCostPreview>,
    kPassedOn<ToggleFullScopeCost>,
    kPassedOn<ExpandToItemLayers>,
    kPassedOn<ExpandToBills>,
    kPassedOn<ExpandToConsumption>,

    {AdjustBillCodes, Always, nullptr},
    {SetTransport, Always, nullptr},
    {SetTerrainRatios, Always, nullptr},
    {FullScopeCostBox, IsPastTender, nullptr},
    {QuantityPageState, GetQuantityPageState, nullptr},
};

} // namespace
