// What becomes of a row that is pasted, or that comes from a template: it is a new row of the project it arrives in.
#pragma once

#include "platform/model/node.h"

#include <map>

// What a copy has to remember of the place it came from.
struct CopyOrigin {
    CopyOrigin() = default;
    explicit CopyOrigin(const VrQdProjectLib::IBillNode& source);

    CString projectKey;
    VrQdProjectLib::bpBillItemTypeEnum page = VrQdProjectLib::bpBillItemTypeEnum::None;
    // By key; another project may have the same table under another key.
    std::map<CString, CString> feeTableNames;
};

// A deep copy without the rows below it that are marked deleted.
std::unique_ptr<VrQdProjectLib::IBillNode> CopyWithoutDeletedRows(const VrQdProjectLib::IBillNode& node);

// Prepares a copy, with all below it, for a list of a project: it gets that project's phase and fee tables, and loses
// its release flags and whatever tied it to a contract.
void AdoptCopy(VrQdProjectLib::IBillNode& copy, const CopyOrigin& origin, const VrQdProjectLib::IBillManager& list);

// For turning a record into one of another class: the fields that both have, except the kind and the phase, the
// properties and the statistic sources.
void CopySharedFields(const VrQdProjectLib::EstimateRow& source, VrQdProjectLib::EstimateRow& target);

// A layer holds child layers, or bills, or records, never two of these; and a deleted row takes nothing.
bool TakesNewRows(const VrQdProjectLib::IBillManager& list);

// Whether the formula of a sub-record names its parent's quantity or coefficients.
bool FollowsParentQuantity(const VrQdProjectLib::EstimateRow& row);

// The node, then the layers, bills and records below it in the order of the tree.
std::vector<VrQdProjectLib::IBillNode*> WithAllBelow(VrQdProjectLib::IBillNode& node);
// The same with the layers only.
std::vector<VrQdProjectLib::IItemLayerNode*> WithLayersBelow(VrQdProjectLib::IItemLayerNode& layer);
