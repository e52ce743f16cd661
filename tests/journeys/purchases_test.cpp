// The page of the purchased materials and equipment.
#include "platform/grid/list_impl.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/kq_editor_part.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/project_builder.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/shell.h"
#include "support/journey.h"
#include "support/samples.h"
#include "workbench/main_window.h"
#include "workbench/workbench.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

using Texts = std::vector<CString>;

constexpr char16_t kTab[] = u"采购材料、设备";
constexpr char16_t kLinePurchases[] = u"塔材采购表";
constexpr char16_t kPartPurchases[] = u"配件采购表";

// Drives the purchase page by its list, menus, tools and keys, and checks the result in the cells
// and in the saved bytes. Most edits start from OpenFour, which leaves an empty history; a test
// takes its snapshot there and unwinds its steps at the end to find the same bytes again.
class Purchases : public JourneyTest {
protected:
    // 钢管 and 电缆, main materials; 焊条, a consumable; 水泵, an equipment.
    void OpenFour(bpBillSpeTypeEnum speciality = bpBillSpeTypeEnum::Substation)
    {
        const auto project = Sample::Open(Sample::kBillOfQuantities);
        project->GetOption().Set(ProjectInfoEnum::Speciality, speciality);
        // The sample's own purchases are removed first, so that names, row numbers and counts in
        // the tests depend on these four records alone.
        project->GetMatAndEquipManager().Clear();
        // The price link belongs to 钢管 alone, which lets a test compare a linked price with the
        // unlinked one of 电缆.
        Build::Purchase(*project, bpResTypeEnum::MainMaterial, {u"C1", u"钢管", u"t", u"1+1"}, 5000)
            .Set(WastageEditEnum::PriceLink, true);
        // The unit is 100m, so the formula divides the length: 250 / 100 gives a quantity of 2.5.
        Build::Purchase(*project, bpResTypeEnum::MainMaterial, {u"C2", u"电缆", u"100m", u"(250)/100"}, 900);
        Build::Purchase(*project, bpResTypeEnum::Material, {u"C3", u"焊条", u"kg", u"8"}, 6);
        Build::Purchase(*project, bpResTypeEnum::Equipment, {u"S1", u"水泵", u"台", u"1"}, 700);
        OpenProject(*project);
        ShowTab(kTab);
    }

    static Texts Names() { return List().Column("名称"); }
    static bool Has(const Texts& texts, const CString& text) { return std::ranges::count(texts, text) > 0; }
    void UndoAll()
    {
        // This runs to the very start of the history, so a snapshot compared afterwards must have
        // been taken when there was nothing to undo.
        while (CanUndo())
            Undo();
    }
};

TEST_F(Purchases, TheColumnsAndTheMenuSuitTheProject)
{
    OpenSample(Sample::kSubstation);
    EXPECT_FALSE(Has(Tabs(), kTab));

    struct Case {
        const char16_t* sample;
        bool speciality, equipmentType, consumables;
        Texts resources;
    };
    // The flags say whether the speciality column and the equipment type column are shown, and
    // whether 消材 can be chosen; the entry is listed in every case, but disabled for the tower
    // purchases.
    const Case cases[] = {
        {Sample::kBillOfQuantities, false, true, true, {"消材", "设备", "主材"}},
        {kLinePurchases, true, true, false, {"消材", "设备", "主材"}},
        {kPartPurchases, false, false, true, {"消材", "添加自定义配件"}},
    };
    for (const Case& each : cases) {
        OpenSample(each.sample);
        ShowTab(kTab);
        EXPECT_EQ(Has(List().Captions(), "专业类型"), each.speciality);
        EXPECT_EQ(Has(List().Captions(), "设备类型"), each.equipmentType);
        // The menu script is queued ahead of the right click that opens the menu.
        ExpectMenu([&](UiMenu menu) {
            EXPECT_EQ(menu.Entries(), (Texts{"添加资源", "-", "剪切", "复制", "粘贴", "删除"}));
            const UiMenu resources = menu.Open("添加资源");
            EXPECT_EQ(resources.Entries(), each.resources);
            EXPECT_EQ(resources.IsEnabled("消材"), each.consumables);
        });
        List().RightClick(0);
    }
    WillChooseFromMenu({"添加资源", "添加自定义配件"});
    List().RightClick(0);
    // This runs on the last sample of the loop. The name alone would not tell the kind of the new
    // record, so its type is checked as well.
    EXPECT_EQ(List().Cell(0, "名称"), "自定义设备");
    EXPECT_TRUE(dynamic_cast<IJgPartRecord*>(Project().GetMatAndEquipManager().GetAt(0)));
}

TEST_F(Purchases, AnOwnMaterialIsAddedNamedAndDragged)
{
    OpenFour();
    const auto before = SavedBytes();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(Tool("添加").enabled);
    WillChooseFromMenu({"添加资源", "主材"});
    // The click is on a consumable, but the new main material goes behind the last main material,
    // to index 2.
    List().RightClick("焊条");
    EXPECT_EQ(List().Selected("名称"), Texts{"自定义主材"});
    EXPECT_EQ(List().Selected("编码"), Texts{"<录入编码>"});

    // A blank name is refused and adds no step. The three undos below therefore match the
    // addition, the renaming and the drag.
    List().Type(2, "名称", " ");
    EXPECT_EQ(LastMessage(), (Message{"修改名称", "消耗量名称不能为空！"}));
    List().Type(2, "名称", "镀锌钢管");
    List().Drag("镀锌钢管", "钢管");
    EXPECT_EQ(Names(), (Texts{"镀锌钢管", "钢管", "电缆", "焊条", "水泵"}));
    EXPECT_EQ(List().Cell(0, "费用类型"), "取费");
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);

    Texts cable = List().Row("电缆");
    // Dragging 电缆 down changes nothing in its row but the number, from 2 to 3, because the numbers
    // follow the position.
    cable.front() = u"3";
    List().Drag("电缆", "焊条");
    EXPECT_EQ(List().Row(2), cable);
    EXPECT_EQ(List().Column("序号"), (Texts{"1", "2", "3", "4"}));
}

TEST_F(Purchases, QuantitiesFormulasAndLinkedPricesReachTheTotal)
{
    OpenFour();
    const auto before = SavedBytes();
    List().Type("钢管", "计算式", "长*2");
    EXPECT_EQ(LastMessage().title, "公式编辑错误");
    ASSERT_TRUE(List().OpenEditor("电缆", "数量"));
    EXPECT_EQ(List()->GetEditorText(), "2.5");
    // Leaving the editor without a change must not create an undo step.
    Press("Enter");
    EXPECT_FALSE(CanUndo());

    // 2.0 equals the result of 1+1, so the formula survives; 3 differs and replaces it.
    List().Type("钢管", "数量", "2.0");
    EXPECT_EQ(List().Cell("钢管", "计算式"), "1+1");
    List().Type("钢管", "数量", "3");
    EXPECT_EQ(List().Cell("钢管", "计算式"), "3");
    // The linked budget price follows the market price, and the total is 3 × 5200 = 15600.
    List().Type("钢管", "市场价", "5200");
    EXPECT_EQ(List().Cell("钢管", "预算价"), "5200");
    EXPECT_EQ(List().Cell("钢管", "合价"), "15600");

    // A typed length is converted to the unit: 2*150 = 300 m is 3 × 100m, and 3 × 1000 = 3000.
    // Without the link the budget price stays at 900.
    List().Type("电缆", "计算式", "2*150");
    List().Type("电缆", "市场价", "1000");
    EXPECT_EQ(List().Cell("电缆", "预算价"), "900");
    EXPECT_EQ(List().Cell("电缆", "合价"), "3000");
    UndoAll();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(Purchases, ThePanelsPicksAndDragsBecomePurchases)
{
    OpenFour();
    const auto before = SavedBytes();
    List().Click("钢管");
    Press("F4");
    // Both lists are in the same window, so each is found by a column that the other lacks.
    const UiList offers = UiList::In(MainWindow(), "名称及规格");
    const UiList purchases = UiList::In(MainWindow(), "损耗率(%)");
    const CString first = offers.Cell(0, "编码"), second = offers.Cell(1, "编码");
    offers.DoubleClick(0);
    offers.Click(1);
    // The key is pressed while the panel's row is selected; the codes below show that no purchase
    // was deleted by it.
    Press("Delete");
    // The double click put the first offer behind the selected 钢管; the drag puts the second behind
    // the row it is dropped on.
    offers.Window().Drag(offers.Spot(1).point, {purchases.Spot("焊条")});
    EXPECT_EQ(purchases.Column("编码"), (Texts{"C1", first, "C2", "C3", second, "S1"}));
    UndoAll();
    EXPECT_EQ(SavedBytes(), before);

    ShowTab("建筑工程量");
    EXPECT_FALSE(offers.Window().IsOpen());
}

TEST_F(Purchases, EachKindKeepsSomeCellsShut)
{
    OpenFour();
    const std::tuple<const char*, const char*, bool> cells[] = {
        {"钢管", "预算价", true},    {"钢管", "运杂费率(%)", false}, {"水泵", "预算价", false},
        {"水泵", "单重(kg)", false}, {"水泵", "运杂费率(%)", true},  {"焊条", "规格型号", false},
        {"焊条", "费用类型", false}, {"焊条", "供货方", true},
    };
    for (const auto& [row, column, editable] : cells)
        EXPECT_EQ(List().IsEditable(row, column), editable) << row << column;
    // The same cell was open for a substation; the line speciality shuts the supplier of a
    // consumable.
    OpenFour(bpBillSpeTypeEnum::Line);
    EXPECT_FALSE(List().IsEditable("焊条", "供货方"));
}

TEST_F(Purchases, MixedRecordsAreCutPastedMovedAndConverted)
{
    OpenFour(bpBillSpeTypeEnum::Line);
    const auto before = SavedBytes();
    List().Select({"电缆", "水泵"});
    EXPECT_FALSE(Tool("上移").enabled);
    Press("Ctrl+X");
    EXPECT_EQ(Names(), (Texts{"钢管", "焊条"}));
    ExpectMenu([](UiMenu menu) { EXPECT_TRUE(menu.Open("添加资源").IsEnabled("主材")); });
    List().RightClick("钢管");
    Press("Ctrl+V");
    // The pair is pasted above 钢管 in its old order, and only 电缆 moves down past 水泵. It stays
    // selected, so the conversion below applies to it.
    ClickTool("下移");
    EXPECT_EQ(Names(), (Texts{"水泵", "电缆", "钢管", "焊条"}));

    ChooseMenu({"工程量", "主材转设备"});
    EXPECT_EQ(List().Selected("类型"), Texts{"设备"});
    // Becoming equipment keeps quantity and price: 2.5 × 900 = 2250.
    EXPECT_EQ(List().Cell("电缆", "合价"), "2250");

    Press("Ctrl+A");
    Press("Delete");
    EXPECT_EQ(List().RowCount(), 0);
    // The clipboard still holds the pair that was cut, and pasting must work without a row to
    // paste at.
    Press("Ctrl+V");
    EXPECT_EQ(Names(), (Texts{"电缆", "水泵"}));
    UndoAll();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace

namespace {

// A host may build the page whatever it answers about being shown; one that is not shown is not read anew.
TEST_F(Purchases, AHiddenPageIsNotReadAgainAfterAnUpdate)
{
    OpenFour();
    Project().GetOption().SetProjectInfo(ProjectInfoEnum::ReadOnly, u"是");
    const auto part = trelvo::dynamic_pointer_cast<rcp::application::EditorPart>(
        Host().GetWindow().GetObjectFactory()(u"orvane.ui.editors.qd.BillMatAndEquipEditWorkViewCreator"));
    ASSERT_TRUE(part);
    // The test rests on the part reporting itself hidden, so it stops here if that is not so.
    ASSERT_FALSE(dynamic_cast<IEditPartVisiable&>(*part).IsPartVisiable());
    const auto& editor = dynamic_cast<const rcp::application::EditorPart&>(Editor());
    // The part shares site and input with the open editor, so it works on the same project. It has
    // to be initialised before its widgets are built.
    part->init(editor.getEditorSite(), editor.getEditorInput());
    const auto shell = rcp::swt::widgets::createChild<rcp::swt::widgets::AppShell>(nullptr, rcp::swt::SWT::SHELL_TRIM);
    shell->useLayout<rcp::swt::layout::FillLayout>();
    part->BuildPartWidgets(shell);
    shell->setSize({600, 300});
    shell->open();
    const UiWindow page(*dynamic_cast<IKqEditorPart&>(*part).GetTopControl()->getHandle());
    const UiList hidden(page.Find<tabrin::listctrl::CListImpl>());
    // The count is taken before the purchase is added; a page read anew would show one row more.
    const int rows = hidden.RowCount();

    Build::Purchase(Project(), bpResTypeEnum::MainMaterial, {u"C9", u"角钢", u"t", u"1"}, 4000);
    Editor().UpdateViews();
    EXPECT_EQ(hidden.RowCount(), rows);
    // The part is disposed before the shell that contains its widgets.
    part->dispose();
    shell->dispose();
}

} // namespace
