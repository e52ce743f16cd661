// How the resource panel and the as-you-type popup hand what the user picked to a view or a dialog.
#pragma once

#include "platform/foundation/string.h"

#include <vector>

namespace CommonResManager {
class IResourceDbObject;
struct AssRationData;
} // namespace CommonResManager

namespace VrQdProjectLib {
class IBillNode;
class IWastNode;
} // namespace VrQdProjectLib

namespace ResControler {

enum class ResourceInputKind {
    Insert = 1,
    Replace = 2,
    PanelClosed = 4, // sent once whenever the panel is hidden, without a library
    InsertUnmatched = 5,
};

// An answer of false tells the panel that the pick was not taken on.
class IResourceInputObserver {
public:
    using Rations = std::vector<CommonResManager::AssRationData>;

    virtual ~IResourceInputObserver();

    // Quotas picked by library name and code.
    virtual bool OnInputAssRationData(const Rations& /*rations*/) { return false; }
    // Records of the estimate that the project was converted from, named by a filter text.
    virtual bool CanInputResource(const CString& /*filter*/) { return false; }
    // One row of a bill library with the quotas chosen for it.
    virtual bool OnInputBill(CommonResManager::IResourceDbObject* /*library*/, int /*row*/, const Rations& /*rations*/)
    {
        return false;
    }
    // Rows of any library.
    virtual bool OnInputResources(ResourceInputKind /*kind*/, CommonResManager::IResourceDbObject* /*library*/,
                                  const std::vector<int>& /*rows*/)
    {
        return false;
    }
    // Bills that found no match: InsertUnmatched adds them, Replace puts the one given in place of the focused bill.
    virtual bool OnInputUnmatchedBills(ResourceInputKind /*kind*/,
                                       const std::vector<VrQdProjectLib::IBillNode*>& /*bills*/)
    {
        return false;
    }
};

} // namespace ResControler

// The view behind the popup that searches the quota libraries while a code or a name is typed.
class IResIntelInputListener {
public:
    static constexpr int kTextChanged = -1;

    virtual ~IResIntelInputListener();

    // Enter or a double click. The library is null when nothing is picked; a null record means the focused one.
    virtual bool OnInputConfirm(CommonResManager::IResourceDbObject* library, VrQdProjectLib::IWastNode* record,
                                const CString& text, int row) = 0;
    // A key in the cell editor, or kTextChanged after each change of its text.
    virtual bool OnInputKey(int keyCode) = 0;
    // The input was given up.
    virtual bool OnInputReset() { return false; }
};
