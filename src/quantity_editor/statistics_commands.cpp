// The quantity page's statistics: the steel that its quotas consume, and the line's quantities from its components.
#include "consumption_view/wast_work_view.h"
#include "dialogs/steel_scope_dialog.h"
#include "frame/activator.h"
#include "frame/constants.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/settings.h"
#include "platform/services/resource_service.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"
#include "statistics/steel_statistics.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using enum CommandId;
using View = CBillQuantityWorkView;

namespace {

// Nothing of either runs within the other, nor twice at once.
bool statisticsBusy = false;

class BusyScope {
public:
    BusyScope() { statisticsBusy = true; }
    ~BusyScope() { statisticsBusy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

bool CanCountSteel(View& view)
{
    const IBillProject& project = view.Project();
    const bpBillSpeTypeEnum speciality = project.GetOption().GetSpeciality();
    const bpBillItemTypeEnum page = view.GetBillItemType();
    return !BillProjectIsImportReleaseDZBS(&project) &&
           (speciality == bpBillSpeTypeEnum::Substation || speciality == bpBillSpeTypeEnum::PowerPlant) &&
           (page == bpBillItemTypeEnum::Building || page == bpBillItemTypeEnum::BuildingClearing) &&
           !BillProjectIsEletitle(&project);
}

void RunSteelStatistics(View& view)
{
    CSetGjRationDlg scope;
    if (scope.open() != IDOK)
        return;
    const bool wholeProject = scope.GetStatScope() == TEXT_SCOPE_ALL_ITEM_LAYERS;
    std::vector<IItemLayerNode*> layers;
    if (!wholeProject)
        layers = view.Consumption().GetSelectedItemLayers();

    CStatSteelAmountDlg collector(view.Project(), view.GetBillItemType(), layers, wholeProject);
    if (!collector.IsCollected())
        collector.CollectRations();
    CStatSteelRatItems results;
    {
        const auto statistic = std::make_unique<CSteelRatStatistic>(view.Project(), collector.GetRationMap(), results);
        statistic->Run();
    }
    const trelvo::share_ptr<IResourceService> libraries = Services().GetResourceService();
    using CommonResManager::KqResourceDbType;
    auto command = std::make_unique<CCmd_InputSteelRatStatResult>(
        view.Project(), std::move(results), libraries ? libraries->GetLibraries(KqResourceDbType::Bill) : nullptr,
        libraries ? libraries->GetLibraries(KqResourceDbType::Ration) : nullptr, view.GetBillItemType(), wholeProject);
    command->SetItemLayers(wholeProject ? std::vector<IItemLayerNode*>() : layers);
    view.Consumption().GetCommandManager()->Execute(std::move(command));
    view.WriteUserTasteLog(View::kRanSteelStatistics);
}

void CountSteel(View& view)
{
    if (statisticsBusy || !CanCountSteel(view))
        return;
    const BusyScope busy;
    RunSteelStatistics(view);
}

const RegisterPageCommands kCommands{
    {SteelStatistics, CanCountSteel, CountSteel},
};

} // namespace
