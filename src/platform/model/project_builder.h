// Fills a project directly, outside any command: for sample projects, tests and benchmarks. New rows get the project's
// phase. Call Recalculate when it is done.
#pragma once

#include "platform/model/project.h"

namespace VrQdProjectLib::Build {

struct Row {
    CString code;
    CString name;
    CString unit;
    // In the row's own unit.
    CString formula;
};

IItemLayerNode& Layer(IItemLayerManager& layers, const CString& name);
IItemLayerNode& Layer(IBillProject& project, bpBillItemTypeEnum page, const CString& name);
inline IItemLayerNode& Layer(IItemLayerNode& parent, const CString& name)
{
    return Layer(parent.GetChildLayers(), name);
}

IItemBillNode& Bill(IItemLayerNode& layer, const Row& row);
IBillCharRecord& Character(IItemBillNode& bill, const CString& name, const CString& value);
IBillContRecord& Content(IItemBillNode& bill, const CString& name);

// Prices are without tax, and the budget and the market price at once; those with tax are 13 % higher.
IWastNode& Record(IWastageManager& list, bpResTypeEnum kind, const Row& row, double price = 0);
IWastRatNode& Ration(IWastageManager& list, const Row& row);
IWastMatNode& Material(IWastageManager& list, const Row& row, double price);
IWastEquipNode& Equipment(IWastageManager& list, const Row& row, double price);
PurchasedRecord& Purchase(IBillProject& project, bpResTypeEnum kind, const Row& row, double price);

struct Resource {
    bpResTypeEnum kind;
    CString code;
    CString name;
    CString unit;
    double consumption;
    double price;
};
IWastRatRcjRecord& Line(IWastRatNode& ration, const Resource& resource);
IWastDisRecord& Split(IWastRatRcjRecord& line, const Resource& resource);

struct Fee {
    CString serial;
    CString code;
    CString name;
    CString base;
    double rate = 100;
    CString mark;
};
ICostTableRecord& FeeRecord(ICostTableRecord& parent, const Fee& fee);
// The table of docs/calculation.md: direct costs, overheads and profit under "综合单价", and a full-scope branch.
IReckonTable& StandardFeeTable(IBillProject& project, const CString& name, bpReckonSpeTypeEnum type);

// Takes a tender into a settlement, an audit or the check phase: its rows stay those of the contract.
void EnterPhase(IBillProject& project, bpPhaseTypeEnum phase);

// A calculated building tender of about that many rows. A bill has two characteristics, three quotas of five resource
// lines and a main material; a lowest layer has twenty bills, and any other up to ten layers.
std::unique_ptr<IBillProject> GeneratedProject(int rows);

} // namespace VrQdProjectLib::Build
