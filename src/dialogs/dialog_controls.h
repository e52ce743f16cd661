// What the settings and replacement dialogs do alike with their lists and number boxes.
#pragma once

#include "controls/list/atl_list_ctrl_impl.h"
#include "controls/list/list_ctrl_data.h"
#include "platform/grid/custom_edit.h"
#include "platform/toolkit/dialogs/dialog.h"

#include <list>

using DialogList = rcp::swt::widgets::AtlListCtrlImpl<tabrin::listctrl::CListCtrl>;

// Fills a template's place with a flat list, which lives as long as the dialog's widgets.
DialogList& CreateDialogList(rcp::swt::widgets::ParentRef place);
// Answers the index of the new row.
int AddRow(tabrin::listctrl::CListCtrl& list, const std::vector<CString>& cells);

using CellReaction = std::function<void(const tabrin::listctrl::CListNotify&)>;
// After an edit that has changed the cell's text.
void OnCellChanged(rcp::swt::widgets::Widget& list, CellReaction reaction);
void OnLinkClicked(rcp::swt::widgets::Widget& list, CellReaction reaction);

inline constexpr os::Color kLinkColour = os::Rgb(0, 0, 255);
inline constexpr os::Color kDisabledTextColour = os::Rgb(128, 128, 128);

// Keeps all but decimal numbers out of some edit boxes of a dialog.
class DecimalBoxes {
public:
    void Add(const rcp::swt::widgets::SWTDialog& dialog, int id);
    // Whether each box is empty or holds a number. Typing can still leave a lone "-" or "." there, which would be read
    // as 0: the first such box is told under the caption and focused.
    bool HoldNumbers(const CString& caption) const;

private:
    std::list<tabrin::listctrl::CCustomEdit> filters_;
};
