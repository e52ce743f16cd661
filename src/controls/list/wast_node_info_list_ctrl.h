// The page "基本信息": the fields of a consumption record, three pairs of a name and a value to a row.
#pragma once

#include "controls/list/attribute_list_ctrl.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

class CWastageAttributeAdapter;

class CWastNodeInfoListCtrl : public rcp::swt::widgets::Composite {
public:
    explicit CWastNodeInfoListCtrl(rcp::swt::widgets::ParentRef parent);
    ~CWastNodeInfoListCtrl() override;

    void createWidget() override;
    AtlStandardAttributeListCtrl& GetListCtrl() const { return *list_; }

    // Builds the columns too.
    void SetControlStyle(std::unique_ptr<tabrin::listctrl::IControlStyle> style);
    // Leaves no cell selected. Null empties the list.
    void SetWastNode(const VrQdProjectLib::IWastNode* record, VrQdProjectLib::bpBillSpeTypeEnum speciality);
    // The key of the field whose name or value the cell shows; empty beyond the last one.
    CString GetItemFieldName(int row, int column) const;

private:
    trelvo::share_ptr<AtlStandardAttributeListCtrl> list_;
    std::unique_ptr<CWastageAttributeAdapter> attributes_;
};
