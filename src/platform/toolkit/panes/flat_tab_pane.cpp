/*
 * Adapts the tab container to numbered dialog pages, with an edge around the page and a blank page
 * where none is given.
 */
#include "platform/toolkit/panes/flat_tab_pane.h"

using namespace rcp::swt::widgets;

namespace tabrin {

CFlatTabPaneContainer::CFlatTabPaneContainer(ParentRef parent) : CTabPaneContainer(parent)
{
    getTabTheme()->SetUseStaticEdge(true);
}

int CFlatTabPaneContainer::AddPage(int index, const CString& title, trelvo::share_ptr<Control> page)
{
    // Settled before the insertion, so that the answer is the real index.
    if (index < 0 || index > GetPageCount())
        index = GetPageCount();
    if (!page)
        page = createChild<Composite>(this);
    InsertItem(index, title, page);
    return index;
}

} // namespace tabrin
