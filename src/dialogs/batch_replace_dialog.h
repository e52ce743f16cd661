// Lets the user choose replacements, and conversion factors, for all that a part of the project consumes. It changes
// nothing itself. The choices are made in the resource panel, which it borrows for the time of each.
#pragma once

#include "controls/title/title_dialog.h"
#include "dialogs/replace_list.h"
#include "platform/interfaces/resource_input.h"

class CResControllerBase;

class CBatchReplaceRcjWastageDlg final : public CMyTitleDialogImpl, public ResControler::IResourceInputObserver {
public:
    // For an item layer or a bill.
    CBatchReplaceRcjWastageDlg(ShellPtr parent, const VrQdProjectLib::EstimateRow& scope,
                               CResControllerBase* controller, VrQdProjectLib::IBillProject& project);
    // For the main materials of the components in a statistics group.
    CBatchReplaceRcjWastageDlg(ShellPtr parent, const BillGroupwareLib::IGroupwareCatalog& group,
                               CResControllerBase* controller, VrQdProjectLib::IBillProject& project);
    ~CBatchReplaceRcjWastageDlg() override;

    bool close() override;

    // For CCmd_BatchReplaceWastNode; empty unless the dialog ended with 确定.
    const ReplaceResults& GetResults() const { return results_; }
    ReplaceResults TakeResults() { return std::move(results_); }
    bool HasReplaceInfo() const { return !results_.IsEmpty(); }

    bool OnInputResources(ResControler::ResourceInputKind kind, CommonResManager::IResourceDbObject* library,
                          const std::vector<int>& entries) override;

private:
    os::Size getInitialSize() override;
    void CreateDialogContents(const CompositePtr& content) override;
    void SetTitles(const CString& scopeName);
    void CreatePages(const CompositePtr& place);

    void BorrowPanel(const ReplaceRow& row, const CString& kind);
    void ReturnPanel();
    void ReturnObserver();
    bool TakePick(CommonResManager::IResourceDbObject& library, const std::vector<int>& entries);
    bool AdmitResource(const ReplaceRow& row, const Replacement& pick) const;
    bool AdmitMaterial(const ReplaceRow& row, Replacement& pick) const;

    ReplaceRows rows_;
    bool ofComponents_;
    CResControllerBase* controller_;
    VrQdProjectLib::IBillProject& project_;
    // Each is null when its page is not there.
    ReplaceList* resourceList_ = nullptr;
    ReplaceList* materialList_ = nullptr;
    ReplaceList* equipmentList_ = nullptr;
    IResourceInputObserver* displaced_ = nullptr;
    ReplaceResults results_;
};
