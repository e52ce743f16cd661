// 合并工程量: another project file's trade goes into the open project, which cannot be undone.
#include "platform/foundation/files.h"
#include "platform/model/fee_tables.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/revisions.h"
#include "platform/model/rows.h"
#include "support/journey.h"
#include "support/progress_positions.h"
#include "support/samples.h"

#include <filesystem>

using namespace VrQdProjectLib;

namespace {

class Merge : public JourneyTest {
protected:
    void StartMerge()
    {
        ShowTab("建筑工程量");
        ChooseMenu({"文件", "合并工程量"});
    }
    std::vector<CString> Names(bpBillItemTypeEnum page) const
    {
        std::vector<CString> names;
        std::vector<IBillNode*> nodes;
        Project().GetItemLayerManager(page)->Enumerate(nodes);
        for (const IBillNode* node : nodes)
            if (const auto* row = dynamic_cast<const EstimateRow*>(node))
                names.push_back(row->GetName());
        return names;
    }
};

TEST_F(Merge, TheOtherFilesBuildingReplacesOursAfterBothQuestionsAndStaysAfterReopening)
{
    OpenSample(Sample::kSubstation);
    const std::vector<CString> installation = Names(bpBillItemTypeEnum::Installation);
    const CString other = Sample::Copy(Sample::kToMerge);
    std::vector<CString> expected;
    {
        const auto merged = Sample::Open(Sample::kToMerge);
        std::vector<IBillNode*> nodes;
        merged->GetItemLayerManager(bpBillItemTypeEnum::Building)->Enumerate(nodes);
        for (const IBillNode* node : nodes)
            expected.push_back(dynamic_cast<const EstimateRow&>(*node).GetName());
    }

    ExpectDialog("合并工程量", [&](UiWindow dialog) {
        EXPECT_TRUE(dialog.Button("选择工程(&B)...")->HasFocus());
        WillChooseFile(other);
        dialog.ClickButton("选择工程(&B)...");
        EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), other);
        // Only the button fills the box, which takes no typing.
        dialog.Field("被合并工程：").Fill("另一个工程");
        EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), other);
        EXPECT_TRUE(dialog.Field("被合并工程：").As<os::Edit>().IsReadOnly());
        WillAnswer(os::Answer::Yes);
        // The worker may ask about the tax rates before the progress dialog is first seen here.
        WillAnswer(os::Answer::Ok);
        ExpectDialog("工程量合并", [](UiWindow progress) { WaitUntilClosed(progress); });
        dialog.ClickButton("确定");
    });
    const ProgressPositions progress;
    StartMerge();
    // Each step shows as it is reached, however quickly the next one follows.
    EXPECT_EQ(progress.Positions(), (std::vector<int>{10, 30, 50, 70, 100}));
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Message{"合并工程量", "此操作将不可撤销，是否确定执行？"}));
    EXPECT_EQ(messages[1], (Message{"工程量合并", "工程税率不一致，是否继续合并?"}));

    EXPECT_EQ(Names(bpBillItemTypeEnum::Building), expected);
    EXPECT_EQ(Names(bpBillItemTypeEnum::Installation), installation);
    EXPECT_FALSE(CanUndo());
    SaveAndReopen();
    EXPECT_EQ(Names(bpBillItemTypeEnum::Building), expected);
}

TEST_F(Merge, AFileThatCannotBeMergedIsRefusedBeforeAnythingChanges)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const CString own = Project().GetFilePath();
    const CString otherStandard = Sample::Copy(Sample::kMaintenance);
    const CString notAProject = Sample::Copy(Sample::kToMerge) + u".txt";
    trelvo::commkit::CFileToolkit::WriteFile(notAProject, "这不是工程文件");
    // A file that cannot be read says why; only one that someone holds is in use.
    const CString folder = Sample::Copy(Sample::kToMerge) + u".文件夹";
    trelvo::commkit::CFileToolkit::CreateDirectoryW(folder);
    const CString gone = Sample::Copy(Sample::kToMerge) + u".已删除";
    const CString held = Sample::Copy(Sample::kToMerge);
    const trelvo::commkit::CFileMonopolize holder(held);
    const struct {
        const char* name;
        CString path;
        CString message;
    } cases[] = {
        {"its own file", own, u"同一个工程不能合并工程量。"},
        {"another bill standard", otherStandard, u"清单规范不同，不能合并工程量，请重新选择。"},
        {"no project", notAProject,
         u"打开工程：" + trelvo::commkit::CFileToolkit::GetFileBaseName(notAProject) + u" 失败。"},
        {"a folder", folder, u"无法读取文件“" + folder + u"”：这不是一个普通文件。"},
        {"a file gone after the choice", gone, u"无法读取文件“" + gone + u"”：文件或文件夹不存在。"},
        {"a file that another holds", held,
         u"文件：" + trelvo::commkit::CFileToolkit::GetFileBaseName(held) +
             u" 正被另一个人或程序使用。\n提示您先保存后再进行该操作，以确保数据最新。\n"},
    };
    ExpectDialog("合并工程量", [&](UiWindow dialog) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            WillChooseFile(c.path);
            dialog.ClickButton("选择工程(&B)...");
            EXPECT_EQ(LastMessage(), (Message{"合并工程量", c.message}));
            EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), "");
        }
        dialog.ClickButton("确定");
        EXPECT_EQ(LastMessage(), (Message{"合并工程量", "合并的工程文件不能为空。"}));
        dialog.ClickButton("取消");
    });
    StartMerge();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace

namespace {

// The file is damaged after it was chosen: the worker refuses it before the merge writes anything.
TEST_F(Merge, AFileDamagedAfterTheChoiceIsRefusedAndTheUndoHistoryStays)
{
    OpenSample(Sample::kSubstation);
    ShowTab("建筑工程量");
    Tree().Click("主控通信楼");
    const UiRow bill = "BJ0101";
    const CString quantity = List().Cell(bill, "数量");
    List().Type(bill, "数量", "12");
    const auto edited = SavedBytes();
    const CString other = Sample::Copy(Sample::kToMerge);

    ExpectDialog("合并工程量", [&](UiWindow dialog) {
        WillChooseFile(other);
        dialog.ClickButton("选择工程(&B)...");
        trelvo::commkit::CFileToolkit::WriteFile(other, "PK damaged");
        WillAnswer(os::Answer::Yes);
        ExpectDialog("工程量合并", [](UiWindow progress) { WaitUntilClosed(progress); });
        dialog.ClickButton("确定");
    });
    const ProgressPositions progress;
    StartMerge();
    // The copy was made, the open failed, and the bar is full as the dialog ends.
    EXPECT_EQ(progress.Positions(), (std::vector<int>{10, 100}));
    const auto messages = TakeMessages();
    ASSERT_EQ(messages.size(), 2u);
    // It names the file that the user chose, not the copy that the merge read.
    EXPECT_EQ(messages[1], (Message{"工程量合并", u"无法打开工程“" + trelvo::commkit::CFileToolkit::GetFileName(other) +
                                                      u"”：文件格式不正确或文件已损坏。"}));
    EXPECT_EQ(SavedBytes(), edited);
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(List().Cell(bill, "数量"), quantity);
}

} // namespace

namespace {

// The merge only reads the chosen file: a read-only one stays so, and is still taken.
TEST_F(Merge, ChoosingAReadOnlyFileLeavesItsPermissions)
{
    OpenSample(Sample::kSubstation);
    const CString other = Sample::Copy(Sample::kToMerge);
    const std::filesystem::path path(other.ToUtf8());
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    ExpectDialog("合并工程量", [&](UiWindow dialog) {
        WillChooseFile(other);
        dialog.ClickButton("选择工程(&B)...");
        EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), other);
        dialog.ClickButton("取消");
    });
    StartMerge();
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read);
}

} // namespace

namespace {

// A settlement project takes another settlement's building: its quantities, its records for the auditor and the
// adjustment bases that its rows name, while its own clauses, bases and installation stay.
class SettlementMerge : public Merge {
protected:
    static constexpr char16_t kOwnBasis[] = u"甲方工作联系单";
    static constexpr char16_t kTheirBasis[] = u"图纸会审纪要";

    static IItemBillNode& Wall(const IBillProject& project)
    {
        return Sample::Find<IItemBillNode>(Sample::FindRow(project, u"主控通信楼"), u"实心砖墙");
    }

    // Runs the merge of the file through the menu, answering its question with yes.
    std::vector<Message> MergeFile(const CString& path)
    {
        ExpectDialog("合并工程量", [&](UiWindow dialog) {
            WillChooseFile(path);
            dialog.ClickButton("选择工程(&B)...");
            EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), path);
            WillAnswer(os::Answer::Yes);
            ExpectDialog("工程量合并", [](UiWindow progress) { WaitUntilClosed(progress); });
            dialog.ClickButton("确定");
        });
        StartMerge();
        return TakeMessages();
    }

    CString RevisionOf(const IBillNode& node) const
    {
        IXDShenHeManager revisions;
        revisions.Initialize(&Project(), bpBillItemTypeEnum::Building);
        const IRevisionRecord* entry = revisions.FindRevisionEntry(&node);
        return entry ? entry->GetHintText(node) : CString();
    }
    IItemBillNode& Pit() const
    {
        return Sample::Find<IItemBillNode>(Sample::FindRow(Project(), u"事故油池"), u"挖基坑土方");
    }

    TemporaryFolder folder_;
};

TEST_F(SettlementMerge, TheOtherSettlementsBuildingComesInWithItsRevisionsAndBasesAndReopensTheSame)
{
    // Our settlement has a basis of its own, added after the copy was made.
    const CString ours = Sample::Copy(Sample::kSettlement);
    CString ownBasisKey;
    {
        IBillProject project;
        project.Open(ours);
        ownBasisKey = project.GetAdjustmentBases().AddRecord(kOwnBasis).GetKey();
        project.Save();
        project.Close();
    }
    OpenSample(Sample::kSettlement);

    // The colleague's copy: saved under another name, a pit dug deeper.
    const CString theirs = folder_.Path(u"青岚结算（复核）.qdp");
    WillChooseFile(theirs);
    ChooseMenu({"文件", "另存为"});
    ASSERT_EQ(Project().GetFilePath(), theirs);
    ShowTab("建筑工程量");
    Tree().Click("事故油池");
    List().Type("BJ0103", "数量", "90");
    const CString pitRevision = RevisionOf(Pit());
    ASSERT_NE(pitRevision, "");
    ChooseMenu({"文件", "保存"});

    // In our own file, edits on both pages, whose undo histories the merge drops; the installation one stays.
    OpenFile(ours);
    ShowTab("安装工程量");
    Tree().Click("主变压器系统");
    List().Type("BA0101", "数量", "3");
    ShowTab("建筑工程量");
    Tree().Click("事故油池");
    List().Type("BJ0409", "数量", "30");
    ASSERT_TRUE(CanUndo());
    const auto before = SavedBytes();

    // The copy takes a basis of its own that names the same key as ours, and rows that cite it.
    CString theirBasisKey;
    std::map<std::string, std::string> theirEntries;
    {
        IBillProject project;
        project.Open(theirs);
        theirBasisKey = project.GetAdjustmentBases().AddRecord(kTheirBasis).GetKey();
        Wall(project).SetProperty(Property::kAdjustReason, theirBasisKey);
        project.Save();
        theirEntries = SavedEntries(project);
        project.Close();
    }
    ASSERT_EQ(theirBasisKey, ownBasisKey);

    const auto messages = MergeFile(theirs);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (Message{"合并工程量", "此操作将不可撤销，是否确定执行？"}));

    // The merged figures and what the auditor is shown of them.
    EXPECT_EQ(Pit().GetQuantity(), 90);
    EXPECT_EQ(RevisionOf(Pit()), pitRevision);
    EXPECT_NE(RevisionOf(Sample::Find<IItemBillNode>(Project(), u"屋面卷材防水")), "");
    Tree().Click("事故油池");
    EXPECT_EQ(List().Cell("BJ0103", "数量"), "90");
    EXPECT_EQ(List().Cell("BJ0409", "数量"), "28");

    // Their basis comes in under a key of its own, and their rows follow it; ours is kept.
    const IProjectTZYJManager& bases = Project().GetAdjustmentBases();
    EXPECT_EQ(bases.FindRecord(ownBasisKey)->GetName(), kOwnBasis);
    const IProjectTZYJRecord* added = nullptr;
    for (const IProjectTZYJRecord* basis : bases)
        if (basis->GetName() == kTheirBasis)
            added = basis;
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->GetKey(), ownBasisKey);
    EXPECT_EQ(Wall(Project()).GetProperty(Property::kAdjustReason), added->GetKey());

    // The clauses are ours, which were the same; the installation is ours, untouched.
    EXPECT_EQ(Project().GetSettlementClauses().GetProperty(u"机械风险幅度"), u"10");
    const auto after = SavedBytes();
    for (const bpBillItemTypeEnum page : {bpBillItemTypeEnum::Installation, bpBillItemTypeEnum::InstallationMeasures})
        EXPECT_EQ(after.at(ProjectEntryName::Division(page).ToUtf8()),
                  before.at(ProjectEntryName::Division(page).ToUtf8()));

    // It cannot be undone, the figures are those of a full recalculation, and the saved file reopens the same.
    EXPECT_FALSE(CanUndo());
    ShowTab("安装工程量");
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(List().Cell("BA0101", "数量"), "3");
    Project().RecalculateAll();
    EXPECT_EQ(SavedBytes(), after);
    ChooseMenu({"文件", "保存"});
    const CString saved = folder_.Path(u"保存后.qdp");
    ASSERT_TRUE(trelvo::commkit::CFileToolkit::CopyFile(ours, saved));
    IBillProject reopened;
    reopened.Open(saved);
    EXPECT_EQ(SavedEntries(reopened), after);
    reopened.Close();
}

// A settlement priced under other clauses is refused before anything changes, and the undo history stays.
TEST_F(SettlementMerge, ASettlementUnderOtherClausesIsRefusedBeforeAnythingChanges)
{
    const CString theirs = Sample::Copy(Sample::kSettlement);
    {
        IBillProject project;
        project.Open(theirs);
        project.GetSettlementClauses().SetProperty(u"机械费调整方式", u"按实调整");
        project.Save();
        project.Close();
    }
    OpenSample(Sample::kSettlement);
    ShowTab("建筑工程量");
    Tree().Click("事故油池");
    List().Type("BJ0103", "数量", "90");
    const auto before = SavedBytes();

    const auto messages = MergeFile(theirs);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], (Message{"工程量合并", "结算条款不同，不能合并。"}));
    EXPECT_EQ(SavedBytes(), before);
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(Pit().GetQuantity(), 76);
}

} // namespace
