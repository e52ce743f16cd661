// The dialog "修改计算式": the multi-line formula of a bill or a consumption record. It changes nothing itself.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/editing/formula_adapters.h"
#include "platform/toolkit/panes/tool_bar.h"

namespace rcp::swt::widgets {
class AtlListCtrl;
}

class CBillEditFormulaDlg : public tabrin::CTitleDialogImpl, private tabrin::UICommandBase {
public:
    explicit CBillEditFormulaDlg(const VrQdProjectLib::EstimateRow& row);
    ~CBillEditFormulaDlg() override;

    // After IDOK; never an empty list. NewMultiFormulaCommand (formula_tab.h) stores it.
    CString GetMultiFormulaXml() const { return lines_.GetRootElement().GetXmlString(); }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateItemState(int commandId, bool& enabled) override;
    void ExecuteCommand(int commandId) override;

    // What is wrong with the expression; empty when nothing is.
    CString CheckExpression(const CString& expression) const;
    void UpdateValues();
    void FillList();
    void OnEndEditing(rcp::swt::event::Event& event);
    void OnEndEdit(const tabrin::listctrl::CListNotify& cell);
    void AddLine(int column);
    void DeleteSelectedLines();

    const VrQdProjectLib::EstimateRow& row_;
    CBillFormulaListNodeAdapters lines_;
    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> list_;
};
