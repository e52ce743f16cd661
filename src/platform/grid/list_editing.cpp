/*
 * Takes a cell edit from the owner's consent to the stored text. Begin asks through AskToEdit,
 * opens an editor and hooks itself to the editor's window, whose keys, wheel and loss of focus
 * then arrive here. Commit reads the text, closes the editor and lets HandOver notify the owner
 * around the writing of the cell; Toggle goes from the question straight to HandOver. Nearly every
 * step can run owner code that destroys the list and this object with it, so after
 * Reply::Destroyed no member may be touched.
 */
#include "platform/grid/list_editing.h"

#include "platform/foundation/data_convert.h"
#include "platform/grid/cell_layout.h"
#include "platform/grid/list_keyboard.h"
#include "platform/os/desktop.h"

#include <algorithm>

namespace tabrin::listctrl {

using os::Key;

ListEditing::Reply ListEditing::AskToEdit(int row, int column)
{
    // An edit still open elsewhere is finished first. That its text was refused does not stop the
    // new edit, and the cell is checked only afterwards, because the owner may have changed the
    // rows.
    if (Commit() == Reply::Destroyed)
        return Reply::Destroyed;
    if (!list_.IsWindow() || !list_.HasItem(row) || list_.GetColumnWidth(column) == 0 ||
        Has(list_.GetItemFlags(row, column), CellFlags::ReadOnly) ||
        list_.GetItemFormat(row, column) == CellFormat::Link)
        return Reply::Refused;

    // Owners edit the focused row, so the edit is off when they have moved the focus or replaced the rows.
    const auto cellHasFocus = [&] { return list_.GetFocusRow() == row && list_.GetFocusColumn() == column; };
    Reply reply = Reply::Accepted;
    if (!cellHasFocus())
        reply = list_.MoveSelection(row, column, {}, CListImpl::Origin::Program);
    if (reply == Reply::Accepted && cellHasFocus())
        reply = list_.Notify(ListNotification::BeginEdit, row, column);
    // Consent is not enough: if the owner opened an editor itself or moved the focus while being
    // asked, the answer becomes Refused. The members are read only after Accepted, when the list
    // still exists.
    return reply == Reply::Accepted && (IsOpen() || !cellHasFocus()) ? Reply::Refused : reply;
}

bool ListEditing::Begin(int row, int column, const EditStart& start)
{
    if (IsCheckBox(list_.GetItemFormat(row, column)) || AskToEdit(row, column) != Reply::Accepted)
        return false;

    // Set before the callbacks and the hook are in place, as their handlers all work on this cell.
    edit_ = {row, column, list_.GetItemEditText(row, column)};
    editor_ = CellEditor::Create(list_, row, column, edit_.oldText, start);
    if (!editor_)
        return false;
    editor_->onChange = [this] { TextChanged(); };
    editor_->onChoice = [this] { ChoiceMade(); };

    os::Window& window = editor_->GetWindow();
    window.SetFont(list_.GetFont());
    window.AddHook(*this);
    list_.EnsureItemVisible(row, column);
    // Placed before it is shown, so that it does not appear in the wrong spot first.
    Follow();
    window.Show();

    // Taking the focus can run code that closes this editor again, so it is used further only if
    // its window still exists. The result is true even then, because the edit did begin.
    const os::WindowRef open(&window);
    window.SetFocus();
    if (open)
        editor_->Start(start);
    return true;
}

ListEditing::Reply ListEditing::Toggle(int row, int column)
{
    if (const Reply reply = AskToEdit(row, column); reply != Reply::Accepted)
        return reply;
    const Edit edit{row, column, list_.GetItemText(row, column)};
    // Everything but kChecked becomes kChecked, so a third state or an empty cell is ticked first
    // and cleared by the next toggle.
    return HandOver(edit, edit.oldText == kChecked ? kUnchecked : kChecked);
}

ListEditing::Reply ListEditing::Commit()
{
    if (!editor_)
        return Reply::Accepted;
    // The cell and the text are copied because Close destroys the editor, and an owner notified
    // later may begin another edit that overwrites edit_.
    const Edit edit = edit_;
    const CString text = editor_->GetText();
    // An unchanged text is not tested, so a cell that already held "abc" can be left again. A
    // typed "-" fails and the cell keeps its old text.
    const bool isNoNumber = text != edit.oldText && IsNumeric(edit) && !IsNumberOrBlank(text);
    if (Close() == Reply::Destroyed)
        return Reply::Destroyed;
    if (!isNoNumber)
        return HandOver(edit, text);
    // Typing lets a lone sign or point through on the way to a number; left alone, it is no number and changes nothing.
    const os::Window* top = list_.GetTopLevel();
    // Shown only after Close has removed the hook; otherwise the focus going to the box would
    // commit a second time.
    os::ShowMessageBox(CString::Format(u"“%s”不是数字，请重新输入。", text.Trimmed()),
                       top ? top->GetText() : CString());
    return Reply::Refused;
}

bool ListEditing::IsNumeric(const Edit& edit) const
{
    // Cells of other formats are not checked, even if their column is flagged numeric.
    return list_.GetItemFormat(edit.row, edit.column) == CellFormat::Text &&
           Has(list_.GetItemFlags(edit.row, edit.column), CellFlags::Numeric);
}

bool ListEditing::IsNumberOrBlank(const CString& text)
{
    // Blank passes so that a number can be deleted.
    return text.Trimmed().IsEmpty() || trelvo::commkit::CStringToolkit::ParseNumber(text).has_value();
}

void ListEditing::Cancel()
{
    if (editor_)
        Close();
}

void ListEditing::Abandon()
{
    if (!editor_)
        return;
    // Unhooked first, so that the focus lost by the dying window does not commit.
    editor_->GetWindow().RemoveHook(*this);
    editor_.reset();
}

ListEditing::Reply ListEditing::Close()
{
    const auto alive = list_.Watch();
    // Moved out before anything else happens: IsOpen is false from here on, and a nested Commit or
    // Cancel finds nothing to close.
    std::unique_ptr<CellEditor> editor = std::move(editor_);
    editor->onChange = editor->onChoice = nullptr;
    editor->GetWindow().RemoveHook(*this);
    list_.Invalidate();
    // If the user has already gone to another window, the focus is not pulled back.
    if (editor->GetWindow().HasFocus())
        list_.SetFocus();
    editor.reset();
    if (!alive.expired() && keyHook_)
        keyHook_->OnEditorClosed(list_);
    return alive.expired() ? Reply::Destroyed : Reply::Accepted;
}

ListEditing::Reply ListEditing::HandOver(const Edit& edit, const CString& text)
{
    // The owner can still veto here, before the cell is written.
    const Reply reply = list_.Notify(ListNotification::EndEditing, edit.row, edit.column, edit.oldText, text);
    if (reply != Reply::Accepted)
        return reply;
    // The owner may have removed the row while it was listening.
    if (!list_.HasItem(edit.row))
        return Reply::Refused;
    list_.SetItemText(edit.row, edit.column, text);
    list_.Invalidate();
    const Reply end = list_.Notify(ListNotification::EndEdit, edit.row, edit.column, edit.oldText, text);
    // The text is already stored, so a refusal of EndEdit changes nothing and counts as accepted.
    return end == Reply::Destroyed ? Reply::Destroyed : Reply::Accepted;
}

void ListEditing::Follow()
{
    if (!editor_)
        return;
    os::Rect area = list_.GetClientRect();
    area.top = list_.CalcHeaderHeight();
    // Columns behind the fixed ones scroll beneath the frozen strip, so their editor is kept clear
    // of it.
    if (edit_.column > list_.GetFixedColumn())
        area.left = list_.GetFrozenWidth();

    os::Rect cell;
    // A column that is too narrow for its indentation still gets an editor.
    if (!list_.GetItemEditRect(edit_.row, edit_.column, cell) && !list_.GetItemRect(edit_.row, edit_.column, cell))
        cell = {};
    cell = cell.Intersected(area);

    // Hiding an editor whose cell has scrolled away would take its focus, so it waits outside the window.
    os::Window& window = editor_->GetWindow();
    const os::Size size = window.GetBounds().GetSize();
    // An editor of 80 by 20 waits at (-80, -20), just beyond the corner, and keeps its size.
    window.SetBounds(cell.IsEmpty() ? os::Rect::At({-size.width, -size.height}, size)
                                    : editor_->GetBoundsFor(cell, area));
}

void ListEditing::TextChanged()
{
    list_.EnsureItemVisible(edit_.row, edit_.column);
    Follow();
    if (list_.GetItemFormat(edit_.row, edit_.column) == CellFormat::DropDown &&
        list_.Notify(ListNotification::ComboAutoComplete, edit_.row, edit_.column, edit_.oldText, GetText()) ==
            Reply::Destroyed)
        return;
    // The owner may have closed the editor during the notification.
    if (keyHook_ && IsOpen())
        keyHook_->OnEditorTextChanged(list_);
}

void ListEditing::ChoiceMade()
{
    // A refusal is ignored; if the owner has closed the editor itself, Commit has nothing to do.
    if (list_.Notify(ListNotification::ComboSelected, edit_.row, edit_.column, edit_.oldText, GetText()) !=
        Reply::Destroyed)
        Commit();
}

void ListEditing::CommitAndMove(const os::KeyEvent& key)
{
    const int row = edit_.row;
    const int column = edit_.column;
    // Stays put when the number was refused or the owner has opened the next editor.
    if (Commit() != Reply::Accepted || IsOpen())
        return;
    // An owner that reloads its rows may have cleared the focus; the key then moves on from the
    // edited cell.
    if (list_.GetFocusRow() == kNone)
        list_.SetFocusItem(row, column);
    // An owner that has moved the focus on its commit knows better where the user goes next.
    if (list_.GetFocusRow() == row && list_.GetFocusColumn() == column)
        ListKeyboard(list_).Press(key);
}

bool ListEditing::OnKeyDown(const os::KeyEvent& key)
{
    const os::WindowRef open(&editor_->GetWindow());
    // The hook comes before the editor and the editor before the keys below. If the hook has
    // closed the editor, the key counts as used.
    if ((keyHook_ && keyHook_->OnEditorKey(list_, key)) || !open)
        return true;
    if (const CellEditor::KeyUse use = editor_->UseKey(key); use != CellEditor::KeyUse::No)
        return use == CellEditor::KeyUse::Done;

    switch (key.key) {
    case Key::Escape: Cancel(); return true;
    case Key::Enter:
    case Key::Tab: CommitAndMove(key); return true;
    case Key::Up:
    case Key::Down:
    case Key::PageUp:
    // Only the key itself is passed on, so Shift+Down moves like Down. Enter and Tab keep their
    // modifiers.
    case Key::PageDown: CommitAndMove({key.key}); return true;
    default: return false;
    }
}

// Over a drop-down, the wheel would change the value unasked.
bool ListEditing::OnMouseWheel(const os::WheelEvent& event)
{
    if (list_.GetItemFormat(edit_.row, edit_.column) != CellFormat::DropDown)
        return false;
    list_.OnMouseWheel(event);
    return true;
}

void ListEditing::OnKillFocus(os::Window*) { Commit(); }

} // namespace tabrin::listctrl
