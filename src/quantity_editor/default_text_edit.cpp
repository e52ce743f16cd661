/*
 * A text box that swaps its hint for a default text on focus and puts the hint back when it is
 * left blank. No flag records which one is showing: the text itself is compared with the hint, so
 * typing exactly the hint counts as typing nothing.
 */
#include "quantity_editor/default_text_edit.h"

#include "platform/os/application.h"

using namespace rcp::swt;

namespace {

constexpr os::Color kHintColor = os::Rgb(128, 128, 128);
constexpr int kEndOfText = -1;

} // namespace

void CDefaultTextEdit::createHandle()
{
    Text::createHandle();
    addListener(SWT::Modify,
                [this](event::Event&) { getTextBox()->SetTextColor(ShowsHint() ? kHintColor : os::kBlack); });
    addListener(SWT::FocusIn, [this](event::Event&) {
        if (ShowsHint())
            setText(defaultText_);
        getTextBox()->SetSelection(kEndOfText, kEndOfText);
        // Coming by Tab goes on to select the whole text, which the first key would then replace.
        os::Application::Post([box = os::WindowRef(getTextBox())] {
            auto* text = static_cast<os::TextBox*>(box.Get());
            if (text && text->GetSelection().start != text->GetSelection().end)
                text->SetSelection(kEndOfText, kEndOfText);
        });
    });
    addListener(SWT::FocusOut, [this](event::Event&) {
        if (getText().Trimmed().IsEmpty())
            setText(hint_);
    });
}

void CDefaultTextEdit::SetTexts(const CString& hint, const CString& defaultText)
{
    // The hint is stored before it is set as text, because the Modify listener compares the two to
    // choose the colour.
    hint_ = hint;
    defaultText_ = defaultText;
    setText(hint_);
}

CString CDefaultTextEdit::GetTypedText() const { return ShowsHint() ? CString() : getText().Trimmed(); }
