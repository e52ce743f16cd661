// CBillQuantityWorkView: one page of a work part, with the tree of item layers at the left and the bills of the
// current layer at the right. It owns the page's undo history. For its commands see view_commands.h.
#pragma once

#include "platform/commands/project_command_manager.h"
#include "platform/interfaces/action_observer.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/interfaces/user_log.h"
#include "platform/interfaces/work_view.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/events/listeners.h"

class CBillQuantityWastWorkView;
class CBillWastAndPreviewWorkView;
class CBillWastAndPreviewWorkViewCreator;
class CItemLayerTreeCtrl;
class CResControllerBase;
class CViewController;
class IEditController;
class ItemLayerCells;
class ItemLayerEdits;
class ItemLayerMenu;
class ViewCommands;
namespace rcp::swt::widgets {
class Control;
}

class CBillQuantityWorkView final : public trelvo::commkit::CommandCompleteNotify,
                                    public CBillPagePart,
                                    public IEditorPartActive,
                                    public rcp::swt::event::SelectionListener,
                                    public CEditCommandTarget,
                                    public CActionObserverManager,
                                    public INetTempActions,
                                    public IUserTasteLog,
                                    public IResetFocusObserver {
public:
    using IItemLayerNode = VrQdProjectLib::IItemLayerNode;

    // The kinds of WriteUserTasteLog.
    enum Taste { kRanLineStatistics = 0, kRanSteelStatistics = 1, kSetConcrete = 2, kEditedLayerCode = 3 };

    // The controller must live until dispose, and be filled by the time the view is built.
    CBillQuantityWorkView(VrQdProjectLib::ProjectTradeTypeEnum trade, CViewController& controller,
                          VrQdProjectLib::bpBillItemTypeEnum page);
    ~CBillQuantityWorkView() override;

    // ---- Life. The input must lead to an open project.

    void init(trelvo::share_ptr<rcp::Interface::IEditorSite> site,
              trelvo::share_ptr<rcp::Interface::IEditorInput> input) override;
    void BuildPartWidgets(trelvo::share_ptr<rcp::swt::widgets::Composite> parent) override;
    void dispose() override;

    void OnPartActivate() override;
    void OnPartDeactivate() override;
    void RedrawPart() override;
    bool IsContributionVisible(const CString& caption) override;

    // ---- What it is made of

    VrQdProjectLib::ProjectTradeTypeEnum GetTrade() const { return trade_; }
    VrQdProjectLib::bpBillItemTypeEnum GetBillItemType() const { return page_; }
    CString GetViewTitle() const;
    VrQdProjectLib::IBillProject& Project() const { return *GetBillProject(); }
    // The top layers of the page.
    VrQdProjectLib::IItemLayerManager& Layers() const;
    IEditController* GetEditController() const;
    CResControllerBase* GetResourceController() const;

    // From the build on.
    trelvo::share_ptr<rcp::swt::widgets::Control> GetTopControl() const { return splitter_; }
    CItemLayerTreeCtrl& Tree() const { return *tree_; }
    CBillWastAndPreviewWorkView& Preview() const;
    CBillQuantityWastWorkView& Consumption() const;
    ItemLayerEdits& Edits() const { return *edits_; }
    ViewCommands& Commands() const { return *commands_; }

    // ---- Rows

    // The tree's current layer; null on a page without layers.
    IItemLayerNode* GetFocusItemLayer() const;
    VrQdProjectLib::IBillNode* GetFocusNode() override;
    // Builds the tree anew, selects the layer, or else the first, and shows it at the right.
    void RefreshItemLayerRows(const IItemLayerNode* layer);
    // After the project has changed behind the view's back; the nodes that it showed may be gone.
    void ReloadItemLayers();
    void ResetFocus(VrQdProjectLib::IBillNode* node) override;

    bool HidesEmptyRows() const { return hideEmptyRows_; }
    void HideEmptyRows(bool hide);

    // ---- Commands

    void ExecuteCommand(CommandId id) override;
    void QueryCommandState(CommandId id, int& state) override;
    // These two are the tree's, wherever the focus is.
    bool DoAutoCode() override;
    bool CanAutoCode() override;
    bool DoReplacePaste() override;
    bool CanReplacePaste() override;

    CPrjCmdCaclNoWait* GetCommandManager() override { return commandManager_.get(); }
    // One undo step, which is shown before this returns. Null when it could not be applied.
    template <class Command, class... Arguments>
    Command* Run(Arguments&&... arguments)
    {
        return commandManager_->Execute(std::make_unique<Command>(std::forward<Arguments>(arguments)...));
    }
    void CommandExecuteComplate(trelvo::commkit::CommandBase* command) override;
    void CommandUndoComplate(trelvo::commkit::CommandBase* command) override { CommandExecuteComplate(command); }

    // ---- Templates of the page's layers

    // Answers the file, or nothing. Silently it writes a temporary one.
    CString ExportItemLayerTemplate(bool silent) const;
    bool CanUseTemplate() override { return IsCommandEnabled(CommandId::UseTemplate); }
    bool UseTemplate(const CString& file) override;
    bool CanSaveTemplate() override { return IsCommandEnabled(CommandId::SaveTemplate); }
    bool UploadTemplate() override;
    CString GetTemplateKind() override;

    void WriteUserTasteLog(int kind) override;

private:
    void BuildTree(const trelvo::share_ptr<rcp::swt::widgets::Composite>& splitter);
    void InitItemLayerList();
    void widgetSelected(rcp::swt::event::SelectionEvent& event) override;
    void FillTree(const IItemLayerNode* current);
    void ShowItemLayerInPreview();
    void ShowPathOfItemLayer();
    void FollowEmptyLayers();

    const VrQdProjectLib::ProjectTradeTypeEnum trade_;
    const VrQdProjectLib::bpBillItemTypeEnum page_;
    CViewController& controller_;
    std::unique_ptr<CPrjCalAndSortCodeCmdManager> commandManager_;
    trelvo::share_ptr<CBillWastAndPreviewWorkViewCreator> previewCreator_;
    trelvo::share_ptr<rcp::swt::widgets::Control> splitter_;
    trelvo::share_ptr<CItemLayerTreeCtrl> tree_;

    std::unique_ptr<ViewCommands> commands_;
    std::unique_ptr<ItemLayerCells> cells_;
    std::unique_ptr<ItemLayerEdits> edits_;
    std::unique_ptr<ItemLayerMenu> menu_;

    // The layer whose bills are at the right.
    const IItemLayerNode* shownLayer_ = nullptr;
    bool fillingTree_ = false;
    bool hideEmptyRows_ = false;
    bool active_ = false;
};
