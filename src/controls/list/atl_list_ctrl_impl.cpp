#include "controls/list/atl_list_ctrl_impl.h"

#include <algorithm>

namespace rcp::swt::widgets {

namespace {

using tabrin::listctrl::ListNotification;

struct ListEvent {
    ListNotification code;
    SWT::EventType type;
    bool refusable = false;
};

constexpr ListEvent kEventOfNotification[] = {
    {ListNotification::Selected, SWT::Selection},
    {ListNotification::Click, SWT::AtlListCtrlMouseClick},
    {ListNotification::RightClick, SWT::AtlListCtrlMouseRightClick},
    {ListNotification::DoubleClick, SWT::AtlListCtrlMouseDoubleClick},
    {ListNotification::BeginEdit, SWT::AtlListCtrlBeginEdit, true},
    {ListNotification::EndEditing, SWT::AtlListCtrlEndEditing, true},
    {ListNotification::EndEdit, SWT::AtlListCtrlEndEdit},
    {ListNotification::LinkClick, SWT::AtlListCtrlHyperLinkClick},
    {ListNotification::ComboAutoComplete, SWT::AtlListCtrlComboAutoComplete},
    {ListNotification::ComboSelected, SWT::AtlListCtrlComboSelected},
    {ListNotification::MultiSelectChange, SWT::AtlListCtrlSelectedChange},
    {ListNotification::Selecting, SWT::AtlListSelecting, true},
};

} // namespace

bool SendListEvent(Control& widget, tabrin::listctrl::CListNotify& notification)
{
    const auto entry = std::ranges::find(kEventOfNotification, notification.code, &ListEvent::code);
    if (entry == std::end(kEventOfNotification))
        return false;

    const auto alive = trelvo::share(&widget);
    event::Event event{.data = &notification};
    widget.sendEvent(entry->type, event);
    if (notification.code == ListNotification::RightClick && event.doit && notification.list && !widget.isDisposed())
        widget.showContextMenu(notification.list->GetContextMenuPoint());
    return entry->refusable && !event.doit;
}

} // namespace rcp::swt::widgets
