/*
 * Collects one material at a time and, when the target has a command manager, inserts it and stays
 * open for the next. OnInitDialog fills the boxes from the focused record if there is one; OnOK
 * checks the entry, reads it into a UserDefineWastage and passes it on. InsertCustomGoods moves
 * the focus in target_, the dialog's own copy, so each material follows the one before.
 */
#include "dialogs/custom_material_dialog.h"

#include "controls/title/gradient_static.h"
#include "dialogs/custom_entries.h"
#include "frame/input_checks.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "resources/material_dialogs.h"

using namespace VrQdProjectLib;
using namespace custom_material;
using namespace rcp::swt::widgets;
using namespace trelvo::commkit::CStringToolkit;
using bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle;

namespace {

constexpr char16_t kTitle[] = u"添加自定义主材";

} // namespace

CInputResourceAzMatDlg::CInputResourceAzMatDlg(IBillProject& project, const CustomMaterialTarget& target)
    : CTitleDialogImpl(kDialog, {kTitle}), project_(project), target_(target)
{}

void CInputResourceAzMatDlg::OnInitDialog()
{
    for (const int mark : {kNameMark, kUnitMark, kQuantityMark})
        CreateRequiredMark(GetDlgItem<Composite>(mark));
    OfferUnits(*GetDlgItem<Combo>(kUnit), u"t");
    // Only a new-build project offers the fee choice, with 取费 selected at first; elsewhere the box
    // and its label are hidden.
    if (project_.GetOption().GetQuality() == bpProjectQuality::NewBuild) {
        GetDlgItem<Combo>(kFeeType)->setItems({u"取费", u"不取费"});
        GetDlgItem<Combo>(kFeeType)->select(0);
    } else {
        GetDlgItem(kFeeType)->setVisible(false);
        GetDlgItem(kFeeTypeLabel)->setVisible(false);
    }
    // The quantity is a formula, and is checked when it is entered.
    for (const int id : {kPrice, kPriceWithTax, kLossRate, kUnitWeight})
        boxes_.Add(*this, id);
    // Where BillProjectIsEletitle holds, prices cannot be typed, and FillFrom leaves them out for
    // the same reason.
    for (const int id : {kPrice, kPriceWithTax})
        GetDlgItem(id)->setEnabled(!BillProjectIsEletitle(&project_));
    if (const auto* record = dynamic_cast<const IWastNode*>(target_.focused))
        FillFrom(*record);
}

void CInputResourceAzMatDlg::FillFrom(const IWastNode& record)
{
    // The prefix sets the new code apart from the one it is drawn from: a record coded 0101
    // suggests CL-0101.
    SetDlgItemText(kCode, CString::Format(u"CL-%s", record.GetCode()));
    SetDlgItemText(kName, record.GetName());
    SetDlgItemText(kQuantity, QuantityToType(record));
    SetDlgItemText(kUnit, record.GetUnit());
    SetDlgItemText(kSpec, record.GetSpec());
    if (!BillProjectIsEletitle(&project_)) {
        SetDlgItemText(kPrice, DblToStr(record.GetBudgetPrice()));
        SetDlgItemText(kPriceWithTax, DblToStr(record.GetBudgetPriceWithTax()));
    }
}

void CInputResourceAzMatDlg::OnOK()
{
    // CheckEntry goes first, so a missing name is reported before a malformed number, and the
    // second check does not run until the first passes.
    if (!CheckEntry() || !boxes_.HoldNumbers(kTitle))
        return;
    if (target_.commands)
        InsertCustomGoods(project_, target_, bpResTypeEnum::MainMaterial, ReadEntry(), kTitle);
    else
        EndDialog(IDOK);
}

bool CInputResourceAzMatDlg::CheckEntry() const
{
    const CString fault = CheckNumericFormula(GetDlgItemText(kQuantity).Trimmed());
    // The blank checks come before the formula's fault, so an empty quantity is reported as
    // missing and not as a formula error. The second message has its own caption.
    return Passes({Filled(*this, kName, u"名称"), Filled(*this, kUnit, u"单位"), Filled(*this, kQuantity, u"数量")},
                  kTitle) &&
           Passes({{!fault.IsEmpty(), fault, GetDlgItem(kQuantity)}}, u"数量编辑错误");
}

UserDefineWastage CInputResourceAzMatDlg::ReadEntry() const
{
    // The quantity stays text because it may be a formula, while the boxes that HoldNumbers has
    // checked are converted to numbers.
    return {.name = GetDlgItemText(kName).Trimmed(),
            .code = GetDlgItemText(kCode).Trimmed(),
            .unit = GetDlgItemText(kUnit).Trimmed(),
            .quantity = GetDlgItemText(kQuantity).Trimmed(),
            .spec = GetDlgItemText(kSpec),
            .feeType = GetDlgItemText(kFeeType),
            .price = StrToDouble(GetDlgItemText(kPrice)),
            .priceWithTax = StrToDouble(GetDlgItemText(kPriceWithTax)),
            .lossRate = StrToDouble(GetDlgItemText(kLossRate)),
            .unitWeight = StrToDouble(GetDlgItemText(kUnitWeight))};
}
