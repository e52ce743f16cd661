// The toolbar, the search and the cost preview in a project of 100,000 rows against a smaller one.
#include "figure.h"

#include "platform/commands/bill_code_command.h"
#include "platform/commands/project_command_manager.h"
#include "platform/interfaces/editor_command.h"
#include "platform/model/project_builder.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/quantity_view.h"
#include "support/journey.h"
#include "support/temporary_folder.h"

#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

constexpr int kLarge = 100'000;
constexpr int kMedium = 10'000;
constexpr int kSmall = 1'000;
constexpr int kNotificationsPerRound = 200;

using Prepare = std::function<Round(WorkbenchDriver&)>;

constexpr int kRounds = 5;       // each opens its project anew
constexpr int kTimesPerOpen = 3; // of which the round takes the median

// Only one workbench runs at a time, so the sides take turns by opening their projects in it one after the other.
// `prepare` answers the round that is measured.
Measurement OnLayer(int referenceRows, const std::function<void(WorkbenchDriver&)>& show, const Prepare& prepare)
{
    TemporaryFolder folder;
    WorkbenchDriver workbench;
    const auto side = [&](int rows) -> Round {
        const CString path = folder.Path(CString::Format(u"%d%s", rows, kProjectFileExtension));
        const auto project = Build::GeneratedProject(rows);
        project->Recalculate();
        project->Save(path);
        return [&workbench, &show, &prepare, path] {
            workbench.OpenFile(path);
            show(workbench);
            const Round round = prepare(workbench);
            const double milliseconds = MedianOf(round, kTimesPerOpen);
            workbench.Stop();
            return milliseconds;
        };
    };
    return SideBySide(side(kLarge), side(referenceRows), kRounds);
}

Measurement OnTopLayer(int referenceRows, const Prepare& prepare)
{
    return OnLayer(
        referenceRows, [](WorkbenchDriver& workbench) { workbench.Tree().Click(0); }, prepare);
}

// The first lowest layer, which holds as many bills in a project of any size, so that only the rest of it differs.
void ShowFirstLeaf(WorkbenchDriver& workbench)
{
    CBillQuantityWorkView& page = workbench.View<CBillQuantityWorkView>();
    const IItemLayerNode* layer = page.Layers().GetAt(0);
    while (layer->HasChildLayers())
        layer = layer->GetChildLayers().GetAt(0);
    page.Tree().SelectItemLayer(layer);
    page.Tree().List().setFocus();
    WorkbenchDriver::Settle();
}

const Figure kNotification("actions.notify_all", 2, [] {
    return OnLayer(kSmall, ShowFirstLeaf, [](WorkbenchDriver& workbench) {
        return Timed([&view = workbench.View<IActionObserverManager>()] {
            for (int i = 0; i < kNotificationsPerRound; ++i)
                view.NotifyObservers();
        });
    });
});

const Figure kSearch("search.all_rows", 15, [] {
    return OnTopLayer(kMedium, [](WorkbenchDriver& workbench) {
        workbench.Press("Ctrl+F");
        workbench.Type("0");
        return Timed([] { WorkbenchDriver::Press("Enter"); });
    });
});

const Figure kPreview("cost_preview.top_layer", 15, [] {
    return OnTopLayer(kMedium, [](WorkbenchDriver& workbench) {
        workbench.List().Click(0);
        workbench.Press("F5");
        return Timed([&view = workbench.View<IEditorCommand>()] {
            view.ExecuteCommand(CommandId::ToggleFullScopeCost);
            view.ExecuteCommand(CommandId::ToggleFullScopeCost);
        });
    });
});

// Bills of a few hundred codes that all lack a sequence code.
std::unique_ptr<IBillProject> UnnumberedBills(int count)
{
    constexpr int kBillsPerLayer = 20, kCodes = 300;
    auto project = BILLAPI_NewBillProject();
    IItemLayerNode& top = Build::Layer(*project, bpBillItemTypeEnum::Building, u"建筑工程");
    for (int bill = 0; bill < count; ++bill) {
        if (bill % kBillsPerLayer == 0)
            Build::Layer(top, u"分部");
        Build::Bill(*top.GetChildLayers().GetLast(), {CString::Format(u"BJ%04d", bill % kCodes), u"清单", u"m3", u"1"});
    }
    project->Recalculate();
    return project;
}

const Figure kRenumbering("actions.renumber_bills", 15, [] {
    const auto roundOn = [](IBillProject& project) {
        return Timed([&project] {
            CPrjCalAndSortCodeCmdManager history(&project);
            const IItemLayerManager& page = *project.GetItemLayerManager(bpBillItemTypeEnum::Building);
            if (!history.Execute(std::make_unique<CCmd_ItemBillCodeAdjust>(page, false)))
                throw std::logic_error("The bills were not renumbered.");
            history.UndoLast();
        });
    };
    const auto large = UnnumberedBills(kLarge), medium = UnnumberedBills(kMedium);
    return SideBySide(roundOn(*large), roundOn(*medium));
});

} // namespace
