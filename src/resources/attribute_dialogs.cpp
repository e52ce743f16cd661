/*
 * Registers two fixed-size templates at load time, in which a reserved place, not a ready-made
 * list or panel, takes up the middle.
 */
#include "resources/attribute_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace formula_lines {
const DialogResource resource{kDialog, u"修改计算式", {
    Strip(kTools),
    Place(kList, 46, 12),
    Buttons({Ok(), Cancel()}),
}};
}

namespace ration_adjustment {
const DialogResource resource{kDialog, u"定额系数调整", {
    Place(kPanel, 58, 14),
    Buttons({Ok(), Cancel()}),
}};
}
// clang-format on
