/*
 * Checks the fee preview of bill nodes by turning its top rows into one line of text and comparing
 * that with an expected string. The fixture recalculates the small project, asks PreviewFares for
 * the rows and joins each name with its total, so a test only has to alter records and read the
 * result. The last test takes the opposite road: it adds up the rows of whole sample projects and
 * compares the sum with the total stored in the layer.
 */
#include "quantity_editor/cost_preview/fare_records.h"

#include "support/samples.h"
#include "support/small_project.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

class FarePreviews : public testing::Test, public SmallProject {
protected:
    // "name=total" of each top row.
    CString TopRows(const IBillNode* node, FeeScope scope = FeeScope::Ordinary)
    {
        // The tests change records directly, so the totals are brought up to date here and callers
        // need not do it.
        project->Recalculate();
        std::vector<CString> texts;
        // A row with neither name nor total comes out as a lone "=", which is how the gap between
        // two fee tables appears in the expected strings.
        for (const auto& row : PreviewFares(node, scope).records.rows)
            texts.push_back(row->name + u"=" + row->GetFieldValue("合计").ToText(2));
        return CString::Join(texts, u" ");
    }

    IReckonTable& AddTable(const CString& name)
    {
        return Build::StandardFeeTable(*project, name, bpReckonSpeTypeEnum::Building);
    }
};

TEST_F(FarePreviews, EachFeeTableSumsItsOwnBills)
{
    excavation->SetText(W::FeeTableName, AddTable("土方").GetName());
    EXPECT_EQ(TopRows(root), "建筑工程取费表= 合价=10300.4 = 土方= 合价=1675");

    // With the foundation gone its table leaves the preview of the root, and only the table of the
    // excavation stays. The estimate kind changes the caption of the total, not its figure of
    // 1675.
    foundation->Set(W::Deleted, true);
    project->GetOption().SetProjectInfo(ProjectInfoEnum::EstimateKind, "概预算");
    EXPECT_EQ(TopRows(root), "土方= 综合单价=1675");
    EXPECT_EQ(TopRows(foundation), "");
    EXPECT_EQ(TopRows(trench), "");
}

TEST_F(FarePreviews, ALayerWithRecordsOfItsOwnCountsWhole)
{
    // Ten pieces at 20 make 200, which the fee table raises to 210.
    Build::Material(trench->GetWastages(), {"ZC002", "盖板", "块", "10"}, 20);
    EXPECT_EQ(TopRows(trench), "建筑工程取费表= 合价=210");
}

TEST_F(FarePreviews, BillsWithoutAFeeTableGiveAnEmptyList)
{
    project->GetReckonManager().Clear();
    EXPECT_EQ(TopRows(root), "");
}

TEST_F(FarePreviews, CodesAreReplacedWholeAndOnce)
{
    ICostTableRecord& price = *feeTable->GetRoot().GetChildren().GetAt(0);
    // The codes are chosen to overlap: JRGF ends in RGF, RGF2 begins with it, and the name put in
    // for JRGF contains LR, which must not be replaced a second time. RGF2 belongs to no record
    // and so stays as it is.
    Build::FeeRecord(price, {"6", "JRGF", "加班LR费", "1"});
    Build::FeeRecord(price, {"7", "HZ", "隐藏", "1", 100, kHiddenMark});
    Build::FeeRecord(price, {"8", "QT", "其他", "(RGF+JRGF)*2-LR+RGF2+人工费_单价"});
    project->Recalculate();

    const FarePreview preview = PreviewFares(foundation, FeeScope::Ordinary);
    // Row 0 is the title of the table; the fee lines hang below row 1, its total. The hidden
    // record 7 is missing from them, so record 6 comes directly before the last.
    const auto& fees = preview.records.rows.at(1)->children.rows;
    EXPECT_EQ(fees.back()->base, "(人工费+加班LR费)*2-利润+RGF2+人工费");
    EXPECT_EQ(fees[fees.size() - 2]->name, "加班LR费");
}

TEST_F(FarePreviews, TheTitleOnAClearingPageSumsEveryBillAtItsLayersRate)
{
    IItemLayerNode& clearing = Build::Layer(*project, bpBillItemTypeEnum::BuildingClearing, "余物清理");
    // The bills come to 400 and, with fees, to 420; the title shows 50 percent of that, 210.
    clearing.Set(ItemLayerNodeEnum::Rate, 50);
    for (const double price : {100, 300})
        Build::Material(Build::Bill(clearing, {"BJ0901", "清理", "项", "1"}).GetWastages(), {"", "", "", "1"}, price);
    project->GetReckonManager().Clear();
    IReckonTable& table = Build::StandardFeeTable(*project, "清理", bpReckonSpeTypeEnum::BuildingClearing);
    EXPECT_EQ(TopRows(&clearing), "清理=210 合价=420");

    // Also when the table has no row to show.
    table.GetRoot().GetChildren().Remove(1);
    EXPECT_EQ(TopRows(&clearing, FeeScope::Full), "清理=210");
}

TEST_F(FarePreviews, ASettledBillCountsByItsKind)
{
    const CString contractTable = AddTable("合同").GetKey();
    project->Recalculate();
    Build::EnterPhase(*project, bpPhaseTypeEnum::Settlement);
    // The bill costs 6.7 a unit, so 400 units give 2680. Where the repriced 100 are split off,
    // they make 670 and the other 300 make 2010 under the contract table.
    excavation->SetText(W::Quantity, "400");
    excavation->SetProperty(Property::kContractFeeTable, contractTable);
    excavation->Set(W::RepricedQuantity, 100);

    const struct {
        BillKind kind;
        bool repriced;
        const char* rows;
    } cases[] = {
        {BillKind::Ordinary, false, "建筑工程取费表= 合价=2680"},
        {BillKind::WithinTolerance, false, "合同= 合价=2680"},
        {BillKind::LabourAdjusted, false, "合同= 合价=2680"},
        {BillKind::Increased, false, "建筑工程取费表= 合价=2680"},
        {BillKind::Increased, true, "建筑工程取费表= 合价=670 = 合同= 合价=2010"},
        {BillKind::Decreased, true, "建筑工程取费表= 合价=2680"},
    };
    for (const auto& [kind, repriced, rows] : cases) {
        excavation->Set(W::SettlementKind, kind);
        excavation->Set(W::Repriced, repriced);
        EXPECT_EQ(TopRows(excavation), rows) << static_cast<int>(kind);
    }
}

TEST(FarePreviewOfSamples, ComesToTheTotalThatTheListShows)
{
    using namespace Sample;
    for (const char16_t* sample : {kSubstation, kLine, kRationPriced, kSettlement, kCheckPhase, kMaintenance}) {
        const auto project = Open(sample);
        // The clearing pages stay out: their title row has a sum of its own, which this plain
        // addition of the top rows would count as well.
        for (const auto page : {bpBillItemTypeEnum::Building, bpBillItemTypeEnum::Installation,
                                bpBillItemTypeEnum::Line, bpBillItemTypeEnum::Removal}) {
            for (const IItemLayerNode* layer : *project->GetItemLayerManager(page)) {
                double total = 0;
                for (const auto& row : PreviewFares(layer, FeeScope::Ordinary).records.rows)
                    total += row->total;
                EXPECT_NEAR(total, layer->GetTotal(), 0.001) << CString(sample) << layer->GetName();
            }
        }
    }
}

} // namespace
