// The two dialogs that ask for a few items of the project information, for CCmd_ModifyProjectInfo.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/commands/modify_data_value.h"
#include "platform/model/model_fwd.h"

// The base and the rate of the scaffolding fee.
class CSetJSJOptionDlg final : public tabrin::CTitleDialogImpl {
public:
    explicit CSetJSJOptionDlg(VrQdProjectLib::IBillProject& project);

    // Each edit, in the order in which they were made.
    const ModifyDataValues& GetModifyDataValues() const { return changes_; }

private:
    void OnInitDialog() override;

    VrQdProjectLib::IBillProject& project_;
    ModifyDataValues changes_;
};

// How much of the concrete is pumped or mixed on site, and what that changes in its cost.
class CHntParameterSetDlg final : public CPlainDialog {
public:
    explicit CHntParameterSetDlg(const VrQdProjectLib::IBillProject& project);

    // After 确定: all four, as they were typed.
    const ModifyDataValues& GetModifyDataValues() const { return values_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    const VrQdProjectLib::IBillProject& project_;
    DecimalBoxes boxes_;
    ModifyDataValues values_;
};
