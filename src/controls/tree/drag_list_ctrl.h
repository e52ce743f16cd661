// The tree list whose rows can be dragged. It tracks the dragged and the target row; its owner decides and acts.
#pragma once

#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/grid/list_drag.h"

// The rows of the three views; kResourceInputDragFormat is the fourth format.
inline constexpr const char16_t* kItemLayerDragFormat = u"KQ_ITEMLAY_MOVE_FORMAT";
inline constexpr const char16_t* kBillWastDragFormat = u"KQ_BILLWAST_MOVE_FORMAT";
inline constexpr const char16_t* kMatAndEquipDragFormat = u"KQ_MATANDEQUIP_MOVE_FORMAT";

// The owner of a drag list. Compare `format` with list.GetFormatId(name).
template <class List>
class IDragMoveEvent {
public:
    virtual ~IDragMoveEvent() = default;

    // A drag has entered the list: once for the list's own rows, while they are still the selection.
    virtual void BeginDrag(List& list, int format) = 0;
    // Whether they may be dropped on the drop row, which the list then selects.
    virtual bool CanDrop(List& list, int format) = 0;
    virtual void Drop(List& list, int format) = 0;
    virtual void AfterDrop(List&, int /*format*/) {}

protected:
    // The owner's own switch for its handlers; the list neither reads nor writes it.
    bool dragEventsEnabled_ = true;
};

template <class T>
class CDragListCtrl : public T {
public:
    // The list takes drops of the extra formats only, so they name its own as well.
    CDragListCtrl(const CString& ownFormat, const std::vector<CString>& extraFormats,
                  rcp::swt::widgets::ParentRef parent);

    // Until then nothing is dragged or dropped.
    void EnableDragDrop();
    void SetDragMoveEvent(IDragMoveEvent<CDragListCtrl>* owner) { owner_ = owner; }
    // kNone for a name that the list does not hold.
    int GetFormatId(const CString& name) const;

    // The first of the dragged rows; kNone unless the running drag began in this list.
    int GetDragRow() const { return dragRow_; }
    // The row under the cursor; kNone in an empty list.
    int GetDropRow() const { return dropRow_; }
    void GetDragItem(int& dragRow, int& dropRow) const;
    // Those that were selected when the list's last drag began.
    const tabrin::listctrl::CListArray<int>& GetDraggedRows() const { return draggedRows_; }

protected:
    bool Initialise() override;
    bool DragItem() override;
    void OnDragEnter(const os::DragEvent& event) override;
    bool OnDragOver(const os::DragEvent& event) override;
    void OnDrop(const os::DragEvent& event) override;

private:
    void AcceptExtraFormats();
    // kNone for data that the list refuses.
    int FormatOf(const os::DragData& data) const;

    ClipboardFormatEntry ownFormat_;
    std::vector<ClipboardFormatEntry> extraFormats_;
    IDragMoveEvent<CDragListCtrl>* owner_ = nullptr;
    bool dragEnabled_ = false;
    bool ownDragAnnounced_ = false;
    int dragRow_ = tabrin::listctrl::kNone;
    int dropRow_ = tabrin::listctrl::kNone;
    tabrin::listctrl::CListArray<int> draggedRows_;
};

extern template class CDragListCtrl<CAtlKqTreeListCtrlEx>;

using DragTreeList = CDragListCtrl<CAtlKqTreeListCtrlEx>;
