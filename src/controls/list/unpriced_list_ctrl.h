// The page "未计价材料列表": a quota's unpriced materials under a line that explains them.
#pragma once

#include "platform/toolkit/widgets/composite.h"

class CRcjItemListCtrl;

class CUnCalcClListCtrl : public rcp::swt::widgets::Composite {
public:
    explicit CUnCalcClListCtrl(rcp::swt::widgets::ParentRef parent);
    ~CUnCalcClListCtrl() override;

    void createWidget() override;
    bool setFocus() override;
    // The owner gives it its columns and its quota.
    CRcjItemListCtrl& GetResourceList() const { return *list_; }

private:
    trelvo::share_ptr<CRcjItemListCtrl> list_;
};
