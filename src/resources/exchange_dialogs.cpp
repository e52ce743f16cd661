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
const DialogResource resource{kDialog, u"典型清单套用", {
    Form({Label(u"典型清单库："), Combo(kLibrary).Wide(24).ReadOnly()}),
    Row({Edit(kSearchText).Wide(20), Button(kSearch, u"查找(&F)")}),
    Row({Place(kTree, 20, 22), Column({Place(kBills, 36, 12), Place(kDetails, 36, 9)})}),
    Buttons({Button(kApply, u"套用").Default(), Button(kClose, u"关闭")}),
}, DialogResource::Template::Resizable};
}
// clang-format on
