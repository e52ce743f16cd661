// The editor of the open project: it owns the project and hosts the plug-in's editor parts as its tabs.
#pragma once

#include "platform/commands/command.h"
#include "platform/grid/list_edit_config.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/revision_hooks.h"
#include "platform/os/top_level.h"
#include "workbench/layout.h"

#include <utility>

namespace workbench {

class MainWindow;

class ProjectEditor final : public IKqMultiPartEditor,
                            public IBillEditorPart,
                            private trelvo::commkit::CommandCompleteNotify {
public:
    ProjectEditor(MainWindow& window, std::unique_ptr<VrQdProjectLib::IBillProject> project);
    ~ProjectEditor() override;

    const CString& GetFilePath() const;
    bool IsReadOnly() const;
    Place GetPlace() const;
    // Throws trelvo::Exception.
    void SaveTo(const CString& path);
    void ShowFirstPage();
    void ShowCategory(const CString& category);

    void dispose() override;
    bool isDirty() const override;
    bool doSave() override;

    VrQdProjectLib::IBillProject* GetBillProject() const override { return project_.get(); }
    CString GetProjectKey() const override;
    tabrin::CListCtrlEditConfig* GetListEditConfig() override { return &listStyles_; }
    CString GetCurrentPageName() const override { return getPageText(getActivePage()); }
    void SetCommandManager(CPrjCmdCaclNoWait* manager) override;
    void NotifyChanged() override;
    void UpdateProject() override;
    void AddViewUpdateObserver(IViewUpdateObserver* observer) override;
    void RemoveViewUpdateObserver(IViewUpdateObserver* observer) override;
    void UpdateViews() override;
    void AddResetFocusObserver(IResetFocusObserver* observer) override;
    void RemoveResetFocusObserver(IResetFocusObserver* observer) override;
    void ResetFocus(VrQdProjectLib::IBillNode* node) override;
    void SetActiveBillItemType(VrQdProjectLib::bpBillItemTypeEnum type) override;
    void NotifyActiveInterface(const CString& name, const CString& detail) override;
    CRevisionTriggers& GetRevisionTriggers() override { return revisionTriggers_; }
    void ShowCellHint(os::Point place, const CString& text, const os::Window& window) override;
    void HideCellHint() override { cellHint_.Show(false); }
    bool IsCellHintShown() const override { return cellHint_.IsShown(); }

private:
    struct Tab {
        const PageLayout* layout;
        VrQdProjectLib::bpBillItemTypeEnum itemType{}; // as its part reports it
    };

    void createPages() override;
    void OpenPage(const PageLayout& page);
    bool HasItemLayers(VrQdProjectLib::bpBillItemTypeEnum type) const;
    bool IsOffered(const PageLayout& page, const std::vector<CString>& project) const;
    std::vector<CString> DescribeProject() const;

    // An edit's figures are recorded against the settlement before the views record the edit itself; an undo's after
    // the views have taken back their own entries, which would otherwise come back with the undone value.
    class AfterUndo final : public trelvo::commkit::CommandCompleteNotify {
    public:
        explicit AfterUndo(ProjectEditor& editor) : editor_(editor) {}
        void CommandUndoComplate(trelvo::commkit::CommandBase*) override
        {
            editor_.RecordMovedFigures(std::exchange(editor_.undoneRows_, {}));
        }

    private:
        ProjectEditor& editor_;
    };

    void CommandExecuteComplate(trelvo::commkit::CommandBase*) override;
    void CommandUndoComplate(trelvo::commkit::CommandBase*) override;
    // The rows, since recording a revision is itself a change of the project, after which it has none to tell.
    void RecordMovedFigures(const std::vector<VrQdProjectLib::IBillNode*>& recalculated);

    MainWindow& window_;
    std::unique_ptr<VrQdProjectLib::IBillProject> project_;
    tabrin::CListCtrlEditConfig listStyles_;
    std::vector<Tab> tabs_;
    std::vector<CPrjCmdCaclNoWait*> commandManagers_;
    std::vector<IViewUpdateObserver*> updateObservers_;
    std::vector<IResetFocusObserver*> focusObservers_;
    CRevisionTriggers revisionTriggers_;
    os::Tooltip cellHint_;
    AfterUndo afterUndo_{*this};
    std::vector<VrQdProjectLib::IBillNode*> undoneRows_;
};

} // namespace workbench
