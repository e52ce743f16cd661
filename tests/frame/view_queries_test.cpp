/*
 * Checks the questions that views ask before they edit, delete, export or offer values, together
 * with the text and formula helpers behind their input. The fixture combines the small sample
 * project with a started plugin, so the queries run against real nodes and registered services.
 * Many tests ask a question, change one property of the project or a node, and ask again to show
 * what the answer depends on.
 */
#include "frame/activator.h"
#include "frame/edit_permissions.h"
#include "frame/input_checks.h"
#include "frame/project_queries.h"
#include "platform/commands/project_command_manager.h"
#include "platform/editing/node_adapters.h"
#include "platform/services/host_services.h"
#include "support/small_project.h"

#include <gmock/gmock.h>

using namespace VrQdProjectLib;
using testing::ElementsAre;

namespace {

struct ViewQueries : testing::Test, SmallProject {
    ViewQueries()
    {
        // The services have to be in the context before the plugin is started with it.
        RegisterHostServices(context);
        plugin.start(&context);
    }
    // Stopping here, in the destructor's body, happens while the context, the plugin and the
    // sample project still exist.
    ~ViewQueries() override { plugin.stop(&context); }

    // Declared before the plugin and therefore destroyed after it.
    orvane::framework::BundleContext context;
    CKqBillQuantityEditorRCPPlugin plugin;
};

} // namespace

TEST(SplitText, TrimsTheRestBeforeEachSplit)
{
    std::vector<CString> parts;
    // The first piece keeps its leading blank, since only what follows a separator is trimmed: " b
    // ,, c ," becomes "b ,, c ," and gives "b ". Adjacent commas give an empty piece, and so does
    // the comma at the end.
    SplitText(" a , b ,, c ,", u',', parts);
    EXPECT_THAT(parts, ElementsAre(" a ", "b ", "", "c ", ""));
}

TEST(NumericFormula, OnlyNumbersThatCanBeCalculatedPass)
{
    EXPECT_EQ(CheckNumericFormula("12*3+4"), "");
    EXPECT_EQ(CheckNumericFormula(""), "");
    EXPECT_EQ(CheckNumericFormula("长度*2"), "仅支持输入数字，不支持输入变量，请重新编辑！");
    // Both consist of numbers and operators but cannot be calculated. The reason in the message
    // may differ, so just its ending and the absence of a full stop inside it are checked.
    for (const char* formula : {"5/0", "(1+"}) {
        const CString message = CheckNumericFormula(formula);
        EXPECT_TRUE(message.EndsWith(u"，请重新编辑！") && !message.Contains(u'。')) << message;
    }
}

TEST_F(ViewQueries, CodesAndNumbersAreComparedWithoutCaseOrBlanks)
{
    building->SetText(ItemLayerNodeEnum::Code, "ZKL");
    building->SetText(ItemLayerNodeEnum::Number, "A1");
    EXPECT_TRUE(IsItemLayerCodeDuplicate(page, trench, " zkl "));
    // A node is not compared with itself, so keeping its own code is no duplicate.
    EXPECT_FALSE(IsItemLayerCodeDuplicate(page, building, "zkl"));
    EXPECT_FALSE(IsItemLayerCodeDuplicate(page, trench, ""));
    root->SetText(ItemLayerNodeEnum::Code, "zkl");
    EXPECT_TRUE(IsItemLayerCodeDuplicate(page, root, ""));

    EXPECT_TRUE(IsItemLayerNumberDuplicate(project.get(), trench, page, "a1"));
    // Under this speciality the same number on two layers is accepted.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::Speciality, "发电");
    EXPECT_FALSE(IsItemLayerNumberDuplicate(project.get(), trench, page, "a1"));
}

TEST_F(ViewQueries, OnlyAControllerThatExistsRefuses)
{
    const CItemBillWastAdapters rows(root);
    const auto* row = rows.FindRow(excavation);
    CBillViewLicenceEditController controllers(project.get());
    // Neither a null root nor a root without a child of the given id refuses; a refusal needs a
    // controller that answers.
    EXPECT_TRUE(IsFieldModifyAllowed(nullptr, kConsumptionController, row, "合价"));
    EXPECT_TRUE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "合价"));

    controllers.GetChildControllerList()->Add(
        std::make_unique<CItemLayerEditController>(project.get(), kConsumptionController));
    EXPECT_FALSE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "合价"));
    EXPECT_TRUE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "名称"));

    // The read-only setting turns the answer for "名称" without new controllers, so the existing
    // child looks at the project's current state.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::ReadOnly, kYes);
    EXPECT_FALSE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "名称"));
    EXPECT_FALSE(IsUserCommandAllowed(&controllers, kConsumptionController, row, CommandId::Paste));
    EXPECT_TRUE(IsItemLayerNodeEditable(&controllers, row));

    // The root itself, which does not decide by row, refuses too.
    EXPECT_FALSE(IsEditAllowed(&controllers, u""));
    EXPECT_FALSE(IsFieldModifyAllowed(&controllers, u"", row, "名称"));
    EXPECT_FALSE(IsUserCommandAllowed(&controllers, u"", row, CommandId::Paste));
}

// Each question goes to the controller that it names, whose own answer holds.
TEST_F(ViewQueries, AChildThatAllowsEditingIsNotOverruledByARefusingRoot)
{
    const CItemBillWastAdapters rows(root);
    const auto* row = rows.FindRow(excavation);
    CBillReadOnlyEditController controllers(project.get());
    // The child is registered under a root that refuses, which separates the two answers below.
    controllers.GetChildControllerList()->Add(
        std::make_unique<CItemLayerEditController>(project.get(), kConsumptionController));

    EXPECT_FALSE(IsEditAllowed(&controllers, u""));
    EXPECT_TRUE(IsEditAllowed(&controllers, kConsumptionController));
    EXPECT_TRUE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "名称"));
    EXPECT_FALSE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "合价"));
    EXPECT_TRUE(IsUserCommandAllowed(&controllers, kConsumptionController, row, CommandId::Paste));

    // The project's own read-only setting does reach the child, unlike the refusal of the root.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::ReadOnly, kYes);
    EXPECT_FALSE(IsEditAllowed(&controllers, kConsumptionController));
    EXPECT_FALSE(IsFieldModifyAllowed(&controllers, kConsumptionController, row, "名称"));
}

TEST_F(ViewQueries, OnlyConfiguredManualRationsOfOpenBillsAreDeleted)
{
    EXPECT_FALSE(HasDeletableNonAutoStatRation(root));
    // Carries the same ration as the open bill, so that the lock is the one reason for it to
    // survive.
    IItemBillNode& locked = Build::Bill(*building, {"BJ02", "回填方"});
    Build::Ration(locked.GetWastages(), {"YL1", "人力运输"});
    locked.Set(WastageEditEnum::Locked, true);
    Build::Ration(excavation->GetWastages(), {"YL1", "人力运输"}).Set(WastageEditEnum::AutoStat, true);
    const IWastNode& manual = Build::Ration(excavation->GetWastages(), {"YL1", "人力运输"});
    EXPECT_TRUE(HasDeletableNonAutoStatRation(root));

    CPrjCmdCaclNoWait manager(project.get());
    DeleteWastageUnderNode(manager, root, nullptr);
    // The second call finds nothing left to delete and must not add an empty undo step; the count
    // of one below proves it.
    DeleteWastageUnderNode(manager, root, nullptr);
    EXPECT_FALSE(manual.IsInProject());
    // What remains is the excavation's original ration and the one marked as automatic.
    EXPECT_EQ(excavation->GetWastages().GetCount(), 2);
    EXPECT_EQ(locked.GetWastages().GetCount(), 1);
    EXPECT_EQ(manager.GetCommandCount(), 1u);
    manager.UndoLast();
    // Comparing addresses shows that undo puts back the very same node at its old place, not a
    // copy.
    EXPECT_EQ(excavation->GetWastages().GetLast(), &manual);
}

TEST_F(ViewQueries, TheContentsOfALayerWithChildLayersAreNotCollected)
{
    std::vector<IBillNode*> nodes;
    CollectSubtreeNodes(page, nodes, false);
    // The order is depth first: each bill is followed by its own consumption.
    EXPECT_THAT(nodes, ElementsAre(foundation, pouring, formwork, ironwork, excavation, digging));

    // The building now has a child layer, so its bills drop out of the collection, yet its
    // quantity formula still counts as exportable below.
    Build::Layer(*building, "地下部分");
    EXPECT_FALSE(HasSubtreeRows(page));
    EXPECT_TRUE(HasExportableQuantityFormula(project.get(), bpBillItemTypeEnum::Building));
    EXPECT_FALSE(HasExportableQuantityFormula(project.get(), bpBillItemTypeEnum::Installation));
}

TEST_F(ViewQueries, ACharacteristicOffersTheLibrarysValuesAfterTheCodeWasAdjusted)
{
    excavation->Set(WastageEditEnum::LibraryCode, "BJ0101");
    std::vector<CString> values = {"坚土"};
    EXPECT_TRUE(CollectCharacterValueOptions(&Build::Character(*excavation, "土壤类别", ""), excavation, values));
    EXPECT_THAT(values, testing::IsSupersetOf({"普通土", "松砂石"}));
    // The values are added to those already in the list, and one that was there beforehand must
    // not appear twice.
    EXPECT_THAT(values, testing::Contains("坚土").Times(1));
    EXPECT_FALSE(CollectCharacterValueOptions(&Build::Character(*excavation, "颜色", ""), excavation, values));
}
