// Shows the consumables (消耗性材料) among the project's purchases that the owner supplies or that have a provisional
// price.
#pragma once

#include "controls/title/plain_dialog.h"
#include "platform/model/model_fwd.h"

class CJgXHDlg final : public tabrin::CTitleDialogImpl {
public:
    explicit CJgXHDlg(const VrQdProjectLib::IBillProject& project);

    // Whether the views and the toolbar offer the dialog for this project.
    static bool IsOffered(const VrQdProjectLib::IBillProject* project);

private:
    void OnInitDialog() override;

    const VrQdProjectLib::IBillProject& project_;
};
