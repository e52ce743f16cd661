// Rows that travel: through the clipboard into another project, and through a template file.
#include "small_estimate.h"

#include "platform/commands/bill_commands.h"
#include "platform/commands/disposal.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/item_layer_template.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/model/quantity_formula.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

TEST_F(SmallEstimate, CopiesOutliveTheirProjectAndFindTheirFeeTableByName)
{
    {
        // Lives only in this block, so both pastes below run after the project that was copied
        // from is gone.
        IBillProject other;
        // The receiving project has no table of this name, so the bill that uses it arrives
        // without a fee table of its own. The other table is found there by its name and gets the
        // key it has there.
        const IReckonTable& unknown = Build::StandardFeeTable(other, u"别处的取费", bpReckonSpeTypeEnum::Building);
        const IReckonTable& shared = Build::StandardFeeTable(other, u"建筑取费", bpReckonSpeTypeEnum::Building);
        IItemLayerNode& layer = Build::Layer(other, bpBillItemTypeEnum::Building, u"别处");
        IItemBillNode& floor = Build::Bill(layer, {u"B01", u"地面", u"m2", u"3"});
        floor.Set(ItemLayerNodeEnum::FeeTable, shared.GetKey());
        // The release flag belongs to the other project and must not come along.
        floor.Set(WastageEditEnum::Released, true);
        Build::Material(floor.GetWastages(), {u"C3", u"地砖", u"m2", u"3"}, 40);
        // Marked as deleted, like the bill B04 below; neither reaches the clipboard's receiver.
        Build::Material(floor.GetWastages(), {u"C4", u"旧砖", u"m2", u"3"}, 40).Set(WastageEditEnum::Deleted, true);
        Build::Bill(layer, {u"B03", u"屋面", u"m2", u"3"}).Set(ItemLayerNodeEnum::FeeTable, unknown.GetKey());
        Build::Bill(layer, {u"B04", u"取消", u"m2", u"3"}).Set(WastageEditEnum::Deleted, true);
        CCmd_BatchCopyItemBillNode(clipboard, u"@清单", AsNodes(layer.GetBills()));
    }
    const BillArray first = Run<CCmd_BatchPasteItemBillNode>(road, nullptr, clipboard)->GetOperArray();
    const BillArray second = Run<CCmd_BatchPasteItemBillNode>(road, nullptr, clipboard)->GetOperArray();

    ASSERT_EQ(Names(road.GetBills()), u"地面 屋面 地面 屋面");
    EXPECT_EQ(Names(first[0]->GetWastages()), u"地砖");
    EXPECT_EQ(first[0]->GetOwnFeeTableKey(), project.GetReckonManager().GetAt(0)->GetKey());
    EXPECT_EQ(first[1]->GetOwnFeeTableKey(), u"");
    EXPECT_FALSE(first[0]->HasReleaseFlag());
    EXPECT_NE(first[0]->GetId(), second[0]->GetId());
    // Full codes are the code and a three-digit sequence code. The first paste gets 002 and the
    // second 003, so each paste steps past what is already there.
    EXPECT_EQ(first[0]->GetFullCode() + second[0]->GetFullCode(), u"B01002B01003");
}

TEST_F(SmallEstimate, CopyingNothingEmptiesTheClipboard)
{
    clipboard.Copy(u"@消耗量", {&pump, &cable});
    EXPECT_EQ(clipboard.GetLastDataItem()->GetResTypeList(),
              (std::vector{bpResTypeEnum::Equipment, bpResTypeEnum::MainMaterial}));
    // An empty selection replaces what was copied before, and the type then reads as empty text
    // instead of the name passed in.
    clipboard.Copy(u"@清单", {});
    EXPECT_EQ(clipboard.GetLastDataItemType(), u"");
}

// A row below another that is copied comes with that one, wherever it stands among the chosen.
TEST_F(SmallEstimate, ARowBelowAnotherChosenOneIsCopiedOnlyWithIt)
{
    // The digging bill brings its quota, its cable and, two levels down, the pipe. One of them is
    // named before the bill and two after it, so only the bill and the ramming quota are left.
    clipboard.Copy(u"@消耗量", {&byHand, &digging, &ramming, &cable, &pipe});
    EXPECT_EQ(clipboard.GetLastDataItem()->GetResTypeList(), (std::vector{bpResTypeEnum::Bill, bpResTypeEnum::Ration}));
}

// The rows that a copy replaces are freed on a thread of their own; a paste that has taken them keeps them.
TEST_F(SmallEstimate, TheRowsThatACopyReplacesAreFreedUnlessAPasteHoldsThem)
{
    // Waits for the freeing thread before looking; without that the pointer might not have expired
    // yet and the result would depend on timing.
    const auto freed = [](const std::weak_ptr<const IClipboardDataItem>& item) {
        trelvo::commkit::FinishFreeing();
        return item.expired();
    };
    clipboard.Copy(u"@消耗量", {&pump});
    // Held weakly, so that the test itself does not keep the rows alive.
    const std::weak_ptr<const IClipboardDataItem> pumps = clipboard.GetLastDataItem();
    // Never executed: building the paste is enough for it to hold the rows on the clipboard.
    auto paste = std::make_unique<CCmd_BatchPasteItemBillNode>(road, nullptr, clipboard);
    clipboard.Copy(u"@清单", {&wall});
    const std::weak_ptr<const IClipboardDataItem> walls = clipboard.GetLastDataItem();
    Run<CCmd_BatchCutItemBillNode>(clipboard, u"@清单", BillArray{&backfill});

    EXPECT_TRUE(freed(walls));
    EXPECT_FALSE(pumps.expired());
    paste.reset();
    EXPECT_TRUE(freed(pumps));
    EXPECT_EQ(clipboard.GetLastDataItem()->GetResTypeList(), std::vector{bpResTypeEnum::Bill});
}

// Records hold whole quantities, so a typical bill that comes with another quantity brings them in proportion.
TEST_F(SmallEstimate, ATypicalBillBringsItsRecordsInTheProportionThatTheyHadToItsQuantity)
{
    using W = WastageEditEnum;
    byHand.SetText(W::Unit, u"10m3");
    // Ten divided by the ten of the unit gives a quantity of 1, so the scaling has to go inside
    // the bracket and leave the unit's divisor outside.
    byHand.SetText(W::Formula, u"(10)/10");
    cable.SetText(W::MultiFormula, MultiFormulaXml({{u"30"}, {u"10*2"}}));
    Remember();
    const double unitPrice = digging.GetUnitPrice();
    // The bill's own formula is 2*5, so typing 5 puts *5/(2*5) into each absolute formula: 20
    // becomes 10, and 30+10*2 becomes 25. The pipe's formula is relative to its quota and stays,
    // giving 1.5*10 = 15. Typing 2*5 again adds no factor.
    const struct {
        const char16_t* typed;
        std::vector<CString> formulas; // 人工挖土, 敷管, 钢管, 电缆, 水泵
        std::vector<double> quantities;
    } cases[] = {
        {u"5",
         {u"(10*5/(2*5))/10", u"20*5/(2*5)", u"(1.5)*数量", u"30*5/(2*5)+(10*2)*5/(2*5)", u"1*5/(2*5)"},
         {0.5, 10, 15, 25, 0.5}},
        {u"2*5", {u"(10)/10", u"20", u"(1.5)*数量", u"30+10*2", u"1"}, {1, 20, 30, 50, 1}},
        {u"0",
         {u"(10*0/(2*5))/10", u"20*0/(2*5)", u"(1.5)*数量", u"30*0/(2*5)+(10*2)*0/(2*5)", u"1*0/(2*5)"},
         {0, 0, 0, 0, 0}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::PrintToString(CString(each.typed)));
        const auto* command = Run<Cmd_UserBillRuleTemplate>(room, &wall, CloneOf(digging), each.typed);
        const auto& bill = dynamic_cast<const IItemBillNode&>(*command->GetOperNode());
        std::vector<CString> formulas;
        std::vector<double> quantities;
        for (IBillNode* node : WithAllBelow(const_cast<IItemBillNode&>(bill))) {
            if (const auto* record = dynamic_cast<const IWastNode*>(node)) {
                formulas.push_back(record->GetFormula());
                quantities.push_back(record->GetQuantity());
            }
        }
        EXPECT_EQ(formulas, each.formulas);
        EXPECT_EQ(quantities, each.quantities);
        // With a quantity of zero there is no unit price to compare.
        if (bill.GetQuantity() != 0) {
            EXPECT_EQ(bill.GetUnitPrice(), unitPrice);
        }
        // Takes the bill out again, so that the next case starts from the same project.
        history.UndoLast();
        ExpectAsRemembered();
    }
}

class Templates : public SmallEstimate {
protected:
    // Gives null when the file does not fit and nothing was imported.
    const Cmd_UseItemLayerNodeTemplate* Import(std::vector<IItemLayerManager*> lists)
    {
        return Run<Cmd_UseItemLayerNodeTemplate>(std::move(lists), path);
    }

    // Must stay declared before the path, whose initializer asks it for a file name.
    TemporaryFolder folder;
    CString path = folder.Path(u"模板.qdt");
};

TEST_F(Templates, APageIsReplacedByTheDivisionAlone)
{
    hall.Set(ItemLayerNodeEnum::Fixed, true);
    WriteItemLayerTemplate(path, {&page});
    EXPECT_EQ(ReadItemLayerTemplate(path).styleText, bpBillPrjStyleEnumToText(project.GetOption().GetStyle()));
    // Added after the file was written, so the import has to remove it.
    Build::Layer(top, u"后加");
    Remember();

    const auto* command = Import({&page});
    ASSERT_TRUE(command);
    const IItemLayerNode& newHall = *page.GetAt(0)->GetChildLayers().GetAt(0);
    EXPECT_EQ(Names(page.GetAt(0)->GetChildLayers()), u"主控楼 配电室 站区");
    EXPECT_TRUE(newHall.IsFixed() && newHall.GetVariableCode() == u"ZKL" && newHall.GetId() != hall.GetId());
    EXPECT_FALSE(page.GetAt(0)->ContainsBills());
    // The old list has the top layer, its four children including the late one, and the road: six.
    // The new one lacks the late layer.
    EXPECT_EQ(command->GetOldLayerList().size(), 6u);
    EXPECT_EQ(command->GetNewLayerList().size(), 5u);
    EXPECT_EQ(command->GetFocusItemLayer(), page.GetAt(0));

    history.UndoLast();
    ExpectAsRemembered();
    EXPECT_EQ(command->GetFocusItemLayer(), &top);
}

TEST_F(Templates, TheGroupsOfAMeasuresPageKeepTheirBills)
{
    IItemLayerManager& listed = Build::Layer(project, bpBillItemTypeEnum::BuildingMeasures, u"已列").GetChildLayers();
    IItemLayerManager& added = Build::Layer(project, bpBillItemTypeEnum::BuildingMeasures, u"增列").GetChildLayers();
    Build::Bill(Build::Layer(listed, u"降水"), {u"M01", u"井点降水", u"项", u"1"});
    Build::Layer(added, u"围挡");
    WriteItemLayerTemplate(path, {&listed, &added});

    // The lists are matched by position, so each page gets the other's group. The bills follow the
    // group's name: the new group on the second page receives the bill that stood on the first.
    ASSERT_TRUE(Import({&added, &listed}));
    EXPECT_EQ(Names(listed) + u"|" + Names(added) + u"|" + Names(added.GetAt(0)->GetBills()), u"围挡|降水|井点降水");
    // Two lists in the file and one to fill: it receives the groups of both, and the page that was
    // not named stays as it is.
    ASSERT_TRUE(Import({&added}));
    EXPECT_EQ(Names(listed) + u"|" + Names(added), u"围挡|降水 围挡");
}

TEST_F(Templates, AnUnfitFileChangesNothing)
{
    const auto expectRefused = [this](const char* what, IItemLayerManager* list) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Import({list}));
        EXPECT_FALSE(history.GetLastCommand());
        ExpectAsRemembered();
    };
    expectRefused("no file", &page);
    WriteItemLayerTemplate(path, {&page});
    expectRefused("no group", nullptr);
    expectRefused("another page", project.GetItemLayerManager(bpBillItemTypeEnum::Installation));
    const std::string whole = CFileToolkit::ReadFile(path);
    // Drops the last nine bytes, so the file no longer ends properly.
    CFileToolkit::WriteFile(path, whole.substr(0, whole.size() - 9));
    expectRefused("cut short", &page);
    WriteItemLayerTemplate(path, {&road.GetChildLayers()});
    expectRefused("no layers", &page);
    // The industry type is the right one, which leaves the bill standing in place of a layer as
    // the reason for the refusal.
    const CString root = u"<项目划分模板 行业类型='" + bpBillItemTypeEnumToText(bpBillItemTypeEnum::Building) + u"'>";
    CFileToolkit::WriteFile(path, (root + u"<项目划分><Bill/></项目划分></项目划分模板>").ToUtf8());
    expectRefused("a bill for a layer", &page);
}

TEST_F(Templates, AFullDiskIsReportedAndKeepsTheOldFile)
{
    WriteItemLayerTemplate(path, {&yard.GetChildLayers()});
    {
        // In a block of its own, so that the disk has room again when the old file is read below.
        const FullDisk disk(16);
        EXPECT_THROW(WriteItemLayerTemplate(path, {&page}), trelvo::Exception);
    }
    EXPECT_EQ(ReadItemLayerTemplate(path).lists.at(0).at(0)->GetText(u"名称"), u"道路");
}

} // namespace
