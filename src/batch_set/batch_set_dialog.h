// The batch-setting dialog: one page per kind of record that its opener offers. Each page's update is one undo step
// of the opener's command manager; the dialog itself changes nothing and has no buttons.
#pragma once

#include "batch_set/batch_set_panel.h"
#include "controls/title/title_dialog.h"
#include "platform/toolkit/panes/tab_pane.h"

class CBatchSetWastDlg final : public CMyTitleDialogImpl {
public:
    // For the records under an item layer or a bill; `pageFlag` is the bill item type of the opener's page.
    CBatchSetWastDlg(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor,
                     VrQdProjectLib::IBillNode* node, int pageFlag, BatchSetKind kind, ShellPtr parent);
    // For the purchased materials and equipment of the project.
    CBatchSetWastDlg(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind,
                     ShellPtr parent, const VrQdProjectLib::IMatAndEquipManager& records);
    // For the main materials of the components in a statistics group; without one there are no rows.
    CBatchSetWastDlg(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor, ShellPtr parent,
                     const BillGroupwareLib::IGroupwareCatalog* group);
    // For rows of the resource analysis, the kind being 7 to 9; either list may be null.
    CBatchSetWastDlg(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind,
                     ShellPtr parent, int pageFlag, const CString& title,
                     const VrQdProjectLib::IAnalysisRcjList* records,
                     const VrQdProjectLib::IAnalysisRcjDisList* splits);
    ~CBatchSetWastDlg() override;

    std::vector<BatchSetOptionItem> GetKindOptions(BatchSetKind kind) const;
    // The pages, in the order of their tabs; empty until the dialog is open.
    const std::vector<CBatchSetCompositeCtrlBase*>& GetPages() const { return pages_; }

private:
    os::Size getInitialSize() override { return {900, 660}; }
    void CreateDialogContents(const CompositePtr& content) override;
    void AddPage(BatchSetKind kind, const CString& title, int icon);

    std::unique_ptr<IBatchSetBrowser> browser_;
    VrQdProjectLib::IBillProject& project_;
    CPrjCmdCaclNoWait& executor_;
    int pageFlag_;
    BatchSetKind kind_;
    enum class Mode { ByNode, Purchased, Statistics, Analysis } mode_;
    trelvo::share_ptr<rcp::swt::widgets::CTabPaneContainer> tabs_;
    std::vector<CBatchSetCompositeCtrlBase*> pages_;
};

// Opens the dialog of the kind for the node, as the views do for their batch-setting commands.
void RunBatchSetting(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor,
                     VrQdProjectLib::IBillNode& node, int pageFlag, BatchSetKind kind);
// Opens the dialog of the kind over the purchased materials and equipment.
void RunPurchaseBatchSetting(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor,
                             const VrQdProjectLib::IMatAndEquipManager& records, BatchSetKind kind);
// Opens the resource analysis's dialog of the kind.
void RunAnalysisBatchSetting(VrQdProjectLib::IBillProject& project, CPrjCmdCaclNoWait& executor, BatchSetKind kind,
                             int pageFlag, const CString& title, const VrQdProjectLib::IAnalysisRcjList* records,
                             const VrQdProjectLib::IAnalysisRcjDisList* splits);
// Whether the concrete page is offered on a page with that bill item type.
bool OffersConcretePage(int pageFlag);
