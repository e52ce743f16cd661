#include "platform/editing/batch_set_adapters.h"

#include "platform/editing/node_adapters.h"
#include "platform/model/purchases.h"
#include "platform/model/wastage.h"

using namespace VrQdProjectLib;
using namespace tabrin::listctrl;

CBatchSetWastNode::CBatchSetWastNode() = default;

CBatchSetWastNode::~CBatchSetWastNode() = default;

double CBatchSetWastNode::GetQuantity() const
{
    if (!quantity_) {
        double sum = 0;
        for (const IBillNode* node : nodes_) {
            if (dynamic_cast<const IWastNode*>(node) || dynamic_cast<const PurchasedRecord*>(node))
                sum += static_cast<const EstimateRow*>(node)->GetQuantity();
        }
        quantity_ = sum;
    }
    return *quantity_;
}

void CBatchSetWastNode::ForgetQuantity()
{
    quantity_.reset();
    for (const auto& child : children_)
        child->ForgetQuantity();
}

void CBatchSetWastNode::AddNode(IBillNode* node)
{
    nodes_.push_back(node);
    quantity_.reset();
}

IBillNode* CBatchSetWastNode::GetNode(int index) const
{
    return index >= 0 && index < GetNodeCount() ? nodes_[index] : nullptr;
}

void CBatchSetWastNode::AddChild(std::unique_ptr<CBatchSetWastNode> child) { children_.push_back(std::move(child)); }

CBatchSetWastNode* CBatchSetWastNode::GetChild(int index) const
{
    return index >= 0 && index < GetChildCount() ? children_[index].get() : nullptr;
}

namespace {

class OptionValueFilter final : public IBatchSetRowFilter {
public:
    OptionValueFilter(CString field, CString value) : field_(std::move(field)), value_(std::move(value)) {}

    bool Accepts(const IBatchSetWastNode& row) const override
    {
        const IBillNode* node = row.GetNode(0);
        return node && ShownValueOf(*node, field_).ToText() == value_;
    }

private:
    CString field_;
    CString value_;
};

} // namespace

std::unique_ptr<IBatchSetRowFilter> MakeBatchSetNodeFilter(const CString& parameter)
{
    const int colon = parameter.Find(u':');
    if (parameter.IsEmpty() || colon < 0)
        return nullptr;
    return std::make_unique<OptionValueFilter>(parameter.Left(colon), parameter.Mid(colon + 1));
}

CBatchSetWastAdapters::CBatchSetWastAdapters() = default;

CBatchSetWastAdapters::~CBatchSetWastAdapters() = default;

void CBatchSetWastAdapters::InitializeObject(CBatchSetWastAdapter* parent, const BatchSetRows& rows,
                                             const IBatchSetRowFilter* filter)
{
    rows_.clear();
    rows_.reserve(rows.size());
    for (IBatchSetWastNode* row : rows) {
        if (row && (!filter || filter->Accepts(*row)))
            rows_.push_back(std::make_unique<CBatchSetWastAdapter>(*row, parent));
    }
}

IStandardData* CBatchSetWastAdapters::GetRecord(int index) const { return GetRow(index); }

CBatchSetWastAdapter* CBatchSetWastAdapters::GetRow(int index) const
{
    return index >= 0 && index < GetCount() ? rows_[index].get() : nullptr;
}

// A child row is shown with its parent, whatever a filter says of it.
CBatchSetWastAdapter::CBatchSetWastAdapter(IBatchSetWastNode& row, CBatchSetWastAdapter* parent)
    : row_(row), parent_(parent)
{
    BatchSetRows children;
    for (int index = 0; index < row.GetChildCount(); ++index)
        children.push_back(row.GetChild(index));
    children_.InitializeObject(this, children);
}

DataValue CBatchSetWastAdapter::GetFieldValue(const CString& field) const
{
    if (field == kBatchSetCheckField)
        return row_.GetCheck() ? kChecked : kUnchecked;
    if (field == kBatchSetQuantityField)
        return row_.GetQuantity();
    if (field == kBatchSetGroupField)
        return row_.GetGroupText();
    const IBillNode* node = row_.GetNode(0);
    return node ? ShownValueOf(*node, field) : DataValue();
}
