// The type texts by which the views recognise rows on the clipboard. The pages of one trade share them.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

inline constexpr char16_t kBillClipboardSuffix[] = u"@清单";
inline constexpr char16_t kWastageClipboardSuffix[] = u"@消耗量";

CString GetClipboardTypePrefix(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);
CString GetBillClipboardType(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);
CString GetWastageClipboardType(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);

// A settlement, and a bid that was made from a tender, cut, paste and delete bills with commands of their own.
bool UsesSettlementBillCommands(const VrQdProjectLib::IBillProject& project);
