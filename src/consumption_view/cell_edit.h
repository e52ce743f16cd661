// One edit of a cell of the consumption list, and its three steps.
#pragma once

#include "platform/foundation/string.h"
#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"

#include <optional>

class ConsumptionContext;

struct CellEdit {
    VrQdProjectLib::EstimateRow& node;
    int row;
    CString key; // the column's field name
    VrQdProjectLib::WastageEditEnum field;
    CString text; // normalised and trimmed
    bool changesText;
};

bool MayEditCell(const ConsumptionContext& context, const CellEdit& edit);
// Why the text is not accepted; empty when the user has been told already.
std::optional<CString> RefusalOf(const ConsumptionContext& context, const CellEdit& edit);
// One undo step, unless a formula is faulty or a fee table unknown.
void CommitCell(ConsumptionContext& context, const CellEdit& edit);
