/*
 * Turns the rows and columns that a test names into indexes, and those into points to click.
 * Methods that read resolve the names and ask the list directly; those that act go through a spot,
 * which settles the program and scrolls the cell into view, and then send mouse and keys. Editing
 * builds on that: a click, F2, then keys or a choice in the window that has the focus, so its
 * steps depend on the focus staying where the step before left it.
 */
#include "support/list_driver.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/tree_list_impl.h"
#include "platform/os/controls.h"

#include <stdexcept>

using namespace tabrin::listctrl;

namespace {

// Being [[noreturn]], it can stand at the end of a function that has to return a value.
[[noreturn]] void Fail(const CString& problem) { throw std::runtime_error(problem.ToUtf8()); }

// Visible captions are tried first, so a caption wins over a field of the same name in another
// column.
int FindColumn(const CListImpl& list, const CString& name)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const CListColumn& record = list.GetColumn(column);
        if (record.width > 0 && (record.text.Trimmed() == name || record.group + u'|' + record.text == name))
            return column;
    }
    return list.GetColumnIndex(name);
}

// The cell is trimmed but the text sought is not, so that has to come without blanks around it.
int FindCellInRow(const CListImpl& list, int row, const CString& text)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        if (list.GetColumnWidth(column) > 0 && list.GetItemText(row, column).Trimmed() == text)
            return column;
    }
    return kNone;
}

// Only a matching row counts `skipped` down: with 1, the first match makes it 0 and the second is
// returned. A row that has the text in two cells counts once.
int FindRow(const CListImpl& list, const CString& text, int skipped)
{
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (FindCellInRow(list, row, text) != kNone && skipped-- == 0)
            return row;
    }
    return kNone;
}

// Falls back to column 0 when the row has no such cell, and a click there may do more than select.
int FirstCalmColumn(const CListImpl& list, int row)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        const CellFormat format = list.GetItemFormat(row, column);
        if (list.GetColumnWidth(column) > 0 && !IsCheckBox(format) && format != CellFormat::Link)
            return column;
    }
    return 0;
}

// Esc would close a drop-down's open list first.
void LeaveEditor(const CListImpl& list)
{
    // The editor is checked again before the second press, so that no Esc reaches the window
    // behind it, where it could close a dialog.
    for (int presses = 0; presses < 2 && list.IsEditing(); ++presses)
        UiDriver::Press(u"Esc");
}

} // namespace

UiList UiList::In(const UiWindow& window, const CString& column, int skipped)
{
    for (const CListImpl* list : window.FindAll<CListImpl>()) {
        if (FindColumn(*list, column) != kNone && skipped-- == 0)
            return *list;
    }
    Fail(CString::Format(u"No visible list has the column %s.", column));
}

bool UiList::HasRow(const CString& text) const { return FindRow(Get(), text, 0) != kNone; }

int UiList::RowIndex(const UiRow& row) const
{
    // A position skips the search, but HasItem checks the index either way, so a text that was not
    // found ends in the same failure.
    const int index = row.position ? *row.position : FindRow(Get(), row.text, row.skipped);
    if (!Get().HasItem(index)) {
        constexpr int kRowsListed = 30;
        Texts rows;
        // Row calls RowIndex again, but with positions below RowCount, so building the message
        // does not fail in the same way.
        for (int shown = 0; shown < std::min(RowCount(), kRowsListed); ++shown)
            rows.push_back(CString::Join(Row(shown), u" | "));
        Fail(CString::Format(u"The list has no row %s. It shows:\n%s",
                             row.position ? CString::Format(u"%d", index) : row.text, CString::Join(rows, u"\n")));
    }
    return index;
}

int UiList::ColumnIndex(const UiColumn& column) const
{
    const int index = column.position ? *column.position : FindColumn(Get(), column.name);
    if (!Get().HasColumn(index))
        Fail(CString::Format(u"The list has no column %s among %s.", column.name, CString::Join(Captions(), u" | ")));
    return index;
}

UiList::Texts UiList::Captions() const
{
    Texts captions;
    for (int column = 0; column < Get().GetColumnCount(); ++column) {
        if (Get().GetColumnWidth(column) > 0)
            captions.push_back(Get().GetColumnText(column));
    }
    return captions;
}

CString UiList::Cell(const UiRow& row, const UiColumn& column) const
{
    return Get().GetItemText(RowIndex(row), ColumnIndex(column));
}

UiList::Texts UiList::Row(const UiRow& row) const
{
    const int index = RowIndex(row);
    Texts texts;
    for (int column = 0; column < Get().GetColumnCount(); ++column) {
        if (Get().GetColumnWidth(column) > 0)
            texts.push_back(Get().GetItemText(index, column));
    }
    return texts;
}

UiList::Texts UiList::Column(const UiColumn& column) const
{
    // Resolved before the loop, so an unknown column throws even when the list is empty.
    const int index = ColumnIndex(column);
    Texts texts;
    for (int row = 0; row < RowCount(); ++row)
        texts.push_back(Get().GetItemText(row, index));
    return texts;
}

UiList::Texts UiList::Selected(const UiColumn& column) const
{
    Texts texts;
    // The column is resolved for each selected row; without a selection the result is empty and
    // the column is not checked.
    for (const int row : Get().GetSelectedItems())
        texts.push_back(Cell(row, column));
    return texts;
}

CString UiList::FocusedCell() const { return Get().GetItemText(Get().GetFocusRow(), Get().GetFocusColumn()); }

CString UiList::FocusedColumn() const { return Get().GetColumnText(Get().GetFocusColumn()); }

UiSpot UiList::Spot(const UiRow& row, const UiColumn& column) const
{
    // Pending work could still move rows or columns, so it is finished before anything is looked
    // up or measured.
    UiDriver::Settle();
    CListImpl& list = Get();
    const int rowIndex = RowIndex(row);
    const bool anyColumn = !column.position && column.name.IsEmpty();
    const int columnIndex = anyColumn ? FirstCalmColumn(list, rowIndex) : ColumnIndex(column);
    // Scrolling comes before measuring, because it moves the rectangles read below.
    list.EnsureItemVisible(rowIndex, columnIndex);
    os::Rect cell;
    if (!list.GetItemEditRect(rowIndex, columnIndex, cell))
        list.GetItemRect(rowIndex, columnIndex, cell);
    // A cell wider than the list is reduced to its part in view, or the point could lie outside
    // the window.
    cell = cell.Intersected(list.GetClientRect());
    if (cell.IsEmpty())
        Fail(CString::Format(u"The cell in row %d, column %d cannot be brought into view.", rowIndex, columnIndex));
    // Left of the middle, which keeps clear of a drop-down's arrow.
    return {window_, {cell.left + cell.Width() / 3, cell.Center().y}};
}

void UiList::Click(const UiRow& row, const UiColumn& column, os::Modifiers modifiers) const
{
    window_.Click(Spot(row, column).point, modifiers);
}

void UiList::DoubleClick(const UiRow& row, const UiColumn& column) const
{
    window_.DoubleClick(Spot(row, column).point);
}

void UiList::RightClick(const UiRow& row, const UiColumn& column) const { window_.RightClick(Spot(row, column).point); }

os::Point UiList::HeaderPoint(const UiColumn& column) const
{
    UiDriver::Settle();
    CListImpl& list = Get();
    const int index = ColumnIndex(column);
    list.EnsureColumnVisible(index);
    os::Rect header;
    if (!list.GetColumnRect(index, header))
        Fail(u"The list shows no header.");
    // Half an item's height above the bottom edge is the row of the captions, clear of any bands
    // above: a header that ends at 60 with items 20 high is clicked at 50.
    return {header.Intersected(list.GetClientRect()).Center().x, header.bottom - list.GetItemHeight() / 2};
}

void UiList::ClickHeader(const UiColumn& column) const { window_.Click(HeaderPoint(column)); }

void UiList::RightClickHeader(const UiColumn& column) const { window_.RightClick(HeaderPoint(column)); }

void UiList::Select(const std::vector<UiRow>& rows) const
{
    // The first row is told by its address, not its value. Its plain click starts a new selection,
    // to which the Ctrl clicks add.
    for (const UiRow& row : rows)
        Click(row, {}, &row == &rows.front() ? os::Modifiers() : os::kControl);
}

void UiList::Drag(const UiRow& from, const UiRow& to) const
{
    // Brings the target into view first, so that the scrolling to the source starts from there and
    // can leave both visible.
    Spot(to);
    const UiSpot start = Spot(from);
    const int top = Get().GetTopItem();
    const UiSpot end = Spot(to);
    // If the last call scrolled the list, the start point no longer lies on its row, and the drag
    // would begin on another one.
    if (Get().GetTopItem() != top)
        Fail(u"The two rows of the drag are not in view together.");
    window_.Drag(start.point, end.point);
}

void UiList::Expand(const UiRow& row, bool expanded) const
{
    auto& tree = window_.As<CTreeListBase>();
    const int index = RowIndex(row);
    // Called for its scrolling alone, so that the button's rectangle is read where the row now
    // stands.
    Spot(index, tree.GetTreeColumn());
    os::Rect button;
    // A row without a button fails here even if it is already in the state asked for.
    if (!tree.GetExpandButtonRect(index, button))
        Fail(CString::Format(u"Row %d has no button.", index));
    if (tree.IsItemExpanded(index) != expanded)
        window_.Click(button.Center());
}

bool UiList::OpenEditor(const UiRow& row, const UiColumn& column) const
{
    Click(row, column);
    UiDriver::Press(u"F2");
    // The click or the key may have closed the window, so IsOpen has to be asked before the list
    // is touched.
    if (!window_.IsOpen() || !Get().IsEditing())
        return false;
    // F2 leaves the caret after the text; what is typed next replaces it, as it does in a cell typed into.
    if (const auto* combo = dynamic_cast<const os::ComboBox*>(os::Window::GetFocused()); !combo || combo->IsEditable())
        UiDriver::Press(u"Ctrl+A");
    return window_.IsOpen() && Get().IsEditing();
}

bool UiList::IsEditable(const UiRow& row, const UiColumn& column) const
{
    if (!OpenEditor(row, column))
        return false;
    LeaveEditor(Get());
    return true;
}

UiWindow UiList::RequireEditor(const UiRow& row, const UiColumn& column) const
{
    if (!OpenEditor(row, column))
        Fail(CString::Format(u"No editor opens in row %d, column %s.", Get().GetFocusRow(), FocusedColumn()));
    // While a cell is being edited the focus is in its editor, so the focused window stands for
    // it.
    return *os::Window::GetFocused();
}

void UiList::Type(const UiRow& row, const UiColumn& column, const CString& text) const
{
    RequireEditor(row, column);
    // Clears the selected text by itself, so that an empty `text` empties the cell; typing nothing
    // would leave the old text.
    UiDriver::Press(u"Backspace");
    UiDriver::Type(text);
    UiDriver::Press(u"Enter");
}

void UiList::Choose(const UiRow& row, const UiColumn& column, const CString& choice) const
{
    RequireEditor(row, column).Choose(choice);
}

UiList::Texts UiList::Choices(const UiRow& row, const UiColumn& column) const
{
    // Read before the editor is left, since its items may go with it.
    const Texts choices = RequireEditor(row, column).Items();
    LeaveEditor(Get());
    return choices;
}

// RowIndex throws if no row has the text, so the search in that row succeeds: a name in column 0
// gives column 1.
UiColumn UiList::ValueOf(const CString& name) const { return FindCellInRow(Get(), RowIndex(name), name) + 1; }
