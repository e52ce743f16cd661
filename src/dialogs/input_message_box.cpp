/*
 * Asks for one line of text and lets an optional validator judge it. Both buttons run through
 * Finish, which stores the text and closes the box only if AcceptInput agrees. The validator
 * therefore sees a cancel too, and may rewrite the text in either case.
 */
#include "dialogs/input_message_box.h"

#include "platform/foundation/formula/formula_calculator.h"
#include "platform/os/desktop.h"
#include "resources/input_dialogs.h"

using namespace rcp::swt;
using namespace rcp::swt::widgets;

namespace {

constexpr char16_t kInput[] = u"输入";

CString OrElse(const CString& text, const char16_t* fallback) { return text.IsEmpty() ? fallback : text; }

} // namespace

bool CInputMessageBoxAmountNotify::CheckInput(int resultCode, CString& text, CString& message, int)
{
    // Cancel passes unchecked; otherwise a wrong formula would keep the user in the box.
    if (resultCode != IDOK)
        return true;
    // The order matters: variables are known after the analysis, and a formula is calculated only
    // once it has none. The value itself is dropped, so "2*3" stays "2*3".
    trelvo::parallel::CFormulaCalculator calculator;
    double value = 0;
    if (!calculator.AnalyseFormula(text))
        message = CString::Format(u"表达式解析错误:%s", calculator.GetLastError());
    else if (!calculator.GetVariableList().empty())
        message = u"表达式错误:存在无法计算的变量";
    else if (!calculator.CalculateAnalyse(value))
        message = CString::Format(u"表达式计算错误:%s", calculator.GetLastError());
    else
        return true;
    return false;
}

// The base reads the title and prompt before info is moved into info_, and text_ starts from
// info_, which must stay declared ahead of it.
CInputMessageBox::CInputMessageBox(InputMessageBoxInfo info)
    : CTitleDialogImpl(input_box::kDialog,
                       {OrElse(info.title, kInput), {OrElse(info.prompt, u"请在下面编辑框输入：")}}),
      info_(std::move(info)), text_(info_.initialText)
{
    info_.caption = OrElse(info_.caption, kInput);
}

void CInputMessageBox::OnInitDialog()
{
    getShell()->setText(info_.caption);
    edit_ = createChild<Text>(GetDlgItem<Composite>(input_box::kEditPlace),
                              SWT::BORDER | (info_.password ? SWT::PASSWORD : 0));
    if (info_.digitsOnly)
        digits_.SubclassWindow(*edit_->getTextBox());
    edit_->setText(text_);
    SelectText();
}

void CInputMessageBox::SelectText()
{
    edit_->setFocus();
    edit_->selectAll();
}

void CInputMessageBox::Finish(int resultCode)
{
    // Stored before the check, so GetInputText answers what was typed after a cancel as well.
    text_ = edit_->getText();
    if (AcceptInput(resultCode))
        EndDialog(resultCode);
}

bool CInputMessageBox::AcceptInput(int resultCode)
{
    using os::MessageIcon;
    if (resultCode == IDOK && text_.IsEmpty()) {
        os::ShowMessageBox(u"输入的值不能为空。", info_.password ? info_.caption : u"输入值", os::MessageButtons::Ok,
                           MessageIcon::Warning);
        edit_->setFocus();
        return false;
    }
    if (!info_.validator)
        return true;
    CString message;
    const bool accepted = info_.validator->CheckInput(resultCode, text_, message, info_.userValue);
    // The validator may have changed text_, so the edit box is brought into line before its
    // message appears.
    edit_->setText(text_);
    if (!message.IsEmpty()) {
        os::ShowMessageBox(message, info_.caption, os::MessageButtons::Ok,
                           accepted ? MessageIcon::Information : MessageIcon::Warning);
    }
    SelectText();
    return accepted;
}
