#include "controls/rich_text/rtf_edit_ctrl.h"

#include <algorithm>

namespace {

constexpr int kTopMargin = 20;
constexpr int kLineSkip = 40;

} // namespace

void CRtfEditCtrl::OnCreate()
{
    SetBackground(os::GetSysColor(os::SystemColor::ButtonShadow));
    view_.Create(this);
    view_.NewDocument();
    view_.onContentSize = [this] { LayoutView(); };
    view_.onCaretMove = [this] { ScrollToCaret(); };
    LayoutView();
    view_.SetFocus();
}

void CRtfEditCtrl::SetPageWidth(int width)
{
    if (width < 0)
        return;
    pageWidth_ = width;
    LayoutView();
}

// As large as the text asks, with the margin above the page.
os::Rect CRtfEditCtrl::GetDocumentRect() const
{
    const os::Size content = view_.GetContentSize();
    return {0, 0, content.width, content.height + kTopMargin};
}

int CRtfEditCtrl::GetLineSkip() const { return kLineSkip; }

os::Rect CRtfEditCtrl::GetPageRect() const
{
    const os::Rect client = GetClientRect();
    const os::Point scrolled = GetScrollPos();
    const int left = std::max(0, (client.Width() - pageWidth_) / 2) - scrolled.x;
    return {left, kTopMargin - scrolled.y, left + pageWidth_, client.bottom};
}

void CRtfEditCtrl::LayoutView()
{
    UpdateScrollBar();
    view_.SetBounds(GetPageRect());
}

void CRtfEditCtrl::ScrollToCaret()
{
    const os::Rect client = GetClientRect();
    if (client.IsEmpty() || view_.GetSelection().end == 0)
        return ScrollToPos({GetScrollPos().x, 0});
    const os::Rect caret = view_.GetCaretRect().Moved(0, GetPageRect().top);
    const int distance = caret.top < 0 ? caret.top - kTopMargin : std::max(0, caret.bottom - client.bottom);
    ScrollToPos(GetScrollPos() + os::Point{0, distance});
}
