// The kinds, types and phases that the model knows, with their texts.
#pragma once

#include "platform/model/enum_texts.h"

namespace VrQdProjectLib {

enum class ProjectTradeTypeEnum {
    None = 0,
    Building = 1,
    Installation = 2,
    Line = 4,
    Removal = 8,
};
QD_ENUM_TEXTS(ProjectTradeTypeEnum, ProjectTradeTypeEnumToText, TextToProjectTradeTypeEnum, None)

// A page of the project: each trade has a main page, a measures page (措施项目) and a clearing page (余物清理).
enum class bpBillItemTypeEnum {
    None = 0,
    Line = 1,
    BuildingClearing = 2,
    InstallationClearing = 4,
    LineClearing = 8,
    RemovalMeasures = 32,
    Building = 64,
    LineMeasures = 128,
    Installation = 256,
    Removal = 512,
    BuildingMeasures = 4096,
    DayWork = 8192,
    InstallationMeasures = 0x8000,
};
QD_ENUM_TEXTS(bpBillItemTypeEnum, bpBillItemTypeEnumToText, TextTobpBillItemTypeEnum, None)

// A table of costs that stand outside the bills.
enum class bpBillItemCostTypeEnum {
    None = 0,
    BuildingMeasures = 1,
    InstallationMeasures = 2,
    BuildingStatutory = 64,
    InstallationStatutory = 128,
};
QD_ENUM_TEXTS(bpBillItemCostTypeEnum, bpBillItemCostTypeEnumToText, TextTobpBillItemCostTypeEnum, None)

// The kind of a record, or of what a resource library offers.
enum class bpResTypeEnum {
    None = -1,
    Ration = 0,
    MainMaterial = 1,
    Labour = 2,
    Material = 3,
    Machine = 4,
    Equipment = 5,
    PurchasedMaterial = 6,
    Resources = 7,
    Bill = 8,
    CombinedRation = 9,
    PurchasedEquipment = 12,
    BillGuide = 13,
    LumpSum = 16,
    Annotation = 17,
};
QD_ENUM_TEXTS(bpResTypeEnum, bpResTypeEnumToText, TextTobpResTypeEnum, None)

// The phase that a project is in; a node's phase, or state, is the one in which it was made.
enum class bpPhaseTypeEnum {
    None = 0,
    Tender = 1,
    Settlement = 2,
    Audit = 3,
    WorksBudget = 5,
    FullScopeBudget = 6, // the check phase
};
QD_ENUM_TEXTS(bpPhaseTypeEnum, bpPhaseTypeEnumToText, TextTobpPhaseTypeEnum, None)

// 工程性质: the project's nature. A new build has no text.
enum class bpProjectQuality {
    NewBuild = 0,
    Renovation = 1,
    Maintenance = 2, // keeps parts in place of equipment
};
QD_ENUM_TEXTS(bpProjectQuality, bpProjectQualityToText, TextTobpProjectQuality, NewBuild)

// 工程阶段: the stage, or kind of budget. It is not the phase.
enum class bpProjectType {
    BillOfQuantities = 0, // bills without prices
    TenderCeiling = 1,
    Bid = 2,
    FinalAccount = 3,
    DrawingBudget = 4,
    AuditedAccount = 5,
    AnyTender = 100, // stands for the first three
};
QD_ENUM_TEXTS(bpProjectType, bpProjectTypeToText, TextTobpProjectType, BillOfQuantities)

// 专业类型: the speciality.
enum class bpBillSpeTypeEnum {
    None = -1,
    Line = 0,
    Substation = 1,
    PowerPlant = 2,
    Nuclear = 3,
};
QD_ENUM_TEXTS(bpBillSpeTypeEnum, bpBillSpeTypeEnumToText, TextTobpBillSpeTypeEnum, None)

// 项目类型: the style, or engineering category.
enum class bpBillPrjStyleEnum {
    Substation = 0,
    CommunicationStation = 2,
    EarthElectrode = 3,
    OverheadLine = 10,
    CommunicationLine = 11,
    CableLine = 12,
    OpticalLine = 13,
    SubmarineCable = 14,
    DistributionCable = 15,
    CoalPlant = 20,
    GasPlant = 21,
    NuclearPlant = 30,
};
QD_ENUM_TEXTS(bpBillPrjStyleEnum, bpBillPrjStyleEnumToText, TextTobpBillPrjStyleEnum, Substation)

// 专业分组: the group of specialities that a renovation or maintenance project belongs to.
enum class SpecGroup {
    General = 0,
    CommunicationLine = 8,
    CableLine = 9,
    DistributionLine = 10,
    DistributionCable = 11,
    SubmarineCable = 12,
};
QD_ENUM_TEXTS(SpecGroup, SpecGroupToText, TextToSpecGroup, General)

// Who supplies a material.
enum class OfferTypeEnum {
    Owner = 1,
    Contractor = 2,
};
QD_ENUM_TEXTS(OfferTypeEnum, OfferTypeEnumToText, TextToOfferTypeEnum, Contractor)

enum class EquipTypeEnum {
    Ordinary = 0,
    Main = 1,
};
QD_ENUM_TEXTS(EquipTypeEnum, EquipTypeEnumToText, TextToEquipTypeEnum, Ordinary)

// A quota's concrete indicator.
enum class ConcreteUse {
    None = -1,
    Precast = 0,     // may be fair-faced
    CastInPlace = 1, // may have scaffolding and another concrete
};
QD_ENUM_TEXTS(ConcreteUse, ConcreteUseToText, TextToConcreteUse, None)

// Whether a quota pours concrete, so that the way of making the concrete can be chosen. Apart from the indicator: a
// quota of precast members may pour them or only set them. A quota read from a file that did not keep it takes it
// from its indicator.
enum class ConcreteWork {
    Unknown = -1,
    None = 0,
    Pours = 1,
};
QD_ENUM_TEXTS(ConcreteWork, ConcreteWorkToText, TextToConcreteWork, Unknown)

// The value is the number of decimals.
enum class bpPrecisionDigitEnum {
    Integer = 0,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
};
QD_ENUM_TEXTS(bpPrecisionDigitEnum, bpPrecisionDigitEnumToText, TextTobpPrecisionDigitEnum, Integer)

// The work that a fee table is for.
enum class bpReckonSpeTypeEnum {
    None = 0,
    Building = 1,
    Installation = 2,
    Line = 3,
    Removal = 4,
    DayWork = 6,
    BuildingClearing = 7,
    InstallationClearing = 8,
};
QD_ENUM_TEXTS(bpReckonSpeTypeEnum, bpReckonSpeTypeEnumToText, TextTobpReckonSpeTypeEnum, None)

// A class of work that is analysed, and given its fee table, as a whole.
enum class bpAnaysisType {
    None = 0,
    Building = 1,
    Installation = 2,
    Line = 3,
    BuildingDemolition = 4,
    InstallationDemolition = 5,
    LineDemolition = 6,
};
QD_ENUM_TEXTS(bpAnaysisType, bpAnaysisTypeToText, TextTobpAnaysisType, None)

// How a bill stands to the contract in a settlement.
enum class BillKind {
    Ordinary = 1,
    Unchanged = 2,
    Cancelled = 3,
    WithinTolerance = 4,
    Increased = 5,
    Decreased = 6,
    FixedTotal = 7,
    AgreedPrice = 8,
    CharacterChanged = 9,
    LabourAdjusted = 10,
    MaterialAdjusted = 11,
    MachineAdjusted = 12,
    ProvisionalAdjusted = 13,
    ContentChanged = 14,
    Replaced = 15,
};
QD_ENUM_TEXTS(BillKind, BillKindToText, TextToBillKind, Ordinary)

// The table that a cost record belongs to.
enum class CostRecordType {
    BuildingMeasures = 1,
    InstallationMeasures = 2,
    LineMeasures = 4,
    RemovalMeasures = 8,
    ProvisionalSum = 16,
    ProvisionalWork = 32,
    BuildingStatutory = 64,
    InstallationStatutory = 128,
    LineStatutory = 256,
    RemovalStatutory = 512,
    Claim = 1024,
    ContractorService = 2048,
    Other = 4096,
    SiteInstruction = 8192,
    Summary = 0x20000,
    Variation = 0x40000,
    Fee = 0x80000,
};
QD_ENUM_TEXTS(CostRecordType, CostRecordTypeToText, TextToCostRecordType, Fee)

// Every page of a project, the main pages first.
std::span<const bpBillItemTypeEnum> GetbpBillItemTypeEnumDefines();

bool IsMeasuresPage(bpBillItemTypeEnum type);
bool IsClearingPage(bpBillItemTypeEnum type);
// The main page of the trade of a measures or clearing page; any other page itself. The removal pages stay apart.
bpBillItemTypeEnum MainPageOf(bpBillItemTypeEnum type);
// The fee tables that suit the page.
bpReckonSpeTypeEnum ReckonTypeOf(bpBillItemTypeEnum type);
bpAnaysisType BILLAPI_GetAnaysisItemType(bool demolition, bpBillItemTypeEnum type);

// A quota of either kind.
inline bool IsRationKind(bpResTypeEnum kind)
{
    return kind == bpResTypeEnum::Ration || kind == bpResTypeEnum::CombinedRation;
}

} // namespace VrQdProjectLib
