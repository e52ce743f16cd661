/*
 * Builds records from library entries and puts the questions an entry raises: unpriced lines and
 * adjustment items for a quota, the type for a concrete, and an increment quota to go with the
 * first record. NewRecords calls NewRecord for the entry and, on a yes, again for the increment. A
 * question needs its event handler and its option. OfferUnpricedMaterials skips the option, so its
 * caller has to know that the handler is there.
 */
#include "platform/commands/input_questions.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;
using CommonResManager::LibraryEntry;
using trelvo::commkit::DataConvert::Float2Text;

namespace {

constexpr std::u16string_view kIncrementWord = u"每增";

// Starts from the unpriced resource lines and strikes those whose code a sub-record carries. A
// deleted sub-record strikes nothing, so its line is offered again. With unpriced lines A and B
// and a live sub-record B, only A is left. The pointers still belong to the ration.
std::vector<const IWastRatRcjRecord*> LinesWithoutMaterial(const IWastRatNode& ration)
{
    std::vector<const IWastRatRcjRecord*> lines;
    for (const IWastRatRcjRecord* line : ration.GetResources()) {
        if (line->IsUnpriced())
            lines.push_back(line);
    }
    for (const IWastNode* material : ration.GetSubRecords()) {
        std::erase_if(lines, [material](const IWastRatRcjRecord* line) {
            return !material->IsDeleted() && material->GetCode() == line->GetCode();
        });
    }
    return lines;
}

RatUnCalcTypeProp RowFor(const IWastRatRcjRecord& line)
{
    RatUnCalcTypeProp row;
    row.code = line.GetCode();
    row.name = line.GetName();
    row.unit = line.GetUnit();
    // Goes in as text because the answer is read back from this same field and may be a formula.
    row.quantity = Float2Text(line.GetBaseConsumption());
    row.unitPrice = line.GetMarketPrice();
    row.editable = true;
    return row;
}

bool IsIncrementRation(const KqResLib::IResourceItem* item)
{
    // The cast of a null item gives null, so the name is not read when there is no item.
    return dynamic_cast<const KqResLib::IRationItem*>(item) && item->name.Contains(kIncrementWord);
}

} // namespace

NodeArray InputQuestions::NewRecords(const LibraryEntry& entry) const
{
    NodeArray records;
    if (std::unique_ptr<IWastNode> record = NewRecord(entry)) {
        records.push_back(std::move(record));
        if (const LibraryEntry increment = AskIncrementRation(entry))
            records.push_back(NewRecord(increment));
    }
    return records;
}

std::unique_ptr<IWastNode> InputQuestions::NewRecord(const LibraryEntry& entry) const
{
    // An empty entry gives null. NewRecords then returns an empty array and does not ask about an
    // increment.
    std::unique_ptr<IWastNode> record =
        entry ? NewWastNodeFromLibrary(*entry.library, entry.item->id, project_) : nullptr;
    if (auto* ration = dynamic_cast<IWastRatNode*>(record.get())) {
        // The materials are appended first, so the adjustment dialog gets the ration with them in
        // place.
        for (std::unique_ptr<IBillNode>& material : AskUnpricedMaterials(*ration))
            ration->GetSubRecords().Append(std::move(material));
        AskCoefficients(*ration);
    } else if (record) {
        AskConcreteType(*record);
    }
    return record;
}

NodeArray InputQuestions::AskUnpricedMaterials(const IWastRatNode& ration) const
{
    return events_.unCalcType && events_.unCalcType->IsPopUnCalcMatDlg() ? OfferUnpricedMaterials(ration) : NodeArray();
}

bool InputQuestions::LacksUnpricedMaterials(const IWastRatNode& ration)
{
    return !LinesWithoutMaterial(ration).empty();
}

NodeArray InputQuestions::OfferUnpricedMaterials(const IWastRatNode& ration) const
{
    const std::vector<const IWastRatRcjRecord*> lines = LinesWithoutMaterial(ration);
    RatUnCalcTypeProps rows;
    for (const IWastRatRcjRecord* line : lines)
        rows.push_back(RowFor(*line));
    if (rows.empty() || !events_.unCalcType->ShowUnCalcMatDlg(rows, false))
        return {};

    NodeArray materials;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Row i is the answer for line i, so the dialog must keep the number and order of the
        // rows; at() throws if there are too few.
        const CString consumption = rows.at(i).quantity.Trimmed();
        // A text that yields no value counts as 0, and its line is left out.
        if (EvaluateFormula(consumption).value_or(0) == 0)
            continue;
        std::unique_ptr<IWastNode> material = NewMaterialForUnpricedLine(*lines[i], project_);
        // The brackets keep a sum together: "1+2" becomes (1+2) times the variable, where without
        // them only the 2 would be multiplied.
        material->Set(WastageEditEnum::Formula, CString::Format(u"(%s)*%s", consumption, kQuantityVariable));
        AskConcreteType(*material);
        materials.push_back(std::move(material));
    }
    return materials;
}

void InputQuestions::AskCoefficients(IWastRatNode& ration) const
{
    if (!events_.unCalcType || !events_.unCalcType->IsPopRationAdjustDlg() || ration.GetAdjustments().IsEmpty())
        return;
    // The dialog works on the ration itself, so a copy is taken beforehand. Cancelling swaps the
    // old contents back in, and the changed ones go with the copy.
    const std::unique_ptr<IBillNode> unticked = ration.GetAdjustments().Clone();
    if (!events_.unCalcType->ShowRationAdjustDlg(ration))
        ration.GetAdjustments().ExchangeContents(*unticked);
}

// Ready-mixed concrete is bought at its own price, so it leaves its ingredients behind.
void InputQuestions::AskConcreteType(IWastNode& material) const
{
    IInputUnCalcTypeEvent* event = events_.unCalcType;
    if (!event || !material.IsComposite() || !vrqd::toolkit::CConfigToolkit::bIsSPHntCode(material.GetCode()))
        return;
    if (event->IsPopConcreteTypeDlg() && event->ShowConcreteTypeDlg() && !event->GetConcreteType().IsEmpty()) {
        material.Set(WastageEditEnum::ConcreteType, event->GetConcreteType());
        material.GetSubRecords().Clear();
    }
}

// A quota book prints the increment directly below the quota that it builds on.
LibraryEntry InputQuestions::AskIncrementRation(const LibraryEntry& base) const
{
    if (!events_.dialogs || !events_.unCalcType || !events_.unCalcType->IsPopRationSuperpose())
        return {};
    KqResLib::IResourceItem* next = base.library->GetItem(base.item->id + 1);
    // An increment is not offered a further increment, even if the next entry is one too.
    if (!IsIncrementRation(next) || IsIncrementRation(base.item))
        return {};
    const CString question = CString::Format(u"是否同时录入叠加定额“%s %s”？", next->code, next->name);
    return events_.dialogs->Confirm(question, u"定额叠加") ? LibraryEntry{base.library, next} : LibraryEntry{};
}
