/*
 * Turns an edit of one cell in a record's property panel into the full set of field changes that
 * follow from it. A cell is first mapped to its field, which decides whether it may be edited and
 * how its text is checked. On commit, EditsOf picks the rule for the field, and the rule returns
 * the typed value together with the values derived from it. The rules leave the record itself
 * alone: Store puts the whole list into one command, so dependent fields change together and are
 * undone together.
 */
#include "attribute_views/record/basic_data_tab.h"

#include "dialogs/replace_concrete_dialog.h"
#include "frame/activator.h"
#include "frame/input_checks.h"
#include "platform/commands/result_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/editing/record_adapters.h"
#include "platform/foundation/text.h"
#include "platform/libraries/material_toolkit.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/desktop.h"
#include "platform/services/user_define_dlg_service.h"

using namespace bill::toolkit;
using namespace bill::toolkit::CPrjInfoToolkit;
using namespace tabrin::listctrl;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;
using DataConvert::Float2Text;
using W = WastageEditEnum;

namespace {

constexpr int kAreaDecimals = 2;
constexpr int kLengthDecimals = 3;
constexpr int kLineWeightDecimals = 4;
constexpr int kWeightDecimals = 2;

ModifyDataValue Value(W field, CString text) { return {KeyOf(field), std::move(text)}; }

// True when the record is of at least one of the listed classes or derives from one, as the fold
// joins the casts with "or" and stops at the first match.
template <class... Classes>
bool IsOneOf(const IWastNode& record)
{
    return (dynamic_cast<const Classes*>(&record) || ...);
}

// The rate depends on the stringing type of the bill. Ordinary stringing is replaced by the mode
// found from the material itself, except in a project of the CommunicationLine style, which keeps
// the bill's type.
double LossRateOfType(const IWastNode& record, const CString& materialType)
{
    const IBillProject* project = record.GetProject();
    CString stringing = GetBillJXType(record.GetBill());
    if (stringing == kOrdinaryStringing && project->GetOption().GetStyle() != bpBillPrjStyleEnum::CommunicationLine)
        stringing = CClUllageToolkit::GetJxMode(materialType, project);
    return CClUllageToolkit::GetClUllageOfType(project, materialType, stringing);
}

void AskForLineMaterialData(const IWastNode& record, const CString& materialType, ModifyDataValues& changes)
{
    const auto dialogs = Services().GetUserDefineDlgService();
    // Without the dialog service the kind stays empty and matches no branch, so the pointer is not
    // dereferenced below.
    const CString kind = dialogs ? GetTrafficType(record.GetProject(), materialType) : CString();
    if (kind == u"线材")
        dialogs->EditWireData(record, materialType, changes);
    else if (kind == u"钢管杆")
        dialogs->EditSteelPipePieceWeight(record, changes);
    else if (kind == u"海底电缆" || kind == u"海底光缆")
        dialogs->EditSubmarineCableData(record, materialType, changes);
}

// The new type brings its rate along, but the target differs: a material takes it as LossRate,
// equipment that is not line material as FreightRate, and other records take no rate. The dialog
// comes last and may append further changes to the same list.
ModifyDataValues MaterialTypeEdits(const IWastNode& record, const CString& materialType)
{
    ModifyDataValues changes{Value(W::TransportType, materialType)};
    const CString rate = Float2Text(LossRateOfType(record, materialType));
    const auto* equipment = dynamic_cast<const IWastEquipNode*>(&record);
    if (IsOneOf<IWastMatNode>(record))
        changes.push_back(Value(W::LossRate, rate));
    else if (equipment && !equipment->IsLineMaterial())
        changes.push_back(Value(W::FreightRate, rate));
    AskForLineMaterialData(record, materialType, changes);
    return changes;
}

// Records other than materials keep the text as typed. For a material the weights are worked out
// again on each of these edits: a LineWeight of 0.5 entered where MakeLength is 120 gives a Weight
// of 60.
ModifyDataValues WireEdits(const IWastNode& record, W field, const CString& text)
{
    if (!IsOneOf<IWastMatNode>(record))
        return {Value(field, text)};
    const double number = CStringToolkit::StrToDouble(text);
    // A typed MakeLength of 12.3456 is rounded to three decimals, 12.346. OuterRadius shares that
    // last case.
    const int decimals = field == W::SectionArea  ? kAreaDecimals
                         : field == W::LineWeight ? kLineWeightDecimals
                                                  : kLengthDecimals;
    const double stored = DataConvert::FloatRound(number, decimals);
    ModifyDataValues changes{Value(field, Float2Text(stored))};
    // The radius follows from the rounded area, so it agrees with the area that is stored. The
    // reverse does not hold: editing the radius leaves the area as it was.
    if (field == W::SectionArea)
        changes.push_back(Value(W::OuterRadius, Float2Text(CWastToolkit::GetOutRadius(stored), kLengthDecimals)));

    // The record still has the old value of the edited field, so that one is taken from the input
    // and the other from the record.
    const auto now = [&](W measure) { return measure == field ? number : record.GetDouble(measure); };
    const double weight = now(W::MakeLength) * now(W::LineWeight);
    changes.push_back(Value(W::Weight, Float2Text(weight, kWeightDecimals)));
    changes.push_back(Value(W::PieceWeight, CWastToolkit::CalWeight(record.GetTransportType(), weight)));
    return changes;
}

// A budget price is followed by its market price, and a market price by its budget price only when they are linked.
ModifyDataValues PriceEdits(const IWastNode& record, W field, const CString& text)
{
    // The tax flag picks one trio of fields, and a price with tax thus never changes one without
    // tax, or the reverse.
    const bool withTax = field == W::BudgetPriceWithTax || field == W::MarketPriceWithTax;
    const W budget = withTax ? W::BudgetPriceWithTax : W::BudgetPrice;
    const W market = withTax ? W::MarketPriceWithTax : W::MarketPrice;
    const W settlement = withTax ? W::SettlementPriceWithTax : W::SettlementPrice;
    // The link is looked at first and works in both directions: 35 entered as either the budget or
    // the market price is written to both. Without it, a market price of 35 changes only itself.
    if (record.HasPriceLink() && IsOneOf<IWastGoodsNode, IWastRcjNode>(record))
        return {Value(field, text), Value(field == budget ? market : budget, text)};
    if (field == budget)
        return {Value(field, text), Value(IsSettledDayWork(record) ? settlement : market, text)};
    return {Value(field, text)};
}

// A provisional price is the market price. One that was never given must not wipe out the budget price.
ModifyDataValues ProvisionalEdits(const IWastNode& record, const CString& flag)
{
    ModifyDataValues changes{Value(W::Provisional, flag)};
    // Clearing the flag changes nothing else, so the budget prices are not put back to what they
    // were before it was set.
    if (flag != kChecked || !IsOneOf<IWastGoodsNode, IWastRcjNode>(record))
        return changes;
    // Each price is tested by itself. With a market price of 120 and a market price with tax of 0,
    // the budget price becomes 120 and the budget price with tax stays.
    if (record.GetMarketPrice() != 0)
        changes.push_back(Value(W::BudgetPrice, Float2Text(record.GetMarketPrice())));
    if (record.GetMarketPriceWithTax() != 0)
        changes.push_back(Value(W::BudgetPriceWithTax, Float2Text(record.GetMarketPriceWithTax())));
    return changes;
}

// Outside Line projects, equipment on the Installation page also takes the freight rate from the
// project information: the main rate for the Main type, the ordinary rate for any other. Elsewhere
// only the type changes.
ModifyDataValues EquipmentTypeEdits(const IWastNode& record, const CString& type)
{
    ModifyDataValues changes{Value(W::EquipType, type)};
    const IBillOption& option = record.GetProject()->GetOption();
    if (option.GetSpeciality() != bpBillSpeTypeEnum::Line &&
        MainPageOf(record.GetBillItemType()) == bpBillItemTypeEnum::Installation) {
        const auto rate = type == KeyOf(EquipTypeEnum::Main) ? ProjectInfoEnum::MainEquipmentFreightRate
                                                             : ProjectInfoEnum::OrdinaryEquipmentFreightRate;
        changes.push_back(Value(W::FreightRate, option.GetProjectInfo(rate)));
    }
    return changes;
}

ModifyDataValues EditsOf(const IWastNode& record, W field, const CString& text)
{
    switch (field) {
    case W::TransportType: return MaterialTypeEdits(record, text);
    case W::LineWeight:
    case W::MakeLength:
    case W::SectionArea:
    case W::OuterRadius: return WireEdits(record, field, text);
    case W::BudgetPrice:
    case W::MarketPrice:
    case W::BudgetPriceWithTax:
    case W::MarketPriceWithTax: return PriceEdits(record, field, text);
    case W::Provisional: return ProvisionalEdits(record, text);
    case W::EquipType: return EquipmentTypeEdits(record, text);
    // Choosing this category also clears FairFaced, in the same command. Other categories fall
    // through to the plain change.
    case W::Category:
        if (text == u"预算")
            return {Value(field, text), Value(W::FairFaced, kUnchecked)};
        [[fallthrough]];
    default: return {Value(field, text)};
    }
}

} // namespace

BasicDataTab::BasicDataTab(const ShownRecord& record, rcp::swt::widgets::ParentRef parent)
    : RecordTab(record), panel_(rcp::swt::widgets::createChild<CWastNodeInfoListCtrl>(parent))
{
    panel_->SetControlStyle(std::make_unique<CAttributeControlStyle>(record.Project()));
}

void BasicDataTab::Show(bool sameRecord)
{
    KeepingFocusedCell(sameRecord,
                       [this] { panel_->SetWastNode(record_.node, record_.Project()->GetOption().GetSpeciality()); });
}

// Values stand in the odd columns: column 1 or 3 gives a field, column 0 or 2 gives None. MayEdit
// and Commit both treat None as a cell with nothing to change.
W BasicDataTab::FieldOf(const Cell& cell) const
{
    const bool holdsValue = cell.column % 2 == 1;
    return holdsValue ? TextToWastageEditEnum(panel_->GetItemFieldName(cell.row, cell.column)) : W::None;
}

// All three conditions must hold: the project is not of the kind tested first, the record is day
// work, and its phase is None or Tender.
bool BasicDataTab::IsFrozenDayWork() const
{
    const bpPhaseTypeEnum phase = record_.node->GetPhase();
    return !BillProjectIsTouBiaoPhaseOrSGTType(record_.Project()) &&
           record_.node->GetBillItemType() == bpBillItemTypeEnum::DayWork &&
           (phase == bpPhaseTypeEnum::None || phase == bpPhaseTypeEnum::Tender);
}

bool BasicDataTab::MayEdit(const Cell& cell)
{
    // Checked before the field, as it closes every cell of the record.
    if (IsFrozenDayWork())
        return false;
    switch (FieldOf(cell)) {
    case W::None: return false;
    case W::Provisional: return BillProjectIsTouBiaoPhaseOrSGTType(record_.Project());
    case W::Scaffolding: return record_.Ration()->GetConcreteUse() == ConcreteUse::CastInPlace;
    default: return true;
    }
}

bool BasicDataTab::Accepts(const Cell& cell)
{
    // Only a quantity can be refused, since it may be a formula; an empty refusal means the text
    // is accepted.
    const CString refusal = FieldOf(cell) == W::Quantity ? CheckNumericFormula(cell.newText.Trimmed()) : CString();
    if (!refusal.IsEmpty())
        os::ShowMessageBox(refusal, kFormulaErrorCaption);
    return refusal.IsEmpty();
}

void BasicDataTab::Commit(const Cell& cell)
{
    const W field = FieldOf(cell);
    // A choice must stay exactly as its list has it.
    const bool typed = List().GetItemFormat(cell.row, cell.column) == CellFormat::Text;
    const CString text = typed ? CCommonToolkit::DBCtoSBCEx(cell.newText.Trimmed()) : cell.newText;
    // Compared after the normalization, so that added spaces alone run no command.
    if (field == W::None || text == cell.oldText)
        return;
    IWastNode& record = *record_.node;
    Store(EditsOf(record, field, text));
    // Asked only when one of the two flags is set, not when it is cleared, and after the flag has
    // been stored. Cancelling the dialog or leaving it without results therefore keeps the flag
    // and replaces no concrete.
    if ((field == W::Pumped || field == W::MixedOnSite) && text == kChecked && QuotaHasConcreteMaterial(&record)) {
        // The concrete that suits the new way of making it is an undo step of its own.
        if (CBatchReplacConcreteDlg dialog({&record}, field); dialog.DoModal() == IDOK && !dialog.GetResults().empty())
            record_.Execute(std::make_unique<CCmd_BatchReplaceRcjWastNode>(dialog.GetResults()));
    }
}

// A click on the weight opens the wire dialog in place of typing, so the right to edit is tested
// here too. The dialog fills the list, and if it stays empty no command is run.
void BasicDataTab::OnClick(const Cell& cell)
{
    const auto dialogs = Services().GetUserDefineDlgService();
    if (FieldOf(cell) != W::Weight || !record_.MayBeEdited() || IsFrozenDayWork() || !dialogs)
        return;
    ModifyDataValues changes;
    dialogs->EditWireData(*record_.node, record_.node->GetTransportType(), changes);
    if (!changes.empty())
        Store(std::move(changes));
}

void BasicDataTab::Store(ModifyDataValues changes) const
{
    record_.Execute(std::make_unique<CCmd_ModifyWastageNode>(*record_.node, std::move(changes)));
}
