// A bill item (清单) with its characteristics (项目特征) and work contents (工程内容).
#pragma once

#include "platform/model/wastage.h"

namespace VrQdProjectLib {

// The names of a fee table's records, and what each of them came to for one bill or layer.
struct FeeAmounts {
    std::shared_ptr<const std::vector<CString>> names;
    std::vector<double> amounts;

    // 0 for an unknown name.
    double Of(std::u16string_view name) const;
};

// A characteristic or a work content. The phase in which it was made is the property Property::kPhase.
class BillDetailRecord : public TrackedNode {
public:
    IItemBillNode* GetBill() const;
    const CString& GetName() const { return name_; }

protected:
    static void Describe(SchemaBuilder& schema, const FieldKey& nameKey, std::string_view nameTag);

private:
    CString name_;
};

// Its fields are those of BillCharEnum.
class IBillCharRecord final : public BillDetailRecord {
public:
    const CString& GetValueText() const { return value_; }

    const NodeSchema& GetSchema() const override;

private:
    CString value_;
};

// Its fields are those of BillContentEnum.
class IBillContRecord final : public BillDetailRecord {
public:
    const NodeSchema& GetSchema() const override;
};

class IBillCharTable final : public NodeList<IBillCharRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

class IBillContTable final : public NodeList<IBillContRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

// Its fields are those of WastageEditEnum.
class IItemBillNode final : public EstimateRow {
public:
    IItemBillNode();

    IItemLayerNode* GetItemLayer() const;
    IWastageManager& GetWastages() const { return wastages_; }
    bool HasWastages() const { return !wastages_.IsEmpty(); }
    IBillCharTable& GetCharacters() const { return characters_; }
    IBillContTable& GetContents() const { return contents_.Of(*this); }

    // Tells bills of one code apart. The full code is the code followed by it.
    const CString& GetSequenceCode() const { return sequenceCode_; }
    CString GetFullCode() const { return GetCode() + sequenceCode_; }
    const CString& GetWorkText() const;
    const CString& GetRuleText() const;
    // "name：value" for each characteristic that has a value, one to a line.
    CString GetCharactersText() const;

    // A locked bill takes no consumption but equipment.
    bool IsLocked() const { return locked_; }
    // A typed price takes the place of its consumption.
    bool HasLumpSumFee() const { return lumpSumPrice_ != 0; }
    // By its own mark or its layer's.
    bool IsDemolition() const;

    double GetUnitPrice() const { return unitPrice_; }
    // Its consumption cannot be edited, so its unit price must not move with its quantity: it is locked, the project
    // has fixed unit prices, or the check phase took it over.
    bool HoldsUnitPrice() const;
    // While the unit price holds: the quantity that the consumption was worked out for, or 0 for the present one.
    double GetPricingQuantity() const { return pricingQuantity_; }

    BillKind GetKind() const { return kind_; }
    // In a settlement: this much of the quantity goes by the present fee table, the rest by the contract's.
    bool IsRepriced() const { return repriced_; }
    double GetRepricedQuantity() const { return repricedQuantity_; }

    void Enumerate(std::vector<IBillNode*>& nodes) const override;
    // The element "Bill". Without identity it also tells the full code ("dm") and the quantity ("amount").
    bool WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class Calculation;

    void AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const override;
    void AddFormulaChanges(const CString& formula, const CString& multiFormula,
                           std::vector<FieldChange>& changes) const override;
    double GetFee(std::u16string_view name, bool settlement) const override;

    mutable IWastageManager wastages_;
    mutable IBillCharTable characters_;
    RareList<IBillContTable> contents_;
    CString sequenceCode_;
    double lumpSumPrice_ = 0;
    double pricingQuantity_ = 0;
    double repricedQuantity_ = 0;
    BillKind kind_ = BillKind::Ordinary;
    bool locked_ = false;
    bool demolition_ = false;
    bool repriced_ = false;

    double unitPrice_ = 0;
    FeeAmounts fees_;
};

class IItemBillManager final : public NodeList<IItemBillNode> {
public:
    const NodeSchema& GetSchema() const override;
};

} // namespace VrQdProjectLib
