// The consumption view's end of the resource panel: it takes the picks, and opens the panel on the focused row.
#include "platform/interfaces/resource_input.h"

#include "consumption_view/command_reactions.h"
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_context.h"
#include "consumption_view/input_rules.h"
#include "consumption_view/wast_work_view.h"
#include "dialogs/input_uncalc_type.h"
#include "frame/activator.h"
#include "platform/commands/input_commands.h"
#include "platform/editing/edit_controllers.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"
#include "platform/services/show_dialog_event.h"
#include "platform/services/software_listener_service.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using CommonResManager::KqResourceDbType;
using ResControler::ResourceInputKind;
using Library = CommonResManager::IResourceDbObject;

namespace {

constexpr char16_t kReplaceBillCaption[] = u"替换清单";

// Answers null without a main module, so callers test the result before they use it.
IResInputDlgStateManagerEx* Panel()
{
    const auto mainModule = Services().GetMainModuleService();
    return mainModule ? mainModule->GetResInputPanel() : nullptr;
}

// The panel opens on what the row is usually given next: a bill's first quota, a quota's first unpriced material.
ResInputRequest RequestFor(const IBillNode* node)
{
    // These defaults stay when the row is a layer, or when there is no row at all, since both
    // casts below then give null.
    ResInputRequest request{.filter = u"定额|主材|设备", .category = u"定额", .locateKey = u"Clear"};
    if (const auto* bill = dynamic_cast<const IItemBillNode*>(node)) {
        // The key identifies the bill to UpdateResourceInputLocate. Library A, library code 01,
        // bill code 0101 and name X give "A.01.0101.X", so a change to any of the four makes a new
        // key. It is set before the library is searched and does not depend on a match there.
        request.locateKey = CString::Format(u"%s.%s.%s.%s", bill->GetLibraryName(), bill->GetLibraryCode(),
                                            bill->GetCode(), bill->GetName());
        // If the library has no such entry the cast gives null and the search code stays empty,
        // while the panel still opens with the right filter.
        const auto* entry = dynamic_cast<const KqResLib::IBillItem*>(FindLibraryEntry(*bill).item);
        if (entry && !entry->rations.empty())
            request.searchCode = entry->rations.front().code;
    } else if (const auto* ration = dynamic_cast<const IWastRatNode*>(node)) {
        // The whole request is replaced, not amended, so nothing of the quota defaults remains
        // when a quota has the focus.
        request = {.filter = u"主材|设备",
                   .category = u"主材",
                   .locateKey = ration->GetLibraryName() + u"." + ration->GetCode()};
        const auto* entry = dynamic_cast<const KqResLib::IRationItem*>(FindLibraryEntry(*ration).item);
        if (entry && !entry->unpricedMaterials.empty())
            request.searchCode = entry->unpricedMaterials.front().item->code;
    }
    return request;
}

// A bare bill of quantities carries no prices.
void ResetEletitleWastageValues(IWastNode& record)
{
    using enum WastageEditEnum;
    // All four prices are cleared, with and without tax, so that none of them is left beside
    // zeros.
    for (const WastageEditEnum price : {BudgetPrice, MarketPrice, BudgetPriceWithTax, MarketPriceWithTax})
        record.SetText(price, u"0");
    // Only a main material passes the reset on to its parts. The recursion goes down as long as
    // the parts are main materials too, and other records keep their sub-records untouched.
    if (record.GetResType() == bpResTypeEnum::MainMaterial) {
        for (IWastNode* part : record.GetSubRecords())
            ResetEletitleWastageValues(*part);
    }
}

// Picks come in through the private observer methods, which read the focused row at that moment,
// pass it through the refusal rules and run a command. Their result says whether the pick was
// dealt with, not whether something was inserted: several paths answer true after showing a
// refusal.
class ResourceInput final : public ConsumptionConcern, private ResControler::IResourceInputObserver {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(
            CommandId::ToggleResourcePanel, [this] { return HasGuide(); }, [this] { TogglePanel(); });
    }

    void AddReactions(CommandReactions& reactions) override
    {
        reactions.RefocusLocally<InputCommand, CCmd_InputGSResource>();
    }

    void OnActivated() override
    {
        // The observer is attached even if there is no panel. UpdateResourceInputLocate later
        // compares it with this object to see whether the panel still reports here.
        if (const auto mainModule = Services().GetMainModuleService())
            mainModule->AttchResInputObserver(this);
        if (IResInputDlgStateManagerEx* panel = Panel())
            panel->SetResController(context_.ResController(), context_.Project());
    }

    // Closing the panel first lets an attribute view that has borrowed it give it back.
    void OnDeactivated() override
    {
        if (IResInputDlgStateManagerEx* panel = Panel()) {
            panel->HidePanel();
            panel->SetResController(nullptr, nullptr);
        }
        // The main module holds a plain pointer to this object, so it is taken back when the view
        // is no longer active.
        if (const auto mainModule = Services().GetMainModuleService())
            mainModule->AttchResInputObserver(nullptr);
    }

    bool HoldsKeyboard() const override { return Panel() && Panel()->HasKeyboard(); }

    void OnNodeSelected(IBillNode&) override { UpdateResourceInputLocate(); }

    void OnCommandShown(trelvo::commkit::CommandBase& command, trelvo::commkit::Completion completion) override
    {
        using namespace Bill_Rcp::Service_Rcp;
        // An undo sends both events, first the input event and then the undo event. A listener to
        // the first therefore hears of every change, in either direction.
        const auto events = Services().GetSoftwareListenerService();
        if (events && IsCommandOfType<CCmd_InputNoMatchBillNode, CCmd_ReplaceMatchBillNode>(&command)) {
            events->Notify(kUnmatchedInputEvent, {context_.Project()});
            if (completion == trelvo::commkit::Completion::Undone)
                events->Notify(kUnmatchedUndoEvent, {context_.Project()});
        }
        // This runs after any command shown, not just after input, because an edit to the code or
        // name of the focused bill changes its locate key without moving the focus.
        UpdateResourceInputLocate();
    }

private:
    // One input: it answers the command's questions, and the panel stays where it is meanwhile.
    class Input {
    public:
        // The flag is plain, not a count, so two of these objects must not overlap: the first to
        // end would clear it for both. The destructor also clears it when a command throws.
        explicit Input(ResourceInput& owner) : owner_(owner) { owner_.inputRuns_ = true; }
        ~Input() { owner_.inputRuns_ = false; }

        // The answer points into this object, so it has to live until the command returns. A
        // temporary inside the Run call does, as it lasts to the end of the full expression.
        InputEvents Events() { return {&unCalcType_, &dialogs_}; }

    private:
        ResourceInput& owner_;
        CInputUnCalcType unCalcType_;
        CShowDialogEvent dialogs_;
    };

    // ---- The panel on the focused row

    bool HasGuide() const
    {
        return !BillProjectIsEletitle(context_.Project()) &&
               context_.Project()->GetOption().GetBillStandard() == u"2014版";
    }

    void TogglePanel()
    {
        IResInputDlgStateManagerEx* panel = Panel();
        if (!panel)
            return;
        // Hiding leaves panelFollows_ as it was. The next UpdateResourceInputLocate finds the
        // panel hidden and clears it.
        if (panel->IsPanelShown())
            return panel->HidePanel();
        panel->ShowPanel(RequestFor(context_.GetSelectedBillNode()));
        panelFollows_ = true;
    }

    void UpdateResourceInputLocate()
    {
        IResInputDlgStateManagerEx* panel = Panel();
        const auto mainModule = Services().GetMainModuleService();
        // Once false, this stays false until TogglePanel shows the panel again, so a panel that
        // was closed or taken over by another observer is not reopened by a focus change. The main
        // module needs no test of its own, because a panel can only come from it.
        panelFollows_ = panelFollows_ && panel && panel->IsPanelShown() && mainModule->GetResInputObserver() == this;
        // An equal key leaves the panel alone. Moving from one layer to another gives "Clear" both
        // times, so nothing is closed or reopened; moving from a layer to a bill gives a new key
        // and goes on.
        if (!panelFollows_ || inputRuns_ ||
            panel->GetLocateKey() == RequestFor(context_.GetSelectedBillNode()).locateKey)
            return;
        // TogglePanel closes a panel that is shown, so it must be hidden first to be opened on the
        // new row. If the command is disabled there, it stays hidden.
        panel->HidePanel();
        if (context_.View().IsCommandEnabled(CommandId::ToggleResourcePanel))
            TogglePanel();
    }

    // ---- Picks

    bool IsEditable() const { return !context_.EditController() || context_.EditController()->IsAllowEdit(); }

    // The rule for released bills concerns the project and page and goes first. The row is
    // examined only if that rule has no objection.
    Refusal RefusalOfNewBills(const IBillNode& node) const
    {
        const Refusal released = RefusalOfReleasedBills(context_.Project(), context_.Page());
        return released ? released : RefusalOfBillsAt(node);
    }

    // Despite its name this carries out the input and answers whether the command ran. With no
    // focused row the rules about rows are skipped and the command receives null.
    bool CanInputResource(const CString& filter) override
    {
        IBillNode* node = context_.FocusedNode();
        if (!IsEditable() || (node && Refuses(RefusalOfEstimateRows(*node, filter))))
            return false;
        // No failure derived from these two exception types leaves this method. Each is reported
        // under the same caption and answered with false, and an exception with empty text gets
        // the general message.
        try {
            return context_.Run<CCmd_InputGSResource>(node, filter);
        } catch (const trelvo::Exception& failure) {
            const CString& text = failure.GetMessage();
            Refuses(InputRefusal{text.IsEmpty() ? u"录入资源出错！" : text, kResourceInputCaption});
        } catch (const std::exception&) {
            Refuses(InputRefusal{u"录入资源出错！", kResourceInputCaption});
        }
        return false;
    }

    // The filter text tells what is being picked: a bill type asks the rules for new bills,
    // anything else needs a row that can take records. A layer is refused outright, and equipment
    // is passed on as a flag because the record rule treats it separately.
    Refusal RefusalOfEstimateRows(const IBillNode& node, const CString& filter) const
    {
        Refusal refusal;
        if (filter.Contains(u"Type=\"清单\""))
            refusal = RefusalOfNewBills(node);
        else if (dynamic_cast<const IItemLayerNode*>(&node))
            refusal = InputRefusal{kLayerTakesNoRecords};
        else
            refusal = RefusalOfRecordsUnder(GetItemBillNodeByWast(&node), filter.Contains(u"Type=\"设备\""));
        // The text of the rule is kept but its caption is replaced, so refusals from this path
        // share one title.
        return refusal ? Refusal(InputRefusal{refusal->text, kResourceInputCaption}) : std::nullopt;
    }

    bool OnInputBill(Library* library, int row, const Rations& rations) override
    {
        IBillNode* node = context_.FocusedNode();
        if (!IsEditable() || !node || !library)
            return false;
        // A bill picked without quotas is an ordinary insertion, so it takes the same path as a
        // batch, with a list of one row.
        if (library->GetDbType() == KqResourceDbType::Bill && rations.empty()) {
            InputBillsFromLibrary(*node, *library, {row});
            return true;
        }
        const auto* picked = dynamic_cast<const KqResLib::IBillItem*>(library->GetItem(row));
        // The type of the focused row is settled first. A record takes only the quotas, even if a
        // bill was picked; on a layer or bill, a picked bill is inserted with its quotas, and
        // without one the quotas go under the focused bill.
        if (auto* record = dynamic_cast<IWastNode*>(node)) {
            InputGuidedRationsAt(*record, picked, rations);
        } else if (!picked) {
            InputGuidedRationsUnder(*node, rations);
        } else if (Refuses(RefusalOfReleasedBills(context_.Project(), context_.Page()))) {
            return false;
        } else if (!Refuses(RefusalOfBillsAt(*node))) {
            context_.Run<CCmd_InputBillDirectResource>(*GetItemLayer(node), dynamic_cast<IItemBillNode*>(node),
                                                       *library, row, rations, Input(*this).Events());
        }
        context_.View().WriteUserTasteLog(picked ? CBillQuantityWastWorkView::kUsedBillGuide
                                                 : CBillQuantityWastWorkView::kUsedResourceGuide);
        return true;
    }

    void InputGuidedRationsUnder(IBillNode& node, const Rations& rations)
    {
        auto* bill = dynamic_cast<IItemBillNode*>(&node);
        if (!bill) {
            // The two messages differ because a higher layer can be left for a lower one, while
            // the lowest layer itself takes no quotas here.
            const bool isLowest = !GetItemLayer(&node)->HasChildLayers();
            Refuses(InputRefusal{isLowest ? kLayerTakesNoRecords : kChooseLowestLayer, kResourceInputCaption});
        } else if (!Refuses(RefusalOfRecordsUnder(bill))) {
            context_.Run<CCmd_InputBillDirectResource>(*bill, rations, Input(*this).Events());
        }
    }

    // A picked bill only lends its quotas, and only to a bill of its own code.
    void InputGuidedRationsAt(IWastNode& record, const KqResLib::IBillItem* picked, const Rations& rations)
    {
        const IItemBillNode* bill = record.GetBill();
        Refusal refusal = record.GetParentRecord() ? InputRefusal{kChooseLowestLayer, kRecordInputCaption}
                                                   : RefusalOfRecordsUnder(bill);
        // Codes are compared without regard to case, so 0101a and 0101A are the same bill. For
        // another code, or a record outside any bill, the rule for bills at this row has the last
        // word.
        if (!refusal && picked && (!bill || bill->GetCode().Upper() != picked->code.Upper()))
            refusal = RefusalOfBillsAt(record);
        if (!Refuses(refusal))
            context_.Run<CCmd_InputBillDirectResource>(record, rations, Input(*this).Events());
    }

    bool OnInputResources(ResourceInputKind kind, Library* library, const std::vector<int>& rows) override
    {
        // This comes before the checks below, so the close is noted even when it brings no rows or
        // the project is read-only.
        if (kind == ResourceInputKind::PanelClosed)
            panelFollows_ = false;
        IBillNode* node = context_.FocusedNode();
        if (!IsEditable() || !node || !library || rows.empty())
            return false;
        if (library->GetDbType() == KqResourceDbType::Bill)
            InputBillsFromLibrary(*node, *library, rows);
        else if (Refuses(RefusalOfDeletedBill(GetItemBillNodeByWast(node))))
            return false;
        else
            InputWastageResources(*node, *library, rows);
        return true;
    }

    void InputBillsFromLibrary(IBillNode& node, Library& library, const std::vector<int>& rows)
    {
        if (Refuses(RefusalOfNewBills(node)))
            return;
        const IBillProject* project = context_.Project();
        auto* bill = dynamic_cast<IItemBillNode*>(&node);
        // The choice depends on whether a bill or a layer has the focus. On a bill only the
        // TouBiao phase or SGT type leads to the plain input; on a layer the JAYs phase does so
        // too, unless the project is ZBTOTBBJ.
        const bool settles = bill ? !BillProjectIsTouBiaoPhaseOrSGTType(project)
                                  : BillProjectIsZBTOTBBJ(project) ||
                                        !(BillProjectIsTouBiaoPhase(project) || BillProjectIsJAYsPhase(project));
        // A named object, so that the panel stays put through whichever of the two commands runs.
        const Input input(*this);
        if (settles)
            context_.Run<CCmd_JSBatchInsertItemBillNode>(*GetItemLayer(&node), bill, library, rows);
        else
            context_.Run<CCmd_InputBillResource>(*GetItemLayer(&node), bill, library, rows);
    }

    void InputWastageResources(IBillNode& node, Library& library, const std::vector<int>& rows)
    {
        if (Refuses(RefusalOfRecords(node, library, rows)))
            return;
        // Prices are reset only for an Eletitle project, and not when the row is a bill. Otherwise
        // the command gets no function and the library's prices are left to it.
        const bool unpriced = BillProjectIsEletitle(context_.Project()) && !dynamic_cast<IItemBillNode*>(&node);
        context_.Run<CCmd_InputQuantityWastResource>(*RecordListAt(&node), dynamic_cast<IWastNode*>(&node), library,
                                                     rows, Input(*this).Events(),
                                                     unpriced ? ResetEletitleWastageValues : nullptr);
    }

    // The order of the checks decides which message is seen. A layer gets past the first block
    // only with ration pricing, no bills, no child layers, and when it is not a group.
    Refusal RefusalOfRecords(const IBillNode& node, const Library& library, const std::vector<int>& rows) const
    {
        if (const auto* layer = dynamic_cast<const IItemLayerNode*>(&node)) {
            // This refusal is set but has no text, which still stops the input.
            if (context_.UsesRationPricing() && layer->HoldsBills())
                return InputRefusal{};
            if (!context_.UsesRationPricing() || layer->HasChildLayers() || layer->IsGroup())
                return InputRefusal{kLayerTakesNoRecords, kRecordInputCaption};
        }
        const bool isEquipment = library.GetDbType() == KqResourceDbType::Equipment;
        if (Refusal refusal = RefusalOfClosedBill(GetItemBillNodeByWast(&node), isEquipment))
            return refusal;
        // A bill row ends here, so the checks on composite materials below concern only layers and
        // records.
        if (const auto* bill = dynamic_cast<const IItemBillNode*>(&node))
            return RefusalOfLumpSum(bill);
        if (context_.Page() == bpBillItemTypeEnum::DayWork && HasCompositeMaterial(&library, context_.Project(), rows))
            return InputRefusal{u"当前界面下不允许录入组合材料！", kRecordInputCaption};
        const auto* record = dynamic_cast<const IWastNode*>(&node);
        return record ? RefusalUnderCompositeOwner(*record, library, rows) : std::nullopt;
    }

    bool OnInputUnmatchedBills(ResourceInputKind kind, const std::vector<IBillNode*>& bills) override
    {
        IBillNode* node = context_.FocusedNode();
        if (!IsEditable() || !node || bills.empty())
            return false;
        if (kind == ResourceInputKind::Replace)
            ReplaceMatchedBill(*node, bills);
        else
            InputUnmatchedBills(*node, bills);
        return true;
    }

    void InputUnmatchedBills(IBillNode& node, const std::vector<IBillNode*>& bills)
    {
        // The search stops at the first bill refused, so one misplaced bill keeps the whole batch
        // out and the rest are not examined.
        const auto misplaced = [&node](const IBillNode* bill) { return Refuses(RefusalOfDemolitionKind(bill, node)); };
        if (!Refuses(RefusalOfBillsAt(node)) && std::ranges::none_of(bills, misplaced))
            context_.Run<CCmd_InputNoMatchBillNode>(*GetItemLayer(&node), dynamic_cast<IItemBillNode*>(&node), bills);
    }

    // Replacement is strictly one for one. An empty selection ends quietly, and the counts are
    // checked before the type, so with two rows selected the message is about the number. The
    // final cast is unchecked and relies on the panel handing over bills.
    void ReplaceMatchedBill(IBillNode& node, const std::vector<IBillNode*>& bills)
    {
        const size_t selected = context_.Selection().nodes.size();
        auto* replaced = dynamic_cast<IItemBillNode*>(&node);
        if (selected == 0)
            return;
        if (selected > 1 || bills.size() > 1)
            os::ShowMessageBox(u"不支持替换多条，只能替换单条非新增清单，请重新选择！", kReplaceBillCaption);
        else if (!replaced || replaced->GetPhase() == bpPhaseTypeEnum::FullScopeBudget)
            os::ShowMessageBox(u"只有定位到非新增清单项时才执行替换，请重新选择！", kReplaceBillCaption);
        else if (!Refuses(RefusalOfDemolitionKind(bills.front(), node)))
            context_.Run<CCmd_ReplaceMatchBillNode>(*replaced, static_cast<IItemBillNode&>(*bills.front()));
    }

    // The panel was opened on the focused row, and goes with the focus.
    bool panelFollows_ = false;
    // Set and cleared by Input alone. While it is true, UpdateResourceInputLocate leaves the panel
    // where it is, though commands may move the focus.
    bool inputRuns_ = false;
};

const RegisterConcern<ResourceInput> kRegistration;

} // namespace
