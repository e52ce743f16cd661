// The list's life, its default answers, its settings and the routing of its window's events.
#include "platform/grid/list_impl.h"

#include "platform/grid/list_editing.h"
#include "platform/grid/list_keyboard.h"
#include "platform/grid/list_mouse.h"
#include "platform/grid/list_painter.h"
#include "platform/grid/row_looks.h"
#include "platform/grid/wrapped_heights.h"
#include "platform/os/icons.h"
#include "platform/toolkit/graphics/theme.h"

#include <algorithm>

namespace tabrin::listctrl {

// The helpers are given a list that is still being built; ListEditing just keeps the reference,
// and its constructor must not call into the list.
CListImpl::CListImpl()
    : lifetime_(std::make_shared<bool>()), colours_(ListPainter::ReadColours(rcp::swt::graphics::currentTheme())),
      heights_(std::make_unique<WrappedHeights>()), editing_(std::make_unique<ListEditing>(*this)),
      mouse_(std::make_unique<ListMouse>(*this))
{}

CListImpl::~CListImpl()
{
    // The owner is cut off first, so that nothing below can call it with a list that is half gone.
    // Abandon is used because Cancel would repaint the list and might focus it.
    onNotify = nullptr;
    editing_->Abandon();
    Destroy();
}

CListImpl::Reply CListImpl::Notify(ListNotification code, int row, int column, const CString& oldText,
                                   const CString& newText)
{
    // Taken before the call, because afterwards even reading a member is wrong if the owner has
    // destroyed the list. That is tested before the answer counts, so callers learn Destroyed
    // whatever the owner returned.
    const auto alive = Watch();
    CListNotify notification{this, code, row, column, oldText, newText};
    const bool refused = NotifyOwner(notification);
    if (alive.expired())
        return Reply::Destroyed;
    return refused ? Reply::Refused : Reply::Accepted;
}

bool CListImpl::NotifyOwner(CListNotify& notification)
{
    // True means refused, so a list without an owner allows everything.
    if (!onNotify)
        return false;
    // The owner may replace its ear while it listens.
    const auto owner = onNotify;
    return owner(notification);
}

CString CListImpl::GetItemText(int, int) const { return {}; }

CString CListImpl::GetItemEditText(int row, int column) const { return GetItemText(row, column); }

int CListImpl::GetItemImage(int, int) const { return kNone; }

CListArray<int> CListImpl::GetItemImageList(int, int) const { return {}; }

CellFormat CListImpl::GetItemFormat(int row, int column) const
{
    // Cells take the format of their column. A row that does not exist answers Plain, and likewise
    // no flags and no choices.
    return HasItem(row) ? GetColumnFormat(column) : CellFormat::Plain;
}

CellFlags CListImpl::GetItemFlags(int row, int column) const
{
    return HasItem(row) ? GetColumnFlags(column) : CellFlags::None;
}

int CListImpl::GetItemFloatDot(int, int column) const { return GetColumnFloatDot(column); }

bool CListImpl::GetItemComboList(int row, int column, CListArray<CString>& list) const
{
    return HasItem(row) && GetColumnComboList(column, list);
}

os::Font CListImpl::GetItemFont(int, int) const { return GetFont(); }

bool CListImpl::GetItemColours(int, int, os::Color&, os::Color&) const { return false; }

CString CListImpl::GetItemToolTip(int, int) const { return {}; }

// Stores nothing and only tells whether the cell exists.
bool CListImpl::SetItemText(int row, int column, const CString&) { return HasItem(row) && HasColumn(column); }

void CListImpl::SortItems(int, bool) {}

void CListImpl::ReverseItems() {}

int CListImpl::GetItemIndent(int, int) const { return 0; }

int CListImpl::GetItemComboIndex(int row, int column) const
{
    CListArray<CString> choices;
    if (!GetItemComboList(row, column, choices))
        return kNone;
    // Compares texts, so of two equal choices the first is found, and a cell whose text is not in
    // the list gives kNone.
    const auto chosen = std::ranges::find(choices, GetItemText(row, column));
    return chosen == choices.end() ? kNone : static_cast<int>(chosen - choices.begin());
}

bool CListImpl::SetItemComboIndex(int row, int column, int index)
{
    CListArray<CString> choices;
    // With three choices, index 2 writes the third, while 3 or -1 writes an empty text. A cell
    // without choices is left alone and gives false.
    return GetItemComboList(row, column, choices) &&
           SetItemText(row, column, index >= 0 && index < std::ssize(choices) ? choices[index] : CString());
}

bool CListImpl::AddItem()
{
    Invalidate();
    return true;
}

bool CListImpl::DeleteItem(int row)
{
    if (row < 0 || row > GetItemCount())
        return false;
    // Selection, focus and anchor are row numbers, and those behind the deleted row move up by
    // one. When row 3 goes, a focus on 5 becomes 4; a focus on 3 itself becomes kNone.
    selection_.CloseGap(row);
    for (int* mark : {&focusRow_, &anchorRow_}) {
        if (*mark == row)
            *mark = kNone;
        else if (*mark > row)
            --*mark;
    }
    Invalidate();
    // An open editor is dropped whichever row it is on, since the row number it remembers may now
    // mean another row.
    CancelEdit();
    return true;
}

bool CListImpl::DeleteAllItems()
{
    ResetSelected();
    return true;
}

void CListImpl::ShowHeader(bool show)
{
    showHeader_ = show;
    // The header moves all rows up or down, so more is needed than the plain repaint that suffices
    // for the sort mark.
    ViewChanged();
}

void CListImpl::ShowHeaderSort(bool show)
{
    showHeaderSort_ = show;
    Invalidate();
}

void CListImpl::SetFocusSubItem(bool byCell)
{
    focusSubItem_ = byCell;
    Invalidate();
}

void CListImpl::LimitRowHeight(int height)
{
    rowHeightLimit_ = height;
    ViewChanged();
}

void CListImpl::SetImageList(const os::ImageList& images)
{
    images_ = images;
    Invalidate();
}

const os::ImageList& CListImpl::GetHeaderImageList()
{
    // Built at the first call and shared by all lists. Empty images fill the places before
    // HeaderImage::Unticked, so the unticked box lands on exactly that index and the ticked one
    // right after it.
    static const os::ImageList images = [] {
        const os::ImageList& boxes = CSingleImageLoader::GetListItemsImageList();
        os::ImageList list(boxes.GetImageSize());
        while (list.GetCount() < HeaderImage::Unticked)
            list.Add({});
        for (const bool ticked : {false, true})
            list.Add(boxes.GetImage(ticked));
        return list;
    }();
    return images;
}

void CListImpl::SetBorder(bool border)
{
    border_ = border;
    Invalidate();
}

void CListImpl::SetBackgroundPicture(BackgroundPicture picture)
{
    picture_ = std::move(picture);
    Invalidate();
}

// Switching it on again starts with an empty memory. While it is off, InvalidateChangedRows
// repaints everything.
void CListImpl::FollowRowLooks(bool follow) { looks_ = follow ? std::make_unique<RowLooks>() : nullptr; }

// Repaints only the rows that differ from what was remembered of them. Each visible row is reduced
// to one hash of its look and place, which is compared with the last one and then replaces it.
void CListImpl::InvalidateChangedRows()
{
    if (!looks_)
        return Invalidate();
    const bool sameRows = looks_->rowCount == GetItemCount();
    // With another number of rows, a remembered look may belong to a different row, so all are
    // forgotten.
    if (!sameRows) {
        looks_->Forget();
        looks_->rowCount = GetItemCount();
    }
    const os::Rect client = GetClientRect();
    std::vector<os::Rect> changed;
    int shown = 0;
    int top = CalcHeaderHeight();
    for (int row = GetTopItem(); HasItem(row) && top < client.bottom; ++row, ++shown) {
        const int bottom = top + GetRowHeight(row);
        std::size_t look = LookOfRow(row);
        // The place is part of the look: a row that has only been scrolled must be painted again
        // although its contents are the same.
        RowLooks::Mix(look, static_cast<std::size_t>(top));
        RowLooks::Mix(look, static_cast<std::size_t>(GetHorizontalOffset()));
        if (!looks_->Shows(row, look)) {
            looks_->Remember(row, look);
            changed.push_back({client.left, top, client.right, bottom});
        }
        top = bottom;
    }
    // With 20 rows shown and 3 changed, three strips are repainted; with all 20 changed, the whole
    // window is. An empty list also ends up here, as 0 equals 0, so the area without rows is
    // painted too.
    if (!sameRows || std::ssize(changed) == shown) {
        looks_->isWholeRepaintPending = true;
        return Invalidate();
    }
    for (const os::Rect& row : changed)
        Invalidate(row);
}

bool CListImpl::EditItem(int row, int column) { return editing_->Begin(row, column); }

bool CListImpl::IsEditing() const { return editing_->IsOpen(); }

CString CListImpl::GetEditorText() const { return editing_->GetText(); }

// True also when the list was destroyed by the commit, so a caller that goes on using it has to
// Watch it.
bool CListImpl::CommitEdit() { return editing_->Commit() != Reply::Refused; }

void CListImpl::CancelEdit() { editing_->Cancel(); }

void CListImpl::CommitOpenEditor()
{
    // An editor's window is a child of its list, so the parent of the focused window leads to the
    // list being edited. With any other parent, or no focus at all, nothing happens.
    const os::Window* focused = GetFocused();
    if (auto* list = dynamic_cast<CListImpl*>(focused ? focused->GetParent() : nullptr))
        list->CommitEdit();
}

void CListImpl::SetEditorKeyHook(IEditorKeyHook* hook) { editing_->SetKeyHook(hook); }

int CListImpl::GetHighlightedColumn() const
{
    // A sortable header under the mouse goes before the focused cell, whose column counts only
    // when the focus is by cell.
    if (const int hovered = mouse_->GetHoveredHeaderColumn(); IsSortable(hovered))
        return hovered;
    return focusSubItem_ && HasItem(focusRow_) ? GetFocusColumn() : kNone;
}

std::optional<os::Rect> CListImpl::GetSelectionFrame() const { return mouse_->GetSelectionFrame(); }

os::Point CListImpl::GetContextMenuPoint() const { return mouse_->GetContextMenuPoint(); }

void CListImpl::OnCreate()
{
    SetFocusable(true);
    SetBackground(colours_.background);
    inputPlace_ = {};
    EnableInputMethod(inputPlace_);
    // Comes last, so that it finds the window set up.
    Initialise();
}

// The object can outlive its window. Replacing the pointer makes every earlier Watch expire, while
// the new one serves watchers that come later.
void CListImpl::OnDestroy()
{
    // Whoever is inside a notification learns from this that the window has gone.
    lifetime_ = std::make_shared<bool>();
    reportingSelection_ = false;
    // Abandon leaves the focus and the key hook alone, which a window on its way out must not
    // disturb.
    editing_->Abandon();
    mouse_->Reset();
    FinalRelease();
}

bool CListImpl::OnPaint(os::DeviceContext& dc)
{
    ListPainter(*this, dc, rcp::swt::graphics::currentTheme()).paint();
    return true;
}

void CListImpl::OnSize(os::Size)
{
    ResetScrollBars();
    ViewChanged();
}

void CListImpl::OnScroll(os::Orientation bar, int position)
{
    if (bar == os::Orientation::Vertical)
        SetTopItem(position);
    else
        SetHorizontalOffset(position);
}

bool CListImpl::OnMouseDown(const os::MouseEvent& event)
{
    mouse_->Press(event);
    return true;
}

bool CListImpl::OnMouseUp(const os::MouseEvent& event)
{
    mouse_->Release(event);
    return true;
}

bool CListImpl::OnMouseDoubleClick(const os::MouseEvent& event)
{
    mouse_->DoubleClick(event);
    return true;
}

bool CListImpl::OnMouseMove(const os::MouseEvent& event)
{
    mouse_->Move(event);
    return true;
}

void CListImpl::OnMouseLeave() { mouse_->Leave(); }

bool CListImpl::OnMouseWheel(const os::WheelEvent& event) { return mouse_->Wheel(event); }

bool CListImpl::OnContextMenu(const os::ContextMenuEvent& event)
{
    mouse_->ContextMenu(event);
    return true;
}

bool CListImpl::OnKeyDown(const os::KeyEvent& event)
{
    mouse_->HideTip();
    // The ListKeyboard lasts for one key, so whatever must be remembered between keys belongs in
    // the list.
    return ListKeyboard(*this).Press(event);
}

bool CListImpl::OnTextInput(const CString& text)
{
    // Noted before Begin, which can move the focus. Afterwards onTypingRefused is called only if
    // the list still lives and the same cell has the focus; the life test stands before any use of
    // a member.
    const int row = GetFocusRow();
    const int column = GetFocusColumn();
    const auto alive = Watch();
    const bool opened = editing_->Begin(row, column, {.typed = text});
    // An owner that has moved on has answered otherwise.
    if (!opened && !alive.expired() && onTypingRefused && HasItem(row) && HasColumn(column) && GetFocusRow() == row &&
        GetFocusColumn() == column)
        onTypingRefused(row, column);
    // The text counts as used even if no editor opened.
    return true;
}

void CListImpl::OnSetFocus(os::Window*) { Invalidate(); }

void CListImpl::OnKillFocus(os::Window*) { Invalidate(); }

} // namespace tabrin::listctrl
