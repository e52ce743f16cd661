// Which column styles the two lists of a quantity page get in a project.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

class CViewController;

// A work part registers the styles of all its pages.
void AddQuantityStyles(CViewController& controller, const VrQdProjectLib::IBillProject& project);
void AddSettlementStyles(CViewController& controller, const VrQdProjectLib::IBillProject& project);

// Of those, the style of the page's tree; the plain one when the part has not registered the page's own.
CString ItemLayerStyleOf(const CViewController& controller, const VrQdProjectLib::IBillProject& project,
                         VrQdProjectLib::bpBillItemTypeEnum page);
