// What the auditor of a settlement deleted stays in the list, marked, until it is brought back or its deletion is
// confirmed.
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"
#include "support/journey.h"
#include "support/samples.h"
#include "support/shown_tip.h"

#include <chrono>

using namespace VrQdProjectLib;

namespace {

constexpr char16_t kDeletedBill[] = u"屋面卷材防水";
// Long enough for the hint at the focused row to have been asked for again.
constexpr std::chrono::milliseconds kHintTurns{1200};

class SettlementDeletion : public JourneyTest {
protected:
    SettlementDeletion()
    {
        OpenSample(Sample::kSettlement);
        ShowTab("建筑工程量");
        Tree().Click("主控通信楼");
    }

    IItemLayerNode& Layer() const { return Sample::Find<IItemLayerNode>(Project(), u"主控通信楼"); }
    IItemBillNode& Bill() const { return Sample::Find<IItemBillNode>(Project(), kDeletedBill); }

    // Empty when the row has no entry.
    CString RevisionOf(const IBillNode& node) const
    {
        IXDShenHeManager revisions;
        revisions.Initialize(&Project(), bpBillItemTypeEnum::Building);
        const IRevisionRecord* entry = revisions.FindRevisionEntry(&node);
        return entry ? entry->GetHintText(node) : CString();
    }

    static std::string RevisionsIn(const std::map<std::string, std::string>& entries)
    {
        return entries.at(CString(ProjectEntryName::kRevisions).ToUtf8());
    }

    void ChooseOn(const UiRow& row, std::vector<CString> path)
    {
        WillChooseFromMenu(std::move(path));
        List().RightClick(row);
    }
};

TEST_F(SettlementDeletion, ABillTheAuditorDeletedComesBackWithItsCostAndUndoDeletesItAgain)
{
    ASSERT_TRUE(Bill().IsDeleted());
    EXPECT_EQ(List().Cell(kDeletedBill, "标记"), "删");
    EXPECT_EQ(List().Cell(kDeletedBill, "合价"), "");
    const double layerTotal = Layer().GetTotal();
    const auto before = SavedBytes();

    // The deletion mark reads as the user sees a yes/no field, not as its stored 0.
    List().Click(kDeletedBill);
    WaitUntil([&] { return Editor().IsCellHintShown(); });
    EXPECT_EQ(ShownTip(), "删除原为：否");
    ChooseOn(kDeletedBill, {"恢复被删清单"});
    EXPECT_FALSE(Bill().IsDeleted());
    EXPECT_EQ(List().Cell(kDeletedBill, "标记"), "");
    EXPECT_GT(Bill().GetTotal(), 0);
    EXPECT_NEAR(Layer().GetTotal(), layerTotal + Bill().GetTotal(), 0.01);
    // Brought back, the bill is as it was sent to the auditor.
    EXPECT_EQ(RevisionOf(Bill()), "");

    Undo();
    EXPECT_TRUE(Bill().IsDeleted());
    EXPECT_EQ(List().Cell(kDeletedBill, "标记"), "删");
    EXPECT_NEAR(Layer().GetTotal(), layerTotal, 0.01);
    EXPECT_EQ(RevisionOf(Bill()), "删除原为：否");
    EXPECT_EQ(RevisionsIn(SavedBytes()), RevisionsIn(before));
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(SettlementDeletion, UndoingTheRestoreOfAQuotaLeavesItsRevisionAsTheAuditorLeftIt)
{
    constexpr char16_t kDeletedQuota[] = u"人工挖土方 坚土";
    const IWastNode& quota = Sample::Find<IWastNode>(Project(), kDeletedQuota);
    ASSERT_TRUE(quota.IsDeleted());
    ASSERT_FALSE(Title().Contains(u'*'));
    const auto before = SavedBytes();

    ChooseOn(kDeletedQuota, {"恢复被删工程量"});
    EXPECT_FALSE(quota.IsDeleted());
    EXPECT_EQ(RevisionOf(quota), "");
    EXPECT_TRUE(Title().Contains(u'*'));

    Press("Ctrl+Z");
    EXPECT_TRUE(quota.IsDeleted());
    EXPECT_EQ(List().Cell(kDeletedQuota, "标记"), "删");
    List().Click(kDeletedQuota);
    WaitUntil([&] { return Editor().IsCellHintShown(); });
    EXPECT_EQ(ShownTip(), "删除原为：否");
    EXPECT_EQ(RevisionsIn(SavedBytes()), RevisionsIn(before));
    EXPECT_FALSE(CanUndo());
    // Undone to the file as it was read.
    EXPECT_FALSE(Title().Contains(u'*')) << Title();

    // Nor does a change of its bill, after which it is calculated again, give it a figure that moved.
    List().Type("挖一般土方", "计算式", "130");
    EXPECT_EQ(RevisionOf(quota), "删除原为：否");
}

TEST_F(SettlementDeletion, TheRevisionHintMakesWayForAMenuAndForTheQuestionOfSaving)
{
    constexpr char16_t kDeletedQuota[] = u"人工挖土方 坚土";
    List().Click(kDeletedBill);
    ChooseOn(kDeletedBill, {"恢复被删清单"});
    List().Click(kDeletedQuota);
    WaitUntil([&] { return Editor().IsCellHintShown(); });

    const auto hintStaysAway = [this] {
        EXPECT_FALSE(Editor().IsCellHintShown());
        // The hint's timer has had its turns.
        for (const auto end = std::chrono::steady_clock::now() + kHintTurns; std::chrono::steady_clock::now() < end;)
            Settle();
        EXPECT_FALSE(Editor().IsCellHintShown());
    };
    ExpectMenu([&](const UiMenu&) { hintStaysAway(); });
    List().RightClick(kDeletedQuota);
    WaitUntil([&] { return Editor().IsCellHintShown(); });

    WillAnswer(os::Answer::Cancel, hintStaysAway);
    ChooseMenu({"文件", "关闭工程"});
    EXPECT_EQ(LastMessage().text, CString(u"工程“竣工结算审核”已修改，是否保存？"));
    WaitUntil([&] { return Editor().IsCellHintShown(); });
}

TEST_F(SettlementDeletion, ConfirmingTheDeletionOfALayerTakesOutOnlyItsDeletedBills)
{
    const int bills = Layer().GetBills().GetCount();
    const auto before = SavedBytes();
    ChooseOn("主控通信楼", {"确认删除清单"});
    EXPECT_FALSE(List().HasRow(kDeletedBill));
    EXPECT_EQ(Layer().GetBills().GetCount(), bills - 1);
    // A deleted quota of a bill that stays is no deleted bill.
    EXPECT_TRUE(List().HasRow("人工挖土方 坚土"));

    Undo();
    EXPECT_TRUE(List().HasRow(kDeletedBill));
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace
