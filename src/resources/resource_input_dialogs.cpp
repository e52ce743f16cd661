/*
 * Registers at load time the templates for unpriced materials, the class of concrete and a
 * user-defined part.
 */
#include "resources/resource_input_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace unpriced_materials {
const DialogResource resource{kDialog, u"录入未计价材料", {
    Place(kListPlace, 40, 10),
    Buttons({Ok(), Cancel()}),
}};
}

namespace concrete_type {
// OK is the only button: the template offers no Cancel beside the two classes.
const DialogResource resource{kDialog, u"设置混凝土类别", {
    Group(u"混凝土类别", {Row({Radio(kCastInPlace, u"现浇混凝土"), Radio(kReadyMixed, u"商品混凝土")})}),
    Buttons({Ok()}),
}};
}

namespace user_defined_part {
// Six columns again make a row. The gap of three after the code completes the first, 1 + 1 + 1 + 3
// = 6, so that the name starts a new one; from the unit on, two fields share a row.
const DialogResource resource{kDialog, u"添加自定义配件", {
    Grid(6, {
        Gap(),               Label(u"编        码："), Edit(kCode), Gap().Span(3),
        Mark(kNameMark),     Label(u"名      称："),   Edit(kName).Span(4),
        Mark(kUnitMark),     Label(u"单      位："),   Combo(kUnit),
        Gap(),               Label(u"单             重："), Edit(kUnitWeight),
        Mark(kQuantityMark), Label(u"数      量："),   Edit(kQuantity),
        Mark(kPriceMark),    Label(u"市 场 价(元)："), Edit(kPrice),
        Gap(),               Label(u"规格型号："),     Edit(kSpec),
        Gap(),               Label(u"运杂费率(%)："),  Edit(kFreightRate),
    }),
    Buttons({Ok(IDOK, u"录入"), Cancel(IDCANCEL, u"关闭")}),
}};
}
// clang-format on
