// Typing into the cells of the consumption list: which may be edited, which texts are accepted, and the commands.
#pragma once

#include "consumption_view/cell_edit.h"
#include "consumption_view/consumption_concern.h"
#include "platform/toolkit/events/listeners.h"

namespace tabrin::listctrl {
struct CListNotify;
class IStandardData;
} // namespace tabrin::listctrl

class CellEditing final : public ConsumptionConcern,
                          public rcp::swt::event::AtlListCtrlModifyListener,
                          public rcp::swt::event::SelectionListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    // The code and the name of a quota are committed by the popup of suggestions, so the list's own edit of them is
    // refused. This lets the next one through.
    void AdmitRationTextOnce() { admitsRationText_ = true; }

    void OnBuilt() override;
    void OnListStyled() override { target_.reset(); }
    void OnRowsReplaced() override { target_.reset(); }

    void beginEdit(rcp::swt::event::Event& event) override;
    void endEditing(rcp::swt::event::Event& event) override;
    void endEdit(rcp::swt::event::Event& event) override;

private:
    // The cell of the edit under way: its node and its field are resolved when the list asks whether it may be edited,
    // and serve the two steps of its text while the same row stands in its place.
    struct Target {
        const tabrin::listctrl::IStandardData* shown;
        int row, column;
        VrQdProjectLib::EstimateRow* node;
        CString key;
        VrQdProjectLib::WastageEditEnum field;
    };

    // Nothing when the row has no node.
    std::optional<CellEdit> EditOf(const tabrin::listctrl::CListNotify& cell);
    // Typing that opens no editor would otherwise vanish without a word; the status bar says so until the user moves.
    void TellNotEditable(int column);
    void widgetSelected(rcp::swt::event::SelectionEvent& event) override;

    std::optional<Target> target_;
    bool admitsRationText_ = false;
    bool toldNotEditable_ = false;
};
