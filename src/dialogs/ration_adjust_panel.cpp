/*
 * Shows the adjustment items of a quota in a list, checks their coefficient formulas and carries
 * edits back to the items through commands. SetRationNode rebuilds the rows in item order, and
 * that shared index is how a row finds its item later. The type cell of a row decides which cells
 * are locked and whether a formula may name the quantity. In a dialog the panel listens to its
 * list and WriteAllCells stores everything at the end; in a view it attaches no listeners, and
 * CreateModifyCommand returns a command for a single change.
 */
#include "dialogs/ration_adjust_panel.h"

#include "platform/commands/resource_commands.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/foundation/text.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/basic_controls.h"

using namespace rcp::swt;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;

namespace {

constexpr char16_t kCoefficientGroup[] = u"系数调整设置";
constexpr int kCombinedDecimals = 3;
constexpr os::Color kReadOnlyGround = os::Rgb(0xF1, 0xF1, 0xEC);
constexpr os::Color kReadOnlyText = os::Rgb(0x00, 0x21, 0x3B);

struct PanelColumn {
    RatAdjustXsEnum field;
    const char16_t* group;
    int viewWidth;
    int dialogWidth;
    CellFormat format;
};

// The order must be that of the enum Column, because AddItemRow uses a Column value as an index
// here. Through KeyOf the field also gives the header text, which the modify commands take as the
// name of the value to change.
constexpr PanelColumn kColumns[] = {
    {RatAdjustXsEnum::Ticked, u"", 35, 35, CellFormat::CheckBox},
    {RatAdjustXsEnum::Condition, u"", 200, 180, CellFormat::Plain},
    {RatAdjustXsEnum::Type, u"", 100, 100, CellFormat::DropDown},
    {RatAdjustXsEnum::Labour, kCoefficientGroup, 76, 76, CellFormat::Text},
    {RatAdjustXsEnum::Material, kCoefficientGroup, 76, 76, CellFormat::Text},
    {RatAdjustXsEnum::Machine, kCoefficientGroup, 76, 76, CellFormat::Text},
    {RatAdjustXsEnum::Consumption, kCoefficientGroup, 86, 86, CellFormat::Text},
    {RatAdjustXsEnum::ResourceCodes, u"", 90, 90, CellFormat::Text},
};

// Tests a range, so the four coefficient columns have to stay next to each other in the enum.
bool IsCoefficient(int column)
{
    return column >= CRationAdjustXsComposite::kLabour && column <= CRationAdjustXsComposite::kConsumption;
}

// Returns an empty string for an acceptable formula. A percent sign becomes a factor first, so
// 105% is analysed as 105 * 0.01, which is 1.05. A formula without variables is also calculated,
// as some errors show only then; one that names just the quantity is accepted without being
// calculated, since no value for it is at hand. The row number in the messages counts from 1.
CString ErrorOfCoefficient(const CString& text, bool mayNameQuantity, int number, const CString& caption)
{
    trelvo::parallel::CFormulaCalculator calculator;
    const auto calculatorError = [&] {
        return CString::Format(u"第%d 行 %s系数 表达式出错,错误原因: %s", number, caption, calculator.GetLastError());
    };
    if (!calculator.AnalyseFormula(text.Replaced(u"%", u" * 0.01")))
        return calculatorError();
    const std::vector<CString>& names = calculator.GetVariableList();
    // One that divides by zero would silently count as 1.
    if (double value = 0; names.empty())
        return calculator.CalculateAnalyse(value) ? CString() : calculatorError();
    if (mayNameQuantity && names.size() == 1 && names.front() == kQuantityVariable)
        return {};
    return CString::Format(mayNameQuantity ? u"第 %d 行 %s系数 表达式出错,错误原因:表达式不能存在除“数量”外的其他变量。"
                                           : u"第 %d 行 %s系数 表达式出错,错误原因:表达式不能存在变量。",
                           number, caption);
}

} // namespace

void AtlListCtrlEx::SetCheckHeaderState(bool ticked)
{
    SetColumnImage(0, ticked ? HeaderImage::Ticked : HeaderImage::Unticked);
}

void CRationAdjustXsComposite::createWidget()
{
    Composite::createWidget();
    CreateContents();
}

void CRationAdjustXsComposite::CreateContents()
{
    const auto hint = widgets::createChild<widgets::Label>(this, SWT::WRAP);
    hint->setThemeClass(u"gszbLabel");
    hint->setText(u"定额系数调整，是根据定额章节说明的规定，针对定额下的人材机费用按规定系数进行调整，也可自由编辑。");
    list_ = widgets::createChild<AtlListCtrlEx>(this, mode_ == Mode::Dialog ? SWT::BORDER : SWT::NONE);
    const auto trim = useLayout<layout::TrimLayout>();
    trim->topControl = hint;
    trim->centerControl = list_;

    list_->SetImageList(CSingleImageLoader::GetStandardImageList());
    for (const PanelColumn& column : kColumns) {
        list_->AddColumn({.text = KeyOf(column.field),
                          .group = column.group,
                          .width = mode_ == Mode::View ? column.viewWidth : column.dialogWidth,
                          .format = column.format});
    }
    // A resource adjustment is not among the choices, and UpdateRowStates locks the type cell of
    // such a row.
    list_->SetColumnFormat(kType, CellFormat::DropDown, CellFlags::None, {kAddingAdjustment, kMultiplyingAdjustment});
    list_->SetCheckHeaderState(false);

    if (mode_ == Mode::View)
        return;
    list_->addListener(SWT::AtlListCtrlEndEdit,
                       [this](event::Event& event) { OnCellModified(*event.getListNotify()); });
    list_->addListener(SWT::AtlListCtrlMouseClick, [this](event::Event& event) {
        // Row kNone in the tick column is taken as a click on the header box.
        if (event.getListNotify()->row == kNone && event.getListNotify()->column == kTick)
            ToggleAllChecks();
    });
}

void CRationAdjustXsComposite::SetRationNode(IWastRatNode* ration)
{
    ration_ = ration;
    PopulateList();
}

IRatAdjustXsItem* CRationAdjustXsComposite::GetAdjustment(int row) const
{
    return ration_ ? ration_->GetAdjustments().GetAt(row) : nullptr;
}

void CRationAdjustXsComposite::PopulateList()
{
    list_->DeleteAllItems();
    if (ration_) {
        for (const IRatAdjustXsItem* item : ration_->GetAdjustments())
            AddItemRow(*item);
        if (mode_ == Mode::View)
            AddCombinedRow();
    }
    UpdateCheckHeader();
}

void CRationAdjustXsComposite::AddItemRow(const IRatAdjustXsItem& item)
{
    const int row = list_->AddItem(item.IsTicked() ? kChecked : kUnchecked);
    list_->SetItemText(row, kCondition, item.GetCondition());
    const CString type = item.GetType().Trimmed();
    list_->SetItemText(row, kType, type);
    // A type that mentions 定额 is reduced to one of the two drop-down choices: the multiplying one
    // if it also contains 乘, otherwise the adding one.
    if (type.Contains(u"定额"))
        list_->SetItemText(row, kType, type.Contains(u"乘") ? kMultiplyingAdjustment : kAddingAdjustment);
    // The type cell must be filled by now, because the check reads it to decide whether the
    // quantity may be named.
    for (int column = kLabour; column <= kConsumption; ++column) {
        const CString text = bill::toolkit::CCommonToolkit::DBCtoSBCEx(item.GetText(kColumns[column].field));
        list_->SetItemText(row, column, text);
        CheckCoefficientFormula(text, row, column, Mark::Yes);
    }
    list_->SetItemText(row, kResourceCodes, item.GetResourceCodes());
    UpdateRowStates(row);
}

// Appended after the items, so its index is one past the last of them: with three items it is row
// 3, which has no item behind it.
void CRationAdjustXsComposite::AddCombinedRow()
{
    const ResourceFactors factors = ration_->GetAdjustments().GetCombinedFactors();
    const int row = list_->AddItem(CString());
    list_->SetItemText(row, kCondition, u"综合定额调整系数");
    list_->SetItemText(row, kLabour, DataConvert::Float2Text(factors.labour, kCombinedDecimals));
    list_->SetItemText(row, kMaterial, DataConvert::Float2Text(factors.material, kCombinedDecimals));
    list_->SetItemText(row, kMachine, DataConvert::Float2Text(factors.machine, kCombinedDecimals));
    for (int column = kTick; column <= kResourceCodes; ++column)
        MakeReadOnly(row, column);
    // Replaces the check box format that MakeReadOnly has just set. The read-only flag is kept, so
    // CanTick stays false for this row.
    list_->SetItemFormat(row, kTick, CellFormat::Text, CellFlags::ReadOnly);
}

bool CRationAdjustXsComposite::IsResourceAdjustment(int row) const
{
    return list_->GetItemText(row, kType) == kResourceAdjustment;
}

// The resource codes are locked in each item row. An ordinary adjustment has its consumption
// locked as well; a resource adjustment instead has its type and the other three coefficients
// locked, and in a view the remaining cells too.
void CRationAdjustXsComposite::UpdateRowStates(int row)
{
    MakeReadOnly(row, kResourceCodes);
    if (!IsResourceAdjustment(row))
        return MakeReadOnly(row, kConsumption);
    for (const int column : {kType, kLabour, kMaterial, kMachine})
        MakeReadOnly(row, column);
    if (mode_ == Mode::View) {
        for (const int column : {kTick, kCondition, kConsumption})
            MakeReadOnly(row, column);
    }
}

void CRationAdjustXsComposite::MakeReadOnly(int row, int column)
{
    list_->SetItemFormat(row, column, column == kTick ? CellFormat::CheckBox : CellFormat::Text, CellFlags::ReadOnly);
    list_->SetItemColours(row, column, kReadOnlyGround, kReadOnlyText);
}

CString CRationAdjustXsComposite::CheckCoefficientFormula(const CString& text, int row, int column, Mark mark)
{
    if (!IsCoefficient(column))
        return {};
    CString error = ErrorOfCoefficient(text, IsResourceAdjustment(row), row + 1, list_->GetColumnText(column));
    // With Mark::No a faulty text leaves the sign as it was, so a caller can test a text without
    // marking the cell.
    if (error.IsEmpty() || mark == Mark::Yes)
        list_->SetItemImage(row, column, error.IsEmpty() ? kNone : StandardImage::Warning);
    return error;
}

bool CRationAdjustXsComposite::CheckAllCoefficients()
{
    for (int row = 0; row < list_->GetItemCount(); ++row) {
        // Unticked rows in the dialog are passed over, so a faulty formula there does not hold up
        // 确定.
        if (mode_ == Mode::Dialog && list_->GetItemText(row, kTick) != kChecked)
            continue;
        for (int column = kLabour; column <= kConsumption; ++column) {
            const CString error = CheckCoefficientFormula(list_->GetItemText(row, column), row, column, Mark::Yes);
            if (!error.IsEmpty()) {
                list_->SelectItem(row, column);
                os::ShowMessageBox(error, kRationAdjustmentCaption);
                return false;
            }
        }
    }
    return true;
}

// The text is checked before the command is made, so a faulty coefficient yields no command.
// Columns that hold no coefficient pass unchecked.
CommandPtr CRationAdjustXsComposite::CreateModifyCommand(int row, int column, const CString& text)
{
    IRatAdjustXsItem* item = GetAdjustment(row);
    if (!item)
        return nullptr;
    if (const CString error = CheckCoefficientFormula(text, row, column, Mark::Yes); !error.IsEmpty()) {
        os::ShowMessageBox(error, kRationAdjustmentCaption);
        return nullptr;
    }
    return std::make_unique<CCmd_ModifyRatAdjustXs>(*item, ModifyDataValue{list_->GetColumnText(column), text});
}

// Ticked and unticked rows are both written, each cell by its own command. The loop ends at the
// first row for which GetAdjustment returns null.
void CRationAdjustXsComposite::WriteAllCells()
{
    for (int row = 0; IRatAdjustXsItem* item = GetAdjustment(row); ++row) {
        for (int column = kTick; column <= kResourceCodes; ++column)
            CCmd_ModifyRatAdjustXs(*item, {list_->GetColumnText(column), list_->GetItemText(row, column)})
                .ExecuteCommand();
    }
}

bool CRationAdjustXsComposite::CanTick(int row) const
{
    return list_->HasItem(row) && !Has(list_->GetItemFlags(row, kTick), CellFlags::ReadOnly);
}

// True also when no row can be ticked, which is why UpdateCheckHeader looks for such a row
// separately.
bool CRationAdjustXsComposite::IsAllChecked() const
{
    for (int row = 0; row < list_->GetItemCount(); ++row) {
        if (CanTick(row) && list_->GetItemText(row, kTick) == kUnchecked)
            return false;
    }
    return true;
}

void CRationAdjustXsComposite::ToggleAllChecks()
{
    // If one of three rows is unticked, the click ticks all three; the next click clears them.
    const CString state = IsAllChecked() ? kUnchecked : kChecked;
    for (int row = 0; row < list_->GetItemCount(); ++row) {
        if (CanTick(row))
            list_->SetItemText(row, kTick, state);
    }
    UpdateCheckHeader();
    list_->setFocus();
}

void CRationAdjustXsComposite::UpdateCheckHeader()
{
    bool anyToTick = false;
    for (int row = 0; row < list_->GetItemCount(); ++row)
        anyToTick |= CanTick(row);
    list_->SetCheckHeaderState(anyToTick && IsAllChecked());
}

void CRationAdjustXsComposite::OnCellModified(const CListNotify& cell)
{
    // A tick affects only the header box. Other edits are checked when the text differs, and the
    // check itself ignores columns without coefficients.
    if (cell.column == kTick)
        UpdateCheckHeader();
    else if (cell.newText != cell.oldText)
        CheckCoefficientFormula(cell.newText, cell.row, cell.column, Mark::Yes);
}
