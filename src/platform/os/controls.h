// The stock controls. Create one, then set it up; its owner places it with SetBounds.
// A callback runs for what the user does and not for a setter, unless it says otherwise. It may delete its control.
#pragma once

#include "platform/os/image.h"
#include "platform/os/window.h"

#include <functional>

namespace os {

class Menu;

using Callback = std::function<void()>;

enum class Alignment { Left, Center, Right };

// Plain text or a picture. Its mnemonic focuses the next control.
class Label : public Window {
public:
    void SetText(const CString& text) override;
    CString GetText() const override;
    void SetImage(const Image& image);
    void SetAlignment(Alignment alignment);
    void SetWordWrap(bool wrap);
    int GetHeightForWidth(int width) const;

private:
    void CreateWidget(Peer& peer) override;
};

// An etched line along the longer side of its bounds.
class Separator : public Window {
    void CreateWidget(Peer& peer) override;
};

class Button : public Window {
public:
    Callback onClick;

    void SetText(const CString& text) override;
    CString GetText() const override;
    void SetImage(const Image& image);
    void SetChecked(bool checked);
    bool IsChecked() const;
    // As if the user had clicked it; nothing while it is disabled.
    void Click();

protected:
    Button() = default;
};

class PushButton : public Button {
public:
    // Enter in the dialog clicks this button, unless another push button has the focus.
    void SetDefault(bool isDefault = true);
    void SetFlat(bool flat);

private:
    void CreateWidget(Peer& peer) override;
};

// A click toggles it before onClick.
class CheckBox : public Button {
    void CreateWidget(Peer& peer) override;
};

// A click checks it before onClick and leaves the others alone: their owner knows the group and clears them.
class RadioButton : public Button {
    void CreateWidget(Peer& peer) override;
};

// A titled frame; it can be the parent of what it frames.
class GroupBox : public Window {
public:
    void SetText(const CString& text) override;
    CString GetText() const override;
    // How far the frame and the title reach in from each edge.
    struct Insets {
        int left, top, right, bottom;
    };
    Insets GetInsets() const;

private:
    void CreateWidget(Peer& peer) override;
};

// Character positions; start <= end.
struct TextRange {
    int start = 0;
    int end = 0;

    friend constexpr bool operator==(TextRange, TextRange) = default;
};

// What all text boxes share. Filter their input with OnKeyDown, OnTextInput and OnPaste, overridden or hooked.
class TextBox : public Window {
public:
    // After every change of the text, also by SetText.
    Callback onChange;

    virtual void SetReadOnly(bool readOnly) = 0;
    virtual bool IsReadOnly() const = 0;
    // The caret goes to `caret`; positions are kept inside the text, and -1 is its end.
    virtual void SetSelection(int anchor, int caret) = 0;
    virtual TextRange GetSelection() const = 0;
    void SelectAll() { SetSelection(0, -1); }
    virtual void ReplaceSelection(const CString& text) = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;

    // Cut and Paste do nothing while read-only; Paste asks OnPaste first.
    void Cut();
    void Copy();
    void Paste();

protected:
    bool OnContextMenu(const ContextMenuEvent& event) override;
    // For a context menu of one's own.
    void AddCommand(Menu& menu, const CString& caption, void (TextBox::*command)(), bool enabled);
    void AddClipboardCommands(Menu& menu);

private:
    virtual CString GetSelectedText() const = 0;
};

class Edit : public TextBox {
public:
    void SetText(const CString& text) override;
    CString GetText() const override;
    void SetReadOnly(bool readOnly) override;
    bool IsReadOnly() const override;
    void SetSelection(int anchor, int caret) override;
    TextRange GetSelection() const override;
    void ReplaceSelection(const CString& text) override;
    bool CanUndo() const override;
    void Undo() override;

    void SetAlignment(Alignment alignment);
    void SetBorder(bool border);
    void SetMaxLength(int characters);
    // A grey hint, shown while the text is empty.
    void SetPlaceholder(const CString& hint);
    void SetPassword(bool hideCharacters);

private:
    CString GetSelectedText() const override;
    void CreateWidget(Peer& peer) override;
};

// Takes any line ends and answers "\n"; an unedited text is answered exactly as it was set. Tab leaves it.
class MultiLineEdit : public TextBox {
public:
    void SetText(const CString& text) override;
    CString GetText() const override;
    void SetReadOnly(bool readOnly) override;
    bool IsReadOnly() const override;
    void SetSelection(int anchor, int caret) override;
    TextRange GetSelection() const override;
    void ReplaceSelection(const CString& text) override;
    bool CanUndo() const override;
    void Undo() override;
    Size GetPreferredSize() const override;

    // On at first.
    void SetWordWrap(bool wrap);
    void SetBorder(bool border);

protected:
    void CreateWidget(Peer& peer) override;

private:
    CString GetSelectedText() const override;
};

// What combo boxes, list boxes and tab bars share: texts, of which at most one is selected. An index outside the list
// gives an empty text, changes nothing or selects none.
class ItemControl : public Window {
public:
    // The user chose an item.
    Callback onSelect;

    // An index of -1 appends. Answers the item's index.
    virtual int InsertItem(int index, const CString& text) = 0;
    int AddItem(const CString& text) { return InsertItem(-1, text); }
    virtual void RemoveItem(int index) = 0;
    void RemoveAllItems();
    virtual int GetItemCount() const = 0;
    virtual CString GetItemText(int index) const = 0;
    virtual void SetItemImage(int index, const Image& image) = 0;
    // -1 when no item has exactly this text.
    int FindItem(const CString& text) const;
    // -1 is none.
    virtual void SetSelectedIndex(int index) = 0;
    virtual int GetSelectedIndex() const = 0;
};

// Adding items selects none of them.
class ComboBox : public ItemControl {
public:
    // After every change of an editable box's text, also by SetText and by choosing an item.
    Callback onChange;

    int InsertItem(int index, const CString& text) override;
    void RemoveItem(int index) override;
    int GetItemCount() const override;
    CString GetItemText(int index) const override;
    void SetItemImage(int index, const Image& image) override;
    void SetSelectedIndex(int index) override;
    int GetSelectedIndex() const override;
    // Selects the item with this text, or none; an editable box shows the text either way.
    void SetText(const CString& text) override;
    CString GetText() const override;

    // Whether it also takes typed text.
    void SetEditable(bool editable);
    bool IsEditable() const;
    // As TextBox::SetSelection, for an editable box.
    void SetEditSelection(int anchor, int caret);
    void ShowDropDown(bool show = true);
    // While it is, keys and clicks go to the open list and not to the handlers.
    bool IsDroppedDown() const;

private:
    void CreateWidget(Peer& peer) override;
};

class ListBox : public ItemControl {
public:
    Callback onDoubleClick;

    int InsertItem(int index, const CString& text) override;
    void RemoveItem(int index) override;
    int GetItemCount() const override;
    CString GetItemText(int index) const override;
    void SetItemImage(int index, const Image& image) override;
    void SetSelectedIndex(int index) override;
    int GetSelectedIndex() const override;

private:
    void CreateWidget(Peer& peer) override;
};

// The strip of tabs alone; its owner shows the pages. While it has tabs, one of them is selected. A click takes the
// focus only from a text or combo box, which thus reports its text before the page changes.
class TabBar : public ItemControl {
public:
    int InsertItem(int index, const CString& text) override;
    void RemoveItem(int index) override;
    int GetItemCount() const override;
    CString GetItemText(int index) const override;
    void SetItemImage(int index, const Image& image) override;
    void SetSelectedIndex(int index) override;
    int GetSelectedIndex() const override;

    void SetItemText(int index, const CString& text);
    void SetItemVisible(int index, bool visible);
    // For a strip that stands under its pages.
    void SetBelowPages(bool below);

protected:
    bool OnMouseDown(const MouseEvent& event) override;

private:
    void CreateWidget(Peer& peer) override;
};

class ProgressBar : public Window {
public:
    // 0 to 100 at first; 0 to 0 shows work of unknown length.
    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    int GetPosition() const;

private:
    void CreateWidget(Peer& peer) override;
};

// Shows its text at the left.
class StatusBar : public Window {
public:
    void SetText(const CString& text) override;
    CString GetText() const override;

private:
    void CreateWidget(Peer& peer) override;
};

} // namespace os
