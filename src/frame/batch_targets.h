// Whether a layer or a bill holds anything for a command that works on many rows. Each test stops at its first hit, and
// is false for any other node and for null.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

// Records to set in a batch: any under a layer, those of a bill unless it is locked.
bool HasBatchSetTargets(const VrQdProjectLib::IBillNode* node);
// The same, but a bill counts by itself, as for setting prices.
bool HasBatchSetTargetsOrBills(const VrQdProjectLib::IBillNode* node);
// Records to replace: as HasBatchSetTargets, and the equipment of a locked bill.
bool HasReplacementTargets(const VrQdProjectLib::IBillNode* node);

// A bill that is marked deleted: the node itself, or one at any depth below it.
bool HasDeletedBills(const VrQdProjectLib::IBillNode* node);

// A record of that kind under a bill that is not deleted: the node itself, or one at any depth below it.
bool HasBillWithRecordOfKind(const VrQdProjectLib::IBillNode* node, VrQdProjectLib::bpResTypeEnum kind);
