// Edits in place the decimals of quantities and of totals; see CCmd_BatchModifyPrecisionRecord for the undo step.
#pragma once

#include "controls/title/plain_dialog.h"

class CSetWastDotDlg;
class IBillEditorPart;
namespace tabrin {
class CFlatTabPaneContainer;
}

class CSetPrjDotDlg final : public tabrin::CTitleDialogImpl {
public:
    explicit CSetPrjDotDlg(IBillEditorPart& editor);
    ~CSetPrjDotDlg() override;

private:
    void OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;
    void UpdateButtons();

    IBillEditorPart& editor_;
    tabrin::CFlatTabPaneContainer* tabs_ = nullptr;
    std::unique_ptr<CSetWastDotDlg> quantityPage_;
};
