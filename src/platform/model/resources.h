// Labour, materials and machines (人材机): the lines of a quota, their analysis and their shared prices.
#pragma once

#include "platform/model/node.h"

namespace VrQdProjectLib {

// Its fields are those of WastRcjEnum.
class ResourceRecord : public IBillNode {
public:
    // Labour, Material or Machine; among shared prices also MainMaterial or Equipment.
    bpResTypeEnum GetResType() const { return kind_; }
    const CString& GetCode() const { return code_.Get(); }
    const CString& GetName() const { return name_.Get(); }
    const CString& GetUnit() const { return unit_.Get(); }
    const CString& GetSpec() const;

    // For one unit of what holds the record: as entered, and after the quota's ticked adjustment items.
    double GetBaseConsumption() const { return consumption_; }
    virtual double GetConsumption() const { return consumption_; }

    // The budget price is the reference of the market price.
    double GetBudgetPrice() const { return PriceOf(&ResourceRecord::budgetPrice_); }
    double GetMarketPrice() const { return PriceOf(&ResourceRecord::marketPrice_); }
    double GetBudgetPriceWithTax() const { return PriceOf(&ResourceRecord::budgetPriceWithTax_); }
    double GetMarketPriceWithTax() const { return PriceOf(&ResourceRecord::marketPriceWithTax_); }
    bool HasPriceLink() const { return priceLink_; }
    // Also called the estimated-price flag.
    bool IsProvisional() const { return provisional_; }
    OfferTypeEnum GetSupplier() const { return supplier_; }

protected:
    using Price = double ResourceRecord::*;

    static void Describe(SchemaBuilder& schema);
    virtual double PriceOf(Price price) const { return this->*price; }

private:
    friend class Calculation;
    friend class IWastRatRcjRecord;

    // A price that is not given is the budget price.
    double GetGivenPrice(Price price) const;

    // Every line of the same resource repeats them.
    SharedText code_, name_, unit_;
    // The kind beside the figures, so that pricing a quota's lines reads few cache lines of each.
    bpResTypeEnum kind_ = bpResTypeEnum::Material;
    OfferTypeEnum supplier_ = OfferTypeEnum::Contractor;
    double consumption_ = 0;
    double budgetPrice_ = 0, marketPrice_ = 0, budgetPriceWithTax_ = 0, marketPriceWithTax_ = 0;
    bool priceLink_ = false;
    bool provisional_ = false;
};

// One of the resources that a line is split into, such as the cement of a concrete.
class IWastDisRecord final : public ResourceRecord {
public:
    IWastRatRcjRecord* GetParentRecord() const;
    // In the whole quota.
    double GetQuantity() const;

    const NodeSchema& GetSchema() const override;
};

class IWastDisList final : public NodeList<IWastDisRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

// A resource line of a quota.
class IWastRatRcjRecord final : public ResourceRecord {
public:
    IWastRatRcjRecord();

    IWastRatNode* GetRation() const;
    IWastDisList& GetSplitRecords() const { return splitRecords_.Of(*this); }
    bool IsComposite() const { return !splitRecords_.IsEmpty(); }
    // Bought ready-mixed: it has its own price, whatever it is split into.
    bool IsCommercialConcrete() const { return commercialConcrete_; }
    // Its prices are the sums over its split records.
    bool IsPricedBySplit() const { return IsComposite() && !commercialConcrete_; }
    // 未计价: the quota names it but leaves its price to a main material.
    bool IsUnpriced() const { return unpriced_; }

    double GetConsumption() const override { return adjustedConsumption_; }
    // In the whole quota, its coefficients included.
    double GetQuantity() const;

    bool IsComputed(const Field& field) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class Calculation;

    double PriceOf(Price price) const override;

    bool commercialConcrete_ = false;
    bool unpriced_ = false;
    RareList<IWastDisList> splitRecords_;
    double adjustedConsumption_ = 0;
};

class IWastRatRcjList final : public NodeList<IWastRatRcjRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

// The types of adjustment items.
inline constexpr std::u16string_view kAddingAdjustment = u"定额累加调整";
inline constexpr std::u16string_view kMultiplyingAdjustment = u"定额累乘调整";
inline constexpr std::u16string_view kResourceAdjustment = u"人材机调整";

// A condition of the quota book and the coefficients that apply under it. Its fields are those of RatAdjustXsEnum.
class IRatAdjustXsItem final : public IBillNode {
public:
    bool IsTicked() const { return ticked_; }
    const CString& GetCondition() const { return condition_; }
    const CString& GetType() const { return type_; }
    // Expressions; one of these three that is empty, 0 or faulty counts as 1.
    const CString& GetLabour() const { return labour_; }
    const CString& GetMaterial() const { return material_; }
    const CString& GetMachine() const { return machine_; }
    // A resource adjustment multiplies the lines with these codes, or replaces their consumption when it names 数量.
    const CString& GetConsumption() const { return consumption_; }
    const CString& GetResourceCodes() const { return resourceCodes_; }

    const NodeSchema& GetSchema() const override;

private:
    bool ticked_ = false;
    CString condition_, type_, labour_, material_, machine_, consumption_, resourceCodes_;
};

struct ResourceFactors {
    double labour = 1;
    double material = 1;
    double machine = 1;

    double Of(bpResTypeEnum kind) const;
};

class IRatAdjustXsList final : public NodeList<IRatAdjustXsItem> {
public:
    // The ticked adding and multiplying items, combined in list order.
    ResourceFactors GetCombinedFactors() const;
    // A line's consumption after the ticked resource adjustments.
    double AdjustResource(const CString& code, double consumption) const;

    const NodeSchema& GetSchema() const override;
};

// Rows of the resource analysis (材机分析). Their fields are those of AnalysisRcjEnum.
class IAnalysisRcjNode final : public ResourceRecord {
public:
    bool IsExcluded() const { return excluded_; }

    const NodeSchema& GetSchema() const override;

private:
    bool excluded_ = false;
};

class IAnalysisRcjDisNode final : public ResourceRecord {
public:
    const NodeSchema& GetSchema() const override;
};

// The one market price of a resource within a category, which is the text of a page.
class ISharePriceRecord final : public ResourceRecord {
public:
    const CString& GetCategory() const { return category_; }

    const NodeSchema& GetSchema() const override;

private:
    CString category_;
};

class IAnalysisRcjList final : public NodeList<IAnalysisRcjNode> {
public:
    const NodeSchema& GetSchema() const override;
};

class IAnalysisRcjDisList final : public NodeList<IAnalysisRcjDisNode> {
public:
    const NodeSchema& GetSchema() const override;
};

class ISharePriceList final : public NodeList<ISharePriceRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

} // namespace VrQdProjectLib
