#include "controls/edit/count_edit.h"

#include "platform/foundation/data_convert.h"
#include "platform/os/controls.h"
#include "platform/os/desktop.h"

using namespace tabrin::listctrl;
using namespace trelvo::commkit;

namespace {

CString Rounded(const CString& text, int decimals)
{
    const int point = text.Find(u'.');
    if (decimals < 0 || point < 0 || text.GetLength() < point + decimals)
        return text;
    const std::optional<double> number = CStringToolkit::ParseNumber(text);
    return number ? DataConvert::Float2Text(*number, decimals) : text;
}

} // namespace

bool CCountEdit::OnPaste()
{
    os::TextBox* box = GetTextBox();
    if (!box || box->IsReadOnly() || !Has(GetEditFlags(), EditFlags::Integer | EditFlags::Decimal))
        return true;
    CString text = Normalised(os::GetClipboardText().value_or(CString()));
    if (Has(GetEditFlags(), EditFlags::NoMinus))
        text = text.Replaced(u"-", u"");
    text = Rounded(text, GetDecimals());
    if (IsValidNumber(text)) {
        box->SetText(text);
        box->SetSelection(text.GetLength(), 0);
    }
    return true;
}
