/*
 * Puts a list of unpriced resources into a pane with an explanatory title; createWidget has to run
 * before the list is used or focused, as list_ is set there.
 */
#include "controls/list/unpriced_list_ctrl.h"

#include "controls/list/rcj_item_list_ctrl.h"
#include "controls/panes/color_pane.h"
#include "platform/toolkit/layout/layouts.h"

using namespace rcp::swt;

CUnCalcClListCtrl::CUnCalcClListCtrl(widgets::ParentRef parent) : Composite(parent) {}

CUnCalcClListCtrl::~CUnCalcClListCtrl() = default;

void CUnCalcClListCtrl::createWidget()
{
    Composite::createWidget();
    useLayout<layout::FillLayout>();
    const auto pane = widgets::createChild<RcpColorPaneContainer>(this);
    pane->SetTitle(
        u"未计价材料不计入定额基价，若存在未计价材料钢筋，您可以使用‘统计钢筋量’功能统计对应的钢筋清单及其定额！");
    // Created under the pane, not directly under this page, because the pane takes it as its
    // client below.
    list_ = widgets::createChild<CRcjItemListCtrl>(pane, ResourceLines::Unpriced);
    pane->SetClient(list_->getHandle());
}

bool CUnCalcClListCtrl::setFocus() { return list_->setFocus(); }
