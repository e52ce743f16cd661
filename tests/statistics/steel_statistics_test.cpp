/*
 * Tests how steel is summed from the resource lines of quotas and led by rules to a bill and from
 * there to a quota. The fixture builds a small project and writes its own rule file; Ration adds
 * the input and Run recalculates, collects the quotas by layer and applies the rules. Amounts come
 * out in tonnes, while the lines consume kilograms. The last test reads the shipped rule file
 * instead.
 */
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/project_builder.h"
#include "platform/model/resources.h"
#include "statistics/steel_statistics.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// Two rules lead C1 and C2 into one bill, which has a quota; C3 has a bill only in a 2017 project.
constexpr char kRules[] = R"(<规则>
  <清单><BillItem Key="C1" SourceCode="B1" SourceLib="清单库" LeashCondition="[专业类型]=“变电”"/>
        <BillItem Key="C2" SourceCode="B1" SourceLib="清单库"/>
        <BillItem Key="C3" SourceCode="B3" SourceLib="清单库" LeashCondition="[清单规范]=“2017版” and [不存在]=“”"/>
        <BillItem Key="C3" SourceCode="B4" SourceLib="清单库"/></清单>
  <定额><RationItem Key="B1" SourceCode="D1" SourceLib="定额库"/><Other Key="B3" SourceCode="X"/></定额>
</规则>)";

// The layers are owned by the project, and top and lowest only point into it. Each test gets a
// fixture of its own, so changes to the project or its options do not reach the next test.
class SteelStatisticsTest : public testing::Test {
protected:
    SteelStatisticsTest() : project(BILLAPI_NewBillProject())
    {
        project->GetOption().SetProjectInfo(ProjectInfoEnum::PricingMode, CString(kBillPricing));
        project->GetOption().SetProjectInfo(ProjectInfoEnum::BillStandard, "2021版");
        top = &Build::Layer(*project, bpBillItemTypeEnum::Building, "建筑工程");
        lowest = &Build::Layer(*top, "主控楼");
        trelvo::access::CXmlDocument rules;
        rules.SetXmlString(CString(kRules));
        rules.SaveFile(folder.Path(u"rules.xmd"), trelvo::access::DocumentFormat::Xmdx);
    }

    // Each call adds a new bill with one quota below it, so two calls on a layer give two bills.
    // The returned quota can still be changed, as its coefficients are, as long as that happens
    // before Run.
    IWastRatNode& Ration(IItemLayerNode& layer, const CString& billQuantity, const CString& quantity,
                         std::vector<std::pair<CString, double>> lines)
    {
        IItemBillNode& bill = Build::Bill(layer, {"B0", "清单", "m3", billQuantity});
        IWastRatNode& ration = Build::Ration(bill.GetWastages(), {"D0", "定额", "m3", quantity});
        for (const auto& [code, consumption] : lines)
            Build::Line(ration, {bpResTypeEnum::Material, code, "钢材", "kg", consumption, 1});
        return ration;
    }

    CStatSteelRatItems Run(bool wholeProject = true, std::vector<IItemLayerNode*> layers = {})
    {
        // The quantities and coefficients were only just set by the tests, so they are calculated
        // through before the collector reads the project.
        project->Recalculate();
        CStatSteelAmountDlg collector(*project, bpBillItemTypeEnum::Building, std::move(layers), wholeProject);
        CStatSteelRatItems results;
        CSteelRatStatistic(*project, collector.GetRationMap(), results).Run(folder.Path(u"rules.xmd"));
        return results;
    }

    TemporaryFolder folder;
    std::unique_ptr<IBillProject> project;
    IItemLayerNode* top;
    IItemLayerNode* lowest;
};

TEST_F(SteelStatisticsTest, SumsByRuleTargetScaledByQuantityAndCoefficients)
{
    // No rule names C9, so its 7 kg are left out. With the coefficients set below, the quota gives
    // 10 * 1.2 * 0.5 = 6, and 6 * 150 kg make 0.9 t. The second quota adds 1 t.
    IWastRatNode& ration = Ration(*lowest, "1", "10", {{"C1", 100}, {"C2", 50}, {"C9", 7}});
    ration.Set(W::RationCoefficient, 1.2);
    ration.Set(W::MaterialCoefficient, 0.5);
    Ration(*lowest, "1", "2", {{"C1", 500}});
    // A steel quota that is already there consumes steel itself, and does not count.
    IWastRatNode& steel = Build::Ration(lowest->GetBills().GetAt(0)->GetWastages(), {"D1", "钢筋", "t", "3"});
    // Were this line counted, it would add 3 * 1000 / 1000 = 3 t and the sums would be 4.9 instead
    // of 1.9.
    Build::Line(steel, {bpResTypeEnum::Material, "C1", "钢材", "kg", 1000, 1});

    const CStatSteelRatItems results = Run();
    // (10 * 1.2 * 0.5) * (100 + 50) / 1000 + 2 * 500 / 1000
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].node, lowest);
    EXPECT_EQ(results[0].code, "B1");
    EXPECT_EQ(results[0].library, "清单库");
    EXPECT_EQ(results[0].kind, CStatSteelRatItem::kBill);
    EXPECT_DOUBLE_EQ(results[0].amount, 1.9);
    // The quota follows from the bill: C1 and C2 lead to B1, and B1 leads to D1, which takes over
    // the whole amount.
    EXPECT_EQ(results[1].code, "D1");
    EXPECT_EQ(results[1].kind, CStatSteelRatItem::kRation);
    EXPECT_DOUBLE_EQ(results[1].amount, 1.9);
}

TEST_F(SteelStatisticsTest, ConditionsPricingAndIdleBillsDecideWhatComes)
{
    // Rules for the same key are tried in file order, and the first whose condition holds is
    // taken: C3 gives B3 under 2017版 and otherwise B4. Neither B3 nor B4 has a RationItem, so no
    // quota follows and ration pricing gives an empty list. The amount is 1 * 100 / 1000 = 0.1.
    const struct {
        const char* name;
        CString standard, pricing, billQuantity;
        std::vector<std::pair<CString, double>> expected; // code and amount, in order
    } cases[] = {
        {"an unmet condition falls to the next rule", "2021版", CString(kBillPricing), "1", {{"B4", 0.1}}},
        {"a met one with a name that is not known", "2017版", CString(kBillPricing), "1", {{"B3", 0.1}}},
        {"ration pricing gives quotas only", "2021版", CString(kRationPricing), "1", {}},
        {"a bill of quantity 0 counts nothing, yet gives its results",
         "2021版",
         CString(kBillPricing),
         "0",
         {{"B4", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the bills of the earlier cases would stay in the layer and be summed along
        // with the new one.
        lowest->GetBills().Clear();
        project->GetOption().SetProjectInfo(ProjectInfoEnum::BillStandard, c.standard);
        project->GetOption().SetProjectInfo(ProjectInfoEnum::PricingMode, c.pricing);
        Ration(*lowest, c.billQuantity, "1", {{"C3", 100}});
        std::vector<std::pair<CString, double>> got;
        for (const CStatSteelRatItem& result : Run())
            got.emplace_back(result.code, result.amount);
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(SteelStatisticsTest, QuotasThatALayerHoldsWithoutBillsCountInFull)
{
    IItemLayerNode& wall = Build::Layer(*top, "围墙");
    // The quota hangs on the layer itself, so there is no bill whose quantity could rule it out. 2
    // * 500 / 1000 gives 1 t, for the bill B1 and for the quota D1 alike.
    IWastRatNode& ration = Build::Ration(wall.GetWastages(), {"D0", "定额", "m3", "2"});
    Build::Line(ration, {bpResTypeEnum::Material, "C2", "钢材", "kg", 500, 1});

    const CStatSteelRatItems results = Run(false, {&wall});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].node, &wall);
    EXPECT_EQ(results[0].code, "B1");
    EXPECT_DOUBLE_EQ(results[0].amount, 1);
    EXPECT_DOUBLE_EQ(results[1].amount, 1);
}

TEST_F(SteelStatisticsTest, OnlyLowestLayersAreReadAndEachOnce)
{
    IItemLayerNode& other = Build::Layer(*top, "综合楼");
    Ration(*lowest, "1", "1", {{"C1", 1000}});
    Ration(other, "1", "1", {{"C2", 2000}});
    // A quota without resource lines is not collected, which is why the first layer has one entry
    // below although its bill holds two quotas.
    Build::Ration(lowest->GetBills().GetAt(0)->GetWastages(), {"D0", "无资源", "m3", "1"});

    // The view names a layer once for each selected row.
    CStatSteelAmountDlg collector(*project, bpBillItemTypeEnum::Building, {lowest, top, lowest}, false);
    const RationMap& rations = collector.GetRationMap();
    ASSERT_EQ(rations.Entries().size(), 2u);
    EXPECT_EQ(rations.Entries()[0].first, lowest);
    EXPECT_EQ(rations.Entries()[0].second.size(), 1u);
    EXPECT_EQ(rations.Entries()[1].first, &other);
}

TEST_F(SteelStatisticsTest, ARuleFileThatCannotBeReadIsRefusedWithItsNameAndWhy)
{
    const std::string whole = trelvo::commkit::CFileToolkit::ReadFile(folder.Path(u"rules.xmd"));
    // The fixture's good file cut in half: it exists and can be opened, but its content is
    // incomplete.
    trelvo::commkit::CFileToolkit::WriteFile(folder.Path(u"cut.xmd"), whole.substr(0, whole.size() / 2));
    trelvo::commkit::CFileToolkit::CreateDirectoryW(folder.Path(u"folder.xmd"));
    for (const char* name : {"missing.xmd", "cut.xmd", "folder.xmd"}) {
        SCOPED_TRACE(name);
        const CString path = folder.Path(CString(name));
        try {
            const CSteelRatStatRuleLib rules(path);
            // Reached only when the constructor did not throw, so a rule file that is accepted
            // fails the test.
            ADD_FAILURE() << "read";
        } catch (const trelvo::Exception& refusal) {
            EXPECT_TRUE(refusal.GetMessage().StartsWith(u"无法读取钢筋定额统计规则库“" + path + u"”："))
                << refusal.GetMessage();
        }
    }
    // A missing condition tree counts as not met.
    EXPECT_FALSE(EvaluateLeashCondition(nullptr, {}));
}

TEST(SteelRuleLibrary, TheShippedOneLeadsRoundBarIntoItsBillAndQuota)
{
    VrQdProjectLib::IBillProject project;
    const CSteelRatStatRuleLib shipped(
        bill::toolkit::CPrjInfoToolkit::GetPluginProjectAssistantFile(project, kSteelRuleLibraryFileName));
    const SteelConditions substation{{u"专业类型", u"变电"}};
    const SteelRatStatRule* bill = shipped.FindBillItemRule(u"C0101", substation);
    // An assertion that ends the test, because the lines below read through the pointer.
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->SourceCode, "BJ0411");
    EXPECT_EQ(shipped.FindBillItemRule(u"C0102", {{u"专业类型", u"线路"}}), nullptr);
    // The source code of the bill rule is the key of the quota rule, the same chain as from B1 to
    // D1 in the small rule file.
    ASSERT_NE(shipped.FindRationItemRule(bill->SourceCode, substation), nullptr);
}

} // namespace
