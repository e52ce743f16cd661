// Rows that keep their own cells, and the cell operations that the flat list and the tree list share over them.
#pragma once

#include "platform/grid/list_impl.h"

namespace tabrin::listctrl {

// One cell. A format, flags, combo list or decimals left as they are here mean "as the column".
struct CListSubItem {
    CString text;
    int image = kNone;
    CellFormat format = CellFormat::Plain;
    CellFlags flags = CellFlags::None;
    CListArray<CString> comboList;
    std::optional<os::Font> font;
    os::Color back = os::kNoColor;
    os::Color textColour = os::kNoColor;
    CListArray<int> images;
    int decimals = -1;
};

// The cells of one row: as many as the list had columns when it was added.
class CListRow {
public:
    virtual ~CListRow() = default;

    // Until one of them is written they all read as `blank`, and take no room.
    void ResetCells(int count, std::shared_ptr<const CListSubItem> blank);
    // Null for a column that the row does not have.
    const CListSubItem* FindCell(int column) const;
    CListSubItem* EditCell(int column);

    CString toolTip;

protected:
    CListRow() = default;
    CListRow(const CListRow&) = default;
    CListRow& operator=(const CListRow&) = default;

private:
    int cellCount_ = 0;
    std::shared_ptr<const CListSubItem> blank_;
    std::vector<CListSubItem> cells_;
};

// A cell that does not exist gives the neutral answer, and a setter then answers false. A change shows with the next
// paint.
template <class List>
class StoredCells : public List {
public:
    CString GetItemText(int row, int column) const override;
    int GetItemImage(int row, int column) const override;
    CListArray<int> GetItemImageList(int row, int column) const override;
    CellFormat GetItemFormat(int row, int column) const override;
    CellFlags GetItemFlags(int row, int column) const override;
    int GetItemFloatDot(int row, int column) const override;
    bool GetItemComboList(int row, int column, CListArray<CString>& list) const override;
    os::Font GetItemFont(int row, int column) const override;
    bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const override;
    // One text for the whole row.
    CString GetItemToolTip(int row, int column) const override;

    bool SetItemText(int row, int column, const CString& text) override;
    bool SetItemImage(int row, int column, int image);
    bool SetItemImageList(int row, int column, CListArray<int> images);
    bool SetItemFormat(int row, int column, CellFormat format, CellFlags flags = CellFlags::None);
    bool SetItemFormat(int row, int column, CellFormat format, CellFlags flags, CListArray<CString> comboList);
    bool SetItemFont(int row, int column, const os::Font& font);
    bool SetItemColours(int row, int column, os::Color back, os::Color text);
    bool SetItemFloatDot(int row, int column, int decimals);
    bool SetItemToolTip(int row, const CString& text);

protected:
    // Null outside the rows.
    virtual CListRow* FindRow(int row) const = 0;
    const CListSubItem* FindCell(int row, int column) const;
    // Gives a new row one cell for each column, in the list's colours; the first takes the text and the image.
    void MakeCells(CListRow& row, const CString& text, int image, CellFormat format, CellFlags flags);

private:
    template <class Change>
    bool ChangeCell(int row, int column, Change change);

    std::shared_ptr<const CListSubItem> blank_; // that of the row made last
};

} // namespace tabrin::listctrl
