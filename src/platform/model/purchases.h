// The materials and equipment that the project buys apart from its bills (采购材料、设备).
#pragma once

#include "platform/model/rows.h"

namespace VrQdProjectLib {

// Its fields are those of JgMatAndYgEquipEnum, and of WastageEditEnum for a material or an equipment. Its sequence
// number is GetPosition.
class PurchasedRecord : public PricedRow {
protected:
    using PricedRow::PricedRow;
    static void Describe(SchemaBuilder& schema, EnumTexts kinds = {});

private:
    void AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const override;
};

// A main material or a consumable (bpResTypeEnum::Material).
class IJgMatRecord final : public PurchasedRecord {
public:
    explicit IJgMatRecord(bpResTypeEnum kind = bpResTypeEnum::MainMaterial) : PurchasedRecord(kind) {}

    const NodeSchema& GetSchema() const override;
};

class IPurchaseEquipRecord : public PurchasedRecord {
public:
    IPurchaseEquipRecord() : PurchasedRecord(bpResTypeEnum::Equipment) {}

    const NodeSchema& GetSchema() const override;

protected:
    static void Describe(SchemaBuilder& schema);
};

// The equipment of a maintenance project.
class IJgPartRecord final : public IPurchaseEquipRecord {
public:
    const NodeSchema& GetSchema() const override;
};

class IMatAndEquipManager final : public NodeList<PurchasedRecord> {
public:
    const NodeSchema& GetSchema() const override;
};

// An empty record in the project's phase: equipment (a part in a maintenance project), a consumable, or else a main
// material.
std::unique_ptr<PurchasedRecord> NewPurchasedRecord(bpResTypeEnum kind, const IBillProject* project);

} // namespace VrQdProjectLib
