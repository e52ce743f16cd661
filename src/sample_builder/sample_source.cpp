/*
 * Builds a project from a text source, one tagged line at a time. ReadSource goes through the
 * lines of a file, follows each 包含 line into another file of the same folder and passes the other
 * lines to ReadLine, which looks up their tag in kLines. The readers write straight into the
 * project, so the order of the source matters: a line such as 阶段 or 送审 works on what the lines
 * before it have built. BuildSample sorts and calculates once more when the whole source has been
 * read.
 */
#include "sample_builder/sample_source.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/libraries/listed_resources.h"
#include "platform/libraries/system_config.h"
#include "platform/model/groupware.h"
#include "platform/model/project_builder.h"
#include "platform/model/project_toolkit.h"
#include "sample_builder/rows.h"

using namespace BillGroupwareLib;
using namespace VrQdProjectLib;
using trelvo::commkit::DataConvert::Float2Text;
using vrqd::TextRecord;

namespace {

void ReadInformation(IBillProject& project, const TextRecord& line)
{
    for (const auto& [key, value] : line.attributes)
        project.GetOption().SetProjectInfo(key, value);
}

// Searches depth first and starts with the record itself, so of two fees with the same name the
// one higher up or earlier in the table is found. Answers null when no fee has the name.
ICostTableRecord* FindFee(ICostTableRecord& record, const CString& name)
{
    if (record.GetName() == name)
        return &record;
    for (ICostTableRecord* child : record.GetChildren()) {
        if (ICostTableRecord* found = FindFee(*child, name))
            return found;
    }
    return nullptr;
}

void ReadFeeTable(IBillProject& project, const TextRecord& line)
{
    IReckonTable& table = Build::StandardFeeTable(project, line.Cell(0), TextTobpReckonSpeTypeEnum(line.Cell(1)));
    for (const auto& [name, rate] : line.attributes) {
        ICostTableRecord* fee = FindFee(table.GetRoot(), name);
        // The rate is written through fee right after this, so the code counts on Refuse to leave
        // by an exception.
        if (!fee)
            line.Refuse(CString::Format(u"取费表中没有“%s”", name));
        fee->SetText(CostRecordEnum::Rate, rate);
    }
}

// Each cell names a record, and the attributes of the line go to all of them. A name that is
// already there is updated instead of added twice.
void ReadTransport(IBillProject& project, const TextRecord& line)
{
    ITrafficSetManager& records = project.GetOption().GetTrafficSetManager();
    for (const CString& name : line.cells) {
        ITrafficSetRecord* record = records.FindRecord(name);
        if (!record) {
            record = &records.Add();
            // The position is known only once the record has been added, so the code is set here
            // and not before.
            record->Set(TrafficSetEnum::Code, Float2Text(record->GetPosition()));
            record->Set(TrafficSetEnum::Name, name);
            if (const vrqd::MaterialType* type = vrqd::CSystemConfig::Shared().FindMaterialType(name)) {
                record->Set(TrafficSetEnum::Kind, type->trafficKind);
                // The rate is a percentage on top of the weight: 0 gives a factor of 1, and 100
                // gives 2.
                record->Set(TrafficSetEnum::WeightFactor, 1 + type->grossWeightRate / 100);
            }
        }
        // Applied last, so that an attribute of the line overrides the defaults taken from the
        // material type.
        ApplyFields(*record, line);
    }
}

void ReadTransportTerrain(IBillProject& project, const TextRecord& line)
{
    ApplyFields(project.GetOption().GetTrafficSetManager().GetTerrainRatios(), line);
}

// Unlike ReadTransport, this looks for no existing record: a repeated name adds another one.
void ReadTerrain(IBillProject& project, const TextRecord& line)
{
    IBillZhXsRecord& record = project.GetOption().GetTerrainTable().Add();
    record.Set(ZhDxBlSetEnum::Name, line.Cell(0));
    ApplyFields(record, line);
}

void ReadSegment(IBillProject& project, const TextRecord& line)
{
    ILineSegment& segment = project.GetLineCharacter().Add();
    segment.Set(LineSegmentEnum::Name, line.Cell(0));
    ApplyFields(segment, line);
}

// A child with the same tag as its parent line is a nested catalog, to any depth. A child with
// another tag is taken as an item, and its own children are the materials of that item.
void ReadCatalog(IGroupwareCatalog& parent, const TextRecord& line)
{
    IGroupwareCatalog& catalog = parent.GetChildCatalogs().Add();
    catalog.Set(GroupwareEnum::Name, line.Cell(0));
    for (const TextRecord& child : line.children) {
        if (child.tag == line.tag) {
            ReadCatalog(catalog, child);
            continue;
        }
        IGroupwareItem& item = catalog.GetItems().Add();
        size_t cell = 0;
        // The cells of an item line must stand in this order, since only their position tells
        // which field they fill.
        for (const auto field : {GroupwareEnum::Type, GroupwareEnum::Number, GroupwareEnum::Name, GroupwareEnum::Count})
            item.SetText(field, child.Cell(cell++));
        for (const TextRecord& material : child.children)
            ReadRecord(item.GetMaterials(), material);
    }
}

void ReadComponents(IBillProject& project, const TextRecord& line) { ReadCatalog(project.GetGroupwareCatalog(), line); }

void ReadPage(IBillProject& project, const TextRecord& line)
{
    IItemLayerManager* page = project.GetItemLayerManager(TextTobpBillItemTypeEnum(line.Cell(0)));
    if (!page)
        line.Refuse(CString::Format(u"没有“%s”这一页", line.Cell(0)));
    ReadLayers(*page, line.children);
}

// The rows read so far are put in order and calculated first, so that the new phase starts from
// current figures.
void ReadPhase(IBillProject& project, const TextRecord& line)
{
    bill::toolkit::CPrjInfoToolkit::SortItemBillCode(&project);
    project.Recalculate();
    Build::EnterPhase(project, TextTobpPhaseTypeEnum(line.Cell(0)));
}

void ReadClauses(IBillProject& project, const TextRecord& line)
{
    for (const auto& [name, value] : line.attributes)
        project.GetSettlementClauses().SetProperty(name, value);
}

void ReadAdjustmentBases(IBillProject& project, const TextRecord& line)
{
    for (const CString& name : line.cells)
        project.GetAdjustmentBases().AddRecord(name);
}

// Turns the child lines into a tree of resources: the tag gives the type, the first two cells
// identify the entry, and 拆除 in the third sets the flag.
ListedResources ListedUnder(const TextRecord& line)
{
    ListedResources resources;
    for (const TextRecord& child : line.children) {
        resources.push_back({TextTobpResTypeEnum(child.tag), child.Cell(0), child.Cell(1), child.Cell(2) == u"拆除",
                             ListedUnder(child)});
        // The nested lines were looked up while this entry was being built, so an unknown resource
        // deep in the tree is refused before its parent is checked.
        if (!FindLibraryEntry(resources.back()))
            child.Refuse(CString::Format(u"资源库中没有“%s”", child.Cell(0)));
    }
    return resources;
}

void ReadListed(IBillProject& project, const TextRecord& line)
{
    SetListedResources(project, line.Cell(0), ListedUnder(line));
}

// Notes on each row the figures that go to the auditor, against which later changes are recorded.
void SubmitToAudit(IBillProject& project, const TextRecord&)
{
    // The notes copy calculated figures, so these must be up to date before any row is read.
    project.Recalculate();
    std::vector<IBillNode*> rows;
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
        project.GetItemLayerManager(page)->Enumerate(rows);
    for (IBillNode* row : rows) {
        // A bill row gets its quantity under both names. A resource row gets three figures under
        // each prefix, for example jsmktprice and premktprice. Other rows are left as they are.
        if (const auto* bill = dynamic_cast<const IItemBillNode*>(row)) {
            for (const char16_t* name : {u"origindsc", u"prendsc"})
                row->SetProperty(name, Float2Text(bill->GetQuantity()));
        } else if (const auto* record = dynamic_cast<const IWastNode*>(row)) {
            for (const CString prefix : {u"js", u"pre"}) {
                row->SetProperty(prefix + u"mktprice", Float2Text(record->GetMarketPrice()));
                row->SetProperty(prefix + u"bgtprice", Float2Text(record->GetBudgetPrice()));
                row->SetProperty(prefix + u"totalcost", Float2Text(record->GetTotal()));
            }
        }
    }
}

// A new kind of line needs an entry here. 包含 has none, because ReadSource handles it before it
// calls ReadLine.
constexpr std::pair<const char16_t*, void (*)(IBillProject&, const TextRecord&)> kLines[] = {
    {u"信息", ReadInformation},    {u"取费表", ReadFeeTable},
    {u"运输", ReadTransport},      {u"运输地形", ReadTransportTerrain},
    {u"地形", ReadTerrain},        {u"区段", ReadSegment},
    {u"组件目录", ReadComponents}, {u"页", ReadPage},
    {u"采购", ReadPurchase},       {u"阶段", ReadPhase},
    {u"条款", ReadClauses},        {u"依据", ReadAdjustmentBases},
    {u"送审", SubmitToAudit},      {u"列出", ReadListed},
};

void ReadLine(IBillProject& project, const TextRecord& line)
{
    for (const auto& [tag, read] : kLines) {
        if (line.tag == tag)
            return read(project, line);
    }
    line.Refuse(CString::Format(u"不认识“%s”", line.tag));
}

// The folder is joined to the name as it stands, so it must end with a separator.
void ReadSource(IBillProject& project, const CString& folder, const CString& fileName)
{
    try {
        for (const TextRecord& line : vrqd::ReadTextRecords(folder + fileName)) {
            if (line.tag == u"包含")
                ReadSource(project, folder, line.Cell(0));
            else
                ReadLine(project, line);
        }
    } catch (const trelvo::Exception& failure) {
        // Each level of inclusion puts its own name in front: a fault in b, included by a, reads
        // "a: b: ..." and so shows the way to the faulty line.
        throw trelvo::Exception(fileName + u": " + failure.GetMessage());
    }
}

} // namespace

void BuildSample(IBillProject& project, const CString& folder, const CString& fileName)
{
    ReadSource(project, folder, fileName);
    // The same two steps as in ReadPhase, for the rows added since the last 阶段 line.
    bill::toolkit::CPrjInfoToolkit::SortItemBillCode(&project);
    project.Recalculate();
}
