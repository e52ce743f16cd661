#include "platform/toolkit/widgets/tool_tip.h"

#include "platform/os/application.h"
#include "platform/toolkit/graphics/theme.h"

namespace {
constexpr int kInitialAutoPopDelay = 5000;
}

CPPToolTip::CPPToolTip()
    : back_(rcp::swt::graphics::currentTheme().GetColor(u"background")),
      outline_(rcp::swt::graphics::currentTheme().GetColor(u"border")), autoPopDelay_(kInitialAutoPopDelay),
      autoPop_([this] { HideTooltip(); })
{}

CPPToolTip::~CPPToolTip() { Destroy(); }

void CPPToolTip::SetBorder(os::Color color) { outline_ = color; }

void CPPToolTip::SetColorBk(os::Color color) { back_ = color; }

void CPPToolTip::SetNewTooltip(os::Window& tool, const tagPPTOOLTIP_INFO& info)
{
    tool_ = &tool;
    toolBounds_ = info.bounds;
    SetColors(back_, outline_);
    ShowTip(info.text, os::Rect::At(tool.ClientToScreen(info.bounds.TopLeft()), info.bounds.GetSize()));
    SetAutoPopTimer();
}

bool CPPToolTip::IsTooltipOnShow(const os::Window& tool, const os::Rect& bounds) const
{
    return tool_.Get() == &tool && toolBounds_ == bounds;
}

void CPPToolTip::SetAutoPopTimer() { autoPop_.StartOnce(autoPopDelay_); }

void CPPToolTip::HideTooltip()
{
    autoPop_.Stop();
    tool_ = {};
    Show(false);
}

bool CPPToolTip::IsCursorOverTooltip() const { return IsVisible() && GetBounds().Contains(os::GetCursorPos()); }

bool CPPToolTip::OnMouseDown(const os::MouseEvent&)
{
    HideTooltip();
    return true;
}
