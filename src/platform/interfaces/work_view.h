// The small roles in which the workbench, the actions and the views see one another.
#pragma once

#include "platform/toolkit/workbench/editor_part.h"

namespace VrQdProjectLib {
class IBillNode;
}

// A view that is told when its page comes to the front and when it leaves it. Building a page does not activate it.
class IEditorPartActive {
public:
    virtual ~IEditorPartActive();

    virtual void OnPartActivate() = 0;
    virtual void OnPartDeactivate() = 0;
    virtual void RedrawPart() = 0;
    // Whether the toolbar and menu entry of that caption is offered while the page is in front.
    virtual bool IsContributionVisible(const CString& caption) = 0;
};

// Work that a view defers until it is first shown.
class IFirstActivatedView {
public:
    virtual ~IFirstActivatedView();

    virtual void OnFirstActivated() = 0;
    // Calls OnFirstActivated the first time, and nothing ever after.
    void ActivateOnce();

private:
    bool pending_ = true;
};

// A part that makes and hosts a work view.
class IViewCreatorEditorPart {
public:
    virtual ~IViewCreatorEditorPart();

    // The view of the page that is shown; empty when there is none.
    virtual trelvo::share_ptr<rcp::application::EditorPart> GetWorkView() = 0;
    // Announces the switches between inner pages; null for a part that has none.
    virtual rcp::Interface::IPartService* GetPartService() { return nullptr; }
    // The caption of the inner page that is shown, if there are any.
    virtual CString GetCurrentPageCaption() const { return {}; }
};

// The view that a creator shows, any other part itself, and null for none: the object to cast to a view's roles.
rcp::Interface::IWorkbenchPart* WorkViewOf(rcp::Interface::IWorkbenchPart* part);

class IEditPartVisiable {
public:
    // Asked after init: whether the part fits the open project.
    virtual bool IsPartVisiable() = 0;

protected:
    ~IEditPartVisiable() = default;
};

class IViewUpdateObserver {
public:
    virtual ~IViewUpdateObserver();

    // The project has changed behind the view's back: read everything anew.
    virtual void OnViewUpdate() = 0;
};

class IResetFocusObserver {
public:
    virtual ~IResetFocusObserver();

    // Brings the node into view, if it belongs here.
    virtual void ResetFocus(VrQdProjectLib::IBillNode* node) = 0;
};

// A part that shows the bills of one bill item type without a quantity page around them. The workbench sets the type
// before building, and sets and applies the list style afterwards.
class IStepItemViewCreator {
public:
    virtual ~IStepItemViewCreator();

    virtual void SetBillItemTypeText(const CString& text) = 0;
    virtual void ApplyListStyle() = 0;
    virtual void SetListStyleName(const CString& name) = 0;
};

// What such a part, and then the workbench, asks of the consumption view inside it.
class IStepItemViewEditorPart {
public:
    virtual ~IStepItemViewEditorPart();

    // Fills the list from the item layers of the view's bill item type.
    virtual void RefreshAfterNodeCheck() = 0;
    virtual void ApplyListStyle() = 0;
    virtual void SetListStyleName(const CString& name) = 0;
    virtual CString GetBillItemTypeText() = 0;
};

// The item-layer templates of the active view, for the template service.
class INetTempActions {
public:
    virtual ~INetTempActions();

    virtual bool CanUseTemplate() = 0;
    virtual bool UseTemplate(const CString& file) = 0;
    virtual bool CanSaveTemplate() = 0;
    virtual bool UploadTemplate() = 0;
    // The kind under which the page's templates are filed.
    virtual CString GetTemplateKind() = 0;
};

class IMulitTimeListenner {
public:
    virtual ~IMulitTimeListenner();

    virtual void OnTimer() = 0;
};
