// The course of a cell edit: asking the owner, the open editor, and handing the text over.
#pragma once

#include "platform/grid/cell_editor.h"
#include "platform/grid/list_impl.h"

namespace tabrin::listctrl {

// The editor is gone before the owner hears of the edit's end, so nothing that the owner does can end it again.
class ListEditing : private os::WindowEvents {
public:
    using Reply = CListImpl::Reply;

    explicit ListEditing(CListImpl& list) : list_(list) {}

    bool Begin(int row, int column, const EditStart& start = {});
    // The whole edit of a check box.
    Reply Toggle(int row, int column);
    // Accepted also when no editor is open.
    Reply Commit();
    void Cancel();
    // For a list that is going: closes the editor and leaves the focus alone.
    void Abandon();
    // Keeps the editor over its cell.
    void Follow();

    bool IsOpen() const { return editor_ != nullptr; }
    CString GetText() const { return editor_ ? editor_->GetText() : CString(); }
    void SetKeyHook(IEditorKeyHook* hook) { keyHook_ = hook; }

private:
    struct Edit {
        int row = kNone;
        int column = kNone;
        CString oldText;
    };

    Reply AskToEdit(int row, int column);
    Reply Close();
    Reply HandOver(const Edit& edit, const CString& text);
    bool IsNumeric(const Edit& edit) const;
    static bool IsNumberOrBlank(const CString& text);
    void CommitAndMove(const os::KeyEvent& key);
    void TextChanged();
    void ChoiceMade();

    // The events of the editor's window.
    bool OnKeyDown(const os::KeyEvent& key) override;
    bool OnMouseWheel(const os::WheelEvent& event) override;
    void OnKillFocus(os::Window* next) override;

    CListImpl& list_;
    IEditorKeyHook* keyHook_ = nullptr;
    std::unique_ptr<CellEditor> editor_;
    Edit edit_;
};

} // namespace tabrin::listctrl
