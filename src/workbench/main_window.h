// The main window: bars at the top, the editor of the open project, a status line.
#pragma once

#include "platform/toolkit/workbench/editor_part.h"
#include "platform/toolkit/workbench/toolbar_wrapper.h"
#include "workbench/layout.h"
#include "workbench/plugin.h"
#include "workbench/project_files.h"

#include <memory>

namespace orvane::framework {
class IBundleContext;
}
namespace os {
class Menu;
}
namespace rcp::Interface {
class IAction;
}

namespace workbench {

class ActiveView;
class CommandBars;
class FrameShell;
class ProjectEditor;
class ResourcePanel;

class MainWindow final : public rcp::Interface::IWorkbenchWindow,
                         public sdk::IBcgPlatformWrapper,
                         private rcp::Interface::IWorkbenchPage {
public:
    // All three must outlive the window.
    MainWindow(const Layout& layout, const ObjectFactory& createObject, orvane::framework::IBundleContext& services);
    ~MainWindow() override;

    // Makes the frame and the actions. The plug-in must be running.
    void Build();
    void Show();
    // Disposes the actions and the editor, without a question.
    void DisposeContents();

    const Layout& GetLayout() const { return layout_; }
    const ObjectFactory& GetObjectFactory() const { return createObject_; }
    ProjectFiles& GetFiles() { return files_; }
    ActiveView& GetActiveView() const { return *activeView_; }
    // Null while no project is open.
    ProjectEditor* GetEditor() const { return editor_.get(); }

    // Closes the present editor, then builds and shows this one. When that throws, none is open.
    void OpenEditor(trelvo::share_ptr<ProjectEditor> editor);
    void CloseEditor();
    void UpdateTitle();
    void SetStatus(const CString& text);

    rcp::Interface::IWorkbenchPage* getActivePage() override { return this; }
    rcp::Interface::IPartService* getPartService() override { return &partService_; }
    trelvo::share_ptr<rcp::swt::widgets::AppShell> getShell() const override;
    std::vector<CString>& getMenuExtensionIds() override { return menuExtensionIds_; }

    bcg::IBcgElementContainer* GetElementContainer() override;
    void ShowCategory(const CString& category) override;

private:
    using EditorPtr = trelvo::share_ptr<rcp::Interface::IEditorPart>;
    using ActionPtr = trelvo::share_ptr<rcp::Interface::IAction>;

    std::vector<EditorPtr> getEditors() const override;
    EditorPtr getActiveEditor() const override;

    ActionPtr MakeAction(const ItemLayout& item);
    ActionPtr MakePluginAction(const CString& key);
    ActionPtr MakeProgramAction(const CString& name);
    bool FillSubmenu(const CString& name, os::Menu& menu);

    const Layout& layout_;
    const ObjectFactory& createObject_;
    orvane::framework::IBundleContext& services_;
    ProjectFiles files_;
    rcp::application::PartService partService_;
    trelvo::share_ptr<FrameShell> shell_;
    trelvo::share_ptr<ActiveView> activeView_;
    std::unique_ptr<ResourcePanel> resourcePanel_;
    std::unique_ptr<CommandBars> bars_;
    trelvo::share_ptr<ProjectEditor> editor_;
    std::vector<CString> menuExtensionIds_;
};

} // namespace workbench
