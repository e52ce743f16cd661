/*
 * Checks the cost figures of a small project against amounts worked by hand, then checks the
 * incremental calculation against one made from nothing. The tests edit rows as a user would,
 * through a helper that sets a text and recalculates, and read the figures of the edited row and
 * of the rows above it. Where plain setters or additions prepare a case, a recalculating edit or
 * an explicit recalculation follows before the figures are read. The last part applies random
 * edits: the project must keep showing the figures of a freshly calculated clone, and undoing the
 * whole stack must bring back the entries and figures of the start.
 */
#include "platform/foundation/exception.h"
#include "platform/model/browsers.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/quantity_formula.h"
#include "support/saved_entries.h"
#include "support/small_project.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using L = ItemLayerNodeEnum;
using Info = ProjectInfoEnum;

namespace {

// The test framework builds a new fixture for each test, so the edits of one test never reach the
// figures that another one expects.
struct Estimate : testing::Test, SmallProject {
    // Expects the edit to be accepted, so it suits only fields that can be typed into; a refusal
    // is tested with SetText itself. Because it recalculates at once, it also brings in whatever
    // plain Set or Add calls were made just before it, which is why it stands last in a group of
    // changes.
    void Type(IBillNode& node, NamedEnum auto field, const CString& text)
    {
        EXPECT_TRUE(node.SetText(field, text));
        project->Recalculate();
    }

    void SetInfo(Info key, const CString& value)
    {
        project->GetOption().SetProjectInfo(key, value);
        project->Recalculate();
    }

    // Takes the bare name of a fee and puts the prefix of the fee table before it. The values are
    // per unit of the row, not for its whole quantity.
    static double Fee(const EstimateRow& row, const CString& name) { return row.GetNamedValue(u"@工程取费." + name); }

    // The kind and the coefficient are set silently and the tick comes last, so the one
    // recalculation sees a complete adjustment. The returned item lets a test change or untick it
    // later.
    IRatAdjustXsItem& Tick(IWastRatNode& ration, std::u16string_view type, RatAdjustXsEnum field, const CString& text)
    {
        IRatAdjustXsItem& item = ration.GetAdjustments().Add();
        item.Set(RatAdjustXsEnum::Type, type);
        item.Set(field, text);
        Type(item, RatAdjustXsEnum::Ticked, "1");
        return item;
    }
};

// The figures of docs/calculation.md, exact to the last bit.
TEST_F(Estimate, ComesOutAsWorkedByHand)
{
    EXPECT_EQ(pouring->GetQuantity(), 2);
    EXPECT_EQ(pouring->GetResources().GetAt(1)->GetBudgetPrice(), 240.50);
    EXPECT_EQ(pouring->GetLabourCost(), 916.30);
    EXPECT_EQ(pouring->GetMaterialCost(), 2429.05);
    EXPECT_EQ(pouring->GetMachineCost(), 10.43);
    // The three costs are per unit: 916.30 + 2429.05 + 10.43 = 3355.78, twice that is 6711.56. The
    // remaining 224.40 is a price difference of 12 on each of the 18.7 units of labour, and spread
    // over the bill's 20 it is the 11.22 of 价差 below.
    EXPECT_EQ(pouring->GetTotal(), 6935.96);
    EXPECT_EQ(pouring->GetResources().GetAt(0)->GetQuantity(), 18.7);
    EXPECT_EQ(formwork->GetTotal(), 1713.60);
    EXPECT_EQ(ironwork->GetTotal(), 651.63);

    // Each amount is rounded before the next one uses it. 143.23 + 276.99 + 1.04 + 32.58 give the
    // 453.84 of 直接费, and with 25.97, 23.99 and 11.22 added the 综合单价 is 515.02. A sum over
    // unrounded parts could differ in the last digit.
    const std::pair<CString, double> fees[] = {
        {"人工费", 143.23},    {"材料费", 276.99}, {"机械费", 1.04}, {"主材费", 32.58},    {"直接费", 453.84},
        {"企业管理费", 25.97}, {"利润", 23.99},    {"价差", 11.22},  {"综合单价", 515.02}, {"全口径费用", 600.40}};
    for (const auto& [name, amount] : fees)
        EXPECT_EQ(Fee(*foundation, name), amount) << name;
    // The total is the rounded unit price times the quantity, 515.02 * 20. The root then adds the
    // other bill, 6.70 * 250 = 1675, to reach 11975.40.
    EXPECT_EQ(foundation->GetTotal(), 10300.40);
    EXPECT_EQ(excavation->GetUnitPrice(), 6.70);
    EXPECT_EQ(root->GetTotal(), 11975.40);
    EXPECT_EQ(root->GetText(W::LabourCost), "3354.6");
}

TEST_F(Estimate, QuantitiesAndTotalsFollowThePrecisionSettings)
{
    // As a double, 2.675 lies slightly below its decimal value, so rounding the binary value would
    // give 2.67. The 2.68 below demands rounding by the decimal digits. Before the setting is
    // turned on, the quantity stays as typed.
    Type(*excavation, W::Quantity, "2.675");
    EXPECT_EQ(excavation->GetQuantity(), 2.675);
    SetInfo(Info::PrecisionByUnit, kYes);
    EXPECT_EQ(excavation->GetQuantity(), 2.68);

    // Whole digits for totals turn 10300.40 into 10300 and must leave the unit price with its own
    // two decimals.
    Type(project->GetOption().GetPrecisionManager().GetProjectRecord(), PrecisionRecordSetEnum::TotalDigits, "整数");
    EXPECT_EQ(foundation->GetTotal(), 10300);
    EXPECT_EQ(foundation->GetUnitPrice(), 515.02);

    // A division by zero, a broken formula and an empty one all count as quantity 0, so the total
    // falls to 0 and no exception leaves the calculation.
    for (const char* faulty : {"1/0", "2*(", ""}) {
        Type(*foundation, W::Formula, faulty);
        EXPECT_EQ(foundation->GetTotal(), 0) << faulty;
    }
}

TEST_F(Estimate, TickedAdjustmentsCombineInOrderAndLeaveTheBookValuesAlone)
{
    // The base consumption is 2. The added 120% makes it 2.4, the multiplier 2 makes it 4.8, and
    // the third formula leaves it there, so its n counts as 0. At a price of 98, 4.8 gives the
    // 470.40 of labour.
    IWastRatRcjRecord& labour = *digging->GetResources().GetAt(0);
    Tick(*digging, kAddingAdjustment, RatAdjustXsEnum::Labour, "120%");
    IRatAdjustXsItem& doubling = Tick(*digging, kMultiplyingAdjustment, RatAdjustXsEnum::Labour, "2");
    Tick(*digging, kMultiplyingAdjustment, RatAdjustXsEnum::Labour, "1+0.1*n");
    EXPECT_EQ(labour.GetConsumption(), 4.8);
    EXPECT_EQ(digging->GetLabourCost(), 470.40);

    // Here the tick comes before the codes: the inner call ticks and recalculates, and the outer
    // one then names the resources and recalculates again. The adjustment has to pick up codes
    // that arrive after it was ticked.
    Type(Tick(*digging, kResourceAdjustment, RatAdjustXsEnum::Consumption, "数量+0.1"), RatAdjustXsEnum::ResourceCodes,
         "J09,J0101");
    EXPECT_EQ(digging->GetMachineCost(), 460);

    // Unticking the doubling alone takes 4.8 back to 2.4. The base stays 2 throughout, which shows
    // that the adjusted value is derived anew from the base and not written over it.
    Type(doubling, RatAdjustXsEnum::Ticked, "0");
    EXPECT_EQ(labour.GetConsumption(), 2.4);
    EXPECT_EQ(labour.GetBaseConsumption(), 2);
}

TEST_F(Estimate, SubRecordsFollowTheirParent)
{
    // In a sub-record's formula 数量 stands for the quantity of its parent, so the bolts follow the
    // ironwork: 2 * 100 = 200, and at 1.5 they cost 300.
    IWastMatNode& bolts = Build::Material(ironwork->GetSubRecords(), {"", "螺栓", "套", "(2)*数量"}, 1.5);
    IWastMatNode& pipe = Build::Material(pouring->GetSubRecords(), {"", "套管", "m", "数量*定额系数*3"}, 10);
    Type(*ironwork, W::Quantity, "100");
    Type(*pouring, W::RationCoefficient, "1.5");

    EXPECT_EQ(bolts.GetQuantity(), 200);
    // The parent's total is now that of its sub-record, 300, so a price typed on the parent would
    // have no effect; the last line expects such an edit to be refused.
    EXPECT_EQ(ironwork->GetTotal(), 300);
    // 2 * 1.5 * 3 = 9 pipes at 10 make 90. Together with the 300 of the ironwork the bill holds
    // 390 of main material, so sub-records of a ration count in the bill as well.
    EXPECT_EQ(pipe.GetQuantity(), 9);
    EXPECT_EQ(foundation->GetCosts()[CostPart::MainMaterial], 390);
    EXPECT_FALSE(ironwork->SetText(W::MarketPrice, "9"));
}

// Rows that share a text share its analysis, and each still gets the value of its own variables.
TEST(QuantityFormula, EachEvaluationTakesItsOwnVariables)
{
    // An empty optional means that the formula has no value. Without strict, a variable that was
    // not given counts as 0, as in 0.5 + 0 * 2 = 0.5; with strict it makes the evaluation fail.
    struct Case {
        const char16_t* formula;
        FormulaVariables variables;
        std::optional<double> value;
    };
    // The repeats matter, for a text met again can be answered from the analysis made the first
    // time. A faulty text must fail again, 2/数量 must give 0.5 after it had no value at 0, and the
    // full-width formula must still give 8 after a failure in between.
    const Case cases[] = {
        {u"数量*2", {.quantity = 3}, 6},
        {u"数量*2", {.quantity = 5}, 10},
        {u"定额系数+材料系数*数量", {.quantity = 2, .rationCoefficient = 1.5, .materialCoefficient = 3}, 7.5},
        {u"定额系数+材料系数*数量", {.quantity = 2, .rationCoefficient = 0.5}, 0.5},
        {u"定额系数+材料系数*数量", {.quantity = 2, .strict = true}, std::nullopt},
        {u"数量+长度", {.quantity = 4}, 4},
        {u"数量+长度", {.quantity = 4, .strict = true}, std::nullopt},
        {u"数量/2", {.quantity = 0}, 0},
        {u"2/数量", {.quantity = 0}, std::nullopt},
        {u"2/数量", {.quantity = 4}, 0.5},
        {u"（3＋1）×2", {}, 8},
        {u"2*(", {}, std::nullopt},
        {u"2*(", {}, std::nullopt},
        {u"（3＋1）×2", {}, 8},
        {u"1/0", {}, std::nullopt},
        {u"1/0", {}, std::nullopt},
        {u"", {}, 0},
    };
    // The cases run in the order of the table, because a later one relies on the same text having
    // been evaluated before.
    for (const Case& one : cases)
        EXPECT_EQ(Evaluate(one.formula, one.variables), one.value) << CString(one.formula).ToUtf8();
}

TEST_F(Estimate, WhatCountsTowardsAUnitPrice)
{
    // Two pumps at 5000 with 1.5% freight cost 10150. Over the bill's 250 that is 40.60, shown
    // under its own fee name, while the unit price stays 6.70.
    IWastEquipNode& pump = Build::Equipment(excavation->GetWastages(), {"", "水泵", "台", "2"}, 5000);
    Type(pump, W::FreightRate, "1.5");
    EXPECT_EQ(pump.GetTotal(), 10150);
    EXPECT_EQ(excavation->GetUnitPrice(), 6.70);
    EXPECT_EQ(Fee(*excavation, "设备购置费"), 40.60);

    // A ration that takes no fees still adds its own cost, so the price falls to 5.41; a deleted
    // one adds nothing. With no live record left, the price typed on the bill takes effect: 8 *
    // 250 = 2000.
    Type(*digging, W::FeeType, "不取费");
    EXPECT_EQ(excavation->GetUnitPrice(), 5.41);
    Type(*digging, W::Deleted, "1");
    EXPECT_EQ(excavation->GetUnitPrice(), 0);
    Type(*excavation, W::Price, "8");
    EXPECT_EQ(excavation->GetTotal(), 2000);
    Type(*excavation, W::Deleted, "1");
    EXPECT_EQ(root->GetTotal(), foundation->GetTotal());

    // Material marked 甲供 leaves the bill's material fee until the project setting brings it back.
    Type(*ironwork, W::Supplier, "甲供");
    EXPECT_EQ(Fee(*foundation, "主材费"), 0);
    SetInfo(Info::OwnerMaterialInUnitPrice, kYes);
    EXPECT_EQ(Fee(*foundation, "主材费"), 32.58);
    // The ironwork rises from 651.63 to 736.89 without an edit of the row, so a change of the tax
    // method has to reach the prices of the records themselves.
    SetInfo(Info::TaxMethod, "简易计税");
    EXPECT_EQ(ironwork->GetTotal(), 736.89);
}

TEST_F(Estimate, ScaffoldingConcreteAndTerrainSettingsReachTheQuotas)
{
    // The rate is applied to one unit and rounded before the quantity: 5% of 916.30 is 45.815,
    // rounded to 45.82, and twice that is 91.64. Taken from the whole labour cost of 1832.60 it
    // would be 91.63.
    SetInfo(Info::ScaffoldingRate, "5");
    Type(*pouring, W::Scaffolding, "1");
    EXPECT_EQ(pouring->GetCosts()[CostPart::Scaffolding], 91.64);
    Type(*pouring, W::Pumped, "1");
    EXPECT_EQ(pouring->GetMaterialCost(), 2629.05);

    // The increase is weighted by the share of the terrain: 20% on 50% of the line adds 10%, so
    // 196 becomes 215.60. The ratio is typed last, after the ration is in place, so that one
    // recalculation sees everything.
    IBillZhXsRecord& terrain = project->GetOption().GetTerrainTable().Add();
    terrain.Set(ZhDxBlSetEnum::RationCodes, "YX1-,YX2-");
    terrain.Set(ZhDxBlSetEnum::HillsIncrease, 20);
    IItemLayerNode& line = Build::Layer(*project, bpBillItemTypeEnum::Line, "基础工程");
    const IWastRatNode& onLine = line.GetWastages().Append(CloneOf(*digging));
    Type(terrain, ZhDxBlSetEnum::HillsRatio, "50");
    EXPECT_EQ(onLine.GetLabourCost(), 215.60);
    // The ration it was cloned from lies outside the line layer, so the same terrain record leaves
    // it alone.
    EXPECT_EQ(digging->GetLabourCost(), 196);
}

TEST_F(Estimate, ALayerPricesItsOwnRecordsAndPassesItsFeeTableDown)
{
    // The layer prices its own records with the fee table and then applies its rate: 50% of
    // 1675.75 is 837.875, rounded to 837.88.
    trench->GetWastages().Append(CloneOf(*digging));
    Type(*trench, L::Rate, "50");
    EXPECT_EQ(Fee(*trench, "企业管理费"), 243.45);
    EXPECT_EQ(Fee(*trench, "合计"), 1675.75);
    EXPECT_EQ(trench->GetTotal(), 837.88);

    IReckonTable& plain = project->GetReckonManager().AddTable("只计人工", bpReckonSpeTypeEnum::Building);
    // The two records refer to each other: A is B*2 and B is 人工费+A. The reference back must add
    // nothing and must not loop. The excavation has 1.96 of labour per unit, 2.5 * 196 / 250, so A
    // is 3.92.
    Build::FeeRecord(plain.GetRoot(), {"1", "A", "综合单价", "B*2"});
    Build::FeeRecord(plain.GetRoot(), {"2", "B", "基数", "人工费+A", 100, kHiddenMark});
    // The bill names its own table, by key, before the root changes, so it keeps 515.02. The
    // excavation names none: it takes the root's table and shows that table's name as its own
    // text.
    Type(*foundation, W::FeeTableName, feeTable->GetKey());
    Type(*root, L::FeeTableName, "只计人工");
    EXPECT_EQ(excavation->GetUnitPrice(), 3.92);
    EXPECT_EQ(excavation->GetText(W::FeeTableName), "只计人工");
    EXPECT_EQ(foundation->GetUnitPrice(), 515.02);
}

TEST_F(Estimate, AMeasuresLayerFollowsTheLayersThatItsBaseNames)
{
    IItemLayerNode& measure = Build::Layer(*project, bpBillItemTypeEnum::BuildingMeasures, "安全文明施工");
    // The code and the rate are set without a recalculation; typing the base then applies the
    // three together. ZK stands for the building's total, so the measure is 2% of 11975.40 +
    // 3354.60, or 306.60.
    building->Set(L::Code, "ZK");
    measure.Set(L::Rate, 2);
    Type(measure, L::FeeBase, "ZK+人工费");
    EXPECT_EQ(measure.GetTotal(), 306.60);
    // Deleting a bill in another layer has to reach the measure. What remains is 10300.40 of total
    // and 2864.60 of labour, and 2% of 13165 is 263.30.
    Type(*excavation, W::Deleted, "1");
    EXPECT_EQ(measure.GetTotal(), 263.30);
}

TEST_F(Estimate, AUnitPriceHoldsWhileTheConsumptionCannotBeEdited)
{
    // A locked bill keeps its unit price even while its quantity is empty, when no price per unit
    // could be worked out: 515.02 * 30 = 15450.60. Once unlocked, the same consumption is spread
    // over 30 instead of 20 and the price falls.
    Type(*foundation, W::Locked, "1");
    Type(*foundation, W::Quantity, "");
    Type(*foundation, W::Quantity, "30");
    EXPECT_EQ(foundation->GetTotal(), 15450.60);
    Type(*foundation, W::Locked, "0");
    EXPECT_LT(foundation->GetUnitPrice(), 515.02);

    // Entering the phase fixes the quantity reached so far, 250, as the contract quantity, and
    // later edits do not move it. The change is (300 - 250) * 6.70 = 335, and the new bill adds
    // its whole 100, which makes 435 at the root.
    Build::EnterPhase(*project, bpPhaseTypeEnum::FullScopeBudget);
    Type(*excavation, W::Quantity, "280");
    Type(*excavation, W::Quantity, "300");
    Type(Build::Bill(*trench, {"", "新增清单", "项", "1"}), W::Price, "100");
    EXPECT_EQ(excavation->GetUnitPrice(), 6.70);
    EXPECT_EQ(excavation->GetContractQuantity(), 250);
    EXPECT_EQ(excavation->GetAmountChange(), 335);
    EXPECT_EQ(root->GetText(CostRecordEnum::AmountChange), "435");
}

TEST_F(Estimate, ASettlementKeepsTheContractPriceUntilTheConsumptionSaysOtherwise)
{
    Build::EnterPhase(*project, bpPhaseTypeEnum::Settlement);
    // 300 * 6.70 = 2010. A consumption of 3 for 300 is in the same proportion as 2.5 for 250, so
    // the contract price still stands after the second edit.
    Type(*excavation, W::Quantity, "300");
    EXPECT_EQ(excavation->GetTotal(), 2010);
    Type(*digging, W::Quantity, "3");
    EXPECT_EQ(excavation->GetTotal(), 2010);

    // The lump sum adds 600 / 300 = 2 per unit, so now the consumption no longer bears out the
    // contract price and 6.70 becomes 8.70.
    Build::Record(excavation->GetWastages(), bpResTypeEnum::LumpSum, {"", "降水", "项", "1"}, 600);
    project->Recalculate();
    EXPECT_EQ(excavation->GetUnitPrice(), 8.70);
}

TEST_F(Estimate, AnEditRecalculatesOnlyItsPath)
{
    Type(*pouring->GetResources().GetAt(0), WastRcjEnum::Consumption, "9");
    // The order counts too: a row is calculated before the row that sums it up. The other rations
    // and bills must not appear in the list.
    EXPECT_EQ(project->GetRecalculatedRows(), (std::vector<IBillNode*>{pouring, foundation}));

    const std::uint64_t count = project->GetChangeCount();
    // This empty value must not count as a change, or the project would seem modified although
    // nothing differs.
    foundation->SetProperty(u"项目特征值套取标记", "");
    project->Recalculate();
    EXPECT_EQ(project->GetChangeCount(), count);
}

// Edits a project at random through the primitives, and keeps what undoes each edit.
class RandomEditor {
public:
    // The editor keeps a reference, so the project must outlive it and whatever remains on its
    // undo stack.
    explicit RandomEditor(IBillProject& project) : project_(project) {}

    std::vector<IBillNode*> Nodes() const
    {
        std::vector<IBillNode*> nodes;
        for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
            project_.GetItemLayerManager(page)->Enumerate(nodes);
        project_.GetMatAndEquipManager().Enumerate(nodes);
        // The list grows while it is walked: resources appended for a ration are visited later and
        // add their split records in turn. The index is needed because an append can move the
        // vector's storage and would invalidate an iterator.
        for (std::size_t index = 0; index < nodes.size(); ++index) {
            if (const auto* ration = dynamic_cast<IWastRatNode*>(nodes[index])) {
                ration->GetResources().Enumerate(nodes);
                ration->GetAdjustments().Enumerate(nodes);
            } else if (const auto* line = dynamic_cast<IWastRatRcjRecord*>(nodes[index])) {
                line->GetSplitRecords().Enumerate(nodes);
            }
        }
        return nodes;
    }

    void Edit()
    {
        const std::vector<IBillNode*> nodes = Nodes();
        IBillNode& node = *Any(nodes);
        // Of 20 draws, 15 edit a field, one edits the project's precision record, one clones a
        // node into its own list, two clone it into the list of another node and one removes it. A
        // draw that does not fit is dropped, so a call may change nothing.
        switch (random_() % 20) {
        case 0: return EditField(project_.GetOption().GetPrecisionManager().GetProjectRecord());
        case 1: return Insert(*node.GetList(), node.Clone());
        case 2:
        case 3:
            // Layers are left out here, so a whole branch is never copied into another list; case
            // 1 can still clone a layer beside itself.
            if (IBillManager& target = *Any(nodes)->GetList();
                target.Accepts(node) && !dynamic_cast<IItemLayerNode*>(&node))
                Insert(target, node.Clone());
            return;
        case 4:
            // The last node of a list stays, so random removals cannot empty the project, and
            // there is something to draw from on the next call.
            if (node.GetList()->GetCount() > 1)
                Remove(node);
            return;
        default: return EditField(node);
        }
    }

    // Takes back the newest step only. The steps refer to nodes and indexes as they were when the
    // step was pushed, so they hold only in strict reverse order. Answers false once the stack is
    // empty.
    bool Undo()
    {
        if (undo_.empty())
            return false;
        undo_.back()();
        undo_.pop_back();
        return true;
    }

private:
    // The list must not be empty, since its size is the divisor.
    template <class List>
    typename List::const_reference Any(const List& list)
    {
        return list[random_() % list.size()];
    }

    void EditField(IBillNode& node)
    {
        // The text 1 stands twice and is drawn twice as often as the others. Many texts suit few
        // fields, so refused and faulty input is tried as well.
        static const std::vector<CString> kTexts = {"",       "1",  "1",    "0",      "2",      "1.035", "12.5*3",
                                                    "数量*2", "-4", "甲供", "不取费", "人工费", "1_2",   "t"};
        std::vector<FieldChange> changes;
        try {
            changes = node.ResolveEdit(Any(node.GetFields()).key, Any(kTexts));
        } catch (const trelvo::Exception&) {
            return; // such as a multi-line formula that is no list of lines: refused, it changes nothing
        }
        // One typed text can resolve to changes of several fields, and each becomes an undo step
        // of its own. A single Undo may therefore take back just a part of an edit, which is a
        // valid state to calculate too.
        for (FieldChange& change : changes) {
            const FieldValue old = node.Exchange(*change.field, change.value);
            undo_.push_back([&node, field = change.field, old] { node.Exchange(*field, old); });
        }
    }

    void Insert(IBillManager& list, std::unique_ptr<IBillNode> node)
    {
        // The index is read back from the inserted node, since the position asked for, 0 to 2, may
        // lie beyond the end of a short list. Removing by index is right later because newer steps
        // are undone first.
        const int index = list.Insert(static_cast<int>(random_() % 3), std::move(node))->GetIndex();
        undo_.push_back([&list, index] { list.Remove(index); });
    }

    void Remove(IBillNode& node)
    {
        IBillManager& list = *node.GetList();
        // A std::function has to be copyable, while the removed nodes are handed back by move; the
        // shared pointer holds them for both. Older undo steps still refer to these nodes, so they
        // must go back as the same objects.
        const auto removed = std::make_shared<std::vector<PlacedNode>>(list.Remove({&node}));
        undo_.push_back([&list, removed] { list.Insert(std::move(*removed)); });
    }

    IBillProject& project_;
    // The seed is fixed, so a failing round comes back in the next run.
    std::mt19937 random_{2026};
    std::vector<std::function<void()>> undo_;
};

// Lists the shown numbers of the project in the order of its nodes. The editor serves only to walk
// the nodes and edits nothing. Two lists can be equal only when both projects have the same rows
// in the same order.
std::vector<FieldValue> FiguresOf(IBillProject& project)
{
    std::vector<FieldValue> figures;
    for (const IBillNode* node : RandomEditor(project).Nodes()) {
        for (const Field& field : node->GetFields()) {
            if (field.shown && field.type == FieldType::Number)
                figures.push_back(node->GetValue(field));
        }
        if (const auto* row = dynamic_cast<const EstimateRow*>(node))
            figures.push_back(row->GetNamedValue(u"@工程取费.利润"));
    }
    return figures;
}

TEST_F(Estimate, RandomEditsGiveWhatAFreshCalculationGivesAndUndoRestoresTheFile)
{
    // The project is given what makes rows depend on each other: a second fee table, sub-records,
    // an adjustment, a layer with records of its own and a measures layer with a base. All of it
    // comes before the snapshot, because the undo stack does not cover it.
    Build::StandardFeeTable(*project, "另一取费表", bpReckonSpeTypeEnum::Building)
        .GetRoot()
        .Set(CostRecordEnum::Rate, 110);
    Build::Material(ironwork->GetSubRecords(), {"", "螺栓", "套", "(2)*数量"}, 1.5);
    Build::Material(pouring->GetSubRecords(), {"", "套管", "m", "数量*材料系数"}, 10);
    Tick(*pouring, kMultiplyingAdjustment, RatAdjustXsEnum::Material, "1.05");
    trench->GetWastages().Append(CloneOf(*digging));
    Build::Purchase(*project, bpResTypeEnum::Equipment, {"", "主变压器", "台", "1"}, 900);
    Build::Layer(*project, bpBillItemTypeEnum::BuildingMeasures, "措施").Set(L::FeeBase, "分部分项工程费");
    Build::EnterPhase(*project, bpPhaseTypeEnum::Settlement);
    project->Recalculate();
    const auto saved = SavedEntries(*project);
    const auto figures = FiguresOf(*project);

    RandomEditor editor(*project);
    for (int round = 0; round < 250; ++round) {
        // Between one and four edits go into one recalculation, so that several changed paths meet
        // in it.
        for (int edit = 0; edit <= round % 4; ++edit)
            editor.Edit();
        if (round % 5 == 0)
            editor.Undo();
        project->Recalculate();
        // The clone is calculated without a history of edits. A difference means that the
        // incremental run passed over a row that an edit had touched.
        const std::unique_ptr<IBillProject> fresh = CloneOf(*project);
        fresh->Recalculate();
        ASSERT_TRUE(FiguresOf(*project) == FiguresOf(*fresh)) << "round " << round;
    }
    // Recalculating after each undo takes the way back through the incremental calculation too,
    // rather than just once at the end.
    while (editor.Undo())
        project->Recalculate();
    EXPECT_EQ(SavedEntries(*project), saved);
    EXPECT_TRUE(FiguresOf(*project) == figures);
}

TEST(GeneratedProject, HasTheRowsAskedFor)
{
    const auto project = Build::GeneratedProject(1250);
    std::vector<IBillNode*> rows;
    project->GetItemLayerManager(bpBillItemTypeEnum::Building)->Enumerate(rows);
    // The generator may miss the number asked for by up to 25 rows; the loop below then expects a
    // price on each bill, so that the rows are not hollow.
    EXPECT_NEAR(rows.size(), 1250, 25);
    for (const IItemBillNode* bill : CItemBillBrowser(project->GetItemLayerManager(bpBillItemTypeEnum::Building)))
        ASSERT_GT(bill->GetTotal(), 0);
}

} // namespace
