// The ids of the dialogs for a row's formula and a quota's coefficients, and of their controls.
#pragma once

namespace formula_lines {
enum Id { kDialog = 259, kTools = 1085, kList = 1086 };
}

namespace ration_adjustment {
enum Id { kDialog = 291, kPanel = 1309 };
}
