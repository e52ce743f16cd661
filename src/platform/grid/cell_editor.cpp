/*
 * Chooses one of three controls for a cell from its format, flags and text, and hands the user's
 * changes and choices to the owner through callbacks. Create returns either a hidden control that
 * already holds the text, or null when the cell takes no such edit. Start then sets the selection,
 * puts in the first typed text or opens the choices, and UseKey decides which keys stay with the
 * control. A callback may destroy the editor, so code that can trigger one touches no member
 * afterwards unless it has checked that the box is still there.
 */
#include "platform/grid/cell_editor.h"

#include "platform/grid/cell_layout.h"
#include "platform/grid/custom_edit.h"
#include "platform/grid/list_impl.h"
#include "platform/os/controls.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

using os::Key;

constexpr int kEndOfText = -1;

bool IsUpOrDown(const os::KeyEvent& key) { return key.key == Key::Up || key.key == Key::Down; }

// The callback is copied, because it may delete the editor that holds it.
void Call(std::function<void()> callback)
{
    if (callback)
        callback();
}

template <class Box>
class TextEditor : public CellEditor {
public:
    TextEditor(CListImpl& list, const CString& text, EditFlags filter) : filter_(filter)
    {
        // The order matters: the filter can only be attached to a box that has been created, and
        // onChange is set after the first text so that filling the box is not reported as an edit.
        box_.Create(&list);
        box_.Show(false);
        box_.SetText(text);
        box_.onChange = [this] { Call(onChange); };
        filter_.SubclassWindow(box_);
    }

    os::Window& GetWindow() override { return box_; }
    CString GetText() const override { return box_.GetText(); }

    void Start(const EditStart& start) override
    {
        // A caret at the end keeps the cell's text, so a typed text is not looked at in this case.
        if (start.caretAtEnd)
            return box_.SetSelection(-1, -1);
        // Selecting everything first makes the typed text replace the old one as a whole; without
        // a typed text the selection simply stays. The replacement comes last because onChange may
        // delete this editor.
        box_.SelectAll();
        if (start.typed)
            box_.ReplaceSelection(filter_.Normalised(*start.typed));
    }

protected:
    // The filter is declared after the box and so is destroyed before it, which lets it take its
    // hook off a box that still exists.
    Box box_;
    CCustomEdit filter_;
};

class LineEditor : public TextEditor<os::Edit> {
public:
    LineEditor(CListImpl& list, const CString& text, EditFlags filter, CellFlags flags) : TextEditor(list, text, filter)
    {
        // Centre is tested first. Right counts only when ValidateFlags leaves it standing, so left
        // and right together give a left-aligned box, as the box has by default.
        if (Has(flags, CellFlags::AlignCentre))
            box_.SetAlignment(os::Alignment::Center);
        else if (Has(CListImpl::ValidateFlags(flags), CellFlags::AlignRight))
            box_.SetAlignment(os::Alignment::Right);
    }
};

// Enter commits as everywhere; Alt+Enter and Ctrl+Enter break the line.
class ParagraphEditor : public TextEditor<os::MultiLineEdit> {
public:
    ParagraphEditor(CListImpl& list, const CString& text) : TextEditor(list, text, EditFlags::None) {}

    KeyUse UseKey(const os::KeyEvent& key) override
    {
        if (key.key == Key::Enter && (key.modifiers.alt || key.modifiers.control)) {
            box_.ReplaceSelection(u"\n");
            return KeyUse::Done;
        }
        // In a text of several lines Up and Down belong to the box, to move the caret between
        // lines. With one line the answer is No, which lets the key end the edit.
        return IsUpOrDown(key) && MeasureLines(box_.GetBounds().Width()) > 1 ? KeyUse::Stock : KeyUse::No;
    }

    // As tall as the text, moving up when there is no room below.
    os::Rect GetBoundsFor(const os::Rect& cell, const os::Rect& area) const override
    {
        // Three lines in a font 16 high want 3 * (16 + 1) + 12 = 63. The result is never lower
        // than the cell nor higher than the area, and the area wins if the two disagree.
        const int wanted = MeasureLines(cell.Width()) * (box_.GetFont().GetLineHeight() + kLeading) + kFrame;
        const int height = std::min(std::max(wanted, cell.Height()), area.Height());
        // With a cell top of 90, an area bottom of 120 and a height of 63, the editor starts at
        // min(90, 57) = 57 and so ends exactly at the area's bottom.
        return os::Rect::At({cell.left, std::min(cell.top, area.bottom - height)}, {cell.Width(), height});
    }

private:
    static constexpr int kFrame = 12;
    static constexpr int kLeading = 1;

    int MeasureLines(int width) const
    {
        // The frame is taken off the width before breaking, so the lines are counted for the space
        // left to the text and not for the whole control.
        return static_cast<int>(
            box_.GetFont().BreakLines(GetText().View(), os::TextFormat::WordBreak, width - kFrame).size());
    }
};

// A drop-down over the cell's choices. With freeText the user may also type a text of their own;
// without it the typed characters only serve to find a choice.
class ChoiceEditor : public CellEditor {
public:
    ChoiceEditor(CListImpl& list, const CString& text, const CListArray<CString>& choices, bool freeText)
        : firstText_(text)
    {
        box_.Create(&list);
        box_.Show(false);
        box_.SetEditable(freeText);
        for (const CString& choice : choices)
            box_.AddItem(choice);
        box_.SetText(text);
        box_.onChange = [this] { Call(onChange); };
        box_.onSelect = [this] { Call(onChoice); };
    }

    os::Window& GetWindow() override { return box_; }

    // A text that is none of the choices stays until one is made.
    CString GetText() const override
    {
        return box_.IsEditable() || box_.GetSelectedIndex() != kNone ? box_.GetText() : firstText_;
    }

    void Start(const EditStart& start) override
    {
        if (box_.IsEditable() && start.typed) {
            // Setting the text can run onChange, which may delete this editor and the box with it.
            // The reference tells whether the box is still there before the caret is put behind
            // the typed text.
            const os::WindowRef alive(&box_);
            box_.SetText(*start.typed);
            if (alive)
                box_.SetEditSelection(kEndOfText, kEndOfText);
            return;
        }
        // An empty text is kept out because it would match the first choice and so change the cell
        // unasked.
        if (start.typed && !start.typed->IsEmpty())
            ProposeChoice(*start.typed);
        // The range runs from 0 to the end to select everything, or from the end to the end to
        // leave just a caret.
        box_.SetEditSelection(start.caretAtEnd ? kEndOfText : 0, kEndOfText);
        if (start.dropDown || !box_.IsEditable())
            box_.ShowDropDown();
    }

    KeyUse UseKey(const os::KeyEvent& key) override
    {
        // With no choices to show, Up and Down are left to the caller like any other key.
        if (!IsUpOrDown(key) || box_.GetItemCount() == 0)
            return KeyUse::No;
        box_.ShowDropDown();
        return KeyUse::Done;
    }

private:
    // The first choice in list order that starts with the text wins; when none does, the selection
    // stays as it was.
    void ProposeChoice(const CString& typed)
    {
        for (int index = 0; index < box_.GetItemCount(); ++index) {
            if (box_.GetItemText(index).StartsWith(typed))
                return box_.SetSelectedIndex(index);
        }
    }

    os::ComboBox box_;
    CString firstText_;
};

} // namespace

std::unique_ptr<CellEditor> CellEditor::Create(CListImpl& list, int row, int column, const CString& text,
                                               const EditStart& start)
{
    const CellFormat format = list.GetItemFormat(row, column);
    const CellFlags flags = list.GetItemFlags(row, column);
    if (OffersDropDown(format, flags)) {
        CListArray<CString> choices;
        list.GetItemComboList(row, column, choices);
        return std::make_unique<ChoiceEditor>(list, text, choices, Has(flags, CellFlags::FreeText));
    }
    // A read-only drop-down also ends here: it is refused by OffersDropDown and its format is not
    // Text.
    if (format != CellFormat::Text || Has(flags, CellFlags::ReadOnly))
        return nullptr;

    // This filter is attached to no box. It only tests the typed text here, by the same flags that
    // the line editor's own filter will get.
    const CCustomEdit filter(Has(flags, CellFlags::Numeric) ? EditFlags::Decimal : EditFlags::None);
    if (start.typed && !start.typed->IsEmpty()) {
        const CString typed = filter.Normalised(*start.typed);
        // In a numeric cell a letter or a lone space, which is trimmed to nothing, opens no
        // editor, while "-" does, being the start of a number.
        if (typed.IsEmpty() || !filter.IsValidText(typed))
            return nullptr;
    }
    // A text that already has a line break gets the paragraph editor even where the column does
    // not wrap. Numeric cells never do, since only the line editor is given the filter's flags.
    if (!Has(flags, CellFlags::Numeric) && (list.GetColumn(column).autoNewLine || text.Contains(u'\n')))
        return std::make_unique<ParagraphEditor>(list, text);
    return std::make_unique<LineEditor>(list, text, filter.GetEditFlags(), flags);
}

} // namespace tabrin::listctrl
