// 工程量统计提示: the main materials that a statistics run could not count, corrected in place and saved.
#include "platform/commands/project_command_manager.h"
#include "platform/libraries/line_statistics.h"
#include "platform/model/groupware.h"
#include "platform/model/project_builder.h"
#include "platform/model/wastage.h"
#include "statistics/stat_review_dialog.h"
#include "support/list_driver.h"
#include "support/saved_entries.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using namespace BillGroupwareLib;
using W = WastageEditEnum;

namespace {

class StatisticsReview : public UiTest {
protected:
    // A tower of steel and wire, neither with its unit weight.
    StatisticsReview()
    {
        IGroupwareItem& tower = project.GetGroupwareCatalog().GetItems().Add();
        tower.Set(GroupwareEnum::Type, u"塔");
        tower.Set(GroupwareEnum::Number, u"N1");
        tower.Set(GroupwareEnum::Count, 1);
        steel = &Build::Material(tower.GetMaterials(), {"M1", "角钢", "t", "2"}, 1);
        wire = &Build::Material(tower.GetMaterials(), {"M2", "导线", "t", "1"}, 1);
        wire->Set(W::LineWeight, u"1.5");
        project.Recalculate();
    }

    IBillProject project;
    CPrjCmdCaclNoWait commands{&project};
    CStatSimpleEnvironment environment{project.GetKey(), nullptr, nullptr};
    IWastMatNode* steel = nullptr;
    IWastMatNode* wire = nullptr;
};

TEST_F(StatisticsReview, CorrectionsAreSavedWithoutBlanksWhicheverStatisticsCountedTheMaterial)
{
    const auto before = SavedEntries(project);
    CEntityWastageMaterial typedIn(*wire, u"N1");
    CEntityWastageMaterial counted(*steel, u"N1", true);
    CProjectStatWastageErrorDlg review(commands, nullptr, environment);
    review.AddMaterialProblem({&typedIn, u"主材导线没有单重，无法统计运输量。", {}});
    review.AddMaterialProblem({&counted, u"主材角钢没有单重，无法统计运输量。", {}});
    ExpectDialog("生成提示", [this](UiWindow dialog) {
        const UiList materials = UiList::In(dialog, "单重");
        // Blanks around the same value are no correction, and the cell shows the value as it was.
        materials.Type("导线", "线重", " 1.5 ");
        EXPECT_EQ(materials.Cell("导线", "线重"), "1.5");
        EXPECT_FALSE(dialog.Button("保存主材修改").IsEnabled());
        materials.Type("导线", "单重", "2.5");
        materials.Type("角钢", "单重", "1000");
        WillAnswer(os::Answer::No);
        dialog.ClickButton("保存主材修改");
    });
    review.open();
    EXPECT_EQ(LastMessage(), (Message{"重新统计", "主材修改成功，是否重新统计工程量？"}));
    EXPECT_FALSE(review.IsReStat());

    EXPECT_EQ(wire->GetText(W::LineWeight), "1.5");
    EXPECT_DOUBLE_EQ(wire->GetDouble(W::UnitWeight), 2.5);
    // The material that the automatic statistics counted is corrected too, in a step of its own.
    EXPECT_DOUBLE_EQ(steel->GetDouble(W::UnitWeight), 1000);
    ASSERT_EQ(commands.GetCommandCount(), 2u);
    commands.UndoLast();
    EXPECT_DOUBLE_EQ(steel->GetDouble(W::UnitWeight), 0);
    EXPECT_DOUBLE_EQ(wire->GetDouble(W::UnitWeight), 2.5);
    commands.UndoLast();
    EXPECT_EQ(SavedEntries(project), before);
}

} // namespace
