#include "platform/commands/bill_commands.h"

#include "platform/commands/numbering.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

constexpr std::u16string_view kCutTitle = u"剪切清单";

void TakeFeeTableOfWorkClass(ProjectEdit& edit, IItemBillNode& bill)
{
    const bpAnaysisType workClass = BILLAPI_GetAnaysisItemType(bill.IsDemolition(), bill.GetBillItemType());
    if (const IFeeRecord* record = bill.GetProject()->GetReckonManager().FindFeeRecord(workClass))
        edit.Edit(bill, ItemLayerNodeEnum::FeeTable, record->GetFeeTableKey());
}

} // namespace

ModifyBillsCommand::ModifyBillsCommand(const BillArray& bills, ModifyDataValues values, Properties properties)
    : ModifyCommand(u"修改清单", AsNodes(bills), std::move(values), std::move(properties))
{}

bool ModifyBillsCommand::Apply(ProjectEdit& edit)
{
    const bool taken = ModifyCommand::Apply(edit);
    AssignSequenceCodes(edit, recoded_);
    return taken;
}

bool ModifyBillsCommand::Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value)
{
    auto& bill = static_cast<IItemBillNode&>(node);
    const CString code = bill.GetCode();
    const bool demolition = bill.IsDemolition();
    const bool taken = ModifyCommand::Modify(edit, bill, value);
    if (bill.GetCode() != code && (recoded_.empty() || recoded_.back() != &bill))
        recoded_.push_back(&bill);
    if (bill.IsDemolition() != demolition)
        TakeFeeTableOfWorkClass(edit, bill);
    return taken;
}

CCmd_ModifyItemBillNode::CCmd_ModifyItemBillNode(IItemBillNode& bill, CString key, CString value, Properties properties)
    : CCmd_ModifyItemBillNode(bill, ModifyDataValues{{std::move(key), std::move(value)}}, std::move(properties))
{}

CCmd_ModifyItemBillNode::CCmd_ModifyItemBillNode(IItemBillNode& bill, ModifyDataValues values, Properties properties)
    : ModifyBillsCommand({&bill}, std::move(values), std::move(properties))
{}

CCmd_MoveTopOrDownItemBillNode::CCmd_MoveTopOrDownItemBillNode(IItemBillNode& bill, MoveDirection direction)
    : MoveCommand(bill, direction)
{}

CCmd_BatchDeleteItemBillNode::CCmd_BatchDeleteItemBillNode(CString title, BillArray bills)
    : ProjectCommand(std::move(title)), bills_(std::move(bills))
{}

bool CCmd_BatchDeleteItemBillNode::Apply(ProjectEdit& edit)
{
    return DeleteAndFocus(bills_.empty() ? nullptr : bills_.front(), [&] { DeleteBills(edit, bills_); });
}

CCmd_BatchCutItemBillNode::CCmd_BatchCutItemBillNode(CClipboardDataManager& clipboard, CString type,
                                                     const BillArray& bills)
    : CutCommand(clipboard, std::move(type), AsNodes(bills), kCutTitle, bills)
{}

CCmd_JSBatchCutItemBillNode::CCmd_JSBatchCutItemBillNode(CClipboardDataManager& clipboard, CString type,
                                                         const BillArray& bills)
    : CutCommand(clipboard, std::move(type), AsNodes(bills), kCutTitle, bills)
{}

CCmd_BatchPasteItemBillNode::CCmd_BatchPasteItemBillNode(IItemLayerNode& layer, IItemBillNode* reference,
                                                         const CClipboardDataManager& clipboard)
    : PasteCommand(u"粘贴清单", layer.GetBills(), reference, clipboard)
{}

BillArray CCmd_BatchPasteItemBillNode::GetOperArray() const
{
    BillArray bills;
    for (IBillNode* node : GetInsertedNodes())
        bills.push_back(static_cast<IItemBillNode*>(node));
    return bills;
}

CCmd_BatchRecoverDeleteBillNode::CCmd_BatchRecoverDeleteBillNode(const BillArray& bills)
    : RecoverCommand(u"恢复被删清单", AsNodes(bills))
{}

CCmd_ConfirmDeleteQuantity::CCmd_ConfirmDeleteQuantity(Nodes nodes)
    : ProjectCommand(u"确认删除清单"), nodes_(std::move(nodes))
{}

bool CCmd_ConfirmDeleteQuantity::Apply(ProjectEdit& edit)
{
    Nodes marked;
    const auto collect = [&marked](IItemBillNode* bill) {
        if (bill->IsDeleted())
            marked.push_back(bill);
    };
    for (IBillNode* node : nodes_) {
        if (auto* bill = dynamic_cast<IItemBillNode*>(node))
            collect(bill);
        else if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
            std::ranges::for_each(CItemBillBrowser(layer), collect);
    }
    return !marked.empty() && DeleteAndFocus(nodes_.front(), [&] { edit.Remove(marked); });
}

Cmd_UserBillRuleTemplate::Cmd_UserBillRuleTemplate(IItemLayerNode& layer, IItemBillNode* reference,
                                                   std::unique_ptr<IItemBillNode> typicalBill, CString quantity)
    : ProjectCommand(u"套用典型清单"), layer_(layer), reference_(reference), bill_(std::move(typicalBill)),
      quantity_(std::move(quantity))
{}

Cmd_UserBillRuleTemplate::~Cmd_UserBillRuleTemplate() = default;

bool Cmd_UserBillRuleTemplate::Apply(ProjectEdit& edit)
{
    IItemBillManager& bills = layer_.GetBills();
    if (!bill_ || !TakesNewRows(bills))
        return false;
    AdoptCopy(*bill_, CopyOrigin(), bills);
    bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(bill_.get(), quantity_);
    bill_->SetText(WastageEditEnum::Quantity, quantity_);
    InsertAndFocus(edit, bills, ProjectEdit::IndexAfter(bills, reference_), std::move(bill_));
    return true;
}
