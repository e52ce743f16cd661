// The questions that an input command puts to the user. It asks them while it first executes, never on undo, so
// whoever answers them need only live until the command manager's Execute returns.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/model_fwd.h"

#include <vector>

enum class UnCalcRowKind { Ration = 0, UnpricedMaterial = 1 };

// One row of the dialog that offers unpriced materials (未计价材料), or the quotas that go with such a material.
struct RatUnCalcTypeProp {
    CString code;
    CString name;
    CString unit;
    CString quantity;
    double unitPrice = 0;
    UnCalcRowKind kind = UnCalcRowKind::UnpricedMaterial;
    CString unpricedCode; // of the material that a quota's row belongs to
    bool editable = false;
};

using RatUnCalcTypeProps = std::vector<RatUnCalcTypeProp>;

// Each Show… is true when the user confirmed it.
class IInputUnCalcTypeEvent {
public:
    virtual ~IInputUnCalcTypeEvent() = default;

    virtual bool IsPopUnCalcMatDlg() const = 0;
    // Can only switch the question off.
    virtual void SetPopUnCalcMatDlg(bool pop) = 0;
    // The editable rows come back with the quantities typed, confirmed or not.
    virtual bool ShowUnCalcMatDlg(RatUnCalcTypeProps& rows, bool showCodeColumn) = 0;

    virtual bool IsPopConcreteTypeDlg() const = 0;
    virtual bool ShowConcreteTypeDlg() = 0;
    // "商品混凝土", or empty for concrete that is mixed on site.
    virtual CString GetConcreteType() const = 0;

    virtual CString GetSteelRationFile() const = 0;
    virtual CString GetSiteTransportFile() const = 0;

    virtual bool IsPopRationAdjustDlg() const = 0;
    // Edits the quota's adjustment items in place. The quota need not be in the project yet.
    virtual bool ShowRationAdjustDlg(VrQdProjectLib::IWastRatNode& ration) = 0;

    // Whether to offer the increment quota ("每增加1km") together with the quota that it builds on.
    virtual bool IsPopRationSuperpose() const = 0;
};

// Questions that need no dialog of their own. The host's CShowDialogEvent asks them in a message box.
class IShowDialogEvent {
public:
    virtual ~IShowDialogEvent() = default;

    virtual bool Confirm(const CString& question, const CString& caption) = 0;
};

// Without the one or the other, its questions are not asked and count as declined.
struct InputEvents {
    IInputUnCalcTypeEvent* unCalcType = nullptr;
    IShowDialogEvent* dialogs = nullptr;
};
