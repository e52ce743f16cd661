/*
 * Lays out a line of text and a clear button inside a painted frame, and turns what happens there
 * into notices. The inner edit reports Enter and the arrival of the keyboard to its box; the
 * button empties the text and then reports that. The widget class sends each notice on as a
 * selection event. Typing alone sends none and only shows or hides the button.
 */
#include "quantity_editor/search/search_text.h"

#include "platform/os/device_context.h"
#include "platform/os/icons.h"

using tabrin::dpi::IconResource;
using tabrin::dpi::ImageDpiTool;

namespace {

constexpr os::Color kFrameColor = os::Rgb(127, 157, 185);
constexpr os::Size kLeastSize{120, 26};
constexpr int kFrame = 1;
constexpr int kTextIndent = 2;
constexpr int kIconSize = 16;

} // namespace

// Destroyed here, while the members that window events reach still exist.
CSearchText::~CSearchText() { Destroy(); }

void CSearchText::BeginTyping()
{
    edit_.SetFocus();
    edit_.SelectAll();
}

os::Size CSearchText::GetPreferredSize() const { return kLeastSize; }

void CSearchText::OnCreate()
{
    edit_.Create(this);
    edit_.SetBorder(false);
    edit_.onChange = [this] { clearButton_.Show(!edit_.GetText().IsEmpty()); };

    clearButton_.Create(this);
    clearButton_.SetFlat(true);
    clearButton_.SetFocusable(false);
    clearButton_.SetImage(ImageDpiTool::ApiLoadImage(IconResource::ClearSearch, kIconSize));
    clearButton_.Show(false);
    clearButton_.onClick = [this] { Clear(); };
}

void CSearchText::OnSize(os::Size size)
{
    const os::Rect inside = os::Rect::At({}, size).Inflated(-kFrame, -kFrame);
    // The button is a square: a box of 200 by 26 gives it 175 to 199, and the edit 3 to 175.
    const int buttonLeft = inside.right - inside.Height();
    edit_.SetBounds({inside.left + kTextIndent, inside.top, buttonLeft, inside.bottom});
    clearButton_.SetBounds({buttonLeft, inside.top, inside.right, inside.bottom});
}

bool CSearchText::OnPaint(os::DeviceContext& dc)
{
    dc.FillRect(GetClientRect(), os::GetSysColor(os::SystemColor::Window));
    dc.FrameRect(GetClientRect(), {kFrameColor});
    return true;
}

void CSearchText::Clear()
{
    // Emptied before the notice, so that a listener reads the new text.
    edit_.SetText({});
    edit_.SetFocus();
    Notify(kCleared);
}

bool CSearchText::CEnterEdit::OnKeyDown(const os::KeyEvent& key)
{
    if (key.key != os::Key::Enter)
        return false;
    box_.Notify(kEntered);
    return true;
}

void CSearchText::CEnterEdit::OnSetFocus(os::Window*) { box_.Notify(kFocused); }

void CATLSearchText::Notify(Notice notice)
{
    rcp::swt::event::Event event{.detail = notice};
    sendEvent(rcp::swt::SWT::Selection, event);
}
