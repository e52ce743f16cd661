/*
 * Registers at load time the templates for adding a main material by hand, describing wire and
 * steel pipe, and replacing concrete. The lists are only reserved places with an id and a size.
 */
#include "resources/material_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace custom_material {
// The cells fill six columns. A wide field takes a row, 1 + 1 + 4 = 6; narrow ones share it in
// threes, 3 + 3 = 6. A gap stands where a row has no mark, to keep the labels aligned. The fee
// type comes last and fills half a row; its label has an id so that code can reach it as well.
const DialogResource resource{kDialog, u"添加自定义主材", {
    Grid(6, {
        Gap(),               Label(u"编           码："), Edit(kCode).Span(4),
        Mark(kNameMark),     Label(u"名           称："), Edit(kName).Span(4),
        Gap(),               Label(u"规 格 型 号："),     Edit(kSpec).Span(4),
        Mark(kQuantityMark), Label(u"数           量："), Edit(kQuantity),
        Mark(kUnitMark),     Label(u"单                位："), Combo(kUnit),
        Gap(),               Label(u"损耗率(%)："),       Edit(kLossRate),
        Gap(),               Label(u"预算价不含税："),    Edit(kPrice),
        Gap(),               Label(u"单         重(kg)："), Edit(kUnitWeight),
        Gap(),               Label(u"预 算 价 含 税："),  Edit(kPriceWithTax),
        Gap(),               Label(u"主 材 类 型：").Id(kFeeTypeLabel), Combo(kFeeType).ReadOnly(),
    }),
    Buttons({Ok(IDOK, u"录入"), Cancel(IDCANCEL, u"关闭")}),
}};
}

namespace line_material {
const DialogResource resource{kDialog, u"线材信息设置", {
    Place(kList, 20, 8),
    Buttons({Ok(), Cancel()}),
}};
}

namespace piece_weight {
const DialogResource resource{kDialog, u"设置钢管每件重", {
    Form({Label(u"钢管杆每件重（kg）："), Combo(kClass).ReadOnly()}),
    Buttons({Ok(), Cancel()}),
}};
}

namespace replace_concrete {
const DialogResource resource{kDialog, u"批量设置混凝土材料", {
    Place(kList, 52, 10),
    Buttons({Ok(), Cancel()}),
}, DialogResource::Template::Resizable};
}

namespace concrete_picker {
// OK is captioned as the replace command but keeps IDOK, so handlers see an ordinary confirmation.
const DialogResource resource{kDialog, u"自动替换混凝土", {
    Form({Label(u"请选择所属资源库："), Combo(kLibrary).ReadOnly()}),
    Place(kLists, 48, 12),
    Buttons({Ok(IDOK, u"替换"), Cancel(IDCANCEL, u"退出")}, {Button(kInvert, u"反选")}),
}, DialogResource::Template::Resizable};
}
// clang-format on
