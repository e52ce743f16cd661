// The hardware calculator (五金计算): the weight of steel sections from their sizes.
#pragma once

#include "platform/foundation/string.h"

namespace vrqd::toolkit::CConfigToolkit {

// Modal. True when it was confirmed; `expression` then gives the weight in plain numbers.
bool ShowHardwareCalcDlg(CString& expression);

} // namespace vrqd::toolkit::CConfigToolkit
