// Adds main materials that no library has, one after another, until it is closed.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/services/user_define_dlg_service.h"

struct UserDefineWastage;

class CInputResourceAzMatDlg final : public tabrin::CTitleDialogImpl {
public:
    CInputResourceAzMatDlg(VrQdProjectLib::IBillProject& project, const CustomMaterialTarget& target);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void FillFrom(const VrQdProjectLib::IWastNode& record);
    bool CheckEntry() const;
    UserDefineWastage ReadEntry() const;

    VrQdProjectLib::IBillProject& project_;
    CustomMaterialTarget target_;
    DecimalBoxes boxes_;
};
