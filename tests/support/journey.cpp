/*
 * Drives a whole workbench for the tests: starts it with a layout and an object factory, opens
 * projects through its window and finds the page's lists and tabs. Opening starts the workbench
 * when none is running, while Editor and Project fail without an open project. Problems are thrown
 * as exceptions.
 */
#include "support/journey.h"

#include "platform/grid/list_impl.h"
#include "platform/model/project.h"
#include "workbench/project_editor.h"
#include "workbench/resources/resource_browser.h"

#include <stdexcept>

// Defined only in a test program that links the plug-in's code.
extern "C" __attribute__((weak)) orvane::framework::IObject* createObject(const char16_t* key);

using namespace VrQdProjectLib;
using tabrin::listctrl::CListImpl;

namespace {

[[noreturn]] void Fail(const CString& problem) { throw std::runtime_error(problem.ToUtf8()); }

// Those of the main window, without the resource panel's.
template <class T>
std::vector<T*> OfEditor()
{
    std::vector<T*> windows = UiDriver::MainWindow().FindAll<T>();
    for (const auto* panel : UiDriver::MainWindow().FindAll<workbench::ResourceBrowser>())
        std::erase_if(windows, [panel](const T* window) { return panel->Contains(window); });
    return windows;
}

// The tree takes about a sixth of the window and the main list most of the rest; each is built before any other list
// of its width.
UiList FirstList(bool wide)
{
    // In a window 1200 wide the limit is 600: a tree of 200 counts as narrow, a main list of 800
    // as wide. The first match in the search order is taken.
    const UiWindow frame = UiDriver::MainWindow();
    for (CListImpl* list : OfEditor<CListImpl>()) {
        if ((list->GetBounds().Width() > frame->GetBounds().Width() / 2) == wide)
            return UiList(*list);
    }
    Fail("the page in front shows no such list");
}

} // namespace

WorkbenchDriver::WorkbenchDriver() = default;

WorkbenchDriver::~WorkbenchDriver() { Stop(); }

workbench::ObjectFactory WorkbenchDriver::PluginFactory()
{
    // A weak function that no linked code defines has the address null. The plug-in's own code is
    // used when it is linked in, and the installed plug-in is loaded otherwise.
    if (createObject)
        return [](const CString& key) { return trelvo::share_ptr(createObject(key.GetString())); };
    plugin_ = std::make_unique<workbench::InstalledPlugin>();
    return plugin_->GetFactory();
}

void WorkbenchDriver::Start() { Start(workbench::Layout::Load(workbench::Layout::ShippedPath()), {}); }

void WorkbenchDriver::Start(workbench::Layout layout, workbench::ObjectFactory standIns)
{
    // Must come before PluginFactory, which may replace plugin_ while an old workbench still uses
    // its objects.
    Stop();
    const auto create = [standIns = std::move(standIns), plugin = PluginFactory()](const CString& key) {
        const auto standIn = standIns ? standIns(key) : nullptr;
        return standIn ? standIn : plugin(key);
    };
    workbench_ = std::make_unique<workbench::Workbench>(std::move(layout), create);
    workbench_->GetWindow().Show();
    Settle();
}

void WorkbenchDriver::Stop()
{
    // The workbench goes before the plug-in that its objects may come from.
    workbench_.reset();
    plugin_.reset();
}

workbench::ProjectFiles& WorkbenchDriver::Files()
{
    if (!workbench_)
        Start();
    return workbench_->GetWindow().GetFiles();
}

void WorkbenchDriver::RequireOpened(bool opened)
{
    if (!opened)
        Fail(LastMessage().text);
    Settle();
}

void WorkbenchDriver::OpenSample(const CString& name) { RequireOpened(Files().OpenSample(name)); }

void WorkbenchDriver::OpenFile(const CString& path) { RequireOpened(Files().Open(path)); }

void WorkbenchDriver::OpenProject(IBillProject& built)
{
    const CString path = builtProjects_.Path(CString::Format(u"工程%d%s", ++builtCount_, kProjectFileExtension));
    built.Recalculate();
    built.Save(path);
    // The caller's project is closed here; tests go on with the reopened one from Project().
    built.Close();
    OpenFile(path);
}

void WorkbenchDriver::SaveAndReopen()
{
    // Copied first, because Project() fails once the project is closed.
    const CString path = Project().GetFilePath();
    ChooseMenu({"文件", "保存"});
    ChooseMenu({"文件", "关闭工程"});
    OpenFile(path);
}

IBillEditorPart& WorkbenchDriver::Editor() const
{
    if (!workbench_ || !workbench_->GetWindow().GetEditor())
        Fail("no project is open");
    return *workbench_->GetWindow().GetEditor();
}

IBillProject& WorkbenchDriver::Project() const { return *Editor().GetBillProject(); }

rcp::Interface::IWorkbenchPart& WorkbenchDriver::ViewInFront() const
{
    auto* view = workbench_->GetWindow().GetActiveView().As<rcp::Interface::IWorkbenchPart>();
    if (!view)
        Fail("no page is in front");
    return *view;
}

std::vector<CString> WorkbenchDriver::Tabs()
{
    const auto strips = OfEditor<os::TabBar>();
    return strips.empty() ? std::vector<CString>() : UiWindow(*strips.front()).Items();
}

UiList WorkbenchDriver::Tree() { return FirstList(false); }

UiList WorkbenchDriver::List() { return FirstList(true); }
