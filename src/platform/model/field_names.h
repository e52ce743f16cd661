// The fields of each kind of record. A field's text is its key and the tag of its column. The text alone identifies the
// field, so where two enumerations share a text either of them reaches it.
#pragma once

#include "platform/model/enum_texts.h"

namespace VrQdProjectLib {

// Fields of an item layer.
enum class ItemLayerNodeEnum {
    None = 0,
    Name = 2,
    Unit = 3,
    Quantity = 4,
    ReleasedBills = 5, // no value: emptying it asks the command to delete the layer's bills
    ContractBills = 6, // likewise
    Formula = 7,
    Total = 8,
    FeeBase = 9,
    Rate = 10,
    Remark = 11,
    AdjustReason = 12,
    CostAssignment = 13,
    ColorSign = 14,
    FeeTableName = 15,
    Code = 16, // the name by which formulas take the layer's total
    Demolition = 17,
    Number = 19,
    Serial = 20,
    FeeTable = 21,  // the table's key; bills and records have it too
    Increment = 23, // no value: what is typed is added to the quantity
    Fixed = 100,
    FixedLevel = 101,
    Group = 102,
    NumberingScope = 103,
};
QD_ENUM_TEXTS(ItemLayerNodeEnum, ItemLayerNodeEnumToText, TextToItemLayerNodeEnum, None)

// Fields of bills and consumption records. Item layers and purchased records share those from Phase on.
enum class WastageEditEnum {
    None = 0,
    Code = 1,
    Characters = 2, // a bill's characteristics as one text
    Name = 3,
    Spec = 4,
    Unit = 5,
    Price = 6,    // on a bill: the lump-sum price that takes the place of its consumption
    Quantity = 7, // shows the quantity, and an edit stores the formula
    Formula = 8,
    LabourCost = 9,
    MaterialCost = 10,
    MachineCost = 11,
    UnitPrice = 12,
    QuantityValue = 13, // the quantity, read-only
    Total = 14,
    BudgetPrice = 15,
    MarketPrice = 16,
    BudgetPriceWithTax = 17,
    MarketPriceWithTax = 18,
    FeeTableName = 19, // an edit takes the table's key or name
    Remark = 20,
    WorkText = 21,
    RuleText = 22,
    Locked = 23,
    ColorSign = 24,
    Provisional = 25,
    Demolition = 26,
    SequenceCode = 27,
    Annotation = 28,
    Kind = 29,
    Category = 30, // 概算 or 预算
    BasePrice = 32,
    Deleted = 34,
    Added = 35,
    AdjustReason = 36,
    MainMaterialCost = 37,
    EquipmentCost = 38,
    Scaffolding = 40,
    RationCoefficient = 41,
    LabourCoefficient = 42,
    MaterialCoefficient = 43,
    MachineCoefficient = 44,
    Concrete = 45,
    Pumped = 46,
    MixedOnSite = 47,
    FairFaced = 48,
    Supplier = 49,
    FeeType = 50, // 取费 or 不取费
    LossRate = 51,
    UnitWeight = 52,
    TransportType = 53,
    LossQuantity = 54,
    ConcreteType = 55,
    Weight = 56, // of one reel
    LineWeight = 57,
    MakeLength = 58,
    SectionArea = 59,
    LineMaterial = 60, // equipment that is laid like a wire
    PieceWeight = 61,
    OuterRadius = 62,
    EquipType = 63,
    FreightRate = 64,
    Supervised = 65,
    Freight = 66,
    PriceLink = 67,
    ConcreteWork = 70,
    Increment = 75, // no value: what is typed is added to the quantity
    ContractFormula = 80,
    ContractQuantity = 81,
    SettlementPrice = 85,
    SettlementPriceWithTax = 88,
    PriceWithTax = 89, // shows the market price with tax, and an edit stores the budget price with tax
    MultiFormula = 92,
    Phase = 100,
    Id = 101,
    Released = 102,        // stands in a bill of quantities that this project released
    ReleaseImported = 103, // came with a released bill of quantities
    LibraryName = 104,
    LibraryCode = 105, // the code in that library, whatever becomes of the row's own
    UserDefined = 106,
    AutoStat = 107,
    Marks = 108,    // any of 调, 参 and 换
    FullCode = 109, // a bill's code followed by its sequence code
    SettlementKind = 110,
    Repriced = 111,
    RepricedQuantity = 112,
    PricingQuantity = 113, // see IItemBillNode::GetPricingQuantity
};
QD_ENUM_TEXTS(WastageEditEnum, WastageEditEnumToText, TextToWastageEditEnum, None)

// Fields of a quota's resource lines and of their split lines.
enum class WastRcjEnum {
    None = 0,
    Code = 1,
    Name = 2,
    Kind = 3,
    Spec = 4,
    Unit = 5,
    Consumption = 6, // for one unit of the quota, before its adjustments
    BudgetPrice = 7,
    MarketPrice = 8,
    BudgetPriceWithTax = 9,
    MarketPriceWithTax = 10,
    CommercialConcrete = 11,
    Supplier = 12,
    Quantity = 13,
    Total = 14,
    PreviousPrice = 15,
    PreviousPriceWithTax = 16,
    Provisional = 17,
    Unpriced = 18,
    AdjustedConsumption = 19,
    PriceLink = 20,
    Category = 21, // of a shared price
};
QD_ENUM_TEXTS(WastRcjEnum, WastRcjEnumToText, TextToWastRcjEnum, None)

// Fields of the resource analysis.
enum class AnalysisRcjEnum {
    None = 0,
    Code = 1,
    Name = 2,
    Spec = 3,
    Unit = 4,
    Consumption = 5,
    BudgetPrice = 6,
    MarketPrice = 7,
    BudgetPriceWithTax = 8,
    MarketPriceWithTax = 9,
    Kind = 10,
    Provisional = 13,
    PriceLink = 14,
    Excluded = 15,
    Supplier = 21,
    TransportType = 24,
};
QD_ENUM_TEXTS(AnalysisRcjEnum, AnalysisRcjEnumToText, TextToAnalysisRcjEnum, None)

// Fields of a quota's adjustment items; the texts are the captions of the coefficient panel.
enum class RatAdjustXsEnum {
    None = 0,
    Ticked = 1,
    Condition = 2,
    Type = 3,
    Labour = 4,
    Material = 5,
    Machine = 6,
    Consumption = 7,
    ResourceCodes = 8,
};
QD_ENUM_TEXTS(RatAdjustXsEnum, RatAdjustXsEnumToText, TextToRatAdjustXsEnum, None)

// Fields of a bill's characteristics.
enum class BillCharEnum {
    None = 0,
    Serial = 1,
    Name = 2,
    Value = 3,
    StatMark = 5, // set on a value that the statistics gave
};
QD_ENUM_TEXTS(BillCharEnum, BillCharEnumToText, TextToBillCharEnum, None)

// Fields of a bill's work contents.
enum class BillContentEnum {
    None = 0,
    Serial = 1,
    Name = 2,
    Unit = 3,
    Quantity = 4, // a text
};
QD_ENUM_TEXTS(BillContentEnum, BillContentEnumToText, TextToBillContentEnum, None)

// Fields of a statistic source.
enum class StatSourceEnum {
    None = 0,
    ComponentType = 1,
    ComponentNumber = 2,
    ComponentName = 3,
    MaterialNumber = 4,
    MaterialName = 5,
    Quantity = 6,
};
QD_ENUM_TEXTS(StatSourceEnum, StatSourceEnumToText, TextToStatSourceEnum, None)

// Fields of purchased materials and equipment.
enum class JgMatAndYgEquipEnum {
    None = 0,
    Code = 1,
    Name = 2,
    Unit = 3,
    Type = 4, // the fee type of a material, the type of an equipment
    Quantity = 5,
    BatchFormula = 6, // the formula too
    Formula = 7,
    LossRate = 8,
    FreightRate = 9,
    BudgetPrice = 10,
    MarketPrice = 11,
    BudgetPriceWithTax = 12,
    MarketPriceWithTax = 13,
    Supplier = 14,
    Spec = 15,
    Provisional = 16,
    Speciality = 17,
    Supervised = 18,
    UnitWeight = 19,
    Freight = 20,
    Total = 21,
    Remark = 22,
    Serial = 23,
};
QD_ENUM_TEXTS(JgMatAndYgEquipEnum, JgMatAndYgEquipEnumToText, TextToJgMatAndYgEquipEnum, None)

// Fields of cost records, fee tables, fee records and adjustment bases.
enum class CostRecordEnum {
    None = 0,
    Serial = 1,
    Code = 2,
    Name = 3,
    Base = 4,
    Rate = 5,
    Amount = 6,
    Mark = 7,
    AdjustReason = 8,
    RecordType = 9,
    AmountChange = 19, // a column of the check phase
    Key = 100,
    TableType = 101,
    FeeTable = 102,
    WorkClass = 103,
};
QD_ENUM_TEXTS(CostRecordEnum, CostRecordEnumToText, TextToCostRecordEnum, None)

// Fields of a site-transport record. Shares are per cent.
enum class TrafficSetEnum {
    None = 0,
    Code = 1,
    Remark = 2,
    Name = 3,
    Kind = 4, // such as 线材, 钢管杆, 海底电缆
    WeightFactor = 5,
    ManualDistance = 6,
    ManualShare = 7,
    TruckDistance = 8,
    TruckLoadingShare = 9,
    TruckShare = 10,
    TractorDistance = 11,
    TractorShare = 12,
    TractorLoadingShare = 13,
    ShipDistance = 14,
    ShipShare = 15,
    ShipLoadingShare = 16,
    CableShipDistance = 17,
    CablewayDistance = 18,
    Fixed = 100,
};
QD_ENUM_TEXTS(TrafficSetEnum, TrafficSetEnumToText, TextToTrafficSetEnum, None)

// The terrains of a line's site transport.
enum class XlDxRateSetEnum {
    None = 0,
    Plain = 1,
    Hills = 2,
    Swamp = 3,
    Mountains = 4,
    Rivers = 5,
    HighMountains = 6,
    Ridges = 7,
    Desert = 8,
};
QD_ENUM_TEXTS(XlDxRateSetEnum, XlDxRateSetEnumToText, TextToXlDxRateSetEnum, None)

// Fields of a composite terrain record, in per cent: what each terrain adds, and its share of the line.
enum class ZhDxBlSetEnum {
    None = 0,
    Serial = 1,
    Name = 2,
    RationCodes = 3, // beginnings of quota codes, separated by commas
    HillsIncrease = 4,
    MountainsIncrease = 5,
    HighMountainsIncrease = 6,
    SwampIncrease = 7,
    RiversIncrease = 8,
    RidgesIncrease = 9,
    DesertIncrease = 10,
    HillsRatio = 11,
    MountainsRatio = 12,
    HighMountainsRatio = 13,
    SwampRatio = 14,
    RiversRatio = 15,
    RidgesRatio = 16,
    DesertRatio = 17,
    CompositeIncrease = 18,
};
QD_ENUM_TEXTS(ZhDxBlSetEnum, ZhDxBlSetEnumToText, TextToZhDxBlSetEnum, None)

// Fields of a precision record.
enum class PrecisionRecordSetEnum {
    None = 0,
    Unit = 1,
    BillDigits = 2,
    RationDigits = 3,
    MaterialDigits = 4,
    EquipmentDigits = 5,
    LossDigits = 6,
    TotalDigits = 100,
    Fixed = 101,
};
QD_ENUM_TEXTS(PrecisionRecordSetEnum, PrecisionRecordSetEnumToText, TextToPrecisionRecordSetEnum, None)

} // namespace VrQdProjectLib
