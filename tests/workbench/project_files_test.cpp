/*
 * Drives the workbench through menus, keys and dialogs, then reads the title, the messages and the
 * project to see what became of unsaved work and of files that cannot be opened or saved. Tests on
 * the fixture begin with an empty project open. Answers and file choices are set up before the
 * step that raises the dialog, and messages are read after it. The last two tests run the program
 * itself on other data folders, named by QD_DATA_DIR, and then put the shipped folder back.
 */
#include "small_plugin.h"

#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/project_builder.h"
#include "support/full_disk.h"
#include "workbench/program.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace trelvo::commkit;
using namespace VrQdProjectLib;
using testing::HasSubstr;

namespace {

class ProjectFiles : public SmallPluginTest {
protected:
    ProjectFiles() { OpenEmptyProject(); }

    void AddLayer()
    {
        Build::Layer(Project(), bpBillItemTypeEnum::Building, "主控通信楼");
        Editor().NotifyChanged();
    }
    int LayerCount() { return Project().GetItemLayerManager(bpBillItemTypeEnum::Building)->GetCount(); }
    bool IsProjectOpen() { return Host().GetWindow().GetEditor(); }

    TemporaryFolder folder_;
};

TEST_F(ProjectFiles, TheTitleShowsTheFileAndWhetherItIsSaved)
{
    EXPECT_EQ(Title(), u"工程1.qdp - 电力工程量编辑器");
    AddLayer();
    EXPECT_EQ(Title(), u"工程1.qdp * - 电力工程量编辑器");

    WillChooseFile(folder_.Path("副本.qdp"));
    ChooseMenu({"文件", "另存为"});
    EXPECT_EQ(Title(), u"副本.qdp - 电力工程量编辑器");

    AddLayer();
    SaveAndReopen();
    // One layer dates from before 另存为 and one was added after it, so 2 means the reopened copy
    // holds both.
    EXPECT_EQ(LayerCount(), 2);
}

TEST_F(ProjectFiles, UnsavedWorkIsDroppedOnlyWhenTheUserSaysSo)
{
    // Taken while the project is open, since the file is opened again after 关闭工程.
    const CString path = Project().GetFilePath();
    const auto answer = [this](os::Answer choice, const std::function<void()>& leave) {
        // The answer has to be ready first, because the question comes up while leave() runs.
        WillAnswer(choice);
        leave();
        EXPECT_EQ(LastMessage(), (Message{"保存工程", "工程“工程1”已修改，是否保存？"}));
    };
    AddLayer();
    answer(os::Answer::Cancel, [] { MainWindow().Close(); });
    answer(os::Answer::Cancel, [] { ChooseMenu({"文件", "退出"}); });
    EXPECT_TRUE(MainWindow().IsOpen());
    EXPECT_EQ(LayerCount(), 1);

    // Opening the open file again goes back to what was saved.
    answer(os::Answer::No, [&] { OpenFile(path); });
    EXPECT_EQ(LayerCount(), 0);

    AddLayer();
    answer(os::Answer::Yes, [] { ChooseMenu({"文件", "关闭工程"}); });
    EXPECT_FALSE(IsProjectOpen());
    OpenFile(path);
    // The reopened file had no layers and one was added since, so 1 shows that Yes saved before
    // closing.
    EXPECT_EQ(LayerCount(), 1);
}

TEST_F(ProjectFiles, TextThatIsStillBeingTypedCountsAsUnsaved)
{
    // Filling the box changes nothing in the project yet. SmallView::OnKillFocus stores the text
    // and reports the change, so the question appears only if the box loses the focus before the
    // window looks for unsaved work.
    UiWindow(Part(0).main->box).Fill("土方");
    WillAnswer(os::Answer::Cancel);
    MainWindow().Close();
    EXPECT_EQ(LastMessage().title, u"保存工程");
}

TEST_F(ProjectFiles, TheOpenDialogStartsInTheFolderOfTheProjectAlsoOnceItIsClosed)
{
    const CString folder = CFileToolkit::GetFileDirectory(Project().GetFilePath());
    // Two empty folders would compare equal below and prove nothing.
    ASSERT_FALSE(folder.IsEmpty());
    for (int closed = 0; closed < 2; ++closed) {
        WillChooseFiles({});
        Press("Ctrl+O");
        EXPECT_EQ(LastFileDialog().folder, folder) << (closed ? "closed" : "open");
        if (!closed)
            ChooseMenu({"文件", "关闭工程"});
    }
}

TEST_F(ProjectFiles, AFileThatCannotBeOpenedLeavesTheOpenProjectAlone)
{
    // Comparing addresses shows that the same project object stayed open, not an equal one loaded
    // again.
    const IBillProject* open = &Project();
    CFileToolkit::WriteFile(folder_.Path("损坏.qdp"), "not a package");
    for (const CString name : {"损坏.qdp", "没有.qdp"}) {
        WillChooseFile(folder_.Path(name));
        Press("Ctrl+O");
        EXPECT_THAT(LastMessage().text.ToUtf8(), HasSubstr("无法打开"));
        EXPECT_EQ(&Project(), open);
    }
}

TEST_F(ProjectFiles, AFailedSaveSaysSoAndKeepsTheProjectOpenAndModified)
{
    AddLayer();
    WillAnswer(os::Answer::Yes);
    {
        // The block limits the full disk to the closing step and the save it triggers.
        const FullDisk full(10);
        ChooseMenu({"文件", "关闭工程"});
    }
    // The question answered with Yes is a message too, so the failure is the last one.
    EXPECT_THAT(TakeMessages().back().text.ToUtf8(), HasSubstr("无法保存"));
    EXPECT_EQ(Title(), u"工程1.qdp * - 电力工程量编辑器");
}

TEST(Program, ExplainsItselfAndWhyItCannotStart)
{
    const TemporaryFolder empty;
    const TemporaryFolder damaged;
    CFileToolkit::WriteFile(damaged.Path("workbench.xml"),
                            "<workbench><toolbar><button item='无'/></toolbar></workbench>");
    const CString shipped = CLibToolkit::GetAppModulePath();
    const struct {
        std::vector<CString> arguments;
        CString data;
        int exitCode;
        const char* says;
    } cases[] = {
        {{"--help"}, shipped, 0, "变电站示例工程"},       {{"--fast"}, shipped, 2, "无法识别的参数：--fast"},
        {{}, empty.Path("missing"), 1, "找不到数据目录"}, {{}, empty.Path(), 1, "workbench.xml"},
        {{}, damaged.Path(), 1, "菜单中没有“无”"},
    };
    for (const auto& [arguments, data, exitCode, says] : cases) {
        // Must be set before RunProgram; the 1 replaces a value that is already there.
        setenv("QD_DATA_DIR", data.ToUtf8().c_str(), 1);
        std::ostringstream text;
        EXPECT_EQ(workbench::RunProgram(arguments, text, text), exitCode);
        EXPECT_THAT(text.str(), HasSubstr(says));
    }
    // The environment belongs to the whole process, so later tests would otherwise start on the
    // damaged folder.
    setenv("QD_DATA_DIR", shipped.ToUtf8().c_str(), 1);
}

TEST(Program, NamesACommandOfItsLayoutThatDoesNotExist)
{
    const CString shipped = CLibToolkit::GetAppModulePath();
    const TemporaryFolder damaged;
    CFileToolkit::WriteFile(damaged.Path("workbench.xml"),
                            "<workbench><menu text='视图'><item text='展开' command='ExpandAll'/></menu></workbench>");
    setenv("QD_DATA_DIR", damaged.Path().ToUtf8().c_str(), 1);
    std::ostringstream text;
    EXPECT_EQ(workbench::RunProgram({}, text, text), 1);
    // The message has to give both the item's text and its command, so that the entry can be found
    // in the layout.
    EXPECT_THAT(text.str(), HasSubstr("“展开”要执行的命令“ExpandAll”不存在"));
    setenv("QD_DATA_DIR", shipped.ToUtf8().c_str(), 1);
}

} // namespace
