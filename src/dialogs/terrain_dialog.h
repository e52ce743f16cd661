// Edits in place what each terrain adds to the line's quotas, and its share of the line; see CCmd_ModifyZhDxData for
// the undo step.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/settings_list.h"

class CSetZhDxBlDlg final : public tabrin::CTitleDialogImpl, private SettingsList::Editor {
public:
    CSetZhDxBlDlg(VrQdProjectLib::IBillProject& project, const SettingsList::Style* style);

private:
    using IBillNode = VrQdProjectLib::IBillNode;

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void BatchSet();

    bool CanEditCell(const IBillNode& record, const CString& field) const override;
    bool ValidateCell(const IBillNode& record, const CString& field, const CString& text) const override;
    void SetRecordField(IBillNode& record, const CString& field, const CString& text) override;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IBillZhXsTable& table_;
    const SettingsList::Style* style_;
    SettingsList* list_ = nullptr;
};
