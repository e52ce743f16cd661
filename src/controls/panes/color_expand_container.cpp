#include "controls/panes/color_expand_container.h"

#include "platform/os/application.h"
#include "platform/os/device_context.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPanelGap = 10;
constexpr int kScrollUnit = 20;
constexpr int kPageRounding = 9;
constexpr int kTickMilliseconds = 100;
constexpr os::Orientation kBar = os::Orientation::Vertical;

} // namespace

// Leaves the click, and the focus, to the window.
class CColorExpandContainer::ClickWatch final : public os::WindowEvents {
public:
    ClickWatch(CColorExpandContainer& container, os::Window& window) : container_(container), window_(&window)
    {
        window.AddHook(*this);
    }
    ~ClickWatch() override
    {
        if (window_)
            window_->RemoveHook(*this);
    }

    const os::Window* GetWindow() const { return window_.Get(); }

    bool OnMouseDown(const os::MouseEvent& event) override
    {
        container_.RouteButtonDown(event.button, container_.ScreenToClient(window_->ClientToScreen(event.position)));
        container_.options_.focusOnClick = true;
        return false;
    }

private:
    CColorExpandContainer& container_;
    os::WindowRef window_;
};

CColorExpandContainer::CColorExpandContainer() : CColorExpandContainer(Options{}) {}

CColorExpandContainer::CColorExpandContainer(Options options)
    : options_(options), panelsLifetime_(std::make_shared<bool>()), animation_([this] {
          for (const auto& panel : panels_)
              panel->AnimateStep();
      })
{}

CColorExpandContainer::~CColorExpandContainer() { Destroy(); }

void CColorExpandContainer::OnCreate() { animation_.Start(kTickMilliseconds); }

CSubContainerBase* CColorExpandContainer::AddItem(const CString& title, os::Window* hosted)
{
    auto panel = std::make_unique<CTextBoardContainer>(hosted, *this, title, options_.images);
    panel->SetCollapsible(options_.collapsible);
    return AddItem(std::move(panel));
}

CSubContainerBase* CColorExpandContainer::AddItem(std::unique_ptr<CSubContainerBase> panel)
{
    CSubContainerBase* added = panels_.emplace_back(std::move(panel)).get();
    Layout();
    return added;
}

void CColorExpandContainer::RemoveAll()
{
    panelsLifetime_ = std::make_shared<bool>();
    selected_ = nullptr;
    watches_.clear();
    std::exchange(panels_, {});
    Layout();
}

void CColorExpandContainer::PostToParent(Command command, CSubContainerBase* panel)
{
    os::Application::Post([this, command, panel, panels = std::weak_ptr(panelsLifetime_)] {
        if (panels.expired())
            return;
        if (const auto report = onCommand)
            report(command, panel);
    });
}

void CColorExpandContainer::WatchClicks(os::Window& window)
{
    if (std::ranges::none_of(watches_, [&](const auto& watch) { return watch->GetWindow() == &window; }))
        watches_.push_back(std::make_unique<ClickWatch>(*this, window));
    for (os::Window* child : window.GetChildren())
        WatchClicks(*child);
}

int CColorExpandContainer::GetContentHeight() const
{
    int height = 2 * options_.margin - kPanelGap;
    for (const auto& panel : panels_)
        height += panel->GetTotalHeight() + kPanelGap;
    return height;
}

void CColorExpandContainer::Layout()
{
    if (!IsWindow())
        return;
    const int height = GetClientRect().Height();
    const int content = GetContentHeight();
    os::ScrollInfo scroll;
    if (height > 0 && height < content)
        scroll = {content / kScrollUnit + 1, (height + kPageRounding) / kScrollUnit, GetScrollPos(kBar)};
    SetScrollInfo(kBar, scroll);

    const os::Rect area = GetClientRect().Inflated(-options_.margin, -options_.margin);
    int top = area.top - kScrollUnit * GetScrollPos(kBar);
    for (const auto& panel : panels_) {
        panel->SetRect({area.left, top, area.right, top + panel->GetTotalHeight()});
        panel->LayoutBody();
        top = panel->GetRect().bottom + kPanelGap;
        if (os::Window* hosted = panel->GetHostedWindow())
            WatchClicks(*hosted);
    }
    Invalidate();
}

void CColorExpandContainer::ScrollTo(int position)
{
    SetScrollPos(kBar, position);
    Layout();
}

void CColorExpandContainer::SelectItem(CSubContainerBase* panel)
{
    if (!panel || panel == selected_)
        return;
    if (selected_)
        selected_->SetSelected(false);
    panel->SetSelected(true);
    selected_ = panel;
    PostToParent(Command::SelectionChanged, panel);
    EnsureSelectedVisible();
}

void CColorExpandContainer::EnsureSelectedVisible()
{
    const int height = GetClientRect().Height();
    if (!selected_ || height == 0)
        return;
    const int top = selected_->GetRect().top;
    const int position = GetScrollPos(kBar);
    const bool titleInView = top >= 0 && top + selected_->GetTitleHeight() <= height;
    ScrollTo(titleInView ? position : (top + kScrollUnit * position) / kScrollUnit);
}

CSubContainerBase* CColorExpandContainer::HitTest(os::Point point) const
{
    const auto hit = std::ranges::find_if(panels_, [&](const auto& panel) { return panel->GetRect().Contains(point); });
    return hit == panels_.end() ? nullptr : hit->get();
}

bool CColorExpandContainer::OnPaint(os::DeviceContext& dc)
{
    dc.FillRect(GetClientRect(), os::GetSysColor(os::SystemColor::Window));
    for (const auto& panel : panels_) {
        const os::DeviceContext::SavedState atContainer(dc);
        dc.MoveOrigin(panel->GetRect().TopLeft());
        panel->Draw(dc, panel->GetRect().GetSize());
    }
    return true;
}

bool CColorExpandContainer::OnMouseDown(const os::MouseEvent& event)
{
    if (options_.focusOnClick && event.button != os::MouseButton::Middle)
        SetFocus();
    RouteButtonDown(event.button, event.position);
    return true;
}

void CColorExpandContainer::RouteButtonDown(os::MouseButton button, os::Point point)
{
    if (button == os::MouseButton::Middle)
        return;
    CSubContainerBase* panel = HitTest(point);
    // The first click on a panel only selects it.
    if (panel != selected_)
        SelectItem(panel);
    else if (panel && button == os::MouseButton::Left)
        panel->OnLButtonDown(point - panel->GetRect().TopLeft());
    else if (panel)
        panel->OnRButtonDown(point - panel->GetRect().TopLeft());
    if (button == os::MouseButton::Right)
        PostToParent(Command::RightClick, panel);
}

bool CColorExpandContainer::OnMouseMove(const os::MouseEvent& event)
{
    SetCursor(os::Cursor::Arrow);
    if (CSubContainerBase* panel = HitTest(event.position))
        panel->OnMouseMove(event.position - panel->GetRect().TopLeft());
    return true;
}

bool CColorExpandContainer::OnMouseWheel(const os::WheelEvent& event)
{
    if (GetContentHeight() >= GetClientRect().Height())
        ScrollTo(GetScrollPos(kBar) + (event.delta < 0 ? 1 : -1));
    return true;
}
