// What a plug-in sees of the program that hosts it: the window, its open editors, and the events of their parts.
#pragma once

#include "platform/foundation/share_ptr.h"
#include "platform/foundation/string.h"

#include <vector>

namespace rcp::swt::widgets {
class Composite;
class AppShell;
} // namespace rcp::swt::widgets

namespace rcp::Interface {

class IWorkbenchWindow;

// Anything that can be active: an editor, one of its pages, or a page within that.
class IWorkbenchPart : public virtual orvane::framework::IObject {
public:
    virtual void BuildPartWidgets(trelvo::share_ptr<swt::widgets::Composite> parent) = 0;
    virtual void FocusPart() = 0;
    virtual void dispose() = 0;
};

class ISaveablePart {
public:
    virtual bool isDirty() const = 0;
    // False, after telling the user why, when nothing was saved.
    virtual bool doSave() = 0;

protected:
    ~ISaveablePart() = default;
};

// What an editor works on.
class IEditorInput : public virtual orvane::framework::IObject {};

// Where an editor stands.
class IEditorSite : public virtual orvane::framework::IObject {
public:
    virtual trelvo::share_ptr<IWorkbenchWindow> getWorkbenchWindow() const = 0;
};

class IEditorPart : public IWorkbenchPart, public ISaveablePart {
public:
    virtual void init(trelvo::share_ptr<IEditorSite> site, trelvo::share_ptr<IEditorInput> input) = 0;
};

// The old part is deactivated before the new one is activated, and a part is deactivated before it closes. Opening a
// dialog or a menu deactivates nothing.
class IPartListener : public virtual orvane::framework::IObject {
public:
    virtual void partOpened(trelvo::share_ptr<IWorkbenchPart>) {}
    virtual void partActivated(trelvo::share_ptr<IWorkbenchPart>) {}
    virtual void partDeactivated(trelvo::share_ptr<IWorkbenchPart>) {}
    // The part is still whole, and is disposed straight afterwards.
    virtual void partClosed(trelvo::share_ptr<IWorkbenchPart>) {}
};

class IPartService {
public:
    // A listener that is already there, or absent, is ignored.
    virtual void addPartListener(const trelvo::share_ptr<IPartListener>& listener) = 0;
    virtual void removePartListener(const trelvo::share_ptr<IPartListener>& listener) = 0;
    virtual trelvo::share_ptr<IWorkbenchPart> getActivePart() const = 0;

protected:
    ~IPartService() = default;
};

// The editors that are open in a window.
class IWorkbenchPage {
public:
    virtual std::vector<trelvo::share_ptr<IEditorPart>> getEditors() const = 0;
    // Empty while no project is open.
    virtual trelvo::share_ptr<IEditorPart> getActiveEditor() const = 0;

protected:
    ~IWorkbenchPage() = default;
};

class IWorkbenchWindow : public virtual orvane::framework::IObject {
public:
    virtual IWorkbenchPage* getActivePage() = 0;
    // Announces the editors themselves; their pages are announced by each editor's own part service.
    virtual IPartService* getPartService() = 0;
    // The parent for dialogs and floating windows.
    virtual trelvo::share_ptr<swt::widgets::AppShell> getShell() const = 0;
    // Here a view names the points at which other plug-ins may extend its context menus.
    virtual std::vector<CString>& getMenuExtensionIds() = 0;
};

class IWorkbench : public virtual orvane::framework::IObject {
public:
    virtual trelvo::share_ptr<IWorkbenchWindow> getActiveWorkbenchWindow() const = 0;
};

} // namespace rcp::Interface

namespace rcp::application {

class PlatformUI {
public:
    // Empty while no workbench runs.
    static trelvo::share_ptr<Interface::IWorkbench> GetWorkbench();
    // The active window and its active editor; empty when there is none.
    static trelvo::share_ptr<Interface::IWorkbenchWindow> GetActiveWindow();
    static trelvo::share_ptr<Interface::IEditorPart> GetActiveEditor();

    // For the host, when it starts and when it ends.
    static void SetWorkbench(trelvo::share_ptr<Interface::IWorkbench> workbench);
};

} // namespace rcp::application
