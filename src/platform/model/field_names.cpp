/*
 * Ties the enumerators of each field enumeration to their Chinese texts through overloads of
 * TextsOf. The argument's type alone picks the table, and its value is not read. A row pairs one
 * enumerator with one text; an enumerator may stand in several rows, but no text stands twice in a
 * table, so a text leads back to one field there. None has no row in these tables. Since the text
 * is the field's identity, a text that several tables share has to stay the same, character for
 * character, in all of them.
 */
#include "platform/model/field_names.h"

namespace VrQdProjectLib {

// The layer's own words are easy to mix up: 编码 is Number here but Code in WastageEditEnum, while
// 代码 is the Code that formulas use. Name, Total and Demolition have two texts each, so 综合合价 and 合价
// stand for one field.
EnumTexts TextsOf(ItemLayerNodeEnum)
{
    using enum ItemLayerNodeEnum;
    // The using declaration ends with the function, so bare names such as Name or Code can mean
    // another enumeration's field in the next overload without clashing.
    static constexpr EnumText kTexts[] = {
        {Name, u"名称"},
        {Name, u"项目名称"},
        {Unit, u"单位"},
        {Quantity, u"数量"},
        {ReleasedBills, u"发布清单"},
        {ContractBills, u"合同清单"},
        {Formula, u"计算式"},
        {Total, u"综合合价"},
        {Total, u"合价"},
        {FeeBase, u"取费基数"},
        {Rate, u"费率"},
        {Remark, u"备注"},
        {AdjustReason, u"调整依据"},
        {CostAssignment, u"费用归属"},
        {ColorSign, u"标记"},
        {FeeTableName, u"取费表名称"},
        {Code, u"代码"},
        {Demolition, u"拆除项目"},
        {Demolition, u"拆除"},
        {Number, u"编码"},
        {Serial, u"序号"},
        {FeeTable, u"取费表"},
        {Increment, u"增减量"},
        {Fixed, u"固定"},
        {FixedLevel, u"固定层级"},
        {Group, u"分组"},
        {NumberingScope, u"编号范围"},
    };
    // The array is static, so it outlives the call and a result that refers to its rows stays
    // valid.
    return kTexts;
}

// Serves bills and consumption records, and from Phase on also item layers and purchased records.
// A text changed in that last group therefore changes a column for all of these.
EnumTexts TextsOf(WastageEditEnum)
{
    using enum WastageEditEnum;
    // Some texts differ by a single character and are still separate fields: 混凝土类别 is Concrete and
    // 混凝土类型 is ConcreteType. 费用类型 and 定额类型, on the other hand, both belong to FeeType. Rows name
    // their enumerator, so their order need not follow the numbers: ConcreteWork, 70, stands
    // between 45 and 46.
    static constexpr EnumText kTexts[] = {
        {Code, u"编码"},
        {Characters, u"项目特征"},
        {Name, u"名称"},
        {Name, u"项目名称"},
        {Spec, u"规格型号"},
        {Unit, u"单位"},
        {Price, u"单价"},
        {Quantity, u"数量"},
        {Formula, u"计算式"},
        {LabourCost, u"人工费"},
        {MaterialCost, u"材料费"},
        {MachineCost, u"机械费"},
        {UnitPrice, u"综合单价"},
        {QuantityValue, u"工程量"},
        {Total, u"综合合价"},
        {Total, u"合价"},
        {BudgetPrice, u"预算价"},
        {MarketPrice, u"市场价"},
        {BudgetPriceWithTax, u"含税预算价"},
        {MarketPriceWithTax, u"含税市场价"},
        {FeeTableName, u"取费表名称"},
        {Remark, u"备注"},
        {WorkText, u"工作内容"},
        {RuleText, u"计算规则"},
        {Locked, u"锁定"},
        {ColorSign, u"标记"},
        {Provisional, u"暂估价"},
        {Demolition, u"拆除项目"},
        {Demolition, u"拆除"},
        {SequenceCode, u"顺序码"},
        {Annotation, u"批注"},
        {Kind, u"类型"},
        {Category, u"定额类别"},
        {BasePrice, u"基价"},
        {Deleted, u"删除"},
        {Added, u"新增"},
        {AdjustReason, u"调整依据"},
        {MainMaterialCost, u"主材费"},
        {EquipmentCost, u"设备费"},
        {Scaffolding, u"脚手架"},
        {RationCoefficient, u"定额系数"},
        {LabourCoefficient, u"人工系数"},
        {MaterialCoefficient, u"材料系数"},
        {MachineCoefficient, u"机械系数"},
        {Concrete, u"混凝土类别"},
        {ConcreteWork, u"浇制混凝土"},
        {Pumped, u"泵车浇制"},
        {MixedOnSite, u"现场制备"},
        {FairFaced, u"清水混凝土"},
        {Supplier, u"供货方"},
        {FeeType, u"费用类型"},
        {FeeType, u"定额类型"},
        {LossRate, u"损耗率(%)"},
        {UnitWeight, u"单重"},
        {TransportType, u"运输类型"},
        {LossQuantity, u"损耗量"},
        {ConcreteType, u"混凝土类型"},
        {Weight, u"重量"},
        {LineWeight, u"线重"},
        {MakeLength, u"制造长度"},
        {SectionArea, u"截面积"},
        {LineMaterial, u"线材设备"},
        {PieceWeight, u"每件重"},
        {OuterRadius, u"外径"},
        {EquipType, u"设备类型"},
        {FreightRate, u"运杂费率(%)"},
        {Supervised, u"监造物料"},
        {Freight, u"运杂费"},
        {PriceLink, u"价格联动"},
        {Increment, u"增减量"},
        {ContractFormula, u"合同计算式"},
        {ContractQuantity, u"合同工程量"},
        {SettlementPrice, u"结算市场价"},
        {SettlementPriceWithTax, u"含税结算市场价"},
        {PriceWithTax, u"含税单价"},
        {MultiFormula, u"多行计算式"},
        {Phase, u"阶段"},
        {Id, u"标识"},
        {Released, u"已发布"},
        {ReleaseImported, u"发布导入"},
        {LibraryName, u"资源库"},
        {LibraryCode, u"资源编码"},
        {UserDefined, u"自定义"},
        {AutoStat, u"自动统计"},
        {Marks, u"调整标记"},
        {FullCode, u"清单编码"},
        {SettlementKind, u"结算类型"},
        {Repriced, u"重新组价"},
        {RepricedQuantity, u"重新组价数量"},
        {PricingQuantity, u"组价数量"},
    };
    return kTexts;
}

// Category has the text 价格类别 here and 定额类别 in WastageEditEnum. Enumerators with the same name are
// thus not always the same field; compare the texts.
EnumTexts TextsOf(WastRcjEnum)
{
    using enum WastRcjEnum;
    // 商品混凝土 and its short form 商品砼 both stand for CommercialConcrete. 原市场价 contains 市场价 but is a
    // field of its own, so a text has to be compared whole and not by a part of it.
    static constexpr EnumText kTexts[] = {
        {Code, u"编码"},
        {Name, u"名称"},
        {Kind, u"类型"},
        {Spec, u"规格型号"},
        {Unit, u"单位"},
        {Consumption, u"消耗量"},
        {BudgetPrice, u"预算价"},
        {MarketPrice, u"市场价"},
        {BudgetPriceWithTax, u"含税预算价"},
        {MarketPriceWithTax, u"含税市场价"},
        {CommercialConcrete, u"商品混凝土"},
        {CommercialConcrete, u"商品砼"},
        {Supplier, u"供货方"},
        {Quantity, u"数量"},
        {Total, u"合价"},
        {PreviousPrice, u"原市场价"},
        {PreviousPriceWithTax, u"原含税市场价"},
        {Provisional, u"暂估价"},
        {Unpriced, u"未计价"},
        {AdjustedConsumption, u"调整后消耗量"},
        {PriceLink, u"价格联动"},
        {Category, u"价格类别"},
    };
    return kTexts;
}

// Apart from 消耗量 and 不分析, these texts also stand in the table of WastageEditEnum, though with
// other numbers: 规格型号 is 3 here and 4 there. A number must not be carried from one enumeration to
// the other; the text can be.
EnumTexts TextsOf(AnalysisRcjEnum)
{
    using enum AnalysisRcjEnum;
    static constexpr EnumText kTexts[] = {
        {Code, u"编码"},
        {Name, u"名称"},
        {Spec, u"规格型号"},
        {Unit, u"单位"},
        {Consumption, u"消耗量"},
        {BudgetPrice, u"预算价"},
        {MarketPrice, u"市场价"},
        {BudgetPriceWithTax, u"含税预算价"},
        {MarketPriceWithTax, u"含税市场价"},
        {Kind, u"类型"},
        {Provisional, u"暂估价"},
        {PriceLink, u"价格联动"},
        {Excluded, u"不分析"},
        {Supplier, u"供货方"},
        {TransportType, u"运输类型"},
    };
    return kTexts;
}

// Ticked has a text of four spaces, the caption of its column. The spaces are the key, so trimming
// the text or changing their number gives a different key.
EnumTexts TextsOf(RatAdjustXsEnum)
{
    using enum RatAdjustXsEnum;
    static constexpr EnumText kTexts[] = {
        {Ticked, u"    "},   {Condition, u"调整条件"}, {Type, u"调整类型"},      {Labour, u"人工"},
        {Material, u"材料"}, {Machine, u"机械"},       {Consumption, u"消耗量"}, {ResourceCodes, u"人材机编号"},
    };
    return kTexts;
}

// BillDetailRecord::Describe takes Serial from this enumeration for work contents too. That works
// because 序号 is also the text of BillContentEnum::Serial, so the two rows have to stay alike.
EnumTexts TextsOf(BillCharEnum)
{
    using enum BillCharEnum;
    static constexpr EnumText kTexts[] = {
        {Serial, u"序号"},
        {Name, u"特征名称"},
        {Value, u"特征值"},
        {StatMark, u"统计标记"},
    };
    return kTexts;
}

// 工程内容 and 名称 are two texts of the one Name field, which IBillContRecord stores under its own tag
// in the schema.
EnumTexts TextsOf(BillContentEnum)
{
    using enum BillContentEnum;
    static constexpr EnumText kTexts[] = {
        {Serial, u"序号"}, {Name, u"工程内容"}, {Name, u"名称"}, {Unit, u"单位"}, {Quantity, u"数量"},
    };
    return kTexts;
}

// The component and the main material each have a number and a name, so the texts carry the prefix
// 组件 or 主材. A bare 名称 or 编号 is no text of this table.
EnumTexts TextsOf(StatSourceEnum)
{
    using enum StatSourceEnum;
    static constexpr EnumText kTexts[] = {
        {ComponentType, u"组件类型"},  {ComponentNumber, u"组件编号"}, {ComponentName, u"组件名称"},
        {MaterialNumber, u"主材编号"}, {MaterialName, u"主材名称"},    {Quantity, u"数量"},
    };
    return kTexts;
}

// 数量计算式 and 计算式 are rows of two enumerators, BatchFormula and Formula, and not two texts of one.
// Total is the field with two texts here.
EnumTexts TextsOf(JgMatAndYgEquipEnum)
{
    using enum JgMatAndYgEquipEnum;
    static constexpr EnumText kTexts[] = {
        {Code, u"编码"},
        {Name, u"名称"},
        {Unit, u"单位"},
        {Type, u"类别"},
        {Quantity, u"数量"},
        {BatchFormula, u"数量计算式"},
        {Formula, u"计算式"},
        {LossRate, u"损耗率(%)"},
        {FreightRate, u"运杂费率(%)"},
        {BudgetPrice, u"预算价"},
        {MarketPrice, u"市场价"},
        {BudgetPriceWithTax, u"含税预算价"},
        {MarketPriceWithTax, u"含税市场价"},
        {Supplier, u"供货方"},
        {Spec, u"规格型号"},
        {Provisional, u"暂估价"},
        {Speciality, u"专业类型"},
        {Supervised, u"监造物料"},
        {UnitWeight, u"单重"},
        {Freight, u"运杂费"},
        {Total, u"综合合价"},
        {Total, u"合价"},
        {Remark, u"备注"},
        {Serial, u"序号"},
    };
    return kTexts;
}

// Name and Base have two texts each. 取费基数 is also the text of ItemLayerNodeEnum::FeeBase, so that
// column serves layers and cost records alike, whereas 取费基础 occurs only here.
EnumTexts TextsOf(CostRecordEnum)
{
    using enum CostRecordEnum;
    static constexpr EnumText kTexts[] = {
        {Serial, u"序号"},         {Code, u"代码"},
        {Name, u"费用名称"},       {Name, u"名称"},
        {Base, u"取费基础"},       {Base, u"取费基数"},
        {Rate, u"费率"},           {Amount, u"金额"},
        {Mark, u"类别标记"},       {AdjustReason, u"调整依据"},
        {RecordType, u"记录类型"}, {AmountChange, u"金额增减"},
        {Key, u"关键字"},          {TableType, u"取费专业"},
        {FeeTable, u"取费表"},     {WorkClass, u"工程类别"},
    };
    return kTexts;
}

// The texts do not follow the enumerators' names: Name is 运输类型 and not 名称, and Remark is 说明 and
// not 备注. 运输类型 is also the text of WastageEditEnum::TransportType, while Kind is 运输类别, one
// character away.
EnumTexts TextsOf(TrafficSetEnum)
{
    using enum TrafficSetEnum;
    static constexpr EnumText kTexts[] = {
        {Code, u"编码"},
        {Remark, u"说明"},
        {Name, u"运输类型"},
        {Kind, u"运输类别"},
        {WeightFactor, u"重量系数"},
        {ManualDistance, u"人力运距"},
        {ManualShare, u"人力运量"},
        {TruckDistance, u"汽车运距"},
        {TruckLoadingShare, u"汽车装卸量"},
        {TruckShare, u"汽车运量"},
        {TractorDistance, u"拖拉机运距"},
        {TractorShare, u"拖拉机运量"},
        {TractorLoadingShare, u"拖拉机装卸量"},
        {ShipDistance, u"船舶运距"},
        {ShipShare, u"船舶运量"},
        {ShipLoadingShare, u"船舶装卸量"},
        {CableShipDistance, u"海缆船舶运距"},
        {CablewayDistance, u"索道运距"},
        {Fixed, u"固定"},
    };
    return kTexts;
}

// The enumerators are terrains and not properties of a record, so each text is the plain name of a
// terrain. ZhDxBlSetEnum builds its texts from the same names with an ending, as 丘陵 gives 丘陵系数 and
// 丘陵比例.
EnumTexts TextsOf(XlDxRateSetEnum)
{
    using enum XlDxRateSetEnum;
    static constexpr EnumText kTexts[] = {
        {Plain, u"平地"},  {Hills, u"丘陵"},         {Swamp, u"泥沼"},  {Mountains, u"山地"},
        {Rivers, u"河网"}, {HighMountains, u"高山"}, {Ridges, u"峻岭"}, {Desert, u"沙漠"},
    };
    return kTexts;
}

// Seven terrains have an increase and a ratio; 平地 has neither. The ratio's number is the
// increase's plus 7, as 4 and 11 for hills or 10 and 17 for desert. The order is not that of
// XlDxRateSetEnum, where swamp comes before mountains, so the numbers of the two cannot be
// converted by an offset.
EnumTexts TextsOf(ZhDxBlSetEnum)
{
    using enum ZhDxBlSetEnum;
    static constexpr EnumText kTexts[] = {
        {Serial, u"序号"},
        {Name, u"名称"},
        {Name, u"项目名称"},
        {RationCodes, u"定额范围"},
        {HillsIncrease, u"丘陵系数"},
        {MountainsIncrease, u"山地系数"},
        {HighMountainsIncrease, u"高山系数"},
        {SwampIncrease, u"泥沼系数"},
        {RiversIncrease, u"河网系数"},
        {RidgesIncrease, u"峻岭系数"},
        {DesertIncrease, u"沙漠系数"},
        {HillsRatio, u"丘陵比例"},
        {MountainsRatio, u"山地比例"},
        {HighMountainsRatio, u"高山比例"},
        {SwampRatio, u"泥沼比例"},
        {RiversRatio, u"河网比例"},
        {RidgesRatio, u"峻岭比例"},
        {DesertRatio, u"沙漠比例"},
        {CompositeIncrease, u"综合增加系数"},
    };
    return kTexts;
}

// Unit is 计量单位 here and not the 单位 of the other tables, so the two texts do not reach each other's
// field. TotalDigits has the number 100, apart from the other digits at 2 to 6, so a loop over
// consecutive numbers would miss it.
EnumTexts TextsOf(PrecisionRecordSetEnum)
{
    using enum PrecisionRecordSetEnum;
    static constexpr EnumText kTexts[] = {
        {Unit, u"计量单位"},
        {BillDigits, u"清单工程量精度"},
        {RationDigits, u"定额数量精度"},
        {MaterialDigits, u"主材数量精度"},
        {EquipmentDigits, u"设备数量精度"},
        {LossDigits, u"损耗量精度"},
        {TotalDigits, u"合价精度"},
        {Fixed, u"固定"},
    };
    return kTexts;
}

} // namespace VrQdProjectLib
