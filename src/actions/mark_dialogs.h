// The dialogs in which the project's colour tags are listed and edited.
#pragma once

#include "controls/title/plain_dialog.h"
#include "controls/title/title_dialog.h"
#include "platform/model/settings.h"
#include "platform/toolkit/panes/tool_bar.h"

using ColorTags = std::vector<VrQdProjectLib::ApplyColorTag>;

class CustomListCtrl;

// 标记管理. It works on copies: only "设置为默认" writes to the store, and after IDOK the opener does.
class CProjectLogDlg final : public SWTTitleDialog, private tabrin::UICommandBase {
public:
    explicit CProjectLogDlg(VrQdProjectLib::IColorSignManager& store);
    ~CProjectLogDlg() override;

    const ColorTags& GetColorTags() const { return tags_; }

private:
    void CreateDialogContents(const CompositePtr& parent, AutoUICreate& builder) override;
    void CreateToolBar();
    void UpdateItemState(int commandId, bool& enabled) override;
    void ExecuteCommand(int commandId) override;

    void AddColorTag();
    void ModifyColorTag(int row);
    void DeleteColorTag(int row);
    void SaveAsDefaultColorTags();
    void RefreshList(int selectedRow);

    VrQdProjectLib::IColorSignManager& store_;
    ColorTags tags_;
    trelvo::share_ptr<CustomListCtrl> list_;
};

// 标记编辑. It changes the tag only when it ends with mark_editing::kOk. A new tag has no key yet.
class CPrjColorSignEditDlg final : public CPlainDialog {
public:
    CPrjColorSignEditDlg(const ColorTags& tags, VrQdProjectLib::ApplyColorTag& tag);

private:
    void OnInitDialog() override;
    void OnCommand(int id) override;

    void FillColors();
    void OnNameChanged();
    void Accept();
    bool IsColorUsed(const CString& key) const;

    const ColorTags& tags_;
    VrQdProjectLib::ApplyColorTag& tag_;
};
