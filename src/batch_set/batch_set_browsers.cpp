/*
 * Groups cost records into rows, so that one change can be set for many like records at once. Each
 * browser walks its source in the constructor, turns every record it accepts into a text key and
 * files it in a store for its kind; GetRows then hands out plain pointers to what was gathered.
 * Rations, concrete lines and purchased records are joined by key alone, while goods and group
 * materials must also agree in the structure of their sub-records. The stores own the rows,
 * whereas the rows point at records that belong to the project, so a browser's rows must not be
 * used after it is gone.
 */
#include "batch_set/batch_set_browsers.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/config_toolkit.h"
#include "platform/model/groupware.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/purchases.h"
#include "platform/model/resources.h"
#include "platform/model/wastage.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

const char16_t* Flag(bool value) { return value ? u"1" : u"0"; }

bool IsGoods(const IWastNode& record)
{
    return record.GetResType() == bpResTypeEnum::MainMaterial || dynamic_cast<const IWastEquipNode*>(&record);
}

int RecordsOf(const IWastNode& record) { return record.ReadSubRecords().GetCount(); }

// The first child row not yet taken whose test holds.
template <class Test>
CBatchSetWastNode* FreeChild(const IBatchSetWastNode& row, std::vector<const IBatchSetWastNode*>& taken, Test test)
{
    // The taken list pairs sub-records with child rows one to one. Two sub-records with the same
    // key therefore land on two child rows: the first takes child 0, the second passes over it and
    // takes child 1.
    for (int index = 0; index < row.GetChildCount(); ++index) {
        CBatchSetWastNode* child = row.GetChild(index);
        if (std::ranges::find(taken, child) == taken.end() && test(*child)) {
            taken.push_back(child);
            return child;
        }
    }
    return nullptr;
}

using RecordKey = std::function<CString(const IWastNode&)>;

// A new child row takes the group text of its parent.
void JoinWithSubRecords(CBatchSetWastNode& row, IWastNode& record, bool settlement, const RecordKey& keyOf = GoodsKey)
{
    // The mark is set here but not cleared, so joining a further record leaves an existing mark as
    // it is.
    if (settlement)
        row.SetPhaseMark(true);
    row.SetKey(keyOf(record));
    row.AddNode(&record);
    // Starts empty for each record, so a second record of the same structure can reuse the child
    // rows that the first one made.
    std::vector<const IBatchSetWastNode*> taken;
    for (IWastNode* sub : record.ReadSubRecords()) {
        if (sub->IsDeleted())
            continue;
        const CString key = IsGoods(*sub) ? keyOf(*sub) : CString();
        CBatchSetWastNode* child =
            FreeChild(row, taken, [&](const IBatchSetWastNode& candidate) { return candidate.GetKey() == key; });
        if (!child) {
            auto made = std::make_unique<CBatchSetWastNode>();
            made->SetGroupText(row.GetGroupText());
            child = made.get();
            row.AddChild(std::move(made));
            // A child made for this record counts as taken too; otherwise a later sibling with the
            // same key would be put on it and the two would merge.
            taken.push_back(child);
        }
        JoinWithSubRecords(*child, *sub, settlement, keyOf);
    }
}

} // namespace

// The pointers stay owned by this store and come in the order in which the rows were made.
BatchSetRows BatchSetRowsOfKind::Get() const
{
    BatchSetRows shown;
    for (const auto& row : rows)
        shown.push_back(row.get());
    return shown;
}

// Joins by key alone: whatever the key leaves out does not keep two records apart.
CBatchSetWastNode& BatchSetRowsOfKind::RowOfKey(const CString& key)
{
    const auto found = byKey.find(key);
    return found != byKey.end() ? *found->second : NewRow(key);
}

// Always adds a row, even when the key is known. The index then points to the new row, while the
// older one stays in the list but is no longer found by key. Rows are held by unique_ptr, so their
// addresses stay good when the vector grows.
CBatchSetWastNode& BatchSetRowsOfKind::NewRow(const CString& key)
{
    CBatchSetWastNode& row = *rows.emplace_back(std::make_unique<CBatchSetWastNode>());
    row.SetKey(key);
    byKey[key] = &row;
    return row;
}

// Coefficients are compared as text with three decimals: 1.0001 and 1.0004 both give "1.000" and
// share a row, while 1.001 gets its own.
CString RationKey(const IWastRatNode& ration, const IBillProject& project)
{
    CString key =
        CString::Format(u"%s,%s,%s,%d,%.3f,%.3f,%.3f,%.3f,%s,%s,%s", ration.GetCode(), ration.GetName(),
                        ration.GetUnit(), static_cast<int>(ration.GetConcreteUse()), ration.GetRationCoefficient(),
                        ration.GetLabourCoefficient(), ration.GetMaterialCoefficient(), ration.GetMachineCoefficient(),
                        Flag(ration.HasScaffolding()), Flag(ration.IsPumped()), Flag(ration.IsMixedOnSite()));
    // The fair-faced flag takes part only for nuclear projects on the two installation pages.
    // Elsewhere, rations that differ in nothing else share a row.
    const bpBillItemTypeEnum page = ration.GetBillItemType();
    if (project.GetOption().GetSpeciality() == bpBillSpeTypeEnum::Nuclear &&
        (page == bpBillItemTypeEnum::Installation || page == bpBillItemTypeEnum::InstallationClearing))
        key += u"," + DataConvert::Bool2Text(ration.IsFairFaced());
    return key;
}

// Main materials are told apart by budget prices with four decimals, equipment by market prices
// and unit weight with six. A budget price of 12.34561 and one of 12.34564 both read "12.3456" and
// do not separate two materials.
CString GoodsKey(const IWastNode& record)
{
    if (record.GetResType() == bpResTypeEnum::MainMaterial) {
        return CString::Format(u"%s,%s,%s,%s,%d,%.2f,%.4f,%.4f,%s,%d,%s", record.GetCode(), record.GetName(),
                               record.GetUnit(), record.GetSpec(), static_cast<int>(record.GetSupplier()),
                               record.GetLossRate(), record.GetBudgetPrice(), record.GetBudgetPriceWithTax(),
                               record.GetFeeType(), record.HasPriceLink() ? 1 : 0, Flag(record.IsProvisional()));
    }
    // Records that are neither main material nor equipment share the empty key, so a comparison by
    // key cannot tell them apart.
    if (!dynamic_cast<const IWastEquipNode*>(&record))
        return {};
    return CString::Format(u"%s,%s,%s,%s,%d,%d,%.2f,%f,%f,%f,%d,%s", record.GetCode(), record.GetName(),
                           record.GetUnit(), record.GetSpec(), static_cast<int>(record.GetEquipType()),
                           static_cast<int>(record.GetSupplier()), record.GetFreightRate(), record.GetMarketPrice(),
                           record.GetMarketPriceWithTax(), record.GetUnitWeight(), record.HasPriceLink() ? 1 : 0,
                           Flag(record.IsProvisional()));
}

// The group is part of the key, so the same material in two groups gives two rows. Unlike
// GoodsKey, there is no test of the record's type here; Walk picks out the main materials
// beforehand.
CString StatisticsKey(const IWastNode& material, const CString& group)
{
    return CString::Format(u"%s,%s,%s,%s,%d,%.2f,%.4f,%.4f,%s,%d,%s,%s,%s", material.GetCode(), material.GetName(),
                           material.GetUnit(), material.GetSpec(), static_cast<int>(material.GetSupplier()),
                           material.GetLossRate(), material.GetBudgetPrice(), material.GetBudgetPriceWithTax(),
                           material.GetFeeType(), material.HasPriceLink() ? 1 : 0, material.GetProperty(u"tjlx"),
                           material.GetTransportType(), group);
}

// No price is in the key, so lines of one code, name and unit with different prices still share a
// row if supplier and both flags agree.
CString ConcreteKey(const IWastRatRcjRecord& line)
{
    return CString::Format(u"%s,%s,%s,%d,%s,%d", line.GetCode(), line.GetName(), line.GetUnit(),
                           line.IsCommercialConcrete() ? 1 : 0, OfferTypeEnumToText(line.GetSupplier()),
                           line.IsProvisional() ? 1 : 0);
}

// Equipment is recognised by its class, and everything else gets the material form. Rates count
// with three decimals and prices with two: 10.001 and 10.004 both read "10.00".
CString PurchaseKey(const PurchasedRecord& record)
{
    if (dynamic_cast<const IPurchaseEquipRecord*>(&record)) {
        return CString::Format(u"%s,%s,%s,%s,%s,%d,%.3f,%.2f,%.2f,%.2f,%.2f,%d", record.GetCode(), record.GetName(),
                               record.GetUnit(), record.GetSpec(), EquipTypeEnumToText(record.GetEquipType()),
                               static_cast<int>(record.GetSupplier()), record.GetFreightRate(), record.GetBudgetPrice(),
                               record.GetMarketPrice(), record.GetBudgetPriceWithTax(), record.GetMarketPriceWithTax(),
                               record.HasPriceLink() ? 1 : 0);
    }
    return CString::Format(u"%s,%s,%s,%s,%d,%s,%.3f,%.2f,%.2f,%.2f,%.2f,%d", record.GetCode(), record.GetName(),
                           record.GetUnit(), record.GetSpec(), static_cast<int>(record.GetSupplier()),
                           record.GetFeeType(), record.GetLossRate(), record.GetBudgetPrice(), record.GetMarketPrice(),
                           record.GetBudgetPriceWithTax(), record.GetMarketPriceWithTax(),
                           record.HasPriceLink() ? 1 : 0);
}

// Deleted sub-records count in the number here, as they do not when rows are joined.
bool MatchesStructure(const IBatchSetWastNode& row, const IWastNode& record)
{
    return MatchesStructureBy(row, record, GoodsKey);
}

// Compares key and number of sub-records first, then the sub-records recursively in the same way.
// As the numbers are equal and each child row can be taken once, a full pass leaves no child row
// over. The order does not matter: sub-records A, B match child rows B, A.
bool MatchesStructureBy(const IBatchSetWastNode& row, const IWastNode& record,
                        const std::function<CString(const IWastNode&)>& keyOf)
{
    if (row.GetKey() != keyOf(record) || RecordsOf(record) != row.GetChildCount())
        return false;
    std::vector<const IBatchSetWastNode*> taken;
    for (const IWastNode* sub : record.ReadSubRecords()) {
        if (!FreeChild(row, taken,
                       [&](const IBatchSetWastNode& child) { return MatchesStructureBy(child, *sub, keyOf); }))
            return false;
    }
    return true;
}

// A null node, or one that is neither layer nor bill, leaves all stores empty. The rows reflect
// the records as they are during construction; later edits do not regroup them.
CBatchSetNodeBrowser::CBatchSetNodeBrowser(IBillNode* node, IBillProject& project, bool allKinds)
    : project_(project), allKinds_(allKinds)
{
    if (auto* layer = dynamic_cast<IItemLayerNode*>(node))
        WalkLayer(*layer);
    else if (auto* bill = dynamic_cast<IItemBillNode*>(node))
        CollectRecords(bill->GetWastages(), !bill->IsLocked(), false);
}

// What is filled depends on allKinds_: with it, rations, main materials and equipment; without it,
// rations and concrete. The rest come back empty, as does a kind this browser does not know.
BatchSetRows CBatchSetNodeBrowser::GetRows(BatchSetKind kind) const
{
    switch (kind) {
    case BatchSetKind::Rations: return rations_.Get();
    case BatchSetKind::MainMaterials: return materials_.Get();
    case BatchSetKind::Equipment: return equipment_.Get();
    case BatchSetKind::Concrete: return concrete_.Get();
    default: return {};
    }
}

bool CBatchSetNodeBrowser::InSettlement() const
{
    const bpPhaseTypeEnum phase = project_.GetPhase();
    return phase == bpPhaseTypeEnum::Settlement || phase == bpPhaseTypeEnum::Audit;
}

void CBatchSetNodeBrowser::WalkLayer(IItemLayerNode& layer)
{
    // Bills go before records held directly by the layer, and only bills bring a lock; direct
    // records are collected in full. Child layers are walked in either case.
    if (layer.HoldsBills()) {
        for (IItemBillNode* bill : layer.GetBills())
            CollectRecords(bill->GetWastages(), !bill->IsLocked(), false);
    } else if (layer.HoldsWastages()) {
        CollectRecords(layer.GetWastages(), true, false);
    }
    for (IItemLayerNode* child : layer.GetChildLayers())
        WalkLayer(*child);
}

// A locked bill offers only its equipment.
void CBatchSetNodeBrowser::CollectRecords(const IWastageManager& records, bool rationsAndMaterials, bool noConcrete)
{
    for (IWastNode* record : records) {
        const bpResTypeEnum kind = record->GetResType();
        const bool isMaterial = kind == bpResTypeEnum::MainMaterial;
        const bool isEquipment = dynamic_cast<IWastEquipNode*>(record) != nullptr;
        auto* ration = dynamic_cast<IWastRatNode*>(record);
        if (record->IsDeleted() || (!allKinds_ && (noConcrete || isMaterial || isEquipment)))
            continue;
        // This comes before the descent into a ration, so under a locked bill the sub-records of a
        // ration are not reached.
        if (!rationsAndMaterials && (ration || isMaterial))
            continue;
        // Sub-records of goods are not walked from here; CollectGoods hangs them as child rows
        // under the row of their parent.
        if (ration)
            CollectRation(*ration, rationsAndMaterials, noConcrete);
        else if (isMaterial)
            CollectGoods(*record, materials_);
        else if (isEquipment)
            CollectGoods(*record, equipment_);
    }
}

void CBatchSetNodeBrowser::CollectRation(IWastRatNode& ration, bool rationsAndMaterials, bool noConcrete)
{
    const CString key = RationKey(ration, project_);
    // Must be read before RowOfKey, which enters a missing key and would make every ration look
    // known.
    const bool isNew = !rations_.byKey.contains(key);
    CBatchSetWastNode& row = rations_.RowOfKey(key);
    row.AddNode(&ration);
    if (isNew && InSettlement())
        row.SetPhaseMark(true);
    if (!allKinds_)
        CollectConcrete(ration);
    // Goods below a ration become top rows in their own stores, not children of the ration's row.
    // Rations nested in rations come back through here.
    CollectRecords(ration.ReadSubRecords(), rationsAndMaterials, noConcrete);
}

// Compared with the latest row of its key only, so like records may stand in several rows; each is computed from its
// own values, so nothing is lost.
void CBatchSetNodeBrowser::CollectGoods(IWastNode& record, BatchSetRowsOfKind& kind)
{
    const CString key = GoodsKey(record);
    const auto found = kind.byKey.find(key);
    // Three records with one key and structures A, B, A give three rows: B does not match the
    // first row and replaces it in the index, so the last A is compared with B.
    CBatchSetWastNode& row =
        found != kind.byKey.end() && MatchesStructure(*found->second, record) ? *found->second : kind.NewRow(key);
    JoinWithSubRecords(row, record, InSettlement());
}

void CBatchSetNodeBrowser::CollectConcrete(IWastRatNode& ration)
{
    const bpBillSpeTypeEnum speciality = project_.GetOption().GetSpeciality();
    const bpBillItemTypeEnum page = ration.GetBillItemType();
    // The building page qualifies in all three specialities, the building measures page only when
    // the project is an estimate.
    const bool offers = (speciality == bpBillSpeTypeEnum::Substation || speciality == bpBillSpeTypeEnum::PowerPlant ||
                         speciality == bpBillSpeTypeEnum::Nuclear) &&
                        (page == bpBillItemTypeEnum::Building ||
                         (page == bpBillItemTypeEnum::BuildingMeasures && project_.GetOption().IsEstimate()));
    if (!offers || ration.GetConcreteUse() == ConcreteUse::None)
        return;
    for (IWastRatRcjRecord* line : ration.GetResources()) {
        const IWastDisList& splits = line->GetSplitRecords();
        // Stays true for a line without splits, and the first split is read only inside the loop,
        // so an empty list is no problem. Splits from two different suppliers exclude the whole
        // line.
        bool splitsAgree = true;
        for (const IWastDisRecord* split : splits)
            splitsAgree = splitsAgree && split->GetSupplier() == splits.GetAt(0)->GetSupplier();
        if (line->GetResType() != bpResTypeEnum::Material ||
            !vrqd::toolkit::CConfigToolkit::bIsSPHntCode(line->GetCode()) || !splitsAgree)
            continue;
        CBatchSetWastNode& row = concrete_.RowOfKey(ConcreteKey(*line));
        row.AddNode(line);
        // Keeps the line together with its ration, so that whoever works on the row can get from
        // the line to the ration it stands in.
        row.AddDisRcj({&ration, line, {}});
    }
}

CBatchSetPurNodeBrowser::CBatchSetPurNodeBrowser(const IMatAndEquipManager& records, IBillProject&)
{
    for (PurchasedRecord* record : records) {
        // Equipment is tested first, as in PurchaseKey, so the store and the form of the key
        // agree. Records of other types get no row, and no child rows are made here.
        if (dynamic_cast<IPurchaseEquipRecord*>(record))
            equipment_.RowOfKey(PurchaseKey(*record)).AddNode(record);
        else if (record->GetResType() == bpResTypeEnum::MainMaterial)
            materials_.RowOfKey(PurchaseKey(*record)).AddNode(record);
    }
}

BatchSetRows CBatchSetPurNodeBrowser::GetRows(BatchSetKind kind) const
{
    return kind == BatchSetKind::PurchasedMaterials   ? materials_.Get()
           : kind == BatchSetKind::PurchasedEquipment ? equipment_.Get()
                                                      : BatchSetRows();
}

CBatchSetStatNodeBrowser::CBatchSetStatNodeBrowser(const BillGroupwareLib::IGroupwareCatalog* group,
                                                   IBillProject& project)
    : project_(project)
{
    if (group)
        Walk(*group);
}

void CBatchSetStatNodeBrowser::Walk(const BillGroupwareLib::IGroupwareCatalog& group)
{
    // Only groups without child groups give rows; items held directly by a group that has children
    // are not read.
    if (!group.GetChildCatalogs().IsEmpty()) {
        for (const BillGroupwareLib::IGroupwareCatalog* child : group.GetChildCatalogs())
            Walk(*child);
        return;
    }
    const CString& text = group.GetName();
    // The lambda refers to the local name, so it must not be kept beyond this call.
    const RecordKey keyOf = [&text](const IWastNode& record) { return StatisticsKey(record, text); };
    const bpPhaseTypeEnum phase = project_.GetPhase();
    const bool settlement = phase == bpPhaseTypeEnum::Settlement || phase == bpPhaseTypeEnum::Audit;
    for (const BillGroupwareLib::IGroupwareItem* item : group.GetItems()) {
        for (IWastNode* material : item->GetMaterials()) {
            if (material->IsDeleted() || material->GetResType() != bpResTypeEnum::MainMaterial)
                continue;
            const CString key = keyOf(*material);
            const auto found = materials_.byKey.find(key);
            // As with goods, only the latest row of the key is compared, so like materials may
            // stand in several rows.
            CBatchSetWastNode* row =
                found != materials_.byKey.end() && MatchesStructureBy(*found->second, *material, keyOf) ? found->second
                                                                                                        : nullptr;
            if (!row) {
                row = &materials_.NewRow(key);
                // Has to come before the join, because new child rows copy the group text from
                // their parent there.
                row->SetGroupText(text);
            }
            JoinWithSubRecords(*row, *material, settlement, keyOf);
        }
    }
}

CBatchSetAnalysisRcjNodeBrowser::CBatchSetAnalysisRcjNodeBrowser(const IAnalysisRcjList* records,
                                                                 const IAnalysisRcjDisList* splits, IBillProject&)
{
    AddNodes(records, splits);
}

// Without keys: every record is a row of its own.
void CBatchSetAnalysisRcjNodeBrowser::AddNodes(const IAnalysisRcjList* records, const IAnalysisRcjDisList* splits)
{
    // Fills the list directly and leaves the key index empty, so even identical records stay
    // apart.
    const auto add = [this](IBillNode& record) {
        rows_.rows.push_back(std::make_unique<CBatchSetWastNode>());
        rows_.rows.back()->AddNode(&record);
    };
    // Either list may be null and then adds nothing. Rows for records come first, those for splits
    // after them; exclusion is tested on the records, the material type on the splits.
    for (int index = 0; records && index < records->GetCount(); ++index) {
        if (!records->GetAt(index)->IsExcluded())
            add(*records->GetAt(index));
    }
    for (int index = 0; splits && index < splits->GetCount(); ++index) {
        if (splits->GetAt(index)->GetResType() == bpResTypeEnum::Material)
            add(*splits->GetAt(index));
    }
}
