/*
 * Steps in before typed or pasted text reaches the box and works out what the box would then hold.
 * OnTextInput and OnPaste both go through Insert, which normalises the text, tests the whole
 * result and only then replaces the selection. Typing may leave an unfinished number, but a paste
 * must leave a complete one. Without a numeric flag both return false and the input is not
 * touched.
 */
#include "platform/grid/custom_edit.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/text.h"
#include "platform/os/controls.h"
#include "platform/os/desktop.h"

#include <algorithm>

namespace tabrin::listctrl {

CCustomEdit::~CCustomEdit()
{
    if (box_)
        box_->RemoveHook(*this);
}

void CCustomEdit::SubclassWindow(os::TextBox& box)
{
    // A filter serves one box at a time, so attaching it to another first takes its hook off the
    // old one.
    if (box_)
        box_->RemoveHook(*this);
    box_ = &box;
    box.AddHook(*this);
}

os::TextBox* CCustomEdit::GetTextBox() const { return static_cast<os::TextBox*>(box_.Get()); }

// Looks at the character alone; where a minus or a point may stand is checked by IsValidText.
bool CCustomEdit::IsValid(char16_t character) const
{
    if (!IsNumeric() || (character >= u'0' && character <= u'9'))
        return true;
    if (!Has(flags_, EditFlags::Decimal))
        return false;
    return character == u'.' || (character == u'-' && !Has(flags_, EditFlags::NoMinus));
}

bool CCustomEdit::IsValidText(const CString& text) const
{
    if (!IsNumeric())
        return true;
    const int point = text.Find(u'.');
    // With two decimals allowed, "12.345" has its point at 2 and 6 - 2 - 1 = 3 digits after it, so
    // it is refused.
    const bool tooManyDecimals = point >= 0 && decimals_ >= 0 && text.GetLength() - point - 1 > decimals_;
    // Searching for the minus from index 1 allows it only in front. The first and the last point
    // must be the same one; without a point both searches give the same negative result.
    return std::ranges::all_of(text, [this](char16_t character) { return IsValid(character); }) &&
           text.Find(u'-', 1) < 0 && text.ReverseFind(u'.') == point && !tooManyDecimals;
}

bool CCustomEdit::IsValidNumber(const CString& text) const
{
    return !IsNumeric() || (IsValidText(text) && trelvo::commkit::CStringToolkit::ParseNumber(text).has_value());
}

CString CCustomEdit::Normalised(const CString& text) const
{
    // The ideographic full stop is replaced separately, so "1。5" is taken as "1.5".
    return IsNumeric() ? bill::toolkit::CCommonToolkit::DBCtoSBCEx(text).Replaced(u"。", u".").Trimmed() : text;
}

bool CCustomEdit::OnTextInput(const CString& text)
{
    if (!IsNumeric())
        return false;
    Insert(text, false);
    // True even when Insert refused the text, or the box would go on to take it unfiltered.
    return true;
}

bool CCustomEdit::OnPaste()
{
    if (!IsNumeric())
        return false;
    Insert(os::GetClipboardText().value_or(CString()), true);
    return true;
}

void CCustomEdit::Insert(const CString& text, bool leavesNumber)
{
    os::TextBox* box = GetTextBox();
    const CString inserted = Normalised(text);
    if (!box || box->IsReadOnly() || inserted.IsEmpty())
        return;
    const CString present = box->GetText();
    const os::TextRange selection = box->GetSelection();
    // With "12.5" in the box, its second character selected and "3" typed, the result is "1" + "3"
    // + ".5". Testing the whole catches a second point or a misplaced minus that the new text
    // alone would not show.
    const CString result = present.Left(selection.start) + inserted + present.Mid(selection.end);
    if (leavesNumber ? IsValidNumber(result) : IsValidText(result))
        box->ReplaceSelection(inserted);
}

} // namespace tabrin::listctrl
