/*
 * Gives bills their sequence codes and layers their serials and numbers, and clears from a copied
 * layer what its page already has. Sequence codes and numbers are handed out alike: the values of
 * rows that stay as they are get collected first, and the others then receive free ones. Both are
 * compared across a whole page, which PageOf finds. Serials need no such check, as they are
 * counted afresh in tree order.
 */
#include "platform/commands/numbering.h"

#include "platform/commands/copies.h"
#include "platform/foundation/data_convert.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

using namespace VrQdProjectLib;
using trelvo::commkit::CStringToolkit::IntToStr;
using trelvo::commkit::CStringToolkit::StrToInt;

namespace {

// Null for a node outside a project, so callers have to pass nodes that are in one.
const IItemLayerManager* PageOf(const IBillNode& node)
{
    const IBillProject* project = node.GetProject();
    return project ? project->GetItemLayerManager(node.GetBillItemType()) : nullptr;
}

// The sequence codes that the bills of one code have.
class SequenceCodes {
public:
    // False when it is empty or taken.
    bool Take(const CString& sequenceCode)
    {
        // A code raises the highest number even when it is refused. After "001", "007" and again
        // "007", the last Take answers false and TakeNext gives "008".
        highest_ = std::max<long long>(highest_, StrToInt(sequenceCode));
        return !sequenceCode.IsEmpty() && taken_.insert(sequenceCode).second;
    }
    // Padded to three digits: 7 is followed by 008, and 999 by 1000. The result is not entered in
    // taken_, so the Take calls must all come before the first TakeNext.
    CString TakeNext() { return CString::Format(u"%03d", ++highest_); }

private:
    std::unordered_set<CString> taken_;
    long long highest_ = 0;
};

void AssignOnPage(ProjectEdit& edit, const IItemLayerManager& page, const std::vector<IItemBillNode*>& bills)
{
    const std::unordered_set<const IItemBillNode*> arriving(bills.begin(), bills.end());
    std::unordered_map<CString, SequenceCodes> byCode;
    for (const IItemBillNode* bill : bills)
        byCode.try_emplace(bill->GetCode());
    for (const IItemBillNode* bill : CItemBillBrowser(&page)) {
        // Bills that stay on the page enter their codes first and so win over the arriving ones.
        // Arriving bills may already be on the page and are skipped, or each would find its own
        // code taken.
        if (const auto codes = byCode.find(bill->GetCode()); codes != byCode.end() && !arriving.contains(bill))
            codes->second.Take(bill->GetSequenceCode());
    }

    // Those that can keep their number do so before any new one is given.
    std::vector<IItemBillNode*> unnumbered;
    for (IItemBillNode* bill : bills) {
        if (!byCode[bill->GetCode()].Take(bill->GetSequenceCode()))
            unnumbered.push_back(bill);
    }
    // If the page has 001 and bills with 001 and 003 arrive under the same code, 003 is kept and
    // the other becomes 004.
    for (IItemBillNode* bill : unnumbered)
        edit.Store(*bill, WastageEditEnum::SequenceCode, byCode[bill->GetCode()].TakeNext());
}

void NumberInOrder(ProjectEdit& edit, const IItemLayerManager& layers, int& last)
{
    for (IItemLayerNode* layer : layers) {
        edit.Edit(*layer, ItemLayerNodeEnum::Serial, IntToStr(++last));
        int lastInScope = 0;
        // The reference carries the count through the children and on to the next layer. A with
        // children a and b, followed by B, gives 1, 2, 3, 4. If A is a numbering scope, a and b
        // count from 1 on their own and B gets 2.
        NumberInOrder(edit, layer->GetChildLayers(), layer->IsNumberingScope() ? lastInScope : last);
    }
}

bool KeepsNumber(const IItemLayerNode& layer)
{
    // A fixed or flagged layer with an empty code has nothing to keep and is numbered like the
    // rest.
    return !layer.GetCode().IsEmpty() && (layer.IsFixed() || layer.HasReleaseFlag());
}

CString NumberAt(const IItemLayerNode* parent, int position);

// A layer without a number lends its children the one that it would get.
CString PrefixOf(const IItemLayerNode* layer)
{
    if (!layer)
        return {};
    // The recursion climbs through parents without a code until it meets one that has it, or ends
    // above the top layer with an empty prefix.
    return layer->GetCode().IsEmpty() ? NumberAt(layer->GetParentLayer(), layer->GetPosition()) : layer->GetCode();
}

CString NumberAt(const IItemLayerNode* parent, int position)
{
    // Position 3 gives "03" at the top and "0103" below a layer "01". Whether the number is free
    // is for the caller to check.
    return CString::Format(u"%s%02d", PrefixOf(parent), position);
}

} // namespace

void AssignSequenceCodes(ProjectEdit& edit, const ProjectEdit::Nodes& nodes)
{
    std::map<const IItemLayerManager*, std::vector<IItemBillNode*>> byPage;
    const auto add = [&byPage](IItemBillNode* bill) {
        // Sequence codes count within one bill code, so a bill without a code has nothing to be
        // counted in.
        if (!bill->GetCode().IsEmpty() && bill->IsInProject())
            byPage[PageOf(*bill)].push_back(bill);
    };
    for (IBillNode* node : nodes) {
        if (auto* bill = dynamic_cast<IItemBillNode*>(node))
            add(bill);
        else if (const auto* layer = dynamic_cast<const IItemLayerNode*>(node))
            std::ranges::for_each(CItemBillBrowser(layer), add);
    }
    for (const auto& [page, bills] : byPage)
        AssignOnPage(edit, *page, bills);
}

void RenumberSerials(ProjectEdit& edit, const IItemLayerManager& page)
{
    int last = 0;
    NumberInOrder(edit, page, last);
}

void RenumberLayers(ProjectEdit& edit, const std::vector<IItemLayerNode*>& layers)
{
    if (layers.empty())
        return;
    std::vector<IItemLayerNode*> renumbered;
    for (IItemLayerNode* layer : layers)
        std::ranges::remove_copy_if(WithLayersBelow(*layer), std::back_inserter(renumbered),
                                    [](const IItemLayerNode* each) { return KeepsNumber(*each); });

    // The layers about to change must not reserve their old numbers, or they could not get them
    // again. Codes are compared trimmed and in upper case, so "a01 " blocks "A01".
    const std::unordered_set<const IItemLayerNode*> changing(renumbered.begin(), renumbered.end());
    std::unordered_set<CString> taken;
    for (const IItemLayerNode* layer : CVrProjectItemBrowser(PageOf(*layers.front()))) {
        if (!changing.contains(layer))
            taken.insert(layer->GetCode().Trimmed().Upper());
    }
    for (IItemLayerNode* layer : renumbered) {
        int position = layer->GetPosition();
        // The insertion tests and reserves in one step. Below "01", a layer at position 2 with
        // 0102 taken gets 0103; the next one, at position 3, then finds that taken and gets 0104.
        while (!taken.insert(NumberAt(layer->GetParentLayer(), position).Upper()).second)
            ++position;
        edit.Edit(*layer, ItemLayerNodeEnum::Number, NumberAt(layer->GetParentLayer(), position));
    }
}

void ClearDuplicateNumbers(IItemLayerNode& newLayer, const IItemLayerManager& list)
{
    // newLayer must not be on the page yet, or it would count as its own duplicate.
    const CVrProjectItemBrowser present(PageOf(list));
    const std::vector<IItemLayerNode*> arriving = WithLayersBelow(newLayer);
    for (ItemLayerNodeEnum key : {ItemLayerNodeEnum::Code, ItemLayerNodeEnum::Number}) {
        std::unordered_set<CString> taken;
        for (const IItemLayerNode* layer : present)
            taken.insert(layer->GetText(key).Trimmed().Upper());
        for (IItemLayerNode* layer : arriving) {
            // Each key is compared only with the same key on the page. An empty text may be found
            // as well, but clearing it changes nothing.
            if (taken.contains(layer->GetText(key).Trimmed().Upper()))
                layer->Set(key, u"");
        }
    }
    // Serials are compared with the siblings in the target list only, and just the top layer can
    // lose its serial; those below it keep theirs.
    for (const IItemLayerNode* sibling : list) {
        if (sibling->GetSerial() == newLayer.GetSerial())
            newLayer.Set(ItemLayerNodeEnum::Serial, u"");
    }
}
