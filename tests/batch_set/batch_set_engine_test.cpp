// Grouping like records and applying the options to them, on figures worked out by hand.
#include "batch_set/batch_set_appliers.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/item_bill.h"
#include "platform/model/purchases.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"
#include "support/small_project.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// Two bills with the same code hold one quota each, 5 and 3 in quantity, and a further bill is
// left empty for the tests to fill. All stand under the trench of SmallProject.
struct BatchSetEngine : testing::Test, SmallProject {
    BatchSetEngine()
    {
        // The member hides the one of the same name in SmallProject: plain `trench` is this bill,
        // and SmallProject::trench is the node above it.
        trench = &Build::Bill(*SmallProject::trench, {"BJ0402", "沟道", "m3", "8"});
        for (const char* formula : {"(5)*10/10", "(3)*10/10"}) {
            IItemBillNode& bill = Build::Bill(*SmallProject::trench, {"BJ0403", "沟槽", "m3", "1"});
            trenches.push_back(&Build::Ration(bill.GetWastages(), {"YX1-9", "挖沟槽", "10m3", formula}));
        }
        project->Recalculate();
    }

    bool Apply(BatchSetKind kind, const BatchSetRows& rows, BatchSetChanges changes)
    {
        return CreateBatchSetApplier(kind, *project, manager)->Apply(rows, changes);
    }
    BatchSetRows RowsOf(IBillNode* node, BatchSetKind kind)
    {
        // The browser stays in the fixture because a test may ask it for rows of another kind
        // later. The next call replaces it.
        browser = std::make_unique<CBatchSetNodeBrowser>(node, *project, kind != BatchSetKind::Concrete);
        return browser->GetRows(kind);
    }

    IItemBillNode* trench;
    std::vector<IWastRatNode*> trenches;
    CPrjCmdCaclNoWait manager{project.get()};
    std::unique_ptr<IBatchSetBrowser> browser;
};

TEST_F(BatchSetEngine, LikeQuotasShareOneRowAndOneUndoTakesTheirUpdateBack)
{
    const BatchSetRows rows = RowsOf(SmallProject::trench, BatchSetKind::Rations);
    // The quotas stand in different bills but agree in code, name and unit, so they fall into one
    // row with the quantity 5 + 3 = 8.
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0]->GetNodeCount(), 2);
    EXPECT_DOUBLE_EQ(rows[0]->GetQuantity(), 8);

    // Each quota is scaled by itself and the sum is not shared out: 5 * 1.2 = 6 and 3 * 1.2 = 3.6.
    ASSERT_TRUE(Apply(BatchSetKind::Rations, rows, {{u"调整工程量系数", u"1.2", true}}));
    EXPECT_DOUBLE_EQ(trenches[0]->GetQuantity(), 6);
    EXPECT_DOUBLE_EQ(trenches[1]->GetQuantity(), 3.6);
    ASSERT_TRUE(Apply(BatchSetKind::Rations, rows, {{u"人工系数", u"1.15", true}}));
    EXPECT_DOUBLE_EQ(trenches[0]->GetLabourCoefficient(), 1.15);
    EXPECT_DOUBLE_EQ(trenches[1]->GetLabourCoefficient(), 1.15);

    // Each Apply is one undo step however many quotas it changed. The steps come back in reverse,
    // first the labour coefficient and then the quantity.
    manager.UndoLast();
    EXPECT_DOUBLE_EQ(trenches[1]->GetLabourCoefficient(), 1);
    manager.UndoLast();
    EXPECT_DOUBLE_EQ(trenches[0]->GetQuantity(), 5);
    EXPECT_DOUBLE_EQ(trenches[1]->GetQuantity(), 3);
}

TEST_F(BatchSetEngine, QuotaCoefficientsMultiplyOrAreOverwritten)
{
    pouring->Set(W::LabourCoefficient, 0.85);
    // Only the first row is passed on, and the assertion below makes sure that it is the one with
    // the quota whose coefficient was just set.
    const BatchSetRows rows = {RowsOf(foundation, BatchSetKind::Rations).at(0)};
    ASSERT_EQ(rows[0]->GetNode(0), pouring);
    // With the flag set the value multiplies what is there, 0.85 * 1.2 = 1.02; without it the
    // second call puts 1.2 in its place, whatever stood there.
    ASSERT_TRUE(Apply(BatchSetKind::Rations, rows, {{u"人工系数", u"1.2", true}}));
    EXPECT_DOUBLE_EQ(pouring->GetLabourCoefficient(), 1.02);
    ASSERT_TRUE(Apply(BatchSetKind::Rations, rows, {{u"人工系数", u"1.2", false}}));
    EXPECT_DOUBLE_EQ(pouring->GetLabourCoefficient(), 1.2);
}

// Scaffolding goes with concrete cast in place; pumping, mixing on site and fair-faced concrete with a quota that pours
// concrete, the last only when it is precast.
TEST_F(BatchSetEngine, ConcreteOptionsReachOnlyTheQuotasThatTheyConcern)
{
    const struct {
        ConcreteUse use;
        ConcreteWork work;
        bool scaffolding, pumped, fairFaced;
    } cases[] = {
        {ConcreteUse::CastInPlace, ConcreteWork::Pours, true, true, false},
        {ConcreteUse::Precast, ConcreteWork::Pours, false, true, true},
        {ConcreteUse::Precast, ConcreteWork::None, false, false, false},
        {ConcreteUse::CastInPlace, ConcreteWork::None, true, false, false},
        {ConcreteUse::None, ConcreteWork::None, false, false, false},
    };
    const BatchSetRows rows = RowsOf(SmallProject::trench, BatchSetKind::Rations);
    for (const auto& [use, work, scaffolding, pumped, fairFaced] : cases) {
        // Names the case in a failure message, with the use in the tens and the work in the units.
        SCOPED_TRACE(static_cast<int>(use) * 10 + static_cast<int>(work));
        for (IWastRatNode* ration : trenches) {
            ration->Set(W::Concrete, use);
            ration->Set(W::ConcreteWork, work);
            // The same two quotas serve for every case, so the flags are cleared first; a flag
            // left from the case before would look like an option that had reached the quota.
            for (const W field : {W::Scaffolding, W::Pumped, W::FairFaced})
                ration->Set(field, false);
        }
        // Apply succeeds even when none of the three options concerns the quota, so the flags have
        // to be read to see what was changed.
        ASSERT_TRUE(Apply(BatchSetKind::Rations, rows,
                          {{u"脚手架", u"1", false}, {u"泵车浇制", u"是", false}, {u"清水混凝土", u"是", false}}));
        EXPECT_EQ(trenches[0]->HasScaffolding(), scaffolding);
        EXPECT_EQ(trenches[0]->IsPumped(), pumped);
        EXPECT_EQ(trenches[0]->IsFairFaced(), fairFaced);
    }
}

// A quota of a file that did not keep whether it pours concrete takes that from its indicator.
TEST(ConcreteWork, FollowsTheIndicatorUntilItIsKnown)
{
    IWastRatNode ration;
    EXPECT_FALSE(ration.HasConcreteWork());
    ration.Set(W::Concrete, ConcreteUse::Precast);
    EXPECT_TRUE(ration.HasConcreteWork());
    // A value that was set outranks the indicator, which still says precast here.
    ration.Set(W::ConcreteWork, ConcreteWork::None);
    EXPECT_FALSE(ration.HasConcreteWork());
}

TEST_F(BatchSetEngine, ScaledFormulasKeepTheirSignAndUnit)
{
    const struct {
        CString value;
        bool multiply;
        CString formula;
    } cases[] = {{u"-2", false, u"(5)/(-2)*10/10"}, {u"1.5", true, u"(5)*1.5*10/10"}};
    // The results are compared and not the texts: 5 / -2 = -2.5 and 5 * 1.5 = 7.5. The factor
    // 10/10 belongs to the unit 10m3 and has to survive the scaling.
    for (const auto& [value, multiply, formula] : cases) {
        const CString scaled = ScaledFormula(*trenches[0], value, multiply);
        EXPECT_DOUBLE_EQ(*EvaluateFormula(scaled), *EvaluateFormula(formula)) << scaled;
    }
}

TEST_F(BatchSetEngine, EquipmentPricesAreScaledBeforeTheyAreConverted)
{
    IWastEquipNode& breaker = Build::Equipment(trench->GetWastages(), {"SB201", "断路器", "台", "2"}, 10);
    breaker.Set(W::MarketPriceWithTax, 11.3);
    const BatchSetRows rows = RowsOf(trench, BatchSetKind::Equipment);
    ASSERT_EQ(rows.size(), 1U);
    // For this option an unset flag means division, unlike the coefficients of a quota, where it
    // means overwriting.
    const auto apply = [&](const char16_t* op) {
        return Apply(BatchSetKind::Equipment, rows,
                     {{u"单价(系数)", u"2", CString(op) == u"*"}, {u"价格换算", u"更新：含税价,13", false}});
    };
    // Scaled first, the price is 10 * 2 = 20 and with 13 percent tax 22.6. Converted first, the
    // price with tax would have stayed at 11.3.
    ASSERT_TRUE(apply(u"*"));
    EXPECT_DOUBLE_EQ(breaker.GetMarketPrice(), 20);
    EXPECT_DOUBLE_EQ(breaker.GetMarketPriceWithTax(), 22.6);
    // Takes the price back to 10, so the division starts from the same figure: 10 / 2 = 5, and 5 *
    // 1.13 = 5.65.
    manager.UndoLast();
    ASSERT_TRUE(apply(u"/"));
    EXPECT_DOUBLE_EQ(breaker.GetMarketPrice(), 5);
    EXPECT_DOUBLE_EQ(breaker.GetMarketPriceWithTax(), 5.65);
}

TEST_F(BatchSetEngine, APriceWithoutTaxComesFromThePriceWithTax)
{
    // 9000 deliberately does not fit 11300, so the expected 10000 can only come from 11300 / 1.13.
    IWastEquipNode& breaker = Build::Equipment(trench->GetWastages(), {"SB201", "断路器", "台", "2"}, 9000);
    breaker.Set(W::MarketPriceWithTax, 11300);
    ASSERT_TRUE(Apply(BatchSetKind::Equipment, RowsOf(trench, BatchSetKind::Equipment),
                      {{u"价格换算", u"更新：不含税价,13", false}}));
    EXPECT_DOUBLE_EQ(breaker.GetMarketPrice(), 10000);
}

TEST_F(BatchSetEngine, MaterialsGroupBySubRecordsAndSkipDeletedAndLockedOnes)
{
    IWastageManager& records = trench->GetWastages();
    Build::Material(records, {"ZC01", "钢筋", "t", "1"}, 4000);
    IWastMatNode& composite = Build::Material(records, {"ZC01", "钢筋", "t", "2"}, 4000);
    Build::Material(composite.GetSubRecords(), {"ZC02", "圆钢", "t", "1"}, 3000);
    // Alike in code, name, unit and price with the first material, this one and the one in the
    // locked bill would join its row if they were not skipped.
    Build::Material(records, {"ZC01", "钢筋", "t", "3"}, 4000).Set(W::Deleted, true);
    IItemBillNode& locked = Build::Bill(*SmallProject::trench, {"BJ0404", "锁定", "m3", "1"});
    Build::Material(locked.GetWastages(), {"ZC01", "钢筋", "t", "4"}, 4000);
    Build::Equipment(locked.GetWastages(), {"SB201", "断路器", "台", "1"}, 10);
    locked.Set(W::Locked, true);
    project->Recalculate();

    const BatchSetRows materials = RowsOf(SmallProject::trench, BatchSetKind::MainMaterials);
    // One row is for the plain material, which counts a single node, and one for the composite:
    // its sub-record keeps it apart although its own figures are the same.
    ASSERT_EQ(materials.size(), 2U);
    EXPECT_EQ(materials[0]->GetNodeCount(), 1);
    EXPECT_EQ(materials[1]->GetChildCount(), 1);
    // The only equipment that this test adds stands in the locked bill, and one row is expected
    // all the same.
    EXPECT_EQ(browser->GetRows(BatchSetKind::Equipment).size(), 1U);
    // An index outside the range gives null, whether it is one past the end or negative.
    EXPECT_EQ(materials[1]->GetChild(1), nullptr);
    EXPECT_EQ(materials[1]->GetNode(-1), nullptr);
}

TEST_F(BatchSetEngine, UnTickedRowsKeepTheirValues)
{
    IWastEquipNode& a = Build::Equipment(trench->GetWastages(), {"SB201", "断路器", "台", "1"}, 10);
    IWastEquipNode& b = Build::Equipment(trench->GetWastages(), {"SB203", "隔离开关", "台", "1"}, 10);
    const BatchSetRows rows = RowsOf(trench, BatchSetKind::Equipment);
    // The two differ in code and so have a row each. The second row goes to Apply with the first
    // but is not ticked, so only the first price becomes 10 * 3 = 30.
    rows[1]->SetCheck(false);
    ASSERT_TRUE(Apply(BatchSetKind::Equipment, rows, {{u"单价(系数)", u"3", true}}));
    EXPECT_DOUBLE_EQ(a.GetMarketPrice(), 30);
    EXPECT_DOUBLE_EQ(b.GetMarketPrice(), 10);
}

TEST_F(BatchSetEngine, AnEmptyPurchaseFormulaIsNotScaled)
{
    const std::pair<bpResTypeEnum, BatchSetKind> kinds[] = {
        {bpResTypeEnum::MainMaterial, BatchSetKind::PurchasedMaterials},
        {bpResTypeEnum::Equipment, BatchSetKind::PurchasedEquipment},
    };
    for (const auto& [kind, page] : kinds) {
        SCOPED_TRACE(static_cast<int>(page));
        // The two records differ only in their formulas. The empty one has to stay empty, since a
        // factor put after nothing is no formula, while the other becomes 4 * 1.5 = 6.
        auto& empty = static_cast<PurchasedRecord&>(Build::Purchase(*project, kind, {"ZC01", "钢筋", "t", ""}, 10));
        auto& given = static_cast<PurchasedRecord&>(Build::Purchase(*project, kind, {"ZC01", "钢筋", "t", "4"}, 10));
        project->Recalculate();
        // The browser wants the list that holds the records. The cast to a reference throws if
        // that list is of another type.
        CBatchSetPurNodeBrowser purchases(dynamic_cast<IMatAndEquipManager&>(*empty.GetList()), *project);
        ASSERT_TRUE(Apply(page, purchases.GetRows(page), {{u"调整工程量系数", u"1.5", true}}));
        EXPECT_EQ(empty.GetFormula(), u"");
        EXPECT_DOUBLE_EQ(given.GetQuantity(), 6);
    }
}

// The command runs and the views hear of it, but it changed nothing, so it is no undo step.
TEST_F(BatchSetEngine, AnEmptyChangeListStillRunsOneCommand)
{
    struct Listener : trelvo::commkit::CommandCompleteNotify {
        void CommandExecuteComplate(trelvo::commkit::CommandBase*) override { ++executed; }
        int executed = 0;
    } listener;
    manager.AddComplateNotify(&listener);
    ASSERT_TRUE(Apply(BatchSetKind::Rations, RowsOf(SmallProject::trench, BatchSetKind::Rations), {}));
    EXPECT_EQ(listener.executed, 1);
    EXPECT_EQ(manager.GetCommandCount(), 0U);
}

// Both batch pages refuse a price conversion by these rates.
TEST(VatRates, AreNumbersAboveMinusOneHundred)
{
    // Taking the tax out divides by 1 + rate / 100. That is 1.13 for 13 and still 0.0001 for
    // -99.99, but zero for -100 and negative for -150.
    const std::pair<const char16_t*, bool> cases[] = {{u"13", true},    {u"0", true},     {u"-99.99", true},
                                                      {u"-100", false}, {u"-150", false}, {u"", false},
                                                      {u"abc", false}};
    for (const auto& [rate, valid] : cases)
        EXPECT_EQ(IsValidVatRate(rate), valid) << CString(rate);
}

} // namespace
