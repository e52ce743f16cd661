// The two pages of the precision dialog.
#pragma once

#include "dialogs/settings_list.h"
#include "platform/commands/command_manager.h"
#include "platform/interfaces/user_log.h"
#include "platform/toolkit/dialogs/dialog.h"

class IBillEditorPart;
class ProjectCommand;

// The digits of quantities: for the whole project, or unit by unit.
class CSetWastDotDlg final : private SettingsList::Editor, private IUserTasteLog {
public:
    // `stateChanged` is called when another method or another row has been chosen.
    CSetWastDotDlg(rcp::swt::widgets::ParentRef parent, IBillEditorPart& editor, std::function<void()> stateChanged);

    const trelvo::share_ptr<rcp::swt::widgets::Composite>& GetControl() const { return page_; }
    void FocusList() const { list_->setFocus(); }

    bool IsControlByUnit() const;
    bool CanDeleteRecord() const;
    void AddRecord();
    void DeleteRecord();
    // For 确定. False, after telling the user, when two units have one name.
    bool ApplySettings();

private:
    using IBillNode = VrQdProjectLib::IBillNode;

    void InitDigitBoxes();
    void ShowMethod();
    void OnProjectDigitsChanged();
    bool CanEditCell(const IBillNode& record, const CString& field) const override;
    void SetRecordField(IBillNode& record, const CString& field, const CString& text) override;
    void NoteChanged(const IBillNode& record);
    void Run(std::unique_ptr<ProjectCommand> command);
    bool CheckUnitNames() const;
    void WriteUserTasteLog(int kind) override;

    VrQdProjectLib::IBillProject& project_;
    VrQdProjectLib::IPrecisionManager& units_;
    rcp::swt::autouicreate::AutoUICreate controls_;
    trelvo::share_ptr<rcp::swt::widgets::Composite> page_;
    trelvo::commkit::CommandManager commands_;
    SettingsList* list_ = nullptr;
    std::vector<const IBillNode*> changedRecords_;
};

// The digits of totals.
class CTotalPriceDotSet final : public rcp::swt::widgets::Composite {
public:
    CTotalPriceDotSet(rcp::swt::widgets::ParentRef parent, VrQdProjectLib::IBillProject& project)
        : Composite(parent), project_(project)
    {}

    void createWidget() override;

private:
    VrQdProjectLib::IBillProject& project_;
};
