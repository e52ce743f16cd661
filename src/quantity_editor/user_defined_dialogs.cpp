#include "quantity_editor/user_defined_dialogs.h"

#include "controls/title/gradient_static.h"
#include "dialogs/custom_entries.h"
#include "frame/input_checks.h"
#include "platform/commands/input_commands.h"
#include "platform/foundation/text.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "quantity_editor/default_text_edit.h"
#include "resources/input_dialogs.h"
#include "resources/resource_input_dialogs.h"

using namespace rcp::swt::widgets;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace {

constexpr char16_t kBillCaption[] = u"添加自定义清单";
constexpr char16_t kPartCaption[] = u"添加自定义配件";
constexpr int kLongestBillCode = 6;

CString HalfWidth(const CString& text) { return bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).Trimmed(); }

} // namespace

CAddUserDefinedItemBill::CAddUserDefinedItemBill(IItemBillNode& bill, CommandManager& manager, Notify* notify)
    : CTitleDialogImpl(user_defined_bill::kDialog, {u"   添加自定义清单", {u"      标识“*”的为必填项！"}}),
      layer_(*bill.GetItemLayer()), reference_(&bill), manager_(manager), notify_(notify)
{}

CAddUserDefinedItemBill::CAddUserDefinedItemBill(IItemLayerNode& layer, CommandManager& manager, Notify* notify)
    : CTitleDialogImpl(user_defined_bill::kDialog, {kBillCaption, {u"标识“*”的为必填项！"}}), layer_(layer),
      reference_(nullptr), manager_(manager), notify_(notify)
{}

CAddUserDefinedItemBill::~CAddUserDefinedItemBill() = default;

// The bills of a nuclear plant have longer codes of their own.
bool CAddUserDefinedItemBill::FollowsShortCodeRule() const
{
    return layer_.GetProject()->GetOption().GetSpeciality() != bpBillSpeTypeEnum::Nuclear;
}

void CAddUserDefinedItemBill::OnInitDialog()
{
    using namespace user_defined_bill;
    code_ = createChild<CDefaultTextEdit>(GetDlgItem<Composite>(kCodePlace));
    if (FollowsShortCodeRule()) {
        code_->SetTexts(u"建议使用B+5位数字. 例:B00001", u"B");
        // The hint would be gone before it was read.
        GetDlgItem(kName)->setFocus();
    }
    for (const int mark : {kCodeMark, kNameMark, kUnitMark})
        CreateRequiredMark(GetDlgItem<Composite>(mark));
    OfferUnits(*GetDlgItem<Combo>(kUnit), u"m");
}

void CAddUserDefinedItemBill::OnOK()
{
    using namespace user_defined_bill;
    const CString code = HalfWidth(code_->GetTypedText());
    const CString name = HalfWidth(GetDlgItemText(kName));
    const CString unit = HalfWidth(GetDlgItemText(kUnit));
    if (!Passes(
            {{code.IsEmpty(), u"清单编码不能为空！", code_},
             {FollowsShortCodeRule() && code.GetLength() > kLongestBillCode, u"清单编码长度必须小于或等于6位！", code_},
             {name.IsEmpty(), u"清单名称不能为空！", GetDlgItem(kName)},
             {unit.IsEmpty(), u"清单单位不能为空！", GetDlgItem(kUnit)}},
            kBillCaption))
        return;
    if (const auto* command = manager_.Execute(
            std::make_unique<CCmd_InsertUserDefineBillNode>(layer_, reference_, code, name, unit), notify_))
        reference_ = static_cast<IItemBillNode*>(command->GetOperNode());
    else
        os::ShowMessageBox(u"当前项目划分下不允许录入清单！", kBillCaption);
}

CInputResourceAzPartDlg::CInputResourceAzPartDlg(IBillNode* target, IWastageManager* list, CommandManager& manager,
                                                 CommandCompleteNotify* notify, IBillProject& project)
    : CTitleDialogImpl(user_defined_part::kDialog, {kPartCaption}), target_{target, list, &manager, notify},
      project_(project)
{}

void CInputResourceAzPartDlg::OnInitDialog()
{
    using namespace user_defined_part;
    for (const int mark : {kNameMark, kUnitMark, kQuantityMark})
        CreateRequiredMark(GetDlgItem<Composite>(mark));
    if (project_.GetOption().IsEstimate())
        CreateRequiredMark(GetDlgItem<Composite>(kPriceMark));
    OfferUnits(*GetDlgItem<Combo>(kUnit), u"台");
    for (const int number : {kPrice, kFreightRate, kUnitWeight})
        boxes_.Add(*this, number);
    if (const auto* record = dynamic_cast<const IWastNode*>(target_.focused))
        FillFrom(*record);
}

void CInputResourceAzPartDlg::FillFrom(const IWastNode& record)
{
    using namespace user_defined_part;
    SetDlgItemText(kCode, u"PJ-" + record.GetCode());
    SetDlgItemText(kName, record.GetName());
    SetDlgItemText(kQuantity, QuantityToType(record));
    SetDlgItemText(kUnit, record.GetUnit());
    SetDlgItemText(kPrice, CStringToolkit::DblToStr(record.GetMarketPrice()));
}

void CInputResourceAzPartDlg::OnOK()
{
    using namespace user_defined_part;
    const auto text = [this](int id) { return GetDlgItemText(id).Trimmed(); };
    if (!Passes({Filled(*this, kName, u"名称"), Filled(*this, kUnit, u"单位"), Filled(*this, kQuantity, u"数量")},
                kPartCaption))
        return;
    // As the main material's dialog: a quantity that cannot be calculated would be stored as a formula worth 0.
    if (const CString fault = CheckNumericFormula(text(kQuantity));
        !Passes({{!fault.IsEmpty(), fault, GetDlgItem(kQuantity)}}, u"数量编辑错误") ||
        !boxes_.HoldNumbers(kPartCaption))
        return;

    const UserDefineWastage part{.name = text(kName),
                                 .code = text(kCode),
                                 .unit = text(kUnit),
                                 .quantity = text(kQuantity),
                                 .spec = GetDlgItemText(kSpec),
                                 .price = CStringToolkit::StrToDouble(text(kPrice)),
                                 .freightRate = CStringToolkit::StrToDouble(text(kFreightRate)),
                                 .unitWeight = CStringToolkit::StrToDouble(text(kUnitWeight))};
    InsertCustomGoods(project_, target_, bpResTypeEnum::Equipment, part, kPartCaption);
}
