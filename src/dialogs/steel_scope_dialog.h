// Asks whether the unpriced steel-bar quotas are counted for all item layers or for the one at the cursor.
#pragma once

#include "controls/title/title_dialog.h"

// Starts from the choice that the user confirmed last. Run it with `open`.
class CSetGjRationDlg final : public SWTTitleDialog {
public:
    CSetGjRationDlg();

    // TEXT_SCOPE_ALL_ITEM_LAYERS or TEXT_SCOPE_CURRENT_ITEM_LAYER.
    CString GetStatScope() const { return scope_; }

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override;
    void Confirm();

    CString scope_;
};
