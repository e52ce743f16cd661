/*
 * Hosts the adjustment panel in a dialog and writes its cells to the quota when the user confirms.
 * Edits stay in the panel's list until Confirm has checked them. Closing drops the resource
 * adjustments left unticked and then runs the update command on the quota.
 */
#include "dialogs/ration_adjust_dialog.h"

#include "dialogs/ration_adjust_panel.h"
#include "platform/commands/resource_commands.h"
#include "platform/model/wastage.h"
#include "resources/attribute_dialogs.h"

using namespace rcp::swt::widgets;
using namespace VrQdProjectLib;

namespace {

constexpr int kTitleLineLength = 42;
constexpr os::Rect kTitleRect{0, 0, 1000, 55};

} // namespace

CRationResourceAdjustDlg::CRationResourceAdjustDlg(IWastRatNode& ration)
    : SWTTitleDialog(ration_adjustment::kDialog), ration_(ration)
{}

CRationResourceAdjustDlg::~CRationResourceAdjustDlg() = default;

os::Rect CRationResourceAdjustDlg::GetTitleRect() const { return kTitleRect; }

void CRationResourceAdjustDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    const CString title = CString::Format(u"调整: %s %s", ration_.GetCode(), ration_.GetName());
    // A title of exactly 42 characters stays on one line; one of 50 becomes 42, a line break and
    // 8.
    const bool wraps = title.GetLength() > kTitleLineLength;
    SetTitle(wraps ? title.Left(kTitleLineLength) + u"\r\n" + title.Mid(kTitleLineLength) : title);
    SetTitleWordWrap(wraps);
    SetSubTitle(u"    如系数表达式中含有n，请按实际情况填写。");
    SetTitleImage(CString(u"toolicon16\\定额系数调整.png"));

    panel_ = createChild<CRationAdjustXsComposite>(GetDlgItem<Composite>(ration_adjustment::kPanel),
                                                   CRationAdjustXsComposite::Mode::Dialog);
    panel_->SetRationNode(&ration_);
    panel_->setFocus();
    GetDlgItem(IDOK)->onSelected([this] { Confirm(); });
}

void CRationResourceAdjustDlg::Confirm()
{
    // Text still in an open cell editor has to reach the list first, since the check and the write
    // both read the list.
    panel_->GetListCtrl().CommitEdit();
    if (!panel_->CheckAllCoefficients())
        return;
    // Written while rows and items still share their indices, before close removes any item.
    panel_->WriteAllCells();
    closeWith(IDOK);
}

bool CRationResourceAdjustDlg::close()
{
    IRatAdjustXsList& items = ration_.GetAdjustments();
    // Runs backwards because removing an item moves the later ones to lower indices.
    for (int index = items.GetCount() - 1; index >= 0; --index) {
        if (!items.GetAt(index)->IsTicked() && items.GetAt(index)->GetType().Contains(kResourceAdjustment))
            items.Remove(index);
    }
    CCmd_UpdeteWastRation(ration_).ExecuteCommand();
    return SWTTitleDialog::close();
}
