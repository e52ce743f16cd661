#include "platform/services/hardware_calc.h"

#include "platform/foundation/text.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/dialogs/dialog.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace trelvo::commkit;

namespace {

constexpr char16_t kCaption[] = u"五金计算";
constexpr int kWeightDecimals = 4;

enum ControlId { kSection = 10, kSize, kThickness, kLength, kPieces, kUnit, kExpression, kWeight };
enum Unit { kTonnes, kKilograms };

// The formula gives kg/m from the size A and the thickness B in mm, for steel of 7850 kg/m3.
struct Section {
    const char16_t* name;
    const char16_t* formula;
};

constexpr Section kSections[] = {
    {u"圆钢、钢筋", u"0.006165*A*A"},    {u"方钢", u"0.00785*A*A"},     {u"扁钢、钢板", u"0.00785*A*B"},
    {u"等边角钢", u"0.00785*(2*A-B)*B"}, {u"钢管", u"0.02466*(A-B)*B"}, {u"方管", u"0.0314*(A-B)*B"},
};

const autouicreate::DialogTemplate& Template()
{
    using namespace autouicreate::ui;
    namespace ui = autouicreate::ui;
    // clang-format off
    static const autouicreate::DialogTemplate dialog{0, kCaption, {
        Form({
            ui::Label(u"型材："),           ui::Combo(kSection).ReadOnly(),
            ui::Label(u"直径或边宽(mm)："), Edit(kSize),
            ui::Label(u"厚度(mm)："),       Edit(kThickness),
            ui::Label(u"长度(m)："),        Edit(kLength),
            ui::Label(u"件数："),           Edit(kPieces),
            ui::Label(u"重量单位："),       ui::Combo(kUnit).ReadOnly(),
            ui::Label(u"计算式："),         Edit(kExpression).ReadOnly().Wide(20),
            ui::Label(u"重量："),           Edit(kWeight).ReadOnly(),
        }),
        Buttons({Ok(), Cancel()}),
    }};
    // clang-format on
    return dialog;
}

class HardwareCalcDialog : public CDialogImpl {
public:
    explicit HardwareCalcDialog(Unit unit) : CDialogImpl(Template()), unit_(unit) {}

    // Empty until the sizes make a section.
    const CString& GetExpression() const { return expression_; }

private:
    void OnInitDialog() override
    {
        for (const Section& section : kSections)
            GetDlgItem<Combo>(kSection)->add(section.name);
        GetDlgItem<Combo>(kSection)->select(0);
        GetDlgItem<Combo>(kUnit)->setItems({u"t", u"kg"});
        GetDlgItem<Combo>(kUnit)->select(unit_);
        SetDlgItemText(kPieces, u"1");
        for (const int id : {kSize, kThickness, kLength, kPieces})
            GetDlgItem(id)->addListener(SWT::Modify, [this](event::Event&) { Calculate(); });
        Calculate();
    }

    void OnCommand(int) override { Calculate(); }

    void OnOK() override
    {
        if (expression_.IsEmpty())
            os::ShowMessageBox(u"尺寸、长度和件数应为大于0的数，壁厚应小于直径或边宽。", kCaption);
        else
            EndDialog(IDOK);
    }

    // Empty unless the field holds a positive number.
    CString Measure(int id) const
    {
        const auto number = CStringToolkit::ParseNumber(bill::toolkit::CCommonToolkit::DBCtoSBCEx(GetDlgItemText(id)));
        return number > 0.0 ? DataConvert::Float2Text(*number) : CString();
    }

    void Calculate()
    {
        const CString formula = kSections[GetDlgItem<Combo>(kSection)->getSelectionIndex()].formula;
        const bool hasThickness = formula.Contains(u'B');
        GetDlgItem(kThickness)->setEnabled(hasThickness);

        const CString perMetre = formula.Replaced(u"A", Measure(kSize)).Replaced(u"B", Measure(kThickness));
        expression_ = CString::Format(u"%s*%s*%s", perMetre, Measure(kLength), Measure(kPieces));
        if (GetDlgItem<Combo>(kUnit)->getSelectionIndex() == kTonnes)
            expression_ += u"/1000";

        // A missing measure leaves an expression that cannot be calculated, or a negative weight.
        const double weight = VrQdProjectLib::EvaluateFormula(expression_).value_or(0);
        if (weight <= 0)
            expression_.Empty();
        SetDlgItemText(kExpression, expression_);
        SetDlgItemText(kWeight, weight > 0 ? DataConvert::Float2Text(weight, kWeightDecimals) : CString());
    }

    Unit unit_;
    CString expression_;
};

} // namespace

bool vrqd::toolkit::CConfigToolkit::ShowHardwareCalcDlg(CString& expression, const CString& materialUnit)
{
    HardwareCalcDialog dialog(materialUnit.Lower().EndsWith(u"kg") ? kKilograms : kTonnes);
    if (dialog.DoModal() != IDOK)
        return false;
    expression = dialog.GetExpression();
    return true;
}
