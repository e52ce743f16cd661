/*
 * Defines how purchased materials, equipment and parts are described to the schema system, and
 * creates new ones. The shared description is laid down first and the subclasses add their own
 * fields to it. An edited quantity is turned into a formula before it becomes a change, because
 * the formula is what EstimateRow receives.
 */
#include "platform/model/purchases.h"

#include "platform/foundation/data_convert.h"
#include "platform/model/calculation/quantities.h"
#include "platform/model/project.h"
#include "platform/model/schema.h"

namespace VrQdProjectLib {

using namespace trelvo::commkit;
using J = JgMatAndYgEquipEnum;

void PurchasedRecord::Describe(SchemaBuilder& schema, EnumTexts kinds)
{
    PricedRow::Describe(schema, kinds);
    schema.Alias(J::BatchFormula, J::Formula);
    schema.Rare(J::Speciality, u"speciality");
    schema.Position(J::Serial);
}

// Other fields and an empty text pass through unchanged. With the formula "2*3", typing 6 hands
// "2*3" on again, while typing 7 hands on "7" and the formula is lost.
void PurchasedRecord::AddChanges(const Field& field, const CString& text, std::vector<FieldChange>& changes) const
{
    // A typed quantity is a number; while the formula gives that number it stays.
    if (field.key != KeyOf(J::Quantity) || text.IsEmpty())
        return EstimateRow::AddChanges(field, text, changes);
    const double typed = CStringToolkit::StrToDouble(text);
    const bool same = DataConvert::FloatEqual(typed, CalculateQuantity(*this));
    EstimateRow::AddChanges(field, same ? GetFormula() : DataConvert::Float2Text(typed), changes);
}

const NodeSchema& IJgMatRecord::GetSchema() const
{
    using enum bpResTypeEnum;
    // Static, so that the lambda below can use it without a capture.
    static const EnumText kKinds[] = {{MainMaterial, KeyOf(MainMaterial)}, {Material, KeyOf(Material)}};
    static const NodeSchema kSchema("PurchasedMaterial", &CreateNode<IJgMatRecord>, [](SchemaBuilder& schema) {
        Describe(schema, kKinds);
        DescribeMaterial(schema);
        schema.Alias(J::Type, WastageEditEnum::FeeType);
    });
    return kSchema;
}

void IPurchaseEquipRecord::Describe(SchemaBuilder& schema)
{
    PurchasedRecord::Describe(schema);
    DescribeEquipment(schema);
    schema.Alias(J::Type, WastageEditEnum::EquipType);
}

const NodeSchema& IPurchaseEquipRecord::GetSchema() const
{
    static const NodeSchema kSchema("PurchasedEquipment", &CreateNode<IPurchaseEquipRecord>, &Describe);
    return kSchema;
}

const NodeSchema& IJgPartRecord::GetSchema() const
{
    static const NodeSchema kSchema("PurchasedPart", &CreateNode<IJgPartRecord>, &Describe);
    return kSchema;
}

const NodeSchema& IMatAndEquipManager::GetSchema() const { return ListSchema<IMatAndEquipManager>("Purchases"); }

std::unique_ptr<PurchasedRecord> NewPurchasedRecord(bpResTypeEnum kind, const IBillProject* project)
{
    using enum bpResTypeEnum;
    std::unique_ptr<PurchasedRecord> record;
    // Any kind other than Equipment and Material becomes a main material. Without a project,
    // equipment is the ordinary purchased kind, since no option can ask for a part.
    if (kind != Equipment)
        record = std::make_unique<IJgMatRecord>(kind == Material ? Material : MainMaterial);
    else if (project && project->GetOption().KeepsParts())
        record = std::make_unique<IJgPartRecord>();
    else
        record = std::make_unique<IPurchaseEquipRecord>();
    // A record made without a project gets no phase here.
    if (project)
        record->Set(WastageEditEnum::Phase, project->GetPhase());
    return record;
}

} // namespace VrQdProjectLib
