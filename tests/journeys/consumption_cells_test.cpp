// Typing into the cells of the consumption list.
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

using ConsumptionCells = SmallProjectJourney;

// Expected title and text, shared by the tests that type a letter or a variable name into 计算式, for
// a bill as well as for a quota.
const Message kVariableRefused{"公式编辑错误", "仅支持输入数字，不支持输入变量，请重新编辑！"};

// One entry is accepted and three are refused. A refusal may leave neither a changed quantity nor
// an undo step, so the single Undo at the end has to restore the bytes saved at the start.
TEST_F(ConsumptionCells, ABillTakesAFormulaOfNumbersAndRefusesAnyOther)
{
    Open();
    const auto before = SavedBytes();
    EXPECT_FALSE(CanUndo());

    // The typed × counts as *, so the quantity is 12*3+4 = 40.
    List().Type("挖基坑土方", "计算式", "12×3+4");
    EXPECT_EQ(List().Cell("挖基坑土方", "数量"), "40");
    // The editor of 数量 opens on the formula behind the number, not on the 40. Enter confirms it
    // unchanged, which must add no undo step, or the one Undo below would not reach the start.
    ASSERT_TRUE(List().OpenEditor("挖基坑土方", "数量"));
    EXPECT_EQ(List()->GetEditorText(), "12*3+4");
    Press("Enter");

    List().Type("挖基坑土方", "计算式", "长度*2");
    EXPECT_EQ(LastMessage(), kVariableRefused);
    List().Type("挖基坑土方", "计算式", "5/0");
    EXPECT_TRUE(LastMessage().text.EndsWith(u"，请重新编辑！"));
    List().Type("挖基坑土方", "名称", "  ");
    EXPECT_EQ(LastMessage(), (Message{"修改记录", "清单名称不能为空！"}));
    EXPECT_EQ(List().Cell("挖基坑土方", "数量"), "40");

    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ConsumptionCells, TypingIntoACellThatMayNotBeEditedSaysSoInTheStatusBar)
{
    Open();
    const auto before = SavedBytes();
    // Looks the bar up at every call, so each check reads the text shown at that moment.
    const auto status = [] { return MainWindow().FindAll<os::StatusBar>().front()->GetText(); };
    for (const auto& [row, column] : {std::pair{"独立基础", "综合单价"}, {"浇制独立基础", "市场价"}}) {
        List().Click(row, column);
        Type("5");
        EXPECT_EQ(status(), CString::Format(u"工程量界面 - “%s”在此处不能编辑", CString(column)));
        Press("Enter");
        EXPECT_EQ(status(), "工程量界面");
    }
    // The counter-case: a cell that may be edited takes the same key without leaving a message in
    // the bar.
    List().Click("挖基坑土方", "备注");
    Type("5");
    Press("Enter");
    EXPECT_EQ(status(), "工程量界面");
    EXPECT_EQ(List().Cell("挖基坑土方", "备注"), "5");
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ConsumptionCells, AQuotasFormulaAndItsTypedTextAreOneUndoStep)
{
    // Set before Open, so the old text 48 belongs to the bytes that one Undo must restore together
    // with the formula.
    built.formwork->SetProperty(Property::kTypedFormula, "48");
    Open();
    const auto before = SavedBytes();
    const CString total = List().Cell("独立基础", "合价");

    // Full-width digits and × are normalised before the text is kept and worked out: １２×３ becomes
    // 12*3, which gives 36.
    List().Type("基础模板", "计算式", "１２×３");
    EXPECT_EQ(List().Cell("基础模板", "计算式"), "12*3");
    EXPECT_EQ(List().Cell("基础模板", "数量"), "36");
    EXPECT_EQ(Find("基础模板").GetProperty(Property::kTypedFormula), "12*3");
    EXPECT_NE(List().Cell("独立基础", "合价"), total);
    List().Type("基础模板", "计算式", "a+1");
    EXPECT_EQ(LastMessage(), kVariableRefused);

    Undo();
    EXPECT_EQ(List().Cell("独立基础", "合价"), total);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ConsumptionCells, QuantitiesAreTypedInThePlainMeasureOfTheUnit)
{
    auto& kit = Build::Material(built.foundation->GetWastages(), {"ZC002", "地脚螺栓组", "套", "4"}, 0);
    Build::Material(kit.GetSubRecords(), {"ZC003", "螺母", "个", "(1)*数量"}, 2);
    EnterPhase(bpPhaseTypeEnum::Settlement);
    SetInfo(ProjectInfoEnum::Type, "竣工结算");
    Open();

    // A typed 300 is stored as (300)/100 = 3. The increment 20+30 = 50 is divided in the same way
    // to 0.5, which makes 3.5.
    List().Type("机械挖土方", "数量", "300");
    EXPECT_EQ(Find("机械挖土方").GetFormula(), "(300)/100");
    List().Type("机械挖土方", "增减量", "20+30");
    EXPECT_EQ(Find("机械挖土方").GetQuantity(), 3.5);

    // In the new unit the quantity 25 stands for 250 m3. The increment of -50 leaves 200 m3,
    // stored as 20.
    List().Type("挖基坑土方", "单位", "10m3");
    EXPECT_EQ(Find("挖基坑土方").GetQuantity(), 25);
    List().Type("挖基坑土方", "增减量", "-50");
    EXPECT_EQ(Find("挖基坑土方").GetQuantity(), 20);
    // Taken with the increment -50 in place. Had the refused 1,5 made a step of its own, Undo
    // would lead back to exactly these bytes.
    const auto typed = SavedBytes();
    List().Type("挖基坑土方", "增减量", "1,5");
    EXPECT_EQ(LastMessage(), (Message{"公式编辑错误", "表达式中含有无法识别的字符“,”，请重新编辑！"}));
    EXPECT_EQ(Find("挖基坑土方").GetQuantity(), 20);
    Undo();
    EXPECT_NE(SavedBytes(), typed) << "the refused increment made no undo step";
    EXPECT_EQ(Find("挖基坑土方").GetQuantity(), 25);
    List().Type("挖基坑土方", "增减量", "-50");

    // A record inside another has no row until its parent is expanded, so the kit is opened before
    // the nut's cell is typed into.
    EXPECT_FALSE(List().HasRow("螺母"));
    List().Expand("地脚螺栓组");
    // The typed sum is put in brackets before the factor: (2+1)*数量 with 4 kits gives 12, where
    // 2+1*4 would give 6.
    List().Type("螺母", "计算式", "2+1");
    EXPECT_EQ(Find("螺母").GetFormula(), "(2+1)*数量");
    EXPECT_EQ(Find("螺母").GetQuantity(), 12);
}

TEST_F(ConsumptionCells, TextsAreNormalisedByField)
{
    Open();
    // In a name the outer spaces go, the inner one and the × stay, and ' becomes ’. The remark
    // typed next turns its × into * instead.
    List().Type("预埋铁件", "名称", " 钢板 10×20' ");
    List().Type("钢板 10×20’", "备注", "2×3");
    EXPECT_EQ(Find("钢板 10×20’").GetRemark(), "2*3");

    Undo();
    Undo();
    // Without its trailing space this is the name the record already has, so no undo step may
    // arise.
    List().Type("预埋铁件", "名称", "预埋铁件 ");
    EXPECT_FALSE(CanUndo());
}

TEST_F(ConsumptionCells, ALayersNumberMustDifferAndItsNameMustBeGiven)
{
    built.trench->Set(ItemLayerNodeEnum::Number, "0102");
    Open();
    List().Type("主控通信楼", "编码", "0102");
    EXPECT_EQ(LastMessage(),
              (Message{"修改记录", "编码“0102”存在重复，这可能导致其变量调取的费用有误，请修改为不同值。"}));
    List().Type("主控通信楼", "名称", " ");
    EXPECT_EQ(LastMessage(), (Message{"修改记录", "项目名称不能为空！"}));
    EXPECT_FALSE(CanUndo());

    List().Type("主控通信楼", "名称", "综合楼");
    EXPECT_TRUE(Tree().HasRow("综合楼"));
}

TEST_F(ConsumptionCells, DemolitionIsRefusedOverSplitOrAdjustedResources)
{
    // Gives 挖基坑土方 a machine or material adjusted to the market price, the second ground for
    // refusal.
    built.digging->GetResources().GetLast()->Set(WastRcjEnum::MarketPrice, 1200);
    auto& trenching = Build::Bill(*built.trench, {"BJ0102", "挖沟槽土方", "m3", "10"});
    // Only materials and machines count as priced at the market.
    auto& ration = Build::Ration(trenching.GetWastages(), {"YX1-2", "人工挖沟槽", "100m3", "0.1"});
    // Each market price is 5 above the price, so all three resources are adjusted, yet their kinds
    // must not block the demolition of this bill.
    for (const Build::Resource& resource :
         {Build::Resource{bpResTypeEnum::Labour, "R02", "建筑技术工", "工日", 1, 120},
          Build::Resource{bpResTypeEnum::MainMaterial, "ZC09", "镀锌钢管", "m", 1, 30},
          Build::Resource{bpResTypeEnum::Equipment, "SB01", "排水泵", "台", 1, 800}})
        Build::Line(ration, resource).Set(WastRcjEnum::MarketPrice, resource.price + 5);
    Open("建筑工程");
    const auto before = SavedBytes();

    // A click on a layer is meant for the bills below it. This layer also holds 挖基坑土方, but the
    // split or provisional materials are what the message reports.
    List().Click("主控通信楼", "拆除");
    EXPECT_EQ(LastMessage().text, "清单下含有拆分材料或暂估材料，不能设置为拆除。");
    List().Click("挖基坑土方", "拆除");
    EXPECT_EQ(LastMessage().text, "清单下含有按市场价调差的材料和机械，不能设置为拆除。");

    List().Click("电缆沟道", "拆除");
    EXPECT_TRUE(Find<IItemBillNode>("挖沟槽土方").IsDemolition());
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ConsumptionCells, AFeeTableIsChosenByItsName)
{
    const CString key = Build::StandardFeeTable(*built.project, "土石方取费表", bpReckonSpeTypeEnum::Building).GetKey();
    Open();
    // The user picks a name, while the bill stores the key of the table.
    List().Choose("挖基坑土方", "取费表名称", "土石方取费表");
    EXPECT_EQ(Find("挖基坑土方").GetOwnFeeTableKey(), key);
}

TEST_F(ConsumptionCells, LocksReleasesAndReadOnlyProjectsOpenNoEditor)
{
    built.foundation->Set(W::Locked, true);
    built.excavation->Set(W::ReleaseImported, true);
    SetInfo(ProjectInfoEnum::ImportedFromRelease);
    Open();
    EXPECT_FALSE(List().IsEditable("预埋铁件", "数量"));
    EXPECT_TRUE(List().IsEditable("独立基础", "数量"));
    EXPECT_FALSE(List().IsEditable("挖基坑土方", "名称"));
    EXPECT_TRUE(List().IsEditable("挖基坑土方", "备注"));
    EXPECT_TRUE(List().IsEditable("机械挖土方", "数量"));

    // Set on the project while it is open: the remark that could be edited a moment ago must close
    // without reopening.
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::ReadOnly, kYes);
    EXPECT_FALSE(List().IsEditable("挖基坑土方", "备注"));
}

// A lock holds what its bill's unit price is made of, and what each of its records is, equipment too; equipment is
// priced apart, so its price stays open.
TEST_F(ConsumptionCells, ALockHoldsTheBillsConsumptionAndWhatItsEquipmentIs)
{
    Build::Equipment(built.foundation->GetWastages(), {"SB001", "潜水泵", "台", "1"}, 900);
    built.foundation->Set(W::Locked, true);
    Open();
    // Each line gives a row, a column and whether the cell opens under the lock. The last three
    // show that the bill's own name and quantity, and a quota of another bill, stay open.
    const struct {
        const char* row;
        const char* column;
        bool editable;
    } cells[] = {
        {"基础模板", "计算式", false},   {"基础模板", "市场价", false}, {"预埋铁件", "名称", false},
        {"预埋铁件", "规格型号", false}, {"潜水泵", "名称", false},     {"潜水泵", "编码", false},
        {"潜水泵", "数量", false},       {"潜水泵", "单价", false},     {"潜水泵", "备注", false},
        {"潜水泵", "市场价", true},      {"独立基础", "名称", true},    {"独立基础", "数量", true},
        {"机械挖土方", "计算式", true},
    };
    for (const auto& cell : cells)
        EXPECT_EQ(List().IsEditable(cell.row, cell.column), cell.editable) << cell.row << " " << cell.column;

    const auto before = SavedBytes();
    List().Type("潜水泵", "市场价", "950");
    EXPECT_EQ(Find("潜水泵").GetDouble(W::MarketPrice), 950);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ConsumptionCells, TheCheckPhaseKeepsWhatItTookOverExceptQuantitiesAndEquipment)
{
    // The order matters: what exists before EnterPhase is taken over, while the bill built after
    // it belongs to the check phase and keeps an editable name.
    Build::Equipment(built.foundation->GetWastages(), {"SB001", "潜水泵", "台", "1"}, 900);
    EnterPhase(bpPhaseTypeEnum::FullScopeBudget);
    Build::Bill(*built.building, {"BJ0102", "挖沟槽土方", "m3", "10"});
    Open();
    EXPECT_FALSE(List().IsEditable("主控通信楼", "名称"));
    EXPECT_FALSE(List().IsEditable("独立基础", "名称"));
    EXPECT_FALSE(List().IsEditable("预埋铁件", "数量"));
    EXPECT_TRUE(List().IsEditable("独立基础", "数量"));
    EXPECT_TRUE(List().IsEditable("潜水泵", "数量"));
    EXPECT_TRUE(List().IsEditable("挖沟槽土方", "名称"));
}

TEST_F(ConsumptionCells, DayWorkAddedInASettlementIsSettledAtThePriceTyped)
{
    auto& dayWork = Build::Layer(*built.project, bpBillItemTypeEnum::DayWork, "零星用工");
    Build::Record(dayWork.GetWastages(), bpResTypeEnum::Labour, {"R01", "普通工", "工日", "2"}, 100);
    EnterPhase(bpPhaseTypeEnum::Settlement);
    // Built after the phase began, unlike 普通工, so a typed price settles this record (160) and
    // leaves the settlement price of the other at 0.
    Build::Record(dayWork.GetWastages(), bpResTypeEnum::Labour, {"R02", "技术工", "工日", "3"}, 150);
    Open();
    ShowTab("计日工");

    EXPECT_FALSE(List().IsEditable("普通工", "取费表名称"));
    List().Type("普通工", "不含税单价", "110");
    List().Type("技术工", "不含税单价", "160");
    EXPECT_EQ(Find("普通工").GetDouble(W::SettlementPrice), 0);
    EXPECT_EQ(Find("技术工").GetDouble(W::SettlementPrice), 160);
    Undo();
    EXPECT_EQ(Find("技术工").GetDouble(W::BudgetPrice), 150);
}

TEST_F(ConsumptionCells, EndingTheProgramWithAnEditorOpenIsSafe)
{
    Open();
    ASSERT_TRUE(List().OpenEditor("独立基础", "名称"));
    // Leaves uncommitted text in the editor while the program stops. Nothing is checked
    // afterwards; the test passes if the shutdown runs through.
    Type("x");
    Stop();
}

} // namespace
