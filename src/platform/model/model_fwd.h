// The model's classes by name, for headers that only point at them.
#pragma once

namespace BillGroupwareLib {
// Naming a class is enough to declare a pointer or reference to it, so headers can refer to each
// other's classes without a circle of includes.
class IGroupwareCatalog;
class ILineCharacter;
} // namespace BillGroupwareLib

namespace VrQdProjectLib {

// Code that calls a member, casts between a node and its base, or deletes one must include the
// header with the full class.
class EstimateRow;
class IAnalysisRcjDisNode;
class IAnalysisRcjNode;
class IBillCharRecord;
class IBillContRecord;
class IBillContTable;
class IBillManager;
class IBillNode;
class IBillOption;
class IBillProject;
class IBillZhXsRecord;
class IBillZhXsTable;
class IColorSignManager;
class ICostTableRecord;
class IItemBillManager;
class IItemBillNode;
class IItemLayerManager;
class IItemLayerNode;
class IJgMatRecord;
class IMatAndEquipManager;
class IPrecisionManager;
class IPrecisionRecord;
class IPurchaseEquipRecord;
class IRatAdjustXsItem;
class IReckonManager;
class IReckonTable;
class ITrafficSetManager;
class ITrafficSetRecord;
class IWastageManager;
class IWastDisRecord;
class IWastEquipNode;
class IWastMatNode;
class IWastNode;
class IWastRatNode;
class IWastRatRcjRecord;
class IXDShenHeManager;
class PurchasedRecord;
class ResourceRecord;
class TrackedNode;

} // namespace VrQdProjectLib
