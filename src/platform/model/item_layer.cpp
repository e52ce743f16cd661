/*
 * Implements the tree of layers: links between levels, questions answered by recursion through the
 * child layers, fee sums, and the reading and writing of layers. A layer is stored in two ways.
 * Its manager writes the division itself, while a layer's own entry carries just its bills and
 * records, under a root element that the reader checks. The schema names the stored fields and the
 * three child lists, and the results of a calculation stay out of it.
 */
#include "platform/model/item_layer.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/node_storage.h"
#include "platform/model/project_info.h"
#include "platform/model/schema.h"

#include <mutex>

namespace VrQdProjectLib {

using namespace trelvo::access;

namespace {

// The root of a lowest layer's own entry, which holds its bills and records.
constexpr std::string_view kQuantitiesElement = "Quantities";

} // namespace

// The cast is unchecked, so a list of this type may have no owner other than a layer. A null owner
// stays null.
IItemLayerNode* IItemLayerManager::GetOwnerLayer() const { return static_cast<IItemLayerNode*>(GetOwner()); }

double IItemLayerManager::GetTotal() const
{
    double total = 0;
    for (const IItemLayerNode* layer : *this)
        total += layer->GetTotal();
    // Rounded once more after the sum, because adding doubles can leave a tiny binary remainder
    // even when each layer's total is already rounded.
    return RoundMoney(total);
}

bool IItemLayerManager::WriteToXmdx(IXmdxElementWriter& writer, bool withIdentity) const
{
    writer.SetName(ElementNameOf(*this));
    WriteNode(writer, *this, withIdentity, LayerContents::AboveLowest);
    return true;
}

const NodeSchema& IItemLayerManager::GetSchema() const { return ListSchema<IItemLayerManager>("Layers"); }

// The lists are members by value and live exactly as long as the layer. A further child list would
// have to be adopted here too.
IItemLayerNode::IItemLayerNode()
{
    Adopt(childLayers_);
    Adopt(bills_);
    Adopt(wastages_);
}

IItemLayerNode* IItemLayerNode::GetParentLayer() const { return static_cast<IItemLayerNode*>(GetParent()); }
IItemLayerManager* IItemLayerNode::GetContainingManager() const { return static_cast<IItemLayerManager*>(GetList()); }
CString IItemLayerNode::GetIdText() const { return trelvo::commkit::DataConvert::I642Text(GetId()); }
bool IItemLayerNode::IsTowerBase() const { return GetProperty(Property::kTowerBase) == kYes; }

bool IItemLayerNode::ContainsBills() const
{
    if (HoldsBills())
        return true;
    for (const IItemLayerNode* child : childLayers_) {
        if (child->ContainsBills())
            return true;
    }
    return false;
}

// Looks at the layer's own records first, then at its bills, and descends into child layers last.
bool IItemLayerNode::ContainsWastages() const
{
    if (HoldsWastages())
        return true;
    for (const IItemBillNode* bill : bills_) {
        if (bill->HasWastages())
            return true;
    }
    for (const IItemLayerNode* child : childLayers_) {
        if (child->ContainsWastages())
            return true;
    }
    return false;
}

// Counts bills, not layers: with no bills of its own and two lowest children holding 3 and 4, a
// layer gives 7.
int IItemLayerNode::GetBillCount() const
{
    int count = bills_.GetCount();
    for (const IItemLayerNode* child : childLayers_)
        count += child->GetBillCount();
    return count;
}

double IItemLayerNode::GetFee(std::u16string_view name, bool) const
{
    // The total is kept apart from the named fees and is returned before they are searched.
    if (name == u"合计")
        return recordsTotal_;
    // There may be several sets of fees. One that lacks the name adds 0, so the sets need not have
    // the same records.
    double sum = 0;
    for (const FeeAmounts& fees : fees_)
        sum += fees.Of(name);
    return RoundMoney(sum);
}

void IItemLayerNode::Enumerate(std::vector<IBillNode*>& nodes) const
{
    childLayers_.Enumerate(nodes);
    bills_.Enumerate(nodes);
    wastages_.Enumerate(nodes);
}

bool IItemLayerNode::ReadFromXmdx(const IXmdxElementReader& reader, bool withIdentity)
{
    if (reader.GetName() != kQuantitiesElement)
        return false;
    // Reads into a temporary layer first, so a failed read returns false with this layer's bills
    // and records untouched.
    IItemLayerNode read;
    try {
        ReadNodeInto(reader, read, withIdentity);
    } catch (const trelvo::Exception&) {
        return false;
    }
    // Taking the records marks the layers above, which other readers share.
    static std::mutex marking;
    // Taken only after the parsing, so that layers can be parsed in parallel. The temporary layer
    // was declared earlier and is therefore destroyed after the lock is released.
    const std::lock_guard lock(marking);
    bills_.ExchangeContents(read.bills_);
    wastages_.ExchangeContents(read.wastages_);
    return true;
}

bool IItemLayerNode::WriteToXmdx(IXmdxElementWriter& writer, bool withIdentity) const
{
    writer.SetName(kQuantitiesElement);
    for (const IBillManager* list : std::initializer_list<const IBillManager*>{&bills_, &wastages_}) {
        // An empty list gets no element, so a layer without bills and records writes just the
        // root.
        if (!list->IsEmpty())
            WriteNode(*CXmdxAutoWriteElement(writer, ElementNameOf(*list)), *list, withIdentity);
    }
    return true;
}

const NodeSchema& IItemLayerNode::GetSchema() const
{
    using Self = IItemLayerNode;
    // Built once, at the first call, and shared by every layer; the language makes this
    // initialization thread-safe.
    static const NodeSchema kSchema("Layer", &CreateNode<Self>, [](SchemaBuilder& schema) {
        using enum ItemLayerNodeEnum;
        Describe(schema);
        DescribeResourceCosts(schema);
        schema.Stored<&Self::variableCode_>(Code, "variable");
        schema.Stored<&Self::serial_>(Serial, "serial");
        schema.Stored<&Self::feeBase_>(FeeBase, "feeBase");
        schema.Stored<&Self::rate_>(Rate, "rate");
        schema.Stored<&Self::demolition_>(Demolition, "demolition");
        schema.Stored<&Self::fixed_>(Fixed, "fixed");
        schema.Stored<&Self::fixedLevel_>(FixedLevel, "fixedLevel");
        schema.Stored<&Self::group_>(Group, "group");
        schema.Stored<&Self::numberingScope_>(NumberingScope, "numberingScope");
        schema.Rare(CostAssignment, u"costassignment");
        schema.Part<&Self::GetChildLayers>("Layers");
        schema.Part<&Self::GetBills>("Bills");
        schema.Part<&Self::GetWastages>("Wastages");
    });
    return kSchema;
}

} // namespace VrQdProjectLib
