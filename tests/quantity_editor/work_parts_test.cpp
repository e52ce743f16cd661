/*
 * Drives the quantity pages of the workbench as a user would, by tabs, clicks, typing and
 * commands, and compares the list, the tree and the project behind them. The fixture hands out the
 * page that is active at the moment, so the same call can reach another view after a page or tab
 * switch. Further tests work on a resource controller without its view, and the last two check the
 * shortening of layer paths and the search for repeated serials without any window.
 */
#include "quantity_editor/work_parts.h"

#include "consumption_view/wast_work_view.h"
#include "frame/page_controllers.h"
#include "platform/editing/resource_controller.h"
#include "platform/model/project_builder.h"
#include "platform/model/project_toolkit.h"
#include "platform/toolkit/panes/tab_pane.h"
#include "quantity_editor/item_layer_cells.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/layer_path.h"
#include "quantity_editor/preview_view.h"
#include "quantity_editor/quantity_view.h"
#include "support/full_disk.h"
#include "support/journey.h"
#include "support/samples.h"
#include "workbench/project_editor.h"

#include <algorithm>

using namespace VrQdProjectLib;
using bill::toolkit::CPrjInfoToolkit::BillProjectIsFixZHDJ;
using Texts = std::vector<CString>;
using PageType = bpBillItemTypeEnum;

namespace {

// Accessors for the active page and its part. A test that wants to compare pages across a switch
// has to keep the address of the first one itself.
class WorkParts : public JourneyTest {
protected:
    CBillQuantityWorkView& Page() const { return View<CBillQuantityWorkView>(); }
    CBillQuantityWorkViewCreator& Part() const
    {
        // The cast is to a reference, so an active part of another kind throws and fails the test
        // instead of passing on a null pointer.
        return dynamic_cast<CBillQuantityWorkViewCreator&>(*Host().GetWindow().GetEditor()->getActiveWorkbenchPart());
    }
    // The first tab of the preview carries the path of the selected layer as its title.
    CString Caption() const { return Page().Preview().GetPaneContainer().getTabItem(0)->getTitle(); }

    Texts LevelTabs() const { return UiWindow(LevelBar()).Items(); }
    void ChooseLevel(const CString& tab) const { UiWindow(LevelBar()).Choose(tab); }
    // Counts from 0, so the tab " 1 " is 0 and the lowest level has the index of the last tab.
    int ChosenLevel() const { return Page().Tree().LevelTabs().GetSelIndex(); }

private:
    os::TabBar& LevelBar() const { return UiWindow(*Page().Tree().getHandle()).Find<os::TabBar>(); }
};

TEST_F(WorkParts, EachSampleGetsItsTabsAndEachPageItsColumns)
{
    const std::pair<CString, Texts> cases[] = {
        {Sample::kSubstation, {"建筑工程量", "安装工程量", "计日工"}},
        {Sample::kLine, {"线路工程量", "计日工"}},
        {Sample::kMaintenance, {"建筑工程量", "安装工程量", "拆除工程量", "计日工"}},
        {Sample::kRationPriced, {"建筑工程量", "安装工程量", "计日工"}},
        {Sample::kCheckPhase, {"建筑工程量", "安装工程量", "计日工"}},
        {Sample::kBillOfQuantities, {"建筑工程量", "安装工程量", "计日工"}},
        {u"概算转清单工程", {"建筑工程量"}},
        {Sample::kSettlement, {"建筑工程量", "安装工程量", "计日工"}},
    };
    for (const auto& [sample, tabs] : cases) {
        SCOPED_TRACE(sample);
        OpenSample(sample);
        Texts shown = Tabs();
        // The purchase tab is not part of the expected lists; it is taken out where a sample shows
        // it, and erasing changes nothing where it does not.
        std::erase(shown, CString("采购材料、设备"));
        ASSERT_EQ(shown, tabs);
        for (const CString& tab : tabs) {
            ShowTab(tab);
            ASSERT_GT(List().RowCount(), 0) << tab;
            // The day work page has no tree to compare with, so its only check is that the list
            // has rows.
            if (tab != u"计日工") {
                EXPECT_EQ(Tree().Cell(0, "名称"), List().Cell(0, "名称")) << tab;
                // The resource panel has something to offer on the page, whatever its display key.
                EXPECT_FALSE(Page().GetResourceController()->GetResDisplayList().empty()) << tab;
                EXPECT_FALSE(Page().Consumption().GetResourceController()->GetResDisplayList().empty()) << tab;
            }
        }
    }
    // The settlement sample is the last case and is still open here; the contract quantity column
    // is looked up in its list, so the order of the cases matters.
    ShowTab("建筑工程量");
    EXPECT_NO_THROW(List().ColumnIndex("合同工程量"));
}

TEST_F(WorkParts, DayWorkIsEditedAndUndoneWithoutATree)
{
    OpenSample(Sample::kSubstation);
    ShowTab("计日工");
    // The saved bytes stand for the whole project, so the undo has to restore everything that the
    // edit touched, not just the cell.
    const auto before = SavedBytes();
    List().Type(2, "数量", "75");
    EXPECT_NE(SavedBytes(), before);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(WorkParts, EachPageHasItsOwnLayersAndUndoHistory)
{
    OpenSample(Sample::kSubstation);
    // This edit gives the main page something to undo, which the measures page must not see and
    // the main page must still have on the way back.
    Tree().Type("警卫室", "名称", "门卫室");
    Part().SwitchPage(kMeasuresPageCaption);
    EXPECT_EQ(Tree().Cell(0, "名称"), "招标人已列项目");
    EXPECT_NO_THROW(Tree().ColumnIndex("取费基数"));
    EXPECT_FALSE(Page().CanUndo());
    EXPECT_FALSE(Page().IsContributionVisible("导入Excel"));

    Part().SwitchPage(kClearingPageCaption);
    EXPECT_EQ(List().Cell(0, "名称"), "建筑余物清理");
    Part().SwitchPage(kInstallationPageCaption);
    // The main page of the building part is reached through the installation caption too, so the
    // type is Building here.
    EXPECT_EQ(Page().GetBillItemType(), PageType::Building);
    EXPECT_TRUE(Page().CanUndo());
    EXPECT_TRUE(Page().IsContributionVisible("导入Excel"));
}

TEST_F(WorkParts, ANodeIsBroughtIntoViewOnWhicheverPageItLies)
{
    OpenSample(Sample::kSubstation);
    // The order moves between the building and the installation part and between the pages within
    // a part, so that each focus has to switch something.
    for (PageType page :
         {PageType::InstallationMeasures, PageType::BuildingClearing, PageType::Building, PageType::Installation}) {
        std::vector<IBillNode*> nodes;
        Project().GetItemLayerManager(page)->Enumerate(nodes);
        // Enumerate yields layers as well as records, and the cast picks the first record. The
        // result is dereferenced at once, so each of these pages of the sample must hold at least
        // one.
        IBillNode* record = *std::ranges::find_if(nodes, [](auto* node) { return dynamic_cast<IWastNode*>(node); });
        Editor().ResetFocus(record);
        EXPECT_EQ(Page().GetBillItemType(), page);
        EXPECT_EQ(Page().Consumption().GetSelectedBillNode(), record);
    }
}

TEST_F(WorkParts, TheRemovalPartShowsItsMeasuresAndNeverASecondPageOfItsLayers)
{
    const auto project = Sample::Open(Sample::kMaintenance);
    // The measure is added before the project is opened, so that the focus has a row to go to on
    // the measures page.
    Build::Bill(*project->GetItemLayerManager(PageType::RemovalMeasures)->GetAt(0), {"1", "安全围栏"});
    OpenProject(*project);
    ShowTab("拆除工程量");
    // Kept to prove by address that coming back to the layers uses the view that was there before
    // and not a second one for the same page.
    const CBillQuantityWorkView* mainPage = &Page();

    Editor().ResetFocus(&Sample::FindRow(Project(), "安全围栏"));
    EXPECT_EQ(Part().GetCurrentPageCaption(), kMeasuresPageCaption);
    EXPECT_EQ(List().Selected("名称"), Texts{"安全围栏"});
    Editor().ResetFocus(Sample::Find<IItemLayerNode>(Project(), "废旧设备基础").GetBills().GetAt(0));
    EXPECT_EQ(&Page(), mainPage);
}

TEST_F(WorkParts, AnUpdateReloadsThePagesEvenWhenTheirLayersAreGone)
{
    for (const char16_t* sample : {Sample::kSubstation, Sample::kSettlement}) {
        OpenSample(sample);
        ShowTab("安装工程量");
        // Selects a layer that is about to be removed, so the update cannot count on the old
        // selection.
        Tree().Click(2);
        // Both pages are emptied although only one is in front; each gets a single new layer,
        // whose name must then be all that tree and list show.
        for (PageType page : {PageType::Building, PageType::Installation}) {
            Project().GetItemLayerManager(page)->Clear();
            Build::Layer(Project(), page, "另一个工程");
        }
        Editor().UpdateViews();
        EXPECT_EQ(Tree().Column("名称"), Texts{"另一个工程"});
        EXPECT_EQ(List().Column("名称"), Texts{"另一个工程"});
        // Leaves no unsaved changes behind when the next sample is opened.
        Project().Save();
    }
}

TEST_F(WorkParts, TheLevelTabsFoldTheTreeAndTheChoiceOutlivesAnEdit)
{
    OpenSample(Sample::kSubstation);
    // Four numbered tabs and the one for the lowest level, so the lowest level has index 4.
    EXPECT_EQ(LevelTabs(), (Texts{" 1 ", " 2 ", " 3 ", " 4 ", "最小级"}));
    Tree().Click("电缆沟道");
    EXPECT_EQ(Caption(), "建筑工程\\主要生产工程\\配电装置建筑\\电缆沟道");

    // Folding to the second level hides the selected cable trench on level four, and the selection
    // goes up to the top layer, as the caption shows.
    ChooseLevel(" 2 ");
    EXPECT_EQ(Tree().Column("名称"), (Texts{"建筑工程", "主要生产工程", "辅助生产工程"}));
    EXPECT_EQ(Caption(), "建筑工程");
    Tree().Click("辅助生产工程");
    // Adds a layer beside the selected one, on a level that is in view: three rows become four and
    // the choice of level can stay.
    Press("Insert");
    EXPECT_EQ(Tree().RowCount(), 4);
    // The new child would be hidden.
    Press("Ctrl+I");
    EXPECT_EQ(ChosenLevel(), 4);
    // The tree becomes deep enough for a fifth numbered tab, which moves the tab of the lowest
    // level from index 4 to 5.
    for (int level = 0; level < 4; ++level)
        Press("Ctrl+I");
    EXPECT_EQ(LevelTabs(), (Texts{" 1 ", " 2 ", " 3 ", " 4 ", " 5 ", "最小级"}));

    Page().ExecuteCommand(CommandId::ShowLevel1);
    EXPECT_EQ(Tree().RowCount(), 1);
    Page().ExecuteCommand(CommandId::ShowLowestLevel);
    EXPECT_EQ(ChosenLevel(), 5);
}

TEST_F(WorkParts, TheStatesOfTheTreeFollowItsLayer)
{
    using enum CommandId;
    OpenSample(Sample::kSubstation);
    // This mark sets the cable trench apart from the other layers in the table: it can be moved
    // and deleted, but not copied or cut, and nothing can be added beside or below it.
    Sample::FindRow(Project(), "电缆沟道").SetProperty(Property::kTowerBase, u"是");
    // The top layer takes children only. The next two show the ends of a row of siblings, one with
    // MoveDown and the other with MoveUp, and the guard house has no quantities to empty.
    // LevelDown and Paste are expected for none of the four.
    const std::pair<CString, std::vector<CommandId>> cases[] = {
        {"建筑工程", {AddChild, EmptyBillQuantities, DeleteEquipmentQuantities}},
        {"主控通信楼",
         {Add, AddChild, MoveDown, LevelUp, Delete, Cut, Copy, EmptyBillQuantities, DeleteEquipmentQuantities}},
        {"警卫室", {Add, AddChild, MoveUp, LevelUp, Delete, Cut, Copy}},
        {"电缆沟道", {MoveUp, LevelUp, Delete, EmptyBillQuantities}},
    };
    for (const auto& [layer, expected] : cases) {
        Tree().Click(layer);
        // Starts from all the commands under test and strikes out the disabled ones. The order is
        // kept, so the expected lists must follow the order used here.
        std::vector enabled{Add,
                            AddChild,
                            MoveUp,
                            MoveDown,
                            LevelUp,
                            LevelDown,
                            Delete,
                            Cut,
                            Copy,
                            Paste,
                            EmptyBillQuantities,
                            DeleteEquipmentQuantities};
        std::erase_if(enabled, [this](CommandId id) { return !Page().IsCommandEnabled(id); });
        EXPECT_EQ(enabled, expected) << layer;
    }
}

TEST_F(WorkParts, UnitPricesAreFixedOnlyOnceTheWorkIsSaved)
{
    OpenSample(Sample::kSubstation);
    // The unsaved edit is what forces the command to save before it fixes the prices.
    Tree().Type("警卫室", "名称", "门卫室");
    {
        // The disk is full only within these braces, so the same command can succeed further down.
        const FullDisk full(100);
        Page().ExecuteCommand(CommandId::ToggleFixedUnitPrice);
    }
    // A failed save must leave a message, the prices not fixed and the project still marked as
    // changed.
    EXPECT_FALSE(LastMessage().text.IsEmpty());
    EXPECT_FALSE(BillProjectIsFixZHDJ(&Project()));
    EXPECT_TRUE(Title().Contains(u"*"));

    Page().ExecuteCommand(CommandId::ToggleFixedUnitPrice);
    EXPECT_TRUE(BillProjectIsFixZHDJ(&Project()));
    Tree().Click("主控通信楼");
    // Fixed prices forbid deleting the layer but not emptying its quantities; toggling once more
    // lifts the ban.
    EXPECT_FALSE(Page().CanDelete());
    EXPECT_TRUE(Page().IsCommandEnabled(CommandId::EmptyBillQuantities));
    Page().ExecuteCommand(CommandId::ToggleFixedUnitPrice);
    EXPECT_TRUE(Page().CanDelete());
}

TEST_F(WorkParts, ASettlementIsOfferedNoPurchasesAndDayWorkOnlyMaterialsAndResources)
{
    using Kind = CResControllerBase::Kind;
    OpenSample(Sample::kSubstation);
    CResControllerBase controller(&Project());
    // Asks for exactly one, so a kind that is offered twice fails like one that is missing.
    const auto offers = [&](Kind kind) { return std::ranges::count(controller.GetResDisplayList(), kind) == 1; };

    OfferTradeResources(controller, Project(), ProjectTradeTypeEnum::Building);
    EXPECT_TRUE(offers(Kind::Bill) && offers(Kind::PurchasedMaterial));
    // The same controller is used again on purpose: each call has to replace the earlier offer, or
    // the purchased materials would still be there.
    OfferSettlementResources(controller, Project(), ProjectTradeTypeEnum::Building);
    EXPECT_TRUE(offers(Kind::Bill) && !offers(Kind::PurchasedMaterial));
    OfferStepResources(controller, Project(), PageType::DayWork);
    EXPECT_EQ(controller.GetResDisplayList(), (std::vector{Kind::Material, Kind::Rcj}));
}

TEST_F(WorkParts, APageStartsInTheLibrariesThatTheProjectNamesForItsTradeAndForWhatItOffers)
{
    using Info = ProjectInfoEnum;
    using Trade = ProjectTradeTypeEnum;
    using Places = std::array<CString, 9>;
    OpenSample(Sample::kSubstation);
    const std::pair<Info, const char16_t*> names[] = {
        {Info::BuildingBillLibrary, u"建筑清单库"},
        {Info::BuildingRationLibrary, u"建筑定额库"},
        {Info::InstallationBillLibrary, u"安装清单库"},
        {Info::InstallationRationLibrary, u"安装定额库"},
        {Info::RemovalBillLibrary, u"拆除清单库"},
        {Info::RemovalRationLibrary, u"拆除定额库"},
        {Info::MaterialLibrary, u"主材库"},
        {Info::EquipmentLibrary, u"设备库"},
    };
    // Every library gets a name of its own, so a mix-up of two trades or two kinds shows in the
    // comparison.
    for (const auto& [key, name] : names)
        Project().GetOption().SetProjectInfo(key, name);
    // Returns a copy of the texts, so the comparison does not depend on how long the controller
    // lives.
    const auto places = [](const CResControllerBase& controller) { return controller.GetDefaultResourceInfo().texts; };

    // The resources and the bill guide start where the bills do.
    const Places installation{"安装清单库", "安装定额库", "主材库", "设备库", "", "", "安装清单库", "安装清单库", ""};
    // The line trade has no libraries of its own in the table above and starts in those of the
    // installation.
    const std::pair<Trade, Places> trades[] = {
        {Trade::Building, {"建筑清单库", "建筑定额库", "主材库", "设备库", "", "", "建筑清单库", "建筑清单库", ""}},
        {Trade::Line, installation},
        {Trade::Removal, {"拆除清单库", "拆除定额库", "主材库", "设备库", "", "", "拆除清单库", "拆除清单库", ""}},
    };
    for (const auto& [trade, expected] : trades)
        EXPECT_EQ(places(*NewResController(&Project(), trade)), expected) << ProjectTradeTypeEnumToText(trade).ToUtf8();

    CResControllerBase settlement(&Project());
    OfferSettlementResources(settlement, Project(), Trade::Installation);
    EXPECT_EQ(places(settlement), installation);
    // The day work offers main materials and resources, and only the materials start in a library of the project's.
    CResControllerBase dayWork(&Project());
    OfferStepResources(dayWork, Project(), PageType::DayWork);
    EXPECT_EQ(places(dayWork), (Places{"", "", "主材库", "", "", "", "", "", ""}));
}

TEST(LayerPath, ALongPathKeepsItsHeadAndAsMuchOfItsTailAsFits)
{
    const auto part = [](char16_t letter, int length) { return CString(letter, length); };
    // The limit shows in pairs of cases: 12 + 1 + 12 = 25 characters stay whole, while 12 + 1 + 13
    // = 26 leave only the last part. Likewise the last path has 25 and stays, and the one before
    // it has 26 and loses its second part to the dots. The joined length does not decide alone:
    // the fourth path also comes to 25, yet its tail of 21 stands by itself.
    const std::pair<Texts, CString> cases[] = {
        {{part(u'a', 30)}, part(u'a', 30)},
        {{part(u'a', 12), part(u'b', 12)}, "aaaaaaaaaaaa\\bbbbbbbbbbbb"},
        {{part(u'a', 12), part(u'b', 13)}, part(u'b', 13)},
        {{"a", "b", part(u'c', 21)}, part(u'c', 21)},
        {{"aaaa", "bbbbbb", "cccccc", "dddddd", "eeeeee"}, "aaaa\\...\\dddddd\\eeeeee"},
        {{"aaaa", "bbbbbbb", "cccccc", "dddddd"}, "aaaa\\...\\cccccc\\dddddd"},
        {{"aaaa", "bbbbbb", "cccccc", "dddddd"}, "aaaa\\bbbbbb\\cccccc\\dddddd"},
    };
    for (const auto& [parts, path] : cases)
        EXPECT_EQ(BuildAbbreviatedPath(parts), path);
}

TEST(LayerSerials, MayRepeatBetweenTheBranchesOfANumberingScope)
{
    IItemLayerManager page;
    IItemLayerNode& top = Build::Layer(page, "建筑工程");
    IItemLayerNode& first = Build::Layer(top, "主要生产工程");
    IItemLayerNode& second = Build::Layer(top, "辅助生产工程");
    const IItemLayerNode& leaf = Build::Layer(second, "警卫室");
    // Serial 1 lies on the first branch and serial 2 on a layer below it; the second branch and
    // its leaf have none.
    first.Set(ItemLayerNodeEnum::Serial, u"1");
    Build::Layer(first, "主控通信楼").Set(ItemLayerNodeEnum::Serial, u"2");

    EXPECT_TRUE(IsItemLayerSerialDuplicate("2", &leaf));
    EXPECT_FALSE(IsItemLayerSerialDuplicate("", &leaf));
    // Once the top layer is a numbering scope, its branches count apart: the leaf may use 1 and 2,
    // although both occur in the first branch. The two branches themselves are still compared with
    // each other, so the second cannot be 1, and the first cannot be 2 because a layer below it
    // is.
    top.Set(ItemLayerNodeEnum::NumberingScope, true);
    EXPECT_FALSE(IsItemLayerSerialDuplicate("2", &leaf));
    EXPECT_FALSE(IsItemLayerSerialDuplicate("1", &leaf));
    EXPECT_TRUE(IsItemLayerSerialDuplicate("1", &second));
    EXPECT_TRUE(IsItemLayerSerialDuplicate("2", &first));
}

} // namespace
