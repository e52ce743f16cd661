// ItemLayerCells: editing in the cells of the item-layer tree.
#pragma once

#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"
#include "platform/os/timer.h"
#include "platform/toolkit/events/listeners.h"

#include <optional>

class CBillQuantityWorkView;

class ItemLayerCells final : public rcp::swt::event::AtlListCtrlModifyListener, public rcp::swt::event::FocusListener {
public:
    // Listens to the view's tree, which must be disposed before this goes.
    explicit ItemLayerCells(CBillQuantityWorkView& view);

private:
    using Event = rcp::swt::event::Event;

    void beginEdit(Event& event) override;
    void endEditing(Event& event) override;
    void endEdit(Event& event) override;
    void focusGained(Event& event) override;

    const CString& FieldOf(const Event& event) const;
    std::optional<CString> RefusalOf(VrQdProjectLib::ItemLayerNodeEnum field, const CString& text) const;

    CBillQuantityWorkView& view_;
    // The commands are disabled while an editor is open, and the actions hear of it once it has opened or closed.
    os::Timer editTimer_;
};

// Whether another layer within the same numbering scope has that serial (序号).
bool IsItemLayerSerialDuplicate(const CString& serial, const VrQdProjectLib::IItemLayerNode* layer);
