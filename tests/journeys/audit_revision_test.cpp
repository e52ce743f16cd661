// What the consumption view records for an auditor, and the hint that tells it.
#include "platform/commands/bill_commands.h"
#include "platform/commands/input_commands.h"
#include "platform/commands/project_command_manager.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/revisions.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// Edits go through the real list or the view's command manager, so that recording and undo work as
// they do for a user. Hints are mostly read from the project's revisions and in some tests also
// from the tip on screen.
class AuditRevision : public SmallProjectJourney {
protected:
    void SendToAudit()
    {
        // Called before the view is opened in these tests. The revision flag is a condition of its
        // own: clearing it later stops the recording although phase and type stay.
        EnterPhase(bpPhaseTypeEnum::Settlement);
        SetInfo(ProjectInfoEnum::Type, "竣工结算");
        SetInfo(ProjectInfoEnum::AuditRevision);
    }

    // Empty when the row has no entry.
    CString HintOf(const IBillNode& node) const
    {
        // A new manager for each question reads the revisions as they stand now, so nothing is
        // carried over from before an edit or an undo.
        IXDShenHeManager revisions;
        revisions.Initialize(&Project(), bpBillItemTypeEnum::Building);
        const IRevisionRecord* entry = revisions.FindRevisionEntry(&node);
        return entry ? entry->GetHintText(node) : CString();
    }

    template <class Command, class... Arguments>
    Command& Run(Arguments&&... arguments)
    {
        // The manager takes ownership of the command. The returned reference is good only as long
        // as the manager keeps that command.
        return *View<IEditorCommand>().GetCommandManager()->Execute(
            std::make_unique<Command>(std::forward<Arguments>(arguments)...));
    }
};

TEST_F(AuditRevision, ARenamedBillShowsItsOldNameWhileItsRowHasTheFocus)
{
    SendToAudit();
    Open();
    const auto before = SavedBytes();
    List().Type("挖基坑土方", "名称", "挖沟槽土方");
    // The row has to be addressed by its new name from here on.
    List().Click("挖沟槽土方");
    // The hint appears and disappears with a delay, hence the waiting instead of a direct check.
    WaitUntil([&] { return Editor().IsCellHintShown(); });
    EXPECT_EQ(ShownTip(), "名称原为：挖基坑土方");
    List().Click("独立基础");
    WaitUntil([&] { return !Editor().IsCellHintShown(); });

    Undo();
    // Equal bytes show that undo removed the revision entry along with the new name.
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(AuditRevision, UndoingTheWayBackToTheOriginalBringsTheEntryBack)
{
    SendToAudit();
    Open();
    List().Type("挖基坑土方", "名称", "挖沟槽土方");
    List().Type("挖沟槽土方", "名称", "挖基坑土方");
    // Typing the original name again removes the entry instead of recording a second change.
    EXPECT_EQ(HintOf(Find("挖基坑土方")), "");
    Undo();
    EXPECT_EQ(HintOf(Find("挖沟槽土方")), "名称原为：挖基坑土方");
}

TEST_F(AuditRevision, UndoingTheLastOfSeveralChangesOfARowGivesBackTheHintOfTheOneBefore)
{
    SendToAudit();
    Open();
    List().Type("挖基坑土方", "名称", "挖沟槽土方");
    List().Type("挖沟槽土方", "备注", "按实");
    const auto before = SavedBytes();
    List().Type("挖沟槽土方", "单位", "m2");
    // The hint names the field changed last, although the name and the remark of this row differ
    // from the original as well.
    EXPECT_EQ(HintOf(Find("挖沟槽土方")), "单位原为：m3");
    Undo();
    EXPECT_EQ(HintOf(Find("挖沟槽土方")), "备注原为：（空）");
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(AuditRevision, AnInsertionIsRecordedAndItsUndoCancelsIt)
{
    SendToAudit();
    Open();
    Run<CCmd_InsertUserDefineBillNode>(Find<IItemLayerNode>("主控通信楼"), nullptr, "补01", "场地平整", "m2");
    EXPECT_EQ(HintOf(Find("场地平整")), "新增清单");
    Undo();
    EXPECT_TRUE(Project().GetRevisions().IsEmpty());
}

TEST_F(AuditRevision, OnlyTrackedFieldsOfQualifyingRowsInAnAuditedProjectCount)
{
    // Built directly in the model before the audit begins, so the pump itself is not recorded as
    // an insertion.
    Build::Equipment(built.foundation->GetWastages(), {"SB001", "潜水泵", "台", "1"}, 900);
    SendToAudit();
    Open();
    List().Type("独立基础", "编码", "BJ0402");
    // The same field counts for the pump below; here the row is the reason for leaving no entry,
    // as it is a material and not equipment.
    List().Type("预埋铁件", "规格型号", "Q235");
    EXPECT_TRUE(Project().GetRevisions().IsEmpty());
    List().Type("潜水泵", "规格型号", "QY15");
    EXPECT_EQ(HintOf(Find("潜水泵")), "规格型号原为：（空）");

    Project().GetOption().SetProjectInfo(ProjectInfoEnum::AuditRevision, kNo);
    List().Type("挖基坑土方", "名称", "挖沟槽土方");
    EXPECT_EQ(HintOf(Find("挖沟槽土方")), "");
}

TEST_F(AuditRevision, FiguresThatLeaveTheSettlementsAreRecordedBeyondThePriceRule)
{
    // With a range of 5 percent the settled price of 5.35 reaches up to 5.6175: 5.5 stays inside
    // and 6 lies outside. 7 equals premktprice and leaves no entry either.
    built.project->GetSettlementClauses().SetProperty(u"材料风险幅度", "5");
    for (const char16_t* name : {u"jsmktprice", u"jsbgtprice"})
        built.ironwork->SetProperty(name, "5.35");
    built.ironwork->SetProperty(u"premktprice", "7");
    built.excavation->SetProperty(u"origindsc", "240");
    SendToAudit();
    Open();

    const std::pair<const char*, const char*> kCases[] = {
        {"5.5", ""}, {"7", ""}, {"6", "结算市场价原为：5.35"}, {"5.35", ""}};
    // The prices are typed one after another into the same row, so the last one also shows that a
    // return to 5.35 takes away the entry made by 6.
    for (const auto& [price, hint] : kCases) {
        List().Type("预埋铁件", "市场价", price);
        EXPECT_EQ(HintOf(Find("预埋铁件")), hint) << price;
        if (CString(price) != u"6")
            continue;
        // The list has no column of the settled price; the hint stands at the market price that left it.
        EXPECT_NE(
            SavedBytes().at(CString(ProjectEntryName::kRevisions).ToUtf8()).find("name=\"结算市场价\" value=\"=5.35\""),
            std::string::npos);
        List().Click("预埋铁件", "市场价");
        WaitUntil([&] { return Editor().IsCellHintShown(); });
        EXPECT_EQ(ShownTip(), "结算市场价原为：5.35");
    }
    // The bill that contains the material gets no entry from the price changes.
    EXPECT_EQ(HintOf(Find("独立基础")), "");
    // The hint gives the value of origindsc as the old quantity.
    List().Type("挖基坑土方", "数量", "260");
    EXPECT_EQ(HintOf(Find("挖基坑土方")), "数量原为：240");
}

TEST_F(AuditRevision, AConvertedEstimateRecordsItsOwnRecordsAndForgetsThoseOfADeletedBill)
{
    // The audit settings are left out on purpose: a converted estimate records without them, but
    // only for rows such as this one of the category "概算".
    SetInfo(ProjectInfoEnum::FromEstimate);
    built.ironwork->Set(W::Category, "概算");
    Open();
    List().Type("独立基础", "名称", "条形基础");
    List().Type("基础模板", "数量", "50");
    EXPECT_TRUE(Project().GetRevisions().IsEmpty());

    List().Type("预埋铁件", "数量", "130");
    // The reference is kept through the deletion, because the row can then no longer be found by
    // name while its hint is still asked for.
    const IBillNode& ironwork = Find("预埋铁件");
    EXPECT_EQ(HintOf(ironwork), "数量原为：120");
    Run<CCmd_BatchDeleteItemBillNode>(u"删除", BillArray{&Find<IItemBillNode>("条形基础")});
    EXPECT_EQ(HintOf(ironwork), "");
    Undo();
    EXPECT_EQ(HintOf(ironwork), "数量原为：120");
}

TEST_F(AuditRevision, ADeletedMainMaterialOfAConvertedEstimateRetiresOnlyThePartsThatTheEstimateGave)
{
    using enum bpResTypeEnum;
    SetInfo(ProjectInfoEnum::FromEstimate);
    IWastageManager& parts = built.ironwork->GetSubRecords();
    const std::pair<const char*, const char*> kParts[] = {{"钢板", "概算"}, {"圆钢", "预算"}, {"扁钢", "补充"}};
    for (const auto& [name, category] : kParts)
        Build::Record(parts, Material, {"C09", name, "kg", "40"}, 5).Set(W::Category, category);
    Open();
    IXDShenHeManager revisions;
    revisions.Initialize(&Project(), bpBillItemTypeEnum::Building);
    std::vector<const IBillNode*> records;
    for (const auto& [name, category] : kParts) {
        records.push_back(&Find(name));
        // Entries are put in directly, with an old quantity of 30 against the current 40, so that
        // each part has one to lose whatever the rules for recording say.
        revisions.AddRevisionEntry(RevisionKind::Modification, records.back(), {KeyOf(W::Quantity), "30"});
    }

    List().Click("预埋铁件");
    Press("Delete");
    ASSERT_FALSE(List().HasRow("预埋铁件"));
    // In the order of the parts: "概算" and "预算" lose their entries, while "补充" keeps its own.
    const char* const kHintsAfterDeletion[] = {"", "", "数量原为：30"};
    for (std::size_t part = 0; part < records.size(); ++part)
        EXPECT_EQ(HintOf(*records[part]), kHintsAfterDeletion[part]) << kParts[part].first;
    Undo();
    for (std::size_t part = 0; part < records.size(); ++part)
        EXPECT_EQ(HintOf(*records[part]), "数量原为：30") << kParts[part].first;
}

} // namespace
