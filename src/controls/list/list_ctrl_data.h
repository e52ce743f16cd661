// The flat list that keeps its rows: dialogs fill it cell by cell and read a datum back from each row.
#pragma once

#include "controls/list/stored_cells.h"

#include <cstdint>

namespace tabrin::listctrl {

extern template class StoredCells<CListImpl>;

// All that does not depend on the type of the datum; use CListCtrlData.
class CListRows : public StoredCells<CListImpl> {
public:
    ~CListRows() override;

    int GetItemCount() const override { return static_cast<int>(rows_.size()); }
    bool DeleteItem(int row) override;
    bool DeleteAllItems() override;
    // By the texts in natural order, and always ascending: the other order is ReverseItems'.
    void SortItems(int column, bool ascending) override;
    void ReverseItems() override;

protected:
    CListRow* FindRow(int row) const final;
    // Answers its index.
    int AppendRow(std::unique_ptr<CListRow> row);

private:
    std::vector<std::unique_ptr<CListRow>> rows_;
};

template <class T>
struct CListItem : CListRow {
    T data{};
};

// T is a record, which the list copies, or a pointer to something that it does not own.
template <class T>
class CListCtrlData : public CListRows {
public:
    // Appends a row whose first cell has the text and the image, and answers its index; kNone without columns.
    int AddItem(const CString& text, int image = kNone, CellFormat format = CellFormat::Plain,
                CellFlags flags = CellFlags::None)
    {
        if (GetColumnCount() == 0)
            return kNone;
        auto item = std::make_unique<CListItem<T>>();
        MakeCells(*item, text, image, format, flags);
        return AppendRow(std::move(item));
    }
    int AddItem(const CListItem<T>& item) { return AppendRow(std::make_unique<CListItem<T>>(item)); }

    // These copy, and answer false for a row or a cell that does not exist.
    bool GetItem(int row, CListItem<T>& item) const { return CopyOut(ItemAt(row), item); }
    bool GetItem(int row, int column, CListSubItem& cell) const { return CopyOut(FindCell(row, column), cell); }
    bool GetItemData(int row, T& data) const { return CopyOut(DataAt(row), data); }
    bool SetItemData(int row, T data)
    {
        T* stored = DataAt(row);
        if (stored)
            *stored = std::move(data);
        return stored != nullptr;
    }
    // A default datum, so a null pointer, outside the rows.
    T GetItemData(int row) const { return DataAt(row) ? *DataAt(row) : T{}; }

private:
    CListItem<T>* ItemAt(int row) const { return static_cast<CListItem<T>*>(FindRow(row)); }
    T* DataAt(int row) const { return ItemAt(row) ? &ItemAt(row)->data : nullptr; }

    template <class Value>
    static bool CopyOut(const Value* source, Value& target)
    {
        if (source)
            target = *source;
        return source != nullptr;
    }
};

// For rows that carry a number or nothing.
class CListCtrl : public CListCtrlData<std::uintptr_t> {};

} // namespace tabrin::listctrl
