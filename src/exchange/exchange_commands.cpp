// Where the views answer the commands of spreadsheet exchange.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_concern.h"
#include "consumption_view/consumption_context.h"
#include "dialogs/input_message_box.h"
#include "exchange/paste_excel_dialog.h"
#include "exchange/quantity_excel_exporter.h"
#include "exchange/store_resources_dialog.h"
#include "exchange/typical_bill_dialogs.h"
#include "exchange/typical_bill_library.h"
#include "frame/project_queries.h"
#include "platform/commands/bill_commands.h"
#include "platform/commands/copies.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "quantity_editor/quantity_view.h"
#include "quantity_editor/view_commands.h"

using namespace VrQdProjectLib;

namespace {

struct PasteTarget {
    IItemLayerNode* layer = nullptr;
    IWastageManager* list = nullptr;
};

// The list that pasted records go into: a layer's own, a bill's, or the one that holds the record.
PasteTarget PasteTargetOf(IBillNode* node)
{
    if (auto* layer = dynamic_cast<IItemLayerNode*>(node))
        return layer->HasChildLayers() ? PasteTarget{} : PasteTarget{layer, &layer->GetWastages()};
    if (auto* bill = dynamic_cast<IItemBillNode*>(node))
        return {bill->GetItemLayer(), &bill->GetWastages()};
    if (auto* record = dynamic_cast<IWastNode*>(node)) {
        IWastageManager* list = record->GetOwnerManager();
        if (list && list->GetOwnerType() != WastageOwner::Equipment)
            return {record->GetItemLayer(), list};
    }
    return {};
}

bool CanPaste(IBillNode* node)
{
    const PasteTarget target = PasteTargetOf(node);
    return target.list && TakesNewRows(*target.list);
}

void PasteFromExcel(IBillProject& project, IBillNode* node, CPrjCmdCaclNoWait& manager, CResControllerBase* controller)
{
    const PasteTarget target = PasteTargetOf(node);
    if (!target.list) {
        os::ShowMessageBox(u"工程量列表区域未选中任何记录,请确认！", CPasteExcelQTYDlg::kCaption);
        return;
    }
    CPasteExcelQTYDlg(nullptr, project, target.layer, *target.list, manager, controller).open();
}

// A bill or a layer; a bill's own layer takes the typical bill.
bool CanSaveTypicalBills(IBillNode* node)
{
    return dynamic_cast<IItemBillNode*>(node) || dynamic_cast<IItemLayerNode*>(node);
}

IItemLayerNode* TypicalBillLayerOf(IBillNode* node)
{
    if (auto* bill = dynamic_cast<IItemBillNode*>(node))
        return bill->GetItemLayer();
    auto* layer = dynamic_cast<IItemLayerNode*>(node);
    return layer && layer->AcceptsBills() ? layer : nullptr;
}

// Typical bills hold priced work: a tender or a drawing budget, neither a bare bill of quantities nor quota pricing.
bool OffersTypicalBills(const IBillProject& project)
{
    using namespace bill::toolkit::CPrjInfoToolkit;
    return BillProjectIsTouBiaoPhaseOrSGTType(&project) && !BillProjectIsEletitle(&project) &&
           !BillProjectIsDEJJ(&project);
}

void SaveTypicalBills(IBillProject& project, IBillNode& node, std::vector<IBillNode*> chosen)
{
    CSaveTypicalBillLibDlg(project, node, std::move(chosen)).DoModal();
}

// The chosen bill goes in after the focused one, or at the end of the layer, with the quantity that the engineer types.
void ApplyTypicalBill(IBillProject& project, IBillNode& node, CPrjCmdCaclNoWait& manager)
{
    IItemLayerNode* layer = TypicalBillLayerOf(&node);
    if (!layer)
        return;
    CUsedTypicalBillLibDlg dialog(project, node);
    if (dialog.DoModal() != IDOK || dialog.GetChosenBills().GetChildCount() == 0)
        return;
    const CXmlElementProxy& chosen = *dialog.GetChosenBills().Children().GetAt(0);
    std::unique_ptr<IItemBillNode> bill = typical_bills::BillFromElement(chosen, project);
    if (!bill) {
        os::ShowMessageBox(u"典型清单已损坏，无法套用。", CUsedTypicalBillLibDlg::kCaption);
        return;
    }
    // A bill offers its own quantity; a layer has none to offer.
    auto* focusedBill = dynamic_cast<IItemBillNode*>(&node);
    CInputMessageBoxAmountNotify amount;
    CInputMessageBox quantity(
        {.title = u"套用典型清单",
         .prompt = u"请输入清单数量",
         .caption = u"典型清单",
         .initialText = focusedBill ? trelvo::commkit::CStringToolkit::DblToStr(focusedBill->GetQuantity()) : u"0",
         .validator = &amount});
    if (quantity.DoModal() != IDOK)
        return;
    manager.Execute(
        std::make_unique<Cmd_UserBillRuleTemplate>(*layer, focusedBill, std::move(bill), quantity.GetInputText()));
}

// Only the library changes.
void StoreUserResources(IBillProject& project, IBillNode& node, CResControllerBase* controller)
{
    CProjectStoreCustomResDlg(node, project, controller).DoModal();
}

class ExcelExchange final : public ConsumptionConcern {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void AddCommands(ConsumptionCommands& commands) override
    {
        commands.Add(
            CommandId::PasteFromExcel, [this] { return CanPaste(context_.FocusedNode()); },
            [this] {
                PasteFromExcel(*context_.Project(), context_.FocusedNode(), context_.Manager(),
                               context_.ResController());
            });
        commands.Add(CommandId::ExportToExcel, commands.KeptUntilChange([this] {
            return HasExportableQuantityFormula(context_.Project(), context_.Page());
        }),
                     [this] { CPrjQuantityExcelExporter(*context_.Project(), context_.Page()).Export(); });
        // The item layer that the list shows, as its first row.
        commands.Add(
            CommandId::StoreUserResources, [this] { return dynamic_cast<IItemLayerNode*>(context_.Root()) != nullptr; },
            [this] {
                if (auto* layer = dynamic_cast<IItemLayerNode*>(context_.Root()))
                    StoreUserResources(*context_.Project(), *layer, context_.ResController());
            });
        commands.Add(
            CommandId::SaveTypicalBills,
            [this] { return ListOffersTypicalBills() && CanSaveTypicalBills(context_.FocusedNode()); },
            [this] {
                if (IBillNode* node = context_.FocusedNode(); CanSaveTypicalBills(node))
                    SaveTypicalBills(*context_.Project(), *node, context_.Selection().nodes);
            });
        commands.Add(
            CommandId::ApplyTypicalBill,
            [this] {
                return ListOffersTypicalBills() &&
                       !bill::toolkit::CPrjInfoToolkit::BillProjectIsImportReleaseDZBS(context_.Project()) &&
                       TypicalBillLayerOf(context_.FocusedNode()) != nullptr;
            },
            [this] {
                if (IBillNode* node = context_.FocusedNode())
                    ApplyTypicalBill(*context_.Project(), *node, context_.Manager());
            });
    }

private:
    // From the list, only a tender keeps and takes typical bills, and a project priced by quotas alone has none.
    bool ListOffersTypicalBills() const
    {
        using namespace bill::toolkit::CPrjInfoToolkit;
        return BillProjectIsTouBiaoPhase(context_.Project()) && !BillProjectIsDEJJ(context_.Project()) &&
               !context_.Selection().nodes.empty();
    }
};

const RegisterConcern<ExcelExchange> kRegistration;

// The whole page goes out, wherever the keyboard is.
const RegisterPageCommands kPageCommands{
    {CommandId::ExportToExcel,
     [](CBillQuantityWorkView& view) { return HasExportableQuantityFormula(&view.Project(), view.GetBillItemType()); },
     [](CBillQuantityWorkView& view) { CPrjQuantityExcelExporter(view.Project(), view.GetBillItemType()).Export(); }}};

const RegisterLayerCommands kLayerCommands{
    {CommandId::StoreUserResources, [](CBillQuantityWorkView&, IItemLayerNode&) { return true; },
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) {
         StoreUserResources(view.Project(), layer, view.GetResourceController());
     }},
    {CommandId::SaveTypicalBills,
     [](CBillQuantityWorkView& view, IItemLayerNode&) { return OffersTypicalBills(view.Project()); },
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) { SaveTypicalBills(view.Project(), layer, {}); }},
    {CommandId::ApplyTypicalBill,
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) {
         return OffersTypicalBills(view.Project()) &&
                !bill::toolkit::CPrjInfoToolkit::BillProjectIsImportReleaseDZBS(&view.Project()) &&
                TypicalBillLayerOf(&layer) != nullptr;
     },
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) {
         ApplyTypicalBill(view.Project(), layer, *view.GetCommandManager());
     }},
    {CommandId::PasteFromExcel, [](CBillQuantityWorkView&, IItemLayerNode& layer) { return CanPaste(&layer); },
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) {
         PasteFromExcel(view.Project(), &layer, *view.GetCommandManager(), view.GetResourceController());
     }}};

} // namespace
