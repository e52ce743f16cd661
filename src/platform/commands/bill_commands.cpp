/*
 * Carries out the edits of bills: modifying, moving, deleting, cutting, pasting, restoring, and
 * inserting a typical bill. Most commands only hand their bills and title to a shared base
 * command, and what is peculiar to bills is added here. Modifying also looks after sequence codes
 * and fee tables. A typical bill is adapted and its records scaled while it still belongs to the
 * command, and only then does it enter the project through ProjectEdit.
 */
#include "platform/commands/bill_commands.h"

#include "platform/commands/copies.h"
#include "platform/commands/numbering.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>
#include <optional>

using namespace VrQdProjectLib;

namespace {

constexpr std::u16string_view kCutTitle = u"剪切清单";

// Must run after the demolition mark has changed, since the class of work is worked out from the
// mark that the bill has now. When the project has no fee record for that class, the bill keeps
// its fee table.
void TakeFeeTableOfWorkClass(ProjectEdit& edit, IItemBillNode& bill)
{
    const bpAnaysisType workClass = BILLAPI_GetAnaysisItemType(bill.IsDemolition(), bill.GetBillItemType());
    if (const IFeeRecord* record = bill.GetProject()->GetReckonManager().FindFeeRecord(workClass))
        edit.Edit(bill, ItemLayerNodeEnum::FeeTable, record->GetFeeTableKey());
}

// A text that can stand as an operand without brackets: digits and a decimal point.
bool IsPlainNumber(const CString& text)
{
    // The test for empty text is needed because all_of is true for no characters. A sign or an
    // exponent is not plain, so "-5" gets brackets.
    return !text.IsEmpty() && std::ranges::all_of(text, [](char16_t character) {
        return character == u'.' || (character >= u'0' && character <= u'9');
    });
}

CString Operand(const CString& expression)
{
    // Brackets make a factor apply to the whole expression: "2+3" becomes "(2+3)", while " 50 "
    // becomes "50".
    const CString trimmed = expression.Trimmed();
    return IsPlainNumber(trimmed) ? trimmed : u"(" + trimmed + u")";
}

// How a record's quantity follows its bill from one quantity to another. The factor stays a formula, "50/120", so that
// the figures are exact until the calculation rounds them.
class Proportion {
public:
    // None when the two are the same, or when the first is 0 or either is no figure: the records then stay as they are.
    static std::optional<Proportion> Between(const CString& from, const CString& to)
    {
        // Either text may be a formula, so the values are compared, not the texts: "50" and
        // "20+30" are the same quantity.
        const std::optional<double> before = EvaluateFormula(from);
        const std::optional<double> after = EvaluateFormula(to);
        if (!before || !after || *before == 0 || *before == *after)
            return std::nullopt;
        // The new quantity is divided by the old one. From "120" to "50" the factor is "50/120";
        // from "100+20" it is "50/(100+20)".
        return Proportion(Operand(to) + u"/" + Operand(from));
    }

    // With the factor "50/120", "30" becomes "30*50/120", which is 12.5, and "10+20" becomes
    // "(10+20)*50/120".
    CString Of(const CString& expression) const { return Operand(expression) + u"*" + factor_; }

private:
    // Private, so that a Proportion comes only from Between and its divisor is never 0.
    explicit Proportion(CString factor) : factor_(std::move(factor)) {}

    CString factor_;
};

// In the plain measure of its unit: what the bill's records were worked out for.
CString PricedQuantityText(const IItemBillNode& bill)
{
    // A pricing quantity of 0 gives no basis for a proportion, so the formula as typed stands in
    // for it.
    if (bill.GetPricingQuantity() == 0)
        return GetTypedFormula(bill);
    CString quantity = trelvo::commkit::DataConvert::Float2Text(bill.GetPricingQuantity());
    bill::toolkit::CPrjInfoToolkit::ConvertFormula(bill.GetUnit(), quantity);
    return quantity;
}

// A record's quantity is a whole quantity, not that of one unit of its bill. One whose formula names its parent's
// quantity follows that parent already.
void ScaleRecords(IItemBillNode& bill, const Proportion& proportion)
{
    // The walk takes in sub-records as well as records; the cast leaves out nodes of other
    // classes.
    for (IBillNode* node : WithAllBelow(bill)) {
        auto* record = dynamic_cast<IWastNode*>(node);
        // Scaling a record that follows its parent would apply the change twice: once through the
        // parent's quantity and once here.
        if (!record || record->GetFormula().Trimmed().IsEmpty() || FollowsParentQuantity(*record))
            continue;
        if (std::optional<std::vector<FormulaLine>> lines = ParseMultiFormula(record->GetMultiFormula());
            lines && !lines->empty()) {
            // Each line is scaled by itself and the lines are then written back together. An empty
            // line stays empty; it would otherwise become "()*50/120".
            for (FormulaLine& line : *lines) {
                if (!line.expression.Trimmed().IsEmpty())
                    line.expression = proportion.Of(line.expression);
            }
            record->SetText(WastageEditEnum::MultiFormula, MultiFormulaXml(*lines, record));
        } else {
            // Scaled as typed and converted for the unit afterwards, so the factor is applied
            // before the conversion.
            CString formula = proportion.Of(GetTypedFormula(*record));
            bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(record, formula);
            record->SetText(WastageEditEnum::Formula, formula);
        }
        // Cleared for both branches, and only after the formula has been read, so that no typed
        // text from before the scaling is left behind.
        record->SetProperty(Property::kTypedFormula, {});
    }
    // Its records stand for its new quantity now.
    if (const Field* field = bill.FindField(WastageEditEnum::PricingQuantity))
        bill.Exchange(*field, field->initial);
}

} // namespace

ModifyBillsCommand::ModifyBillsCommand(const BillArray& bills, ModifyDataValues values, Properties properties)
    : ModifyCommand(u"修改清单", AsNodes(bills), std::move(values), std::move(properties))
{}

bool ModifyBillsCommand::Apply(ProjectEdit& edit)
{
    // Modify fills recoded_ during this call. Sequence codes are given out afterwards, when the
    // new codes of all the bills are in place.
    const bool taken = ModifyCommand::Apply(edit);
    AssignSequenceCodes(edit, recoded_);
    return taken;
}

bool ModifyBillsCommand::Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value)
{
    // The cast holds because the constructor accepts only bills.
    auto& bill = static_cast<IItemBillNode&>(node);
    // Code and mark are noted before the change, so that what follows depends on a real difference
    // and not on which key was set.
    const CString code = bill.GetCode();
    const bool demolition = bill.IsDemolition();
    const bool taken = ModifyCommand::Modify(edit, bill, value);
    // Comparing with the last entry keeps a bill from being listed twice when successive values
    // change its code.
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
    // An empty list has no front, so null is passed instead.
    return DeleteAndFocus(bills_.empty() ? nullptr : bills_.front(), [&] { DeleteBills(edit, bills_); });
}

// The bills are passed twice: as nodes for the clipboard, and with the title for the deletion that
// the command is built on.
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
    // What goes into a layer's bills is a bill, which the cast below relies on.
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
    // Marked bills are gathered first and removed together, so the lists do not change while they
    // are being browsed. A bill counts by its own mark, a layer by the marked bills under it, and
    // other nodes are passed over.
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
    // With nothing marked the command is not applied. The test also guards front(): a marked bill
    // can only come from a list with nodes in it.
    return !marked.empty() && DeleteAndFocus(nodes_.front(), [&] { edit.Remove(marked); });
}

Cmd_UserBillRuleTemplate::Cmd_UserBillRuleTemplate(IItemLayerNode& layer, IItemBillNode* reference,
                                                   std::unique_ptr<IItemBillNode> typicalBill, CString quantity)
    : ProjectCommand(u"套用典型清单"), layer_(layer), reference_(reference), bill_(std::move(typicalBill)),
      quantity_(std::move(quantity))
{}

// Defined here, where IItemBillNode is a complete type, as destroying the unique_ptr requires.
Cmd_UserBillRuleTemplate::~Cmd_UserBillRuleTemplate() = default;

bool Cmd_UserBillRuleTemplate::Apply(ProjectEdit& edit)
{
    IItemBillManager& bills = layer_.GetBills();
    // The bill is given away at the end of Apply, so without one there is nothing to insert.
    if (!bill_ || !TakesNewRows(bills))
        return false;
    AdoptCopy(*bill_, CopyOrigin(), bills);
    // Has to come before the new quantity is set, which would overwrite the old one. The quantity
    // is compared as typed; only the copy below is converted for the bill's unit. A typical bill
    // priced for 120 and applied with "50" gives "50/120".
    const std::optional<Proportion> proportion = Proportion::Between(PricedQuantityText(*bill_), quantity_);
    CString formula = quantity_;
    bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit(bill_.get(), formula);
    bill_->SetText(WastageEditEnum::Quantity, formula);
    if (proportion)
        ScaleRecords(*bill_, *proportion);
    // Inserted last, so that the bill enters the project with its quantity and records finished.
    InsertAndFocus(edit, bills, ProjectEdit::IndexAfter(bills, reference_), std::move(bill_));
    return true;
}
