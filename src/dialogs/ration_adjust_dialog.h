// The dialog "定额系数调整" for a quota that is being input. It changes the quota at once, outside the undo history.
#pragma once

#include "controls/title/title_dialog.h"
#include "platform/model/model_fwd.h"

class CRationAdjustXsComposite;

// `open` answers IDOK after 确定.
class CRationResourceAdjustDlg : public SWTTitleDialog {
public:
    // The quota need not be in a project yet.
    explicit CRationResourceAdjustDlg(VrQdProjectLib::IWastRatNode& ration);
    ~CRationResourceAdjustDlg() override;

    // However it ends, the quota loses its unticked resource adjustments, which cannot be ticked later.
    bool close() override;

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override;
    void Confirm();

    VrQdProjectLib::IWastRatNode& ration_;
    trelvo::share_ptr<CRationAdjustXsComposite> panel_;
};
