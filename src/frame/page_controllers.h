// The controllers with which a creator equips its views: what may be edited, and what the resource panel offers.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <memory>

class CResControllerBase;
class IEditController;

// Names under which a view controller keeps list styles.
inline constexpr char16_t kConsumptionStyleKey[] = u"项目划分清单消耗量编辑控制器";
inline constexpr char16_t kCostPreviewStyleKey[] = u"工程费用预览";
inline constexpr char16_t kCostPreviewStyle[] = u"费用预览";

// The root for the project, with a CItemLayerEditController below it for each name.
std::unique_ptr<IEditController> NewEditController(VrQdProjectLib::IBillProject* project,
                                                   std::initializer_list<const char16_t*> children);

// It starts in the libraries that the project names for the trade, and offers nothing yet. Null without a project.
std::unique_ptr<CResControllerBase> NewResController(VrQdProjectLib::IBillProject* project,
                                                     VrQdProjectLib::ProjectTradeTypeEnum trade);

// What is offered by a work part, by a settlement's work part, by the consumption view of a quantity page, and by a
// page that shows that view alone. A project that was converted from an estimate has displays of its own. A
// settlement's work part and a page that shows the view alone start only in the libraries of what they offer.
void OfferTradeResources(CResControllerBase& controller, const VrQdProjectLib::IBillProject& project,
                         VrQdProjectLib::ProjectTradeTypeEnum trade);
void OfferSettlementResources(CResControllerBase& controller, const VrQdProjectLib::IBillProject& project,
                              VrQdProjectLib::ProjectTradeTypeEnum trade);
void OfferPageResources(CResControllerBase& controller, const VrQdProjectLib::IBillProject& project,
                        VrQdProjectLib::ProjectTradeTypeEnum trade, VrQdProjectLib::bpBillItemTypeEnum page);
void OfferStepResources(CResControllerBase& controller, const VrQdProjectLib::IBillProject& project,
                        VrQdProjectLib::bpBillItemTypeEnum page);
