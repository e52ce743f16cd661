// The two small dialogs that ask for one value of some fields, for all transport or terrain records at once.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/commands/modify_data_value.h"
#include "platform/model/model_fwd.h"

class CBatchSetTrafficDlg final : public CPlainDialog {
public:
    explicit CBatchSetTrafficDlg(const VrQdProjectLib::ITrafficSetManager& types);

    // After 确定. A parameter whose box opened empty and was left so is not among them.
    const ModifyDataValues& GetTerrainRatios() const { return ratios_; }
    const ModifyDataValues& GetTrafficInfos() const { return parameters_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    CString Refusal() const;

    const VrQdProjectLib::ITrafficSetManager& types_;
    DecimalBoxes boxes_;
    ModifyDataValues ratios_;
    ModifyDataValues parameters_;
};

class CBatchSetDxBlDlg final : public CPlainDialog {
public:
    explicit CBatchSetDxBlDlg(const VrQdProjectLib::IBillZhXsTable& table);

    // After 确定.
    const ModifyDataValues& GetRatios() const { return ratios_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void UpdateRemainder();
    CString Refusal() const;

    const VrQdProjectLib::IBillZhXsTable& table_;
    DecimalBoxes boxes_;
    ModifyDataValues ratios_;
};
