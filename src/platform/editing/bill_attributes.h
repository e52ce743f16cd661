// What the attribute view of a bill needs of the platform: who may edit its records, and the rows of its total.
#pragma once

#include "platform/editing/edit_controllers.h"
#include "platform/grid/list_edit_config.h"
#include "platform/grid/standard_data.h"

// Whether a characteristic or a work content was made in the tender. Without a stamp, a characteristic is of the
// project's present phase and a work content of the tender.
bool IsFirstPhaseRecord(const VrQdProjectLib::IBillNode& record);

// For the characteristics and work contents of the bill that it was last given. Nothing of a deleted bill changes, and
// a record that a contract or a released bill of quantities fixed takes a new value but keeps its name.
class CBillAttributeEditController final : public IStandardDataEditController {
public:
    using IStandardDataEditController::IStandardDataEditController;

    void SetRootBillNode(const VrQdProjectLib::IItemBillNode* bill) { bill_ = bill; }

    bool IsAllowEditNode(Row* row) const override;
    bool IsAllowModifyFieldValue(Row* row, const CString& field) const override;
    bool IsAllowUserCommand(Row* row, CommandId id) const override;

private:
    bool IsFixed(const VrQdProjectLib::IBillNode& record) const;

    const VrQdProjectLib::IItemBillNode* bill_ = nullptr;
};

// How a settled bill comes to its total: one read-only line for each column of the style, read live from the bill.
class CJSBillTotalCostInfoAttributeAdapter final : public IStandardDataAttribute {
public:
    // The style may be null. Both must outlive the adapter.
    CJSBillTotalCostInfoAttributeAdapter(const VrQdProjectLib::IItemBillNode& bill,
                                         const tabrin::CListCtrlEditConfig::CStyleDefine* style)
        : bill_(bill), style_(style)
    {}

    int GetCount() const override;
    CString GetName(int index) const override;
    tabrin::listctrl::DataValue GetValue(int index) const override;
    ATTRIBUTETYPE GetType(int) const override { return ATTRIBUTETYPE::ReadOnly; }

private:
    const VrQdProjectLib::IItemBillNode& bill_;
    const tabrin::CListCtrlEditConfig::CStyleDefine* style_;
};
