// The base of the quantity work parts and of the materials page. Other creators derive from CBillPagePart directly,
// so the workbench assumes none of this.
#pragma once

#include "platform/interfaces/bill_editor_part.h"

namespace rcp::swt::widgets {
class Control;
}

class ICommonActionExecute {
public:
    virtual ~ICommonActionExecute();

    // The manager of the part's main page.
    virtual CPrjCmdCaclNoWait* GetMainCommandManager() = 0;
    virtual CString GetProjectKey() const = 0;
    virtual trelvo::share_ptr<IKqEditorInput> GetKqEditorInput() const = 0;
};

class IKqEditorPart : public CBillPagePart, public ICommonActionExecute {
public:
    // The outermost control of the page that is shown; empty before the build.
    virtual trelvo::share_ptr<rcp::swt::widgets::Control> GetTopControl() = 0;

    CString GetProjectKey() const override;
    trelvo::share_ptr<IKqEditorInput> GetKqEditorInput() const override;
};
