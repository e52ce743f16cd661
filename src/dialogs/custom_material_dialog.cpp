#include "dialogs/custom_material_dialog.h"

#include "controls/title/gradient_static.h"
#include "frame/activator.h"
#include "frame/input_checks.h"
#include "platform/commands/command_manager.h"
#include "platform/commands/input_commands.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"
#include "platform/services/load_system_config_service.h"
#include "resources/material_dialogs.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace custom_material;
using namespace rcp::swt::widgets;
using namespace trelvo::commkit::CStringToolkit;
using bill::toolkit::CPrjInfoToolkit::BillProjectIsEletitle;

namespace {

constexpr char16_t kTitle[] = u"添加自定义主材";

struct RequiredBox {
    int id;
    int mark;
    const char16_t* label;
};

constexpr RequiredBox kRequiredBoxes[] = {
    {kName, kNameMark, u"名称"},
    {kUnit, kUnitMark, u"单位"},
    {kQuantity, kQuantityMark, u"数量"},
};

} // namespace

CInputResourceAzMatDlg::CInputResourceAzMatDlg(IBillProject& project, const CustomMaterialTarget& target)
    : CTitleDialogImpl(kDialog, {kTitle}), project_(project), target_(target), previous_(target.focused)
{}

void CInputResourceAzMatDlg::OnInitDialog()
{
    for (const RequiredBox& box : kRequiredBoxes)
        CreateRequiredMark(GetDlgItem<Composite>(box.mark));
    FillUnits();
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
    for (const int id : {kPrice, kPriceWithTax})
        GetDlgItem(id)->setEnabled(!BillProjectIsEletitle(&project_));
    if (const auto* record = dynamic_cast<const IWastNode*>(target_.focused))
        FillFrom(*record);
}

void CInputResourceAzMatDlg::FillUnits()
{
    const auto configuration = Services().GetLoadSystemConfigService();
    if (!configuration)
        return;
    const std::vector<CString>& units = configuration->GetConfig().GetUnits();
    GetDlgItem<Combo>(kUnit)->setItems(units);
    const auto tonnes = std::ranges::find_if(units, [](const CString& unit) { return unit.Lower().StartsWith(u"t"); });
    if (tonnes != units.end())
        SetDlgItemText(kUnit, *tonnes);
}

void CInputResourceAzMatDlg::FillFrom(const IWastNode& record)
{
    CString quantity = DblToStr(record.GetQuantity());
    bill::toolkit::CToolKit::ConvertByBillUnit(&project_, &record, quantity);
    SetDlgItemText(kCode, CString::Format(u"CL-%s", record.GetCode()));
    SetDlgItemText(kName, record.GetName());
    SetDlgItemText(kQuantity, quantity);
    SetDlgItemText(kUnit, record.GetUnit());
    SetDlgItemText(kSpec, record.GetSpec());
    if (!BillProjectIsEletitle(&project_)) {
        SetDlgItemText(kPrice, DblToStr(record.GetBudgetPrice()));
        SetDlgItemText(kPriceWithTax, DblToStr(record.GetBudgetPriceWithTax()));
    }
}

void CInputResourceAzMatDlg::OnOK()
{
    if (!CheckEntry())
        return;
    if (target_.commands)
        Insert(ReadEntry());
    else
        EndDialog(IDOK);
}

bool CInputResourceAzMatDlg::CheckEntry()
{
    const auto refuse = [this](int id, const CString& message, const CString& caption) {
        os::ShowMessageBox(message, caption);
        GetDlgItem(id)->setFocus();
        return false;
    };
    for (const RequiredBox& box : kRequiredBoxes) {
        if (GetDlgItemText(box.id).Trimmed().IsEmpty())
            return refuse(box.id, CString::Format(u"%s不能为空，请重新输入。", box.label), kTitle);
    }
    const CString fault = CheckNumericFormula(GetDlgItemText(kQuantity).Trimmed());
    return fault.IsEmpty() || refuse(kQuantity, fault, u"数量编辑错误");
}

UserDefineWastage CInputResourceAzMatDlg::ReadEntry() const
{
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

void CInputResourceAzMatDlg::Insert(const UserDefineWastage& entry)
{
    std::unique_ptr<ProjectCommand> command;
    if (target_.list) {
        command = std::make_unique<CCmd_InsertUserDefineWastageNode>(*target_.list, dynamic_cast<IWastNode*>(previous_),
                                                                     bpResTypeEnum::MainMaterial, entry);
    } else {
        command = std::make_unique<CCmd_InsertPurWastRecord>(project_.GetMatAndEquipManager(), previous_,
                                                             bpResTypeEnum::MainMaterial, entry);
    }
    if (const ProjectCommand* done = target_.commands->Execute(std::move(command), target_.notify))
        previous_ = done->GetOperNode();
}
