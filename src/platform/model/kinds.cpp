/*
 * Supplies the display texts of the model's enums and classifies the pages of a project. Each
 * TextsOf overload is chosen by the type of its unnamed argument, whose value is ignored, and
 * returns a table with static storage, so the result stays usable after the call. The functions at
 * the end map a page to its main page, its fee tables and its class of analysis, and the last of
 * them builds on MainPageOf. A new enum value needs an entry in its table, and a new page also
 * needs a place in the list of pages and in the mappings.
 */
#include "platform/model/kinds.h"

namespace VrQdProjectLib {

// The entries are single trades. None has no entry, and neither has a combination such as Building
// with Installation, 3.
EnumTexts TextsOf(ProjectTradeTypeEnum)
{
    using enum ProjectTradeTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Building, u"建筑"},
        {Installation, u"安装"},
        {Line, u"线路"},
        {Removal, u"拆除"},
    };
    return kTexts;
}

// Entries follow the numeric values, not the order in which GetbpBillItemTypeEnumDefines lists the
// pages. None has no entry.
EnumTexts TextsOf(bpBillItemTypeEnum)
{
    using enum bpBillItemTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Line, u"线路工程"},
        {BuildingClearing, u"余物清理建筑"},
        {InstallationClearing, u"余物清理安装"},
        {LineClearing, u"余物清理线路"},
        {RemovalMeasures, u"拆除措施项目二"},
        {Building, u"变电建筑"},
        {LineMeasures, u"线路措施项目二"},
        {Installation, u"变电安装"},
        {Removal, u"拆除工程"},
        {BuildingMeasures, u"建筑措施项目二"},
        {DayWork, u"计日工"},
        {InstallationMeasures, u"安装措施项目二"},
    };
    return kTexts;
}

// These texts end in 一 for the measures tables, while the measures pages above end in 二. The
// enumerators share names but not values: BuildingMeasures is 1 here and 4096 as a page.
EnumTexts TextsOf(bpBillItemCostTypeEnum)
{
    using enum bpBillItemCostTypeEnum;
    static constexpr EnumText kTexts[] = {
        {BuildingMeasures, u"建筑措施项目一"},
        {InstallationMeasures, u"安装措施项目一"},
        {BuildingStatutory, u"建筑规费"},
        {InstallationStatutory, u"安装规费"},
    };
    return kTexts;
}

// Ration is 0, so a zero value is a real kind here. The absent kind is -1 and has no entry.
EnumTexts TextsOf(bpResTypeEnum)
{
    using enum bpResTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Ration, u"定额"},
        {MainMaterial, u"主材"},
        {Labour, u"人工"},
        {Material, u"材料"},
        {Machine, u"机械"},
        {Equipment, u"设备"},
        {PurchasedMaterial, u"采购材料"},
        {Resources, u"人材机"},
        {Bill, u"清单"},
        {CombinedRation, u"综合定额"},
        {PurchasedEquipment, u"采购设备"},
        {BillGuide, u"清单指引"},
        {LumpSum, u"一笔性费用"},
        {Annotation, u"注解"},
    };
    return kTexts;
}

// The text of Tender is also that of AnyTender in bpProjectType, so a text identifies a value only
// together with its enum.
EnumTexts TextsOf(bpPhaseTypeEnum)
{
    using enum bpPhaseTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Tender, u"招投标"},
        {Settlement, u"结算"},
        {Audit, u"审核"},
        {WorksBudget, u"建安预算"},
        {FullScopeBudget, u"全口径预算"},
    };
    return kTexts;
}

EnumTexts TextsOf(bpProjectQuality)
{
    using enum bpProjectQuality;
    static constexpr EnumText kTexts[] = {
        {NewBuild, u""},
        {Renovation, u"技改"},
        {Maintenance, u"检修"},
    };
    return kTexts;
}

// AnyTender has an entry of its own beside the three stages that it stands for.
EnumTexts TextsOf(bpProjectType)
{
    using enum bpProjectType;
    static constexpr EnumText kTexts[] = {
        {BillOfQuantities, u"工程量清单"},
        {TenderCeiling, u"招标控制价"},
        {Bid, u"投标报价"},
        {FinalAccount, u"竣工结算"},
        {DrawingBudget, u"施工图预算"},
        {AuditedAccount, u"结算审核"},
        {AnyTender, u"招投标"},
    };
    return kTexts;
}

// Zero means Line here, not an absent speciality, which is -1 and has no entry.
EnumTexts TextsOf(bpBillSpeTypeEnum)
{
    using enum bpBillSpeTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Line, u"线路"},
        {Substation, u"变电"},
        {PowerPlant, u"发电"},
        {Nuclear, u"核电"},
    };
    return kTexts;
}

// There is no None among the styles, and each of them has an entry.
EnumTexts TextsOf(bpBillPrjStyleEnum)
{
    using enum bpBillPrjStyleEnum;
    static constexpr EnumText kTexts[] = {
        {Substation, u"变电站"},     {CommunicationStation, u"通信站"}, {EarthElectrode, u"接地极极址"},
        {OverheadLine, u"架空线路"}, {CommunicationLine, u"通信线路"},  {CableLine, u"电缆线路"},
        {OpticalLine, u"光缆线路"},  {SubmarineCable, u"海底电缆"},     {DistributionCable, u"配电电缆"},
        {CoalPlant, u"燃煤电厂"},    {GasPlant, u"燃气电厂"},           {NuclearPlant, u"核电厂"},
    };
    return kTexts;
}

// Several texts match those of the styles, but the numbers differ: 12 is SubmarineCable here and
// CableLine there. Convert by name, never by number.
EnumTexts TextsOf(SpecGroup)
{
    using enum SpecGroup;
    static constexpr EnumText kTexts[] = {
        {General, u"通用"},
        {CommunicationLine, u"通信线路"},
        {CableLine, u"电缆线路"},
        {DistributionLine, u"配电线路"},
        {DistributionCable, u"配电电缆"},
        {SubmarineCable, u"海底电缆"},
    };
    return kTexts;
}

// The values begin at 1, so a zero has no text.
EnumTexts TextsOf(OfferTypeEnum)
{
    using enum OfferTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Owner, u"甲供"},
        {Contractor, u"乙供"},
    };
    return kTexts;
}

EnumTexts TextsOf(EquipTypeEnum)
{
    using enum EquipTypeEnum;
    static constexpr EnumText kTexts[] = {
        {Ordinary, u"普通设备"},
        {Main, u"主要设备"},
    };
    return kTexts;
}

// Unlike in most tables above, None has a text here, and zero is Precast.
EnumTexts TextsOf(ConcreteUse)
{
    using enum ConcreteUse;
    static constexpr EnumText kTexts[] = {
        {None, u"无"},
        {Precast, u"预制"},
        {CastInPlace, u"现浇"},
    };
    return kTexts;
}

// Unknown and None are different answers with different texts: the first leaves the question open,
// the second says that nothing is poured.
EnumTexts TextsOf(ConcreteWork)
{
    using enum ConcreteWork;
    static constexpr EnumText kTexts[] = {
        {Unknown, u"未知"},
        {None, u"不浇制"},
        {Pours, u"浇制"},
    };
    return kTexts;
}

EnumTexts TextsOf(bpPrecisionDigitEnum)
{
    using enum bpPrecisionDigitEnum;
    static constexpr EnumText kTexts[] = {
        {Integer, u"整数"}, {One, u"1位小数"},  {Two, u"2位小数"}, {Three, u"3位小数"},
        {Four, u"4位小数"}, {Five, u"5位小数"}, {Six, u"6位小数"},
    };
    return kTexts;
}

// None is listed as the general choice, 通用. The clearing texts are worded differently from those
// of the pages, so the two tables cannot stand in for each other.
EnumTexts TextsOf(bpReckonSpeTypeEnum)
{
    using enum bpReckonSpeTypeEnum;
    static constexpr EnumText kTexts[] = {
        {None, u"通用"},    {Building, u"建筑"},  {Installation, u"安装"},         {Line, u"线路"},
        {Removal, u"拆除"}, {DayWork, u"计日工"}, {BuildingClearing, u"建筑清理"}, {InstallationClearing, u"安装清理"},
    };
    return kTexts;
}

EnumTexts TextsOf(bpAnaysisType)
{
    using enum bpAnaysisType;
    static constexpr EnumText kTexts[] = {
        {None, u"无"},
        {Building, u"建筑"},
        {Installation, u"安装"},
        {Line, u"线路"},
        {BuildingDemolition, u"建筑拆除"},
        {InstallationDemolition, u"安装拆除"},
        {LineDemolition, u"线路拆除"},
    };
    return kTexts;
}

// Values run from 1 to 15 without a gap, and each has an entry. Zero is not a kind.
EnumTexts TextsOf(BillKind)
{
    using enum BillKind;
    static constexpr EnumText kTexts[] = {
        {Ordinary, u"普通"},
        {Unchanged, u"无变化"},
        {Cancelled, u"取消"},
        {WithinTolerance, u"量差范围内"},
        {Increased, u"量增超限"},
        {Decreased, u"量减超限"},
        {FixedTotal, u"总价包干"},
        {AgreedPrice, u"协议单价"},
        {CharacterChanged, u"特征变更"},
        {LabourAdjusted, u"人工调差"},
        {MaterialAdjusted, u"材料调差"},
        {MachineAdjusted, u"机械调差"},
        {ProvisionalAdjusted, u"暂估价调差"},
        {ContentChanged, u"内容变更"},
        {Replaced, u"替换"},
    };
    return kTexts;
}

// Each value is a separate bit. The building and installation entries for measures and statutory
// costs have the same numbers as in bpBillItemCostTypeEnum (1, 2, 64 and 128), but the measures
// texts differ between the two tables.
EnumTexts TextsOf(CostRecordType)
{
    using enum CostRecordType;
    static constexpr EnumText kTexts[] = {
        {BuildingMeasures, u"建筑措施费"},
        {InstallationMeasures, u"安装措施费"},
        {LineMeasures, u"线路措施费"},
        {RemovalMeasures, u"拆除措施费"},
        {ProvisionalSum, u"暂列金额"},
        {ProvisionalWork, u"专业工程暂估价"},
        {BuildingStatutory, u"建筑规费"},
        {InstallationStatutory, u"安装规费"},
        {LineStatutory, u"线路规费"},
        {RemovalStatutory, u"拆除规费"},
        {Claim, u"索赔"},
        {ContractorService, u"总承包服务费"},
        {Other, u"其他费用"},
        {SiteInstruction, u"现场签证"},
        {Summary, u"汇总"},
        {Variation, u"变更"},
        {Fee, u"取费"},
    };
    return kTexts;
}

// None is left out, so a loop over the result meets only real pages. The span refers to the static
// array and needs no copy.
std::span<const bpBillItemTypeEnum> GetbpBillItemTypeEnumDefines()
{
    using enum bpBillItemTypeEnum;
    static constexpr bpBillItemTypeEnum kPages[] = {
        Building,         Installation,         Line,         Removal,
        BuildingClearing, InstallationClearing, LineClearing, DayWork,
        BuildingMeasures, InstallationMeasures, LineMeasures, RemovalMeasures};
    return kPages;
}

// Compares whole values and tests no bits: BuildingMeasures combined with LineMeasures, 4224, is
// not a measures page.
bool IsMeasuresPage(bpBillItemTypeEnum type)
{
    using enum bpBillItemTypeEnum;
    return type == BuildingMeasures || type == InstallationMeasures || type == LineMeasures || type == RemovalMeasures;
}

// Removal has no clearing page, so three comparisons are enough.
bool IsClearingPage(bpBillItemTypeEnum type)
{
    using enum bpBillItemTypeEnum;
    return type == BuildingClearing || type == InstallationClearing || type == LineClearing;
}

bpBillItemTypeEnum MainPageOf(bpBillItemTypeEnum type)
{
    using enum bpBillItemTypeEnum;
    switch (type) {
    case BuildingClearing:
    case BuildingMeasures: return Building;
    case InstallationClearing:
    case InstallationMeasures: return Installation;
    case LineClearing:
    case LineMeasures: return Line;
    // Main pages, both removal pages, day work and None come back unchanged, so applying the
    // function twice gives the same result as once.
    default: return type;
    }
}

// Does not go through MainPageOf, because clearing pages need other fee tables than their trade.
// LineClearing has the main page Line but takes the Removal tables, and the other two clearing
// pages have types of their own.
bpReckonSpeTypeEnum ReckonTypeOf(bpBillItemTypeEnum type)
{
    using enum bpBillItemTypeEnum;
    switch (type) {
    case Building:
    case BuildingMeasures: return bpReckonSpeTypeEnum::Building;
    case Installation:
    case InstallationMeasures: return bpReckonSpeTypeEnum::Installation;
    case Line:
    case LineMeasures: return bpReckonSpeTypeEnum::Line;
    case LineClearing:
    case Removal:
    case RemovalMeasures: return bpReckonSpeTypeEnum::Removal;
    case BuildingClearing: return bpReckonSpeTypeEnum::BuildingClearing;
    case InstallationClearing: return bpReckonSpeTypeEnum::InstallationClearing;
    case DayWork: return bpReckonSpeTypeEnum::DayWork;
    default: return bpReckonSpeTypeEnum::None;
    }
}

bpAnaysisType BILLAPI_GetAnaysisItemType(bool demolition, bpBillItemTypeEnum type)
{
    using enum bpAnaysisType;
    // Measures and clearing pages are first reduced to their trade, so BuildingClearing with
    // demolition set gives BuildingDemolition.
    switch (MainPageOf(type)) {
    case bpBillItemTypeEnum::Building: return demolition ? BuildingDemolition : Building;
    case bpBillItemTypeEnum::Installation: return demolition ? InstallationDemolition : Installation;
    case bpBillItemTypeEnum::Line: return demolition ? LineDemolition : Line;
    // The removal pages and day work end here, whatever the demolition flag says.
    default: return None;
    }
}

} // namespace VrQdProjectLib
