/*
 * Takes deep copies of chosen rows on copy or cut, and makes new rows from them at each paste. An
 * item is filled in its constructor with the copies, their origin and their quantities, and is
 * shared as const from then on. A paste command takes its pointer when it is built, so a later
 * copy does not change what it pastes.
 */
#include "platform/commands/clipboard.h"

#include "platform/commands/disposal.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/prefetch.h"
#include "platform/model/item_bill.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>
#include <utility>

using namespace VrQdProjectLib;

namespace {

// Tells whether a node lies below another of the chosen ones, whose copy then holds it already.
class ChosenAbove {
public:
    explicit ChosenAbove(const std::vector<IBillNode*>& nodes) : chosen_(nodes.begin(), nodes.end())
    {
        // Holds looks parents up by binary search, which needs this order.
        std::ranges::sort(chosen_);
    }

    // The rows of one list come one after another, so the answer for the last parent serves the next row too.
    bool Holds(const IBillNode& node)
    {
        const IBillNode* parent = node.GetParent();
        // The start values, null and false, already answer for a node without a parent.
        if (parent != lastParent_) {
            lastParent_ = parent;
            lastAnswer_ = false;
            // The walk begins at the parent, because the node itself is among the chosen ones and
            // would otherwise find itself. With a layer and one of its bills chosen, the bill
            // finds the layer here and is left out.
            for (const IBillNode* above = parent; above && !lastAnswer_; above = above->GetParent())
                lastAnswer_ = std::ranges::binary_search(chosen_, above);
        }
        return lastAnswer_;
    }

private:
    std::vector<const IBillNode*> chosen_;
    const IBillNode* lastParent_ = nullptr;
    bool lastAnswer_ = false;
};

// A formula that names its parent's quantity would come to nothing where there is no parent record.
void KeepQuantity(IBillNode& copy, double quantity, const IBillManager& list)
{
    const auto* record = dynamic_cast<const IWastNode*>(&copy);
    if (record && FollowsParentQuantity(*record) && !dynamic_cast<const IWastNode*>(list.GetOwner())) {
        copy.SetText(WastageEditEnum::Formula, trelvo::commkit::DataConvert::Float2Text(quantity));
        copy.SetProperty(Property::kTypedFormula, {});
    }
}

} // namespace

// The origin is read from the first node alone, so its project and page stand for all the nodes.
CBatchClipboardDataItem::CBatchClipboardDataItem(CString type, const std::vector<IBillNode*>& nodes)
    : type_(std::move(type)), origin_(nodes.empty() ? CopyOrigin() : CopyOrigin(*nodes.front()))
{
    ChosenAbove chosenAbove(nodes);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        trelvo::PrefetchAhead(nodes, index);
        const IBillNode* node = nodes[index];
        const auto* row = dynamic_cast<const EstimateRow*>(node);
        if ((row && row->IsDeleted()) || chosenAbove.Holds(*node))
            continue;
        nodes_.push_back(CopyWithoutDeletedRows(*node));
        // Pushed together with the node, since NewCopiesFor pairs the two vectors by index. The
        // quantity is read from the source, which still stands under its parent.
        quantities_.push_back(row ? row->GetQuantity() : 0);
    }
}

std::vector<bpResTypeEnum> CBatchClipboardDataItem::GetResTypeList() const
{
    std::vector<bpResTypeEnum> kinds;
    for (const std::unique_ptr<IBillNode>& node : nodes_) {
        if (const auto* record = dynamic_cast<const PricedRow*>(node.get()))
            kinds.push_back(record->GetResType());
        else
            kinds.push_back(dynamic_cast<const IItemBillNode*>(node.get()) ? bpResTypeEnum::Bill : bpResTypeEnum::None);
    }
    return kinds;
}

NodeArray CBatchClipboardDataItem::NewCopiesFor(const IBillManager& list) const
{
    NodeArray copies;
    // This check must come first: AdoptCopy dereferences the list's project, and a list outside a
    // project is refused here.
    if (!TakesNewRows(list))
        return copies;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        // All or nothing: when the third of three nodes is refused, the two copies already made
        // are dropped too.
        if (!list.Accepts(*nodes_[i]))
            return {};
        IBillNode& copy = *copies.emplace_back(nodes_[i]->Clone());
        KeepQuantity(copy, quantities_[i], list);
        AdoptCopy(copy, origin_, list);
    }
    return copies;
}

void CClipboardDataManager::SetDataItem(ClipboardItemPtr item)
{
    // The rows of a large cut take long to free, and nobody is waiting for them.
    trelvo::commkit::FreeInBackground(std::exchange(item_, item && !item->IsEmpty() ? std::move(item) : nullptr));
}

void CClipboardDataManager::Copy(CString type, const std::vector<IBillNode*>& nodes)
{
    SetDataItem(std::make_shared<const IClipboardDataItem>(std::move(type), nodes));
}

PasteCommand::PasteCommand(CString title, IBillManager& list, IBillNode* reference,
                           const CClipboardDataManager& clipboard)
    : ProjectCommand(std::move(title)), list_(list), reference_(reference), item_(clipboard.GetLastDataItem())
{}

PasteCommand::PasteCommand(CString title, IBillManager& list, const CClipboardDataManager& clipboard, int index)
    : ProjectCommand(std::move(title)), list_(list), index_(index), item_(clipboard.GetLastDataItem())
{}

bool PasteCommand::Apply(ProjectEdit& edit)
{
    // Moved out because a command runs only once, and the history would otherwise keep the copied
    // rows alive.
    const ClipboardItemPtr item = std::move(item_);
    // Index 0 is a valid place, so -1 marks a command built with a reference.
    const int index = index_ >= 0 ? index_ : ProjectEdit::IndexAfter(list_, reference_);
    return item && !InsertAndFocus(edit, list_, index, item->NewCopiesFor(list_)).empty();
}
