// 统计说明: the explanation of the line statistics, shown read-only before a project's first run.
#pragma once

#include "controls/atl_control_proxy_impl.h"
#include "controls/rich_text/rtf_edit_ctrl.h"
#include "controls/title/title_dialog.h"

class CStatRemarkDlg final : public SWTTitleDialog {
public:
    // Shows a copy of the file, made in the shared data folder, which the workbench clears away at its end.
    explicit CStatRemarkDlg(const CString& filePath);

    // The usual one: the shipped explanation.
    static CString GetRemarkFile();

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    os::Rect GetTitleRect() const override { return {0, 0, 1000, 50}; }
    void LoadRemarkFile();

    CString filePath_;
    CString copyPath_;
    trelvo::share_ptr<rcp::swt::widgets::CAtlControlProxyImpl<CRtfEditCtrl>> viewer_;
};
