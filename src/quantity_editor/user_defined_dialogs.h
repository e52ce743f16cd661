// The dialogs in which the user types in a bill or a part that no library has. Both stay open after 录入: each entry is
// one undo step, and goes after the one before it.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/dialog_controls.h"
#include "platform/commands/command_manager.h"
#include "platform/services/user_define_dlg_service.h"

class CDefaultTextEdit;

// "添加自定义清单"
class CAddUserDefinedItemBill final : public tabrin::CTitleDialogImpl {
public:
    using CommandManager = trelvo::commkit::CommandManager;
    using Notify = trelvo::commkit::CommandCompleteNotify;

    // After the bill, or at the end of the layer.
    CAddUserDefinedItemBill(VrQdProjectLib::IItemBillNode& bill, CommandManager& manager, Notify* notify);
    CAddUserDefinedItemBill(VrQdProjectLib::IItemLayerNode& layer, CommandManager& manager, Notify* notify);
    ~CAddUserDefinedItemBill() override;

private:
    void OnInitDialog() override;
    void OnOK() override;
    bool FollowsShortCodeRule() const;

    VrQdProjectLib::IItemLayerNode& layer_;
    VrQdProjectLib::IItemBillNode* reference_;
    CommandManager& manager_;
    Notify* notify_;
    trelvo::share_ptr<CDefaultTextEdit> code_;
};

// "添加自定义配件"
class CInputResourceAzPartDlg final : public tabrin::CTitleDialogImpl {
public:
    // The parts go into the list, or without one among the project's purchases: after the target if it stands there,
    // else at the end. A target that is a consumption record fills the fields.
    CInputResourceAzPartDlg(VrQdProjectLib::IBillNode* target, VrQdProjectLib::IWastageManager* list,
                            trelvo::commkit::CommandManager& manager, trelvo::commkit::CommandCompleteNotify* notify,
                            VrQdProjectLib::IBillProject& project);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void FillFrom(const VrQdProjectLib::IWastNode& record);

    CustomMaterialTarget target_;
    VrQdProjectLib::IBillProject& project_;
    DecimalBoxes boxes_;
};
