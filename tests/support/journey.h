// Runs the whole program, as scripts/run would, with a UiDriver in the user's seat.
//
//     TEST_F(JourneyTest, RenamingALayerIsOneUndoStep)
//     {
//         OpenSample("变电站");
//         const auto before = SavedBytes();
//         Tree().Type("主控通信楼", "名称", "综合楼");
//         Undo();
//         EXPECT_EQ(SavedBytes(), before);
//     }
//
// The plug-in is loaded from its library, unless the test program links `plugin_objects`: then that code runs, and the
// test may cast the views to the plug-in's own classes.
#pragma once

#include "platform/model/model_fwd.h"
#include "support/list_driver.h"
#include "support/saved_entries.h"
#include "support/temporary_folder.h"
#include "support/ui_driver.h"
#include "workbench/active_view.h"
#include "workbench/workbench.h"

class IBillEditorPart;

class WorkbenchDriver : public UiDriver {
public:
    WorkbenchDriver();
    ~WorkbenchDriver() override;

    // Starts the workbench without a project; the Open operations do so by themselves.
    void Start();
    // The same with another layout, and with objects that stand in for the plug-in's or add to them.
    void Start(workbench::Layout layout, workbench::ObjectFactory standIns);
    // Ends the program without a question.
    void Stop();

    // The sample whose name contains this text.
    void OpenSample(const CString& name);
    // Saves a project that the test has built, closes it and opens that file.
    void OpenProject(VrQdProjectLib::IBillProject& built);
    void OpenFile(const CString& path);
    void SaveAndReopen();

    workbench::Workbench& Host() const { return *workbench_; }
    IBillEditorPart& Editor() const;
    VrQdProjectLib::IBillProject& Project() const;
    // The work view in front, in one of its roles.
    template <class Role>
    Role& View() const
    {
        return dynamic_cast<Role&>(ViewInFront());
    }
    // What saving would write now.
    auto SavedBytes() const { return SavedEntries(Project()); }

    static std::vector<CString> Tabs();
    static void ShowTab(const CString& title) { MainWindow().ClickTab(title); }
    // The item layers at the left of a quantity page.
    static UiList Tree();
    // The page's main list: bills and consumption, day work or purchased records.
    static UiList List();

    static void ChooseMenu(const std::vector<CString>& path) { MainWindow().ChooseMenu(path); }
    static void ClickTool(const CString& caption) { MainWindow().ClickTool(caption); }
    static ToolState Tool(const CString& caption) { return MainWindow().Tool(caption); }
    static CString Title() { return MainWindow().Text(); }
    // Both go by the toolbar's button.
    static bool CanUndo() { return Tool("撤销").enabled; }
    static void Undo() { ClickTool("撤销"); }

private:
    rcp::Interface::IWorkbenchPart& ViewInFront() const;
    workbench::ObjectFactory PluginFactory();
    workbench::ProjectFiles& Files();
    void RequireOpened(bool opened);

    TemporaryFolder builtProjects_;
    int builtCount_ = 0;
    std::unique_ptr<workbench::InstalledPlugin> plugin_;
    std::unique_ptr<workbench::Workbench> workbench_;
};

class JourneyTest : public testing::Test, public WorkbenchDriver {};
