// The workbench's editor of the open project, as its pages and the actions see it, and the input that leads to it.
#pragma once

#include "platform/model/kinds.h"
#include "platform/os/geometry.h"
#include "platform/toolkit/workbench/multi_page_editor.h"

class CPrjCmdCaclNoWait;
class CRevisionTriggers;
class IResetFocusObserver;
class IViewUpdateObserver;
namespace os {
class Window;
}
namespace tabrin {
class CListCtrlEditConfig;
}
namespace VrQdProjectLib {
class IBillNode;
class IBillProject;
} // namespace VrQdProjectLib

// It outlives its pages. Saving is ISaveablePart::doSave of the same object.
class IBillEditorPart {
public:
    virtual ~IBillEditorPart();

    virtual VrQdProjectLib::IBillProject* GetBillProject() const = 0;
    // The text that identifies the project to the clipboard and the services.
    virtual CString GetProjectKey() const = 0;
    // The column styles by name. Each open project has its own copy, which the views may change.
    virtual tabrin::CListCtrlEditConfig* GetListEditConfig() = 0;
    // The caption of the tab in front.
    virtual CString GetCurrentPageName() const = 0;

    // A page hands in each manager that it makes, and keeps it alive until its own dispose. The editor sets it up and
    // from then on counts every command that runs through it as a change.
    virtual void SetCommandManager(CPrjCmdCaclNoWait* manager) = 0;
    // The project now differs from its file.
    virtual void NotifyChanged() = 0;
    // The project-wide update after a change that cannot be undone: forgets the undo history of every page, marks the
    // project modified and repaints the page in front.
    virtual void UpdateProject() = 0;

    // Adding an observer twice and removing an absent one are harmless.
    virtual void AddViewUpdateObserver(IViewUpdateObserver* observer) = 0;
    virtual void RemoveViewUpdateObserver(IViewUpdateObserver* observer) = 0;
    // Has every such observer read the project anew.
    virtual void UpdateViews() = 0;
    virtual void AddResetFocusObserver(IResetFocusObserver* observer) = 0;
    virtual void RemoveResetFocusObserver(IResetFocusObserver* observer) = 0;
    // Has those observers, in the order of their registration, bring the node into view.
    virtual void ResetFocus(VrQdProjectLib::IBillNode* node) = 0;

    // Called by a page while it is built: the bill item type that it shows first. The editor opens on the first page
    // that has item layers of its type.
    virtual void SetActiveBillItemType(VrQdProjectLib::bpBillItemTypeEnum type) = 0;
    // What the status bar says about the view in front.
    virtual void NotifyActiveInterface(const CString& name, const CString& detail = {}) = 0;

    // The triggers and the disposer of the audit revision.
    virtual CRevisionTriggers& GetRevisionTriggers() = 0;

    // A balloon that points at a place in the window's client area.
    virtual void ShowCellHint(os::Point place, const CString& text, const os::Window& window) = 0;
    virtual void HideCellHint() = 0;
    virtual bool IsCellHintShown() const = 0;
};

// The multi-page editor whose pages are work parts: it activates and deactivates their work views.
class IKqMultiPartEditor : public rcp::application::AtlMultiPageEditor {
public:
    // The editor's own part service, then those of the pages that have inner pages.
    std::vector<rcp::Interface::IPartService*> GetAllPartServices();

protected:
    void pageEntered(int index) override;
    void pageLeft(int index) override;
};

class IKqEditorInput : public rcp::Interface::IEditorInput {
public:
    // The editor whose page was given this input.
    virtual rcp::Interface::IEditorPart* GetEditorPart() const = 0;
};

// The input of a page: it stands in for the project file, which only the editor itself touches.
class IFileEditorInputProxy : public IKqEditorInput {
public:
    virtual CString GetFilePath() const = 0;
};

// The editor behind a page's input; null for an input of another kind.
IBillEditorPart* BillEditorPartOf(const trelvo::share_ptr<rcp::Interface::IEditorInput>& input);

// An editor part of the plug-in: a view, or a part that creates one.
class CBillPagePart : public rcp::application::EditorPart {
public:
    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;

    // Both are null before init and with an input of another kind.
    IBillEditorPart* GetBillEditorPart() const { return editor_; }
    VrQdProjectLib::IBillProject* GetBillProject() const { return editor_ ? editor_->GetBillProject() : nullptr; }

private:
    IBillEditorPart* editor_ = nullptr;
};
