// Tips over single cells of the tree lists, such as the meaning of a colour mark or of a lock.
#pragma once

#include "controls/tree/kq_tree_list_ctrl.h"
#include "platform/os/time_trigger.h"
#include "platform/toolkit/widgets/tool_tip.h"

#include <unordered_map>

// Keep it as a member, and call Create once the parent window exists.
template <class Row>
class CListCtrlPPToolTip : public CPPToolTip,
                           public rcp::swt::event::MouseMoveListener,
                           public trelvo::commkit::ITimeListenner {
public:
    using List = CAtlKqTreeListCtrl<Row>;

    CListCtrlPPToolTip();
    ~CListCtrlPPToolTip() override;

    // A negative row is the header. The tip stays with the row's object wherever that moves, and the first one for a
    // cell holds. An empty text stands for the one that is configured for the key.
    void AddCellTip(List& list, int row, int column, const CString& key, const CString& text = {});
    // Of all lists.
    void RemoveAllCellTips();
    void DestroyWindow();

    void mouseMove(rcp::swt::event::MouseEvent& event) override;
    // Hides the tip once the cursor is neither on it nor on a cell that has one.
    void OnTimer() override;

private:
    struct Cell {
        const tabrin::listctrl::IStandardData* row; // null in the header
        int column;

        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& cell) const { return std::hash<const void*>()(cell.row) + cell.column; }
    };
    struct CellTip {
        CString key;
        CString text;
    };
    struct WatchedList {
        trelvo::share_ptr<List> list;
        trelvo::share_ptr<rcp::swt::event::MouseMoveListener> agent;
        std::unordered_map<Cell, CellTip, CellHash> tips;
    };

    void ApplyDefaultStyle();
    WatchedList& Watch(List& list);
    // Null where the window has no tip; otherwise `bounds` is the cell.
    const CellTip* FindCellTip(const os::Window* window, os::Point screenPoint, os::Rect& bounds) const;
    const CString& TextOf(const CellTip& tip);
    void Hide();

    std::vector<WatchedList> lists_;
    std::unordered_map<CString, CString> configuredTexts_;
    std::optional<os::Point> lastPosition_;
    trelvo::commkit::CTimeTrigger trigger_;
};

extern template class CListCtrlPPToolTip<IStandardDataEx>;
