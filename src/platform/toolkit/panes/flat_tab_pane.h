// The pages of a dialog behind a strip of flat tabs.
#pragma once

#include "platform/toolkit/panes/tab_pane.h"

namespace tabrin {

// Each change of the active page, by a click or by SetActivePage, is a selection event. Tabs that do not fit scroll.
class CFlatTabPaneContainer : public rcp::swt::widgets::CTabPaneContainer {
public:
    static constexpr int kAppend = -1;

    explicit CFlatTabPaneContainer(rcp::swt::widgets::ParentRef parent);

    // The page is a child of this container; without one the tab shows nothing. Answers the page's index.
    int AddPage(int index, const CString& title, trelvo::share_ptr<Control> page);
    int GetPageCount() const { return GetItemCount(); }
    void SetActivePage(int index) { SetSelIndex(index); }
    // -1 when none is active.
    int GetActivePageIndex() const { return GetSelIndex(); }
};

} // namespace tabrin
