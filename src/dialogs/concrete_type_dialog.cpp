/*
 * Opens with on-site mixing checked and the close box off, then turns the checked button into the
 * type text when OnOK ends it.
 */
#include "dialogs/concrete_type_dialog.h"

#include "platform/os/top_level.h"
#include "platform/toolkit/widgets/shell.h"
#include "resources/resource_input_dialogs.h"

using namespace concrete_type;

CSetHNTType::CSetHNTType() : CPlainDialog(kDialog) {}

void CSetHNTType::OnInitDialog()
{
    getShell()->getWindow()->SetCloseBox(false);
    CheckDlgButton(kCastInPlace, true);
}

void CSetHNTType::OnOK()
{
    type_ = IsDlgButtonChecked(kReadyMixed) ? u"商品混凝土" : u"";
    EndDialog(IDOK);
}
