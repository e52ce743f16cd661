// The steel and line statistics and the merge of another project, on 100,000 rows against 10,000.
#include "figure.h"

#include "platform/foundation/bundle.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/libraries/line_statistics.h"
#include "platform/model/groupware.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_builder.h"
#include "platform/model/settings.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/services/host_services.h"
#include "statistics/merge_engine.h"
#include "statistics/steel_statistics.h"

using namespace VrQdProjectLib;
using namespace BillGroupwareLib;

namespace {

constexpr int kLarge = 100'000;
constexpr int kMedium = 10'000;
// Ten times the rows may take fifteen times as long. Work that grows as n log n comes to about
// 12.5 and passes, while quadratic work comes to about 100 and misses.
constexpr double kBar = 15;

// Both fixtures are built once, before any timing, and serve all five rounds. The work must
// therefore leave its fixture fit to be used again.
template <class Fixture>
Measurement Compare(const std::function<void(Fixture&)>& work)
{
    Fixture large(kLarge), medium(kMedium);
    return SideBySide(Timed([&] { work(large); }), Timed([&] { work(medium); }), 5);
}

struct Steel {
    explicit Steel(int rows) : project(Build::GeneratedProject(rows)) {}
    std::unique_ptr<IBillProject> project;
};

const Figure kSteel("statistics.steel_100k_over_10k", kBar, [] {
    // The collector and the results are made anew in each round, so nothing gathered earlier
    // shortens a later one; making the collector is part of the time.
    return Compare<Steel>([](Steel& fixture) {
        CStatSteelAmountDlg collector(*fixture.project, bpBillItemTypeEnum::Building, {}, true);
        CStatSteelRatItems results;
        CSteelRatStatistic(*fixture.project, collector.GetRationMap(), results).Run();
    });
});

// A component for every ten rows of the page, each with two main materials, counted into the page's first bills.
struct Line {
    // The order matters: the rules are written from the codes of the page's bills, then loaded,
    // then the components that they apply to are added, and the recalculation comes last so that
    // it covers everything.
    explicit Line(int rows) : project(Build::GeneratedProject(rows))
    {
        RegisterHostServices(context);
        page = project->GetItemLayerManager(bpBillItemTypeEnum::Building);
        std::vector<IBillNode*> nodes;
        page->Enumerate(nodes);
        CString billRules, rationRules;
        int rules = 0;
        for (const IBillNode* node : nodes) {
            const auto* bill = dynamic_cast<const IItemBillNode*>(node);
            // After the twentieth rule the loop only skips the remaining nodes. Rules are numbered
            // from 0 to 19 in the order in which the bills are met.
            if (!bill || rules == 20)
                continue;
            billRules += CString::Format(u"清单 | 类型%d | %s | 数量=主材 | 主材=M1\n", rules, bill->GetCode());
            rationRules += CString::Format(u"定额 | %s | D1\n运输 | %s | D2\n", bill->GetCode(), bill->GetCode());
            ++rules;
        }
        const CString folder = vrqd::toolkit::CConfigToolkit::GetUserCacheDirectory();
        trelvo::commkit::CFileToolkit::WriteFile(folder + u"bench_bills.txt", billRules.ToUtf8());
        trelvo::commkit::CFileToolkit::WriteFile(folder + u"bench_rations.txt", rationRules.ToUtf8());
        // Fixtures of both sizes write to the same two file names, so each must load its rules
        // before the next one is built.
        bills = CBillItemStatRuleLibFile::Load(folder + u"bench_bills.txt");
        rations = IStatRuleLibFile::Load(folder + u"bench_rations.txt");
        ITrafficSetRecord& steel = project->GetOption().GetTrafficSetManager().Add();
        // The same name is set below as the transport type of each material.
        steel.Set(TrafficSetEnum::Name, u"塔材");
        for (int index = 0; index < rows / 10; ++index) {
            IGroupwareItem& item = project->GetGroupwareCatalog().GetItems().Add();
            // The remainder spreads the components over the twenty types: component 43 gets type
            // 3, the one that the fourth bill's rule names. At 100,000 rows there are 10,000
            // components and 20,000 materials.
            item.Set(GroupwareEnum::Type, CString::Format(u"类型%d", index % 20));
            item.Set(GroupwareEnum::Count, 2);
            for (const char* code : {"M1", "M2"}) {
                IWastMatNode& material = Build::Material(item.GetMaterials(), {code, code, "t", "1.5"}, 1);
                material.Set(WastageEditEnum::TransportType, u"塔材");
            }
        }
        project->Recalculate();
    }

    orvane::framework::BundleContext context;
    std::unique_ptr<IBillProject> project;
    // Points into the project above and is valid only as long as that lives.
    IItemLayerManager* page = nullptr;
    std::unique_ptr<CBillItemStatRuleLibFile> bills;
    std::unique_ptr<IStatRuleLibFile> rations;
};

const Figure kLine("statistics.line_100k_over_10k", kBar, [] {
    return Compare<Line>([](Line& fixture) {
        // The environment receives plain pointers; the fixture keeps owning both rule libraries
        // and has to outlive the run.
        CStatSimpleEnvironment environment(fixture.project->GetKey(), fixture.rations.get(), fixture.bills.get());
        CStatResultList results, second;
        fixture.context.getServiceAs<IAutoStatQuantityService>(u"service_statquantityservice")
            ->NewStatEngine()
            ->StatProjectQuantity(environment, results, second, *fixture.page);
    });
});

// The other project is saved once; each round opens it and merges it into a project of its own.
struct MergeRun {
    // The row count in the file name keeps the two projects apart, since both files must exist
    // while the rounds alternate between sizes.
    explicit MergeRun(int rows)
        : path(vrqd::toolkit::CConfigToolkit::GetUserCacheDirectory() + CString::Format(u"bench_merge_%d.qdp", rows))
    {
        Build::GeneratedProject(rows)->Save(path);
    }
    CString path;
};

const Figure kMerge("merge.run_100k_over_10k", kBar, [] {
    MergeRun large(kLarge), medium(kMedium);
    const auto round = [](const MergeRun& fixture) {
        // The round holds a reference, so the fixture must outlive it; both are locals that last
        // until SideBySide() returns.
        return [&fixture] {
            // The receiving project is created before the timing starts and destroyed after it
            // ends. Being new in each round, it never holds rows from an earlier merge.
            IBillProject current;
            return Milliseconds([&] {
                CUnionDisposeObject merger(current);
                merger.OpenUnionProject(fixture.path);
                merger.CheckConsistency();
                merger.Merge(fixture.path, MergeKind::Building);
                merger.CloseUnionProject();
            });
        };
    };
    return SideBySide(round(large), round(medium), 3);
});

} // namespace
