// Consumption records (消耗量): what a bill, or a layer of a ration-priced project, is priced by.
#pragma once

#include "platform/model/resources.h"
#include "platform/model/rows.h"

namespace VrQdProjectLib {

enum class WastageOwner { None = 0, ItemLayer = 1, Bill = 2, Ration = 3, Material = 5, Equipment = 6 };

class IWastageManager final : public NodeList<IWastNode> {
public:
    WastageOwner GetOwnerType() const;

    const NodeSchema& GetSchema() const override;
};

// Its fields are those of WastageEditEnum.
class IWastNode : public PricedRow {
public:
    const IWastNode* AsConsumptionRecord() const final { return this; }

    IWastageManager* GetOwnerManager() const;
    // The record that this one is a sub-record of, or null. GetParent gives the owner, whatever it is.
    IWastNode* GetParentRecord() const;
    // At any depth; null for a record that a layer holds.
    IItemBillNode* GetBill() const;
    IItemLayerNode* GetItemLayer() const;
    // Its bill is locked.
    bool IsLocked() const;

    // A quota's main materials, or what a composite material or part is made of.
    IWastageManager& GetSubRecords() const { return subRecords_.Of(*this); }
    // The same, to read: a record that has none is not given an empty list by being read, which every later
    // recalculation would visit.
    const IWastageManager& ReadSubRecords() const { return subRecords_.View(); }
    bool HasSubRecords() const { return !subRecords_.IsEmpty(); }
    // A material or part that is priced by its sub-records.
    bool IsComposite() const;

    // "概算", "预算" or empty.
    const CString& GetCategory() const { return category_; }
    // Any of "调", "参" and "换".
    const CString& GetMarks() const;
    // The total for one unit, a quota's sub-records left out.
    double GetUnitPrice() const { return unitPrice_; }

    bool IsComputed(const Field& field) const override;
    void Enumerate(std::vector<IBillNode*>& nodes) const override;

protected:
    explicit IWastNode(bpResTypeEnum kind);
    static void Describe(SchemaBuilder& schema, EnumTexts kinds = {});

private:
    friend class Calculation;

    // A market price that equals the budget price follows it.
    void AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const override;

    RareText category_;
    RareList<IWastageManager> subRecords_;
    double unitPrice_ = 0;
};

// A quota (定额).
class IWastRatNode final : public IWastNode {
public:
    explicit IWastRatNode(bpResTypeEnum kind = bpResTypeEnum::Ration);

    const IWastRatNode* AsRation() const override { return this; }

    IWastRatRcjList& GetResources() const { return resources_; }
    IRatAdjustXsList& GetAdjustments() const { return adjustments_.Of(*this); }

    // The first applies to the whole quota. They come on top of the ticked adjustment items.
    double GetRationCoefficient() const { return rationCoefficient_; }
    double GetLabourCoefficient() const { return labourCoefficient_; }
    double GetMaterialCoefficient() const { return materialCoefficient_; }
    double GetMachineCoefficient() const { return machineCoefficient_; }
    // The whole quota's times that of the kind.
    double GetCoefficientOf(bpResTypeEnum kind) const;

    // For one unit, at budget prices, with all coefficients. The costs stored in these three fields count for a kind of
    // which the quota has no priced line.
    double GetLabourCost() const { return labourCost_; }
    double GetMaterialCost() const { return materialCost_; }
    double GetMachineCost() const { return machineCost_; }
    double GetBasePrice() const;
    // For one unit, before any coefficient or adjustment.
    double GetUnadjustedCost(bpResTypeEnum kind) const;

    ConcreteUse GetConcreteUse() const { return concreteUse_; }
    bool HasConcreteWork() const
    {
        return concreteWork_ == ConcreteWork::Unknown ? concreteUse_ != ConcreteUse::None
                                                      : concreteWork_ == ConcreteWork::Pours;
    }
    bool HasScaffolding() const { return scaffolding_; }
    bool IsPumped() const { return pumped_; }
    bool IsMixedOnSite() const { return mixedOnSite_; }
    bool IsFairFaced() const { return fairFaced_; }

    bool IsComputed(const Field& field) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class Calculation;

    bool HasPricedLine(bpResTypeEnum kind) const;
    double GetEnteredCost(bpResTypeEnum kind) const;

    mutable IWastRatRcjList resources_;
    RareList<IRatAdjustXsList> adjustments_;
    double rationCoefficient_ = 1, labourCoefficient_ = 1, materialCoefficient_ = 1, machineCoefficient_ = 1;
    double enteredLabour_ = 0, enteredMaterial_ = 0, enteredMachine_ = 0;
    ConcreteUse concreteUse_ = ConcreteUse::None;
    ConcreteWork concreteWork_ = ConcreteWork::Unknown;
    bool scaffolding_ = false;
    bool pumped_ = false;
    bool mixedOnSite_ = false;
    bool fairFaced_ = false;

    double labourCost_ = 0, materialCost_ = 0, machineCost_ = 0;
};

// A main material or an equipment: goods that are carried to the site and may come on reels.
class IWastGoodsNode : public IWastNode {
public:
    // Of one reel: the line weight times the make length.
    double GetWeight() const { return weight_; }

protected:
    using IWastNode::IWastNode;
    static void Describe(SchemaBuilder& schema);

private:
    double weight_ = 0;
};

// A main material (主材).
class IWastMatNode final : public IWastGoodsNode {
public:
    IWastMatNode() : IWastGoodsNode(bpResTypeEnum::MainMaterial) {}

    const NodeSchema& GetSchema() const override;
};

class IWastEquipNode : public IWastGoodsNode {
public:
    IWastEquipNode() : IWastGoodsNode(bpResTypeEnum::Equipment) {}

    // Laid like a wire, so that it has line-material data.
    bool IsLineMaterial() const { return lineMaterial_; }

    const NodeSchema& GetSchema() const override;

protected:
    static void Describe(SchemaBuilder& schema);

private:
    bool lineMaterial_ = false;
};

// A part (配件): the equipment of a maintenance project.
class IWastPartNode final : public IWastEquipNode {
public:
    const NodeSchema& GetSchema() const override;
};

// Labour, a material or a machine that stands on its own, as in day work.
class IWastRcjNode final : public IWastNode {
public:
    explicit IWastRcjNode(bpResTypeEnum kind = bpResTypeEnum::Labour) : IWastNode(kind) {}

    const NodeSchema& GetSchema() const override;
};

// A lump sum (一笔性费用). Its price is the field Price.
class IWastYiBiXingNode final : public IWastNode {
public:
    IWastYiBiXingNode() : IWastNode(bpResTypeEnum::LumpSum) {}

    const NodeSchema& GetSchema() const override;
};

// A line of text among the records.
class IWastAnnotateNode final : public IWastNode {
public:
    IWastAnnotateNode() : IWastNode(bpResTypeEnum::Annotation) {}

    const NodeSchema& GetSchema() const override;
};

// An empty record of that kind in the project's phase; equipment is a part in a maintenance project. Null for a kind
// that is no consumption.
std::unique_ptr<IWastNode> NewWastNode(bpResTypeEnum kind, const IBillProject* project);

} // namespace VrQdProjectLib
