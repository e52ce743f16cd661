// The keys of the project information, which IBillOption holds.
#pragma once

#include "platform/model/enum_texts.h"

namespace VrQdProjectLib {

// Yes and no are 是 and 否.
enum class ProjectInfoEnum {
    None = 0,
    Name = 1,
    BillStandard = 4, // 2013版, 2014版, 2017版 or another
    OwnerMaterialTaxed = 24,
    OwnerMaterialInUnitPrice = 25,
    TaxRate = 26,
    InstallationWageAllowance = 28,
    InstallationMaterialAdjustment = 29,
    InstallationMachineAdjustment = 30,
    ScaffoldingBase = 31, // 定额费, 人工费, 材料费 or 机械费
    BuildingWageAllowance = 34,
    BuildingMaterialAdjustment = 35,
    BuildingMachineAdjustment = 36,
    PumpedShare = 37,
    PumpedCostChange = 38,
    MixedOnSiteShare = 39,
    MixedOnSiteCostChange = 40,
    BuildingLabourAdjustment = 62,
    CommercialConcretePrice = 63,
    InstallationLabourAdjustment = 65,
    LineLabourAdjustment = 66,
    CommissioningAdjustment = 67,
    PriceComposition = 81, // 全费用综合单价 or another
    ScaffoldingRate = 92,
    PrecisionByUnit = 94,
    AwardDataMissing = 96,
    EstimateKind = 97, // 概预算 in an estimate
    Version = 98,
    HighestNumber = 99,
    Configuration = 109,
    InstallationBillLibrary = 119,
    BuildingBillLibrary = 120,
    BuildingRationLibrary = 121,
    InstallationRationLibrary = 122,
    MaterialLibrary = 123,
    RemovalBillLibrary = 124,
    RemovalRationLibrary = 125,
    EquipmentLibrary = 126,
    ResourceLibrary = 127,
    BuildingPriceFile = 133,
    InstallationPriceFile = 134,
    BuildingPricePeriod = 135,
    InstallationPricePeriod = 136,
    FromEstimate = 153,
    TenderToBid = 154,
    BuildingSettlementLabour = 155,
    InstallationSettlementLabour = 156,
    InstallationSettlementMaterial = 157,
    InstallationSettlementMachine = 158,
    PriceRegion = 160,
    TaxMethod = 161, // 简易计税 calculates with the prices that include tax
    BuildingClearingLabour = 163,
    BuildingClearingMaterial = 164,
    BuildingClearingMachine = 165,
    PriceYear = 172,
    LineEstimateKind = 178, // 预算 or 概算
    MainEquipmentFreightRate = 181,
    OrdinaryEquipmentFreightRate = 182,
    Phase = 200, // this and the next six are the numbers of IBillOption
    Quality = 201,
    Type = 202,
    Speciality = 203,
    Style = 204,
    Group = 205,
    AuditRound = 206,
    PricingMode = 210, // 清单计价 or 定额计价
    PluginName = 211,
    ReadOnly = 212,
    Released = 213,
    ImportedFromRelease = 214,
    FixedUnitPrices = 215,
    FromRegionalEstimate = 216,
    AuditRevision = 217,
    DrawingBudgetPlugin = 218,
    ProjectKind = 219,
};
QD_ENUM_TEXTS(ProjectInfoEnum, ProjectInfoEnumToText, TextToProjectInfoEnum, None)

inline constexpr std::u16string_view kYes = u"是";
inline constexpr std::u16string_view kNo = u"否";

// The values of PricingMode.
inline constexpr std::u16string_view kBillPricing = u"清单计价";
inline constexpr std::u16string_view kRationPricing = u"定额计价";

} // namespace VrQdProjectLib
