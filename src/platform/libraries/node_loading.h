// Project nodes made from library entries: the one place that input commands, paste and the samples all use.
// New nodes stand in no list, have the project's phase and no quantity, and remember the library and code they came
// from.
#pragma once

#include "platform/libraries/resource_manager.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

namespace VrQdProjectLib {

// With its characteristics, whose values are empty, and its work contents; without its associated quotas and without a
// sequence code. Null when the library has no bill of that id.
std::unique_ptr<IItemBillNode> NewBillFromLibrary(const CommonResManager::IResourceDbObject& library, int id,
                                                  const IBillProject* project);

// A quota, a main material, an equipment (a part in a maintenance project) or a resource that stands on its own. A
// composite material brings its components as sub-records, unless it was picked as ready-mixed concrete. Null for a
// bill and for an unknown id.
std::unique_ptr<IWastNode> NewWastNodeFromLibrary(const CommonResManager::IResourceDbObject& library, int id,
                                                  const IBillProject* project);

// Gives the quota the entry's code, name, unit, costs, resource lines (the unpriced ones too) and unticked adjustment
// items, in place of those it had. Its formula, its coefficients and its sub-records stay. It is no command.
void LoadRationResource(IWastRatNode& ration, const KqResLib::IRationItem& item,
                        const CommonResManager::IResourceDbObject& library);

// A quota's line with its split records, and one such record.
std::unique_ptr<IWastRatRcjRecord> NewResourceLine(const KqResLib::IRcjItem& item, double consumption);
std::unique_ptr<IWastDisRecord> NewSplitRecord(const KqResLib::IRcjItem& item, double consumption);

// The main material that prices a quota's unpriced line, to be put among the quota's sub-records: its formula is
// "(consumption)*数量".
std::unique_ptr<IWastNode> NewMaterialForUnpricedLine(const IWastRatRcjRecord& line, const IBillProject* project);

// From a main material, an equipment or a material resource; null for anything else.
std::unique_ptr<PurchasedRecord> NewPurchaseFromLibrary(const CommonResManager::IResourceDbObject& library, int id,
                                                        const IBillProject* project);

// The project's purchases as they are now, as a library of the type PurchasedMaterial or PurchasedEquipment.
std::unique_ptr<CommonResManager::IResourceDbObject> NewPurchaseLibrary(const IBillProject& project,
                                                                        CommonResManager::KqResourceDbType type);

// The entry that the bill or record was made from, whatever has become of its own code.
CommonResManager::LibraryEntry FindLibraryEntry(const EstimateRow& row);

// The libraries that hold that kind of record or offer; nothing for a lump sum or an annotation.
std::optional<CommonResManager::KqResourceDbType> LibraryTypeOf(bpResTypeEnum kind);

} // namespace VrQdProjectLib

namespace bill::toolkit::CPrjInfoToolkit {

// The library of bills or of quotas that the project's line work is counted with; null when it names none that exists.
CommonResManager::IResourceDbObject* GetGroupWareResObject(const VrQdProjectLib::IBillProject* project,
                                                           VrQdProjectLib::bpResTypeEnum kind);

} // namespace bill::toolkit::CPrjInfoToolkit
