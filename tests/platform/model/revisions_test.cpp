/*
 * Makes edits to the bill of a small project, reports them to the revision manager and reads back
 * the hint each record gives. The fixture changes the node and recalculates first, then reports
 * the text the field had before, so the manager meets a node that already has its new value. The
 * records belong to the project: the tests count them there and find them again after a save and a
 * reopen.
 */
#include "platform/model/revisions.h"
#include "support/small_project.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

struct Revisions : testing::Test, SmallProject {
    Revisions() { manager.Initialize(project.get(), bpBillItemTypeEnum::Building); }

    void Type(IBillNode& node, W field, const CString& text)
    {
        // Must be read before SetText, since the entry carries the value that the edit replaces.
        const CString old = node.GetText(field);
        node.SetText(field, text);
        project->Recalculate();
        manager.AddRevisionEntry(RevisionKind::Modification, &node, {KeyOf(field), old});
    }

    CString Hint(const IBillNode* node) const
    {
        // A node without a record gives an empty string, so the tests can compare with "" and need
        // no null check.
        const IRevisionRecord* record = manager.FindRevisionEntry(node);
        return record ? record->GetHintText(*node) : CString();
    }

    IXDShenHeManager manager;
};

TEST_F(Revisions, AFieldKeepsItsFirstValueUntilItHasItAgain)
{
    Type(*foundation, W::Remark, "核增");
    Type(*foundation, W::Quantity, "25");
    Type(*foundation, W::Quantity, "30");
    // The second quantity edit reports 25 as the old value, yet the hint stays at 20, the value
    // before the first edit.
    EXPECT_EQ(Hint(foundation), "数量原为：20");
    Type(*foundation, W::Quantity, "20");
    // Quantity is back at 20 and drops out of the record, which leaves the remark, empty before
    // its edit.
    EXPECT_EQ(Hint(foundation), "备注原为：（空）");
    Type(*foundation, W::Remark, "");
    EXPECT_TRUE(project->GetRevisions().IsEmpty());
}

TEST_F(Revisions, AYesNoFieldsOldValueReadsAsYesOrNoWhileTheRecordKeepsItsStoredText)
{
    Type(*foundation, W::Deleted, "1");
    EXPECT_EQ(Hint(foundation), "删除原为：否");
    EXPECT_EQ(manager.FindRevisionEntry(foundation)->GetOriginalValue(u"删除"), CString(u"0"));

    // Set behind the manager's back, so that the first value it hears of is 1.
    excavation->SetText(W::Deleted, u"1");
    Type(*excavation, W::Deleted, "0");
    EXPECT_EQ(Hint(excavation), "删除原为：是");
    // A text field that holds a 0 keeps it.
    excavation->SetText(W::Remark, u"0");
    Type(*excavation, W::Remark, "核减");
    EXPECT_EQ(Hint(excavation), "备注原为：0");
}

TEST_F(Revisions, AnInsertionAndADeletionCancelEachOther)
{
    Type(*excavation, W::Name, "挖土");
    for (const IBillNode* node : std::initializer_list<IBillNode*>{excavation, digging})
        manager.AddRevisionEntry(RevisionKind::Deletion, node);
    EXPECT_EQ(Hint(digging), "删除消耗量");
    // The two deleted nodes lose their deletion, and excavation falls back to its earlier name
    // change. Trench had no deletion to cancel, so it counts as new, and renaming it afterwards
    // does not alter that.
    for (const IBillNode* node : std::initializer_list<IBillNode*>{excavation, digging, trench})
        manager.AddRevisionEntry(RevisionKind::Insertion, node);
    Type(*trench, W::Name, "沟道");
    EXPECT_EQ(Hint(excavation), "名称原为：挖基坑土方");
    EXPECT_EQ(Hint(digging), "");
    EXPECT_EQ(Hint(trench), "新增项目划分");

    manager.AddRevisionEntry(RevisionKind::Deletion, trench);
    // Deleting the new trench takes its record away altogether; the one left is excavation's name
    // change.
    EXPECT_EQ(project->GetRevisions().GetCount(), 1);
}

TEST_F(Revisions, EntriesRetireMoveAndSurviveTheFile)
{
    Type(*pouring, W::Name, "浇制");
    manager.UpdateRevisionEntry(manager.FindRevisionEntry(pouring));
    EXPECT_EQ(Hint(pouring), "");
    // The retired entry gave no hint but was still there to bring back, and the move below needs
    // it.
    EXPECT_TRUE(manager.UndoRevisionEntry(pouring));
    EXPECT_TRUE(manager.MoveRevisionEntry(pouring, formwork));
    EXPECT_FALSE(manager.MoveRevisionEntry(pouring, formwork));

    const TemporaryFolder folder;
    project->Save(folder.Path("a.qdp"));
    project->Open(folder.Path("a.qdp"));
    // The nodes are looked up afresh by position, as Open has read the project in again.
    const IWastageManager& records = page->GetAt(0)->GetChildLayers().GetAt(0)->GetBills().GetAt(0)->GetWastages();
    EXPECT_EQ(Hint(records.GetAt(0)), "");
    EXPECT_EQ(Hint(records.GetAt(1)), "名称原为：浇制独立基础");
    EXPECT_THAT(project->GetRevisions().GetAt(0)->GetXmlText().ToUtf8(),
                testing::ContainsRegex(R"(<修订 Type="消耗量".*<项目划分管理器 Type="64"/>)"));
}

} // namespace
