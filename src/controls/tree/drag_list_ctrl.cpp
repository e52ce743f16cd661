#include "controls/tree/drag_list_ctrl.h"

#include "platform/os/application.h"

using namespace tabrin::listctrl;

template <class T>
CDragListCtrl<T>::CDragListCtrl(const CString& ownFormat, const std::vector<CString>& extraFormats,
                                rcp::swt::widgets::ParentRef parent)
    : T(parent), ownFormat_(ownFormat), extraFormats_(extraFormats.begin(), extraFormats.end())
{}

template <class T>
void CDragListCtrl<T>::EnableDragDrop()
{
    dragEnabled_ = true;
    AcceptExtraFormats();
}

template <class T>
bool CDragListCtrl<T>::Initialise()
{
    if (dragEnabled_)
        AcceptExtraFormats();
    return T::Initialise();
}

template <class T>
void CDragListCtrl<T>::AcceptExtraFormats()
{
    std::vector<CString> names;
    for (const ClipboardFormatEntry& format : extraFormats_)
        names.push_back(format.name);
    this->AcceptDrops(std::move(names));
}

template <class T>
int CDragListCtrl<T>::GetFormatId(const CString& name) const
{
    if (name == ownFormat_.name)
        return ownFormat_.id;
    for (const ClipboardFormatEntry& format : extraFormats_) {
        if (name == format.name)
            return format.id;
    }
    return kNone;
}

template <class T>
int CDragListCtrl<T>::FormatOf(const os::DragData& data) const
{
    return GetDragSource(data) ? GetFormatId(data.format) : kNone;
}

template <class T>
void CDragListCtrl<T>::GetDragItem(int& dragRow, int& dropRow) const
{
    dragRow = dragRow_;
    dropRow = dropRow_;
}

template <class T>
bool CDragListCtrl<T>::DragItem()
{
    if (!dragEnabled_)
        return false;
    dropRow_ = kNone;
    dragRow_ = this->GetSelectedItem();
    if (dragRow_ == kNone)
        return false;
    draggedRows_ = this->GetSelectedItems();
    const int focusRow = this->GetFocusRow();
    const int focusColumn = this->GetFocusColumn();

    const auto self = this->keepAlive();
    bool dropped = false;
    os::Application::RunGuarded([&] { dropped = RunRowDrag(*this, dragRow_, ownFormat_.name); });
    // Rows that come from another list later must not pass for these.
    dragRow_ = kNone;
    ownDragAnnounced_ = false;
    // On its way the drag selected the rows it passed over; a drag that came to nothing leaves the rows as they were.
    if (!dropped && !this->isDisposed() &&
        (this->GetSelectedItems() != draggedRows_ || this->GetFocusRow() != focusRow))
        this->SelectItems(draggedRows_, focusRow, focusColumn);
    return true;
}

template <class T>
void CDragListCtrl<T>::OnDragEnter(const os::DragEvent& event)
{
    const int format = FormatOf(event.data);
    // By the time our own rows come back in, the selection has followed the cursor away from them.
    if (format == kNone || ownDragAnnounced_)
        return;
    ownDragAnnounced_ = dragRow_ != kNone;
    if (owner_)
        owner_->BeginDrag(*this, format);
}

template <class T>
bool CDragListCtrl<T>::OnDragOver(const os::DragEvent& event)
{
    const int format = FormatOf(event.data);
    int row = kNone;
    int column = kNone;
    if (format == kNone || (!this->HitTest(event.position, row, column) && this->GetItemCount() > 0))
        return false;
    dropRow_ = row;

    const auto self = this->keepAlive();
    if (owner_ && !owner_->CanDrop(*this, format))
        return false;
    // Telling the view of a new selection is not free, and the mouse moves many times within one row.
    if (this->GetSelectedCount() != 1 || !this->IsSelected(row))
        this->SelectItem(row);
    return true;
}

template <class T>
void CDragListCtrl<T>::OnDrop(const os::DragEvent& event)
{
    const int format = FormatOf(event.data);
    if (format == kNone || !owner_)
        return;
    const auto self = this->keepAlive();
    owner_->Drop(*this, format);
    if (owner_ && !this->isDisposed())
        owner_->AfterDrop(*this, format);
}

template class CDragListCtrl<CAtlKqTreeListCtrlEx>;
