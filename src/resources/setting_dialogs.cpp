/*
 * Registers at load time the templates for transport, terrain ratios and precision. Transport and
 * terrain each have a resizable list dialog and a fixed-size one for setting values in batches.
 * The precision dialog reserves a place for pages, and the two page templates after it go without
 * buttons.
 */
#include "resources/setting_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace site_transport {
// OK starts disabled, so the dialog's code has to enable it before anything can be confirmed. The
// strip only reserves room for the tool bar, whose buttons have ids in the same enum.
const DialogResource resource{kDialog, u"设置运输", {
    Strip(kToolBar),
    Place(kList, 76, 19),
    Buttons({Ok().Disabled(), Cancel()},
            {Check(kUpdateLossRates, u"更新整个工程损耗率（更新整个工程损耗率之后不支持撤销操作）")}),
}, DialogResource::Template::Resizable};
}

namespace batch_transport {
// The 2 after each list of fields goes with two label-and-field pairs to a line, as the source is
// laid out.
const DialogResource resource{kDialog, u"运输批量设置", {
    Group(u"运输地形比例设置：", {Form({
        Label(u"平地"), Edit(kPlain),     Label(u"高山"), Edit(kHighMountains),
        Label(u"山地"), Edit(kMountains), Label(u"河网"), Edit(kRivers),
        Label(u"峻岭"), Edit(kRidges),    Label(u"泥沼"), Edit(kSwamp),
        Label(u"丘陵"), Edit(kHills),     Label(u"沙漠"), Edit(kDesert),
    }, 2)}),
    Group(u"运输信息设置：", {Form({
        Label(u"人力运距"),   Edit(kManualDistance),    Label(u"人力运量"),     Edit(kManualShare),
        Label(u"汽车运距"),   Edit(kTruckDistance),     Label(u"汽车运量"),     Edit(kTruckShare),
        Label(u"汽车装卸量"), Edit(kTruckLoadingShare), Label(u"拖拉机运距"),   Edit(kTractorDistance),
        Label(u"船舶运距"),   Edit(kShipDistance),      Label(u"海缆船舶运距"), Edit(kCableShipDistance),
    }, 2)}),
    Buttons({Ok(), Cancel()}),
}};
}

namespace terrain_ratios {
// Here too OK is disabled until code enables it.
const DialogResource resource{kDialog, u"设置综合地形比例", {
    Place(kList, 76, 14),
    Buttons({Ok().Disabled(), Cancel()}, {Button(kBatchSet, u"批量设置地形比例")}),
}, DialogResource::Template::Resizable};
}

namespace batch_terrain {
// The share of plain is displayed but cannot be typed, whereas batch_transport leaves the same
// field open.
const DialogResource resource{kDialog, u"地形比例批量设置", {
    Group(u"地形比例(%)", {Form({
        Label(u"丘陵"), Edit(kHills),         Label(u"山地"), Edit(kMountains),
        Label(u"高山"), Edit(kHighMountains), Label(u"沙漠"), Edit(kDesert),
        Label(u"泥沼"), Edit(kSwamp),         Label(u"河网"), Edit(kRivers),
        Label(u"峻岭"), Edit(kRidges),        Label(u"平地"), Edit(kPlain).Disabled(),
    }, 2)}),
    Buttons({Ok(), Cancel()}),
}};
}

namespace precision {
// OK and Cancel here serve whatever page is in front; the add and delete buttons are in the dialog
// as well, not in a page.
const DialogResource resource{kDialog, u"设置工程量精度", {
    Place(kPages, 64, 23),
    Buttons({Ok(), Cancel()}, {Button(kAdd, u"添加(&A)"), Button(kDelete, u"删除(&D)")}),
}};
}

namespace quantity_precision {
// The two radio buttons are alternatives: the four digit boxes belong to control by project, the
// list to control by unit. The boxes are read-only, so only listed values can be chosen.
const DialogResource resource{kPage, u"工程量精度", {
    Radio(kByProject, u"方法一 按工程控制"),
    Row({
        Label(u"清单工程量精度：").Id(kBillLabel), Combo(kBillDigits).ReadOnly().Wide(6).Fixed(),
        Label(u"定额数量精度："),                  Combo(kRationDigits).ReadOnly().Wide(6).Fixed(),
        Label(u"主材数量精度："),                  Combo(kMaterialDigits).ReadOnly().Wide(6).Fixed(),
        Label(u"设备数量精度："),                  Combo(kEquipmentDigits).ReadOnly().Wide(6).Fixed(),
    }),
    Radio(kByUnit, u"方法二 按单位控制"),
    Place(kList, 50, 10),
}};
}

namespace total_precision {
const DialogResource resource{kPage, u"合价列精度", {
    Label(u"为避免数据误差，请您将界面和报表的合价列精度保持一致。"),
    Place(kList, 36, 4),
}};
}
// clang-format on
