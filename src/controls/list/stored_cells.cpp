/*
 * Keeps the cells of each row and answers the list's cell queries from them. MakeCells gives a row
 * a blank cell that rows made alike share, and EditCell replaces it with the row's own cells at
 * the first write. Getters go through FindCell, which creates nothing, and several fall back to
 * the column or the base class where the cell leaves a property unset. Cell setters go through
 * ChangeCell, which edits and then asks for a repaint; the tool tip belongs to the row and
 * bypasses both.
 */
#include "controls/list/stored_cells.h"

#include "controls/tree/tree_list_ctrl_data.h"

namespace tabrin::listctrl {

// The count is fixed here: columns added to the list later have no cell in this row until this is
// called again.
void CListRow::ResetCells(int count, std::shared_ptr<const CListSubItem> blank)
{
    cellCount_ = count;
    blank_ = std::move(blank);
    cells_.clear();
}

const CListSubItem* CListRow::FindCell(int column) const
{
    if (column < 0 || column >= cellCount_)
        return nullptr;
    return cells_.empty() ? blank_.get() : &cells_[column];
}

CListSubItem* CListRow::EditCell(int column)
{
    if (!FindCell(column))
        return nullptr;
    // The first write copies the blank into every column, not just this one, because FindCell
    // indexes cells_ directly once it is not empty. In a row of six columns, writing column 2
    // creates six cells, five of them still equal to the blank.
    if (cells_.empty())
        cells_.assign(cellCount_, *blank_);
    return &cells_[column];
}

template <class List>
const CListSubItem* StoredCells<List>::FindCell(int row, int column) const
{
    const CListRow* found = FindRow(row);
    return found ? found->FindCell(column) : nullptr;
}

template <class List>
void StoredCells<List>::MakeCells(CListRow& row, const CString& text, int image, CellFormat format, CellFlags flags)
{
    const ListColours& colours = this->GetColours();
    // Validated before the comparison, since blank_ holds validated flags; a raw value that
    // validation changes would not match, and each such row would get a new blank.
    flags = List::ValidateFlags(flags);
    // Only the last blank is remembered: rows made with formats A, A, B, A need three blanks, the
    // first two rows sharing one. Earlier rows keep theirs through the shared pointer, and with it
    // the colours that the list had when they were made.
    if (!blank_ || blank_->format != format || blank_->flags != flags || blank_->back != colours.background ||
        blank_->textColour != colours.itemText) {
        blank_ = std::make_shared<CListSubItem>(
            CListSubItem{.format = format, .flags = flags, .back = colours.background, .textColour = colours.itemText});
    }
    row.ResetCells(this->GetColumnCount(), blank_);
    // Without a text or an image the row stays on the shared blank and holds no cells of its own.
    if (text.IsEmpty() && image == kNone)
        return;
    if (CListSubItem* first = row.EditCell(0)) {
        first->text = text;
        first->image = image;
    }
}

template <class List>
CString StoredCells<List>::GetItemText(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    return cell ? cell->text : CString();
}

template <class List>
int StoredCells<List>::GetItemImage(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    return cell ? cell->image : kNone;
}

template <class List>
CListArray<int> StoredCells<List>::GetItemImageList(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    return cell ? cell->images : CListArray<int>();
}

template <class List>
CellFormat StoredCells<List>::GetItemFormat(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    if (!cell)
        return CellFormat::Plain;
    // Plain stands for unset, so a cell cannot ask for Plain in a column that has another format.
    return cell->format == CellFormat::Plain ? this->GetColumnFormat(column) : cell->format;
}

template <class List>
CellFlags StoredCells<List>::GetItemFlags(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    if (!cell)
        return CellFlags::None;
    return cell->flags == CellFlags::None ? this->GetColumnFlags(column) : cell->flags;
}

template <class List>
int StoredCells<List>::GetItemFloatDot(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    if (!cell)
        return 0;
    // A negative number means unset; zero is a real setting and is kept.
    return cell->decimals < 0 ? this->GetColumnFloatDot(column) : cell->decimals;
}

template <class List>
bool StoredCells<List>::GetItemComboList(int row, int column, CListArray<CString>& list) const
{
    const CListSubItem* cell = FindCell(row, column);
    if (!cell)
        return false;
    // The caller's list is overwritten even if the cell has no choices: it is then emptied and
    // handed to the column to fill.
    list = cell->comboList;
    return !list.empty() || this->GetColumnComboList(column, list);
}

template <class List>
os::Font StoredCells<List>::GetItemFont(int row, int column) const
{
    const CListSubItem* cell = FindCell(row, column);
    return cell && cell->font ? *cell->font : List::GetItemFont(row, column);
}

template <class List>
bool StoredCells<List>::GetItemColours(int row, int column, os::Color& back, os::Color& text) const
{
    const CListSubItem* cell = FindCell(row, column);
    if (!cell)
        return false;
    back = cell->back;
    text = cell->textColour;
    return true;
}

template <class List>
CString StoredCells<List>::GetItemToolTip(int row, int) const
{
    const CListRow* found = FindRow(row);
    return found ? found->toolTip : CString();
}

template <class List>
bool StoredCells<List>::SetItemToolTip(int row, const CString& text)
{
    CListRow* found = FindRow(row);
    if (found)
        found->toolTip = text;
    return found != nullptr;
}

template <class List>
template <class Change>
bool StoredCells<List>::ChangeCell(int row, int column, Change change)
{
    CListRow* found = FindRow(row);
    CListSubItem* cell = found ? found->EditCell(column) : nullptr;
    if (!cell)
        return false;
    // EditCell has given the row its own cells by now, so the change does not reach the shared
    // blank or the other rows that read it.
    change(*cell);
    this->Invalidate();
    return true;
}

template <class List>
bool StoredCells<List>::SetItemText(int row, int column, const CString& text)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) { cell.text = text; });
}

template <class List>
bool StoredCells<List>::SetItemImage(int row, int column, int image)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) { cell.image = image; });
}

template <class List>
bool StoredCells<List>::SetItemImageList(int row, int column, CListArray<int> images)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) { cell.images = std::move(images); });
}

template <class List>
bool StoredCells<List>::SetItemFormat(int row, int column, CellFormat format, CellFlags flags)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) {
        cell.format = format;
        cell.flags = flags;
    });
}

template <class List>
bool StoredCells<List>::SetItemFormat(int row, int column, CellFormat format, CellFlags flags,
                                      CListArray<CString> comboList)
{
    return SetItemFormat(row, column, format, flags) &&
           ChangeCell(row, column, [&](CListSubItem& cell) { cell.comboList = std::move(comboList); });
}

template <class List>
bool StoredCells<List>::SetItemFont(int row, int column, const os::Font& font)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) { cell.font = font; });
}

template <class List>
bool StoredCells<List>::SetItemColours(int row, int column, os::Color back, os::Color text)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) {
        cell.back = back;
        cell.textColour = text;
    });
}

template <class List>
bool StoredCells<List>::SetItemFloatDot(int row, int column, int decimals)
{
    return ChangeCell(row, column, [&](CListSubItem& cell) { cell.decimals = decimals; });
}

// The template bodies are in this source file, not in the header, so a further list type needs its
// own instantiation here to link.
template class StoredCells<CListImpl>;
template class StoredCells<CTreeListImpl<CTreeListNode>>;

} // namespace tabrin::listctrl
