#include "platform/libraries/library_file.h"

#include "platform/foundation/data_convert.h"
#include "platform/libraries/resource_manager.h"

using namespace KqResLib;
using namespace trelvo::commkit;
using vrqd::TextRecord;

namespace CommonResManager {
namespace {

constexpr char16_t kFolderTag[] = u"目录";
constexpr char16_t kAdjustmentTag[] = u"调整";
constexpr char16_t kCharacterTag[] = u"特征";
constexpr char16_t kContentTag[] = u"内容";

constexpr char16_t kPriceWithTax[] = u"含税价";
constexpr char16_t kTaxRate[] = u"税率";
constexpr char16_t kComponents[] = u"组成";
constexpr char16_t kResources[] = u"资源";
constexpr char16_t kUnpriced[] = u"未计价";
constexpr char16_t kConcrete[] = u"混凝土";
constexpr char16_t kRations[] = u"定额";

constexpr int kMoneyDecimals = 2;

// A plain attribute of an entry: its name in the file and the member that holds it.
template <class Item>
struct Field {
    const char16_t* name;
    CString Item::*text = nullptr;
    double Item::*number = nullptr;
};

constexpr Field<ISuppliedItem> kSuppliedFields[] = {
    {u"供货方", &ISuppliedItem::supplier},
    {u"运输类型", &ISuppliedItem::trafficType},
    {u"单重", nullptr, &ISuppliedItem::unitWeight},
};
constexpr Field<IMaterialItem> kMaterialFields[] = {
    {u"取费", &IMaterialItem::feeClass},
    {u"损耗率", nullptr, &IMaterialItem::lossRate},
    {u"线重", nullptr, &IMaterialItem::lineWeight},
    {u"制造长度", nullptr, &IMaterialItem::makeLength},
    {u"截面积", nullptr, &IMaterialItem::sectionArea},
};
constexpr Field<IEquipmentItem> kEquipmentFields[] = {
    {u"设备类型", &IEquipmentItem::equipType},
    {u"运杂费率", nullptr, &IEquipmentItem::freightRate},
};
constexpr Field<IRationItem> kRationFields[] = {
    {u"取费", &IRationItem::feeText},
    {u"工作内容", &IRationItem::workContent},
    {u"基价", nullptr, &IRationItem::basePrice},
    {u"人工费", nullptr, &IRationItem::labourCost},
    {u"材料费", nullptr, &IRationItem::materialCost},
    {u"机械费", nullptr, &IRationItem::machineCost},
};
constexpr Field<RationAdjustment> kAdjustmentFields[] = {
    {u"人工", &RationAdjustment::labour},
    {u"材料", &RationAdjustment::material},
    {u"机械", &RationAdjustment::machine},
    {u"消耗量", &RationAdjustment::consumption},
    {u"人材机编号", &RationAdjustment::resourceCodes},
};
constexpr Field<IBillItem> kBillFields[] = {
    {u"计算规则", &IBillItem::rule},
    {u"备注", &IBillItem::remark},
};

template <class Item, size_t count>
void ReadFields(std::type_identity_t<Item>& item, const Field<Item> (&fields)[count], const TextRecord& record)
{
    for (const Field<Item>& field : fields) {
        if (field.text)
            item.*field.text = record.Attribute(field.name);
        else
            item.*field.number = record.NumberAttribute(field.name);
    }
}

void AddAttribute(TextRecord& record, const char16_t* name, const CString& value)
{
    if (!value.IsEmpty())
        record.attributes.emplace_back(name, value);
}

CString TextUnlessZero(double number) { return number == 0 ? CString() : DataConvert::Float2Text(number); }

template <class Item, size_t count>
void WriteFields(const std::type_identity_t<Item>& item, const Field<Item> (&fields)[count], TextRecord& record)
{
    for (const Field<Item>& field : fields)
        AddAttribute(record, field.name, field.text ? item.*field.text : TextUnlessZero(item.*field.number));
}

TextRecord Line(CString tag, std::vector<CString> cells)
{
    TextRecord record;
    record.tag = std::move(tag);
    record.cells = std::move(cells);
    return record;
}

bool IsDetailLine(const TextRecord& record)
{
    return record.tag == kAdjustmentTag || record.tag == kCharacterTag || record.tag == kContentTag;
}

// The line with the attributes and the detail lines that its chapter hands down. Its own attributes win.
TextRecord WithInherited(const TextRecord& record, const TextRecord& chapter)
{
    TextRecord merged = Line(record.tag, record.cells);
    merged.line = record.line;
    merged.file = record.file;
    merged.attributes = record.attributes;
    merged.attributes.insert(merged.attributes.end(), chapter.attributes.begin(), chapter.attributes.end());
    merged.children = chapter.children;
    for (const TextRecord& child : record.children) {
        if (IsDetailLine(child))
            merged.children.push_back(child);
    }
    return merged;
}

CString EntryTag(const IResourceItem& item)
{
    if (const auto* resource = dynamic_cast<const IRcjItem*>(&item))
        return resource->GetKindText();
    if (dynamic_cast<const IMaterialItem*>(&item))
        return u"主材";
    if (dynamic_cast<const IEquipmentItem*>(&item))
        return u"设备";
    return dynamic_cast<const IRationItem*>(&item) ? u"定额" : u"清单";
}

template <class Item>
double CostOf(const std::vector<Share<Item>>& shares, double IPricedItem::*price)
{
    double cost = 0;
    for (const Share<Item>& share : shares)
        cost += share.consumption * share.item->*price;
    return DataConvert::FloatRound(cost, kMoneyDecimals);
}

template <class Item>
void PriceByComponents(Item& item)
{
    if (item.components.empty())
        return;
    item.price = CostOf(item.components, &IPricedItem::price);
    item.priceWithTax = CostOf(item.components, &IPricedItem::priceWithTax);
}

void PriceByResources(IRationItem& ration)
{
    const auto costOf = [&](RcjKind kind) {
        std::vector<Share<IRcjItem>> shares = ration.resources;
        std::erase_if(shares, [&](const Share<IRcjItem>& share) { return share.item->kind != kind; });
        return CostOf(shares, &IPricedItem::price);
    };
    ration.labourCost = costOf(RcjKind::Labour);
    ration.materialCost = costOf(RcjKind::Material);
    ration.machineCost = costOf(RcjKind::Machine);
    ration.basePrice =
        DataConvert::FloatRound(ration.labourCost + ration.materialCost + ration.machineCost, kMoneyDecimals);
}

class LibraryReader {
public:
    LibraryReader(IResourceDbObject& library, const EntryFinder& find) : library_(library), find_(find) {}

    void ReadFolder(IResourceFolder& folder, const std::vector<TextRecord>& lines, const TextRecord& chapter)
    {
        for (const TextRecord& line : lines) {
            if (line.tag == kFolderTag)
                ReadFolder(*folder.AddFolder(line.Cell(0)), line.children, WithInherited(line, chapter));
            else if (!IsDetailLine(line))
                ReadEntry(*library_.NewItem(&folder, -1), WithInherited(line, chapter));
        }
    }

private:
    void ReadEntry(IResourceItem& item, const TextRecord& record)
    {
        item.code = record.Cell(0);
        item.name = record.Cell(1);
        item.unit = record.Cell(2);
        if (auto* priced = dynamic_cast<IPricedItem*>(&item))
            ReadPriced(*priced, record);
        else if (auto* ration = dynamic_cast<IRationItem*>(&item))
            ReadRation(*ration, record);
        else
            ReadBill(static_cast<IBillItem&>(item), record);
        if (record.tag != EntryTag(item))
            record.Refuse(CString::Format(u"本库不能收录“%s”", record.tag));
        readSoFar_.try_emplace(item.code, &item);
    }

    void ReadPriced(IPricedItem& item, const TextRecord& record)
    {
        item.spec = record.Cell(2);
        item.unit = record.Cell(3);
        item.price = record.NumberCell(4);
        const double taxed = item.price * (1 + record.NumberAttribute(kTaxRate) / 100);
        item.priceWithTax = record.Attribute(kPriceWithTax).IsEmpty() ? DataConvert::FloatRound(taxed, kMoneyDecimals)
                                                                      : record.NumberAttribute(kPriceWithTax);
        if (auto* supplied = dynamic_cast<ISuppliedItem*>(&item))
            ReadFields(*supplied, kSuppliedFields, record);
        if (auto* equipment = dynamic_cast<IEquipmentItem*>(&item))
            ReadFields(*equipment, kEquipmentFields, record);
        if (auto* material = dynamic_cast<IMaterialItem*>(&item)) {
            ReadFields(*material, kMaterialFields, record);
            material->components = ReadShares<IMaterialItem>(record, kComponents, KqResourceDbType::Material);
            PriceByComponents(*material);
        }
        if (auto* resource = dynamic_cast<IRcjItem*>(&item)) {
            for (const RcjKind kind : {RcjKind::Labour, RcjKind::Material, RcjKind::Machine}) {
                resource->kind = kind;
                if (resource->GetKindText() == record.tag)
                    break;
            }
            resource->components = ReadShares<IRcjItem>(record, kComponents, KqResourceDbType::Rcj);
            PriceByComponents(*resource);
        }
    }

    void ReadRation(IRationItem& ration, const TextRecord& record)
    {
        ReadFields(ration, kRationFields, record);
        ration.isConcrete = record.FlagAttribute(kConcrete);
        ration.resources = ReadShares<IRcjItem>(record, kResources, KqResourceDbType::Rcj);
        ration.unpricedMaterials = ReadShares<IMaterialItem>(record, kUnpriced, KqResourceDbType::Material);
        if (!ration.resources.empty())
            PriceByResources(ration);
        for (const TextRecord& line : record.children) {
            RationAdjustment& adjustment = ration.adjustments.emplace_back();
            adjustment.condition = line.Cell(0);
            adjustment.type = line.Cell(1);
            ReadFields(adjustment, kAdjustmentFields, line);
        }
    }

    void ReadBill(IBillItem& bill, const TextRecord& record)
    {
        ReadFields(bill, kBillFields, record);
        for (const TextRecord& line : record.children) {
            if (line.tag == kContentTag)
                bill.workContents.insert(bill.workContents.end(), line.cells.begin(), line.cells.end());
            else if (!line.cells.empty())
                bill.characters.push_back({line.cells.front(), {line.cells.begin() + 1, line.cells.end()}});
        }
        for (const CString& code : record.Attribute(kRations).Split(u',')) {
            LibraryEntry ration = find_(KqResourceDbType::Ration, code);
            if (!ration)
                ration = Referred(record, KqResourceDbType::CommissioningRation, code);
            bill.rations.push_back({ration.library->GetName(), ration.item->code});
        }
    }

    template <class Item>
    std::vector<Share<Item>> ReadShares(const TextRecord& record, const CString& name, KqResourceDbType type)
    {
        std::vector<Share<Item>> shares;
        for (const CString& share : record.Attribute(name).Split(u',')) {
            const int times = share.Find(u'*');
            const std::optional<double> consumption = CStringToolkit::ParseNumber(share.Mid(times + 1));
            if (times < 0 || !consumption)
                record.Refuse(CString::Format(u"“%s”应写作“编码*消耗量”", share));
            shares.push_back({static_cast<const Item*>(Referred(record, type, share.Left(times)).item), *consumption});
        }
        return shares;
    }

    // An entry of a writable library can be deleted at any time, so nothing may point at one.
    LibraryEntry Referred(const TextRecord& record, KqResourceDbType type, const CString& code)
    {
        const auto earlier = readSoFar_.find(code);
        if (type == library_.GetDbType() && !library_.IsWritable() && earlier != readSoFar_.end())
            return {&library_, earlier->second};
        const LibraryEntry entry = find_(type, code);
        if (!entry || entry.library->IsWritable())
            record.Refuse(CString::Format(u"找不到编码“%s”", code));
        return entry;
    }

    IResourceDbObject& library_;
    const EntryFinder& find_;
    std::unordered_map<CString, IResourceItem*> readSoFar_;
};

template <class Item>
void WriteShares(const std::vector<Share<Item>>& shares, const char16_t* name, TextRecord& record)
{
    std::vector<CString> parts;
    parts.reserve(shares.size());
    for (const Share<Item>& share : shares)
        parts.push_back(share.item->code + u'*' + DataConvert::Float2Text(share.consumption));
    AddAttribute(record, name, CString::Join(parts, u","));
}

void WritePriced(const IPricedItem& item, TextRecord& record)
{
    record.cells = {item.code, item.name, item.spec, item.unit, DataConvert::Float2Text(item.price)};
    AddAttribute(record, kPriceWithTax, DataConvert::Float2Text(item.priceWithTax));
    if (const auto* supplied = dynamic_cast<const ISuppliedItem*>(&item))
        WriteFields(*supplied, kSuppliedFields, record);
    if (const auto* equipment = dynamic_cast<const IEquipmentItem*>(&item))
        WriteFields(*equipment, kEquipmentFields, record);
    if (const auto* material = dynamic_cast<const IMaterialItem*>(&item)) {
        WriteFields(*material, kMaterialFields, record);
        WriteShares(material->components, kComponents, record);
    }
    if (const auto* resource = dynamic_cast<const IRcjItem*>(&item))
        WriteShares(resource->components, kComponents, record);
}

void WriteRation(const IRationItem& ration, TextRecord& record)
{
    WriteFields(ration, kRationFields, record);
    AddAttribute(record, kConcrete, ration.isConcrete ? u"是" : u"");
    WriteShares(ration.resources, kResources, record);
    WriteShares(ration.unpricedMaterials, kUnpriced, record);
    for (const RationAdjustment& adjustment : ration.adjustments) {
        record.children.push_back(Line(kAdjustmentTag, {adjustment.condition, adjustment.type}));
        WriteFields(adjustment, kAdjustmentFields, record.children.back());
    }
}

void WriteBill(const IBillItem& bill, TextRecord& record)
{
    WriteFields(bill, kBillFields, record);
    std::vector<CString> codes;
    for (const AssRationData& ration : bill.rations)
        codes.push_back(ration.code);
    AddAttribute(record, kRations, CString::Join(codes, u","));
    for (const ICharacterItem& character : bill.characters) {
        std::vector<CString> cells{character.name};
        cells.insert(cells.end(), character.values.begin(), character.values.end());
        record.children.push_back(Line(kCharacterTag, std::move(cells)));
    }
    if (!bill.workContents.empty())
        record.children.push_back(Line(kContentTag, bill.workContents));
}

TextRecord EntryToRecord(const IResourceItem& item)
{
    TextRecord record = Line(EntryTag(item), {item.code, item.name, item.unit});
    if (const auto* priced = dynamic_cast<const IPricedItem*>(&item))
        WritePriced(*priced, record);
    else if (const auto* ration = dynamic_cast<const IRationItem*>(&item))
        WriteRation(*ration, record);
    else
        WriteBill(static_cast<const IBillItem&>(item), record);
    return record;
}

std::vector<TextRecord> FolderToRecords(const IResourceFolder& folder)
{
    std::vector<TextRecord> records;
    for (const IResourceItem* item : folder.GetItems())
        records.push_back(EntryToRecord(*item));
    for (int i = 0; i < folder.GetFolderCount(); ++i) {
        records.push_back(Line(kFolderTag, {folder.GetFolderAt(i)->GetName()}));
        records.back().children = FolderToRecords(*folder.GetFolderAt(i));
    }
    return records;
}

} // namespace

void ReadLibraryRecords(IResourceDbObject& library, const std::vector<TextRecord>& records, const EntryFinder& find)
{
    LibraryReader(library, find).ReadFolder(*library.GetTopFolder(), records, {});
    library.NotifyChanged();
}

std::vector<TextRecord> LibraryToRecords(const IResourceDbObject& library)
{
    return FolderToRecords(*library.GetTopFolder());
}

} // namespace CommonResManager
