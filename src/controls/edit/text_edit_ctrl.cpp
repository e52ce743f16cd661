#include "controls/edit/text_edit_ctrl.h"

#include "platform/interfaces/editor_command.h"
#include "platform/os/font.h"
#include "platform/toolkit/layout/layouts.h"

using namespace rcp::swt;

namespace {

constexpr int kFontGrowth = 4;
constexpr os::Color kGround = os::Rgb(0xF5, 0xF5, 0xF5);
constexpr os::Color kEdge = os::Rgb(0xD5, 0xD2, 0xCA);

} // namespace

CTextEditCtrl::CTextEditCtrl(widgets::ParentRef parent, IEditorCommand& owner) : Composite(parent), owner_(owner) {}

void CTextEditCtrl::createWidget()
{
    Composite::createWidget();
    text_ = widgets::createChild<widgets::Text>(this, SWT::V_SCROLL | SWT::WRAP | SWT::BORDER);
    useLayout<layout::TrimLayout>()->centerControl = text_;
    const os::Font font;
    text_->setFont(font.WithHeight(font.GetDescription().height + kFontGrowth));
    text_->addListener(SWT::Modify, [this](event::Event&) { modifyText(); });
    text_->addListener(SWT::FocusOut, [this](event::Event&) { Commit(); });
    setBackground(kGround);
    setForeground(kEdge);
}

void CTextEditCtrl::SetText(const CString& text)
{
    stored_ = text;
    // The same text again leaves the caret where it is.
    if (GetText() != text)
        text_->setText(text);
    modified_ = false;
}

CString CTextEditCtrl::GetText() const { return text_->getText(); }

void CTextEditCtrl::modifyText() { modified_ = GetText().Trimmed() != stored_.Trimmed(); }

void CTextEditCtrl::Commit()
{
    // The owner may move the focus while it stores the text.
    if (!modified_ || committing_)
        return;
    const auto alive = keepAlive();
    committing_ = true;
    try {
        owner_.ExecuteCommand(CommandId::EditWorkContentText);
    } catch (...) {
        committing_ = false;
        throw;
    }
    committing_ = false;
    stored_ = GetText();
    modified_ = false;
}
