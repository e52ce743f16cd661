#include "controls/panes/sub_container.h"

#include "controls/panes/color_expand_container.h"
#include "platform/os/device_context.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kBorderWidth = 1;
constexpr int kLeastTitleHeight = 36;
constexpr int kTitleFontGrowth = 4;
constexpr os::Pen kBorderPen{os::Rgb(200, 211, 222), kBorderWidth};
constexpr os::Pen kSeparatorPen{os::Rgb(150, 172, 190)};
constexpr os::Color kSelectedBand = os::Rgb(120, 135, 157);
constexpr os::Color kNormalBand = os::Rgb(230, 235, 240);

// In the container's image list; a selected panel's buttons stand two places further on.
constexpr int kPictureSize = 32;
constexpr int kTitlePicture = 6;
constexpr int kCollapsePicture = 7;
constexpr int kExpandPicture = 8;
constexpr int kSelectedPictureShift = 2;

// From the right edge of the hosted window.
constexpr int kButtonZoneLeft = 28;
constexpr int kButtonZoneRight = 6;
constexpr int kTitleZoneRight = 30;

constexpr int kLightPanelGap = 3;
constexpr int kLightTitleRise = 5;

} // namespace

void CWindowsContainer::OnCreate()
{
    if (!hosted_)
        return;
    const os::Size size = hosted_->GetBounds().GetSize();
    hosted_->SetParent(this);
    hosted_->SetBounds(os::Rect::At({}, size));
}

void CWindowsContainer::OnSize(os::Size size)
{
    if (!hosted_)
        return;
    const int height = hosted_->GetBounds().Height();
    if (hosted_->GetParent() != this)
        hosted_->SetParent(this);
    hosted_->SetBounds({0, 0, size.width, height});
}

CTextBoardContainer::CTextBoardContainer(os::Window* hosted, CColorExpandContainer& owner, CString title,
                                         const os::ImageList* images)
    : CSubContainerBase(std::move(title), hosted), owner_(owner), images_(images),
      font_(os::Font().WithHeight(os::Font().GetDescription().height + kTitleFontGrowth)),
      titleHeight_(std::max(kLeastTitleHeight, font_.GetDescription().height)), body_(hosted)
{
    body_.Create(&owner);
}

os::Size CTextBoardContainer::GetHostedSize() const
{
    return GetHostedWindow() ? GetHostedWindow()->GetBounds().GetSize() : os::Size{};
}

int CTextBoardContainer::GetHeight(bool withBody) const
{
    return titleHeight_ + (withBody ? GetHostedSize().height : 0);
}

os::Rect CTextBoardContainer::GetBodyRect() const
{
    os::Rect body = GetRect().Inflated(-kBorderWidth, -kBorderWidth);
    body.top += titleHeight_;
    body.bottom = std::max(body.bottom, body.top);
    return body;
}

void CTextBoardContainer::Draw(os::DeviceContext& dc, os::Size size) const
{
    dc.FillRect(os::Rect::At({}, size), os::kWhite);
    dc.FrameRect(os::Rect::At({}, size), kBorderPen);
    os::Rect room = DrawTitleBand(dc, size.width);
    if (collapsible_ && images_ && kExpandPicture < images_->GetCount()) {
        room.right -= kPictureSize;
        const int button = (IsExpanded() ? kCollapsePicture : kExpandPicture) + (selected_ ? kSelectedPictureShift : 0);
        dc.DrawImage(images_->GetImage(button), os::Point{room.right, 0});
    }
    DrawTitle(dc, room);
    for (const int y : {room.bottom - 1, room.bottom - 2})
        dc.DrawLine({kBorderWidth, y}, {size.width - kBorderWidth, y}, kSeparatorPen);
}

os::Rect CTextBoardContainer::DrawTitleBand(os::DeviceContext& dc, int width) const
{
    dc.FillRect(os::Rect{0, 0, width, titleHeight_}.Inflated(-kBorderWidth, -kBorderWidth),
                selected_ ? kSelectedBand : kNormalBand);
    os::Rect room{kBorderWidth, kBorderWidth, width - kBorderWidth, kBorderWidth + titleHeight_};
    if (images_) {
        dc.DrawImage(images_->GetImage(kTitlePicture), os::Point{0, (titleHeight_ - kPictureSize) / 2});
        room.left += kPictureSize;
    }
    return room;
}

void CTextBoardContainer::DrawTitle(os::DeviceContext& dc, const os::Rect& room) const
{
    dc.SetFont(selected_ ? font_.WithWeight(os::kBoldWeight) : font_);
    dc.SetTextColor(selected_ ? os::GetSysColor(os::SystemColor::Window) : os::kBlack);
    dc.DrawText(GetTitle(), room, os::TextFormat::SingleLine | os::TextFormat::VCenter);
}

bool CTextBoardContainer::IsInButtonZone(os::Point point) const
{
    const int fromRight = GetHostedSize().width - point.x;
    return collapsible_ && point.y < titleHeight_ && fromRight < kButtonZoneLeft && fromRight > kButtonZoneRight;
}

void CTextBoardContainer::FocusAndToggle()
{
    owner_.SetFocus();
    SetExpanded(!IsExpanded());
}

void CTextBoardContainer::OnLButtonDown(os::Point point)
{
    if (IsInButtonZone(point))
        FocusAndToggle();
}

void CTextBoardContainer::OnTitleClick(os::Point point)
{
    if (collapsible_ && point.y < titleHeight_ && point.x < GetHostedSize().width - kTitleZoneRight)
        FocusAndToggle();
}

void CTextBoardContainer::OnRButtonDown(os::Point point)
{
    if (point.y < titleHeight_)
        owner_.SetFocus();
}

void CTextBoardContainer::OnMouseMove(os::Point point)
{
    if (IsInButtonZone(point))
        owner_.SetCursor(os::Cursor::Hand);
}

void CTextBoardContainer::AnimateStep()
{
    const int full = GetHostedSize().height;
    const int goal = IsExpanded() ? full : 0;
    const State moving = IsExpanded() ? State::Expanding : State::Collapsing;
    const State resting = IsExpanded() ? State::Expanded : State::Collapsed;
    if (state_ == resting) {
        if (bodyHeight_ != goal)
            state_ = moving;
        return;
    }
    if (bodyHeight_ == goal || !owner_.IsAnimated()) {
        bodyHeight_ = goal;
        state_ = resting;
    } else {
        const int step = std::max(full / 2, 1);
        bodyHeight_ = std::clamp(bodyHeight_ + (IsExpanded() ? step : -step), 0, full);
    }
    owner_.Layout();
}

void CTextBoardContainer::SetSelected(bool selected)
{
    if (std::exchange(selected_, selected) == selected)
        return;
    owner_.Invalidate();
    owner_.PostToParent(CColorExpandContainer::Command::SelectionChanged, nullptr);
}

void CTextBoardContainer::SetExpanded(bool expand)
{
    const State moving = expand ? State::Expanding : State::Collapsing;
    if (std::exchange(state_, moving) == moving)
        return;
    if (const auto report = owner_.onExpandChanged)
        report(*this);
}

int CCtrlContainerEx::GetHeight(bool withBody) const
{
    return CTextBoardContainer::GetHeight(withBody) + kLightPanelGap;
}

os::Rect CCtrlContainerEx::GetBodyRect() const
{
    os::Rect body = CTextBoardContainer::GetBodyRect();
    body.bottom = body.top + GetBodyHeight();
    return body;
}

void CCtrlContainerEx::Draw(os::DeviceContext& dc, os::Size size) const
{
    os::Rect room = DrawTitleBand(dc, size.width);
    room.bottom -= kLightTitleRise;
    DrawTitle(dc, room);
}
