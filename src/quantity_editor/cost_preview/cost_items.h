// What the bills and layers below a node contribute to each fee table.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The fees that a row has for a phase, times a weight.
struct FareCostItem {
    const VrQdProjectLib::EstimateRow* node;
    // The same node if it is a bill; null for a layer that holds its records directly.
    const VrQdProjectLib::IItemBillNode* bill;
    VrQdProjectLib::bpPhaseTypeEnum phase;
    double weight;
};

// What the bills and layers below a node come to in each fee table, for the fees that the table's rows name. Each bill
// is read once, in the walk itself. Whatever is marked deleted is left out, and so is whatever has no table.
class FeeSums {
public:
    // With the sum of each item's price at the rate of its layer as well.
    explicit FeeSums(bool atLayerRates);
    ~FeeSums();

    void AddTable(const VrQdProjectLib::IReckonTable& table, const std::vector<CString>& feeNames);
    void Collect(const VrQdProjectLib::IBillNode& node);
    // One item of the walk; one of a table that was not added counts nowhere.
    void Add(const VrQdProjectLib::IReckonTable* table, const FareCostItem& item);

    bool HasItems(const VrQdProjectLib::IReckonTable& table) const;
    // In the order of the names.
    const std::vector<double>& TotalsOf(const VrQdProjectLib::IReckonTable& table) const;
    double AtLayerRatesOf(const VrQdProjectLib::IReckonTable& table) const;

private:
    struct Table;

    bool atLayerRates_;
    std::unordered_map<const VrQdProjectLib::IReckonTable*, std::unique_ptr<Table>> tables_;
};
