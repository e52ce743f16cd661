// 合并工程量: another project file's trade goes into the open project, which cannot be undone.
#include "platform/foundation/files.h"
#include "platform/model/item_layer.h"

#include "platform/model/project.h"
#include "support/journey.h"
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
        WillChooseFile(other);
        dialog.ClickButton("选择工程(&B)...");
        EXPECT_EQ(dialog.Field("被合并工程：")->GetText(), other);
        WillAnswer(os::Answer::Yes);
        // The worker may ask about the tax rates before the progress dialog is first seen here.
        WillAnswer(os::Answer::Ok);
        ExpectDialog("工程量合并", [](UiWindow progress) { WaitUntilClosed(progress); });
        dialog.ClickButton("确定");
    });
    StartMerge();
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
    const struct {
        const char* name;
        CString path;
        CString message;
    } cases[] = {
        {"its own file", own, u"同一个工程不能合并工程量。"},
        {"another bill standard", otherStandard, u"清单规范不同，不能合并工程量，请重新选择。"},
        {"no project", notAProject,
         u"打开工程：" + trelvo::commkit::CFileToolkit::GetFileBaseName(notAProject) + u" 失败。"},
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
    StartMerge();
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
