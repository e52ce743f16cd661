// What the bills and layers below a node contribute to each fee table.
#pragma once

#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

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

using FareCostItems = std::vector<FareCostItem>;

using CostItemsByTable = std::unordered_map<const VrQdProjectLib::IReckonTable*, FareCostItems>;

// By their fee table. Whatever is marked deleted is left out, and so is whatever has no table.
CostItemsByTable CollectCostItems(const VrQdProjectLib::IBillNode& node);

// What the fee of each name comes to, in one pass over the items.
std::vector<double> SumsOfFees(const FareCostItems& items, const std::vector<CString>& feeNames);
// Their prices, each at the rate of its layer.
double SumAtLayerRates(const FareCostItems& items);
