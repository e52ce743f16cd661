// A list as a person sees and uses it; for tests that have a UiDriver.
//
//     UiList tree = UiList::In(MainWindow(), "序号");
//     tree.Type("主控通信楼", "序号", "2");
//     EXPECT_EQ(tree.Cell("主控通信楼", "序号"), "2");
//
// Columns are named by their captions ("组|名称" for one under a band) or their fields. The list is scrolled to
// whatever is to be clicked. What cannot be found or used throws, which fails the test.
#pragma once

#include "platform/grid/list_impl.h"
#include "support/ui_driver.h"

// A row: by its position, or as the first, or a later one, that has a cell with this text, blanks aside.
struct UiRow {
    UiRow(int position) : position(position) {}
    UiRow(const char* text) : text(text) {}
    UiRow(const char16_t* text) : text(text) {}
    UiRow(CString text, int skipped = 0) : text(std::move(text)), skipped(skipped) {}

    std::optional<int> position;
    CString text;
    int skipped = 0;
};

// A column: by its position or its name; by default the first in which a click only selects.
struct UiColumn {
    UiColumn() = default;
    UiColumn(int position) : position(position) {}
    UiColumn(const char* name) : name(name) {}
    UiColumn(const char16_t* name) : name(name) {}
    UiColumn(CString name) : name(std::move(name)) {}

    std::optional<int> position;
    CString name;
};

class UiList {
public:
    using Texts = std::vector<CString>;

    UiList(const tabrin::listctrl::CListImpl& list) : window_(list) {}
    // The first visible list in the window that has this column, or a later one.
    static UiList In(const UiWindow& window, const CString& column, int skipped = 0);

    tabrin::listctrl::CListImpl& Get() const { return window_.As<tabrin::listctrl::CListImpl>(); }
    tabrin::listctrl::CListImpl* operator->() const { return &Get(); }
    const UiWindow& Window() const { return window_; }

    int RowCount() const { return Get().GetItemCount(); }
    bool HasRow(const CString& text) const;
    int RowIndex(const UiRow& row) const;
    int ColumnIndex(const UiColumn& column) const;
    // Of the columns that are not hidden.
    Texts Captions() const;
    CString Cell(const UiRow& row, const UiColumn& column) const;
    Texts Row(const UiRow& row) const;
    Texts Column(const UiColumn& column) const;
    // That column's texts of the selected rows.
    Texts Selected(const UiColumn& column) const;
    // The text of the focused cell, and the caption of its column.
    CString FocusedCell() const;
    CString FocusedColumn() const;

    // A point in the cell, which is scrolled into view.
    UiSpot Spot(const UiRow& row, const UiColumn& column = {}) const;
    // A click also ticks a check box and follows a link.
    void Click(const UiRow& row, const UiColumn& column = {}, os::Modifiers modifiers = {}) const;
    void DoubleClick(const UiRow& row, const UiColumn& column = {}) const;
    void RightClick(const UiRow& row, const UiColumn& column = {}) const;
    void ClickHeader(const UiColumn& column) const;
    void RightClickHeader(const UiColumn& column) const;
    // Clicks the first row and the others with Ctrl.
    void Select(const std::vector<UiRow>& rows) const;
    void Drag(const UiRow& from, const UiRow& to) const;
    // Clicks the row's button unless it is in that state already.
    void Expand(const UiRow& row, bool expanded = true) const;
    void Collapse(const UiRow& row) const { Expand(row, false); }

    // Clicks the cell, presses F2 and selects the text with Ctrl+A; true when its editor is now open.
    bool OpenEditor(const UiRow& row, const UiColumn& column) const;
    // Opens the editor and leaves it again with Esc.
    bool IsEditable(const UiRow& row, const UiColumn& column) const;
    // Types over the cell's text and presses Enter. Both throw when no editor opens.
    void Type(const UiRow& row, const UiColumn& column, const CString& text) const;
    void Choose(const UiRow& row, const UiColumn& column, const CString& choice) const;
    // What the cell's drop-down offers.
    Texts Choices(const UiRow& row, const UiColumn& column) const;

    // In a list of names and values, the column to the right of the cell with this text:
    // list.Type("单重", list.ValueOf("单重"), "12").
    UiColumn ValueOf(const CString& name) const;

private:
    UiWindow RequireEditor(const UiRow& row, const UiColumn& column) const;
    os::Point HeaderPoint(const UiColumn& column) const;

    UiWindow window_;
};
