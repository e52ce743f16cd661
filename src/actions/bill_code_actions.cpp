// 调整清单编码: gives all bills of one page new sequence codes, in one undo step.
#include "actions/global_action_table.h"
#include "controls/title/title_dialog.h"
#include "platform/commands/bill_code_command.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/project.h"
#include "resources/action_dialogs.h"

using namespace bill_code_adjustment;
using rcp::swt::widgets::Button;
using VrQdProjectLib::bpBillItemTypeEnum;

namespace {

// Asks how the codes are to be renumbered. The answer is copied into a member when OK is clicked,
// so the action can read it after open() has returned without touching the dialog's controls.
class CItemBillCodeAdjustDlg final : public SWTTitleDialog {
public:
    CItemBillCodeAdjustDlg() : SWTTitleDialog(kDialog) {}

    bool IsKeepSameSequenceCode() const { return keepsShared_; }

private:
    void CreateDialogContents(const CompositePtr&, AutoUICreate&) override
    {
        SetTitle(u"调整清单编码");
        SetSubTitle(u"    点击确定，软件将按顺序刷新整个专业的清单顺序码。");
        // Clicking OK straight away renumbers everything: only kKeepShared is read back, and
        // keepsShared_ stays false unless that button is checked.
        CheckDlgButton(kRenumberAll, true);
        GetDlgItem<Button>(IDOK)->onSelected([this] {
            // Read before closeWith, while the dialog is still open.
            keepsShared_ = IsDlgButtonChecked(kKeepShared);
            closeWith(IDOK);
        });
    }

    bool keepsShared_ = false;
};

class CItemBillCodeAdjustAction : public CPageAction {
public:
    explicit CItemBillCodeAdjustAction(bpBillItemTypeEnum page) : page_(page) {}

    void Update() override { setEnabled(IsCommandEnabled(CommandId::AdjustBillCodes)); }

    void run() override
    {
        // Without a page in front, its command manager or a project, run() ends before the dialog
        // appears.
        CPrjCmdCaclNoWait* history = GetEditorCommand() ? GetEditorCommand()->GetCommandManager() : nullptr;
        if (!history || !GetProject())
            return;
        CItemBillCodeAdjustDlg dialog;
        if (dialog.open() != IDOK)
            return;
        // The history takes ownership of the command and executes it, which puts the change on the
        // undo list. The bills come from page_, fixed at registration, and not from the page in
        // front.
        history->Execute(std::make_unique<CCmd_ItemBillCodeAdjust>(*GetProject()->GetItemLayerManager(page_),
                                                                   dialog.IsKeepSameSequenceCode()));
    }

private:
    bpBillItemTypeEnum page_;
};

} // namespace

// clang-format off
QD_GLOBAL_ACTION(CItemBillCodeAdjustActionJZ,    u"orvane.rcp.actions.qd.itembillcodeadjustjz",    CItemBillCodeAdjustAction, bpBillItemTypeEnum::Building);
// The four registrations share one class and differ only in id and page.
QD_GLOBAL_ACTION(CItemBillCodeAdjustActionAZ,    u"orvane.rcp.actions.qd.itembillcodeadjustaz",    CItemBillCodeAdjustAction, bpBillItemTypeEnum::Installation);
QD_GLOBAL_ACTION(CItemBillCodeAdjustActionCS2JZ, u"orvane.rcp.actions.qd.itembillcodeadjustcs2jz", CItemBillCodeAdjustAction, bpBillItemTypeEnum::BuildingMeasures);
QD_GLOBAL_ACTION(CItemBillCodeAdjustActionCS2AZ, u"orvane.rcp.actions.qd.itembillcodeadjustcs2az", CItemBillCodeAdjustAction, bpBillItemTypeEnum::InstallationMeasures);
// clang-format on
