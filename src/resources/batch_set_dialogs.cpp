/*
 * Registers the templates for setting characteristics in batches, counting their values and
 * viewing consumption. The constants do this as the plug-in loads; the ids come from the header
 * and need to be unique only within one dialog.
 */
#include "resources/batch_set_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace character_chooser {
const DialogResource resource{kDialog, u"批量设置项目特征", {
    Radio(kByBill, u"按清单汇总（以清单为主体，根据单条清单项目特征批量设置同类项目特征模式）"),
    Picture(kByBillPicture),
    Radio(kByCharacter, u"按项目特征汇总（以项目特征为主体，汇总同类项目特征进行批量设置模式）"),
    Picture(kByCharacterPicture),
    Buttons({Ok(), Cancel()}),
}};
}

namespace characters_by_bill {
const DialogResource resource{kDialog, u"批量设置项目特征值", {
    Row({Spring(), Button(kFilter, u"显示项目特征值为空的清单")}),
    Row({Place(kBills, 44, 14), Place(kComparison, 26, 14)}),
    Buttons({Ok(), Cancel()}),
}, DialogResource::Template::Resizable};
}

namespace characters_by_name {
// The ids 1052 and 1053 also occur in characters_by_bill, but the sides are swapped: 1053 is the
// left place here and the right one there.
const DialogResource resource{kDialog, u"批量设置项目特征值", {
    Row({Spring(), Button(kFilter, u"显示值为空特征")}),
    Row({Place(kNames, 26, 14), Place(kBills, 44, 14)}),
    Buttons({Ok(), Cancel()}),
}, DialogResource::Template::Resizable};
}

namespace character_statistics {
const DialogResource resource{kDialog, u"统计项目特征值", {
    Group(u"统计范围", {Row({Radio(kCurrentLayer, u"当前定位项目划分"), Radio(kAllLayers, u"所有项目划分")})}),
    Group(u"统计内容", {Row({Radio(kEmptyOrMarked, u"特征值为空及带有统计标记的项目特征"),
                            Radio(kAllCharacters, u"所有项目特征")})}),
    Buttons({Ok(), Cancel()}),
}};
}

namespace character_progress {
// Without a button row the template gives the user nothing to stop the count with.
const DialogResource resource{kDialog, u"自动统计项目特征", {
    Label(u"正在统计项目特征值...").Id(kText),
    Progress(kBar),
}};
}

namespace look_consumption {
const DialogResource resource{kDialog, u"查看消耗量", {
    Place(kList, 56, 12),
}, DialogResource::Template::Resizable};
}
// clang-format on
