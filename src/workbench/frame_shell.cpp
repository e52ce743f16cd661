#include "workbench/frame_shell.h"

#include "platform/os/icons.h"
#include "platform/os/top_level.h"
#include "platform/toolkit/layout/layouts.h"
#include "workbench/command_bars.h"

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
    layout();
}

void FrameShell::ShowNotice(const CString& text)
{
    notice_.SetText(text);
    notice_.Show(!text.IsEmpty());
    editorArea_->setVisible(text.IsEmpty());
    layoutAll();
}

os::Rect FrameShell::getClientArea() const
{
    os::Rect area = AppShell::getClientArea();
    area.top += bars_ ? bars_->GetHeight() : 0;
    area.bottom -= status_.GetPreferredSize().height;
    return area;
}

void FrameShell::layoutChildren()
{
    const os::Rect area = getClientArea();
    if (bars_)
        bars_->PlaceAtTop(area.Width());
    notice_.SetBounds(area);
    status_.SetBounds({area.left, area.bottom, area.right, AppShell::getClientArea().bottom});
    AppShell::layoutChildren();
}

bool FrameShell::OnKeyDown(const os::KeyEvent& key) { return bars_ && bars_->RunShortcut(key); }

} // namespace workbench
