/*
 * Registers at load time the templates of three small fixed-size input dialogs.
 */
#include "resources/input_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace input_box {
const DialogResource resource{kDialog, u"输入", {
    Strip(kEditPlace).Wide(20),
    Buttons({Ok(), Cancel()}),
}};
}

namespace pumped_concrete {
// The two groups have the same captions, so only the ids tell the pump's share and cost from the
// mixer's.
const DialogResource resource{kDialog, u"泵送混凝土比例设置", {
    Group(u"泵车", {Form({
        Label(u"混凝土百分比(%)："),           Edit(kPumpShare),
        Label(u"混凝土制备增减费用(元/m3)："), Edit(kPumpCost),
    })}),
    Group(u"现场搅拌机", {Form({
        Label(u"混凝土百分比(%)："),           Edit(kMixerShare),
        Label(u"混凝土制备增减费用(元/m3)："), Edit(kMixerCost),
    })}),
    Buttons({Ok(), Cancel()}),
}};
}

namespace user_defined_bill {
// Three cells make a row: mark, label, field. Leaving one out would shift the cells after it into
// the wrong columns.
const DialogResource resource{kDialog, u"添加自定义清单", {
    Grid(3, {
        Mark(kCodeMark), Label(u"清单编码："),     Strip(kCodePlace).Wide(18),
        Mark(kNameMark), Label(u"清单名称："),     Edit(kName),
        Mark(kUnitMark), Label(u"单        位："), Combo(kUnit),
    }),
    Buttons({Ok(IDOK, u"录入"), Cancel(IDCANCEL, u"关闭")}),
}};
}
// clang-format on
