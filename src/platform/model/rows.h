// What layers, bills, consumption records and purchased records have in common.
#pragma once

#include "platform/model/node.h"

#include <array>

namespace VrQdProjectLib {

// Names of properties that more than one part of the program uses.
namespace Property {
inline constexpr std::u16string_view kTypedFormula = u"bds";
inline constexpr std::u16string_view kAdjustReason = u"adjustreason";
inline constexpr std::u16string_view kDeleteState = u"DeleteState";
inline constexpr std::u16string_view kPhase = u"phasetype";
inline constexpr std::u16string_view kWorkContent = u"workcontent";
inline constexpr std::u16string_view kTowerBase = u"isTowerBase";
inline constexpr std::u16string_view kContractFeeTable = u"OrigiOutlayID";
inline constexpr std::u16string_view kCalculationImport = u"iscalcimport";
inline constexpr std::u16string_view kLineWeight = u"lineweight";
inline constexpr std::u16string_view kMakeLength = u"makelength";
inline constexpr std::u16string_view kSectionArea = u"sectionarea";
inline constexpr std::u16string_view kOuterRadius = u"outradius";
inline constexpr std::u16string_view kPieceWeight = u"everyweight";
} // namespace Property

// Red in the lowest byte. White is no mark.
inline constexpr std::uint32_t kNoColorSign = 0xFFFFFF;

// What a total is made of. The fee tables take these as their variables (docs/calculation.md).
enum class CostPart {
    Labour,
    Material,
    Machine,
    PriceDifference,
    MainMaterial,
    OwnerMaterial,
    Equipment,
    LumpSum,
    Scaffolding,
    WithoutFees,
};

struct Costs {
    static constexpr int kCount = static_cast<int>(CostPart::WithoutFees) + 1;

    double operator[](CostPart part) const { return parts[static_cast<int>(part)]; }
    double& operator[](CostPart part) { return parts[static_cast<int>(part)]; }

    std::array<double, kCount> parts{};
};

// A record that an audit revision can point at, and that a released bill of quantities can protect.
class TrackedNode : public IBillNode {
public:
    // Never the same for two nodes, of whatever project, and kept in the file.
    std::int64_t GetId() const { return id_; }

    // The two release flags, and whether either is set.
    bool IsReleased() const { return released_; }
    bool IsReleaseImported() const { return releaseImported_; }
    bool HasReleaseFlag() const { return released_ || releaseImported_; }

protected:
    TrackedNode();
    static void Describe(SchemaBuilder& schema);

private:
    std::int64_t id_;
    bool released_ = false;
    bool releaseImported_ = false;
};

// Where the line statistics took a quantity from.
class IStatSourceRecord final : public IBillNode {
public:
    const NodeSchema& GetSchema() const override;

private:
    CString componentType_, componentNumber_, componentName_, materialNumber_, materialName_;
    double quantity_ = 0;
};

class IStatSourceList final : public NodeList<IStatSourceRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

class PricedRow;

// A row with a name, a quantity and a total.
class EstimateRow : public TrackedNode {
public:
    // The row as one that is bought at a price, or null.
    virtual const PricedRow* AsPricedRow() const { return nullptr; }

    // 编码; of a layer, its number.
    const CString& GetCode() const { return code_; }
    const CString& GetName() const { return name_; }
    const CString& GetUnit() const { return unit_; }
    const CString& GetRemark() const;
    const CString& GetAnnotation() const;

    // In the row's own unit: 250 typed for "100m3" is stored as "(250)/100".
    const CString& GetFormula() const { return formula_; }
    // The XML of quantity_formula.h; empty while the row has only its plain formula.
    const CString& GetMultiFormula() const;
    // What the quantity was before a settlement changed it: the present one until then, nothing for a row added since.
    CString GetContractFormula() const;
    double GetContractQuantity() const;

    // As of the last recalculation. A row that is marked deleted keeps its quantity and costs nothing.
    double GetQuantity() const { return quantity_; }
    double GetTotal() const { return total_; }
    const Costs& GetCosts() const { return costs_; }
    // 金额增减: the total less what the contract's quantities cost at the present prices.
    double GetAmountChange() const { return amountChange_; }

    // The phase in which the row was made, also called its state. A new node has Tender.
    bpPhaseTypeEnum GetPhase() const { return phase_; }
    // Made before the settlement, audit or check phase that the project is in now.
    bool IsFromEarlierPhase() const;
    // Marked deleted, and still listed.
    bool IsDeleted() const { return deleted_; }
    std::uint32_t GetColorSign() const { return colorSign_; }

    // Where the row came from; both are empty for one that no library gave.
    const CString& GetLibraryName() const { return libraryName_; }
    const CString& GetLibraryCode() const { return libraryCode_; }
    bool IsUserDefined() const { return userDefined_; }
    // Made by the statistics, from these sources.
    bool IsAutoStat() const { return autoStat_; }
    IStatSourceList& GetStatSources() const { return statSources_.Of(*this); }

    // The key that the row itself names, and the table that applies: that one, else its layers', else its page's.
    const CString& GetOwnFeeTableKey() const { return feeTableKey_; }
    IReckonTable* GetFeeTable() const;
    // Of the table that applies; empty without one.
    CString GetFeeTableKey() const;

    // A field's number, or a fee: "@工程取费." and the fee's name, with "结算" in front outside the tender phase.
    // "数量" in the tender phase is the contract quantity.
    double GetNamedValue(const CString& name, bpPhaseTypeEnum phase = bpPhaseTypeEnum::Tender) const;

protected:
    EstimateRow();
    static void Describe(SchemaBuilder& schema);
    // The labour, material and machine costs as totals.
    static void DescribeResourceCosts(SchemaBuilder& schema);
    void AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const override;
    // The changes that give the row another formula.
    virtual void AddFormulaChanges(const CString& formula, const CString& multiFormula,
                                   std::vector<FieldChange>& changes) const;
    virtual double GetFee(std::u16string_view name, bool settlement) const;

private:
    friend class Calculation;

    CString GetFeeTableName() const;
    bool IsAdded() const;

    bool deleted_ = false;
    bool userDefined_ = false;
    bool autoStat_ = false;
    bpPhaseTypeEnum phase_ = bpPhaseTypeEnum::Tender;
    std::uint32_t colorSign_ = kNoColorSign;
    CString code_, name_, unit_, formula_;
    RareText libraryName_, libraryCode_, feeTableKey_;
    RareList<IStatSourceList> statSources_;

    double quantity_ = 0;
    double total_ = 0;
    double amountChange_ = 0;
    Costs costs_;
};

// Every row can carry a colour mark.
using IBillColorSign = EstimateRow;

// The figures of goods that a quota has none of, and a material seldom more than its prices.
struct GoodsFigures {
    double settlementPrice = 0, settlementPriceWithTax = 0;
    double lossRate = 0, freightRate = 0, unitWeight = 0;
    double lossQuantity = 0, freight = 0;
};

// A row that is bought at a price: a consumption record or a purchased record.
class PricedRow : public EstimateRow {
public:
    const PricedRow* AsPricedRow() const final { return this; }

    bpResTypeEnum GetResType() const { return kind_; }
    const CString& GetSpec() const { return spec_; }

    double GetBudgetPrice() const { return budgetPrice_; }
    double GetMarketPrice() const { return marketPrice_; }
    double GetBudgetPriceWithTax() const { return budgetPriceWithTax_; }
    double GetMarketPriceWithTax() const { return marketPriceWithTax_; }
    // The budget and the market price are edited together.
    bool HasPriceLink() const { return priceLink_; }
    bool IsProvisional() const { return provisional_; }
    bool IsSupervised() const { return supervised_; }
    OfferTypeEnum GetSupplier() const { return supplier_; }

    // "取费", "不取费" or "消材"; an empty one takes fees.
    const CString& GetFeeType() const { return feeType_; }
    bool TakesFees() const;

    // Rates are per cent. The loss is a material's, the freight and the type an equipment's.
    double GetLossRate() const { return goods_.Get().lossRate; }
    double GetLossQuantity() const { return goods_.Get().lossQuantity; }
    double GetFreightRate() const { return goods_.Get().freightRate; }
    double GetFreight() const { return goods_.Get().freight; }
    EquipTypeEnum GetEquipType() const { return equipType_; }
    double GetUnitWeight() const { return goods_.Get().unitWeight; }
    // The name of a site-transport record.
    const CString& GetTransportType() const;

protected:
    explicit PricedRow(bpResTypeEnum kind) : kind_(kind) {}
    // `kinds` are those that the class can be of, where there is a choice.
    static void Describe(SchemaBuilder& schema, EnumTexts kinds = {});
    static void DescribePrices(SchemaBuilder& schema);
    static void DescribeMaterial(SchemaBuilder& schema);
    static void DescribeEquipment(SchemaBuilder& schema);

private:
    friend class Calculation;

    static void DescribeGoods(SchemaBuilder& schema);

    bpResTypeEnum kind_;
    OfferTypeEnum supplier_ = OfferTypeEnum::Contractor;
    EquipTypeEnum equipType_ = EquipTypeEnum::Ordinary;
    bool priceLink_ = false;
    bool provisional_ = false;
    bool supervised_ = false;
    RareText spec_, feeType_;
    double budgetPrice_ = 0, marketPrice_ = 0, budgetPriceWithTax_ = 0, marketPriceWithTax_ = 0;
    // With the loss quantity and the freight, which are worked out.
    RareValues<GoodsFigures> goods_;
};

} // namespace VrQdProjectLib
