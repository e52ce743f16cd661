// The popup that offers library quotas under a code or name cell while the user types.
#pragma once

#include "platform/foundation/object.h"
#include "platform/foundation/string.h"
#include "platform/os/geometry.h"

#include <memory>

class IResIntelInputListener;
namespace CommonResManager {
class IResourceDbObject;
}
namespace tabrin::listctrl {
class IEditorKeyHook;
}
namespace VrQdProjectLib {
class IWastNode;
}

enum class IntelInputMode { Name = 0, Code = 1 };

class IResIntelInputPopup {
public:
    virtual ~IResIntelInputPopup() = default;

    // To be set on the list whose cell editor the popup follows.
    virtual tabrin::listctrl::IEditorKeyHook& GetKeyHook() = 0;
    virtual bool IsEditorShown() const = 0;
    virtual CString GetEditorText() const = 0;

    // Lists those rows of the library below the cell, given in screen coordinates, without taking the focus.
    virtual void ShowMatches(const std::vector<int>& rows, CommonResManager::IResourceDbObject& library,
                             VrQdProjectLib::IWastNode* record, const CString& text, const os::Rect& cell,
                             IntelInputMode mode) = 0;
    virtual void HideMatches() = 0;
};

class IResIntelInputService : public orvane::framework::IService {
public:
    // The listener outlives the popup.
    virtual std::unique_ptr<IResIntelInputPopup> CreatePopup(IResIntelInputListener& listener) = 0;
};
