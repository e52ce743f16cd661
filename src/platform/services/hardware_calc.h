// The hardware calculator (五金计算): the weight of steel sections from their sizes.
#pragma once

#include "platform/foundation/string.h"

namespace vrqd::toolkit::CConfigToolkit {

// Modal. True when it was confirmed; `expression` then gives the weight in plain numbers. The weight is offered in
// kilograms for a material that is measured in them, else in tonnes.
bool ShowHardwareCalcDlg(CString& expression, const CString& materialUnit);

} // namespace vrqd::toolkit::CConfigToolkit
