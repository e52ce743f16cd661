/*
 * Runs a small plugin in the main window and checks that tabs, actions, tools, menus and keys
 * agree on which page is in front. Most tests open an empty project, act as the user would and
 * then compare the commands that a view has recorded in executed, or the page events from
 * TakeEvents. Pages, GlobalActions and Bars are aliases of one fixture and only group the tests.
 * The later ones turn to options, stored templates and a settlement project.
 */
#include "small_plugin.h"

#include "platform/commands/wastage_commands.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/service_ids.h"
#include "platform/model/project.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "support/full_disk.h"
#include "support/small_project.h"
#include "workbench/project_editor.h"

#include <gmock/gmock.h>

using namespace VrQdProjectLib;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Pages = SmallPluginTest;
using GlobalActions = SmallPluginTest;
using Bars = SmallPluginTest;

TEST_F(Pages, ThoseThatFitGetATabAndEachIsLeftBeforeTheNextIsShownOrAnyIsDisposed)
{
    OpenEmptyProject();
    EXPECT_THAT(Tabs(), ElementsAre(u"建筑工程量", u"安装工程量"));
    // ElementsAre fixes the order as well: the page that does not fit is gone before the first one
    // is shown.
    EXPECT_THAT(TakeEvents(), ElementsAre(u"线路 disposed", u"建筑 shown"));
    // The part that did not fit has deleted the command manager that it had handed in.
    Editor().UpdateProject();

    ShowTab("安装工程量");
    EXPECT_THAT(TakeEvents(), ElementsAre(u"建筑 left", u"安装 shown"));
    EXPECT_EQ(Editor().GetCurrentPageName(), u"安装工程量");

    // Switching by category must go through the same leaving and showing as a click on a tab.
    Host().GetWindow().ShowCategory("建筑工程");
    EXPECT_THAT(TakeEvents(), ElementsAre(u"安装 left", u"建筑 shown"));
    EXPECT_TRUE(Part(0).main->box.IsVisible());

    // The page in front is left before any is disposed. The other one was left earlier and must
    // not be left twice.
    Stop();
    EXPECT_THAT(TakeEvents(), ElementsAre(u"建筑 left", u"建筑 disposed", u"安装 disposed"));
}

TEST_F(GlobalActions, FollowTheViewInFrontThroughTabsAndInnerPages)
{
    OpenEmptyProject();
    EXPECT_EQ(action_->GetProject(), &Project());
    EXPECT_FALSE(Tool("批量替换").enabled);
    Part(0).main->EnableOnly({CommandId::BatchReplace});
    ClickTool("批量替换");
    EXPECT_THAT(Part(0).main->executed, ElementsAre(CommandId::BatchReplace));

    Part(0).ShowMeasures();
    // The inner page has enabled nothing yet, so the tool is off although the view behind it still
    // allows the command.
    EXPECT_FALSE(Tool("批量替换").enabled);
    Part(0).measures->EnableOnly({CommandId::BatchReplace});
    // The shortcut has to reach the same view as the tool does.
    Press("Ctrl+H");
    EXPECT_THAT(Part(0).measures->executed, ElementsAre(CommandId::BatchReplace));

    ShowTab("安装工程量");
    EXPECT_EQ(action_->GetEditorCommand(), Part(1).main.get());
    EXPECT_FALSE(Tool("批量替换").enabled);
    // RemoveObserver returns false if there was nothing to remove, which shows that the action had
    // already left both views.
    EXPECT_FALSE(Part(0).main->RemoveObserver(action_.get()));
    EXPECT_FALSE(Part(0).measures->RemoveObserver(action_.get()));
}

TEST_F(GlobalActions, ForgetAClosedProjectAndLeaveTheirViewWhenDisposed)
{
    OpenEmptyProject();
    // Holds on to the view, so that it can still be asked after its project is closed.
    const auto closed = Part(0).main;
    closed->EnableOnly({CommandId::BatchReplace});
    ChooseMenu({"文件", "关闭工程"});
    EXPECT_FALSE(action_->isEnabled());
    EXPECT_EQ(action_->GetProject(), nullptr);
    // Running the action without a project must do nothing, even though the old view still allows
    // the command.
    action_->run();
    EXPECT_THAT(closed->executed, IsEmpty());
    // Nobody at all may be left observing the closed view, not just this action.
    EXPECT_FALSE(closed->RemoveObserverAt(0));

    OpenEmptyProject();
    action_->dispose();
    EXPECT_FALSE(Part(0).main->RemoveObserver(action_.get()));
    // Changing the inner page and the tab would each give a live action a new view; a disposed one
    // must stay without.
    Part(0).ShowMeasures();
    ShowTab("安装工程量");
    EXPECT_EQ(action_->GetEditorCommand(), nullptr);
}

TEST_F(Bars, EditKeysReachThePageOnlyWhenItAllowsThemAndNoTextIsBeingTyped)
{
    OpenEmptyProject();
    SmallView& view = *Part(0).main;
    MainWindow()->SetFocus();
    const std::pair<CString, CommandId> keys[] = {
        {"Ctrl+Z", CommandId::Undo},   {"Ctrl+X", CommandId::Cut}, {"Ctrl+C", CommandId::Copy},
        {"Ctrl+V", CommandId::Paste},  {"Insert", CommandId::Add}, {"Ctrl+I", CommandId::AddChild},
        {"Delete", CommandId::Delete},
    };
    for (const auto& [key, id] : keys) {
        // The first press comes while the command is not allowed and the second after it is. A
        // single recorded command proves that the first did nothing. The commands allowed in
        // earlier rounds stay so, which also shows that each key runs its own.
        Press(key);
        view.enabled.insert(id);
        Press(key);
        EXPECT_THAT(std::exchange(view.executed, {}), ElementsAre(id)) << key;
    }

    // Every command in the table is allowed by now, so an empty record can only mean that the text
    // box kept the keys.
    UiWindow(view.box).Click();
    for (const auto& [key, id] : keys)
        Press(key);
    EXPECT_THAT(view.executed, IsEmpty());
}

TEST_F(Bars, ButtonsAndEntriesFollowThePageAndLeaveTheFocusAlone)
{
    EXPECT_FALSE(Tool("保存").enabled);
    OpenEmptyProject();
    SmallView& view = *Part(0).main;
    EXPECT_FALSE(CanUndo());
    UiWindow(view.box).Click();
    view.EnableOnly({CommandId::Undo, CommandId::ReloadList});
    Undo();
    ChooseMenu({"视图", "刷新列表"});
    EXPECT_THAT(view.executed, ElementsAre(CommandId::Undo, CommandId::ReloadList));
    // Neither the tool nor the menu may take the focus from the box that was clicked before.
    EXPECT_TRUE(view.box.HasFocus());

    ChooseMenu({"文件", "关闭工程"});
    EXPECT_FALSE(CanUndo());
}

TEST_F(Bars, ThePageTheInnerPageAndThePluginDecideWhatIsOffered)
{
    OpenEmptyProject();
    // The same caption leads to MoveUp on the page and to MoveDown on its inner page, so the view
    // in front decides what the tool runs.
    ClickTool("调整清单编码");
    Part(0).ShowMeasures();
    ClickTool("调整清单编码");
    EXPECT_THAT(Part(0).main->executed, ElementsAre(CommandId::MoveUp));
    EXPECT_THAT(Part(0).measures->executed, ElementsAre(CommandId::MoveDown));

    // Set before the tab is shown. The command is allowed but its tool unwanted, so the shortcut
    // must be dead along with the hidden tool.
    Part(1).main->unwantedCaption = "批量替换";
    Part(1).main->enabled = {CommandId::BatchReplace};
    ShowTab("安装工程量");
    EXPECT_FALSE(Tool("批量替换").visible);
    Press("Ctrl+H");
    EXPECT_THAT(Part(1).main->executed, IsEmpty());

    ShowTab("建筑工程量");
    bcg::IBcgElementContainer& elements = *Host().GetWindow().GetElementContainer();
    elements.ShowElement(action_->getId(), false);
    EXPECT_FALSE(Tool("批量替换").visible);
    // Shows the element again only if it is configured to be there, which it is here.
    elements.ShowElement(action_->getId(), elements.IsElementConfigured(action_->getId()));
    EXPECT_TRUE(Tool("批量替换").visible);
}

TEST_F(Bars, ADropDownRunsItsActionForTheUserButNotForTheProgram)
{
    OpenEmptyProject();
    auto& levels = dynamic_cast<bcg::IBcgCombElemenWrapper&>(
        *Host().GetWindow().GetElementContainer()->FindElement(u"IDC_CONSTRUCTION_PRJLEVEL"));
    // A selection made by the program changes the list but must not run the command; the same list
    // used by the user below must.
    levels.SelectItem(levels.GetCount() - 1);
    EXPECT_THAT(Part(0).main->executed, IsEmpty());

    UiWindow(MainWindow().Find<os::ComboBox>()).Choose("第2级");
    EXPECT_EQ(levels.GetItemText(levels.GetCurSel()), u"第2级");
    EXPECT_THAT(Part(0).main->executed, ElementsAre(CommandId::ShowLevel2));
}

TEST_F(Bars, AnOptionEntrySwitchesItsOption)
{
    const auto options = Host().GetServices().getServiceAs<IOptionService>(QD_SERVICE_PROJECT_OPTION);
    // Two rounds switch the option both ways. The menu left open by the check is closed when
    // ChooseMenu begins its own action.
    for (int click = 0; click < 2; ++click) {
        const bool before = options->IsOptionOn(u"弹出定额叠加");
        EXPECT_EQ(MainWindow().OpenMenu("设置").IsChecked("录入定额时弹出定额叠加"), before);
        ChooseMenu({"设置", "录入定额时弹出定额叠加"});
        EXPECT_NE(options->IsOptionOn(u"弹出定额叠加"), before);
    }
}

TEST_F(Bars, AnOptionThatCannotBeStoredSaysWhyAndHoldsForThisRun)
{
    const auto options = Host().GetServices().getServiceAs<IOptionService>(QD_SERVICE_PROJECT_OPTION);
    const CString file = vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + u"options.txt";
    {
        // The inner scope ends the shortage before the message and the option are looked at.
        const FullDisk disk(0);
        ChooseMenu({"设置", "录入定额时弹出定额叠加"});
    }
    EXPECT_EQ(LastMessage().text,
              CString::Format(u"无法保存选项，它只在本次运行中有效。\n无法写入文件“%s”：磁盘空间不足。", file));
    // The option was switched in memory although the file could not be written.
    EXPECT_TRUE(options->IsOptionOn(u"弹出定额叠加"));
}

TEST_F(Bars, TheTemplateStoreOffersThePageTheTemplatesOfItsKind)
{
    const TemporaryFolder folder;
    const auto store = Host().GetServices().getServiceAs<INetworkTempService>(kNetworkTempServiceId);
    trelvo::commkit::CFileToolkit::WriteFile(folder.Path("模板"), "layers");
    // Stored under the kind of the first page; the second page is of another kind and must not see
    // it.
    ASSERT_TRUE(store->UploadTemplate(folder.Path("模板"), {.name = "户内站", .kind = "建筑"}, {}));
    OpenEmptyProject();
    // Drops the events of opening the project, so that the list below holds those of the templates
    // alone.
    TakeEvents();

    ChooseMenu({"模板", "存入模板库"});
    ChooseMenu({"模板", "套用模板库中的模板", "户内站"});
    EXPECT_THAT(TakeEvents(), ElementsAre(u"建筑 uploaded", u"used layers"));
    ShowTab("安装工程量");
    EXPECT_THAT(MainWindow().OpenMenu("模板").Open("套用模板库中的模板").Entries(), ElementsAre(u"（无）"));
}

TEST_F(Bars, ATemplateWhoseCardCannotBeReadIsNamedInTheMenuAndSaysWhy)
{
    const TemporaryFolder folder;
    const auto store = Host().GetServices().getServiceAs<INetworkTempService>(kNetworkTempServiceId);
    trelvo::commkit::CFileToolkit::WriteFile(folder.Path("模板"), "layers");
    ASSERT_TRUE(store->UploadTemplate(folder.Path("模板"), {.name = "户内站", .kind = "建筑"}, {}));
    const CString cards = vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory() + u"网络模板/";
    const CString card = cards + trelvo::commkit::CFileToolkit::ListFiles(cards, u".txt").front();
    // The length is given because the bytes contain a zero, at which a plain C string would end
    // after four. The card is spoilt before the project opens.
    trelvo::commkit::CFileToolkit::WriteFile(card, std::string("PK\x03\x04\0\x01", 6));
    OpenEmptyProject();

    ChooseMenu({"模板", "套用模板库中的模板", "无法读取的模板"});
    const Message told = LastMessage();
    EXPECT_EQ(told.title, "模板库");
    EXPECT_TRUE(told.text.Contains(card)) << told.text;
    // The unreadable template stays in the menu under a substitute name, and its real name does
    // not appear.
    EXPECT_THAT(MainWindow().OpenMenu("模板").Open("套用模板库中的模板").Entries(), ElementsAre(u"无法读取的模板"));
}

// Notes each call. Bills are kept by the name they have at that moment, records by address, so
// that a test can tell exactly which one was handed over.
struct Disposer final : CShenHeXiuDingAutoDisposer {
    void DisposeBillRevisionTexts(IBillNode* bill) override { bills.push_back(bill->GetText(u"名称")); }
    void DisposeWastRevisionPrices(IBillNode* record) override { records.push_back(record); }

    std::vector<CString> bills;
    std::vector<IBillNode*> records;
};

TEST_F(Pages, ACommandInASettlementHandsTheRowsItRecalculatedToTheDisposer)
{
    SmallProject small;
    // The project has to be in its settlement phase before the editor opens it.
    Build::EnterPhase(*small.project, bpPhaseTypeEnum::Settlement);
    OpenProject(*small.project);
    Disposer disposer;
    Editor().GetRevisionTriggers().SetDisposer(&disposer);

    IItemLayerNode* layer = Project().GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0);
    IWastNode& digging = *layer->GetChildLayers().GetAt(0)->GetBills().GetLast()->GetWastages().GetAt(0);
    // Goes through the page's command manager, as an edit by the user would. Changing the formula
    // of one record must report that record and the bill it belongs to, each once.
    Part(0).commands->Execute(std::make_unique<CCmd_ModifyWastageNode>(digging, "计算式", "7"));
    EXPECT_THAT(disposer.bills, ElementsAre(u"挖基坑土方"));
    EXPECT_THAT(disposer.records, ElementsAre(&digging));
    // The star marks the project as changed.
    EXPECT_TRUE(Title().Contains(u"*"));
}

} // namespace
