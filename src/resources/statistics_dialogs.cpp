/*
 * Registers at load time the templates that accompany the statistics and the merging of projects:
 * progress, review of the messages, remarks and the choice of a project.
 */
#include "resources/statistics_dialogs.h"

#include "resources/module_resources.h"

using namespace rcp::swt::autouicreate::ui;

// clang-format off
namespace stat_progress {
// The stop button is made as the OK button, so confirming this dialog means stopping the run.
const DialogResource resource{kDialog, u"统计工程量", {
    Label(u"正在统计工程，请稍候...").Id(kStatus).Wide(24),
    Progress(kProgress),
    Buttons({Ok(kStop, u"停止(&S)...")}),
}};
}

namespace stat_review {
// Saving starts disabled and has to be enabled by code; copying is available at once.
const DialogResource resource{kDialog, u"生成提示", {
    Place(kPages, 66, 16),
    Buttons({Button(kSave, u"保存主材修改").Disabled(), Button(kCopy, u"复制提示信息"), Ok(kAcknowledge, u"我已知上述问题")}),
}, DialogResource::Template::Resizable};
}

namespace stat_remark {
const DialogResource resource{kDialog, u"统计说明", {
    Place(kViewer, 72, 24),
    Buttons({Ok(kOk), Cancel(kCancel)}),
}, DialogResource::Template::Resizable};
}
namespace merge_project {
const DialogResource resource{kDialog, u"合并工程量", {
    Row({Label(u"被合并工程："), Edit(kPath).ReadOnly().Wide(30), Button(kChoose, u"选择工程(&B)...")}),
    Buttons({Ok(kOk), Cancel(kCancel)}),
}};
}

namespace merge_progress {
const DialogResource resource{kDialog, u"工程量合并", {
    Label(u"请稍候...").Id(kStatus).Wide(24),
    Progress(kProgress),
}};
}
// clang-format on
