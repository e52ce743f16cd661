/*
 * Drives whole sample projects through the window and checks that looking, undoing and failed
 * openings leave no trace, while real changes are marked and kept. The usual proof is a pair of
 * SavedBytes snapshots around an action, which catches a change that no page shows; the asterisk
 * in the title and the undo history are checked beside it. Answers and file choices are queued
 * before the click or key that needs them, and the messages are read afterwards.
 */
#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/text.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/model/project.h"
#include "platform/model/project_builder.h"
#include "platform/services/user_config_service.h"
#include "support/journey.h"
#include "support/samples.h"

#include <algorithm>
#include <optional>

using namespace VrQdProjectLib;

namespace {

using OpenAndClose = JourneyTest;

constexpr char kQuantity[] = "数量";

// The first row of the page in front whose quantity the user may change.
std::optional<int> EditableQuantity(const UiList& list)
{
    // Pages without a quantity column are turned away before the loop addresses cells by that
    // caption.
    if (std::ranges::count(list.Captions(), CString(kQuantity)) == 0)
        return std::nullopt;
    for (int row = 0; row < list.RowCount(); ++row) {
        // A blank cell is passed over, so that the caller has a former value to find again after
        // its undo.
        if (list.IsEditable(row, kQuantity) && !list.Cell(row, kQuantity).Trimmed().IsEmpty())
            return row;
    }
    return std::nullopt;
}

bool IsMarkedModified() { return JourneyTest::Title().Contains(u"*"); }

TEST_F(OpenAndClose, LookingAtEveryTabOfEverySampleChangesNothingAndClosingAsksNothing)
{
    Start();
    const std::vector<CString> samples = workbench::ProjectFiles::ListSamples();
    ASSERT_FALSE(samples.empty());
    // Offered by pinyin, not by the code points of the file names, which put 全口径预算 first.
    EXPECT_EQ(samples.front(), CString(u"变电站招标控制价"));
    EXPECT_TRUE(std::ranges::is_sorted(
        samples, [](const CString& a, const CString& b) { return trelvo::commkit::CompareNatural(a, b) < 0; }));
    for (const CString& sample : samples) {
        SCOPED_TRACE(sample);
        ChooseMenu({"文件", "打开示例工程", sample});
        // Taken once for the sample, so the comparison after the loop covers all its tabs and tool
        // pages together.
        const auto before = SavedBytes();
        for (const CString& tab : Tabs()) {
            ShowTab(tab);
            EXPECT_FALSE(CanUndo()) << tab;
            EXPECT_FALSE(List().Captions().empty()) << tab;
            if (!tab.EndsWith(u"工程量"))
                continue;
            // The measures and clearing pages of the trade, where the project has them.
            for (const char* page : {"措施项目", "清除项目"}) {
                if (!Tool(page).enabled)
                    continue;
                ClickTool(page);
                // Without a top layer the page would leave the user nothing to add to.
                EXPECT_GT(Tree().RowCount(), 0) << tab << page;
                EXPECT_FALSE(List().Captions().empty()) << tab << page;
            }
            // A tool page may be in front by now, so the tab is shown again before its own tree is
            // counted.
            ShowTab(tab);
            EXPECT_GT(Tree().RowCount(), 0) << tab;
        }
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_FALSE(Title().Contains(u"*"));
    }
    MainWindow().Close();
}

// Revision records and the like follow each edit outside the undo history; undoing the edit takes them back too.
TEST_F(OpenAndClose, UndoingEveryEditOfASampleLeavesItUnmodifiedAndAnotherEditMarksItAgain)
{
    Start();
    int edited = 0;
    for (const CString& sample : workbench::ProjectFiles::ListSamples()) {
        SCOPED_TRACE(sample);
        ChooseMenu({"文件", "打开示例工程", sample});
        EXPECT_TRUE(TakeMessages().empty());
        for (const CString& tab : Tabs()) {
            ShowTab(tab);
            const std::optional<int> row = EditableQuantity(List());
            if (!row)
                continue;
            SCOPED_TRACE(tab);
            const auto before = SavedBytes();
            const CString quantity = List().Cell(*row, kQuantity);
            // The second value is typed right after an undo has cleared the mark, which shows that
            // the mark can come back.
            for (const char* changed : {"7.5", "8"}) {
                List().Type(*row, kQuantity, changed);
                ASSERT_TRUE(IsMarkedModified());
                Undo();

                EXPECT_EQ(List().Cell(*row, kQuantity), quantity);
                EXPECT_FALSE(IsMarkedModified());
            }
            EXPECT_EQ(SavedBytes(), before);
            ++edited;
            // One edited tab is enough for a sample; its remaining tabs are not visited.
            break;
        }
    }
    // Without this bound the test would also pass if no tab offered an editable quantity and
    // nothing was ever edited.
    EXPECT_GE(edited, 8);
    MainWindow().Close();
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(OpenAndClose, TheMarkStaysForWhatUndoCannotTakeBack)
{
    OpenSample(Sample::kSubstation);
    ShowTab("建筑工程量");
    // Tries to close the window and returns the title of the question. Cancel keeps the project
    // open, so the test can go on and ask again.
    const auto leave = [this] {
        WillAnswer(os::Answer::Cancel);
        MainWindow().Close();
        return LastMessage().title;
    };

    // A change beside the undo history, as a dialog of options makes it.
    Tree().Type("主控通信楼", "备注", "两层框架");
    // Written straight to the model, so the undo below takes back the remark but not this option,
    // and the mark has to stay.
    Project().GetOption().SetProjectInfo(u"建筑工程量是否首次统计工程量", u"否");
    Editor().NotifyChanged();
    Undo();
    EXPECT_TRUE(IsMarkedModified());
    EXPECT_EQ(leave(), u"保存工程");

    // Undoing past the save leaves the project unlike its file.
    Press("Ctrl+S");
    EXPECT_FALSE(IsMarkedModified());
    Tree().Type("主控通信楼", "备注", "三层框架");
    Press("Ctrl+S");
    Undo();
    EXPECT_TRUE(IsMarkedModified());
    EXPECT_EQ(leave(), u"保存工程");
    // The text is again what the file holds, yet the mark stays: it does not come from comparing
    // contents.
    Tree().Type("主控通信楼", "备注", "三层框架");
    EXPECT_TRUE(IsMarkedModified());
}

TEST_F(OpenAndClose, ASampleIsTheUsersOwnCopyAndKeepsWhatWasSaved)
{
    Start();
    const CString sample = Host().GetLayout().defaultSample;
    OpenSample(sample);
    // The opened path lies in the user's data directory, so Ctrl+S writes there.
    EXPECT_TRUE(Project().GetFilePath().StartsWith(vrqd::toolkit::CConfigToolkit::GetUserDataDirectory()));
    Build::Layer(Project(), bpBillItemTypeEnum::BuildingClearing, "旧围墙");
    Press("Ctrl+S");
    const auto saved = SavedBytes();

    // Stopping first means that the added layer can come back only from what was saved.
    Stop();
    OpenSample(sample);
    EXPECT_EQ(SavedBytes(), saved);
}

} // namespace

namespace {

// A copy of the project's file in which the first entry that the test picks has another name.
CString CopyWithRenamedEntry(const CString& path, const std::function<bool(const CString&)>& picks, const CString& to)
{
    trelvo::access::CFilePackage package;
    EXPECT_TRUE(package.Open(path));
    trelvo::access::CFilePackageWriter copy;
    bool renamed = false;
    for (const trelvo::access::PackageEntry& entry : package.GetEntries()) {
        CString error;
        // Once an entry is renamed, picks is no longer asked, so later matches keep their names.
        const bool rename = !renamed && picks(entry.name);
        renamed = renamed || rename;
        copy.AddEntry(rename ? to : entry.name, *package.OpenEntry(entry)->ReadAll(error));
    }
    // If nothing matched, the copy would be intact and its refusal could not be tested.
    EXPECT_TRUE(renamed);
    const CString damaged = trelvo::commkit::CFileToolkit::GetFileDirectory(path) + u"损坏.qdp";
    EXPECT_TRUE(copy.SaveFile(damaged));
    return damaged;
}

TEST_F(OpenAndClose, APackageWithAnEntryThatNothingReadsIsRefusedAndTheOpenProjectStays)
{
    OpenSample(Sample::kSubstation);
    ShowTab("建筑工程量");
    Tree().Type("主控通信楼", "备注", "两层框架");
    // The address is kept to show that the same project object stays open, not an equal one loaded
    // again.
    const IBillProject* open = &Project();
    const auto before = SavedBytes();
    const CString title = Title();
    const auto layers = Tree().Column("名称");

    const auto isQuantities = [](const CString& name) { return name.Contains(u"工程量"); };
    // The first name climbs out of its folder; the second resembles a quantities entry but ends in
    // 1 before its extension.
    for (const char16_t* to : {u"../../escape", u"标准_变电建筑工程量1.xmdx"}) {
        WillChooseFile(CopyWithRenamedEntry(Project().GetFilePath(), isQuantities, to));
        // The typed remark is unsaved, so Ctrl+O first asks about saving. No lets the opening go
        // on without writing the project.
        WillAnswer(os::Answer::No);
        Press("Ctrl+O");
        const std::vector<Message> messages = TakeMessages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages.front().title, u"保存工程");
        EXPECT_TRUE(messages.back().text.EndsWith(CString::Format(u"无法打开工程“损坏.qdp”：文件已损坏（%s）。", to)))
            << messages.back().text;
        EXPECT_EQ(&Project(), open);
        EXPECT_EQ(SavedBytes(), before);
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(Tree().Column("名称"), layers);
    }
    // The history survived both refusals too: one undo still empties the remark.
    Undo();
    EXPECT_EQ(Tree().Cell("主控通信楼", "备注"), CString());
}

// The options fall back to their defaults, which the user would not otherwise know.
TEST_F(OpenAndClose, ASettingsFileThatCannotBeReadIsToldOfAtTheStart)
{
    const CString options =
        vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + Bill_Rcp::Service_Rcp::kOptionsFile;
    // The program has not started yet, so the test makes the folder itself.
    trelvo::commkit::CFileToolkit::CreateDirectoryW(trelvo::commkit::CFileToolkit::GetFileDirectory(options));
    // The literal is split because a hex escape takes in every hex digit that follows, and the E
    // would be one. The length is given because a string built from the pointer alone would end at
    // the first zero byte, with 6 bytes in place of 8.
    trelvo::commkit::CFileToolkit::WriteFile(options, std::string("\x7F"
                                                                  "ELF\x02\x01\0\0",
                                                                  8));
    Start();
    const std::vector<Message> told = TakeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front(),
              (Message{"无法读取的文件",
                       CString::Format(u"以下设置文件无法读取，本次按默认设置启动，下次更改设置时会重写它们：\n\n"
                                       u"文件“%s”不是文本文件，或者已损坏。",
                                       options)}));
    OpenSample(Sample::kSubstation);
    EXPECT_TRUE(TakeMessages().empty());
}

} // namespace
