// Where the views answer the commands of spreadsheet exchange.
#include "consumption_view/consumption_commands.h"
#include "consumption_view/consumption_concern.h"
#include "consumption_view/consumption_context.h"
#include "exchange/paste_excel_dialog.h"
#include "exchange/quantity_excel_exporter.h"
#include "frame/project_queries.h"
#include "platform/commands/copies.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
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
    }
};

const RegisterConcern<ExcelExchange> kRegistration;

// The whole page goes out, wherever the keyboard is.
const RegisterPageCommands kPageCommands{
    {CommandId::ExportToExcel,
     [](CBillQuantityWorkView& view) { return HasExportableQuantityFormula(&view.Project(), view.GetBillItemType()); },
     [](CBillQuantityWorkView& view) { CPrjQuantityExcelExporter(view.Project(), view.GetBillItemType()).Export(); }}};

const RegisterLayerCommands kLayerCommands{
    {CommandId::PasteFromExcel, [](CBillQuantityWorkView&, IItemLayerNode& layer) { return CanPaste(&layer); },
     [](CBillQuantityWorkView& view, IItemLayerNode& layer) {
         PasteFromExcel(view.Project(), &layer, *view.GetCommandManager(), view.GetResourceController());
     }}};

} // namespace
