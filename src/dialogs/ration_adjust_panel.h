// The list of a quota's adjustment items, in the attribute view and in the dialog "定额系数调整".
#pragma once

#include "controls/list/atl_list_ctrl.h"
#include "platform/commands/command.h"
#include "platform/model/model_fwd.h"

inline constexpr char16_t kRationAdjustmentCaption[] = u"定额系数调整";

class AtlListCtrlEx : public rcp::swt::widgets::AtlListCtrl {
public:
    using AtlListCtrl::AtlListCtrl;

    void SetCheckHeaderState(bool ticked);
};

// A row has the index of its item.
class CRationAdjustXsComposite : public rcp::swt::widgets::Composite {
public:
    enum class Mode {
        Dialog, // edits stay in the list until WriteAllCells
        View,   // the owner listens to the list and runs the commands; a last row shows the combined coefficients
    };
    enum Column { kTick, kCondition, kType, kLabour, kMaterial, kMachine, kConsumption, kResourceCodes };
    enum class Mark { No, Yes };

    CRationAdjustXsComposite(rcp::swt::widgets::ParentRef parent, Mode mode) : Composite(parent), mode_(mode) {}

    void createWidget() override;
    AtlListCtrlEx& GetListCtrl() const { return *list_; }

    // Null empties the list.
    void SetRationNode(VrQdProjectLib::IWastRatNode* ration);
    // Null for the combined row.
    VrQdProjectLib::IRatAdjustXsItem* GetAdjustment(int row) const;

    // What is wrong with the text for that cell; empty when nothing is, and the cell then loses its warning sign.
    CString CheckCoefficientFormula(const CString& text, int row, int column, Mark mark);
    // Of every row in a view, of the ticked ones in the dialog. Selects the first faulty cell and says what is wrong.
    bool CheckAllCoefficients();

    // Null for the combined row, and after showing what is wrong with the text.
    trelvo::commkit::CommandPtr CreateModifyCommand(int row, int column, const CString& text);
    // Changes the items at once, outside the undo history.
    void WriteAllCells();

    // These three are about the rows whose tick the user may change.
    bool CanTick(int row) const;
    bool IsAllChecked() const;
    void ToggleAllChecks();

private:
    void CreateContents();
    void PopulateList();
    void AddItemRow(const VrQdProjectLib::IRatAdjustXsItem& item);
    void AddCombinedRow();
    void UpdateRowStates(int row);
    void MakeReadOnly(int row, int column);
    void UpdateCheckHeader();
    void OnCellModified(const tabrin::listctrl::CListNotify& cell);
    bool IsResourceAdjustment(int row) const;

    Mode mode_;
    VrQdProjectLib::IWastRatNode* ration_ = nullptr;
    trelvo::share_ptr<AtlListCtrlEx> list_;
};
