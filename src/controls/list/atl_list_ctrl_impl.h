// The widget that every list of a view or a dialog is: it turns the notifications of a list into toolkit events.
#pragma once

#include "controls/atl_control_proxy_impl.h"
#include "controls/list/atl_list_ctrl_draw.h"
#include "platform/grid/list_impl.h"

namespace rcp::swt::widgets {

inline constexpr std::initializer_list<SWT::EventType> kListEvents = {
    SWT::AtlListCtrlMouseClick,        SWT::AtlListCtrlMouseDoubleClick,
    SWT::AtlListCtrlMouseRightClick,   SWT::AtlListCtrlHyperLinkClick,
    SWT::AtlListCtrlComboAutoComplete, SWT::AtlListCtrlComboSelected,
    SWT::AtlListCtrlSelectedChange,    SWT::AtlListSelecting};
inline constexpr std::initializer_list<SWT::EventType> kListModifyEvents = {
    SWT::AtlListCtrlBeginEdit, SWT::AtlListCtrlEndEditing, SWT::AtlListCtrlEndEdit};

// Sends the widget's listeners the event of the notification; true when one of them refused what may be refused. After
// a right click that nobody refused, it opens the widget's menu.
bool SendListEvent(Control& widget, tabrin::listctrl::CListNotify& notification);

// T is CListImpl or a class derived from it. A change of the selected row goes to addSelectionListener's listeners.
template <class T>
class AtlListCtrlImpl : public CAtlControlProxyImpl<T> {
public:
    // The style is SWT::NONE or SWT::BORDER.
    explicit AtlListCtrlImpl(ParentRef parent, int style = SWT::NONE) : CAtlControlProxyImpl<T>(parent)
    {
        this->setThemeClass(u"AtlListCtrl");
        this->SetBorder((style & SWT::BORDER) != 0);
    }

    void addAtlListCtrlListener(const trelvo::share_ptr<event::AtlListCtrlListener>& listener)
    {
        this->hookAll(kListEvents, listener);
    }
    void removeAtlListCtrlListener(const trelvo::share_ptr<event::AtlListCtrlListener>& listener)
    {
        this->unhookAll(kListEvents, listener);
    }
    void addAtlListCtrlModifyListener(const trelvo::share_ptr<event::AtlListCtrlModifyListener>& listener)
    {
        this->hookAll(kListModifyEvents, listener);
    }
    void removeAtlListCtrlModifyListener(const trelvo::share_ptr<event::AtlListCtrlModifyListener>& listener)
    {
        this->unhookAll(kListModifyEvents, listener);
    }

protected:
    virtual bool wmNotifyChild(tabrin::listctrl::CListNotify& notification)
    {
        return SendListEvent(*this, notification);
    }
    // The list tells the widget, never onNotify.
    bool NotifyOwner(tabrin::listctrl::CListNotify& notification) final { return wmNotifyChild(notification); }
    void createThemeDraw() override { this->setControlDraw(std::make_unique<AtlListCtrlDraw>()); }
};

// The widget over the bare grid, for a class that answers the cells itself.
using AtlListImpl = AtlListCtrlImpl<tabrin::listctrl::CListImpl>;

} // namespace rcp::swt::widgets
