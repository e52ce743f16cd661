/*
 * Implements the commands that create rows and insert them into a project list.
 * InputCommand::Apply holds the shared sequence: check the list, let the subclass build its rows
 * in NewRows, check the rows, insert them and set the focus. The rows are built outside the
 * project, so they can be filled directly, whereas changes to rows already in it go through
 * ProjectEdit. Commands that ask the user something give up their event pointers in the first run.
 * The estimate, reload and purchase commands do not fit that sequence and have an Apply of their
 * own.
 */
#include "platform/commands/input_commands.h"

#include "platform/commands/copies.h"
#include "platform/commands/input_questions.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/listed_resources.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/project.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>
#include <utility>

using namespace VrQdProjectLib;
using bill::toolkit::CPrjInfoToolkit::ConvertByJlUnit;
using CommonResManager::KqResourceDbType;
using CommonResManager::LibraryEntry;
using trelvo::commkit::CStringToolkit::StrToDouble;
using Key = WastageEditEnum;

namespace {

constexpr char16_t kBillTitle[] = u"录入清单";
constexpr char16_t kRecordTitle[] = u"录入消耗量";
constexpr char16_t kEstimateCategory[] = u"概算";

// A null node gives an empty array, so a row that could not be made drops out, and
// InputCommand::Apply fails if nothing else is left.
NodeArray Only(std::unique_ptr<IBillNode> node)
{
    NodeArray nodes;
    if (node)
        nodes.push_back(std::move(node));
    return nodes;
}

void AppendAll(NodeArray& nodes, NodeArray more) { std::ranges::move(more, std::back_inserter(nodes)); }

NodeArray NewRations(const InputCommand::Rations& rations, const InputQuestions& questions)
{
    NodeArray records;
    for (const CommonResManager::AssRationData& ration : rations) {
        AppendAll(records, questions.NewRecords(ResControler::IResouceDbControler::Shared().FindEntry(
                               KqResourceDbType::Ration, ration.libraryName, ration.code)));
    }
    return records;
}

std::unique_ptr<IBillNode> CopyFor(const IBillManager& list, const IBillNode& bill)
{
    std::unique_ptr<IBillNode> copy = CopyWithoutDeletedRows(bill);
    AdoptCopy(*copy, CopyOrigin(bill), list);
    return copy;
}

// Null when rows of that kind have no place at the focused node.
IBillManager* ListForEstimateRows(IBillNode* focused, bool bills)
{
    // A layer takes bills only; asking for records here ends in null and does not fall through to
    // the tests below.
    if (auto* layer = dynamic_cast<IItemLayerNode*>(focused))
        return bills ? &layer->GetBills() : nullptr;
    if (auto* bill = dynamic_cast<IItemBillNode*>(focused))
        return bills ? bill->GetList() : &bill->GetWastages();
    // The focus is now neither a layer nor a bill: records join the list that holds it, while
    // bills, or a null focus, give null.
    return focused && !bills ? focused->GetList() : nullptr;
}

// The text test alone is too broad, so the value decides: "10*0.5" contains "*0" but gives 5 and
// is no match, while "0*5" gives 0 and is. A plain "0" has no such factor and is left alone. A row
// that follows its parent's quantity does not count.
bool IsProductWithZero(const EstimateRow& row)
{
    const auto written = [&row](const char16_t* factor) { return row.GetFormula().Contains(factor); };
    return std::ranges::any_of(std::array{u"(0)*", u"0*", u"*(0)", u"*0"}, written) && !FollowsParentQuantity(row) &&
           EvaluateFormula(row.GetFormula(), &row) == 0.0;
}

void Fill(PricedRow& row, const UserDefineWastage& values)
{
    using trelvo::commkit::DataConvert::Float2Text;
    row.Set(Key::UserDefined, true);
    const std::pair<Key, CString> texts[] = {
        {Key::Code, values.code},
        {Key::Name, values.name},
        {Key::Unit, values.unit},
        {Key::Spec, values.spec},
        {Key::FeeType, values.feeType},
        {Key::EquipType, values.equipType},
        {Key::BudgetPrice, Float2Text(values.price)},
        {Key::MarketPrice, Float2Text(values.price)},
        {Key::BudgetPriceWithTax, Float2Text(values.priceWithTax)},
        {Key::MarketPriceWithTax, Float2Text(values.priceWithTax)},
        {Key::LossRate, Float2Text(values.lossRate)},
        {Key::FreightRate, Float2Text(values.freightRate)},
        {Key::UnitWeight, Float2Text(values.unitWeight)},
    };
    for (const auto& [key, text] : texts) {
        // An empty text leaves what the new row already has, so defaults set when the row was made
        // survive.
        if (!text.IsEmpty())
            row.SetText(key, text);
    }
    CString formula = values.quantity;
    // Changes `formula` in place. It is given the row and no unit, so it must come after the loop
    // has written the unit.
    ConvertByJlUnit(&row, formula);
    row.Set(Key::Formula, formula);
}

// Null when NewWastNode makes no record of that kind.
std::unique_ptr<IWastNode> NewUserDefinedRecord(bpResTypeEnum kind, const UserDefineWastage& values,
                                                const IBillProject* project)
{
    std::unique_ptr<IWastNode> record = NewWastNode(kind, project);
    if (record)
        Fill(*record, values);
    return record;
}

} // namespace

InputCommand::InputCommand(CString title, IBillManager& list, IBillNode* reference)
    : ProjectCommand(std::move(title)), list_(list), reference_(reference)
{}

// Returns false before the first edit if anything is amiss, so a refused input changes nothing in
// the list.
bool InputCommand::Apply(ProjectEdit& edit)
{
    if (!TakesNewRows(list_))
        return false;
    NodeArray rows = NewRows();
    // One row that the list refuses fails the whole command; rows are not inserted in part.
    if (rows.empty() || !std::ranges::all_of(rows, [this](const auto& row) { return list_.Accepts(*row); }))
        return false;
    const int index = ProjectEdit::IndexAfter(list_, reference_);
    // The node just above the gap, or the list's owner when the rows go in at the very start. With
    // 5 rows and index 5 it is the row at 4; in an empty list the index is 0 and the owner is
    // taken. It was there before the insertion, so it can still be shown once the new rows are
    // gone again.
    IBillNode* before = index > 0 ? list_.GetAt(index - 1) : list_.GetOwner();
    const Nodes inserted = InsertAndFocus(edit, list_, index, std::move(rows));
    SetFocus(inserted.back(), before);
    return true;
}

CCmd_InputBillResource::CCmd_InputBillResource(IItemLayerNode& layer, IItemBillNode* reference, Library& library,
                                               std::vector<int> rows)
    : InputCommand(kBillTitle, layer.GetBills(), reference), library_(library), rows_(std::move(rows))
{}

NodeArray CCmd_InputBillResource::NewRows()
{
    NodeArray bills;
    // Rows of the library that yield no bill are skipped; the rest keep the order of rows_.
    for (const int row : rows_)
        AppendAll(bills, Only(NewBillFromLibrary(library_, row, GetProject())));
    return bills;
}

CCmd_InputBillDirectResource::CCmd_InputBillDirectResource(IItemLayerNode& layer, IItemBillNode* reference,
                                                           Library& library, int row, Rations rations,
                                                           InputEvents events)
    : InputCommand(kBillTitle, layer.GetBills(), reference), bill_{&library, library.GetItem(row)},
      rations_(std::move(rations)), events_(events)
{}

// Leaves bill_ without a library, which is how NewRows knows that only quotas are wanted. With a
// null reference they go to the end of the bill's list.
CCmd_InputBillDirectResource::CCmd_InputBillDirectResource(IItemBillNode& bill, Rations rations, InputEvents events)
    : InputCommand(kRecordTitle, bill.GetWastages(), nullptr), rations_(std::move(rations)), events_(events)
{}

CCmd_InputBillDirectResource::CCmd_InputBillDirectResource(IWastNode& reference, Rations rations, InputEvents events)
    : InputCommand(kRecordTitle, *reference.GetOwnerManager(), &reference), rations_(std::move(rations)),
      events_(events)
{}

NodeArray CCmd_InputBillDirectResource::NewRows()
{
    // The pointers are moved out of the member because whoever answers need not live longer than
    // the first Execute.
    const InputQuestions questions(std::exchange(events_, {}), GetProject());
    if (!bill_.library)
        return NewRations(rations_, questions);
    // If the library has no item for the picked row, there is no bill and the command fails; the
    // quotas are not put in without it.
    std::unique_ptr<IItemBillNode> bill =
        bill_ ? NewBillFromLibrary(*bill_.library, bill_.item->id, GetProject()) : nullptr;
    // The quotas are placed in the bill while it is still outside the project, so inserting the
    // bill brings them along in one step.
    if (bill)
        bill->GetWastages().ExchangeRecords(NewRations(rations_, questions));
    return Only(std::move(bill));
}

CCmd_InputQuantityWastResource::CCmd_InputQuantityWastResource(IWastageManager& list, IWastNode* reference,
                                                               Library& library, std::vector<int> rows,
                                                               InputEvents events, Finish finish)
    : InputCommand(kRecordTitle, list, reference), library_(library), rows_(std::move(rows)), events_(events),
      finish_(std::move(finish))
{}

NodeArray CCmd_InputQuantityWastResource::NewRows()
{
    const InputQuestions questions(std::exchange(events_, {}), GetProject());
    NodeArray records;
    for (const int row : rows_) {
        // With rows 4, 5 and 9 picked, row 4 yields just its own record because 5 is picked as
        // well; rows 5 and 9 go through NewRecords, which may return more than one.
        const LibraryEntry entry{&library_, library_.GetItem(row)};
        // An increment quota that was picked too is not offered a second time.
        const bool nextIsPicked = std::ranges::find(rows_, row + 1) != rows_.end();
        AppendAll(records, nextIsPicked ? Only(questions.NewRecord(entry)) : questions.NewRecords(entry));
    }
    // Runs once all records are built and before InputCommand::Apply asks whether the list accepts
    // them, so changes made here are part of that check. It sees the top records, not their
    // sub-records.
    if (finish_) {
        for (const std::unique_ptr<IBillNode>& record : records)
            finish_(static_cast<IWastNode&>(*record));
    }
    return records;
}

CCmd_InputGSResource::CCmd_InputGSResource(IBillNode* focused, CString filter)
    : ProjectCommand(u"录入概算资源"), focused_(focused), filter_(std::move(filter))
{}

bool CCmd_InputGSResource::Apply(ProjectEdit& edit)
{
    const ListedResources listed = ParseListedResources(filter_);
    if (listed.empty())
        return false;
    // The first entry's kind picks the target list for all of them.
    const bool bills = listed.front().kind == bpResTypeEnum::Bill;
    IBillManager* list = ListForEstimateRows(focused_, bills);
    // Throws where an empty list of resources merely returns false: here the user asked for
    // something and is told why it cannot go in. A null focus ends here too, so focused_ is not
    // null further down.
    if (!list || !TakesNewRows(*list))
        throw trelvo::Exception(bills ? u"请选择最小级项目划分！" : u"当前位置不允许录入消耗量！");

    NodeArray rows;
    for (const ListedResource& resource : listed) {
        rows.push_back(NewListedRow(resource, list->GetProject()));
        // Records inside a new bill need the category as well; the cast passes over nodes that are
        // not records.
        for (IBillNode* node : WithAllBelow(*rows.back())) {
            if (auto* record = dynamic_cast<IWastNode*>(node))
                record->Set(Key::Category, kEstimateCategory);
        }
    }
    const Nodes inserted = InsertAndFocus(edit, *list, ProjectEdit::IndexAfter(*list, focused_), std::move(rows));
    SetFocus(inserted.back(), focused_);
    return true;
}

CCmd_InputNoMatchBillNode::CCmd_InputNoMatchBillNode(IItemLayerNode& layer, IItemBillNode* reference, Nodes bills)
    : InputCommand(u"录入未匹配清单", layer.GetBills(), reference), bills_(std::move(bills))
{}

NodeArray CCmd_InputNoMatchBillNode::NewRows()
{
    NodeArray copies;
    // Empties the member, so the command keeps no pointers to the source bills once the copies
    // exist.
    for (const IBillNode* bill : std::exchange(bills_, {}))
        copies.push_back(CopyFor(GetTargetList(), *bill));
    return copies;
}

// The replaced bill doubles as the reference, which puts the copy directly after it.
CCmd_ReplaceMatchBillNode::CCmd_ReplaceMatchBillNode(IItemBillNode& replaced, const IItemBillNode& replacement)
    : InputCommand(u"替换清单", *replaced.GetList(), &replaced), replaced_(replaced), replacement_(replacement)
{}

NodeArray CCmd_ReplaceMatchBillNode::NewRows() { return Only(CopyFor(GetTargetList(), replacement_)); }

bool CCmd_ReplaceMatchBillNode::Apply(ProjectEdit& edit)
{
    // The deleted test comes first, so that no copy is inserted for a bill that is already
    // deleted.
    if (replaced_.IsDeleted() || !InputCommand::Apply(edit))
        return false;
    // Only after the insertion: the old bill gives the copy its position, and it must stay as it
    // is when the insertion fails.
    DeleteBills(edit, {&replaced_});
    return true;
}

void ReloadRation(ProjectEdit& edit, IWastRatNode& ration, const LibraryEntry& entry, IBillManager* adjustments)
{
    // An unchecked cast; the caller must make sure that the entry is a quota's.
    const auto& item = static_cast<const KqResLib::IRationItem&>(*entry.item);

    // As edits, so that the audit revision hears of them and the formula follows the unit.
    CString formula = ration.GetFormula();
    // Only the numbers that StrToDouble reads from the units are compared; a unit that differs in
    // its wording alone leaves the formula as it is. The conversion must precede the unit edit, as
    // the quota still carries the old unit and the new one is passed in.
    if (StrToDouble(ration.GetUnit()) != StrToDouble(item.unit))
        ConvertByJlUnit(&ration, formula, true, item.unit);
    edit.Edit(ration, Key::Code, item.code);
    edit.Edit(ration, Key::Name, item.name);
    edit.Edit(ration, Key::Unit, item.unit);
    if (formula != ration.GetFormula())
        edit.Edit(ration, Key::Formula, formula);

    // The sub-records stay the same objects: revision entries point at them.
    std::unique_ptr<IWastRatNode> contents = CloneOf(ration);
    contents->GetSubRecords().Clear();
    LoadRationResource(*contents, item, *entry.library);
    // This is an exchange: the caller's list ends up with the items just loaded, so pass one that
    // is no longer needed.
    if (adjustments)
        contents->GetAdjustments().ExchangeContents(*adjustments);
    // Noted before ReplaceContents puts the clone's contents in place, whose sub-records were
    // cleared; Move then brings these same nodes back to the front in their old order.
    const ProjectEdit::Nodes subRecords = AsNodes(ration.GetSubRecords());
    edit.ReplaceContents(ration, std::move(contents));
    edit.Move(subRecords, ration.GetSubRecords(), 0);
}

CCmd_AutoModifyWastageNode::CCmd_AutoModifyWastageNode(IWastNode& record, InputCommand::Library& library, int row,
                                                       InputEvents events)
    : ProjectCommand(u"智能录入"), entry_{&library, library.GetItem(row)}, events_(events)
{
    WorkOn(&record);
}

bool CCmd_AutoModifyWastageNode::Apply(ProjectEdit& edit)
{
    auto* ration = dynamic_cast<IWastRatNode*>(GetOperNode());
    const auto* item = dynamic_cast<const KqResLib::IRationItem*>(entry_.item);
    if (!ration || !item || ration->IsDeleted())
        return false;

    const InputQuestions questions(std::exchange(events_, {}), ration->GetProject());
    // The questions work on a clone, since the adjustment dialog edits its quota in place. The
    // project itself changes only through the edits below, which carry over the answers.
    std::unique_ptr<IWastRatNode> preview = CloneOf(*ration);
    LoadRationResource(*preview, *item, *entry_.library);
    NodeArray materials = questions.AskUnpricedMaterials(*preview);
    questions.AskCoefficients(*preview);

    ReloadRation(edit, *ration, entry_, &preview->GetAdjustments());
    // Tested after the reload, which may have rewritten the formula for the new unit.
    if (IsProductWithZero(*ration))
        edit.Edit(*ration, Key::Formula, u"0");
    // The count is read after the reload has put the old sub-records back, so the chosen materials
    // follow them.
    edit.Insert(ration->GetSubRecords(), ration->GetSubRecords().GetCount(), std::move(materials));
    return true;
}

CCmd_InsertUserDefineBillNode::CCmd_InsertUserDefineBillNode(IItemLayerNode& layer, IItemBillNode* reference,
                                                             CString code, CString name, CString unit)
    : InputCommand(u"添加自定义清单", layer.GetBills(), reference), code_(std::move(code)), name_(std::move(name)),
      unit_(std::move(unit))
{}

NodeArray CCmd_InsertUserDefineBillNode::NewRows()
{
    auto bill = std::make_unique<IItemBillNode>();
    bill->Set(Key::Code, code_);
    bill->Set(Key::Name, name_);
    bill->Set(Key::Unit, unit_);
    bill->Set(Key::UserDefined, true);
    // This bill is made bare, without a loader that is given the project, so its phase has to be
    // set here.
    bill->Set(Key::Phase, GetProject()->GetPhase());
    return Only(std::move(bill));
}

// The record is built before the base class exists, hence the project comes from the parameter
// `list`.
CCmd_InsertUserDefineWastageNode::CCmd_InsertUserDefineWastageNode(IWastageManager& list, IWastNode* reference,
                                                                   bpResTypeEnum kind, const UserDefineWastage& values)
    : CCmd_InsertWastageNode(list, reference, NewUserDefinedRecord(kind, values, list.GetProject()))
{}

CCmd_InsertPurWastRecord::CCmd_InsertPurWastRecord(IMatAndEquipManager& purchases, IBillNode* reference,
                                                   bpResTypeEnum kind, std::optional<UserDefineWastage> values)
    : ProjectCommand(u"添加采购记录"), purchases_(purchases), reference_(reference), kind_(kind),
      values_(std::move(values))
{}

bool CCmd_InsertPurWastRecord::Apply(ProjectEdit& edit)
{
    std::unique_ptr<PurchasedRecord> record = NewPurchasedRecord(kind_, purchases_.GetProject());
    if (values_)
        Fill(*record, *values_);
    // Taking the reference's own index puts the record before it: with the reference at 2, the new
    // record becomes 2 and the reference 3. Without one it goes to the end.
    InsertAndFocus(edit, purchases_, reference_ ? reference_->GetIndex() : purchases_.GetCount(), std::move(record));
    return true;
}
