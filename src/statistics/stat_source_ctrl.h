// The panel "统计来源" of the attribute views: the components that the statistics took a row's quantity from.
#pragma once

#include "platform/model/model_fwd.h"
#include "platform/toolkit/widgets/composite.h"

namespace rcp::swt::widgets {
class AtlListCtrl;
}

class CStatSourceCtrl : public rcp::swt::widgets::Composite {
public:
    explicit CStatSourceCtrl(rcp::swt::widgets::ParentRef parent);
    ~CStatSourceCtrl() override;

    void createWidget() override;

    // Only a bill, a main material or a quota can have any.
    static bool HasStatSource(const VrQdProjectLib::IBillNode* node);
    // The list is hidden for a node without sources, and for none.
    void ShowStatSource(const VrQdProjectLib::IBillNode* node);

protected:
    void releaseWidget() override;

private:
    void FillStatSources(const VrQdProjectLib::EstimateRow& row);

    trelvo::share_ptr<rcp::swt::widgets::AtlListCtrl> list_;
};
