// The grid window that every list is built on. It stores no rows: it asks its virtual getters for the cells in view.
#pragma once

#include "platform/grid/list_types.h"
#include "platform/grid/row_selection.h"
#include "platform/os/image.h"
#include "platform/os/window.h"

#include <functional>
#include <memory>
#include <optional>

namespace tabrin::listctrl {

class ListEditing;
class ListMouse;
class ListPainter;
class RowLooks;
class WrappedHeights;

// The colours in which rows are drawn. Every paint takes them from the theme.
struct ListColours {
    os::Color background;
    os::Color itemText;
    os::Color selectedItem; // mixed half and half with the colour of a selected cell
    os::Color selectedText;
    os::Color itemFocus;
    os::Color grid;
    os::Color headerShadow;
};

// One cell about to be drawn. Its ground has been filled with `back`.
struct CellPaint {
    int row;
    int column;
    os::Rect rect;
    CellFormat format;
    CellFlags flags;
    os::Color back;
    os::Color text;
    bool listFocused;
    bool selected;
    bool focusedCell;
};

struct BackgroundPicture {
    os::Image image;
    bool tiled = false; // or else centred
    bool onlyWhenEmpty = false;
};

// Follows the open cell editor, for a popup of suggestions.
class IEditorKeyHook {
public:
    virtual ~IEditorKeyHook() = default;

    // Sees every key first; true keeps it from the editor. The hook may end the edit.
    virtual bool OnEditorKey(CListImpl& list, const os::KeyEvent& key) = 0;
    // The user has changed the text, the character that opened the editor included.
    virtual void OnEditorTextChanged(CListImpl& list) = 0;
    virtual void OnEditorClosed(CListImpl& list) = 0;
};

// Rows and columns count from 0, and columns stay in the order in which they were added. One that is out of range gives
// the neutral answer and changes nothing. Columns and settings may be given before Create.
class CListImpl : public os::Window {
public:
    static constexpr int kItemHeight = 24;

    CListImpl();
    ~CListImpl() override;

    // The owner's ear; answers true to refuse. It may open dialogs, refill the list or destroy it. A list widget has
    // listeners instead, and hears through NotifyOwner.
    std::function<bool(CListNotify&)> onNotify;
    // Hears of text typed into the focused cell when no editor opens there, so that the user can be told why.
    std::function<void(int row, int column)> onTypingRefused;

    // ---- The data, which a derived class supplies. By default there are no rows and a cell is as its column.

    virtual int GetItemCount() const { return 0; }
    virtual CString GetItemText(int row, int column) const;
    // What the editor starts with; by default GetItemText.
    virtual CString GetItemEditText(int row, int column) const;
    // Indexes into the image list; the pictures stand before the text, GetItemImage's first.
    virtual int GetItemImage(int row, int column) const;
    virtual CListArray<int> GetItemImageList(int row, int column) const;
    virtual CellFormat GetItemFormat(int row, int column) const;
    virtual CellFlags GetItemFlags(int row, int column) const;
    virtual int GetItemFloatDot(int row, int column) const;
    virtual bool GetItemComboList(int row, int column, CListArray<CString>& list) const;
    virtual os::Font GetItemFont(int row, int column) const;
    // The colours come in as the list's own; false when they were left alone.
    virtual bool GetItemColours(int row, int column, os::Color& back, os::Color& text) const;
    // Shown when the mouse rests on the cell. Without one, a text that does not fit is shown in full.
    virtual CString GetItemToolTip(int row, int column) const;
    // Receives an accepted edit; by default nothing is stored.
    virtual bool SetItemText(int row, int column, const CString& text);
    // For a click on a new column's header and on the same one again, once ShowHeaderSort is on.
    virtual void SortItems(int column, bool ascending);
    virtual void ReverseItems();

    // The position of the cell's text in its combo list, or kNone; an index outside the list sets the empty text.
    int GetItemComboIndex(int row, int column) const;
    bool SetItemComboIndex(int row, int column, int index);
    bool HasItem(int row) const { return row >= 0 && row < GetItemCount(); }

    // A derived class calls these after it has appended rows, removed one or removed all. They take constant time and
    // report nothing; an open editor whose row may have moved is cancelled.
    bool AddItem();
    virtual bool DeleteItem(int row);
    virtual bool DeleteAllItems();

    // ---- Columns

    // Both answer the new column's index. The short form aligns the caption as the cells.
    int AddColumn(const CString& text, int width, CellFormat format = CellFormat::Plain,
                  CellFlags flags = CellFlags::None);
    int AddColumn(CListColumn column);
    void DeleteAllColumns();
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    bool HasColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    // A default record for a column that is out of range.
    const CListColumn& GetColumn(int column) const;
    // The first column with this caption, or else with this tag, or kNone.
    int GetColumnIndex(const CString& text) const;

    const CString& GetColumnText(int column) const { return GetColumn(column).text; }
    const CString& GetColumnTag(int column) const { return GetColumn(column).tag; }
    int GetColumnWidth(int column) const { return GetColumn(column).width; }
    int GetColumnData(int column) const { return GetColumn(column).data; }
    int GetColumnImage(int column) const { return GetColumn(column).image; }
    CellFormat GetColumnFormat(int column) const { return GetColumn(column).format; }
    CellFlags GetColumnFlags(int column) const { return GetColumn(column).flags; }
    int GetColumnFloatDot(int column) const { return GetColumn(column).decimals; }
    bool GetColumnComboList(int column, CListArray<CString>& list) const;
    // The bands of a group path, outermost first.
    static CListArray<CString> GetColumnGroupArray(const CString& group);

    virtual bool SetColumnWidth(int column, int width);
    void SetColumnTag(int column, const CString& tag);
    void SetColumnData(int column, int data);
    void SetColumnImage(int column, int headerImage);
    void SetColumnTextColour(int column, os::Color colour);
    void SetColumnFormat(int column, CellFormat format, CellFlags flags = CellFlags::None);
    void SetColumnFormat(int column, CellFormat format, CellFlags flags, const CListArray<CString>& comboList);
    // Wraps the column's texts; each row then takes the height that its texts need.
    void SetColumnAutoNewLine(int column, bool wrap);
    // As wide as the caption and the texts of the rows around those in view.
    void AutoSizeColumn(int column);
    void AutoSizeAllColumn();

    // The last of the columns that do not scroll, or kNone.
    int GetFixedColumn() const { return fixedColumn_; }
    void SetFixedColumn(int column);
    // Keeps one alignment.
    static CellFlags ValidateFlags(CellFlags flags);

    // ---- Settings

    void ShowHeader(bool show);
    bool IsHeaderShown() const { return showHeader_; }
    // Lets a click on the header sort the rows; off at first.
    void ShowHeaderSort(bool show);
    bool IsHeaderSortShown() const { return showHeaderSort_; }
    int GetSortColumn() const { return sortColumn_; }
    bool IsSortAscending() const { return sortAscending_; }
    // Off at first, except in a tree.
    void SetSingleSelect(bool single) { singleSelect_ = single; }
    bool IsSingleSelect() const { return singleSelect_; }
    // Whether the focus marks a cell and moves cell by cell; on at first.
    void SetFocusSubItem(bool byCell);
    bool IsFocusSubItem() const { return focusSubItem_; }
    // Keeps a row with wrapped texts from growing beyond this height; the work views allow 40 pixels.
    void LimitRowHeight(int height);
    void SetImageList(const os::ImageList& images);
    const os::ImageList& GetImageList() const { return images_; }
    static const os::ImageList& GetHeaderImageList();
    void SetBorder(bool border);
    bool HasBorder() const { return border_; }
    void SetBackgroundPicture(BackgroundPicture picture);
    const BackgroundPicture& GetBackgroundPicture() const { return picture_; }
    ListColours& GetColours() { return colours_; }
    const ListColours& GetColours() const { return colours_; }

    // ---- Selection and focus

    // Selects the row, focuses its cell (kNone: in the column that has the focus), scrolls it into view and reports
    // it. Shift and Control act as with a click. An open editor is committed first. False when refused.
    bool SelectItem(int row, int column = kNone, os::Modifiers modifiers = {});
    void SelectAllItems();
    // Selects exactly those of the rows that the list has, with the focus on one of them, as one reported change.
    // False when refused or when the focus row is not among them.
    bool SelectItems(const CListArray<int>& rows, int focusRow, int column = kNone);
    // Moves the focus alone and reports nothing.
    bool SetFocusItem(int row, int column = kNone);
    // Leaves no row selected or focused, cancels an open editor and reports nothing.
    void ResetSelected();
    bool IsSelected(int row) const { return HasItem(row) && selection_.Contains(row); }
    // The first selected row, or kNone.
    int GetSelectedItem() const;
    CListArray<int> GetSelectedItems() const;
    int GetSelectedCount() const { return selection_.GetCount(); }
    // False, with kNone for both, when no row has the focus.
    bool GetFocusItem(int& row, int& column) const;
    int GetFocusRow() const { return HasItem(focusRow_) ? focusRow_ : kNone; }
    int GetFocusColumn() const;

    // ---- Geometry, in client coordinates

    int GetItemHeight() const { return kItemHeight; }
    // Of one row, and of the rows from `first` up to but not including `end`.
    int GetRowHeight(int row) const;
    int GetItemHeightOfSpecify(int first, int end) const;
    // One item height more for each level of groups; 0 while the header is hidden.
    int CalcHeaderHeight() const;
    int GetTotalWidth() const { return columnEdges_.back(); }
    int GetFrozenWidth() const { return columnEdges_[fixedColumn_ + 1]; }
    int GetColumnLeft(int column) const;
    int GetTopItem() const;
    // How far the columns that are not frozen have moved to the left.
    int GetHorizontalOffset() const;
    // The number of whole rows in view, at least 1.
    int GetPageSize() const;

    // False when the row is not in view. For kNone the rectangle is the whole row.
    bool GetItemRect(int row, int column, os::Rect& rect) const;
    virtual bool GetItemEditRect(int row, int column, os::Rect& rect) const;
    // The column's part of the header.
    bool GetColumnRect(int column, os::Rect& rect) const;
    // False, with kNone for both, off the rows; beside the last column it is a hit with column kNone.
    bool HitTest(os::Point point, int& row, int& column) const;
    bool HitTestHeader(os::Point point, int& column) const;
    // On the screen, for the last right click: at the mouse, or at the focused cell for the menu key.
    os::Point GetContextMenuPoint() const;

    void EnsureItemVisible(int row, int column = kNone);
    void EnsureColumnVisible(int column);
    void SetTopItem(int row);
    void SetHorizontalOffset(int offset);
    // Brings the scroll bars up to date now; every paint does so too.
    void ResetScrollBars();

    // ---- Editing. An editor is a direct child of the list, and the edit ends as soon as it loses the focus.

    // Opens the cell's editor as F2 does; false when it has none or the owner refuses.
    bool EditItem(int row, int column);
    bool IsEditing() const;
    CString GetEditorText() const;
    // False when the owner refused the text.
    bool CommitEdit();
    void CancelEdit();
    // Commits the editor that has the focus, in whichever list; for commands that do not take the focus.
    static void CommitOpenEditor();
    // Not owned; null removes it.
    void SetEditorKeyHook(IEditorKeyHook* hook);

    // ---- Drawing; see also ListPainter.

    // One whole row in the current colours, with its first column at the rectangle's left edge.
    void DrawItem(os::DeviceContext& dc, int row, const os::Rect& rect);
    // The pictures, the text or the check box, and the mark of the focus.
    virtual void DrawSubItem(os::DeviceContext& dc, const CellPaint& cell);
    // Answers true when it has drawn the cell.
    virtual bool DrawCustomItem(os::DeviceContext& dc, const CellPaint& cell);
    static void DrawSortArrow(os::DeviceContext& dc, const os::Rect& rect, bool ascending);
    // The text as it is drawn, the part of the cell's width that is not for it, and whether the cell shortens it.
    CString GetItemShownText(int row, int column, CellFlags flags) const;
    int GetItemOtherWidth(int row, int column) const;
    bool IsItemTextCut(int row, int column) const;
    // The header column under the mouse when a click would sort by it, or else that of the focused cell.
    int GetHighlightedColumn() const;
    // The band that the user is pulling over the rows.
    std::optional<os::Rect> GetSelectionFrame() const;

    // ---- Following a change of values

    // Remembers how each row in view was drawn, at some cost to every paint; off at first.
    void FollowRowLooks(bool follow);
    // Repaints the rows in view that would be drawn otherwise now than at the last paint: for a change of values,
    // which leaves the rows where they are. Without FollowRowLooks, or when the number of rows has changed, it repaints
    // the whole list.
    void InvalidateChangedRows();

protected:
    // When the window has been created, and when it is being destroyed.
    virtual bool Initialise() { return true; }
    virtual void FinalRelease() {}
    // The user has begun to drag the selected rows; answers true when it has run a drag. Otherwise the mouse selects.
    virtual bool DragItem() { return false; }
    // The room that a tree takes at the left of a cell.
    virtual int GetItemIndent(int row, int column) const;
    // Every notification goes to the owner here; true refuses. By default it goes to onNotify.
    virtual bool NotifyOwner(CListNotify& notification);
    // All that the row's cells show, as one number. A derived list that draws more mixes that in.
    virtual std::size_t LookOfRow(int row) const;

    void OnCreate() override;
    void OnDestroy() override;
    bool OnPaint(os::DeviceContext& dc) override;
    void OnSize(os::Size size) override;
    void OnScroll(os::Orientation bar, int position) override;
    bool OnMouseDown(const os::MouseEvent& event) override;
    bool OnMouseUp(const os::MouseEvent& event) override;
    bool OnMouseDoubleClick(const os::MouseEvent& event) override;
    bool OnMouseMove(const os::MouseEvent& event) override;
    void OnMouseLeave() override;
    bool OnMouseWheel(const os::WheelEvent& event) override;
    bool OnContextMenu(const os::ContextMenuEvent& event) override;
    bool OnKeyDown(const os::KeyEvent& event) override;
    bool OnTextInput(const CString& text) override;
    void OnSetFocus(os::Window* previous) override;
    void OnKillFocus(os::Window* next) override;

private:
    friend class ListEditing;
    friend class ListKeyboard;
    friend class ListMouse;
    friend class ListPainter;

    // After Destroyed, nothing of the list may be touched.
    enum class Reply { Accepted, Refused, Destroyed };
    Reply Notify(ListNotification code, int row, int column, const CString& oldText = {}, const CString& newText = {});
    std::weak_ptr<void> Watch() const { return lifetime_; }

    template <class Value>
    void SetColumnMember(int column, Value CListColumn::*member, const Value& value);
    void ColumnsChanged();
    void ViewChanged();
    bool IsSortable(int column) const;
    void SortByHeader(int column);
    // The next column that is not hidden, in the direction of `step`, or kNone.
    int NextShownColumn(int column, int step) const;
    int GetColumnAt(int x) const;
    int GetBodyHeight() const;
    // The top row of the view that has `row` as its last whole row.
    int TopItemShowing(int row) const;
    // The height that a text needs in a wrapped column.
    int GetWrappedHeight(int row, int column) const;
    CListArray<int> GetAllItemImages(int row, int column) const;
    void PlaceInputMethod();
    void SetScrollRanges();

    // What the user does is reported only when it changes something, and does not scroll by itself.
    enum class Origin { Program, User };
    Reply MoveSelection(int row, int column, os::Modifiers modifiers, Origin origin);
    RowSelection SelectionAfterClick(int row, os::Modifiers modifiers) const;
    Reply ChangeSelection(RowSelection selection);

    std::shared_ptr<void> lifetime_;
    std::vector<CListColumn> columns_;
    std::vector<int> columnEdges_{0}; // running sums of the widths
    std::vector<int> wrappedColumns_;
    int groupLevels_ = 0;
    int fixedColumn_ = kNone;
    int sortColumn_ = kNone;
    bool sortAscending_ = true;

    bool showHeader_ = true;
    bool showHeaderSort_ = false;
    bool singleSelect_ = false;
    bool focusSubItem_ = true;
    bool border_ = false;
    int rowHeightLimit_ = 0;
    os::ImageList images_;
    BackgroundPicture picture_;
    ListColours colours_;

    RowSelection selection_;
    int focusRow_ = kNone;
    int focusColumn_ = 0;
    int anchorRow_ = kNone;
    bool reportingSelection_ = false;

    // The first two are clamped when they are read, so that a list that is emptied and refilled stays where it was.
    int topItem_ = 0;
    int horizontalOffset_ = 0;
    os::Rect inputPlace_;
    int rowToReveal_ = kNone; // asked for before the list had a size

    std::unique_ptr<WrappedHeights> heights_;
    std::unique_ptr<ListEditing> editing_;
    std::unique_ptr<ListMouse> mouse_;
    std::unique_ptr<RowLooks> looks_; // while the rows' looks are followed
};

} // namespace tabrin::listctrl
