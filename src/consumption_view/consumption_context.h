// What the concerns of one consumption view share: the project, the page, the list and the way to change them.
#pragma once

#include "consumption_view/consumption_concern.h"
#include "consumption_view/selected_rows.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/share_ptr.h"
#include "platform/model/kinds.h"
#include "platform/toolkit/workbench/command_id.h"

#include <typeinfo>

class AttributePane;
class AttributePanes;
class CBillQuantityWastWorkView;
class CResControllerBase;
class CViewController;
class ConsumptionList;
class IBillEditorPart;
class IEditController;
namespace rcp::swt::widgets {
class Composite;
}

class ConsumptionContext {
public:
    using IBillNode = VrQdProjectLib::IBillNode;
    using Row = tabrin::listctrl::IStandardData;

    ConsumptionContext(CBillQuantityWastWorkView& view, CViewController* controller);
    ~ConsumptionContext();

    // ---- Surroundings

    // It has the site, the input and the workbench window.
    CBillQuantityWastWorkView& View() const { return view_; }
    IBillEditorPart& Editor() const;
    VrQdProjectLib::IBillProject* Project() const;
    VrQdProjectLib::bpBillItemTypeEnum Page() const { return page_; }
    // The top layers of the page.
    VrQdProjectLib::IItemLayerManager* PageLayers() const;
    // Whether the page's layers hold their records directly, without bills.
    bool UsesRationPricing() const;
    // Between OnActivated and OnDeactivated.
    bool IsActive() const { return active_; }

    CViewController* ViewController() const { return controller_; }
    // Either may be null.
    IEditController* EditController() const;
    CResControllerBase* ResController() const;
    VrQdProjectLib::IXDShenHeManager& GetXDShenHeManager() const { return *revisions_; }

    // The view's concern of exactly that class, which must be registered.
    template <class Concern>
    Concern& Get() const
    {
        return static_cast<Concern&>(GetConcern(typeid(Concern)));
    }

    // ---- The list, from OnBuilt on

    ConsumptionList& List() const { return *list_; }
    // What it shows: one layer, or a list of layers as on the day-work page. Each is null when it is not that.
    IBillNode* Root() const { return root_; }
    VrQdProjectLib::IItemLayerNode* RootLayer() const;
    VrQdProjectLib::IItemLayerManager* RootManager() const;

    // Null while no row has the focus, or its node is no T.
    Row* FocusedRow() const;
    IBillNode* FocusedNode() const;
    template <class T>
    T* Focused() const
    {
        return dynamic_cast<T*>(FocusedNode());
    }
    const SelectedRows& Selection() const;
    // The focused node while exactly one row is selected, else null.
    IBillNode* GetSelectedBillNode() const;

    // Opens the rows above it. A node that has no row gives the first row.
    void SelectNode(const IBillNode* node);
    // Fills the list anew, and selects the node; of several, brings all into view and selects the last.
    void RefocusNode(IBillNode* node);
    void RefocusNodes(const std::vector<IBillNode*>& nodes);
    // As RefocusNode when nothing has changed but what `owner` holds, and then as quick in a long list as in a short
    // one.
    void RefocusNodeBelow(const IBillNode* owner, IBillNode* node);
    // From the next filling on.
    void HideEmptyLayers(bool hide) { hidesEmptyLayers_ = hide; }
    // Gives the list the keyboard, which selecting a row from code does not.
    void FocusList() const;
    // Repaints the list and whatever the concerns show.
    void Redraw() const;

    // Null while the list has the whole height.
    AttributePane* ShownPane() const;
    // Has the attribute pane, the concerns and the actions follow the focused row.
    void FollowFocusedRow();

    // ---- Changes

    // Whether the edit controller, the deleted marks, the check phase and the selection let the command act on the
    // row. Nothing is allowed while a cell editor is open.
    bool IsCommandAllowedOnRow(const Row* row, CommandId id) const;

    // From OnListStyled on.
    CPrjCmdCaclNoWait& Manager() const { return *manager_; }
    // The view, for a union that reports its members.
    trelvo::commkit::CommandCompleteNotify* Notify() const;
    // One undo step, shown before it returns: rows and the selection may be gone by then. Null when it was not applied.
    template <class Command>
    Command* Execute(std::unique_ptr<Command> command)
    {
        return Manager().Execute(std::move(command), Notify());
    }
    template <class Command, class... Arguments>
    Command* Run(Arguments&&... arguments)
    {
        return Execute(std::make_unique<Command>(std::forward<Arguments>(arguments)...));
    }

    // Calls one of the concerns' events on each of them.
    template <class... Parameters, class... Arguments>
    void Tell(void (ConsumptionConcern::*event)(Parameters...), Arguments&&... arguments) const
    {
        for (const auto& concern : concerns_)
            (concern.get()->*event)(arguments...);
    }
    bool ConcernHoldsKeyboard() const;

private:
    friend class CBillQuantityWastWorkView;

    void CreateConcerns();
    void Build(const trelvo::share_ptr<rcp::swt::widgets::Composite>& parent);
    // Built, styled and not yet disposed.
    bool IsReady() const { return manager_ != nullptr; }
    void Dispose();
    void ShowRows(const std::vector<IBillNode*>& revealed);
    ConsumptionConcern& GetConcern(const std::type_info& type) const;

    CBillQuantityWastWorkView& view_;
    CViewController* controller_;
    CPrjCmdCaclNoWait* manager_ = nullptr;
    VrQdProjectLib::bpBillItemTypeEnum page_ = VrQdProjectLib::bpBillItemTypeEnum::None;
    IBillNode* root_ = nullptr;
    bool hidesEmptyLayers_ = false;
    bool active_ = false;

    std::unique_ptr<VrQdProjectLib::IXDShenHeManager> revisions_;
    std::unique_ptr<ConsumptionCommands> commands_;
    std::unique_ptr<CommandReactions> reactions_;
    std::vector<std::unique_ptr<ConsumptionConcern>> concerns_;
    std::unique_ptr<AttributePanes> panes_;
    trelvo::share_ptr<ConsumptionList> list_;
};
