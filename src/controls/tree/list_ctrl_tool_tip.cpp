#include "controls/tree/list_ctrl_tool_tip.h"

#include "frame/listener_agents.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/os/application.h"

using tabrin::listctrl::kNone;

namespace {

constexpr os::Color kBorderColour = os::Rgb(118, 118, 118);
constexpr int kWidestTip = 255;
constexpr int kTipLifeMilliseconds = 60000;
constexpr int kWatchMilliseconds = 500;

} // namespace

template <class Row>
CListCtrlPPToolTip<Row>::CListCtrlPPToolTip() : trigger_(kWatchMilliseconds)
{
    ApplyDefaultStyle();
    trigger_.AddTimeListenner(this);
}

template <class Row>
CListCtrlPPToolTip<Row>::~CListCtrlPPToolTip()
{
    for (const WatchedList& watched : lists_) {
        if (!watched.list->isDisposed())
            watched.list->removeMouseMoveListener(watched.agent);
    }
    DestroyWindow();
}

template <class Row>
void CListCtrlPPToolTip<Row>::ApplyDefaultStyle()
{
    SetBorder(kBorderColour);
    SetColorBk(os::kWhite);
    SetMaxTipWidth(kWidestTip);
    SetAutoPopDelay(kTipLifeMilliseconds);
}

template <class Row>
void CListCtrlPPToolTip<Row>::DestroyWindow()
{
    RemoveAllCellTips();
    Hide();
    Destroy();
}

template <class Row>
void CListCtrlPPToolTip<Row>::AddCellTip(List& list, int row, int column, const CString& key, const CString& text)
{
    if (row < list.GetItemCount() && !list.isDisposed())
        Watch(list).tips.try_emplace(Cell{list.GetItem(row), column}, CellTip{key, text});
}

template <class Row>
void CListCtrlPPToolTip<Row>::RemoveAllCellTips()
{
    for (WatchedList& watched : lists_)
        watched.tips.clear();
}

template <class Row>
auto CListCtrlPPToolTip<Row>::Watch(List& list) -> WatchedList&
{
    for (WatchedList& watched : lists_) {
        if (watched.list == &list)
            return watched;
    }
    const auto agent = AgentOf<CMouseMoveListenerAgent>(this);
    list.addMouseMoveListener(agent);
    return lists_.emplace_back(WatchedList{trelvo::share(&list), agent});
}

template <class Row>
auto CListCtrlPPToolTip<Row>::FindCellTip(const os::Window* window, os::Point screenPoint, os::Rect& bounds) const
    -> const CellTip*
{
    for (const WatchedList& watched : lists_) {
        const List& list = *watched.list;
        if (&list != window)
            continue;
        const os::Point point = list.ScreenToClient(screenPoint);
        int row = kNone;
        int column = kNone;
        const bool hit = list.HitTest(point, row, column)
                             ? list.GetItemRect(row, column, bounds)
                             : list.HitTestHeader(point, column) && list.GetColumnRect(column, bounds);
        const auto tip = watched.tips.find({list.GetItem(row), column});
        return hit && column != kNone && tip != watched.tips.end() ? &tip->second : nullptr;
    }
    return nullptr;
}

template <class Row>
const CString& CListCtrlPPToolTip<Row>::TextOf(const CellTip& tip)
{
    if (!tip.text.IsEmpty())
        return tip.text;
    const auto [configured, isNew] = configuredTexts_.try_emplace(tip.key);
    if (isNew)
        configured->second = vrqd::toolkit::CConfigToolkit::LoadTipConfig(tip.key);
    return configured->second;
}

template <class Row>
void CListCtrlPPToolTip<Row>::mouseMove(rcp::swt::event::MouseEvent& event)
{
    auto* list = dynamic_cast<List*>(event.widget);
    if (!list)
        return;
    const os::Point position = list->ClientToScreen(event.position);
    if (std::exchange(lastPosition_, position) == position)
        return;

    os::Rect bounds;
    const CellTip* tip = FindCellTip(list, position, bounds);
    if (!tip) {
        Hide();
    } else if (IsTooltipOnShow(*list, bounds)) {
        SetAutoPopTimer();
    } else {
        SetNewTooltip(*list, {bounds, TextOf(*tip)});
        trigger_.Start();
    }
}

template <class Row>
void CListCtrlPPToolTip<Row>::OnTimer()
{
    const os::Point cursor = os::GetCursorPos();
    os::Rect bounds;
    if (!IsCursorOverTooltip() && !FindCellTip(os::Window::FromPoint(cursor), cursor, bounds)) {
        lastPosition_.reset();
        Hide();
    }
}

template <class Row>
void CListCtrlPPToolTip<Row>::Hide()
{
    trigger_.Stop();
    HideTooltip();
}

template class CListCtrlPPToolTip<IStandardDataEx>;
