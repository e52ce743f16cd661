/*
 * Keeps the tab the user wants apart from the tab in front. A selection event writes its title
 * into remembered_ only while arranging_ is false, so code that moves tabs by itself raises that
 * flag first. The row height limit for the lists and a timer that ticks once per start stand
 * beside it.
 */
#include "attribute_views/attribute_tabs.h"

#include "platform/grid/list_impl.h"
#include "platform/interfaces/action_observer.h"

#include <utility>

using namespace rcp::swt::widgets;

namespace {

constexpr int kTallestRow = 40;
constexpr int kEditTimerMilliseconds = 10;

} // namespace

void AttributeTabs::createWidget()
{
    CTabPaneContainer::createWidget();
    getTabTheme()->SetUseStaticEdge(true);
    onSelected([this] {
        if (const auto tab = getTabItem(GetSelIndex()); tab && !arranging_)
            remembered_ = tab->getTitle();
    });
}

void AttributeTabs::AddTab(const CString& title, const trelvo::share_ptr<Control>& page)
{
    InsertItem(GetItemCount(), title, page);
}

int AttributeTabs::FindTab(const CString& title) const
{
    for (int index = 0; index < GetItemCount(); ++index) {
        if (getTabItem(index)->getTitle() == title)
            return index;
    }
    return -1;
}

void AttributeTabs::ShowTab(const CString& title, bool show)
{
    // A selection event raised by the change must not count as the user's choice. The former flag
    // is put back rather than false, so a nested call stays silent too.
    const bool wasArranging = std::exchange(arranging_, true);
    if (const auto tab = getTabItem(FindTab(title)))
        tab->setShow(show);
    arranging_ = wasArranging;
}

void AttributeTabs::SelectTabByTitle(CString title)
{
    remembered_ = std::move(title);
    int index = FindTab(remembered_);
    if (index < 0 || !getTabItem(index)->getShow()) {
        // A bill without the wanted tab gets the first visible one, while remembered_ keeps the
        // title for the next bill that has it.
        for (index = 0; index < GetItemCount() && !getTabItem(index)->getShow();)
            ++index;
    }
    if (index == GetSelIndex())
        return;
    const bool wasArranging = std::exchange(arranging_, true);
    SetSelIndex(index);
    arranging_ = wasArranging;
}

bool AttributeTabs::IsInFront(const CString& title) const
{
    const auto tab = getTabItem(GetSelIndex());
    return tab && tab->getTitle() == title;
}

void LimitRowHeight(tabrin::listctrl::CListImpl& list) { list.LimitRowHeight(DPIUtil::autoScaleUp(kTallestRow)); }

EditTimer::EditTimer(IActionObserverManager& observers) : observers_(observers), trigger_(kEditTimerMilliseconds)
{
    trigger_.AddTimeListenner(this);
}

void EditTimer::OnTimer()
{
    // Stopping first is what limits the timer to one tick.
    Stop();
    observers_.NotifyObservers();
}
