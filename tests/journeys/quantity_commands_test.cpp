// The commands of the consumption list that set, empty or complete the quantities of its rows.
#include "platform/libraries/node_loading.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using Texts = UiList::Texts;
using CommonResManager::KqResourceDbType;
using enum CommandId;

namespace {

// Fixture for the tests below. They change the model through `built` before Open, then work the
// opened views, and where undo is tested they compare SavedBytes with a snapshot taken earlier, so
// a step that restores the figures but leaves other traces in the saved project still fails.
class QuantityCommands : public SmallProjectJourney {
protected:
    IWastNode& AddFromLibrary(IItemBillNode& bill, KqResourceDbType type, const CString& code, const CString& formula)
    {
        // The entry is used unchecked, so the code must exist in the library of the given type.
        const auto entry = ResControler::IResouceDbControler::Shared().FindEntry(type, {}, code);
        IWastNode& record =
            bill.GetWastages().Append(NewWastNodeFromLibrary(*entry.library, entry.item->id, built.project.get()));
        record.Set(W::Formula, formula);
        return record;
    }
};

TEST_F(QuantityCommands, TheBillQuantityIsTakenAndEmptiedAndUndoBringsBackEachFormula)
{
    built.excavation->Set(W::Formula, "120");
    // The calculation stands both in the formula and in the property `bds`; emptying has to clear
    // the two together, and undo has to bring both back.
    Build::Ration(built.excavation->GetWastages(), {"YX1-2", "人工清底", "m3", "12*3"}).SetProperty(u"bds", "12*3");
    Open();
    const auto before = SavedBytes();

    List().Click("人工清底");
    ChooseMenu({"工程量", "引用清单量"});
    EXPECT_EQ(Find("人工清底").GetQuantity(), 120);
    const auto taken = SavedBytes();
    // A cancelled emptying must record no undo step. Three commands are chosen here, yet two undos
    // have to reach first `taken` and then `before`.
    WillAnswer(os::Answer::Cancel);
    ChooseMenu({"工程量", "清空工程量"});
    EXPECT_EQ(LastMessage(), (Message{"清空工程量", "您确认清空当前工程量的数量吗?"}));
    WillAnswer(os::Answer::Ok);
    ChooseMenu({"工程量", "清空工程量"});
    LastMessage();
    EXPECT_EQ(Find("人工清底").GetFormula(), "");
    EXPECT_EQ(Find("人工清底").GetProperty(u"bds"), "");

    Undo();
    EXPECT_EQ(SavedBytes(), taken);
    Undo();
    // 12*3 from the original formula, in place of the 120 taken from the bill.
    EXPECT_EQ(Find("人工清底").GetQuantity(), 36);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(QuantityCommands, EmptyingWhatIsEmptyAlreadyLeavesNoUndoStepNorMark)
{
    Open();
    const auto before = SavedBytes();
    List().Click("机械挖土方");
    // The first turn empties the quantity, the second finds it empty. If the second recorded a
    // step as well, the single undo below would leave CanUndo true.
    for (int turn = 0; turn < 2; ++turn) {
        WillAnswer(os::Answer::Ok);
        ChooseMenu({"工程量", "清空工程量"});
        LastMessage();
    }
    EXPECT_EQ(Find("机械挖土方").GetQuantity(), 0);
    EXPECT_TRUE(Title().Contains(u'*'));

    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Title().Contains(u'*'));
}

TEST_F(QuantityCommands, AQuantityCrossesBetweenUnits)
{
    // Taking the bill's 25 gives the quota 2.5, a factor of ten between the units. In the other
    // direction (310)/100 is 3.1, and the bill receives 3.1 * 100 = 310.
    built.foundation->Set(W::Formula, "25");
    built.digging->Set(W::Formula, "(310)/100");
    Open();
    List().Click("浇制独立基础");
    ChooseMenu({"工程量", "引用清单量"});
    EXPECT_EQ(Find("浇制独立基础").GetQuantity(), 2.5);
    List().Click("机械挖土方");
    ChooseMenu({"工程量", "设为清单量"});
    EXPECT_EQ(Find("挖基坑土方").GetQuantity(), 310);
}

TEST_F(QuantityCommands, EachSweepTakesItsOwnKindUnderTheFocusedBill)
{
    // A bill without any records, needed for the disabled checks at the end.
    Build::Bill(*built.building, {"BJ0102", "回填土", "m3", "90"});
    Open();
    const auto before = SavedBytes();
    const struct {
        CommandId id;
        // Untouched, the row reads 20, 2, 48, 120: the bill, two quotas and a main material.
        // Emptying writes zeros and keeps the length, while deleting shortens the list, so {20,
        // 120} means that both quotas are gone.
        std::vector<double> quantities; // of the bill and the records that it has left
    } cases[] = {
        {EmptyAllQuantities, {0, 0, 0, 0}},
        {EmptyBillQuantities, {0, 2, 48, 120}},
        {EmptyRationQuantities, {20, 0, 0, 120}},
        {EmptyMainMaterialQuantities, {20, 2, 48, 0}},
        {DeleteRationQuantities, {20, 120}},
        {DeleteMainMaterialQuantities, {20, 2, 48}},
        {ClearBillConsumption, {20}},
    };
    for (const auto& [id, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(id));
        List().Click("独立基础");
        EXPECT_FALSE(IsEnabled(DeleteEquipmentQuantities));
        ASSERT_TRUE(IsEnabled(id));
        Execute(id);
        std::vector<double> quantities{Find("独立基础").GetQuantity()};
        for (const IWastNode* record : Find<IItemBillNode>("独立基础").GetWastages())
            quantities.push_back(record->GetQuantity());
        EXPECT_EQ(quantities, expected);
        // This quota belongs to another bill, so a sweep that reaches too far shows up here.
        EXPECT_EQ(Find("机械挖土方").GetQuantity(), 2.5);
        // One undo must take back the whole sweep, however many rows it changed; it also gives the
        // next case the same starting project.
        Undo();
        EXPECT_EQ(SavedBytes(), before);
    }
    // Where there is nothing to clear.
    for (const char* row : {"回填土", "浇制独立基础", "主控通信楼"}) {
        // 回填土 is the bill added above without records, and 浇制独立基础 is itself a record.
        List().Click(row);
        EXPECT_FALSE(IsEnabled(ClearBillConsumption)) << row;
    }

    // The focus is still on 主控通信楼, the last row clicked, not on the bill whose formula is checked.
    ChooseMenu({"工程量", "清除计算过程"});
    EXPECT_EQ(Find("独立基础").GetFormula(), "20");
}

TEST_F(QuantityCommands, OnlyTypedQuotasOfTheConfiguredNamesInUnlockedBillsAreDeleted)
{
    // Three variants of one quota: typed in a bill that gets locked, typed in an open bill, and
    // marked as automatic in the open bill. Only the second may be deleted.
    for (IItemBillNode* bill : {built.foundation, built.excavation})
        Build::Ration(bill->GetWastages(), {"YL1-1", "人力运输", "t·km", "3"});
    Build::Ration(built.excavation->GetWastages(), {"YL1-1", "人力运输", "t·km", "4"}).Set(W::AutoStat, true);
    built.foundation->Set(W::Locked, true);
    Open();
    const auto before = SavedBytes();
    List().Click("挖基坑土方");
    ChooseMenu({"工程量", "删除非自动统计定额"});
    // The three records that the bill starts with, plus the added one that the lock protects.
    EXPECT_EQ(Find<IItemBillNode>("独立基础").GetWastages().GetCount(), 4);
    const IWastageManager& left = Find<IItemBillNode>("挖基坑土方").GetWastages();
    // Asserted, so that GetLast is not followed on an empty list.
    ASSERT_EQ(left.GetCount(), 2);
    EXPECT_TRUE(left.GetLast()->IsAutoStat());
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(QuantityCommands, TheFormulasOfBothDialogsAreUndoneWithTheirMarks)
{
    built.ironwork->Set(W::Unit, "10kg");
    // An old value that the dialog must overwrite and undo must restore.
    built.ironwork->SetProperty(u"bds", "120");
    Open();
    const auto before = SavedBytes();

    List().Click("预埋铁件");
    ExpectDialog("五金计算", [](UiWindow dialog) {
        dialog.Field("型材").Choose("方钢");
        dialog.Field("直径或边宽(mm)").Fill("20");
        dialog.Field("长度(m)").Fill("100");
        dialog.Field("重量单位").Choose("kg");
        dialog.ClickButton("确定");
    });
    ChooseMenu({"工程量", "五金计算"});
    // 0.00785*20*20*100*1 is 314 kg, which is 31.4 in the row's unit of 10kg.
    EXPECT_EQ(Find("预埋铁件").GetQuantity(), 31.4);
    EXPECT_EQ(Find("预埋铁件").GetProperty(u"bds"), "0.00785*20*20*100*1");
    Undo();
    EXPECT_EQ(SavedBytes(), before);

    List().Click("独立基础");
    // Confirming the dialog with nothing changed must not add an undo step.
    ExpectDialog("修改计算式", [](UiWindow dialog) { dialog.ClickButton("确定"); });
    Execute(EditFormula);
    EXPECT_FALSE(CanUndo());
    ExpectDialog("修改计算式", [](UiWindow dialog) {
        UiList::In(dialog, "计算表达式").Type(0, "计算表达式", "6*7");
        dialog.ClickButton("确定");
    });
    Execute(EditFormula);
    EXPECT_EQ(Find("独立基础").GetQuantity(), 42);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(QuantityCommands, AChangedQuotaIsRestoredFromItsLibraryAndKeepsItsQuantity)
{
    const auto addChanged = [&](IItemBillNode& bill, const char* name) {
        // The cast is unchecked and holds only because the type asked for is Ration.
        auto& ration = static_cast<IWastRatNode&>(AddFromLibrary(bill, KqResourceDbType::Ration, "YX4-11", "2*3"));
        ration.Set(W::Name, name);
        ration.Set(W::LabourCoefficient, 1.3);
        ration.GetResources().Remove(0);
    };
    addChanged(*built.foundation, "锁定的钢筋");
    addChanged(*built.excavation, "改过的钢筋");
    built.foundation->Set(W::Locked, true);
    // The unchanged twin gives the expected total: its 6 equals 2*3, so the totals agree only if
    // the coefficient and the removed resource are restored too.
    AddFromLibrary(*built.excavation, KqResourceDbType::Ration, "YX4-11", "6").Set(W::Name, "原样的钢筋");
    Open();
    const auto before = SavedBytes();

    for (const char* row : {"锁定的钢筋", "机械挖土方"}) {
        List().Click(row);
        EXPECT_FALSE(IsEnabled(RestoreReplacedRations)) << row;
    }
    // The locked quota is selected as well, and the command has to pass over it while restoring
    // the other.
    List().Select({"锁定的钢筋", "改过的钢筋"});
    ChooseOn("改过的钢筋", {"恢复原定额"});
    const EstimateRow& restored = Find("钢筋制作安装 φ10以内");
    // The formula survives as typed, not reduced to 6.
    EXPECT_EQ(restored.GetFormula(), "2*3");
    EXPECT_EQ(restored.GetTotal(), Find("原样的钢筋").GetTotal());
    EXPECT_TRUE(List().HasRow("锁定的钢筋"));
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(QuantityCommands, UnpricedMaterialsAndSteelQuotasAreEnteredAfterwards)
{
    AddFromLibrary(*built.excavation, KqResourceDbType::Ration, "YX4-4", "500");
    AddFromLibrary(*built.foundation, KqResourceDbType::Material, "ZC06", "3");
    Open();
    const auto before = SavedBytes();
    const auto confirm = [](UiWindow dialog) { dialog.ClickButton("确定"); };

    List().Click("机械挖土方");
    EXPECT_FALSE(IsEnabled(InputUnpricedMaterials));
    EXPECT_FALSE(IsEnabled(InputSteelRations));

    List().Click("混凝土设备基础");
    ExpectDialog("录入未计价材料", [](UiWindow dialog) { dialog.ClickButton("取消"); });
    ChooseMenu({"工程量", "录入未计价材料"});
    EXPECT_FALSE(CanUndo());
    ExpectDialog("录入未计价材料", confirm);
    ChooseMenu({"工程量", "录入未计价材料"});
    EXPECT_TRUE(List().HasRow("地脚螺栓"));
    EXPECT_EQ(Find("地脚螺栓").GetQuantity(), 2);
    // The selection stays on the quota, so the next choice of the command concerns the same row
    // and finds nothing left to enter.
    EXPECT_EQ(List().Selected("名称"), Texts{"混凝土设备基础"});
    ChooseMenu({"工程量", "录入未计价材料"});
    EXPECT_EQ(LastMessage(), (Message{"录入未计价材料", "该定额没有尚未录入的未计价材料！"}));

    ExpectDialog("录入未计价材料定额", confirm);
    ChooseMenu({"工程量", "录入钢筋定额"});
    EXPECT_EQ(Find("地脚螺栓安装").GetQuantity(), 2);
    EXPECT_EQ(Find("地脚螺栓安装").GetParent(), &Find("挖基坑土方"));

    List().Click("圆钢");
    ExpectDialog("录入未计价材料定额", confirm);
    ChooseMenu({"工程量", "录入钢筋定额"});
    EXPECT_EQ(Find("钢筋制作安装 φ10以内").GetQuantity(), 3);
    EXPECT_FALSE(List().HasRow("钢筋制作安装 φ10以外"));

    // One step for the material and one for each of the two quotas; the cancelled dialog and the
    // message added none.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(QuantityCommands, AMaterialBecomesEquipmentAndCharacteristicsAreFetched)
{
    // The value starts empty, so the C30 expected below must come from the command.
    Build::Character(Build::Bill(*built.trench, {"BJ0401", "独立基础", "m3", "5"}), "混凝土强度等级", "");
    Open("建筑工程");
    List().Click("预埋铁件");
    ChooseMenu({"工程量", "主材转设备"});
    EXPECT_EQ(Find<IWastNode>("预埋铁件").GetResType(), bpResTypeEnum::Equipment);
    EXPECT_FALSE(IsEnabled(ConvertMaterialToEquipment));

    List().Click("电缆沟道");
    ChooseMenu({"工程量", "项目特征值套取"});
    EXPECT_EQ(Find<IItemLayerNode>("电缆沟道").GetBills().GetAt(0)->GetCharacters().GetAt(0)->GetValueText(), "C30");
}

} // namespace
