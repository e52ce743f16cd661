/*
 * Ties the frame, the bars, the resource panel and the one open editor together and keeps them in
 * step. Build() creates them and connects their events, handing MakeAction() and FillSubmenu() to
 * the bars as the source of what stands behind the layout's items. OpenEditor() and CloseEditor()
 * exchange the project and announce it through the part service. Many callbacks hold this window
 * and read its members when they run, so they see the editor of that moment, or none.
 */
#include "workbench/main_window.h"

#include "platform/foundation/bundle.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/files.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/resource_manager.h"
#include "platform/os/desktop.h"
#include "platform/os/top_level.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "platform/services/user_config_service.h"
#include "workbench/active_view.h"
#include "workbench/command_bars.h"
#include "workbench/frame_shell.h"
#include "workbench/own_actions.h"
#include "workbench/project_editor.h"
#include "workbench/resources/resource_panel.h"

using namespace rcp::Interface;
using namespace trelvo::commkit;
using trelvo::make_share;
using trelvo::share_ptr;

namespace workbench {

namespace {

constexpr char16_t kNoProject[] = u"没有打开的工程。\n\n请从“文件”菜单打开一个工程文件或示例工程。";
constexpr char16_t kNoPages[] = u"此工程没有可以编辑的工程量页面。";

// Said once, as the program starts: the resource panel only leaves such a library out, and the options fall back to
// their defaults.
void TellWhatCouldNotBeRead()
{
    CString text;
    // A list without errors adds no heading; if both are empty, no message appears.
    const auto add = [&text](const char16_t* heading, const std::vector<CString>& errors) {
        if (!errors.empty())
            text += (text.IsEmpty() ? CString() : CString(u"\n\n")) + heading + u"\n\n" + CString::Join(errors, u"\n");
    };
    add(u"以下资源库无法读取，资源列表中不会列出它们，它们的文件也不会被改写：",
        ResControler::IResouceDbControler::Shared().GetErrors());
    add(u"以下设置文件无法读取，本次按默认设置启动，下次更改设置时会重写它们：",
        Bill_Rcp::Service_Rcp::UnreadableSettingsFiles());
    if (!text.IsEmpty())
        os::ShowMessageBox(text, u"无法读取的文件", os::MessageButtons::Ok, os::MessageIcon::Warning);
}

} // namespace

MainWindow::MainWindow(const Layout& layout, const ObjectFactory& createObject,
                       orvane::framework::IBundleContext& services)
    : layout_(layout), createObject_(createObject), services_(services), files_(*this),
      activeView_(make_share<ActiveView>())
{}

MainWindow::~MainWindow() = default;

void MainWindow::Build()
{
    shell_ = rcp::swt::widgets::createChild<FrameShell>();
    // The answer of files_.Close() decides: when it is false, the window stays open.
    shell_->addListener(rcp::swt::SWT::Close, [this](rcp::swt::event::Event& event) { event.doit = files_.Close(); });

    // Some changes, such as an option of the project, pass no command manager.
    shell_->addListener(rcp::swt::SWT::Settled, [this](rcp::swt::event::Event&) { UpdateTitle(); });

    resourcePanel_ = std::make_unique<ResourcePanel>(*shell_, services_);
    shell_->addListener(rcp::swt::SWT::Settled, [this](rcp::swt::event::Event&) {
        // DisposeContents() destroys the panel while the frame still exists, so the event can
        // arrive without one.
        if (resourcePanel_)
            resourcePanel_->FollowLibraries();
    });

    const CommandBars::Sources sources{.makeAction = std::bind_front(&MainWindow::MakeAction, this),
                                       .fillSubmenu = std::bind_front(&MainWindow::FillSubmenu, this)};
    bars_ = std::make_unique<CommandBars>(*shell_->getWindow(), layout_, *activeView_, sources);
    shell_->SetBars(bars_.get());
    // The actions receive this window and may ask it for GetElementContainer(), which is null
    // until bars_ is set. That is why they are initialised after the bars are in place.
    bars_->InitActions(trelvo::share(this));

    // Without an editor the bars get an empty Place, which leaves the items that do not depend on
    // a project, page or view.
    activeView_->onSwitch = [this] { bars_->ShowItemsFor(editor_ ? editor_->GetPlace() : Place()); };
    activeView_->onUpdate = [this] { bars_->RefreshOwnActions(); };
    partService_.addPartListener(activeView_);
    shell_->ShowNotice(kNoProject);
    UpdateTitle();
}

void MainWindow::Show()
{
    shell_->open();
    TellWhatCouldNotBeRead();
}

void MainWindow::DisposeContents()
{
    // The order matters. CloseEditor() still uses the bars, the panel and the frame, so they are
    // released after it, and the frame has to forget its plain pointer to the bars before they are
    // destroyed.
    if (bars_)
        bars_->DisposeActions();
    CloseEditor();
    if (shell_)
        shell_->SetBars(nullptr);
    bars_.reset();
    resourcePanel_.reset();
}

MainWindow::ActionPtr MainWindow::MakeAction(const ItemLayout& item)
{
    switch (item.kind) {
    case ItemKind::Action: return MakePluginAction(item.target);
    case ItemKind::Command: return MakeCommandAction(item.command, *activeView_);
    case ItemKind::Edit: return MakeEditAction(item.target, *activeView_);
    case ItemKind::Option:
        return MakeOptionAction(item.target, services_.getServiceAs<IOptionService>(QD_SERVICE_PROJECT_OPTION));
    // Takes the program commands; a name that MakeProgramAction() does not know ends in an
    // exception.
    default: return MakeProgramAction(item.target);
    }
}

// An action that this build of the plug-in does not have yet keeps its place in the bars, greyed, so that nobody takes
// a missing entry for a lost one.
MainWindow::ActionPtr MainWindow::MakePluginAction(const CString& key)
{
    if (auto action = trelvo::dynamic_pointer_cast<IAction>(createObject_(key)))
        return action;
    // The query answers false at each refresh, which keeps the action disabled.
    return make_share<OwnAction>([] {}, [] { return false; });
}

MainWindow::ActionPtr MainWindow::MakeProgramAction(const CString& name)
{
    // Asked anew at each refresh, so the actions follow the opening and closing of projects.
    // "save" relies on it, as it uses editor_ without a test of its own.
    const auto hasProject = [this] { return static_cast<bool>(editor_); };
    if (name == u"open")
        return make_share<OwnAction>([this] { files_.ChooseAndOpen(); });
    if (name == u"save")
        return make_share<OwnAction>([this] { editor_->doSave(); }, hasProject);
    if (name == u"saveAs")
        return make_share<OwnAction>([this] { files_.SaveAs(); }, hasProject);
    if (name == u"close")
        return make_share<OwnAction>([this] { files_.Close(); }, hasProject);
    if (name == u"exit")
        return make_share<OwnAction>([this] { shell_->getWindow()->RequestClose(); });
    const auto takesResources = [this] { return resourcePanel_->CanOfferPage(); };
    if (name == u"resourcePanel")
        return make_share<OwnAction>([this] { resourcePanel_->Toggle(); }, takesResources);
    if (name == u"resourceSearch")
        return make_share<OwnAction>([this] { resourcePanel_->FocusSearch(); }, takesResources);
    if (name == u"storeTemplate")
        return MakeStoreTemplateAction(*activeView_);
    throw trelvo::Exception(CString::Format(u"没有名为“%s”的程序命令。", name));
}

bool MainWindow::FillSubmenu(const CString& name, os::Menu& menu)
{
    if (name == u"storedTemplates")
        return AddStoredTemplates(menu, *activeView_,
                                  *services_.getServiceAs<INetworkTempService>(kNetworkTempServiceId));
    // A submenu with another name than "storedTemplates" gets the samples. Each entry keeps its
    // own copy of the name, because the list is gone when the user chooses.
    const std::vector<CString> samples = ProjectFiles::ListSamples();
    for (const CString& sample : samples)
        menu.Add(sample, [this, sample] { files_.OpenSample(sample); });
    return !samples.empty();
}

// The actions learn the project from the editor's own event, and some attach only on the page's event after it.
void MainWindow::OpenEditor(share_ptr<ProjectEditor> editor)
{
    CloseEditor();
    // Stored before anything is built, so that CloseEditor() in the catch block finds the
    // half-built editor and can take it down. The caller still gets the original exception.
    editor_ = std::move(editor);
    try {
        shell_->ShowNotice({});
        editor_->BuildPartWidgets(shell_->GetEditorArea());
        partService_.firePartOpened(editor_);
        partService_.setActivePart(editor_);
        editor_->ShowFirstPage();
    } catch (...) {
        CloseEditor();
        throw;
    }
    // The notice covers the editor area, but the project stays open and can be saved or closed.
    if (editor_->getPageCount() == 0)
        shell_->ShowNotice(kNoPages);
    if (editor_->IsReadOnly())
        SetStatus(u"这是只读工程，不提供工程量编辑页面。");
    UpdateTitle();
}

void MainWindow::CloseEditor()
{
    if (!editor_)
        return;
    // Leaving the page and announcing the close come before dispose(), while listeners can still
    // use the editor.
    editor_->setActivePage(ProjectEditor::kNoPage);
    partService_.firePartClosed(editor_);
    editor_->dispose();
    resourcePanel_->SetResController(nullptr, nullptr);
    // Cleared before the title is updated; otherwise UpdateTitle() would ask the disposed editor
    // for its path.
    editor_ = nullptr;
    bars_->ShowItemsFor({});
    shell_->ShowNotice(kNoProject);
    SetStatus({});
    UpdateTitle();
}

void MainWindow::UpdateTitle()
{
    if (!editor_)
        return shell_->setText(layout_.title);
    // For a changed file "a" and the layout title "T" this gives "a * - T"; a read-only one
    // unchanged gives "a [只读] - T".
    shell_->setText(CString::Format(u"%s%s%s - %s", CFileToolkit::GetFileName(editor_->GetFilePath()),
                                    editor_->isDirty() ? u" *" : u"", editor_->IsReadOnly() ? u" [只读]" : u"",
                                    layout_.title));
}

void MainWindow::SetStatus(const CString& text) { shell_->SetStatus(text); }

share_ptr<rcp::swt::widgets::AppShell> MainWindow::getShell() const { return shell_; }

bcg::IBcgElementContainer* MainWindow::GetElementContainer() { return bars_.get(); }

void MainWindow::ShowCategory(const CString& category)
{
    if (editor_)
        editor_->ShowCategory(category);
}

std::vector<MainWindow::EditorPtr> MainWindow::getEditors() const
{
    // One window holds at most one editor, so the list has one entry or none.
    return editor_ ? std::vector<EditorPtr>{editor_} : std::vector<EditorPtr>();
}

MainWindow::EditorPtr MainWindow::getActiveEditor() const { return editor_; }

} // namespace workbench
