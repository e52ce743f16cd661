// The resource-input panel, as the views and dialogs steer it. Its picks go to the main module's observer.
#pragma once

#include "platform/foundation/string.h"

class CResControllerBase;
namespace VrQdProjectLib {
class IBillProject;
}

// What the panel shows when it opens.
struct ResInputRequest {
    // The resource types on offer, such as "定额|主材|设备", or a mode and one type, such as "替换|人材机".
    CString filter;
    CString category;          // the type in front; empty for the first
    CString searchCode;        // the entry to select
    CString locateKey;         // names the node that the panel was opened for
    bool besideDialog = false; // it takes mouse and keys while the running modal dialog is open
};

class IResInputDlgStateManagerEx {
public:
    virtual ~IResInputDlgStateManagerEx() = default;

    // The controller says which libraries the page offers. Both are null when no page takes resources.
    virtual void SetResController(CResControllerBase* controller, VrQdProjectLib::IBillProject* project) = 0;

    virtual void ShowPanel(const ResInputRequest& request) = 0;
    // Tells the observer once that the panel has closed; does nothing when it is hidden already.
    virtual void HidePanel() = 0;
    virtual bool IsPanelShown() const = 0;
    virtual bool HasKeyboard() const = 0;
    // That of the last request.
    virtual CString GetLocateKey() const = 0;
    // Reads the controller, the project and the libraries anew.
    virtual void RefreshPanel() = 0;

    // Hands the observer what was picked up when the running drag began.
    virtual void InputDraggedResources() = 0;
};
