/*
 * Decides which attributes of a record are listed, how each is read and edited, and which choices
 * a drop-down offers; it also builds the rows for a ration's resources. The constructor filters
 * one fixed table, and the other methods take an index into what was kept. Values are read from
 * the record at each call, but the conditions are tested only once. A change that affects them,
 * such as a new transport type, therefore shows only in a newly made adapter.
 */
#include "platform/editing/record_adapters.h"

#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

using namespace tabrin::listctrl;
using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// An attribute is listed for a record that has its field, on this further condition.
enum class When { Always, Ration, NoRation, Concrete, SettledDayWork, Carried, Reeled, InPieces };

// Works out the facts about one record once, so that testing each line of the table costs no
// further look-up.
class Conditions {
public:
    // In a line project everything counts as carried; elsewhere a record does once it has a
    // transport type.
    Conditions(const IWastNode& record, bpBillSpeTypeEnum speciality)
        : record_(record), ration_(dynamic_cast<const IWastRatNode*>(&record)),
          carried_(speciality == bpBillSpeTypeEnum::Line || !record.GetTransportType().IsEmpty())
    {
        const CString kind =
            bill::toolkit::CPrjInfoToolkit::GetTrafficType(record.GetProject(), record.GetTransportType());
        const auto* equipment = dynamic_cast<const IWastEquipNode*>(&record);
        // Any one sign is enough: the kind of transport, a weight other than 0, or equipment
        // marked as line material.
        reeled_ = kind == u"线材" || kind == u"海底电缆" || kind == u"海底光缆" || record.GetDouble(W::Weight) != 0 ||
                  (equipment && equipment->IsLineMaterial());
        // Whatever is reeled also counts as in pieces, but not the reverse. A 钢管杆 without weight
        // or line material gets the piece weight and none of the reeled fields.
        inPieces_ = reeled_ || kind == u"钢管杆";
    }

    bool Hold(When when) const
    {
        switch (when) {
        case When::Always: return true;
        case When::Ration: return ration_ != nullptr;
        case When::NoRation: return !ration_;
        case When::Concrete: return ration_ && ration_->HasConcreteWork();
        case When::SettledDayWork: return IsSettledDayWork(record_);
        case When::Carried: return carried_;
        case When::Reeled: return reeled_;
        case When::InPieces: return inPieces_;
        }
        return false;
    }

private:
    const IWastNode& record_;
    const IWastRatNode* ration_;
    bool carried_;
    bool reeled_;
    bool inPieces_;
};

template <class Enum>
std::vector<CString> TextsOfAll(std::initializer_list<Enum> values)
{
    std::vector<CString> texts;
    for (const Enum value : values)
        texts.emplace_back(KeyOf(value));
    return texts;
}

} // namespace

struct CWastageAttributeAdapter::Attribute {
    W field;
    ATTRIBUTETYPE type;
    // A table line with two values needs no more than that the record has the field.
    When when = When::Always;
};

namespace {

using enum ATTRIBUTETYPE;

// The order here is the order of the list. Adapters keep pointers to these entries, which works
// because the table lives as long as the program.
constexpr CWastageAttributeAdapter::Attribute kAttributes[] = {
    {W::Code, ReadOnly},
    {W::Name, Text},
    {W::Spec, Text, When::NoRation},
    {W::Unit, ReadOnly},
    {W::Quantity, Text},
    {W::Formula, ReadOnly},
    {W::BasePrice, ReadOnly},
    {W::LabourCost, Number, When::Ration},
    {W::MaterialCost, Number, When::Ration},
    {W::MachineCost, Number, When::Ration},
    {W::LabourCoefficient, Number},
    {W::MaterialCoefficient, Number},
    {W::MachineCoefficient, Number},
    {W::RationCoefficient, Number},
    {W::Category, DropDown, When::Ration},
    {W::BudgetPrice, Number},
    {W::MarketPrice, Number},
    {W::PriceLink, Check},
    {W::BudgetPriceWithTax, Number},
    {W::MarketPriceWithTax, Number},
    {W::Provisional, Check},
    {W::SettlementPrice, Number, When::SettledDayWork},
    {W::SettlementPriceWithTax, Number, When::SettledDayWork},
    {W::Supplier, DropDown},
    {W::FeeType, DropDown},
    {W::Pumped, Check, When::Concrete},
    {W::MixedOnSite, Check, When::Concrete},
    {W::FairFaced, Check, When::Concrete},
    {W::Scaffolding, Check, When::Concrete},
    {W::LossRate, Number},
    {W::LossQuantity, ReadOnly},
    {W::EquipType, DropDown},
    {W::FreightRate, Number},
    {W::Freight, ReadOnly},
    {W::Supervised, Check},
    {W::TransportType, DropDown, When::Carried},
    {W::UnitWeight, Number},
    {W::LineMaterial, Check, When::Carried},
    {W::LineWeight, Number, When::Reeled},
    {W::MakeLength, Number, When::Reeled},
    {W::Weight, ReadOnly, When::Reeled},
    {W::SectionArea, Number, When::Reeled},
    {W::OuterRadius, Number, When::Reeled},
    {W::PieceWeight, ReadOnly, When::InPieces},
    {W::Total, ReadOnly},
    {W::Remark, Text},
};

} // namespace

bool IsSettledDayWork(const IWastNode& record)
{
    return record.GetBillItemType() == bpBillItemTypeEnum::DayWork &&
           (record.GetPhase() == bpPhaseTypeEnum::Settlement || record.GetPhase() == bpPhaseTypeEnum::Audit);
}

CWastageAttributeAdapter::CWastageAttributeAdapter(const IWastNode& record, bpBillSpeTypeEnum speciality)
    : record_(record)
{
    const Conditions conditions(record, speciality);
    for (const Attribute& attribute : kAttributes) {
        // Both tests are needed: the condition tells whether the attribute makes sense for this
        // record, the field whether the record can hold it at all.
        if (conditions.Hold(attribute.when) && record.FindField(attribute.field))
            attributes_.push_back(&attribute);
    }
}

W CWastageAttributeAdapter::GetField(int index) const
{
    // Any index outside the list becomes W::None here, so GetName and GetValue need no range check
    // of their own.
    return index >= 0 && index < GetCount() ? attributes_[index]->field : W::None;
}

CString CWastageAttributeAdapter::GetName(int index) const
{
    // The key of the total is a bill's word for it.
    return GetField(index) == W::Total ? CString(u"合价") : WastageEditEnumToText(GetField(index));
}

DataValue CWastageAttributeAdapter::GetValue(int index) const
{
    const W key = GetField(index);
    const Field* field = record_.FindField(key);
    // An empty fee type reads as 取费, which is also the first choice that GetItemComboList offers.
    if (key == W::FeeType && record_.GetFeeType().IsEmpty())
        return u"取费";
    // Quantities have their own precision, which the list must not round away.
    if (field && field->type == FieldType::Number && key != W::Quantity && key != W::LossQuantity)
        return record_.GetDouble(key);
    return record_.GetText(key);
}

ATTRIBUTETYPE CWastageAttributeAdapter::GetType(int index) const
{
    const Field* field = record_.FindField(GetField(index));
    if (!field)
        return None;
    const ATTRIBUTETYPE type = attributes_[index]->type;
    // Only numbers give way to computation. A check or drop-down attribute keeps its type even if
    // its field is computed. The index is used unchecked above because a field has been found for
    // it.
    return type == Number && record_.IsComputed(*field) ? ReadOnly : type;
}

bool CAttributeControlStyle::GetItemComboList(IStandardData*, const CString& field, CListArray<CString>& list)
{
    switch (TextToWastageEditEnum(field)) {
    case W::Category: list = {u"概算", u"预算"}; return true;
    case W::FeeType: list = {u"取费", u"不取费"}; return true;
    case W::Supplier: list = TextsOfAll({OfferTypeEnum::Owner, OfferTypeEnum::Contractor}); return true;
    case W::EquipType: list = TextsOfAll({EquipTypeEnum::Ordinary, EquipTypeEnum::Main}); return true;
    case W::TransportType:
        // Transport types belong to a project, so without one there is no list and the caller's is
        // left untouched.
        if (!project_)
            return false;
        // The empty first choice lets the user take a transport type away again.
        list = {CString()};
        for (const ITrafficSetRecord* type : project_->GetOption().GetTrafficSetManager())
            list.push_back(type->GetText(TrafficSetEnum::Name));
        return true;
    default: return false;
    }
}

CWastRcjNodeAdapters::CWastRcjNodeAdapters(const IWastRatNode& ration, ResourceLines which)
{
    // Split rows point to their parent row, so the rows must not move. The count of all lines is
    // an upper bound, and skipped lines only leave room unused.
    Rows().reserve(ration.GetResources().GetCount());
    for (IWastRatRcjRecord* line : ration.GetResources()) {
        // When unpriced lines are asked for, the right side is true and priced lines are skipped;
        // for any other request it is false and unpriced lines are skipped.
        if (line->IsUnpriced() != (which == ResourceLines::Unpriced))
            continue;
        CBillNodeAdapter& row = Rows().emplace_back(*line, nullptr);
        row.GetChilds()->Rows().reserve(line->GetSplitRecords().GetCount());
        // Splits form the lowest level here and get no children.
        for (IWastDisRecord* split : line->GetSplitRecords())
            row.GetChilds()->Rows().emplace_back(*split, &row);
    }
}
