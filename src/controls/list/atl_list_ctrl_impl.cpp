#include "controls/list/atl_list_ctrl_impl.h"

#include <optional>

namespace rcp::swt::widgets {

namespace {

using tabrin::listctrl::ListNotification;

struct ListEvent {
    SWT::EventType type;
    bool refusable = false;
};

// Nothing for a notification that no listener hears of.
std::optional<ListEvent> EventOf(ListNotification code)
{
    switch (code) {
    case ListNotification::Selected: return ListEvent{SWT::Selection};
    case ListNotification::Click: return ListEvent{SWT::AtlListCtrlMouseClick};
    case ListNotification::RightClick: return ListEvent{SWT::AtlListCtrlMouseRightClick};
    case ListNotification::DoubleClick: return ListEvent{SWT::AtlListCtrlMouseDoubleClick};
    case ListNotification::BeginEdit: return ListEvent{SWT::AtlListCtrlBeginEdit, true};
    case ListNotification::EndEditing: return ListEvent{SWT::AtlListCtrlEndEditing, true};
    case ListNotification::EndEdit: return ListEvent{SWT::AtlListCtrlEndEdit};
    case ListNotification::LinkClick: return ListEvent{SWT::AtlListCtrlHyperLinkClick};
    case ListNotification::ComboAutoComplete: return ListEvent{SWT::AtlListCtrlComboAutoComplete};
    case ListNotification::ComboSelected: return ListEvent{SWT::AtlListCtrlComboSelected};
    case ListNotification::MultiSelectChange: return ListEvent{SWT::AtlListCtrlSelectedChange};
    case ListNotification::Selecting: return ListEvent{SWT::AtlListSelecting, true};
    }
    return std::nullopt;
}

} // namespace

bool SendListEvent(Control& widget, tabrin::listctrl::CListNotify& notification)
{
    const std::optional<ListEvent> heard = EventOf(notification.code);
    if (!heard)
        return false;

    const auto alive = trelvo::share(&widget);
    event::Event event{.data = &notification};
    widget.sendEvent(heard->type, event);
    if (notification.code == ListNotification::RightClick && event.doit && notification.list && !widget.isDisposed())
        widget.showContextMenu(notification.list->GetContextMenuPoint());
    return heard->refusable && !event.doit;
}

} // namespace rcp::swt::widgets
