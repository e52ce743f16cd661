/*
 * Goes back to the libraries for quotas that are already in the project. Restoring reloads each
 * quota in place, resets its coefficients and then asks about its unpriced materials. For steel,
 * the CToolKit functions first gather the rows to offer, which the caller passes to the input
 * command; that command shows them in the dialog and makes records of the confirmed ones. The
 * input command serves both unpriced materials and steel quotas, and tells them apart by the owner
 * of its target list.
 */
#include "platform/commands/ration_commands.h"

#include "platform/commands/input_questions.h"
#include "platform/foundation/data_convert.h"
#include "platform/libraries/node_loading.h"
#include "platform/libraries/steel_rations.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"

#include <utility>

using namespace VrQdProjectLib;
using namespace bill::toolkit;
using CommonResManager::LibraryEntry;
using trelvo::commkit::DataConvert::Float2Text;
using Key = WastageEditEnum;

namespace {

// The rounded text is what counts later, because a confirmed row's quantity becomes the formula of
// the new record.
constexpr int kOfferedDecimals = 6;

LibraryEntry FindRation(const CommonResManager::AssRationData& ration)
{
    return ResControler::IResouceDbControler::Shared().FindEntry(CommonResManager::KqResourceDbType::Ration,
                                                                 ration.libraryName, ration.code);
}

// Climbs until a record has no parent record: for C under B under A the answer is A, and for A it
// is A itself.
IWastNode& TopRecordOf(IWastNode& record)
{
    return record.GetParentRecord() ? TopRecordOf(*record.GetParentRecord()) : record;
}

// A quota is not offered for the steel that it works itself.
void OfferSteelRations(const CString& file, const CString& materialCode, double quantity, const IWastNode* worker,
                       RatUnCalcTypeProps& rows)
{
    const std::vector<SteelRation>& steelRations = FindSteelRations(file, materialCode);
    // One match withdraws the whole offer for this material, so this loop must finish before the
    // first row is added. Without a worker nothing is withdrawn.
    for (const SteelRation& steel : steelRations) {
        if (worker && worker->GetLibraryCode() == steel.ration.code)
            return;
    }
    for (const SteelRation& steel : steelRations) {
        // A quota that its library does not have is left out. For the others, a quantity of 3 at a
        // consumption of 1.02 is offered as 3.06. The material's code goes into the row because
        // EntryOf needs it to find the quota again.
        if (const auto* item = dynamic_cast<const KqResLib::IRationItem*>(FindRation(steel.ration).item)) {
            rows.push_back({item->code, item->name, item->unit,
                            Float2Text(quantity * steel.consumption, kOfferedDecimals), item->basePrice,
                            UnCalcRowKind::Ration, materialCode, true});
        }
    }
}

bool HasOffer(const CString& file, const RatUnCalcTypeProps& rows, CString& message)
{
    // An error of the steel file takes precedence over an empty list, and an empty message means
    // success. The rows are judged as a whole, including those that the caller had in the list
    // before.
    message = !SteelRationsError(file).IsEmpty() ? SteelRationsError(file)
              : rows.empty()                     ? CString(u"没有可录入的钢筋定额！")
                                                 : CString();
    return message.IsEmpty();
}

LibraryEntry EntryOf(const RatUnCalcTypeProp& row, const CString& file)
{
    // A row carries codes but no library, so the quota is sought again among those of its
    // material. The empty entry for no match is what NewSteelRations tests for.
    for (const SteelRation& steel : FindSteelRations(file, row.unpricedCode)) {
        if (steel.ration.code == row.code)
            return FindRation(steel.ration);
    }
    return {};
}

} // namespace

bool CanRestoreRation(const IWastRatNode& ration)
{
    if (ration.GetLibraryName().Trimmed().IsEmpty() || ration.GetLibraryCode().IsEmpty() || ration.IsLocked() ||
        ration.IsDeleted())
        return false;
    const IItemBillNode* bill = ration.GetBill();
    if (bill && bill->IsDeleted())
        return false;
    // A quota that stands in no bill passes whatever the phase.
    return !bill || !CPrjInfoToolkit::BillProjectIsQKJYsPhase(bill->GetProject()) ||
           bill->GetPhase() == bpPhaseTypeEnum::FullScopeBudget;
}

CCmd_BatchRebackRation::CCmd_BatchRebackRation(std::vector<IWastRatNode*> rations, InputEvents events)
    : ProjectCommand(u"恢复原定额"), rations_(std::move(rations)), events_(events)
{
    WorkOn(rations_.empty() ? nullptr : rations_.front());
}

bool CCmd_BatchRebackRation::Apply(ProjectEdit& edit)
{
    // The input is moved out of the command, so a further Apply would find nothing to restore.
    const InputEvents events = std::exchange(events_, {});
    for (IWastRatNode* ration : std::exchange(rations_, {})) {
        // A quota that may not be restored gets an empty entry, so the one test below covers it
        // along with a missing entry and an entry of another class.
        const LibraryEntry entry = CanRestoreRation(*ration) ? FindLibraryEntry(*ration) : LibraryEntry();
        if (!dynamic_cast<const KqResLib::IRationItem*>(entry.item))
            continue;
        ReloadRation(edit, *ration, entry);
        // The coefficients go through Edit and leave revision entries where they change; the marks
        // are stored without one.
        for (const Key key :
             {Key::RationCoefficient, Key::LabourCoefficient, Key::MaterialCoefficient, Key::MachineCoefficient})
            edit.Edit(*ration, key, u"1");
        edit.Store(*ration, Key::Marks, {});
        // Comes after the reload, so that the question is about the resource lines the quota has
        // now. The answers go behind the sub-records that it kept.
        edit.Insert(ration->GetSubRecords(), ration->GetSubRecords().GetCount(),
                    InputQuestions(events, ration->GetProject()).AskUnpricedMaterials(*ration));
        restored_.push_back(ration);
    }
    return true;
}

bool CToolKit::IsInputUnCalcMat(const IWastRatNode& ration, CString& message)
{
    // Lacking unpriced materials is the good case here: there is something left to enter.
    const bool offered = InputQuestions::LacksUnpricedMaterials(ration);
    message = offered ? u"" : u"该定额没有尚未录入的未计价材料！";
    return offered;
}

bool CToolKit::IsInputGjRatOfMat(const IWastNode& material, const IInputUnCalcTypeEvent& event,
                                 RatUnCalcTypeProps& rows, CString& message)
{
    // The record that the material stands under counts as its worker. A material at the top has
    // none.
    OfferSteelRations(event.GetSteelRationFile(), material.GetLibraryCode(), material.GetQuantity(),
                      material.GetParentRecord(), rows);
    return HasOffer(event.GetSteelRationFile(), rows, message);
}

bool CToolKit::IsInputGjRatOfRat(const IWastRatNode& ration, const IInputUnCalcTypeEvent& event,
                                 RatUnCalcTypeProps& rows, CString& message)
{
    for (const IWastRatRcjRecord* line : ration.GetResources()) {
        if (line->IsUnpriced()) {
            // A quota of 10 units with a base consumption of 1.05 needs steel for 10.5. The quota
            // is passed as the worker, so a material that it works itself adds no rows.
            OfferSteelRations(event.GetSteelRationFile(), line->GetCode(),
                              ration.GetQuantity() * line->GetBaseConsumption(), &ration, rows);
        }
    }
    return HasOffer(event.GetSteelRationFile(), rows, message);
}

CCmd_InputUnCalcWastResource::CCmd_InputUnCalcWastResource(IWastRatNode& ration, IInputUnCalcTypeEvent& event)
    : InputCommand(u"录入未计价材料", ration.GetSubRecords(), nullptr), record_(ration), event_(event)
{}

// The target is the list that holds the outermost record, so the steel quotas land beside that
// record and not under it. That record must stand in a list.
CCmd_InputUnCalcWastResource::CCmd_InputUnCalcWastResource(IWastNode& record, IInputUnCalcTypeEvent& event,
                                                           RatUnCalcTypeProps steelRations)
    : InputCommand(u"录入钢筋定额", *TopRecordOf(record).GetOwnerManager(), &TopRecordOf(record)), record_(record),
      event_(event), steelRations_(std::move(steelRations))
{}

bool CCmd_InputUnCalcWastResource::Apply(ProjectEdit& edit)
{
    const bool entered = InputCommand::Apply(edit);
    // Set after the base has run, so that the focus ends on this record, also when nothing was
    // entered.
    SetFocus(&record_, &record_);
    return entered;
}

NodeArray CCmd_InputUnCalcWastResource::NewRows()
{
    // Just the constructor for unpriced materials targets the record's own sub-record list, and it
    // takes a quota, which is what makes the cast below valid.
    if (GetTargetList().GetOwner() != &record_)
        return NewSteelRations();
    return InputQuestions({&event_}, GetProject()).OfferUnpricedMaterials(static_cast<IWastRatNode&>(record_));
}

// They come without unpriced materials: the steel is in the project already.
NodeArray CCmd_InputUnCalcWastResource::NewSteelRations()
{
    NodeArray rations;
    // With no rows the dialog is not shown. The loop reads the same member that the dialog was
    // given.
    if (steelRations_.empty() || !event_.ShowUnCalcMatDlg(steelRations_, true))
        return rations;
    for (const RatUnCalcTypeProp& row : steelRations_) {
        const CString quantity = row.quantity.Trimmed();
        const LibraryEntry entry = EntryOf(row, event_.GetSteelRationFile());
        // A quantity that is empty or cannot be evaluated counts as 0 and drops the row. One typed
        // as "2*1.5" passes and is entered as that text, not as 3.
        if (!entry || EvaluateFormula(quantity).value_or(0) == 0)
            continue;
        rations.push_back(NewWastNodeFromLibrary(*entry.library, entry.item->id, GetProject()));
        rations.back()->Set(Key::Formula, quantity);
    }
    return rations;
}
