// The points at which other plug-ins may extend the context menus of a page's consumption view.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

std::vector<CString> GetContextMenuIds(const VrQdProjectLib::IBillProject& project,
                                       VrQdProjectLib::bpBillItemTypeEnum page);
