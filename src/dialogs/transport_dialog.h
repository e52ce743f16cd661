// Edits the project's types of site transport (工地运输) in place; see CCmd_BatchModifyTrafficRecord for the undo step.
#pragma once

#include "controls/title/plain_dialog.h"
#include "dialogs/settings_list.h"
#include "platform/commands/command_manager.h"
#include "platform/commands/setting_commands.h"
#include "platform/toolkit/panes/tool_bar.h"

class CSetTrafficDlg final : public tabrin::CTitleDialogImpl,
                             private tabrin::UICommandBase,
                             private SettingsList::Editor {
public:
    CSetTrafficDlg(VrQdProjectLib::IBillProject& project, const SettingsList::Style* style);

    bool UpdatesLossRates() const { return updatesLossRates_; }
    // The name that each type which was there when the dialog opened has now, for those that have another one. A
    // deleted type has none.
    CCmd_BatchModifyTrafficRecord::RenamedTypes GetRenamedTypes() const;

private:
    using IBillNode = VrQdProjectLib::IBillNode;

    void OnInitDialog() override;
    void OnCommand(int id) override;
    void CreateToolBar();
    void UpdateItemState(int commandId, bool& enabled) override;
    void ExecuteCommand(int commandId) override;

    bool CanEditCell(const IBillNode& record, const CString& field) const override;
    bool ValidateCell(const IBillNode& record, const CString& field, const CString& text) const override;
    void SetRecordField(IBillNode& record, const CString& field, const CString& text) override;

    void InsertType();
    bool CheckCablewayTip() const;
    void DeleteType();
    void BatchSet();
    void Run(std::unique_ptr<ProjectCommand> command);
    void SetModified();

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::ITrafficSetManager& types_;
    const SettingsList::Style* style_;
    std::set<CString> usedTypes_;
    std::map<const IBillNode*, CString> openingNames_;
    // It keeps the deleted records alive.
    trelvo::commkit::CommandManager commands_;
    SettingsList* list_ = nullptr;
    bool modified_ = false;
    bool updatesLossRates_ = false;
};
