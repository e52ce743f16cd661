/*
 * Copies the explanation file under a fresh GUID name when the dialog is constructed and loads
 * that copy into a read-only viewer when the contents are created. Problems with the file do not
 * stop the dialog: they appear as text in the viewer.
 */
#include "statistics/stat_remark_dialog.h"

#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "resources/statistics_dialogs.h"

using namespace stat_remark;
using namespace rcp::swt::widgets;
using namespace trelvo::commkit;

CStatRemarkDlg::CStatRemarkDlg(const CString& filePath)
    : SWTTitleDialog(kDialog), filePath_(filePath),
      copyPath_(vrqd::toolkit::CConfigToolkit::GetShareDataDirectory() + CLibToolkit::CreateGuid() + u".rtf")
{
    SetTitle(u"统计说明信息");
    SetSubTitle(u"以下内容是统计工程量功能的一些说明信息，请查看。");
    SetTitleImage(CString(u"toolicon16\\统计说明.svg"));
    // The outcome is not looked at here; a missing copy shows up in LoadRemarkFile as a failed
    // load.
    CFileToolkit::CopyFile(filePath_, copyPath_);
}

CString CStatRemarkDlg::GetRemarkFile()
{
    return vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"AssistantData\\统计说明\\基本参数说明文件.rtf";
}

void CStatRemarkDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    GetDlgItem(kOk)->onSelected([this] { closeWith(IDOK); });
    GetDlgItem(kCancel)->onSelected([this] { closeWith(IDCANCEL); });
    // The viewer has to exist before LoadRemarkFile, which writes to it in each of its branches.
    viewer_ = createChild<CAtlControlProxyImpl<CRtfEditCtrl>>(GetDlgItem<Composite>(kViewer));
    viewer_->SetWhiteBackground();
    LoadRemarkFile();
}

void CStatRemarkDlg::LoadRemarkFile()
{
    CRtfEditView& view = viewer_->GetView();
    view.SetReadOnly(true);
    try {
        // A missing copy and a refused load share one message, while an exception adds its own
        // reason.
        if (CFileToolkit::FileExist(copyPath_) && view.LoadFile(copyPath_)) {
            view.SetFilePath(copyPath_);
            view.ClearModified();
        } else {
            view.SetText(u"统计说明文件加载失败，请重新安装软件进行修复。");
        }
    } catch (const trelvo::Exception& failure) {
        view.SetText(u"统计说明文件加载失败，原因为:" + failure.GetMessage());
    }
}
