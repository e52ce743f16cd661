/*
 * Runs the quantity statistics of a line project from rule files to results, and the dialogs that
 * start them. The engine tests build towers and strings, write the rules as text, load them and
 * let the engine from the registered service fill a result list, while the environment collects
 * problems and errors. The dialog tests replace that service by none or by an engine that never
 * finishes by itself, and check that a failed or cancelled run puts no command into the project's
 * command manager.
 */
#include "frame/activator.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/files.h"
#include "platform/libraries/line_statistics.h"
#include "platform/model/groupware.h"
#include "platform/model/project_builder.h"
#include "platform/model/settings.h"
#include "platform/os/controls.h"
#include "platform/os/rich_text/rich_edit.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/services/host_services.h"
#include "statistics/stat_quantity_dialog.h"
#include "statistics/stat_remark_dialog.h"
#include "support/temporary_folder.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace VrQdProjectLib;
using namespace BillGroupwareLib;
using W = WastageEditEnum;

namespace {

// Towers count by their steel into T1, whose quota takes it twice over and whose transport carries all they hold;
// strings count by number into S1.
constexpr char kBillRules[] = "清单 | 塔 | T1 | 数量=主材 | 主材=M1\n清单 | 串 | S1 | 数量=组件\n";
// A rule without 系数 takes the quantity as it is: D9 is expected to equal the haul itself, whereas
// D1 is doubled.
constexpr char kRationRules[] = "定额 | T1 | D1 | 系数=2\n运输 | T1 | D9\n定额 | S1 | D2\n";

// A line project with the bills T1 and S1, three towers N1, one tower N2 and seven strings X1,
// together with the rule libraries that count them.
class LineStatisticsEngine : public testing::Test {
protected:
    LineStatisticsEngine()
    {
        // Run fetches the engine through this context, so the service has to be registered first.
        RegisterHostServices(context);
        ITrafficSetRecord& steel = project.GetOption().GetTrafficSetManager().Add();
        // Materials find their distance by this name; Tower gives the same one to each material as
        // its transport type.
        steel.Set(TrafficSetEnum::Name, u"塔材");
        steel.Set(TrafficSetEnum::ManualDistance, 0.5);
        page = project.GetItemLayerManager(bpBillItemTypeEnum::Line);
        IItemLayerNode& layer = Build::Layer(*page, "本体");
        // The bills start at zero but must exist, since a rule that leads to a bill missing from
        // the project yields an error and no result.
        for (const char* code : {"T1", "S1"})
            Build::Bill(layer, {code, code, "t", "0"});

        Tower("塔", "N1", 3, {{"M1", "t", 2, 0}, {"M2", "块", 1, 4}});
        Tower("塔", "N2", 1, {{"M1", "t", 5, 0}});
        Tower("串", "X1", 7, {});
        WriteRules(kBillRules, kRationRules);
    }

    // The quantity is for one component and is multiplied by the count. The unit weight is in
    // kilograms and matters for units other than t: the plates in 块 need it, while steel in t does
    // with 0.
    struct Material {
        const char* code;
        const char* unit;
        double quantity;
        double unitWeight;
    };

    // Adds a component with its materials and recalculates, so a test can call it again for
    // further towers before it runs the engine.
    void Tower(const char* type, const char* number, double count, std::vector<Material> materials)
    {
        IGroupwareItem& item = project.GetGroupwareCatalog().GetItems().Add();
        item.Set(GroupwareEnum::Type, type);
        item.Set(GroupwareEnum::Number, number);
        item.Set(GroupwareEnum::Count, count);
        for (const Material& material : materials) {
            // The code serves as the name too, which is why messages show it twice, as in M3（M3）.
            IWastMatNode& node = Build::Material(item.GetMaterials(),
                                                 {material.code, material.code, material.unit,
                                                  trelvo::commkit::DataConvert::Float2Text(material.quantity)},
                                                 1);
            node.Set(W::UnitWeight, material.unitWeight);
            node.Set(W::TransportType, u"塔材");
        }
        project.Recalculate();
    }

    // Replaces both libraries and destroys the ones loaded before. An environment holds plain
    // pointers to them, so it has to be created after the last call.
    void WriteRules(const char* bills, const char* rations)
    {
        trelvo::commkit::CFileToolkit::WriteFile(folder.Path(u"bills.txt"), bills);
        trelvo::commkit::CFileToolkit::WriteFile(folder.Path(u"rations.txt"), rations);
        billRules = CBillItemStatRuleLibFile::Load(folder.Path(u"bills.txt"));
        rationRules = IStatRuleLibFile::Load(folder.Path(u"rations.txt"));
    }

    CStatResultList Run(CStatSimpleEnvironment& environment)
    {
        CStatResultList results, second;
        context.getServiceAs<IAutoStatQuantityService>(u"service_statquantityservice")
            ->NewStatEngine()
            ->StatProjectQuantity(environment, results, second, *page);
        // None of these projects gives the engine anything for the second list, and each run
        // checks that on the way.
        EXPECT_TRUE(second.IsEmpty());
        return results;
    }

    orvane::framework::BundleContext context;
    TemporaryFolder folder;
    IBillProject project;
    // Points to the line page of the project above, which owns it.
    IItemLayerManager* page;
    std::unique_ptr<CBillItemStatRuleLibFile> billRules;
    std::unique_ptr<IStatRuleLibFile> rationRules;
};

TEST_F(LineStatisticsEngine, CountsAsByHandAndNamesItsSources)
{
    CStatSimpleEnvironment environment(project.GetKey(), rationRules.get(), billRules.get());
    const CStatResultList results = Run(environment);
    ASSERT_EQ(results.Results().size(), 2u);

    const StatBillResult& towers = results.Results()[0];
    EXPECT_EQ(towers.billCode, "T1");
    // Three towers with 2 t and one with 5 t make 11 t. The plates M2 do not count, since the rule
    // names M1 only.
    EXPECT_DOUBLE_EQ(towers.quantity, 3 * 2 + 1 * 5);
    ASSERT_EQ(towers.sources.size(), 2u);
    EXPECT_EQ(towers.sources[0].componentNumber, "N1");
    EXPECT_EQ(towers.sources[0].materialNumber, "M1");
    EXPECT_DOUBLE_EQ(towers.sources[0].quantity, 6);
    ASSERT_EQ(towers.rations.size(), 2u);
    EXPECT_EQ(towers.rations[0].code, "D1");
    // The 11 t of the bill times the factor 2.
    EXPECT_DOUBLE_EQ(towers.rations[0].quantity, 22);
    // 11 t of steel and three plates of 4 kg, half a kilometre by hand.
    EXPECT_EQ(towers.rations[1].code, "D9");
    EXPECT_DOUBLE_EQ(towers.rations[1].quantity, (11 + 3 * 0.004) * 0.5);

    const StatBillResult& strings = results.Results()[1];
    EXPECT_EQ(strings.billCode, "S1");
    EXPECT_DOUBLE_EQ(strings.quantity, 7);
    EXPECT_EQ(strings.rations.at(0).code, "D2");
    EXPECT_TRUE(environment.GetMaterialProblems().empty());
    EXPECT_EQ(environment.GetErrorReport().GetCount(), 0);
}

TEST_F(LineStatisticsEngine, ReportsAMaterialWithoutWeightOnceWithItsLikesAndAMissingBill)
{
    // Two more towers hold M2 without a weight. They make one problem, with the second material
    // listed as related; the M2 of N1 weighs 4 kg and stays out of it.
    Tower("塔", "N3", 2, {{"M2", "块", 1, 0}});
    Tower("塔", "N4", 1, {{"M2", "块", 1, 0}});
    WriteRules("清单 | 塔 | T1 | 数量=主材 | 主材=M1\n清单 | 串 | T7 | 数量=组件\n", kRationRules);
    CStatSimpleEnvironment environment(project.GetKey(), rationRules.get(), billRules.get());
    // An error left from before the run, which must be gone afterwards: the report may hold only
    // the missing bill.
    environment.OnStatError(u"上一次的提示");
    const CStatResultList results = Run(environment);

    ASSERT_EQ(environment.GetMaterialProblems().size(), 1u);
    const MaterialProblem& problem = environment.GetMaterialProblems()[0];
    EXPECT_EQ(problem.material->GetBillMatNode()->GetCode(), "M2");
    EXPECT_EQ(problem.related.size(), 1u);
    ASSERT_EQ(environment.GetErrorReport().GetCount(), 1);
    EXPECT_EQ(environment.GetErrorReport().GetErrorAt(0), "工程中没有清单T7，未录入其统计结果。");
    ASSERT_EQ(results.Results().size(), 1u);
}

// Each transport quota takes all that the towers carry by its own factor; a material whose transport type has no
// setting is left out of both, and its problem is told once.
TEST_F(LineStatisticsEngine, TwoTransportQuotasShareTheHaulAndATypeWithoutSettingIsToldOnce)
{
    for (const char* number : {"N3", "N4"}) {
        Tower("塔", number, 1, {{"M3", "t", 1, 0}});
        // Reaches the material that Tower has just added and gives it a transport type for which
        // the project has no setting.
        project.GetGroupwareCatalog().GetItems().GetLast()->GetMaterials().GetLast()->Set(W::TransportType, u"线材");
    }
    // The results are expected in the order of these lines, with the quota D1 between the two
    // transports.
    WriteRules(kBillRules, "运输 | T1 | D9\n定额 | T1 | D1 | 系数=2\n运输 | T1 | D8 | 系数=3\n");
    CStatSimpleEnvironment environment(project.GetKey(), rationRules.get(), billRules.get());
    const CStatResultList results = Run(environment);

    const std::vector<StatRationResult>& rations = results.Results().at(0).rations;
    ASSERT_EQ(rations.size(), 3u);
    // M3 adds nothing here for want of a distance, so the haul stays at 11.012 t times 0.5, or
    // 5.506, and D8 takes three times that.
    const double haul = (11 + 3 * 0.004) * 0.5;
    // All the tuples in the list must have one type, so the quantity is written 22.0 and not 22.
    for (const auto& [index, code, quantity] :
         {std::tuple{0, "D9", haul}, std::tuple{1, "D1", 22.0}, std::tuple{2, "D8", haul * 3}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(rations[index].code, code);
        EXPECT_DOUBLE_EQ(rations[index].quantity, quantity);
    }
    // One source for each material carried: M1 and M2 of N1, then M1 of N2. The plates come
    // second, with 0.012 t times 0.5 times the factor 3, or 0.018.
    ASSERT_EQ(rations[2].sources.size(), 3u);
    EXPECT_EQ(rations[2].sources[1].materialNumber, "M2");
    EXPECT_DOUBLE_EQ(rations[2].sources[1].quantity, 3 * 0.004 * 0.5 * 3);
    ASSERT_EQ(environment.GetErrorReport().GetCount(), 1);
    EXPECT_EQ(environment.GetErrorReport().GetErrorAt(0), "主材M3（M3）的运输类型“线材”没有运输设置，未统计其运输量。");
}

// A source names the texts of its records as they stand; one counted by the component alone names no material.
TEST_F(LineStatisticsEngine, ASourceNamesItsComponentAndMaterialAndOneByNumberNoMaterial)
{
    CStatSimpleEnvironment environment(project.GetKey(), rationRules.get(), billRules.get());
    const CStatResultList results = Run(environment);
    const StatSource& steel = results.Results().at(0).sources.at(1);
    const StatSource& string = results.Results().at(1).sources.at(0);
    for (const auto& [source, type, number, material] :
         {std::tuple{&steel, "塔", "N2", "M1"}, std::tuple{&string, "串", "X1", ""}}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(source->componentType, type);
        EXPECT_EQ(source->componentNumber, number);
        EXPECT_EQ(source->materialNumber, material);
        EXPECT_EQ(source->materialName, material);
        // Tower sets no component name, and the source leaves it empty instead of putting the
        // number in its place.
        EXPECT_EQ(source->componentName, "");
    }
}

// The engine asks between components, and what it had is dropped.
struct StoppedAtOnce final : CStatSimpleEnvironment {
    using CStatSimpleEnvironment::CStatSimpleEnvironment;
    bool HasStatStop() override { return true; }
};

TEST_F(LineStatisticsEngine, StopsWhenAsked)
{
    StoppedAtOnce environment(project.GetKey(), rationRules.get(), billRules.get());
    // Stopping is no error for the engine: it returns normally, with an empty result list.
    EXPECT_TRUE(Run(environment).IsEmpty());
}

TEST_F(LineStatisticsEngine, AFaultyRuleLibraryNamesItsLine)
{
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"another tag", "定额 | 塔 | T1\n"},
        {"an unknown count", "清单 | 塔 | T1 | 数量=长度\n"},
        {"no bill", "清单 | 塔\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trelvo::commkit::CFileToolkit::WriteFile(folder.Path(u"faulty.txt"), c.text);
        EXPECT_THROW(CBillItemStatRuleLibFile::Load(folder.Path(u"faulty.txt")), trelvo::Exception);
    }
    EXPECT_THROW(IStatRuleLibFile::Load(folder.Path(u"missing.txt")), trelvo::Exception);
}

class LineStatisticsDialogs : public UiTest {};

// Without the plug-in running there is no statistics service: that is a failure, and nothing goes in.
TEST_F(LineStatisticsDialogs, AMissingServiceIsAFailureAndInputsNothing)
{
    IBillProject project;
    CPrjCalAndSortCodeCmdManager commands(&project);
    CProjectStatQuantityDlg run(project.GetKey(), commands, nullptr, nullptr, nullptr, nullptr, nullptr,
                                *project.GetItemLayerManager(bpBillItemTypeEnum::Line));
    // The handler must be in place before DoModal, which returns only when the dialog has closed.
    ExpectDialog("统计工程量", [](UiWindow progress) { WaitUntilClosed(progress); });
    EXPECT_EQ(run.DoModal(), IDCANCEL);
    EXPECT_EQ(LastMessage(), (Message{"统计工程量", "统计工程量失败。\n没有可用的统计服务。"}));
    EXPECT_TRUE(run.HasFailed());
    EXPECT_EQ(commands.GetCommandCount(), 0u);
}

// An engine that counts until it is told to stop.
class EndlessEngine final : public IStatQuantityEngine {
public:
    void StatProjectQuantity(CStatSimpleEnvironment& environment, CStatResultList& results, CStatResultList&,
                             const IItemLayerManager&) override
    {
        // One result is there from the start, so the test can tell that a stopped run drops what
        // it had.
        results.Results().push_back({u"T1", 1});
        // The time limit ends the loop if the request to stop never arrives, so the test fails
        // instead of hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!environment.HasStatStop() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

class EndlessStatistics final : public IAutoStatQuantityService {
public:
    std::unique_ptr<IStatQuantityEngine> NewStatEngine() const override { return std::make_unique<EndlessEngine>(); }
};

// Esc asks the worker to stop; the dialog closes once it has, and what it had counted is dropped.
TEST_F(LineStatisticsDialogs, AStoppedRunSaysSoAndInputsNothing)
{
    orvane::framework::BundleContext context;
    // Registered under the name that the engine tests use for the real service, and before the
    // plug-in starts with this context.
    context.registerService(u"service_statquantityservice", trelvo::make_share<EndlessStatistics>());
    CKqBillQuantityEditorRCPPlugin plugin;
    plugin.start(&context);
    IBillProject project;
    CPrjCalAndSortCodeCmdManager commands(&project);
    CProjectStatQuantityDlg run(project.GetKey(), commands, nullptr, nullptr, nullptr, nullptr, nullptr,
                                *project.GetItemLayerManager(bpBillItemTypeEnum::Line));
    ExpectDialog("统计工程量", [](UiWindow progress) {
        // Esc is pressed only after the progress text is up, so it reaches a dialog that is
        // already showing the run.
        WaitUntil([&] { return progress.Find<os::Label>().GetText() == "正在统计工程量,请稍候..."; });
        Press("Esc");
        WaitUntilClosed(progress);
    });
    EXPECT_EQ(run.DoModal(), IDCANCEL);
    EXPECT_EQ(LastMessage(), (Message{"统计工程量", "您已取消统计工程量。"}));
    // A failed run returns IDCANCEL as well, so only these two flags tell a cancelled run from a
    // failure.
    EXPECT_TRUE(run.IsCancelled());
    EXPECT_FALSE(run.HasFailed());
    EXPECT_EQ(commands.GetCommandCount(), 0u);
    // Stopped while the context still exists, and so that the test which needs the plug-in not to
    // be running does not depend on the order of the tests.
    plugin.stop(&context);
}

TEST_F(LineStatisticsDialogs, TheRemarkWithoutItsFileSaysSo)
{
    TemporaryFolder folder;
    // The folder is new and empty, so the path leads to no file.
    CStatRemarkDlg remark(folder.Path(u"基本参数说明文件.rtf"));
    ExpectDialog("统计说明", [](UiWindow dialog) {
        // The failure is told in the text box of the dialog itself, which opens all the same and
        // is closed by its button.
        EXPECT_EQ(dialog.Find<os::RichEdit>().GetText(), "统计说明文件加载失败，请重新安装软件进行修复。");
        dialog.ClickButton("取消");
    });
    EXPECT_EQ(remark.open(), IDCANCEL);
}

} // namespace
