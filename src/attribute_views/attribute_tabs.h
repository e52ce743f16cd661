// What the two attribute views share: their strip of tabs, the settings of their lists and the edit timer.
#pragma once

#include "platform/os/time_trigger.h"
#include "platform/toolkit/panes/tab_pane.h"

class IActionObserverManager;
namespace tabrin::listctrl {
class CListImpl;
}

// The titles that both views have, by which a tab stays in front from a bill to a record.
namespace TabTitle {
inline constexpr char16_t kFormula[] = u"计算式";
inline constexpr char16_t kStatSources[] = u"统计来源";
inline constexpr char16_t kAnnotation[] = u"批注";
} // namespace TabTitle

// Remembers the tab that the user wants, also across rows that do not have it.
class AttributeTabs : public rcp::swt::widgets::CTabPaneContainer {
public:
    explicit AttributeTabs(rcp::swt::widgets::ParentRef parent) : CTabPaneContainer(parent) {}

    void createWidget() override;

    void AddTab(const CString& title, const trelvo::share_ptr<Control>& page);
    // Does nothing for a title that was never added.
    void ShowTab(const CString& title, bool show);

    // The title last clicked or asked for; empty at first.
    const CString& GetSelectedTabTitle() const { return remembered_; }
    // Remembers the title and brings its tab to the front, or the first one when that is missing or hidden.
    void SelectTabByTitle(CString title);
    bool IsInFront(const CString& title) const;

private:
    int FindTab(const CString& title) const;

    CString remembered_;
    bool arranging_ = false;
};

// Keeps rows with wrapped texts low, as in all work views.
void LimitRowHeight(tabrin::listctrl::CListImpl& list);

// Has a view's actions read their states again once a cell editor has opened.
class EditTimer : private trelvo::commkit::ITimeListenner {
public:
    explicit EditTimer(IActionObserverManager& observers);

    // For an edit that has just been allowed. It ticks once.
    void Start() { trigger_.Start(); }
    void Stop() { trigger_.Stop(); }

private:
    void OnTimer() override;

    IActionObserverManager& observers_;
    trelvo::commkit::CTimeTrigger trigger_;
};
