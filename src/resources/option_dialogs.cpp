/*
 * Registers at load time the templates for scaffolding parameters, consumable materials and the
 * scope of the steel quotas.
 */
#include "resources/option_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace scaffolding {
const DialogResource resource{kDialog, u"脚手架参数设置", {
    Place(kList, 28, 5),
    Buttons({Ok(), Cancel()}),
}};
}

namespace consumable_materials {
// With no button row the template offers neither OK nor Cancel, unlike the other two.
const DialogResource resource{kDialog, u"消耗性材料", {
    Place(kList, 60, 14),
}, DialogResource::Template::Resizable};
}

namespace steel_quota_scope {
const DialogResource resource{kDialog, u"设置未计价钢筋定额", {
    Group(u"统计范围", {Row({Radio(kAllLayers, u"所有项目划分").Wide(12), Radio(kCurrentLayer, u"当前定位项目划分")})}),
    Buttons({Ok(kOk), Cancel(kCancel)}),
}};
}
// clang-format on
