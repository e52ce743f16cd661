/*
 * Turns library entries into project rows, and a project's purchases back into a library. The
 * entry's dynamic type decides what is built: a bill with its characteristics and contents, a
 * quota with its resource lines, a material with its reel data and components, or a plain priced
 * row. Small loaders for names, prices and origin are shared, so that rows, resource lines and
 * purchases are filled alike. The origin written on a row is what FindLibraryEntry later uses to
 * find the entry again.
 */
#include "platform/libraries/node_loading.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/material_toolkit.h"
#include "platform/libraries/steel_rations.h"
#include "platform/model/project_builder.h"
#include "platform/model/quantity_formula.h"

#include <algorithm>

using namespace CommonResManager;
using namespace KqResLib;
using namespace trelvo::commkit;
using ResControler::IResouceDbControler;

namespace VrQdProjectLib {
namespace {

using Key = WastageEditEnum;

// Libraries and rows word the same fee setting differently; LoadRationResource translates the
// second text into the first.
constexpr char16_t kWithoutFees[] = u"不取费";
constexpr char16_t kRationWithoutFees[] = u"不计取";
constexpr char16_t kReadyMixed[] = u"商品混凝土";

bpResTypeEnum KindOf(const IRcjItem& item) { return TextTobpResTypeEnum(item.GetKindText()); }

// Ties a child's quantity to its parent's: a consumption of 2.5 gives "(2.5)*" followed by the
// quantity variable. The child then follows the parent when that changes.
CString PerUnitOfParent(double consumption)
{
    return CString::Format(u"(%s)*%s", DataConvert::Float2Text(consumption), kQuantityVariable);
}

// Rows and resource lines have these fields under enumerations of their own.
template <class Fields>
void LoadNames(IBillNode& node, const IResourceItem& item)
{
    node.Set(Fields::Code, item.code);
    node.Set(Fields::Name, item.name);
    node.Set(Fields::Unit, item.unit);
}

// Budget and market prices both start from the library's one price, with and without tax, so a new
// row shows no price difference.
template <class Fields>
void LoadGoods(IBillNode& node, const IPricedItem& item)
{
    LoadNames<Fields>(node, item);
    node.Set(Fields::Spec, item.spec);
    node.Set(Fields::BudgetPrice, item.price);
    node.Set(Fields::MarketPrice, item.price);
    node.Set(Fields::BudgetPriceWithTax, item.priceWithTax);
    node.Set(Fields::MarketPriceWithTax, item.priceWithTax);
}

// The name and code must be those of the entry, because they are the key by which the row finds it
// again.
void LoadOrigin(EstimateRow& row, const IResourceItem& item, const CString& libraryName)
{
    row.Set(Key::LibraryName, libraryName);
    row.Set(Key::LibraryCode, item.code);
    row.Set(Key::UserDefined, false);
}

// What a consumption record and a purchased record take alike.
void LoadPricedRow(PricedRow& row, const IPricedItem& item, const CString& libraryName)
{
    LoadGoods<Key>(row, item);
    LoadOrigin(row, item, libraryName);
    // The three tests are independent, not alternatives: one entry can be a supplied item and a
    // material or equipment as well.
    if (const auto* supplied = dynamic_cast<const ISuppliedItem*>(&item)) {
        row.Set(Key::Supplier, TextToOfferTypeEnum(supplied->supplier));
        row.Set(Key::UnitWeight, supplied->unitWeight);
        row.SetText(Key::TransportType, supplied->trafficType);
    }
    if (const auto* material = dynamic_cast<const IMaterialItem*>(&item)) {
        row.Set(Key::LossRate, material->lossRate);
        // An entry without a fee class leaves the row's fee type as it was instead of blanking it.
        if (!material->feeClass.IsEmpty())
            row.Set(Key::FeeType, material->feeClass);
    }
    if (const auto* equipment = dynamic_cast<const IEquipmentItem*>(&item)) {
        row.Set(Key::EquipType, TextToEquipTypeEnum(equipment->equipType));
        row.Set(Key::FreightRate, equipment->freightRate);
    }
}

// Records the reel's measures as properties, leaving out those that are 0. A line weight of 1132
// and a make length of 2.5 give a net weight of 2830. That weight is stored as it is, while
// packing is added only inside CalWeight to choose the weight class.
void LoadReel(IWastNode& node, const IMaterialItem& item)
{
    const std::pair<std::u16string_view, double> properties[] = {
        {Property::kLineWeight, item.lineWeight},
        {Property::kMakeLength, item.makeLength},
        {Property::kSectionArea, item.sectionArea},
        {Property::kOuterRadius,
         DataConvert::FloatRound(bill::toolkit::CWastToolkit::GetOutRadius(item.sectionArea), 3)},
    };
    for (const auto& [name, value] : properties) {
        if (value != 0)
            node.SetProperty(name, DataConvert::Float2Text(value));
    }
    const double weight = DataConvert::FloatRound(item.lineWeight * item.makeLength, 2);
    node.Set(Key::Weight, weight);
    node.SetProperty(Property::kPieceWeight, bill::toolkit::CWastToolkit::CalWeight(item.trafficType, weight));
}

std::unique_ptr<IWastNode> NewMaterial(const IMaterialItem& item, const CString& libraryName,
                                       const IBillProject* project)
{
    std::unique_ptr<IWastNode> node = NewWastNode(bpResTypeEnum::MainMaterial, project);
    LoadPricedRow(*node, item, libraryName);
    LoadReel(*node, item);
    // Opens the question of steel quotas for materials whose code has some.
    if (HasSteelRations(item.code))
        node->SetProperty(InputState::kMaterialRations, InputState::kOpen);
    // Ready-mixed concrete is bought as one material, so it returns before its components are
    // added. Other mixes go on to the loop below.
    if (item.concreteType == kReadyMixed) {
        node->Set(Key::ConcreteType, item.concreteType);
        return node;
    }
    // Each component is built by the same function, so components of components are loaded too,
    // each with a quantity relative to its direct parent.
    for (const Share<IMaterialItem>& component : item.components) {
        IWastNode& part = node->GetSubRecords().Append(NewMaterial(*component.item, libraryName, project));
        part.Set(Key::Formula, PerUnitOfParent(component.consumption));
    }
    return node;
}

// Serves both quota lines and split records. The caller gives the kind, since a priced item does
// not state one itself.
template <class Record>
std::unique_ptr<Record> NewResourceRecord(const IPricedItem& item, bpResTypeEnum kind, double consumption)
{
    auto record = std::make_unique<Record>();
    LoadGoods<WastRcjEnum>(*record, item);
    record->Set(WastRcjEnum::Kind, kind);
    record->Set(WastRcjEnum::Consumption, consumption);
    return record;
}

void LoadAdjustments(IRatAdjustXsList& list, const std::vector<RationAdjustment>& adjustments)
{
    // Clearing first lets a quota be loaded again without doubling its adjustments.
    list.Clear();
    for (const RationAdjustment& adjustment : adjustments) {
        IRatAdjustXsItem& item = list.Add();
        item.Set(RatAdjustXsEnum::Condition, adjustment.condition);
        item.Set(RatAdjustXsEnum::Type, adjustment.type);
        item.Set(RatAdjustXsEnum::Labour, adjustment.labour);
        item.Set(RatAdjustXsEnum::Material, adjustment.material);
        item.Set(RatAdjustXsEnum::Machine, adjustment.machine);
        item.Set(RatAdjustXsEnum::Consumption, adjustment.consumption);
        item.Set(RatAdjustXsEnum::ResourceCodes, adjustment.resourceCodes);
    }
}

// Sets what the user is still to be asked about the quota. Materials without a price open the
// first question; "no steel" is noted only when there are such materials and none of them has
// steel quotas. In the other cases an empty text is written, which wipes the state of a quota
// loaded earlier into the same row.
void LoadInputState(IWastRatNode& ration, const IRationItem& item)
{
    const bool unpriced = !item.unpricedMaterials.empty();
    const bool steel = std::ranges::any_of(item.unpricedMaterials,
                                           [](const auto& share) { return HasSteelRations(share.item->code); });
    ration.SetProperty(InputState::kUnpricedMaterials, unpriced ? InputState::kOpen : u"");
    ration.SetProperty(InputState::kHasSteel, unpriced && !steel ? kNo : u"");
}

// The kind of record that the entry becomes.
bpResTypeEnum KindOfGoods(const IPricedItem& item)
{
    // A labour, material or machine entry names its own kind. Of the rest, equipment is recognised
    // by its type, and whatever remains counts as main material.
    if (const auto* resource = dynamic_cast<const IRcjItem*>(&item))
        return KindOf(*resource);
    return dynamic_cast<const IEquipmentItem*>(&item) ? bpResTypeEnum::Equipment : bpResTypeEnum::MainMaterial;
}

// The reverse of LoadPricedRow, but only the market prices are kept. A record with a budget price
// of 10 and a market price of 12 is stored at 12, and a row made from that entry takes 12 for
// both.
void StorePurchase(ISuppliedItem& item, const PurchasedRecord& record)
{
    item.code = record.GetCode();
    item.name = record.GetName();
    item.spec = record.GetSpec();
    item.unit = record.GetUnit();
    item.price = record.GetMarketPrice();
    item.priceWithTax = record.GetMarketPriceWithTax();
    item.supplier = OfferTypeEnumToText(record.GetSupplier());
    item.trafficType = record.GetTransportType();
    item.unitWeight = record.GetUnitWeight();
    if (auto* material = dynamic_cast<IMaterialItem*>(&item)) {
        material->feeClass = record.GetFeeType();
        material->lossRate = record.GetLossRate();
    }
    if (auto* equipment = dynamic_cast<IEquipmentItem*>(&item)) {
        equipment->equipType = EquipTypeEnumToText(record.GetEquipType());
        equipment->freightRate = record.GetFreightRate();
    }
}

} // namespace

// Returns null when the id does not lead to a bill, which NewListedRow uses to tell bills from
// records. The bill comes without quotas or materials.
std::unique_ptr<IItemBillNode> NewBillFromLibrary(const IResourceDbObject& library, int id, const IBillProject* project)
{
    const auto* item = dynamic_cast<const IBillItem*>(library.GetItem(id));
    if (!item)
        return nullptr;
    auto bill = std::make_unique<IItemBillNode>();
    LoadNames<Key>(*bill, *item);
    LoadOrigin(*bill, *item, library.GetName());
    bill->Set(Key::RuleText, item->rule);
    bill->Set(Key::Remark, item->remark);
    // Without a project the bill counts as made in the tender phase. The same phase is stamped on
    // each characteristic and work content below, so that they agree with their bill.
    const bpPhaseTypeEnum phase = project ? project->GetPhase() : bpPhaseTypeEnum::Tender;
    bill->Set(Key::Phase, phase);
    const CString phaseText = DataConvert::Long2Text(static_cast<int>(phase));
    for (const ICharacterItem& character : item->characters)
        Build::Character(*bill, character.name, {}).SetProperty(Property::kPhase, phaseText);
    for (const CString& content : item->workContents)
        Build::Content(*bill, content).SetProperty(Property::kPhase, phaseText);
    return bill;
}

// Builds any row below a bill. The result is null when the entry is missing or is neither a quota
// nor a priced item, such as a bill.
std::unique_ptr<IWastNode> NewWastNodeFromLibrary(const IResourceDbObject& library, int id, const IBillProject* project)
{
    const IResourceItem* item = library.GetItem(id);
    // Materials must be tested before the general priced items. They are priced items too, and in
    // the last branch they would lose their reel data and components.
    if (const auto* material = dynamic_cast<const IMaterialItem*>(item))
        return NewMaterial(*material, library.GetName(), project);
    std::unique_ptr<IWastNode> node;
    if (const auto* ration = dynamic_cast<const IRationItem*>(item)) {
        node = NewWastNode(bpResTypeEnum::Ration, project);
        LoadRationResource(static_cast<IWastRatNode&>(*node), *ration, library);
    } else if (const auto* goods = dynamic_cast<const IPricedItem*>(item)) {
        node = NewWastNode(KindOfGoods(*goods), project);
        LoadPricedRow(*node, *goods, library.GetName());
    }
    return node;
}

// Fills a new row or replaces the quota in an existing one: lists are cleared first and states
// overwritten. The quantity formula is not touched.
void LoadRationResource(IWastRatNode& ration, const IRationItem& item, const IResourceDbObject& library)
{
    LoadNames<Key>(ration, item);
    LoadOrigin(ration, item, library.GetName());
    ration.SetProperty(Property::kWorkContent, item.workContent);
    ration.Set(Key::Concrete, item.isConcrete ? ConcreteUse::CastInPlace : ConcreteUse::None);
    ration.Set(Key::ConcreteWork, item.isConcrete ? ConcreteWork::Pours : ConcreteWork::None);
    ration.Set(Key::FeeType, item.feeText == kRationWithoutFees ? kWithoutFees : u"");

    // With lines these stay 0, or deleting a quota's last machine would bring the machine's cost back.
    const bool entered = item.resources.empty();
    // Only priced lines decide this. A quota whose entry lists nothing but unpriced materials
    // still takes the three entered costs.
    ration.Set(Key::LabourCost, entered ? item.labourCost : 0);
    ration.Set(Key::MaterialCost, entered ? item.materialCost : 0);
    ration.Set(Key::MachineCost, entered ? item.machineCost : 0);

    IWastRatRcjList& lines = ration.GetResources();
    lines.Clear();
    for (const Share<IRcjItem>& share : item.resources)
        lines.Append(NewResourceLine(*share.item, share.consumption));
    // These lines follow the priced ones and carry the Unpriced mark, which tells them from
    // ordinary material lines. NewMaterialForUnpricedLine makes a main material from such a line.
    for (const Share<IMaterialItem>& share : item.unpricedMaterials) {
        lines.Append(NewResourceRecord<IWastRatRcjRecord>(*share.item, bpResTypeEnum::Material, share.consumption))
            .Set(WastRcjEnum::Unpriced, true);
    }
    LoadAdjustments(ration.GetAdjustments(), item.adjustments);
    LoadInputState(ration, item);
}

// A composite resource, such as a mix, gets its components as split records. They are loaded with
// their own consumption, not multiplied by that of the line.
std::unique_ptr<IWastRatRcjRecord> NewResourceLine(const IRcjItem& item, double consumption)
{
    auto line = NewResourceRecord<IWastRatRcjRecord>(item, KindOf(item), consumption);
    for (const Share<IRcjItem>& component : item.components)
        line->GetSplitRecords().Append(NewSplitRecord(*component.item, component.consumption));
    return line;
}

// The split ends here: components of the item itself are not followed.
std::unique_ptr<IWastDisRecord> NewSplitRecord(const IRcjItem& item, double consumption)
{
    return NewResourceRecord<IWastDisRecord>(item, KindOf(item), consumption);
}

// Makes the main material that stands for a quota's unpriced line. The project's own material
// library is named as the preferred one for the search by code.
std::unique_ptr<IWastNode> NewMaterialForUnpricedLine(const IWastRatRcjRecord& line, const IBillProject* project)
{
    const CString preferred = project ? project->GetOption().GetProjectInfo(ProjectInfoEnum::MaterialLibrary) : u"";
    const LibraryEntry entry =
        IResouceDbControler::Shared().FindEntry(KqResourceDbType::Material, preferred, line.GetCode());
    std::unique_ptr<IWastNode> node;
    if (entry) {
        node = NewWastNodeFromLibrary(*entry.library, entry.item->id, project);
    } else {
        // With no entry found, the material is put together from the line's own texts and market
        // prices. It goes through NewMaterial like a library item but has an empty library name.
        IMaterialItem item;
        item.code = line.GetCode();
        item.name = line.GetName();
        item.spec = line.GetSpec();
        item.unit = line.GetUnit();
        item.price = line.GetMarketPrice();
        item.priceWithTax = line.GetMarketPriceWithTax();
        node = NewMaterial(item, {}, project);
    }
    // Replaces any formula with the line's base consumption per unit of the quota: 1.05 gives
    // "(1.05)*" followed by the quantity variable.
    node->Set(Key::Formula, PerUnitOfParent(line.GetBaseConsumption()));
    return node;
}

// Returns null for what cannot be purchased: labour, machines, and entries without a price, such
// as bills. Callers must test for it.
std::unique_ptr<PurchasedRecord> NewPurchaseFromLibrary(const IResourceDbObject& library, int id,
                                                        const IBillProject* project)
{
    const auto* goods = dynamic_cast<const IPricedItem*>(library.GetItem(id));
    const bpResTypeEnum kind = goods ? KindOfGoods(*goods) : bpResTypeEnum::None;
    if (!goods || kind == bpResTypeEnum::Labour || kind == bpResTypeEnum::Machine)
        return nullptr;
    std::unique_ptr<PurchasedRecord> record = NewPurchasedRecord(kind, project);
    LoadPricedRow(*record, *goods, library.GetName());
    return record;
}

// Builds a library from the project's purchases as they stand now; later changes to the records do
// not reach it. Any type but purchased equipment collects the main materials.
std::unique_ptr<IResourceDbObject> NewPurchaseLibrary(const IBillProject& project, KqResourceDbType type)
{
    const bpResTypeEnum kind =
        type == KqResourceDbType::PurchasedEquipment ? bpResTypeEnum::Equipment : bpResTypeEnum::MainMaterial;
    std::unique_ptr<IResourceDbObject> library = IResourceDbObject::Create(type, ResourceDbTypeToText(type));
    for (const PurchasedRecord* record : project.GetMatAndEquipManager()) {
        // The cast by reference throws std::bad_cast if the library makes an item that is not a
        // supplied one, so the type passed in must be a purchase library.
        if (record->GetResType() == kind)
            StorePurchase(dynamic_cast<ISuppliedItem&>(*library->NewItem(library->GetTopFolder(), -1)), *record);
    }
    // Sent once after all items are in, not for each of them.
    library->NotifyChanged();
    return library;
}

// A row that is not a priced row is taken for a bill. A row without a library code, such as one
// typed in by hand, gives an empty entry without a search.
LibraryEntry FindLibraryEntry(const EstimateRow& row)
{
    const auto* priced = dynamic_cast<const PricedRow*>(&row);
    const std::optional<KqResourceDbType> type = LibraryTypeOf(priced ? priced->GetResType() : bpResTypeEnum::Bill);
    if (!type || row.GetLibraryCode().IsEmpty())
        return {};
    return IResouceDbControler::Shared().FindEntry(*type, row.GetLibraryName(), row.GetLibraryCode());
}

// Several kinds share a library: combined quotas are kept with the quotas, and labour, materials
// and machines in one resource library. The other kinds are matched through their text, so that
// text must agree with the library type's name.
std::optional<KqResourceDbType> LibraryTypeOf(bpResTypeEnum kind)
{
    switch (kind) {
    case bpResTypeEnum::CombinedRation: return KqResourceDbType::Ration;
    case bpResTypeEnum::Labour:
    case bpResTypeEnum::Material:
    case bpResTypeEnum::Machine: return KqResourceDbType::Rcj;
    default: return TextToResourceDbType(bpResTypeEnumToText(kind));
    }
}

} // namespace VrQdProjectLib

namespace bill::toolkit::CPrjInfoToolkit {

// Finds the library that the project's settings name for this kind. It returns null without a
// project or for a kind that has no library. Every type except bills is looked up under the name
// of the quota library, so resources come from the library that belongs to the chosen quotas.
IResourceDbObject* GetGroupWareResObject(const VrQdProjectLib::IBillProject* project,
                                         VrQdProjectLib::bpResTypeEnum kind)
{
    using VrQdProjectLib::ProjectInfoEnum;
    const std::optional<KqResourceDbType> type = VrQdProjectLib::LibraryTypeOf(kind);
    if (!project || !type)
        return nullptr;
    // Line work goes by the libraries of the installation trade.
    const ProjectInfoEnum key = type == KqResourceDbType::Bill ? ProjectInfoEnum::InstallationBillLibrary
                                                               : ProjectInfoEnum::InstallationRationLibrary;
    return IResouceDbControler::Shared().GetLibraries(*type)->FindDbObject(project->GetOption().GetProjectInfo(key));
}

} // namespace bill::toolkit::CPrjInfoToolkit
