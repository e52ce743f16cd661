// The consumption view: the bills of an item layer with their records in one tree, above the attributes of the focused
// row. This is its face to the page; the work is done by its concerns (consumption_concern.h).
#pragma once

#include "platform/commands/command.h"
#include "platform/grid/list_edit_config.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/user_log.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/model_fwd.h"

class CResControllerBase;
class CViewController;
class ConsumptionContext;
namespace tabrin::listctrl {
class IStandardData;
}

class CBillQuantityWastWorkView final : public trelvo::commkit::CommandCompleteNotify,
                                        public CBillPagePart,
                                        public IEditorPartActive,
                                        public CEditCommandTarget,
                                        public CActionObserverManager,
                                        public IStepItemViewEditorPart,
                                        public INetTempActions,
                                        public IUserTasteLog,
                                        public IResetFocusObserver {
public:
    // The kinds of WriteUserTasteLog.
    enum Taste { kAddedUserRation = 0, kUsedIntelligentInput = 2, kUsedBillGuide = 3, kUsedResourceGuide = 4 };

    // The controller must live until dispose, and have its own controllers by the time the view is built.
    explicit CBillQuantityWastWorkView(CViewController* controller);
    ~CBillQuantityWastWorkView() override;

    // ---- Life: init, BuildPartWidgets, InitListControlStyle, dispose. The page is set before the style.

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void SetBillItemType(VrQdProjectLib::bpBillItemTypeEnum page);
    // Registers the view with the manager. Without one the view makes its own and hands that to the editor.
    void InitListControlStyle(CPrjCmdCaclNoWait* manager, const tabrin::CListCtrlEditConfig::CStyleDefine* style);
    void dispose() override;

    void OnPartActivate() override;
    void OnPartDeactivate() override;
    // Repaints the list and the attribute views.
    void RedrawPart() override;
    bool IsContributionVisible(const CString&) override { return true; }

    // ---- Rows

    // Shows a layer or a list of layers, or nothing for null, and selects the node's row or else the first. The search
    // and the cost preview follow by themselves.
    void SetItemLayerNode(VrQdProjectLib::IBillNode* root, VrQdProjectLib::IBillNode* focus = nullptr);
    void SetItemLayerNodeByData(VrQdProjectLib::IBillNode* root, const tabrin::listctrl::IStandardData* focusRow);
    void SelectNode(VrQdProjectLib::IBillNode* node);
    void ResetFocus(VrQdProjectLib::IBillNode* node) override;
    // Null unless exactly one row is selected.
    VrQdProjectLib::IBillNode* GetSelectedBillNode() const;
    // The node of the first selected row, or null.
    VrQdProjectLib::IBillNode* GetFirstSelectedNode() const;
    // The layer of each selected row.
    std::vector<VrQdProjectLib::IItemLayerNode*> GetSelectedItemLayers() const;
    // Has the attribute views read the focused row again.
    void RefreshAttributeView();

    // ---- Commands

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    CPrjCmdCaclNoWait* GetCommandManager() override;
    VrQdProjectLib::IBillNode* GetFocusNode() override { return nullptr; }
    // The view hears of every command of its manager, so nobody needs to pass one on.
    void CommandExecuteComplate(trelvo::commkit::CommandBase* command) override;
    void CommandUndoComplate(trelvo::commkit::CommandBase* command) override;
    // Those of the page around it too.
    void NotifyObservers() override;

    // ---- For the part that hosts it alone, and for the template service

    void RefreshAfterNodeCheck() override;
    void ApplyListStyle() override;
    void SetListStyleName(const CString& name) override { listStyleName_ = name; }
    CString GetBillItemTypeText() override;
    // After the project was read anew or changed its phase.
    void UpdateXDShenHeManager();

    bool CanUseTemplate() override { return IsCommandEnabled(CommandId::UseTemplate); }
    bool UseTemplate(const CString& file) override;
    bool CanSaveTemplate() override { return IsCommandEnabled(CommandId::SaveTemplate); }
    bool UploadTemplate() override;
    CString GetTemplateKind() override;

    void WriteUserTasteLog(int kind) override;

    CResControllerBase* GetResourceController() const;
    ConsumptionContext& GetContext() const { return *context_; }

private:
    void ShowCompletion(trelvo::commkit::CommandBase& command, trelvo::commkit::Completion completion);

    std::unique_ptr<ConsumptionContext> context_;
    std::unique_ptr<CPrjCmdCaclNoWait> ownManager_;
    CString listStyleName_;
};
