// Deleting, cutting, pasting, dragging and moving the rows of the consumption list.
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using Texts = UiList::Texts;
using enum CommandId;

namespace {

class RowEditing : public SmallProjectJourney {
protected:
    template <class Row>
    static Texts NamesIn(const NodeList<Row>& list)
    {
        Texts names;
        for (const Row* row : list)
            names.push_back(row->GetName());
        return names;
    }
    Texts RecordsOf(const CString& bill) const { return NamesIn(Find<IItemBillNode>(bill).GetWastages()); }
    Texts BillsOf(const CString& layer) const { return NamesIn(Find<IItemLayerNode>(layer).GetBills()); }

    static void PressOn(const std::vector<UiRow>& rows, const CString& key)
    {
        List().Select(rows);
        Press(key);
    }
    // The press lands on a selected row, so all of them go.
    static void DragOnto(const std::vector<UiRow>& rows, const UiRow& target)
    {
        List().Select(rows);
        const UiSpot start = List().Spot(rows.back());
        start.window.Drag(start.point, {List().Spot(0), List().Spot(target)});
    }

    IWastMatNode& AddComposite(IItemBillNode& bill)
    {
        IWastMatNode& whole = Build::Material(bill.GetWastages(), {"ZH01", "绝缘子串", "串", "6"}, 0);
        Build::Material(whole.GetSubRecords(), {"ZH02", "绝缘子", "片", "(7)*数量"}, 40);
        Build::Material(whole.GetSubRecords(), {"ZH03", "挂环", "个", "(1)*数量"}, 9);
        return whole;
    }
};

TEST_F(RowEditing, RecordsAreCutFromOneBillAndPastedIntoAnother)
{
    Build::Material(built.pouring->GetSubRecords(), {"ZC002", "垫块", "个", "(4)*数量"}, 1);
    Open();
    const auto before = SavedBytes();
    const double foundationTotal = Find("独立基础").GetTotal();
    const double excavationTotal = Find("挖基坑土方").GetTotal();

    List().Select({"独立基础", "预埋铁件"});
    EXPECT_FALSE(Tool("剪切").enabled);
    Press("Delete");
    EXPECT_FALSE(CanUndo());

    PressOn({"浇制独立基础", "预埋铁件"}, "Ctrl+X");
    PressOn({"挖基坑土方"}, "Ctrl+V");
    EXPECT_EQ(RecordsOf("独立基础"), Texts{"基础模板"});
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "浇制独立基础", "预埋铁件"}));
    EXPECT_EQ(List().Selected("名称"), Texts{"浇制独立基础"});
    EXPECT_EQ(Find("浇制独立基础").GetFormula(), "(20)/10");
    EXPECT_EQ(Find("垫块").GetQuantity(), 8);
    EXPECT_LT(Find("独立基础").GetTotal(), foundationTotal);
    EXPECT_GT(Find("挖基坑土方").GetTotal(), excavationTotal);

    Undo();
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RowEditing, CopiedBillsPasteAgainAndAgainWithinTheirTrade)
{
    Build::Layer(Build::Layer(*built.project, bpBillItemTypeEnum::Installation, "安装工程"), "主变压器系统");
    Open();
    PressOn({"独立基础"}, "Ctrl+C");
    EXPECT_FALSE(CanUndo());
    Press("Ctrl+V");
    EXPECT_EQ(BillsOf("主控通信楼"), (Texts{"独立基础", "独立基础", "挖基坑土方"}));
    EXPECT_EQ(Find<IItemLayerNode>("主控通信楼").GetBills().GetAt(1)->GetFullCode(), "BJ0401002");
    List().Click("机械挖土方");
    EXPECT_FALSE(IsEnabled(Paste));

    Tree().Click("建筑工程");
    List().Click("建筑工程");
    EXPECT_FALSE(IsEnabled(Paste));
    PressOn({"电缆沟道"}, "Ctrl+V");
    EXPECT_EQ(BillsOf("电缆沟道"), Texts{"独立基础"});

    ShowTab("安装工程量");
    Tree().Click("主变压器系统");
    List().Click(0);
    EXPECT_FALSE(IsEnabled(Paste));
}

TEST_F(RowEditing, OnlyPlainMaterialsGoAmongSubRecordsAndACompositeKeepsOne)
{
    AddComposite(*built.excavation);
    Build::Material(built.pouring->GetSubRecords(), {"ZC002", "垫块", "个", "8"}, 1);
    Open();
    List().Expand("绝缘子串");
    List().Expand("浇制独立基础");
    List().Click("垫块");
    EXPECT_FALSE(IsEnabled(Copy));

    PressOn({"基础模板"}, "Ctrl+C");
    List().Click("绝缘子");
    EXPECT_FALSE(IsEnabled(Paste));

    for (const char* key : {"Delete", "Ctrl+X"}) {
        PressOn({"绝缘子", "挂环"}, key);
        EXPECT_EQ(LastMessage(), (Message{"删除材料", "组合材料下不允许删除所有子材料！"}));
        EXPECT_FALSE(CanUndo());
    }

    PressOn({"预埋铁件"}, "Ctrl+C");
    PressOn({"绝缘子"}, "Ctrl+V");
    EXPECT_EQ(NamesIn(Find<IWastNode>("绝缘子串").GetSubRecords()), (Texts{"绝缘子", "预埋铁件", "挂环"}));
    Undo();

    PressOn({"绝缘子串", "绝缘子", "挂环"}, "Ctrl+X");
    PressOn({"基础模板"}, "Ctrl+V");
    EXPECT_EQ(RecordsOf("挖基坑土方"), Texts{"机械挖土方"});
    EXPECT_EQ(RecordsOf("独立基础"), (Texts{"浇制独立基础", "基础模板", "绝缘子串", "预埋铁件"}));
}

TEST_F(RowEditing, ALockedBillGivesAndTakesNothingButEquipment)
{
    AddComposite(*built.foundation);
    Build::Equipment(built.foundation->GetWastages(), {"SB01", "轴流风机", "台", "2"}, 900);
    built.foundation->Set(W::Locked, true);
    Build::Material(built.excavation->GetWastages(), {"ZC003", "挡土板", "m2", "30"}, 12);
    Open();
    List().Expand("绝缘子串");
    const auto before = SavedBytes();

    PressOn({"挡土板"}, "Ctrl+C");
    for (const char* target : {"独立基础", "预埋铁件", "绝缘子"}) {
        PressOn({target}, "Ctrl+V");
        Execute(Paste);
        DragOnto({"挡土板"}, target);
        EXPECT_EQ(SavedBytes(), before) << target;
    }
    DragOnto({"预埋铁件"}, "挡土板");
    List().Click("预埋铁件");
    for (const CommandId id :
         {Delete, Cut, MoveUp, EmptyFocusedQuantities, UseBillQuantity, CalculateHardware, ConvertMaterialToEquipment})
        EXPECT_FALSE(IsEnabled(id)) << static_cast<int>(id);
    EXPECT_EQ(SavedBytes(), before);

    PressOn({"预埋铁件", "轴流风机"}, "Ctrl+X");
    PressOn({"浇制独立基础"}, "Ctrl+V");
    EXPECT_EQ(RecordsOf("独立基础"), (Texts{"浇制独立基础", "轴流风机", "基础模板", "预埋铁件", "绝缘子串"}));
}

TEST_F(RowEditing, NoKeyOrDragChangesAReleasedProjectOrOneWithFixedPrices)
{
    for (const ProjectInfoEnum mode : {ProjectInfoEnum::Released, ProjectInfoEnum::FixedUnitPrices}) {
        built = SmallProject();
        SetInfo(mode);
        Open();
        const auto before = SavedBytes();
        for (const char* row : {"独立基础", "预埋铁件"}) {
            for (const char* key : {"Ctrl+C", "Ctrl+V", "Ctrl+X", "Delete", "Insert"})
                PressOn({row}, key);
            Execute(Delete);
            DragOnto({row}, "挖基坑土方");
        }
        EXPECT_EQ(SavedBytes(), before);
        Stop();
    }
}

TEST_F(RowEditing, DraggedRecordsLandAfterTheTargetInOneUndoStep)
{
    Build::Material(built.foundation->GetWastages(), {"ZC002", "止水带", "m", "16"}, 20);
    Build::Material(built.excavation->GetWastages(), {"ZC003", "挡土板", "m2", "30"}, 12);
    Open();
    const auto before = SavedBytes();

    DragOnto({"预埋铁件", "止水带"}, "止水带");
    DragOnto({"独立基础"}, "基础模板");
    EXPECT_FALSE(CanUndo());

    DragOnto({"预埋铁件", "止水带"}, "机械挖土方");
    EXPECT_EQ(RecordsOf("独立基础"), (Texts{"浇制独立基础", "基础模板"}));
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "预埋铁件", "止水带", "挡土板"}));
    EXPECT_EQ(List().Selected("名称"), Texts{"预埋铁件"});
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());

    DragOnto({"独立基础"}, "挖基坑土方");
    EXPECT_EQ(BillsOf("主控通信楼"), (Texts{"挖基坑土方", "独立基础"}));
}

TEST_F(RowEditing, ADragDeletesOnlyWhatItCopied)
{
    Build::Material(built.digging->GetSubRecords(), {"ZC002", "垫块", "个", "8"}, 1);
    AddComposite(*built.excavation);
    Open();
    List().Expand("机械挖土方");
    List().Expand("绝缘子串");

    // Into a row that goes with the drag.
    DragOnto({"预埋铁件", "绝缘子串"}, "挂环");
    EXPECT_FALSE(CanUndo());

    DragOnto({"预埋铁件", "垫块"}, "挖基坑土方");
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "绝缘子串", "预埋铁件"}));
    EXPECT_EQ(NamesIn(Find<IWastNode>("机械挖土方").GetSubRecords()), Texts{"垫块"});
}

TEST_F(RowEditing, AMaterialDraggedWithOneUnderAQuotaGoesAloneInOneUndoStep)
{
    Build::Material(built.pouring->GetSubRecords(), {"ZC002", "垫块", "个", "8"}, 1);
    Open();
    const auto before = SavedBytes();
    List().Expand("浇制独立基础");
    // The drag starts on the last of the rows.
    for (const std::vector<UiRow>& rows : {std::vector<UiRow>{"预埋铁件", "垫块"}, {"垫块", "预埋铁件"}}) {
        List().Select(rows);
        EXPECT_TRUE(IsEnabled(Copy));
        DragOnto({"垫块"}, "预埋铁件");
        DragOnto(rows, "垫块");
        EXPECT_FALSE(CanUndo());

        DragOnto(rows, "挖基坑土方");
        EXPECT_EQ(RecordsOf("独立基础"), (Texts{"浇制独立基础", "基础模板"}));
        EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "预埋铁件"}));
        EXPECT_EQ(NamesIn(Find<IWastNode>("浇制独立基础").GetSubRecords()).back(), "垫块");
        Undo();
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(RowEditing, CopyAndCutLeaveAQuotasMaterialWithItsQuota)
{
    Build::Material(built.pouring->GetSubRecords(), {"ZC002", "垫块", "个", "8"}, 1);
    Open();
    const auto before = SavedBytes();
    List().Expand("浇制独立基础");
    const auto quotasMaterial = [this] { return NamesIn(Find<IWastNode>("浇制独立基础").GetSubRecords()).back(); };

    PressOn({"预埋铁件", "垫块"}, "Ctrl+C");
    PressOn({"挖基坑土方"}, "Ctrl+V");
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "预埋铁件"}));
    Undo();

    PressOn({"预埋铁件", "垫块"}, "Ctrl+X");
    EXPECT_EQ(RecordsOf("独立基础"), (Texts{"浇制独立基础", "基础模板"}));
    EXPECT_EQ(quotasMaterial(), "垫块");
    PressOn({"挖基坑土方"}, "Ctrl+V");
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", "预埋铁件"}));
    Undo();
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RowEditing, TheCheckPhaseMovesAndDeletesOnlyWhatItAdded)
{
    built.formwork->Set(W::Phase, bpPhaseTypeEnum::WorksBudget);
    EnterPhase(bpPhaseTypeEnum::FullScopeBudget);
    IItemBillNode& added = Build::Bill(*built.building, {"BJ0102", "回填土", "m3", "90"});
    Build::Material(added.GetWastages(), {"ZC004", "黄土", "m3", "90"}, 15);
    Build::Material(added.GetWastages(), {"ZC005", "石灰", "t", "3"}, 300);
    Open();

    DragOnto({"黄土"}, "石灰");
    EXPECT_EQ(RecordsOf("回填土"), (Texts{"石灰", "黄土"}));
    const auto before = SavedBytes();
    // The drag clipboard still holds 黄土.
    DragOnto({"基础模板"}, "石灰");
    DragOnto({"黄土"}, "挖基坑土方");
    EXPECT_EQ(SavedBytes(), before);

    List().Click("预埋铁件");
    for (const CommandId id : {Delete, Cut, MoveUp, ConvertMaterialToEquipment})
        EXPECT_FALSE(IsEnabled(id)) << static_cast<int>(id);
    PressOn({"独立基础", "回填土"}, "Delete");
    EXPECT_EQ(BillsOf("主控通信楼"), (Texts{"独立基础", "挖基坑土方"}));
    EXPECT_FALSE(Find("独立基础").IsDeleted());
}

TEST_F(RowEditing, AContractBillIsMarkedDeletedAndThenRecoveredOrDropped)
{
    EnterPhase(bpPhaseTypeEnum::Settlement);
    Open();
    PressOn({"独立基础"}, "Ctrl+X");
    EXPECT_TRUE(Find("独立基础").IsDeleted());
    EXPECT_FALSE(IsEnabled(Delete));
    ChooseOn("独立基础", {"恢复被删清单"});
    EXPECT_FALSE(Find("独立基础").IsDeleted());
    EXPECT_FALSE(IsEnabled(ConfirmDelete));

    List().Click("主控通信楼");
    const Message question{"删除项目", "确定删除当前选中项目划分吗？此删除操作只会删除该项目划分下的清单。"};
    WillAnswer(os::Answer::Cancel);
    Press("Delete");
    EXPECT_EQ(LastMessage(), question);
    EXPECT_FALSE(Find("挖基坑土方").IsDeleted());
    WillAnswer(os::Answer::Ok);
    Press("Delete");
    EXPECT_EQ(LastMessage(), question);
    EXPECT_TRUE(Find("挖基坑土方").IsDeleted());

    List().Click("挖基坑土方");
    ASSERT_TRUE(IsEnabled(ConfirmDelete));
    Execute(ConfirmDelete);
    EXPECT_EQ(BillsOf("主控通信楼"), Texts{"独立基础"});
    PressOn({"主控通信楼"}, "Ctrl+V");
    EXPECT_EQ(BillsOf("主控通信楼"), (Texts{"独立基础", "独立基础"}));
}

TEST_F(RowEditing, ReleasedRowsOfATenderStay)
{
    SetInfo(ProjectInfoEnum::ImportedFromRelease);
    built.foundation->Set(W::ReleaseImported, true);
    built.formwork->Set(W::ReleaseImported, true);
    Open();

    WillAnswer(os::Answer::Ok);
    PressOn({"基础模板"}, "Delete");
    EXPECT_EQ(LastMessage(),
              (Message{"删除消耗量", "确定删除当前选中的消耗量吗？对于该项删除功能仅能清空该消耗量的数量！"}));
    EXPECT_EQ(Find("基础模板").GetQuantity(), 0);
    List().Click("基础模板");
    EXPECT_TRUE(IsEnabled(Delete));
    for (const CommandId id : {Copy, Cut})
        EXPECT_FALSE(IsEnabled(id)) << static_cast<int>(id);

    List().Click("独立基础");
    for (const CommandId id : {Delete, Copy, MoveDown})
        EXPECT_FALSE(IsEnabled(id)) << static_cast<int>(id);
    PressOn({"独立基础", "挖基坑土方"}, "Delete");
    EXPECT_EQ(BillsOf("主控通信楼"), Texts{"独立基础"});
    EXPECT_FALSE(Find("独立基础").IsDeleted());
}

TEST_F(RowEditing, RowsMoveWithinTheirListAndTheTreeFollowsTheLayers)
{
    Open("建筑工程");
    const auto before = SavedBytes();
    List().Click("预埋铁件");
    EXPECT_FALSE(Tool("下移").enabled);
    ClickTool("上移");
    ClickTool("上移");
    EXPECT_FALSE(Tool("上移").enabled);
    EXPECT_EQ(RecordsOf("独立基础"), (Texts{"预埋铁件", "浇制独立基础", "基础模板"}));
    List().Click("独立基础");
    ClickTool("下移");
    EXPECT_EQ(BillsOf("主控通信楼"), (Texts{"挖基坑土方", "独立基础"}));

    List().Click("建筑工程");
    EXPECT_FALSE(IsEnabled(Delete));
    PressOn({"电缆沟道"}, "Delete");
    EXPECT_FALSE(Tree().HasRow("电缆沟道"));
    Tree().Click("主控通信楼");
    PressOn({"主控通信楼"}, "Delete");
    EXPECT_EQ(Tree().Column("名称"), Texts{"建筑工程"});
    EXPECT_EQ(List().Column("名称"), Texts{"建筑工程"});

    for (int step = 0; step < 5; ++step)
        Undo();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RowEditing, InsertOnABillOrAQuotaAddsATopLayerToTheTreeAndCtrlIIsOff)
{
    Open();
    const auto before = SavedBytes();
    const auto topLayers = [this] { return NamesIn(*Project().GetItemLayerManager(bpBillItemTypeEnum::Building)); };
    for (const char* row : {"独立基础", "浇制独立基础"}) {
        List().Click(row);
        EXPECT_TRUE(IsEnabled(Add)) << row;
        EXPECT_FALSE(IsEnabled(AddChild)) << row;
        // The tree renumbers the layers of this page.
        EXPECT_FALSE(IsEnabled(AutoCode)) << row;
        Press("Ctrl+I");
        EXPECT_FALSE(CanUndo());

        Press("Insert");
        EXPECT_EQ(topLayers(), (Texts{"建筑工程", "新建项目划分"}));
        EXPECT_EQ(Tree().Column("名称").back(), "新建项目划分");
        EXPECT_EQ(Tree().Selected("名称"), Texts{"新建项目划分"});
        Undo();
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(CanUndo());
        Tree().Click("主控通信楼");
    }

    // A layer in the list takes children here, and siblings in the tree.
    Tree().Click("建筑工程");
    List().Click("建筑工程");
    EXPECT_FALSE(IsEnabled(Add));
    Press("Ctrl+I");
    EXPECT_EQ(NamesIn(Find<IItemLayerNode>("建筑工程").GetChildLayers()),
              (Texts{"主控通信楼", "电缆沟道", "新建项目划分"}));
    EXPECT_EQ(Tree().Selected("名称"), Texts{"新建项目划分"});
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RowEditing, TheDayWorkPageShapesItsOwnLayers)
{
    IItemLayerNode& top = Build::Layer(*built.project, bpBillItemTypeEnum::DayWork, "计日工");
    Build::Record(Build::Layer(top, "人工").GetWastages(), bpResTypeEnum::Labour, {"R01", "普通工", "工日", "10"}, 98);
    Build::Layer(top, "材料");
    Open();
    ShowTab("计日工");
    const auto before = SavedBytes();
    const auto children = [&](const char* layer) { return NamesIn(Find<IItemLayerNode>(layer).GetChildLayers()); };

    PressOn({"材料"}, "Insert");
    EXPECT_EQ(children("计日工"), (Texts{"人工", "材料", "新建项目划分"}));
    ClickTool("降级");
    EXPECT_EQ(children("材料"), Texts{"新建项目划分"});
    ClickTool("升级");
    ClickTool("上移");
    EXPECT_EQ(children("计日工"), (Texts{"人工", "新建项目划分", "材料"}));
    EXPECT_FALSE(Tool("降级").enabled);

    DragOnto({"普通工"}, "材料");
    DragOnto({"人工"}, "材料");
    EXPECT_EQ(children("计日工"), (Texts{"新建项目划分", "材料", "人工"}));
    EXPECT_EQ(Find<IWastNode>("普通工").GetItemLayer()->GetName(), "材料");
    PressOn({"材料"}, "Ctrl+X");
    PressOn({"人工"}, "Ctrl+V");
    PressOn({"人工"}, "Ctrl+I");
    ClickTool("自动编码");
    EXPECT_EQ(Find("材料").GetCode(), "0103");
    EXPECT_EQ(children("人工"), Texts{"新建项目划分"});

    while (CanUndo())
        Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RowEditing, ALayerDraggedOnTheMeasuresPageMovesInTheTreeToo)
{
    IItemLayerNode& group = Build::Layer(*built.project, bpBillItemTypeEnum::BuildingMeasures, "措施项目二");
    Build::Bill(Build::Layer(group, "施工降水"), {"CS01", "井点降水", "项", "1"});
    Build::Layer(group, "脚手架");
    Open();
    ClickTool("措施项目");
    Tree().Click("措施项目二");
    DragOnto({"施工降水"}, "脚手架");
    EXPECT_EQ(Tree().Column("名称"), (Texts{"措施项目二", "脚手架", "施工降水"}));
    EXPECT_EQ(BillsOf("施工降水"), Texts{"井点降水"});
    Undo();
    EXPECT_EQ(Tree().Column("名称"), (Texts{"措施项目二", "施工降水", "脚手架"}));
}

TEST_F(RowEditing, TheLastRecordIsFollowedByABlankOneWhereAQuotaMayGo)
{
    AddComposite(*built.foundation);
    IItemBillNode& lumpSum = Build::Bill(*built.building, {"BJ0102", "通风", "项", "1"});
    Build::Equipment(lumpSum.GetWastages(), {"SB01", "轴流风机", "台", "2"}, 900);
    lumpSum.Set(W::Price, 5000);
    Open();
    List().Type("机械挖土方", "数量", "100");
    EXPECT_EQ(RecordsOf("挖基坑土方"), Texts{"机械挖土方"});

    ChooseMenu({"设置", "自动增加消耗量"});
    List().Type("基础模板", "数量", "50");
    EXPECT_EQ(List().Selected("名称"), Texts{"预埋铁件"});
    EXPECT_EQ(List().FocusedColumn(), "数量");
    List().Type("预埋铁件", "编码", "ZC009");
    EXPECT_EQ(List().Selected("名称"), Texts{"预埋铁件"});
    EXPECT_EQ(List().FocusedColumn(), "数量");

    List().Expand("绝缘子串");
    List().Type("挂环", "数量", "2");
    List().Type("轴流风机", "数量", "3");
    EXPECT_EQ(Find<IWastNode>("绝缘子串").GetSubRecords().GetCount(), 2);
    EXPECT_EQ(RecordsOf("通风"), Texts{"轴流风机"});

    List().Type("机械挖土方", "数量", "300");
    EXPECT_EQ(RecordsOf("挖基坑土方"), (Texts{"机械挖土方", ""}));
    EXPECT_EQ(List().Selected("名称"), Texts{""});
    EXPECT_EQ(List().FocusedColumn(), "编码");
    Undo();
    EXPECT_EQ(RecordsOf("挖基坑土方"), Texts{"机械挖土方"});
    EXPECT_EQ(Find("机械挖土方").GetQuantity(), 3);
}

} // namespace
