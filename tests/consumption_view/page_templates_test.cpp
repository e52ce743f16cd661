// Templates and menu extension points of a measures page that is shown without a tree.
#include "consumption_view/menu_extensions.h"
#include "platform/interfaces/work_view.h"
#include "support/small_project_journey.h"

#include <algorithm>

using namespace VrQdProjectLib;
using Page = bpBillItemTypeEnum;

namespace {

class MeasuresTemplates : public SmallProjectJourney {
protected:
    IItemLayerNode& Group(const CString& name)
    {
        IItemLayerNode& group = Build::Layer(*built.project, Page::BuildingMeasures, name);
        group.Set(ItemLayerNodeEnum::Group, true);
        return group;
    }

    void OpenMeasures()
    {
        workbench::Layout layout = workbench::Layout::Load(workbench::Layout::ShippedPath());
        // Pages without a list style are dropped and the first one left becomes the measures page,
        // so the shipped layout must hold at least one page with a list style.
        std::erase_if(layout.pages, [](const auto& page) { return page.listStyle.IsEmpty(); });
        layout.pages.front().itemType = Page::BuildingMeasures;
        Start(std::move(layout), {});
        OpenProject(*built.project);
    }

    void SaveTemplate()
    {
        // The file is chosen in advance, because the command asks for it while Execute runs.
        WillChooseFile(file);
        Execute(CommandId::SaveTemplate);
        EXPECT_EQ(LastMessage(), (Message{"另存为模板", "导出成功！"}));
    }

    TemporaryFolder folder;
    // Its initializer calls folder, so it has to stay declared after it.
    const CString file = folder.Path("措施.qdt");
};

TEST_F(MeasuresTemplates, ASettlementReplacesItsAddedGroupAndLosesCodesThatTheContractHas)
{
    Build::Layer(Group("施工合同已列项目"), "脚手架").Set(ItemLayerNodeEnum::Code, "JSJ");
    EnterPhase(bpPhaseTypeEnum::Settlement);
    SetInfo(ProjectInfoEnum::Type, "竣工结算");
    IItemLayerNode& fence = Build::Layer(Group("施工过程增列项目"), "施工围挡");
    // Differs from the contract's JSJ only in case, which still counts as a duplicate: after the
    // import this layer has no code and the contract's layer keeps its own.
    fence.Set(ItemLayerNodeEnum::Code, "jsj");
    Build::Bill(fence, {"BJ0804", "彩钢板围挡", "m", "140"});
    OpenMeasures();
    SaveTemplate();
    // Taken after the template is saved and before it is used, so the comparison at the end shows
    // that one Undo takes back the whole import, the cleared code included.
    const auto before = SavedBytes();

    WillAnswer(os::Answer::Cancel);
    EXPECT_FALSE(View<INetTempActions>().UseTemplate(file));
    EXPECT_EQ(LastMessage().text, "导入模板会清空您录入的数据，您是否继续？");

    WillAnswer(os::Answer::Ok);
    EXPECT_TRUE(View<INetTempActions>().UseTemplate(file));
    EXPECT_EQ(TakeMessages().back().text, "导入成功！但存在重复代码，已被清空，请重新设置！");
    EXPECT_EQ(Find<IItemLayerNode>("施工围挡").GetVariableCode(), "");
    EXPECT_EQ(Find<IItemLayerNode>("脚手架").GetVariableCode(), "JSJ");
    EXPECT_TRUE(List().HasRow("彩钢板围挡"));

    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(MeasuresTemplates, APageWithoutItsGroupsNeitherSavesNorTakesATemplate)
{
    Build::Layer(Group("招标人已列项目"), "脚手架");
    Group("投标人增列项目");
    OpenMeasures();
    SaveTemplate();
    // Both groups exist when the template is saved. Renaming the second one afterwards is enough
    // to make the page refuse the import and the next export.
    List().Type("投标人增列项目", "名称", "其他");
    const auto before = SavedBytes();

    EXPECT_FALSE(View<INetTempActions>().UseTemplate(file));
    EXPECT_EQ(LastMessage().title, "导入模板");
    EXPECT_EQ(SavedBytes(), before);
    WillChooseFile(folder.Path("另一个.qdt"));
    Execute(CommandId::SaveTemplate);
    EXPECT_EQ(LastMessage().text, "导出失败！\n没有可以导出的项目划分。");
}

TEST(MenuExtensions, ThePointsFollowTheStandardTheSpecialityAndThePhase)
{
    const auto ids = [](const IBillProject& project, Page page) {
        // Joined in order and without the shared prefix, so an expectation fails on a missing,
        // extra or misplaced id.
        return CString::Join(GetContextMenuIds(project, page), u" ").Replaced(u"orvane.rcp.", u"");
    };
    IBillProject project;
    project.GetOption().SetProjectInfo(ProjectInfoEnum::BillStandard, "2017版");
    EXPECT_EQ(ids(project, Page::DayWork), "LayerMenu.qd.QZJRGMenu");
    Build::EnterPhase(project, bpPhaseTypeEnum::Settlement);
    EXPECT_EQ(ids(project, Page::Building), "LayerMenu.qd.17CS2Menu LayerMenu.qd.17bdCS2Menu "
                                            "billmenu.JZCombQuantityMenu LayerMenu.qd.17JSCS2Menu");
    // Standard and phase stay as they were. The quality alone swaps the four ids above for a
    // single one.
    project.GetOption().SetProjectInfo(ProjectInfoEnum::Quality, bpProjectQualityToText(bpProjectQuality::Maintenance));
    EXPECT_EQ(ids(project, Page::Building), "LayerMenu.qd.JXCS2Menu");
}

} // namespace
