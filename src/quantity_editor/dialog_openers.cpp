// The quantity page's commands that open a replacement or settings dialog.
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

bool IsPricedBuildingWork(View& view)
{
    return view.GetTrade() == ProjectTradeTypeEnum::Building &&
           !bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle(&view.Project());
}

const RegisterPageCommands kPageCommands{
    {SetQuantityPrecision, [](View&) { return true; },
     [](View& view) { RunPrecisionSettings(*view.GetBillEditorPart(), *view.GetCommandManager()); }},
    {SetPumpedConcreteRatio, IsPricedBuildingWork,
     [](View& view) { RunPumpedConcreteSettings(view.Project(), *view.GetCommandManager()); }},
    {SetScaffolding, IsPricedBuildingWork,
     [](View& view) { RunScaffoldingSettings(view.Project(), *view.GetCommandManager()); }},
    {ViewConsumableMaterials, [](View& view) { return CJgXHDlg::IsOffered(&view.Project()); },
     [](View& view) { CJgXHDlg(view.Project()).DoModal(); }},
};

bool CanReplace(View& view, IItemLayerNode& layer)
{
    return view.Commands().Remembered(BatchReplace, layer,
                                      [](const IItemLayerNode& scope) { return HasReplacementTargets(&scope); });
}

void ReplaceInLayer(View& view, IItemLayerNode& layer)
{
    if (CanReplace(view, layer))
        RunBatchReplacement(layer, view.GetResourceController(), *view.GetCommandManager());
}

const RegisterLayerCommands kLayerCommands{{BatchReplace, CanReplace, ReplaceInLayer}};

} // namespace
