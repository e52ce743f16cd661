// What the main window shares between its pages and dialogs.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"

class CClipboardDataManager;
class IResInputDlgStateManagerEx;
namespace ResControler {
class IResourceInputObserver;
}
namespace tabrin {
class CListCtrlEditConfig;
}

namespace Bill_Rcp::Service_Rcp {

class IMainModuleService : public orvane::framework::IService {
public:
    // Two separate stores: one for copy, cut and paste, one for drag and drop.
    virtual CClipboardDataManager& GetEditClipboard() = 0;
    virtual CClipboardDataManager& GetDragClipboard() = 0;

    // Null while the window has none. The window hands its panel in, and null again before the panel goes.
    virtual IResInputDlgStateManagerEx* GetResInputPanel() const = 0;
    virtual void SetResInputPanel(IResInputDlgStateManagerEx* panel) = 0;

    // Makes the observer, which may be null, the one that gets the panel's picks. Answers the one it displaces.
    virtual ResControler::IResourceInputObserver*
    AttchResInputObserver(ResControler::IResourceInputObserver* observer) = 0;
    virtual ResControler::IResourceInputObserver* GetResInputObserver() const = 0;

    // What the panel offers on the page with that display key, as the texts of resource kinds.
    virtual std::vector<CString> GetResourceTypes(const CString& displayKey) const = 0;

    // The column styles as shipped, for dialogs. The views use the copy of their editor, which they may change.
    virtual const tabrin::CListCtrlEditConfig& GetListEditConfig() = 0;
};

} // namespace Bill_Rcp::Service_Rcp
