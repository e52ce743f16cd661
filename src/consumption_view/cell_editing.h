// Typing into the cells of the consumption list: which may be edited, which texts are accepted, and the commands.
#pragma once

#include "consumption_view/consumption_concern.h"
#include "platform/toolkit/events/listeners.h"

class CellEditing final : public ConsumptionConcern,
                          public rcp::swt::event::AtlListCtrlModifyListener,
                          public rcp::swt::event::SelectionListener {
public:
    using ConsumptionConcern::ConsumptionConcern;

    // The code and the name of a quota are committed by the popup of suggestions, so the list's own edit of them is
    // refused. This lets the next one through.
    void AdmitRationTextOnce() { admitsRationText_ = true; }

    void OnBuilt() override;

    void beginEdit(rcp::swt::event::Event& event) override;
    void endEditing(rcp::swt::event::Event& event) override;
    void endEdit(rcp::swt::event::Event& event) override;

private:
    // Typing that opens no editor would otherwise vanish without a word; the status bar says so until the user moves.
    void TellNotEditable(int column);
    void widgetSelected(rcp::swt::event::SelectionEvent& event) override;

    bool admitsRationText_ = false;
    bool toldNotEditable_ = false;
};
