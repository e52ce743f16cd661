/*
 * Edits a row's multi-line formula in a grid and keeps the result in memory, for the caller to
 * fetch as XML once the dialog ends with IDOK. The grid is only a picture of lines_: a change goes
 * into lines_ first, and FillList then copies the cells back. An edited cell passes two events,
 * OnEndEditing, which may refuse the text, and OnEndEdit, which stores it. Both read the text
 * through EnteredText, so what was checked is what gets stored. The row is used to read the lines
 * and to evaluate expressions.
 */
#include "attribute_views/formula_dialog.h"

#include "controls/list/atl_list_ctrl.h"
#include "frame/input_checks.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "platform/os/icons.h"
#include "resources/attribute_dialogs.h"

#include <algorithm>

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using namespace VrQdProjectLib;

namespace {

// ExecuteCommand takes any id other than kAddLine for a deletion, so a further button needs a
// branch of its own there.
enum ToolCommand { kAddLine = 33643, kDeleteLines = 33644 };

// The field becomes the tag of the grid column, and the handlers learn from that tag which field a
// cell belongs to.
struct Column {
    const char16_t* field;
    const char16_t* caption;
    int width;
    CellFormat format;
};

// Listed in display order. Columns are looked up by field and not by position, so the order can
// change without touching the handlers.
constexpr Column kColumns[] = {
    {FormulaField::kNumber, u"序号", 40, CellFormat::Plain},
    {FormulaField::kDeducted, u"扣减", 40, CellFormat::CheckBox},
    {FormulaField::kExpression, u"计算表达式", 180, CellFormat::Text},
    {FormulaField::kValue, u"结果", 80, CellFormat::Plain},
    {FormulaField::kRemark, u"说明", 220, CellFormat::Text},
};

// Makes " （1+2）*3 " into "(1+2)*3". It applies to whichever column was edited, remarks included.
CString EnteredText(const CListNotify& cell)
{
    return cell.newText.Trimmed().Replaced(u"（", u"(").Replaced(u"）", u")");
}

// The old text is trimmed but keeps its full-width brackets, so an old "（1）" left as it is counts
// as changed and is stored as "(1)".
bool IsChanged(const CListNotify& cell) { return EnteredText(cell) != cell.oldText.Trimmed(); }

} // namespace

// The row is kept by reference and must outlive the dialog.
CBillEditFormulaDlg::CBillEditFormulaDlg(const EstimateRow& row)
    : CTitleDialogImpl(formula_lines::kDialog,
                       {u"修改计算式", {u"    将每条表达式的值累加作为新表达式设置到工程量计算式中。"}, {}}),
      row_(row), lines_(row)
{}

CBillEditFormulaDlg::~CBillEditFormulaDlg() = default;

void CBillEditFormulaDlg::OnInitDialog()
{
    const os::ImageList& images = CSingleImageLoader::GetStandardImageList();
    const auto tools = tabrin::CThToolBarCtrl::CreateToolBar(GetDlgItem<Composite>(formula_lines::kTools), *this);
    list_ = createChild<AtlListCtrl>(GetDlgItem<Composite>(formula_lines::kList), SWT::BORDER);
    tools->AddButton(kAddLine, u"添加", images.GetImage(StandardImage::Add), u"添加一条空的表达式");
    tools->AddButton(kDeleteLines, u"删除", images.GetImage(StandardImage::Delete), u"删除指定的表达式");

    // The columns and their tags must be there before FillList, which asks each column for its tag
    // to find the text.
    for (const Column& column : kColumns)
        list_->SetColumnTag(list_->AddColumn(column.caption, column.width, column.format), column.field);
    list_->addListener(SWT::AtlListCtrlEndEditing, [this](event::Event& event) { OnEndEditing(event); });
    list_->addListener(SWT::AtlListCtrlEndEdit, [this](event::Event& event) { OnEndEdit(*event.getListNotify()); });

    UpdateValues();
    FillList();
    list_->SelectItem(0, list_->GetColumnIndex(FormulaField::kExpression));
    list_->setFocus();
    // Only a notice: the old lines stay until the caller stores the new XML, so cancelling keeps
    // them.
    if (lines_.IsDamaged())
        os::ShowMessageBox(CString(kDamagedFormulaLines) + u"修改并确定后将替换原来的多行计算式。", u"修改计算式",
                           os::MessageButtons::Ok, os::MessageIcon::Information);
}

void CBillEditFormulaDlg::OnOK()
{
    // Text still being typed is committed first, or it would be missing from the XML. When the
    // commit fails, the dialog stays open.
    if (!list_->CommitEdit())
        return;
    // DeleteSelectedLines can take away the last line, so a blank one is put back here.
    if (lines_.GetCount() == 0)
        lines_.InsertLine(0);
    EndDialog(IDOK);
}

CString CBillEditFormulaDlg::CheckExpression(const CString& expression) const
{
    // Only a main material may name variables.
    return CheckFormula(expression, dynamic_cast<const IWastMatNode*>(&row_));
}

// What a line names, such as the parent's quantity, may have changed since it was stored.
void CBillEditFormulaDlg::UpdateValues()
{
    for (int index = 0; index < lines_.GetCount(); ++index) {
        CBillFormulaListNodeAdapter& line = *lines_.GetRecord(index);
        const CString expression = line.GetText(FormulaField::kExpression);
        // A line without a value stays blank instead of showing 0, and an expression that fails
        // the check keeps the value it was stored with.
        if (line.GetText(FormulaField::kValue).IsEmpty() || !CheckExpression(expression).IsEmpty())
            continue;
        const double value = EvaluateFormula(expression, &row_).value_or(0);
        line.SetText(FormulaField::kValue, trelvo::commkit::DataConvert::Float2Text(value));
    }
}

void CBillEditFormulaDlg::FillList()
{
    // Which rows go does not matter, as the cells are all rewritten below. With 5 rows and 3
    // lines, rows 4 and 3 are dropped.
    while (list_->GetItemCount() > lines_.GetCount())
        list_->DeleteItem(list_->GetItemCount() - 1);
    while (list_->GetItemCount() < lines_.GetCount())
        list_->AddItem(CString());
    for (int row = 0; row < lines_.GetCount(); ++row) {
        for (int column = 0; column < list_->GetColumnCount(); ++column)
            list_->SetItemText(row, column, lines_.GetRecord(row)->GetText(list_->GetColumnTag(column)));
    }
}

void CBillEditFormulaDlg::OnEndEditing(event::Event& event)
{
    const CListNotify& cell = *event.getListNotify();
    // Unchanged text passes unchecked, so the user can leave a cell whose stored expression would
    // be refused today.
    if (list_->GetColumnTag(cell.column) != FormulaField::kExpression || !IsChanged(cell))
        return;
    const CString refusal = CheckExpression(EnteredText(cell));
    event.doit = refusal.IsEmpty();
    if (!event.doit)
        os::ShowMessageBox(refusal, kFormulaErrorCaption);
}

void CBillEditFormulaDlg::OnEndEdit(const CListNotify& cell)
{
    const CString& field = list_->GetColumnTag(cell.column);
    const CString text = EnteredText(cell);
    // An expression is stored together with its value, so that the two cannot drift apart; the
    // other fields are plain text.
    if (IsChanged(cell) && field == FormulaField::kExpression)
        lines_.GetRecord(cell.row)->SetExpression(text, EvaluateFormula(text, &row_).value_or(0));
    else if (IsChanged(cell))
        lines_.GetRecord(cell.row)->SetText(field, text);
    // Also runs after an unchanged edit, so that the cell shows the stored text and not the spaces
    // typed around it.
    FillList();

    // Keeps a blank line at the end to type into. It looks at the last line whichever line was
    // edited; a mark in the deducted column alone brings no new line.
    const CBillFormulaListNodeAdapter& last = *lines_.GetRecord(lines_.GetCount() - 1);
    if (!last.GetText(FormulaField::kExpression).IsEmpty() || !last.GetText(FormulaField::kRemark).IsEmpty())
        AddLine(list_->GetColumnIndex(FormulaField::kValue));
}

void CBillEditFormulaDlg::AddLine(int column)
{
    // The old count is the index of the new line: with 3 lines, the new one is row 3. FillList has
    // to create that grid row before it can be selected.
    const int row = lines_.GetCount();
    lines_.InsertLine(row);
    lines_.GetRecord(row)->SetText(FormulaField::kValue, {});
    FillList();
    list_->SelectItem(row, column);
}

void CBillEditFormulaDlg::DeleteSelectedLines()
{
    const std::vector<int> rows = list_->GetSelectedItems();
    if (rows.empty())
        return;
    const int column = list_->GetFocusColumn();
    // Removes from the bottom up, since a removal shifts the lines below it. This counts on the
    // rows being in ascending order. With rows 1 and 3 of 5 selected, 3 goes first, then 1; three
    // lines are left and min(3, 2) selects row 2.
    std::for_each(rows.rbegin(), rows.rend(), [this](int row) { lines_.RemoveLine(row); });
    list_->ResetSelected();
    FillList();
    list_->SelectItem(std::min(rows.back(), lines_.GetCount() - 1), column);
}

void CBillEditFormulaDlg::UpdateItemState(int commandId, bool& enabled)
{
    // Both buttons are off while a cell is open, so the lines do not shift under the edit.
    enabled = !list_->IsEditing() && (commandId != kDeleteLines || list_->GetSelectedCount() > 0);
}

void CBillEditFormulaDlg::ExecuteCommand(int commandId)
{
    if (commandId == kAddLine)
        AddLine(list_->GetColumnIndex(FormulaField::kExpression));
    else
        DeleteSelectedLines();
}
