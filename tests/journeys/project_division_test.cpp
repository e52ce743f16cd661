// Shaping the project division in the tree: by menu, key, clipboard, drag and template.
#include "platform/commands/item_layer_template.h"
#include "platform/foundation/files.h"
#include "platform/interfaces/editor_command.h"
#include "platform/model/project_builder.h"
#include "support/journey.h"
#include "support/samples.h"

#include <fstream>

using namespace VrQdProjectLib;
using os::Answer;
using Texts = std::vector<CString>;

namespace {

// Layer and ChildrenOf read the model, while Current reads the selection on the screen, so a test
// can hold the two against each other. Layers are found by name.
class ProjectDivision : public JourneyTest {
protected:
    IItemLayerNode& Layer(const CString& name) const { return Sample::Find<IItemLayerNode>(Project(), name); }

    Texts ChildrenOf(const CString& name) const
    {
        Texts names;
        for (const IItemLayerNode* child : Layer(name).GetChildLayers())
            names.push_back(child->GetName());
        return names;
    }

    // The choice is queued first because the right click is what opens the menu.
    void ChooseOn(const UiRow& row, Texts path)
    {
        WillChooseFromMenu(std::move(path));
        Tree().RightClick(row);
    }

    // Opens the context menu just to read the state of one entry and chooses nothing. The handler
    // fills the local by reference, so it has to run within the right click, before the return.
    bool IsOffered(const UiRow& row, const CString& entry)
    {
        bool enabled = false;
        ExpectMenu([&](UiMenu menu) { enabled = menu.IsEnabled(entry); });
        Tree().RightClick(row);
        return enabled;
    }

    // Runs a command without going through a menu. The fatal check leaves this method but not the
    // calling test, which goes on after the recorded failure.
    void Run(CommandId id)
    {
        ASSERT_TRUE(View<IEditorCommand>().IsCommandEnabled(id));
        View<IEditorCommand>().ExecuteCommand(id);
        Settle();
    }

    // Throws if no row is selected, because at(0) checks the range.
    static CString Current() { return Tree().Selected("名称").at(0); }
};

TEST_F(ProjectDivision, ANewChildIsNamedAndCodedAndThreeUndosTakeItBack)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    // The new child is selected at once under a default name, so Current() can address it for the
    // renaming.
    ChooseOn("主要生产工程", {"添加子级"});
    Tree().Type(Current(), "名称", "消防泵房");
    Tree().Type("消防泵房", "代码", "XF1");
    EXPECT_EQ(ChildrenOf("主要生产工程").back(), "消防泵房");
    Tree().Click("消防泵房");
    EXPECT_EQ(List().Column("名称"), Texts{"消防泵房"});
    // Codes are compared without regard to case: xf1 clashes with the XF1 just given to another
    // layer.
    Tree().Type("警卫室", "代码", "xf1");
    EXPECT_EQ(LastMessage(),
              (Message{"修改记录", "代码“xf1”存在重复，这可能导致其变量调取的费用有误，请修改为不同值。"}));

    // Four entries but three undos: adding, naming and coding are one step each, and the duplicate
    // code leaves none.
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(Tree().HasRow("新建项目划分"));
}

TEST_F(ProjectDivision, EachEditKeepsTheTreeOnItsLayerAndIsOneUndoStep)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const Texts rows = Tree().Column("名称");
    // Each case names the layer to click, the tool, the layer that is current afterwards, and the
    // parent and index where that layer is then found. For example, 配电装置室 stands at index 1 and
    // 配电装置建筑 at 2; deleting the first makes the second current and moves it to 1. The order of the
    // last two cases matters: the paste uses what the cut before it put on the clipboard, which
    // the undo between them does not take away.
    const struct {
        const char* layer;
        const char* tool;
        const char* current;
        const char* parent;
        int index;
    } cases[] = {
        {"配电装置室", "添加", "新建项目划分", "主要生产工程", 2},
        {"配电装置室", "上移", "配电装置室", "主要生产工程", 0},
        {"配电装置室", "下移", "配电装置室", "主要生产工程", 2},
        {"电缆沟道", "升级", "电缆沟道", "主要生产工程", 3},
        {"供水系统建筑", "降级", "供水系统建筑", "配电装置建筑", 4},
        {"配电装置室", "删除", "配电装置建筑", "主要生产工程", 1},
        {"配电装置室", "剪切", "配电装置建筑", "主要生产工程", 1},
        {"警卫室", "粘贴", "配电装置室", "辅助生产工程", 3},
    };
    for (const auto& [layer, tool, current, parent, index] : cases) {
        SCOPED_TRACE(tool);
        Tree().Click(layer);
        ClickTool(tool);
        EXPECT_EQ(Current(), current);
        EXPECT_EQ(List().Cell(0, "名称"), current);
        EXPECT_EQ(ChildrenOf(parent).at(index), current);
        EXPECT_TRUE(Tree()->HasFocus());
        // A single undo must restore the bytes, which proves that the edit was one step and gives
        // the next case the same starting tree.
        Undo();
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_EQ(Tree().Column("名称"), rows);
    }
}

TEST_F(ProjectDivision, TheKeysWorkBeforeAnyMenuWasOpenedAndOnlyWhereTheyMay)
{
    OpenSample(Sample::kSubstation);
    Tree().Click("建筑工程");
    // The top layer may be neither deleted nor cut, and it takes no sibling, so none of these keys
    // may leave an undo step.
    for (const char* key : {"Delete", "Insert", "Ctrl+X", "Ctrl+V"})
        Press(key);
    EXPECT_FALSE(CanUndo());

    Tree().Click("警卫室");
    // Each key acts on the layer that the one before it left current, so the order counts. At the
    // end there are two 警卫室, the pasted one last and with a single child.
    for (const char* key : {"Ctrl+C", "Ctrl+V", "Ctrl+I", "Insert", "Delete"})
        Press(key);
    EXPECT_EQ(ChildrenOf("辅助生产工程"), (Texts{"站区性建筑", "站区道路及围墙", "警卫室", "警卫室"}));
    EXPECT_EQ(Layer("辅助生产工程").GetChildLayers().GetLast()->GetChildLayers().GetCount(), 1);

    ClickTool("自动编码");
    // The index in UiRow counts rows of the same name from 0, so 1 is the pasted copy. Its serial
    // must differ from that of the original.
    EXPECT_NE(Tree().Cell(UiRow("警卫室", 1), "序号"), Tree().Cell("警卫室", "序号"));
}

// Typing, the menu and dragging are separate ways to an edit, so each is tried.
TEST_F(ProjectDivision, AReleasedProjectTakesNoEdit)
{
    OpenSample(Sample::kReleased);
    EXPECT_FALSE(Tree().IsEditable("主控通信楼", "名称"));
    EXPECT_FALSE(IsOffered("主控通信楼", "删除"));
    EXPECT_FALSE(IsOffered("主控通信楼", "粘贴"));
    Tree().Drag("主控通信楼", "供水系统建筑");
    EXPECT_FALSE(Project().IsModified());
}

TEST_F(ProjectDivision, ADraggedLayerMovesOnceWithAllThatItHolds)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const double total = Project().GetTotal();
    const UiSpot start = Tree().Spot("主控通信楼");
    // The pointer passes over two other places in the tree and one in the list before the drop.
    // Only the last spot may count, which the single undo below confirms.
    start.window.Drag(start.point, {Tree().Spot("配电装置建筑"), List().Spot(1), Tree().Spot("电缆沟道"),
                                    Tree().Spot("供水系统建筑")});

    EXPECT_EQ(ChildrenOf("主要生产工程"), (Texts{"配电装置室", "配电装置建筑", "供水系统建筑", "主控通信楼"}));
    EXPECT_EQ(Current(), "主控通信楼");
    EXPECT_EQ(Layer("主控通信楼").GetVariableCode(), "ZKL");
    // The layer's rows moved along with it, neither lost nor counted twice.
    EXPECT_DOUBLE_EQ(Project().GetTotal(), total);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ProjectDivision, AStrayDragNeitherLosesNorDoublesALayer)
{
    OpenSample(Sample::kSubstation);
    // Set in the model and not through the editor, so it adds no undo step and the check below
    // speaks for the drags alone.
    Layer("电缆沟道").SetProperty(Property::kTowerBase, u"是");
    Tree().Drag("配电装置建筑", "1号主变基础");
    Tree().Drag("警卫室", "建筑工程");
    // The drag clipboard now holds another layer.
    Tree().Drag("电缆沟道", "警卫室");
    EXPECT_FALSE(CanUndo());

    // Saved because of the property set above, so that no unsaved change is pending when the next
    // sample opens.
    Project().Save();
    OpenSample(Sample::kSettlement);
    Tree().Drag("主控通信楼", "供水系统建筑");
    EXPECT_FALSE(CanUndo());
}

// A layer of the contract stays where it is, so no drop is offered for it and the tree keeps it chosen.
TEST_F(ProjectDivision, ALayerOfAnEarlierPhaseCannotBeDropped)
{
    OpenSample(Sample::kSettlement);
    const auto before = SavedBytes();
    Tree().Drag("主控通信楼", "供水系统建筑");
    EXPECT_EQ(Current(), "主控通信楼");
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ProjectDivision, TheReplacingPastePutsACopyInTheLayersPlace)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    ChooseOn("1号主变基础", {"复制"});
    ChooseOn("2号主变基础", {"粘贴(覆盖)"});
    EXPECT_EQ(ChildrenOf("配电装置建筑"), (Texts{"1号主变基础", "1号主变基础", "构架及设备支架", "电缆沟道"}));
    // Index 1 is where 2号主变基础 stood. Equal totals show that the copy brought its contents along,
    // not just the name.
    EXPECT_EQ(Layer("配电装置建筑").GetChildLayers().GetAt(1)->GetTotal(), Layer("1号主变基础").GetTotal());
    Undo();
    EXPECT_EQ(SavedBytes(), before);

    // Replacing deletes the old layer, so a released one brings up the question about deletion.
    // Cancel must then stop the paste as well.
    Layer("2号主变基础").Set(WastageEditEnum::Released, true);
    WillAnswer(Answer::Cancel);
    ChooseOn("2号主变基础", {"粘贴(覆盖)"});
    EXPECT_EQ(LastMessage().title, "删除项目");
    EXPECT_FALSE(CanUndo());
}

TEST_F(ProjectDivision, RowsCopiedAtTheRightPasteOntoALowestLayerButNeverReplaceIt)
{
    // The same rules are checked on two samples with different targets, both of them layers
    // without child layers.
    for (const auto& [sample, target] :
         {std::pair{Sample::kSubstation, "电缆沟道"}, {Sample::kRationPriced, "主变基础"}}) {
        SCOPED_TRACE(target);
        OpenSample(sample);
        Tree().Click("主控通信楼");
        const CString copied = List().Cell(1, "名称");
        // The click puts the focus in the list, so Ctrl+C copies the row and not the layer
        // selected in the tree.
        List().Click(1, "类型");
        Press("Ctrl+C");

        EXPECT_FALSE(IsOffered("主要生产工程", "粘贴"));
        EXPECT_FALSE(IsOffered(target, "粘贴(覆盖)"));
        ChooseOn(target, {"粘贴"});
        // FindRow serves as the check: it throws when the layer has no such row.
        EXPECT_NO_THROW(Sample::FindRow(Layer(target), copied));
        EXPECT_TRUE(List().HasRow(copied));
        Press("Ctrl+S");
    }
}

TEST_F(ProjectDivision, ALayerOfTheContractStaysAndLosesOnlyItsBills)
{
    OpenSample(Sample::kSettlement);
    // The reference stays in use after the deletion, because the layer remains and its bills are
    // marked as deleted but still held in the manager.
    const IItemBillManager& bills = Layer("2号主变基础").GetBills();
    WillAnswer(Answer::Cancel);
    ChooseOn("2号主变基础", {"删除"});
    EXPECT_EQ(LastMessage(),
              (Message{"删除项目", "确定删除当前选中项目划分吗？此删除操作只会删除该项目划分下的清单。"}));
    EXPECT_FALSE(CanUndo());

    WillAnswer(Answer::Ok);
    ChooseOn("2号主变基础", {"删除"});
    LastMessage();
    EXPECT_TRUE(bills.GetAt(0)->IsDeleted() && bills.GetLast()->IsDeleted());
    Undo();

    // Another layer is copied first, so the paste at the end shows that the cut replaced it on the
    // clipboard, even though the cut layer itself stayed in the tree.
    ChooseOn("事故油池", {"复制"});
    WillAnswer(Answer::Ok);
    ChooseOn("2号主变基础", {"剪切"});
    EXPECT_EQ(LastMessage().title, "剪切项目");
    EXPECT_EQ(Layer("2号主变基础").GetTotal(), 0);
    ChooseOn("警卫室", {"粘贴"});
    EXPECT_EQ(Layer("警卫室").GetBills().GetCount(), bills.GetCount());
}

TEST_F(ProjectDivision, DeletingAReleasedBranchDeletesTheBillsAtEveryDepth)
{
    OpenSample(Sample::kSubstation);
    // Only the parent is released here, yet the deletion must keep its four child layers and empty
    // them of bills too.
    Layer("配电装置建筑").Set(WastageEditEnum::Released, true);
    WillAnswer(Answer::Ok);
    ChooseOn("配电装置建筑", {"删除"});
    LastMessage();
    EXPECT_EQ(ChildrenOf("配电装置建筑").size(), 4);
    EXPECT_FALSE(Layer("配电装置建筑").ContainsBills());
}

TEST_F(ProjectDivision, QuantitiesAreEmptiedAndDeletedByKind)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    // The reference outlives the deletions below. After 全部 the layer holds 0 bills, but this one
    // is still read and keeps its quantity and 3 records. Undo has to bring back the same object,
    // as the later checks go through it.
    const IItemBillNode& bill = *Layer("主控通信楼").GetBills().GetAt(0);
    // The numbers after the path are the state expected after the command. Emptying 清单 sets the
    // bill to 0 but leaves its 3 records with quantities; emptying 定额 does the reverse; deleting
    // 定额 leaves 9 bills without records that have a quantity.
    const struct {
        Texts path;
        bool billKeepsQuantity;
        int records; // of the bill, with a quantity
        int bills;
    } cases[] = {
        {{"清空数量", "清单"}, false, 3, 9},  {{"清空数量", "定额"}, true, 0, 9},   {{"清空数量", "设备"}, true, 3, 9},
        {{"删除工程量", "定额"}, true, 0, 9}, {{"删除工程量", "全部"}, true, 3, 0},
    };
    for (const auto& [path, billKeepsQuantity, records, bills] : cases) {
        SCOPED_TRACE(path[0] + path[1]);
        ChooseOn("主控通信楼", path);
        int withQuantity = 0;
        for (const IWastNode* record : bill.GetWastages())
            withQuantity += record->GetQuantity() != 0;
        EXPECT_EQ(bill.GetQuantity() != 0, billKeepsQuantity);
        EXPECT_EQ(withQuantity, records);
        EXPECT_EQ(Layer("主控通信楼").GetBills().GetCount(), bills);
        // Without this, a command that did nothing would also pass the comparison after the undo.
        EXPECT_NE(SavedBytes(), before);
        Undo();
        EXPECT_EQ(SavedBytes(), before);
    }

    WillAnswer(Answer::Ok);
    ChooseMenu({"工程量", "清空工程量"});
    EXPECT_EQ(LastMessage(), (Message{"清空工程量", "您确认清空当前项目划分下所有工程量的数量吗?"}));
    // The clearing from the main menu, unlike the entries above, asks first and reaches the
    // records under the bills as well.
    EXPECT_EQ(bill.GetWastages().GetAt(0)->GetQuantity(), 0);
}

TEST_F(ProjectDivision, OwnBillsEnteredInARowHaveTheirQuantitiesEmptiedFromTheTreeInOneStep)
{
    OpenSample(Sample::kSubstation);
    Tree().Click("主控通信楼");
    // The dialog and the menu choice are both queued before the right click that sets them off.
    ExpectDialog("添加自定义清单", [](UiWindow dialog) {
        // The dialog stays open after 录入, so both bills are entered in one visit.
        for (const auto& [code, name, unit] : {std::tuple{"B00001", "场地平整", "m2"}, {"B00002", "余土外运", "m3"}}) {
            dialog.Field("清单编码").Fill(code);
            dialog.Field("清单名称").Fill(name);
            dialog.Field("单        位").Fill(unit);
            dialog.ClickButton("录入");
        }
        dialog.ClickButton("关闭");
    });
    WillChooseFromMenu({"添加资源", "清单"});
    List().RightClick("主控通信楼", "项目名称");

    const IItemBillNode& levelling = Sample::Find<IItemBillNode>(Layer("主控通信楼"), "场地平整");
    const IItemBillNode& removal = Sample::Find<IItemBillNode>(Layer("主控通信楼"), "余土外运");
    // The second bill must follow directly on the first, in the order of entry.
    EXPECT_EQ(removal.GetIndex(), levelling.GetIndex() + 1);
    List().Type("场地平整", "计算式", "120");
    List().Type("余土外运", "计算式", "45");
    ASSERT_EQ(levelling.GetQuantity(), 120);

    ChooseOn("主控通信楼", {"清空数量", "清单"});
    EXPECT_EQ(levelling.GetQuantity(), 0);
    EXPECT_EQ(removal.GetQuantity(), 0);
    // One undo restores both quantities, 120 and 45, so emptying several bills is a single step.
    Undo();
    EXPECT_EQ(levelling.GetQuantity(), 120);
    EXPECT_EQ(removal.GetQuantity(), 45);
}

TEST_F(ProjectDivision, BatchSettingAndCountingFromTheTreeAreOfferedWhereTheyFindRows)
{
    OpenSample(Sample::kSubstation);
    // The layer gets a bill with nothing below it. Prices and characteristics therefore have a row
    // to work on, while quotas and equipment have none.
    Build::Bill(Layer("警卫室"), {"BJ0101", "挖一般土方", "m3", "10"});
    Tree().Click("警卫室");
    // The view is fetched on each call, so the lambda still works after another sample is opened
    // below.
    const auto enabled = [this](CommandId id) { return View<IEditorCommand>().IsCommandEnabled(id); };
    EXPECT_TRUE(enabled(CommandId::BatchSetPrices));
    EXPECT_FALSE(enabled(CommandId::BatchSetRations));
    EXPECT_FALSE(enabled(CommandId::BatchSetEquipment));
    EXPECT_TRUE(enabled(CommandId::BatchSetCharacteristics));
    ExpectDialog("统计项目特征值", [](UiWindow dialog) { dialog.ClickButton("取消"); });
    Run(CommandId::CharacteristicStatistics);
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::TenderToBid, u"是");
    EXPECT_FALSE(enabled(CommandId::CharacteristicStatistics));

    Project().Save();
    OpenSample(Sample::kBillOfQuantities);
    EXPECT_FALSE(enabled(CommandId::BatchSetCharacteristics));
}

TEST_F(ProjectDivision, TheQuotasOfALayerAreRestoredInOneUndoStep)
{
    OpenSample(Sample::kSubstation);
    EXPECT_FALSE(IsOffered("警卫室", "恢复原定额"));
    Tree().Click("站区性建筑");
    // Row 0 of the list is the layer, row 1 its first bill and row 2 the first record of that
    // bill, the one renamed next.
    const CString name = List().Cell(2, "名称");
    Layer("站区性建筑").GetBills().GetAt(0)->GetWastages().GetAt(0)->Set(WastageEditEnum::Name, u"改过的定额");
    // Taken after the renaming, so the undo must return to the changed name and not to the
    // original quota.
    const auto before = SavedBytes();

    ChooseOn("站区性建筑", {"恢复原定额"});
    EXPECT_EQ(List().Cell(2, "名称"), name);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ProjectDivision, ClearingTheFormulasWorksOnTheWholePageAndChangesNoFigure)
{
    OpenSample(Sample::kSubstation);
    const double total = Project().GetTotal();
    Tree().Click("警卫室");
    Run(CommandId::ClearAllFormulas);
    // The selected layer is 警卫室, but the formula checked belongs to another one, which shows that
    // the whole page was cleared. What remains is the calculated number, so the total cannot move.
    EXPECT_EQ(Layer("1号主变基础").GetBills().GetAt(0)->GetFormula(), "138.6");
    EXPECT_DOUBLE_EQ(Project().GetTotal(), total);
}

TEST_F(ProjectDivision, HiddenEmptyLayersComeAndGoWithTheirBills)
{
    OpenSample(Sample::kSubstation);
    View<IEditorCommand>().ExecuteCommand(CommandId::HideEmptyRows);
    EXPECT_FALSE(Tree().HasRow("警卫室"));
    EXPECT_FALSE(List().HasRow("警卫室"));

    // Losing its last rows hides the layer while it is current, so the selection moves to another
    // layer and the list has to follow it.
    ChooseOn("电缆沟道", {"删除工程量", "全部"});
    EXPECT_FALSE(Tree().HasRow("电缆沟道"));
    EXPECT_EQ(List().Cell(0, "名称"), Current());
    Undo();
    EXPECT_TRUE(Tree().HasRow("电缆沟道"));
}

TEST_F(ProjectDivision, TypicalBillsAreOfferedFromTheTreeOnlyForPricedWork)
{
    OpenSample(Sample::kSubstation);
    Tree().Click("电缆沟道");
    struct Case {
        ProjectInfoEnum key;
        CString value;
        bool saves;
        bool applies;
    };
    // Each case changes one entry of the project information. A project priced by quota offers
    // neither command, and one imported from a release may save typical bills but not apply them.
    for (const auto& [key, value, saves, applies] : {Case{ProjectInfoEnum::Name, u"另一工程", true, true},
                                                     Case{ProjectInfoEnum::PricingMode, u"定额计价", false, false},
                                                     Case{ProjectInfoEnum::ImportedFromRelease, kYes, true, false}}) {
        // The call returns the former value, which is put back at the end of the round so that the
        // cases do not add up.
        const CString old = Project().GetOption().SetProjectInfo(key, value);
        EXPECT_EQ(View<IEditorCommand>().IsCommandEnabled(CommandId::SaveTypicalBills), saves) << value;
        EXPECT_EQ(View<IEditorCommand>().IsCommandEnabled(CommandId::ApplyTypicalBill), applies) << value;
        Project().GetOption().SetProjectInfo(key, old);
    }
}

// 1366×768 at 100 %, and a screen of 1600×1000 or of 1366×768 at 200 %, in the window's own pixels.
TEST_F(ProjectDivision, TheSerialShowsWholeBesideTheNamesOnSmallOrScaledScreens)
{
    OpenSample(Sample::kSubstation);
    for (const os::Size window : {os::Size{1366, 768}, os::Size{800, 500}, os::Size{683, 384}}) {
        MainWindow()->SetBounds(os::Rect::At({0, 0}, window));
        Settle();
        const int serial = Tree().ColumnIndex("序号");
        // The width check below adds columns 0 and 1, so it covers the serial only while that is
        // the second column.
        ASSERT_EQ(serial, 1);
        EXPECT_GE(Tree()->GetClientRect().Width(), Tree()->GetColumnWidth(0) + Tree()->GetColumnWidth(serial))
            << window.width;
        // The tree may take no more than about half of the window: at a width of 1366 the list
        // keeps at least 683 pixels.
        EXPECT_GE(List()->GetClientRect().Width(), window.width / 2) << window.width;
    }
}

// Every test here begins with the substation sample open and its building page already exported to
// file_, which later imports use or overwrite.
class LayerTemplates : public ProjectDivision {
protected:
    LayerTemplates()
    {
        OpenSample(Sample::kSubstation);
        WillChooseFile(file_);
        Run(CommandId::SaveTemplate);
        EXPECT_EQ(LastMessage(), (Message{"另存为模板", "导出成功！"}));
    }

    // Returns the messages in the order shown. A caller that expects the warning has to queue its
    // answer beforehand.
    std::vector<Message> Import(const CString& path)
    {
        WillChooseFile(path);
        Run(CommandId::UseTemplate);
        return TakeMessages();
    }

    const Message kWarning{"导入模板", "导入模板会清空您录入的数据，您是否继续？"};
    const Message kSuccess{"导入模板", "导入成功！"};
    // Must be declared before file_, whose initializer uses it; members are initialized in the
    // order of declaration.
    TemporaryFolder folder_;
    const CString file_ = folder_.Path("建筑.qdt");
};

TEST_F(LayerTemplates, AnExportThatCannotBeWrittenSaysWhy)
{
    const CString path = folder_.Path("没有的文件夹/建筑.qdt");
    WillChooseFile(path);
    Run(CommandId::SaveTemplate);
    EXPECT_EQ(LastMessage(),
              (Message{"另存为模板", CString::Format(u"导出失败！\n无法写入文件“%s”：文件或文件夹不存在。", path)}));
}

TEST_F(LayerTemplates, AnImportReplacesThePageAfterAWarningAndIsOneUndoStep)
{
    // Read while the exported project is still open; the import into the other sample must
    // reproduce these names.
    const Texts layers = Tree().Column("名称");
    OpenSample(Sample::kToMerge);
    const auto before = SavedBytes();
    // Hiding is turned on first, so the check after the import also shows that layers without
    // rows, such as 警卫室, are listed again.
    View<IEditorCommand>().ExecuteCommand(CommandId::HideEmptyRows);
    Tree().Click("事故油池");

    WillAnswer(Answer::Ok);
    EXPECT_EQ(Import(file_), (std::vector{kWarning, kSuccess}));
    EXPECT_EQ(Tree().Column("名称"), layers);
    EXPECT_EQ(Current(), layers.front());
    EXPECT_EQ(List().Column("名称"), layers);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_TRUE(List().HasRow("事故油池"));
}

TEST_F(LayerTemplates, TheWarningIsGivenForDataUnderAnyTopLayerAndForNoOther)
{
    OpenSample(Sample::kEmpty);
    // No answer is queued: an empty project has nothing to lose, so the success message must come
    // alone.
    EXPECT_EQ(Import(file_), std::vector{kSuccess});
    Undo();
    // The data lies under a newly added top layer, so looking at the first top layer alone would
    // miss it.
    Build::Ration(Build::Layer(Project(), bpBillItemTypeEnum::Building, "站外工程").GetWastages(), {"1", "挖土"});
    WillAnswer(Answer::Cancel);
    EXPECT_EQ(Import(file_), std::vector{kWarning});
    EXPECT_FALSE(CanUndo());
}

TEST_F(LayerTemplates, AForeignOrDamagedFileChangesNothing)
{
    // The exported template belongs to the building page, which makes it a foreign one on this
    // tab.
    ShowTab("安装工程量");
    const CString damaged = folder_.Path("损坏.qdt");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the import reads it.
    std::ofstream(damaged.ToUtf8()) << "<模板";
    EXPECT_EQ(Import(damaged), (std::vector{Message{"导入模板", "导入模板文件格式错误"}}));
    const CString folder = folder_.Path("文件夹.qdt");
    trelvo::commkit::CFileToolkit::CreateDirectoryW(folder);
    EXPECT_EQ(Import(folder),
              (std::vector{Message{"导入模板", u"无法读取文件“" + folder + u"”：这不是一个普通文件。"}}));
    const CString gone = folder_.Path("已删除.qdt");
    EXPECT_EQ(Import(gone), (std::vector{Message{"导入模板", u"无法读取文件“" + gone + u"”：文件或文件夹不存在。"}}));
    EXPECT_EQ(
        Import(file_),
        (std::vector{Message{"导入模板", "导入模板为变电站变电建筑专业，实际应需变电站变电安装专业，请重新导入"}}));
    // Choosing no file stands for a cancelled file dialog, which must end the command without a
    // change.
    WillChooseFiles({});
    Run(CommandId::UseTemplate);
    EXPECT_FALSE(Project().IsModified());
}

TEST_F(LayerTemplates, ATemplateThatCannotBeAppliedIsNotCalledASuccess)
{
    // Overwrites the exported file with the child layers of 警卫室 as its content. It still passes
    // the checks before the warning and fails only when applied, so the error must replace the
    // success message and the page must stay whole.
    WriteItemLayerTemplate(file_, {&Layer("警卫室").GetChildLayers()});
    const auto before = SavedBytes();
    WillAnswer(Answer::Ok);
    EXPECT_EQ(Import(file_), (std::vector{kWarning, Message{"导入模板", "导入模板文件格式错误"}}));
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(LayerTemplates, AStoredTemplateIsOfferedToAnotherProject)
{
    ChooseMenu({"模板", "存入模板库"});
    EXPECT_EQ(LastMessage(), (Message{"另存为模板", "上传成功！"}));

    OpenSample(Sample::kEmpty);
    // The submenu is kept in a variable so that its first entry can be read and then chosen from
    // the same menu.
    const UiMenu stored = MainWindow().OpenMenu("模板").Open("套用模板库中的模板");
    stored.Choose({stored.Entries().at(0)});
    EXPECT_EQ(LastMessage(), kSuccess);
    EXPECT_TRUE(Tree().HasRow("警卫室"));
}

} // namespace

// The quantity of a layer is a formula of numbers: one that cannot be calculated would be kept and count as 0.
TEST_F(ProjectDivision, ALayerQuantityThatIsNoNumberIsRefusedAndChangesNothing)
{
    OpenSample(Sample::kRationPriced);
    const auto opened = SavedBytes();
    // Full-width digits are accepted and calculated like plain ones, giving 12.
    Tree().Type("主变基础", "数量", "１２");
    EXPECT_EQ(Layer("主变基础").GetQuantity(), 12);
    const auto typed = SavedBytes();
    // The formula knows no exponents: in 1e999 the e is taken for something that follows a number
    // without an operator, just like the a in 12abc. 2*a is well formed, and so it is refused for
    // its variable instead.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"12abc", "表达式中“a”之前缺少运算符，请重新编辑！"},
        {"1,2", "表达式中含有无法识别的字符“,”，请重新编辑！"},
        {"1e999", "表达式中“e”之前缺少运算符，请重新编辑！"},
        {"2*a", "仅支持输入数字，不支持输入变量，请重新编辑！"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        Tree().Type("主变基础", "数量", text);
        EXPECT_EQ(LastMessage(), (Message{"修改记录", message}));
        EXPECT_EQ(SavedBytes(), typed);
    }
    // Empty text is no error: it counts as 0 and makes an undo step of its own.
    Tree().Type("主变基础", "数量", "");
    EXPECT_EQ(Layer("主变基础").GetQuantity(), 0);
    Undo();
    EXPECT_EQ(SavedBytes(), typed);
    // Two undos reach the opened state, one for the emptied cell and one for the 12, so the four
    // refused entries left no steps.
    Undo();
    EXPECT_EQ(SavedBytes(), opened);
}
