// The tab "基本信息": which fields of a record may be edited, and which are written together.
#pragma once

#include "attribute_views/record/record_tab.h"
#include "controls/list/wast_node_info_list_ctrl.h"
#include "platform/commands/modify_data_value.h"
#include "platform/model/field_names.h"

class BasicDataTab final : public RecordTab {
public:
    BasicDataTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent);

    const trelvo::share_ptr<CWastNodeInfoListCtrl>& Page() const { return panel_; }
    AtlStandardAttributeListCtrl& List() const override { return panel_->GetListCtrl(); }
    void Show(bool sameRecord) override;

    bool MayEdit(const Cell& cell) override;
    bool Accepts(const Cell& cell) override;
    void Commit(const Cell& cell) override;
    // The weight of a reel opens the wire-data dialog.
    void OnClick(const Cell& cell) override;

private:
    // None for a cell that holds a name.
    VrQdProjectLib::WastageEditEnum FieldOf(const Cell& cell) const;
    // Day work of the contract stays as it is in a settlement.
    bool IsFrozenDayWork() const;
    void Store(ModifyDataValues changes) const;

    trelvo::share_ptr<CWastNodeInfoListCtrl> panel_;
};
