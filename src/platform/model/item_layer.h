// Item layers (项目划分): the tree that divides a page of the project.
#pragma once

#include "platform/model/item_bill.h"

namespace VrQdProjectLib {

// The top layers of a page, or the child layers of a layer.
class IItemLayerManager final : public NodeList<IItemLayerNode> {
public:
    explicit IItemLayerManager(bpBillItemTypeEnum page = bpBillItemTypeEnum::None) : page_(page) {}

    // Null for a page.
    IItemLayerNode* GetOwnerLayer() const;
    // Of all its layers, as of the last recalculation.
    double GetTotal() const;

    // The division alone: the layers at every depth, without what the lowest ones hold. Reading is inherited and
    // replaces the layers; for layers with their contents see node_storage.h.
    bool WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class IBillNode;

    bpBillItemTypeEnum page_;
};

// Its fields are those of ItemLayerNodeEnum. GetCode is its number (编码).
class IItemLayerNode final : public EstimateRow {
public:
    IItemLayerNode();

    // Null at the top.
    IItemLayerNode* GetParentLayer() const;
    IItemLayerManager* GetContainingManager() const;
    IItemLayerManager& GetChildLayers() const { return childLayers_; }
    IItemBillManager& GetBills() const { return bills_; }
    // The records that the layer holds directly, as in a ration-priced project and in day work.
    IWastageManager& GetWastages() const { return wastages_; }

    // Of the layer itself.
    bool HasChildLayers() const { return !childLayers_.IsEmpty(); }
    bool HoldsBills() const { return !bills_.IsEmpty(); }
    bool HoldsWastages() const { return !wastages_.IsEmpty(); }
    // A lowest layer without records of its own.
    bool AcceptsBills() const { return !HasChildLayers() && !HoldsWastages(); }
    // At any depth, records under bills included. The first two stop at the first hit.
    bool ContainsBills() const;
    bool ContainsWastages() const;
    int GetBillCount() const;

    // 代码: the name by which the fee base of a measures layer takes this layer's total.
    const CString& GetVariableCode() const { return variableCode_; }
    // 序号
    const CString& GetSerial() const { return serial_; }
    // Names the layer's entry in the project file.
    CString GetIdText() const;

    // The rate is per cent: of the fee base, which comes on top of what the layer holds, or without one of its own
    // bills and records.
    const CString& GetFeeBase() const { return feeBase_; }
    double GetRate() const { return rate_; }

    bool IsDemolition() const { return demolition_; }
    // The fixed flag marks a layer of the standard division, the second one a layer that keeps its level.
    bool IsFixed() const { return fixed_; }
    bool IsLevelFixed() const { return fixedLevel_; }
    // A top layer of a measures page, such as "招标人已列项目".
    bool IsGroup() const { return group_; }
    // Serials need only differ below each of its children.
    bool IsNumberingScope() const { return numberingScope_; }
    bool IsTowerBase() const;

    void Enumerate(std::vector<IBillNode*>& nodes) const override;
    // The bills and records alone. Different layers may be read at the same time.
    bool ReadFromXmdx(const trelvo::access::IXmdxElementReader& reader, bool withIdentity) override;
    bool WriteToXmdx(trelvo::access::IXmdxElementWriter& writer, bool withIdentity) const override;
    const NodeSchema& GetSchema() const override;

private:
    friend class Calculation;

    // Of the records that it holds directly, whole; "合计" is their total.
    double GetFee(std::u16string_view name, bool settlement) const override;

    mutable IItemLayerManager childLayers_;
    mutable IItemBillManager bills_;
    mutable IWastageManager wastages_;
    CString variableCode_, serial_, feeBase_;
    double rate_ = 100;
    bool demolition_ = false;
    bool fixed_ = false;
    bool fixedLevel_ = false;
    bool group_ = false;
    bool numberingScope_ = false;

    std::vector<FeeAmounts> fees_;
    double recordsTotal_ = 0;
    // The key of the fee table that its contents were last calculated with.
    CString appliedFeeTable_;
};

} // namespace VrQdProjectLib
