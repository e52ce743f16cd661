// The tab "定额系数调整": ticks and coefficients of a quota's adjustment items, as undo steps.
#pragma once

#include "attribute_views/record/record_tab.h"
#include "dialogs/ration_adjust_panel.h"

class CoefficientTab final : public RecordTab {
public:
    CoefficientTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent);

    const trelvo::share_ptr<CRationAdjustXsComposite>& Page() const { return panel_; }
    AtlListCtrlEx& List() const override { return panel_->GetListCtrl(); }
    void Show(bool sameRecord) override;

    bool MayEdit(const Cell& cell) override;
    bool Accepts(const Cell& cell) override;
    void Commit(const Cell& cell) override;
    // The header of the check column ticks or unticks all rows.
    void OnClick(const Cell& cell) override;

private:
    // Null when the panel refuses the text.
    trelvo::commkit::CommandPtr NewUpdateCommand(int row, int column, const CString& text) const;
    void ToggleAllCoefficientChecks();

    trelvo::share_ptr<CRationAdjustXsComposite> panel_;
};
