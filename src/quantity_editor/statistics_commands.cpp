// The quantity page's statistics: the steel that its quotas consume, and the line's quantities from its components.
#include "consumption_view/wast_work_view.h"
#include "dialogs/steel_scope_dialog.h"
#include "frame/activator.h"
#include "frame/constants.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/line_statistics.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/settings.h"
#include "platform/os/desktop.h"
#include "platform/services/load_system_config_service.h"
#include "platform/services/resource_service.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"
#include "statistics/stat_quantity_dialog.h"
#include "statistics/stat_remark_dialog.h"
#include "statistics/steel_statistics.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using enum CommandId;
using View = CBillQuantityWorkView;

namespace {

constexpr char16_t kLineStatisticsCaption[] = u"线路统计";

// Nothing of either runs within the other, nor twice at once.
bool statisticsBusy = false;

// Holds the flag for as long as it lives, so that an early return or an exception clears it too.
// It cannot be copied, since the end of a copy would clear the flag while the run goes on.
class BusyScope {
public:
    BusyScope() { statisticsBusy = true; }
    ~BusyScope() { statisticsBusy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

// A run that fails says why under its own caption, and leaves the page ready for the next one.
void RunOnce(View& view, void (*run)(View&), const CString& caption)
{
    // A request that comes while a run still has its dialog open is dropped without a message.
    if (statisticsBusy)
        return;
    // Declared outside the try, so the flag stays set until the user has closed the message about
    // a failure.
    const BusyScope busy;
    try {
        run(view);
    } catch (...) {
        os::ShowMessageBox(trelvo::CurrentExceptionMessage(), caption, os::MessageButtons::Ok,
                           os::MessageIcon::Warning);
    }
}

// Steel is counted only on the two building pages, and only for substations and power plants; two
// kinds of project are left out whatever their page.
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

// The user picks a scope, the collector gathers the quotas in it, the statistic turns them into
// results, and one command enters these in the project. Leaving the scope dialog without OK ends
// it before anything is collected.
void RunSteelStatistics(View& view)
{
    CSetGjRationDlg scope;
    if (scope.open() != IDOK)
        return;
    const bool wholeProject = scope.GetStatScope() == TEXT_SCOPE_ALL_ITEM_LAYERS;
    // Stays empty for the whole project; the flag, and not the empty list, tells the collector and
    // the command which scope is meant.
    std::vector<IItemLayerNode*> layers;
    if (!wholeProject)
        layers = view.Consumption().GetSelectedItemLayers();

    CStatSteelAmountDlg collector(view.Project(), view.GetBillItemType(), layers, wholeProject);
    // The quotas must be there before the statistic reads their map below.
    if (!collector.IsCollected())
        collector.CollectRations();
    CStatSteelRatItems results;
    {
        // The statistic works on a reference to the results, so it is gone before they are moved
        // into the command.
        const auto statistic = std::make_unique<CSteelRatStatistic>(view.Project(), collector.GetRationMap(), results);
        statistic->Run();
    }
    const trelvo::share_ptr<IResourceService> libraries = Services().GetResourceService();
    using CommonResManager::KqResourceDbType;
    // Without the resource service the command still runs, with null in place of both library
    // lists.
    auto command = std::make_unique<CCmd_InputSteelRatStatResult>(
        view.Project(), std::move(results), libraries ? libraries->GetLibraries(KqResourceDbType::Bill) : nullptr,
        libraries ? libraries->GetLibraries(KqResourceDbType::Ration) : nullptr, view.GetBillItemType(), wholeProject);
    command->SetItemLayers(wholeProject ? std::vector<IItemLayerNode*>() : layers);
    // Goes through the consumption view's command manager, not through the page's own Run.
    view.Consumption().GetCommandManager()->Execute(std::move(command));
    view.WriteUserTasteLog(View::kRanSteelStatistics);
}

void CountSteel(View& view)
{
    // Tested again here, so that a call which did not ask for the state first does nothing on a
    // wrong page.
    if (CanCountSteel(view))
        RunOnce(view, RunSteelStatistics, u"统计钢筋量");
}

// Any page will do but the four of measures, as long as the project does not keep parts.
bool CanCountLine(View& view)
{
    using enum bpBillItemTypeEnum;
    const bpBillItemTypeEnum page = view.GetBillItemType();
    return !view.Project().GetOption().KeepsParts() && page != RemovalMeasures && page != LineMeasures &&
           page != BuildingMeasures && page != InstallationMeasures;
}

// True as soon as one estimate row among the page's nodes is marked as coming from the statistics;
// other kinds of node are passed over.
bool HasStatResults(const IItemLayerManager& page)
{
    std::vector<IBillNode*> nodes;
    page.Enumerate(nodes);
    return std::ranges::any_of(nodes, [](const IBillNode* node) {
        const auto* row = dynamic_cast<const EstimateRow*>(node);
        return row && row->IsAutoStat();
    });
}

void RefuseLineStatistics(const CString& message)
{
    os::ShowMessageBox(message, kLineStatisticsCaption, os::MessageButtons::Ok, os::MessageIcon::Information);
}

// Gathers two rule libraries and two resource libraries, then leaves the work to a modal dialog.
// The first of the four that is missing ends the run with its own message, before anything in the
// project is touched.
void RunLineStatistics(View& view)
{
    using namespace BillGroupwareLib;
    IBillProject& project = view.Project();
    const auto configuration = Services().GetLoadSystemConfigService();
    // These stay empty when there is no configuration service. Both rule pointers are then null,
    // and the refusal below gives no reason.
    CString rulesError, billRulesError;
    const IStatRuleLibFile* rules =
        configuration
            ? configuration->LoadStatRuleLib(
                  GetProjectAssistantFilePath(&project, kStatRuleFileKind, kRationRuleLibraryName), &rulesError)
            : nullptr;
    const CBillItemStatRuleLibFile* billRules =
        configuration
            ? configuration->LoadBillItemStatRuleLib(
                  GetProjectAssistantFilePath(&project, kStatRuleFileKind, kBillRuleLibraryName), &billRulesError)
            : nullptr;
    // Puts the loader's reason on a line of its own under the message, and adds no line break when
    // there is none.
    const auto withReason = [](const CString& message, const CString& reason) {
        return reason.IsEmpty() ? message : message + u"\n" + reason;
    };
    if (!rules)
        return RefuseLineStatistics(withReason(u"无法找到匹配的定额统计规则库，无法统计。", rulesError));
    if (!billRules)
        return RefuseLineStatistics(withReason(u"无法找到匹配的清单统计规则库，无法统计。", billRulesError));
    CommonResManager::IResourceDbObject* bills = GetGroupWareResObject(&project, bpResTypeEnum::Bill);
    if (!bills)
        return RefuseLineStatistics(u"无法找到匹配的清单库，无法统计。");
    CommonResManager::IResourceDbObject* rations = GetGroupWareResObject(&project, bpResTypeEnum::Ration);
    if (!rations)
        return RefuseLineStatistics(u"无法找到匹配的定额库，无法统计。");

    IItemLayerManager& page = view.Layers();
    if (HasStatResults(page) && project.GetOption().GetProjectInfo(u"是否首次统计工程量") == kYes &&
        CStatRemarkDlg(CStatRemarkDlg::GetRemarkFile()).open() != IDOK)
        return;

    CProjectStatQuantityDlg run(project.GetKey(), *view.GetCommandManager(), &view, bills, rations, rules, billRules,
                                page);
    run.DoModal();
    // Written however the dialog ended, even when it was cancelled. The steel count differs:
    // leaving its scope dialog writes nothing.
    view.WriteUserTasteLog(View::kRanLineStatistics);
    if (!run.IsCancelled() && !run.HasFailed() && HasStatResults(page)) {
        using enum bpBillItemTypeEnum;
        const bool building = view.GetBillItemType() == Building || view.GetBillItemType() == BuildingClearing;
        project.GetOption().SetProjectInfo(building ? u"建筑工程量是否首次统计工程量" : u"安装工程量是否首次统计工程量",
                                           CString(kNo));
    }
}

void CountLine(View& view)
{
    if (CanCountLine(view))
        RunOnce(view, RunLineStatistics, kLineStatisticsCaption);
}

// Each entry joins a command to the test of whether it can run and to its action.
const RegisterPageCommands kCommands{
    {LineStatistics, CanCountLine, CountLine},
    {SteelStatistics, CanCountSteel, CountSteel},
};

} // namespace
