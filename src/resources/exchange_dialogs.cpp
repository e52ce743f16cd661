/*
 * Registers at load time the templates for saving and applying typical bills, for storing
 * resources back into a library and for the question that arises when a stored resource has the
 * same attributes as another.
 */
#include "resources/exchange_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace save_typical_bills {
const DialogResource resource{kDialog, u"典型清单保存", {
    Form({Label(u"典型清单库："), Combo(kLibrary).Wide(24).ReadOnly()}),
    Row({Place(kTree, 22, 18), Place(kBills, 30, 18)}),
    Buttons({Button(kSave, u"保存").Default(), Button(kClose, u"关闭")},
            {Button(kSelectAll, u"全选(&A)"), Button(kInvert, u"反选(&U)")}),
}, DialogResource::Template::Resizable};
}

namespace apply_typical_bills {
// The tree is 22 high against 12 + 9 = 21 for the two places stacked beside it, so a change to one
// height affects how the columns line up.
const DialogResource resource{kDialog, u"典型清单套用", {
    Form({Label(u"典型清单库："), Combo(kLibrary).Wide(24).ReadOnly()}),
    Row({Edit(kSearchText).Wide(20), Button(kSearch, u"查找(&F)")}),
    Row({Place(kTree, 20, 22), Column({Place(kBills, 36, 12), Place(kDetails, 36, 9)})}),
    Buttons({Button(kApply, u"套用").Default(), Button(kClose, u"关闭")}),
}, DialogResource::Template::Resizable};
}
namespace store_resources {
const DialogResource resource{kDialog, u"回存自定义资源", {
    Form({Label(u"资源类型："), Combo(kType).Wide(14).ReadOnly(), Label(u"资源库："), Combo(kLibrary).Wide(16).ReadOnly(),
          Label(u"前缀编号："), Edit(kPrefix).Wide(10)}, 3),
    Row({Place(kList, 24, 16), Place(kFolders, 18, 16)}),
    Buttons({Button(kSave, u"保存").Default(), Button(kClose, u"关闭")}),
}, DialogResource::Template::Resizable};
}

namespace cover_or_add {
// The check box sits outside the group because it is no third way of storing: it extends the
// chosen one to the cases that follow.
const DialogResource resource{kDialog, u"资源属性相同", {
    Place(kRecord, 26, 3),
    Row({Group(u"回存方式", {Row({Radio(kCover, u"覆盖"), Radio(kAdd, u"追加")})}), Check(kApplyAll, u"之后均按此执行")}),
    Buttons({Ok(), Cancel()}),
}};
}
// clang-format on
