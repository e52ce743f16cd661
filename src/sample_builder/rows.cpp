/*
 * Turns the parsed lines of a sample source into rows of a project. ReadLayers finds or creates
 * layers and hands their child lines to ReadLayerContent, which recurses for nested layers and
 * otherwise adds, changes or marks bills and records. Library rows are looked up by kind and code,
 * then given a quantity and finally the line's attributes. What cannot be resolved goes to the
 * line's Refuse, and the code after such a call relies on its not returning.
 */
#include "sample_builder/rows.h"

#include "platform/commands/deletion.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/project_builder.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/revisions.h"

#include <algorithm>

using namespace CommonResManager;
using namespace VrQdProjectLib;
using namespace bill::toolkit;
using vrqd::TextRecord;

namespace {

constexpr char16_t kUserDefinedTag[] = u"自定义";
constexpr char16_t kSourceTag[] = u"来源";
// 未计价材料=未录入: the quota was entered and its unpriced materials are still to come.
constexpr char16_t kUnpricedMaterials[] = u"未计价材料";
constexpr char16_t kNotEntered[] = u"未录入";

// An unknown kind gives an empty entry, so it is refused in the same way as an unknown code.
// Callers use the library and item of the result without a check.
LibraryEntry EntryOf(const TextRecord& line, const CString& kind, const CString& code)
{
    const std::optional<KqResourceDbType> type = TextToResourceDbType(kind);
    const LibraryEntry entry =
        type ? ResControler::IResouceDbControler::Shared().FindEntry(*type, {}, code) : LibraryEntry();
    if (!entry)
        line.Refuse(CString::Format(u"资源库中没有%s“%s”", kind, code));
    return entry;
}

// As the user types it: in the unit's plain measure.
void TypeQuantity(EstimateRow& row, const CString& typed)
{
    // The conversion works on the text in place, hence the copy. It needs the row's unit, so the
    // row must be complete before its quantity is typed.
    CString formula = typed;
    CPrjInfoToolkit::ConvertByJlUnit(&row, formula);
    row.SetText(WastageEditEnum::Formula, formula);
}

// One record for each source line among the children; other children are left to the caller. The
// cells follow the order of the field list: cell 0 is the component type, cell 5 the quantity.
void ReadStatSources(EstimateRow& row, const TextRecord& line)
{
    using enum StatSourceEnum;
    for (const TextRecord& source : line.children) {
        if (source.tag != kSourceTag)
            continue;
        IStatSourceRecord& record = row.GetStatSources().Add();
        size_t cell = 0;
        for (const StatSourceEnum field :
             {ComponentType, ComponentNumber, ComponentName, MaterialNumber, MaterialName, Quantity})
            record.SetText(field, source.Cell(cell++));
    }
}

// A quota comes with main materials for all that it leaves unpriced, unless they are still to be entered.
IWastNode& AddRecord(IWastageManager& records, const LibraryEntry& entry, const CString& quantity,
                     bool withUnpriced = true)
{
    const IBillProject* project = records.GetProject();
    IWastNode& record = records.Append(NewWastNodeFromLibrary(*entry.library, entry.item->id, project));
    TypeQuantity(record, quantity);
    // The cast succeeds for quotas alone, so other kinds of record get no materials here.
    if (const auto* ration = dynamic_cast<const IWastRatNode*>(&record); ration && withUnpriced) {
        for (const IWastRatRcjRecord* resource : ration->GetResources()) {
            if (resource->IsUnpriced())
                record.GetSubRecords().Append(NewMaterialForUnpricedLine(*resource, project));
        }
    }
    return record;
}

// Cell 0 says what kind of row it is, so the row's own data starts at cell 1.
Build::Row UserDefinedRow(const TextRecord& line) { return {line.Cell(1), line.Cell(2), line.Cell(3), line.Cell(4)}; }

// The attributes of such a line are names and values of characteristics, not fields of the bill. A
// name the bill lacks is refused, and so is a value that SetText rejects.
void SetCharacters(IItemBillNode& bill, const TextRecord& line)
{
    for (const auto& [name, value] : line.attributes) {
        bool found = false;
        for (IBillCharRecord* character : bill.GetCharacters()) {
            if (character->GetName() == name)
                found = character->SetText(BillCharEnum::Value, value);
        }
        if (!found)
            line.Refuse(CString::Format(u"清单没有特征“%s”", name));
    }
}

// Those that are measured in the bill's unit, or a multiple of it, at the bill's quantity.
void AddAssociatedRations(IItemBillNode& bill, const KqResLib::IBillItem& item, const TextRecord& line)
{
    for (const AssRationData& ration : item.rations) {
        const LibraryEntry entry = EntryOf(line, ResourceDbTypeToText(KqResourceDbType::Ration), ration.code);
        // With a bill in m3, a quota in 10m3 passes and one in m2 does not.
        if (entry.item->unit.EndsWith(item.unit))
            AddRecord(bill.GetWastages(), entry, line.Cell(1));
    }
}

void ReadBill(IItemLayerNode& layer, const TextRecord& line)
{
    const LibraryEntry entry = EntryOf(line, line.tag, line.Cell(0));
    const IBillProject* project = layer.GetProject();
    IItemBillNode& bill = layer.GetBills().Append(NewBillFromLibrary(*entry.library, entry.item->id, project));
    TypeQuantity(bill, line.Cell(1));
    for (const TextRecord& child : line.children) {
        if (child.tag == u"特征")
            SetCharacters(bill, child);
        else if (child.tag != kSourceTag)
            ReadRecord(bill.GetWastages(), child);
    }
    // The library's quotas are a fallback: a single record given in the source is enough to keep
    // them out. The cast in the next call relies on the tag, by which ReadLayerContent sends only
    // bill lines here.
    if (!bill.HasWastages() && !CPrjInfoToolkit::BillProjectIsEletitle(project))
        AddAssociatedRations(bill, static_cast<const KqResLib::IBillItem&>(*entry.item), line);
    ReadStatSources(bill, line);
    // Comes last so that attributes in the source override what the library and the steps above
    // have set.
    ApplyFields(bill, line);
}

// The first row of that name wins; null if there is none.
template <class T>
T* FindByName(const NodeList<T>& rows, const CString& name)
{
    for (T* row : rows) {
        if (row->GetName() == name)
            return row;
    }
    return nullptr;
}

// Of the bill and of its records. The model keeps what the contract said.
void ChangeQuantity(const IItemLayerNode& layer, const TextRecord& line)
{
    IItemBillNode* bill = FindByName(layer.GetBills(), line.Cell(0));
    if (!bill)
        line.Refuse(CString::Format(u"没有清单“%s”", line.Cell(0)));
    TypeQuantity(*bill, line.Cell(1));
    // The bill and its records get the same typed text, but each row converts it by its own unit.
    for (IWastNode* record : bill->GetWastages())
        TypeQuantity(*record, line.Cell(1));
}

// As the auditor deletes it in a settlement: it stays, marked, and the revision says so.
void MarkDeleted(const IItemLayerNode& layer, const TextRecord& line)
{
    IItemBillNode* bill = FindByName(layer.GetBills(), line.Cell(0));
    if (!bill)
        line.Refuse(CString::Format(u"没有清单“%s”", line.Cell(0)));
    EstimateRow* row = bill;
    if (const CString& code = line.Cell(1); !code.IsEmpty()) {
        // Cleared first, so that a code that is not found is refused instead of the whole bill
        // being marked. An empty cell 1 leaves the bill itself as the row. If several records
        // share the code, the last one is marked.
        row = nullptr;
        for (IWastNode* record : bill->GetWastages()) {
            if (record->GetCode() == code)
                row = record;
        }
        if (!row)
            line.Refuse(CString::Format(u"清单“%s”下没有“%s”", line.Cell(0), code));
    }
    // The edit gathers the fields that the marking changes; each of its entries then becomes one
    // revision entry with the old value.
    ProjectEdit edit;
    SetDeletedMark(edit, *row, true);
    IXDShenHeManager revisions;
    revisions.Initialize(layer.GetProject(), layer.GetBillItemType());
    for (const XDObjectInfo& entry : edit.GetEntries())
        revisions.AddRevisionEntry(RevisionKind::Modification, entry.node,
                                   {entry.fieldName, entry.oldValue, entry.showsValue});
}

void ReadLayerContent(IItemLayerNode& layer, const TextRecord& line)
{
    if (line.tag == u"划分") {
        ReadLayers(layer.GetChildLayers(), {line});
    } else if (line.tag == u"清单") {
        ReadBill(layer, line);
    } else if (line.tag == u"修改") {
        ChangeQuantity(layer, line);
    } else if (line.tag == u"删除") {
        // The user-defined tag serves bills and records alike, so the next branch looks at cell 0
        // too. Whatever matches no branch is taken for a record.
        MarkDeleted(layer, line);
    } else if (line.tag == kUserDefinedTag && line.Cell(0) == u"清单") {
        IItemBillNode& bill = Build::Bill(layer, UserDefinedRow(line));
        bill.Set(WastageEditEnum::UserDefined, true);
        ApplyFields(bill, line);
    } else {
        ReadRecord(layer.GetWastages(), line);
    }
}

} // namespace

// Stops at the first field the node does not accept; those before it are already set.
void ApplyFields(IBillNode& node, const TextRecord& line)
{
    for (const auto& [name, value] : line.attributes) {
        if (!node.SetText(name, value))
            line.Refuse(CString::Format(u"不能设置“%s”", name));
    }
}

void ReadLayers(IItemLayerManager& layers, const std::vector<TextRecord>& lines)
{
    for (const TextRecord& line : lines) {
        // A layer that exists is reused, so a source can come back to it later, say to change the
        // quantity of a bill entered before.
        IItemLayerNode* layer = FindByName(layers, line.Cell(0));
        if (!layer)
            layer = &Build::Layer(layers, line.Cell(0));
        ApplyFields(*layer, line);
        for (const TextRecord& child : line.children)
            ReadLayerContent(*layer, child);
    }
}

void ReadRecord(IWastageManager& records, const TextRecord& line)
{
    // Works on a copy, because the attribute for unpriced materials is an instruction to this
    // reader. It must be gone before ApplyFields, which would try to set it as a field of the
    // record.
    TextRecord fields = line;
    const auto unpriced =
        std::ranges::find(fields.attributes, CString(kUnpricedMaterials), &std::pair<CString, CString>::first);
    const bool withUnpriced = unpriced == fields.attributes.end();
    if (!withUnpriced) {
        if (unpriced->second != kNotEntered)
            line.Refuse(CString::Format(u"%s只能是“%s”", kUnpricedMaterials, kNotEntered));
        fields.attributes.erase(unpriced);
    }
    // The cells depend on the tag. A user-defined line has the resource type in cell 0 and the row
    // from cell 1 on; a library line has the code in cell 0 and the quantity in cell 1.
    const bool userDefined = line.tag == kUserDefinedTag;
    IWastNode& record = userDefined
                            ? Build::Record(records, TextTobpResTypeEnum(line.Cell(0)), UserDefinedRow(line))
                            : AddRecord(records, EntryOf(line, line.tag, line.Cell(0)), line.Cell(1), withUnpriced);
    record.Set(WastageEditEnum::UserDefined, userDefined);
    ReadStatSources(record, fields);
    ApplyFields(record, fields);
}

// Kind, code and quantity are in cells 0, 1 and 2, one further on than in ReadRecord, where the
// tag itself is the kind.
void ReadPurchase(IBillProject& project, const TextRecord& line)
{
    const LibraryEntry entry = EntryOf(line, line.Cell(0), line.Cell(1));
    std::unique_ptr<PurchasedRecord> purchase = NewPurchaseFromLibrary(*entry.library, entry.item->id, &project);
    // A null result means that the entry is of a kind that cannot be purchased, such as a quota.
    if (!purchase)
        line.Refuse(u"只能采购材料和设备");
    PurchasedRecord& record = project.GetMatAndEquipManager().Append(std::move(purchase));
    TypeQuantity(record, line.Cell(2));
    ApplyFields(record, line);
}
