/*
 * Offers two counting scopes as buttons and remembers the confirmed one in the user's
 * configuration under KEY_STAT_SCOPE. The stored choice is loaded when the contents are created,
 * and only Confirm writes it back; cancelling stores nothing.
 */
#include "dialogs/steel_scope_dialog.h"

#include "frame/activator.h"
#include "frame/constants.h"
#include "platform/services/user_config_service.h"
#include "resources/option_dialogs.h"

using namespace steel_quota_scope;

CSetGjRationDlg::CSetGjRationDlg() : SWTTitleDialog(kDialog), scope_(TEXT_SCOPE_ALL_ITEM_LAYERS)
{
    SetTitle(u"设置未计价钢筋定额");
    SetSubTitle(u"请选择“未计价钢筋定额”的统计范围。");
    SetTitleImage(CString(u"toolicon16\\统计钢筋量.svg"));
}

os::Rect CSetGjRationDlg::GetTitleRect() const { return {0, 0, 800, 50}; }

void CSetGjRationDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    if (const auto settings = Services().GetUserConfigService();
        settings && !settings->GetValue(KEY_STAT_SCOPE).IsEmpty())
        scope_ = settings->GetValue(KEY_STAT_SCOPE);
    // Any stored text other than that of the current layer ticks the button for all layers.
    CheckDlgButton(scope_ == TEXT_SCOPE_CURRENT_ITEM_LAYER ? kCurrentLayer : kAllLayers, true);
    GetDlgItem(kOk)->onSelected([this] { Confirm(); });
    GetDlgItem(kCancel)->onSelected([this] { closeWith(IDCANCEL); });
}

void CSetGjRationDlg::Confirm()
{
    scope_ = IsDlgButtonChecked(kAllLayers) ? TEXT_SCOPE_ALL_ITEM_LAYERS : TEXT_SCOPE_CURRENT_ITEM_LAYER;
    // Without the configuration service the choice still reaches the caller through GetStatScope.
    if (const auto settings = Services().GetUserConfigService())
        settings->SetValue(KEY_STAT_SCOPE, scope_);
    closeWith(IDOK);
}
