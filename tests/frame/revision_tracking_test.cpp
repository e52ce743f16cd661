/*
 * Exercises two questions about audit revisions: whether a field of a node is tracked, and which
 * rows and kinds an executed command yields. A helper executes a command on the sample project,
 * reads the classification and undoes the command, so successive cases in one test start from the
 * same state. Tests change the phase or the project info between cases to show the same row or
 * command answered differently.
 */
#include "frame/revision_tracking.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/item_layer_template.h"
#include "platform/commands/quantity_commands.h"
#include "platform/commands/wastage_commands.h"
#include "support/small_project.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace VrQdProjectLib;
using enum RevisionKind;

namespace {

class RevisionTracking : public testing::Test, protected SmallProject {
protected:
    using Entries = std::vector<std::pair<CString, RevisionKind>>;

    // The name of each entry's row with its effective kind; nothing for a command that is not recorded.
    std::optional<Entries> Classified(trelvo::commkit::CommandBase&& command)
    {
        EXPECT_TRUE(command.ExecuteCommand());
        std::optional<Entries> entries;
        // Classification comes after execution and before the undo, so the names are those the
        // command left. An inserted layer, for example, already has its default name here.
        if (const auto revised = ClassifyRevisionCommand(command, project.get())) {
            // Creates an empty list at once, which keeps a recorded command without qualifying
            // rows (Entries()) distinct from one that is not recorded (nullopt).
            entries.emplace();
            for (const XDObjectInfo& entry : revised->entries)
                entries->emplace_back(entry.node->GetText(WastageEditEnum::Name), revised->KindOf(entry));
        }
        command.ExecuteUndo();
        return entries;
    }
};

TEST_F(RevisionTracking, FieldsAreTrackedByKindAndPhase)
{
    using Phase = bpPhaseTypeEnum;
    ICostTableRecord claim, summary;
    claim.Set(CostRecordEnum::RecordType, CostRecordType::Claim);
    summary.Set(CostRecordEnum::RecordType, CostRecordType::Summary);
    // Field names must match exactly: "单位" is tracked, but the same text with a trailing blank is
    // not. "计算式" shows that the kind of node decides too, tracked for a claim but not for a bill.
    const struct {
        const IBillNode* node;
        Phase phase;
        const char* field;
        bool tracked;
    } kCases[] = {
        {foundation, Phase::Tender, "单位", true},
        {foundation, Phase::Tender, "单位 ", false},
        {foundation, Phase::Audit, "计算式", false},
        {building, Phase::Tender, "名称", false},
        {building, Phase::Audit, "名称", true},
        {ironwork, Phase::Tender, "市场价", false},
        {ironwork, Phase::Audit, "运杂费率(%)", true},
        {&claim, Phase::Audit, "计算式", true},
        {&summary, Phase::Audit, "金额", false},
        {foundation->GetCharacters().GetAt(0), Phase::Audit, "名称", false},
    };
    for (const auto& [node, phase, field, tracked] : kCases)
        EXPECT_EQ(IsRevisionTrackedField(node, phase, field, project.get()), tracked) << field;

    // Repeats the market price question that was answered with false in the table; this setting
    // alone turns the answer.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::FromEstimate, kYes);
    EXPECT_TRUE(IsRevisionTrackedField(ironwork, Phase::Tender, "市场价", project.get()));
}

TEST_F(RevisionTracking, InASettlementEquipmentCountsAndOtherConsumptionDoesNot)
{
    auto& pump = Build::Equipment(foundation->GetWastages(), {"SB001", "潜水泵", "台", "1"}, 900);
    EXPECT_EQ(Classified(CCmd_ModifyWastageNode(pump, "备注", "甲")), Entries());

    Build::EnterPhase(*project, bpPhaseTypeEnum::Settlement);
    EXPECT_EQ(Classified(CCmd_ModifyWastageNode(pump, "备注", "甲")), (Entries{{"潜水泵", Modification}}));
    EXPECT_EQ(Classified(CCmd_ModifyWastageNode(*ironwork, "备注", "甲")), Entries());
    // The deleted bill counts as modified while its pump counts as deleted.
    EXPECT_EQ(Classified(CCmd_JSBatchDeleteItemBillNode("删除", {foundation})),
              (Entries{{"独立基础", Modification}, {"潜水泵", Deletion}}));
    EXPECT_EQ(Classified(CCmd_DeleteItemLayerNode(*building)),
              (Entries{{"独立基础", Deletion}, {"挖基坑土方", Deletion}}));
    EXPECT_EQ(Classified(CCmd_InsertItemLayerNode(*page, root)), (Entries{{"新建项目划分", Insertion}}));
    EXPECT_EQ(Classified(CCmd_SetColorSign({foundation}, 0)), std::nullopt);
}

TEST_F(RevisionTracking, ATemplateDeletesTheOldLayersWithTheirBillsAndInsertsTheNew)
{
    const TemporaryFolder folder;
    WriteItemLayerTemplate(folder.Path("划分.qdt"), {&root->GetChildLayers()});
    // The template is written from the layers it replaces, so old and new rows share their names
    // and only the kind tells them apart.
    EXPECT_EQ(Classified(Cmd_UseItemLayerNodeTemplate({&root->GetChildLayers()}, folder.Path("划分.qdt"))),
              (Entries{{"独立基础", Deletion},
                       {"挖基坑土方", Deletion},
                       {"主控通信楼", Deletion},
                       {"电缆沟道", Deletion},
                       {"主控通信楼", Insertion},
                       {"电缆沟道", Insertion}}));
}

TEST_F(RevisionTracking, AConvertedEstimateRecordsOnlyCommandsOnConsumption)
{
    project->GetOption().SetProjectInfo(ProjectInfoEnum::FromEstimate, kYes);
    EXPECT_EQ(Classified(CCmd_ModifyItemLayerNode(*building, "名称", "综合楼")), std::nullopt);
    EXPECT_EQ(Classified(CCmd_MatConverEquipNode(*ironwork)), std::nullopt);
    // No settlement phase is entered here, yet a material that is not equipment yields an entry.
    EXPECT_EQ(Classified(CCmd_ModifyWastageNode(*ironwork, "备注", "甲")), (Entries{{"预埋铁件", Modification}}));
}

} // namespace
