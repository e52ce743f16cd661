// How a plug-in reaches the toolbar of its window. A workbench window that has one casts to IBcgPlatformWrapper.
#pragma once

#include "platform/foundation/string.h"

namespace bcg {

// What stands on the toolbar and in the menus for one action.
class IBcgElemenWrapper {
public:
    virtual ~IBcgElemenWrapper();
};

// A drop-down list. The user's choice runs the action; SelectItem does not.
class IBcgCombElemenWrapper : public virtual IBcgElemenWrapper {
public:
    virtual int GetCount() const = 0;
    // Empty for an index that has no entry.
    virtual CString GetItemText(int index) const = 0;
    // -1 when nothing is selected.
    virtual int GetCurSel() const = 0;
    virtual void SelectItem(int index) = 0;
};

// The elements by the ids of their actions. An unknown id is harmless.
class IBcgElementContainer {
public:
    virtual IBcgElemenWrapper* FindElement(const CString& id) = 0;
    virtual void ShowElement(const CString& id, bool show) = 0;
    // Whether the layout has the element, whatever ShowElement has done to it since.
    virtual bool IsElementConfigured(const CString& id) const = 0;

protected:
    ~IBcgElementContainer() = default;
};

} // namespace bcg

namespace sdk {

class IBcgPlatformWrapper {
public:
    virtual bcg::IBcgElementContainer* GetElementContainer() = 0;
    // Brings the page of "建筑工程", "安装工程" or "工程费用" to the front, unless the one shown belongs to it already.
    virtual void ShowCategory(const CString& category) = 0;

protected:
    ~IBcgPlatformWrapper() = default;
};

} // namespace sdk
