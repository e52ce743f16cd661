// Chooses the weight class of one piece of a steel-pipe pole.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/commands/modify_data_value.h"
#include "platform/model/model_fwd.h"

class CBillGggEveryWeightSetDlg final : public tabrin::CTitleDialogImpl {
public:
    explicit CBillGggEveryWeightSetDlg(const VrQdProjectLib::IWastNode& node);

    // After 确定 with another class than the node's: that one field. The node itself is left alone.
    bool HasChanged() const { return !changes_.empty(); }
    const ModifyDataValues& GetChanges() const { return changes_; }

private:
    void OnInitDialog() override;
    void OnOK() override;

    const VrQdProjectLib::IWastNode& node_;
    ModifyDataValues changes_;
};
