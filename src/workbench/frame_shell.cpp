/*
 * Stacks the parts of the window by narrowing one rectangle: getClientArea() takes the bars off
 * the top, the status line off the bottom and the side pane off the right, and layoutChildren()
 * puts those parts into the strips cut away. The setters store what changed and then have the
 * frame laid out, at once or later. createWidget() makes the controls that a layout measures, so
 * it has to run before them.
 */
#include "workbench/frame_shell.h"

#include "platform/os/icons.h"
#include "platform/os/top_level.h"
#include "platform/toolkit/layout/layouts.h"
#include "workbench/command_bars.h"

#include <algorithm>

using namespace rcp::swt;

namespace workbench {

namespace {

// With its title bar it fits a screen of 1366 by 768.
constexpr os::Size kInitialSize{1366, 728};
constexpr os::Size kMinimumSize{800, 500};

} // namespace

FrameShell::FrameShell() : AppShell(nullptr, SWT::SHELL_TRIM) {}

FrameShell::~FrameShell() { dispose(); }

void FrameShell::createWidget()
{
    AppShell::createWidget();
    os::TopLevelWindow& frame = *getWindow();
    frame.SetIcon(os::LoadIcon(u"app"));
    frame.SetMinimumSize(kMinimumSize);
    frame.AddHook(*this);
    status_.Create(&frame);
    notice_.Create(&frame);
    notice_.SetAlignment(os::Alignment::Center);
    notice_.SetTextColor(os::GetSysColor(os::SystemColor::GrayText));
    useLayout<layout::FillLayout>();
    editorArea_ = widgets::createChild<Composite>(this);
    editorArea_->useLayout<layout::FillLayout>();
    setSize(kInitialSize);
}

void FrameShell::SetBars(CommandBars* bars)
{
    bars_ = bars;
    if (bars_)
        bars_->onHeightChange = [this] { scheduleLayout(); };
    layout();
}

void FrameShell::ShowNotice(const CString& text)
{
    notice_.SetText(text);
    notice_.Show(!text.IsEmpty());
    editorArea_->setVisible(text.IsEmpty());
    layoutAll();
}

void FrameShell::ShowSidePane(os::Window* pane, int width)
{
    if (sidePane_ && sidePane_.Get() != pane)
        sidePane_->Show(false);
    sidePane_ = pane;
    sideWidth_ = pane ? width : 0;
    // A pane that is hidden only to be shown again at once leaves the editor alone.
    if (!pane)
        return scheduleLayout();
    // Laid out first, so that the pane already has its bounds when it appears.
    layout();
    pane->Show();
}

os::Rect FrameShell::getClientArea() const
{
    os::Rect area = AppShell::getClientArea();
    // The bars span the whole width and wrap to it, so their height is asked for before the right
    // edge moves in.
    area.top += bars_ ? bars_->GetHeight(area.Width()) : 0;
    area.bottom -= status_.GetPreferredSize().height;
    // In an area 1000 wide, a pane that asks for 300 gets 300, and one that asks for 600 gets 500.
    area.right -= std::min(sideWidth_, area.Width() / 2);
    return area;
}

void FrameShell::layoutChildren()
{
    const os::Rect area = getClientArea();
    const os::Rect whole = AppShell::getClientArea();
    if (bars_)
        bars_->PlaceAtTop(whole.Width());
    if (sidePane_)
        sidePane_->SetBounds({area.right, area.top, whole.right, area.bottom});
    notice_.SetBounds(area);
    // Runs to the right edge of the whole frame, so it also passes below the side pane.
    status_.SetBounds({area.left, area.bottom, whole.right, whole.bottom});
    AppShell::layoutChildren();
}

bool FrameShell::OnKeyDown(const os::KeyEvent& key) { return bars_ && bars_->RunShortcut(key); }

} // namespace workbench
