/*
 * Lists the formula lines of the shown row and stores each edit at once. lines_ is a working copy:
 * Enter, AddFormulaRow and DeleteFormulaRow change it and end in WriteBack, which makes it into
 * XML, runs the command through execute_ and reads the lines anew from the row. After an edit the
 * list therefore shows what the row holds, and no pointer to a line may be kept across WriteBack.
 */
#include "attribute_views/formula_tab.h"

#include "attribute_views/attribute_tabs.h"
#include "frame/input_checks.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/editing/formula_adapters.h"
#include "platform/foundation/text.h"
#include "platform/model/item_bill.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/desktop.h"

#include <algorithm>

using namespace tabrin::listctrl;
using namespace VrQdProjectLib;

namespace {

// A key into the style configuration, which supplies the columns.
constexpr char16_t kStyleName[] = u"多行计算式";
constexpr char16_t kCaption[] = u"修改计算式";

bool IsBill(const EstimateRow* row) { return dynamic_cast<const IItemBillNode*>(row) != nullptr; }

// A line that names the parent's quantity was stored with the value that it had then.
void UpdateValues(CBillFormulaListNodeAdapters& lines, const EstimateRow& row)
{
    for (int index = 0; index < lines.GetCount(); ++index) {
        const CString expression = lines.GetRecord(index)->GetText(FormulaField::kExpression);
        if (const std::optional<double> value = EvaluateFormula(expression, &row))
            lines.GetRecord(index)->SetExpression(expression, *value);
    }
}

} // namespace

trelvo::commkit::CommandPtr NewMultiFormulaCommand(EstimateRow& row, const CString& xml)
{
    // Lines equal to the present ones give no command, and so no step to undo.
    if (xml == GetMultiFormulaOrPresent(row))
        return nullptr;
    const CString key = KeyOf(WastageEditEnum::MultiFormula);
    const ModifyCommand::Properties mark{{kSummedFieldProperty, KeyOf(WastageEditEnum::Formula)}};
    if (auto* bill = dynamic_cast<IItemBillNode*>(&row))
        return std::make_unique<CCmd_ModifyItemBillNode>(*bill, key, xml, mark);
    // The cast is to a reference, so a row that is neither a bill nor a consumption record throws
    // std::bad_cast.
    return std::make_unique<CCmd_ModifyWastageNode>(dynamic_cast<IWastNode&>(row), key, xml, mark);
}

FormulaTab::FormulaTab(rcp::swt::widgets::ParentRef parent, const tabrin::CListCtrlEditConfig& styles, Execute execute)
    : CAtlKqTreeListCtrlEx(parent), execute_(std::move(execute))
{
    ::LimitRowHeight(*this);
    InitializeColumn(styles.GetStyleDefine(kStyleName));
}

// Defined here because unique_ptr needs the complete adapter type to delete it, and the header
// only declares that type.
FormulaTab::~FormulaTab() = default;

// The row is not owned. It must stay alive until another row, or null, is shown.
void FormulaTab::ShowRow(EstimateRow* row)
{
    row_ = row;
    ReadLines();
}

void FormulaTab::RefreshFormulaList(const IBillNode* node)
{
    // Without the first test, a null node would match the null row_ of an empty tab.
    if (node && node == row_)
        ReadLines();
}

void FormulaTab::ReadLines()
{
    // The focus is read before SetRootNodes replaces the rows.
    const int row = GetFocusRow();
    const int column = row == kNone ? FieldNameToColumnID(FormulaField::kExpression) : GetFocusColumn();
    auto lines = row_ ? std::make_unique<CBillFormulaListNodeAdapters>(*row_) : nullptr;
    if (lines)
        UpdateValues(*lines, *row_);
    // The list gets the new nodes while the old ones are still alive in lines_. The other way
    // round, it would for a moment hold nodes that are already destroyed.
    SetRootNodes(lines.get());
    lines_ = std::move(lines);
    if (row != kNone)
        SelectFormulaCell(row, column);
}

// A row past the end becomes the last one: after row 4 of 5 is deleted, min(4, 3) selects row 3.
void FormulaTab::SelectFormulaCell(int row, int column) { SelectItem(std::min(row, GetItemCount() - 1), column); }

void FormulaTab::ModifyFormulaCell(const CListNotify& cell)
{
    // Converted before the comparison, so text that comes out the same as the old one goes no
    // further.
    const CString text = bill::toolkit::CCommonToolkit::DBCtoSBCEx(cell.newText.Trimmed());
    if (text != cell.oldText)
        Enter(cell.row, GetColumnTag(cell.column), text);
}

void FormulaTab::EnterExpression(const CString& expression)
{
    Enter(GetFocusRow(), FormulaField::kExpression, expression);
}

void FormulaTab::Enter(int row, const CString& field, const CString& text)
{
    // The order matters: HasItem stops a missing focus or an empty tab before lines_ is
    // dereferenced, and the question about damaged lines comes before the first change.
    if (!HasItem(row) || !MayReplaceDamagedLines() || !ApplyFormulaCell(row, field, text))
        return;
    // With 3 lines, an expression in row 2 inserts row 3 and moves the selection there. The blank
    // line is part of what WriteBack stores.
    if (row == lines_->GetCount() - 1 && !lines_->GetRecord(row)->GetText(FormulaField::kExpression).IsEmpty())
        lines_->InsertLine(++row);
    WriteBack(row, GetFocusColumn());
}

bool FormulaTab::ApplyFormulaCell(int row, const CString& field, const CString& text)
{
    if (field != FormulaField::kExpression) {
        lines_->GetRecord(row)->SetText(field, text);
        return true;
    }
    // Bills and consumption records are held to different checks. A refusal returns false, and
    // Enter then stops before anything is written.
    const CString refusal = IsBill(row_) ? CheckFormula(text) : CheckNumericFormula(text);
    if (refusal.IsEmpty())
        lines_->GetRecord(row)->SetExpression(text, EvaluateFormula(text).value_or(0));
    else
        os::ShowMessageBox(refusal, kFormulaErrorCaption);
    return refusal.IsEmpty();
}

void FormulaTab::AddFormulaRow()
{
    if (!lines_ || !MayReplaceDamagedLines())
        return;
    // Goes below the focused line, or to the end when none has the focus: focus on row 1 inserts
    // row 2.
    const int row = GetFocusRow() == kNone ? GetItemCount() : GetFocusRow() + 1;
    const int column = GetFocusRow() == kNone ? FieldNameToColumnID(FormulaField::kExpression) : GetFocusColumn();
    lines_->InsertLine(row);
    WriteBack(row, column);
}

// One line has to remain, so the last one cannot be deleted, only emptied. More than one item also
// means that lines_ is not null, which DeleteFormulaRow relies on.
bool FormulaTab::CanDeleteFormulaRow() const { return GetSelectedItem() != kNone && GetItemCount() > 1; }

void FormulaTab::DeleteFormulaRow()
{
    if (!CanDeleteFormulaRow() || !MayReplaceDamagedLines())
        return;
    // After the removal the same index names the line that followed, and SelectFormulaCell limits
    // it when the last line was removed.
    const int row = GetSelectedItem();
    const int column = IsBill(row_) ? FieldNameToColumnID(FormulaField::kExpression) : GetFocusColumn();
    lines_->RemoveLine(row);
    WriteBack(row, column);
}

// The one line of a damaged list is the present formula, and storing it throws the damaged list away. Asked before
// the lines change, for the list paints them while the question is open.
bool FormulaTab::MayReplaceDamagedLines() const
{
    return !lines_->IsDamaged() ||
           os::ShowMessageBox(CString(kDamagedFormulaLines) + u"修改后将替换原来的多行计算式，是否继续？", kCaption,
                              os::MessageButtons::OkCancel, os::MessageIcon::Question) == os::Answer::Ok;
}

void FormulaTab::WriteBack(int row, int column)
{
    // The XML must be taken before ReadLines, which replaces lines_ and with it the edits.
    auto command = NewMultiFormulaCommand(*row_, lines_->GetRootElement().GetXmlString());
    // Should the command fail, the list shows what the row still holds.
    ReadLines();
    if (command)
        execute_(std::move(command));
    // Reads the result of the command. If there was none, this shows the same lines again.
    ReadLines();
    SelectFormulaCell(row, column);
}
