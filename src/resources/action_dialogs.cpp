/*
 * Registers three dialog templates as the plug-in loads, through constants whose constructors pass
 * id, caption and rows to the shared registry. The ids come from the header, so code reaches a
 * control by the number its row was given.
 */
#include "resources/action_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace bill_code_adjustment {
const DialogResource resource{kDialog, u"调整清单编码", {
    Group(u"调整规则", {
        Radio(kRenumberAll, u"重排所有顺序码"),
        Row({Gap().Wide(1), Label(u"设置重排所有顺序码，所有编码相同清单的顺序码按先后顺序重新排序。")}),
        Radio(kKeepShared, u"相同顺序码清单保持一致"),
        Row({Gap().Wide(1), Label(u"设置相同顺序码清单保持一致，目前编码及顺序码完全相同的清单将赋予一致的顺序码。")}),
    }),
    Buttons({Ok(), Cancel()}),
}};
}

namespace mark_management {
// OK and Cancel carry ids of this dialog, 128 and 1007, so handlers must compare with kOk and
// kCancel.
const DialogResource resource{kDialog, u"标记管理", {
    Strip(kToolBar),
    Place(kList, 34, 12),
    Buttons({Button(kSaveAsDefault, u"设置为默认"), Ok(kOk), Cancel(kCancel)}),
}};
}

namespace mark_editing {
const DialogResource resource{kDialog, u"标记编辑", {
    Form({
        Label(u"名称："), Edit(kName).Wide(20),
        Label(u"颜色："), Combo(kColor).ReadOnly().Wide(9).Fixed(),
    }),
    Buttons({Ok(kOk), Cancel(kCancel)}),
}};
}
// clang-format on
