/*
 * Answers two sets of questions for a bill's attribute view: which of its records may be edited,
 * and what the lines of its total say. Editing checks run from the bill to the record to the
 * field: a missing or deleted bill refuses first, then a field that takes no typing, then a record
 * that a release or the settlement phase has fixed. The total's lines are worked out on each call
 * from the style's columns, so the adapter keeps no copy of the bill's figures.
 */
#include "platform/editing/bill_attributes.h"

#include "platform/editing/node_adapters.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_toolkit.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using trelvo::commkit::DataConvert::Float2Text;

namespace {

constexpr char16_t kTotalFormulaField[] = u"合价计算式";
constexpr int kMoneyDecimals = 2;

CString TotalFormulaOf(const IItemBillNode& bill)
{
    // A deleted bill shows quantity 0, while its unit price and total are printed as the bill
    // gives them; nothing is multiplied here.
    return CString::Format(u"工程量 × 综合单价 = %s × %s = %s", Float2Text(bill.IsDeleted() ? 0 : bill.GetQuantity()),
                           Float2Text(bill.GetUnitPrice(), kMoneyDecimals, true),
                           Float2Text(bill.GetTotal(), kMoneyDecimals, true));
}

} // namespace

bool IsFirstPhaseRecord(const IBillNode& record)
{
    const CString stamp = record.GetProperty(Property::kPhase).Trimmed();
    // The stamp is trimmed first, so one made of blanks counts as missing.
    if (stamp.IsEmpty())
        return dynamic_cast<const IBillContRecord*>(&record) || BillProjectIsTouBiaoPhase(record.GetProject());
    return trelvo::commkit::CStringToolkit::StrToInt(stamp) == static_cast<int>(bpPhaseTypeEnum::Tender);
}

bool CBillAttributeEditController::IsAllowEditNode(Row* row) const
{
    return bill_ && !IsUnderDeletedMark(*bill_) && NodeOfRow(row);
}

bool CBillAttributeEditController::IsFixed(const IBillNode& record) const
{
    // The cast is unchecked: the record must be a TrackedNode. This test comes first, so a
    // released mark fixes a record whatever its phase.
    if (BillProjectIsImportReleaseDZBS(GetProject()) && static_cast<const TrackedNode&>(record).HasReleaseFlag())
        return true;
    return BillProjectIsSettlementPhase(GetProject()) && IsFirstPhaseRecord(record);
}

bool CBillAttributeEditController::IsAllowModifyFieldValue(Row* row, const CString& field) const
{
    if (!IsAllowEditNode(row) || !TakesTypedValue(*NodeOfRow(row), field))
        return false;
    // The checks above must come first, because they establish that the row has a node to
    // dereference. The two exempt fields skip IsFixed, so they stay open on a fixed record.
    return field == KeyOf(BillCharEnum::Value) || field == KeyOf(BillContentEnum::Quantity) ||
           !IsFixed(*NodeOfRow(row));
}

bool CBillAttributeEditController::IsAllowUserCommand(Row*, CommandId id) const
{
    // Undo and Copy are tested before bill_, so they stay available with no bill or a deleted one.
    return id == CommandId::Undo || id == CommandId::Copy || (bill_ && !IsUnderDeletedMark(*bill_));
}

int CJSBillTotalCostInfoAttributeAdapter::GetCount() const
{
    return style_ ? static_cast<int>(style_->columns.size()) : 0;
}

CString CJSBillTotalCostInfoAttributeAdapter::GetName(int index) const
{
    // Without a style GetCount gives 0, so callers must keep the index below that count before
    // style_ is dereferenced here.
    const auto& column = style_->columns.at(index);
    return column.caption.IsEmpty() ? column.fieldName : column.caption;
}

tabrin::listctrl::DataValue CJSBillTotalCostInfoAttributeAdapter::GetValue(int index) const
{
    const auto& column = style_->columns.at(index);
    if (column.fieldName == kTotalFormulaField)
        return TotalFormulaOf(bill_);
    return Float2Text(bill_.GetDouble(column.fieldName), column.decimals, column.decimals > 0);
}
