/*
 * Checks that a project survives being saved and opened, and that a file which cannot be opened or
 * written leaves both the project and the last good file as they were. A helper turns an operation
 * into its failure message, and the fixture builds damaged packages from the project's own
 * entries, changes one thing and tries to open the result. State is compared through the saved
 * entries taken before and after. A project also holds a lock on its file, so the tests close a
 * project, copy its file or save elsewhere before another project opens the same data.
 */
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/package/package_loader.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xmdx/xmdx_writer.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/node_storage.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/revisions.h"
#include "support/full_disk.h"
#include "support/saved_entries.h"
#include "support/small_project.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <functional>

using namespace trelvo::access;
using namespace trelvo::commkit;
using namespace VrQdProjectLib;
using testing::HasSubstr;

namespace {

// Answers a fixed text when nothing is thrown, so success can be compared like a message.
// Exceptions of another type pass through and fail the test.
std::string FailureOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const trelvo::Exception& failure) {
        return failure.what();
    }
    return "no failure";
}

// Gives each stored field of the node a value that is not its initial one.
void FillFields(IBillNode& node)
{
    // Calculated fields and fields with a role other than content, such as ids, are skipped;
    // overwriting those would break the project rather than test its storage.
    for (const Field& field : node.GetFields()) {
        if (!field.IsStored() || field.role != FieldRole::Content)
            continue;
        if (field.type == FieldType::Choice) {
            // A choice takes its first value unless that is the initial one, then its second. An
            // initial value would prove nothing, as a field lost on the way would come back with
            // it.
            const bool isFirst = FieldValue(std::int64_t{field.choices[0].value}) == field.initial;
            node.Exchange(field, std::int64_t{field.choices[isFirst ? 1 : 0].value});
        } else if (field.type == FieldType::Text) {
            // The key makes the text different for each field, so swapped fields show. The marks
            // and the line break have to be escaped in XML.
            node.Exchange(field, CString(field.key) + u" <&\"\n");
        } else {
            // 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 significant digits to come
            // back exactly.
            node.Exchange(field, field.type == FieldType::Number ? FieldValue(0.1 + 0.2) : FieldValue(std::int64_t{1}));
        }
    }
    node.SetProperty(u"任意 名称", "值");
}

// Opening a damaged file is tried on the same project that supplied the entries. A refused file
// must leave it whole, since the next case is built from it again.
struct ProjectFile : testing::Test, SmallProject {
    // Saves the project with one entry changed, and answers why that file does not open.
    std::string FailureWithEntry(const CString& name, const std::string& bytes)
    {
        // Empty bytes mean that the entry is left out altogether, not that it is stored empty.
        CFilePackageWriter package;
        for (ProjectEntry& entry : project->BuildEntries()) {
            if (entry.name != name || !bytes.empty())
                package.AddEntry(entry.name, entry.name == name ? bytes : entry.bytes);
        }
        EXPECT_TRUE(package.SaveFile(path));
        return FailureOf([&] { project->Open(path); });
    }

    // Saves the project's entries as the change leaves them, and answers why that file does not open.
    std::string FailureWithEntries(const std::function<void(std::vector<ProjectEntry>&)>& change)
    {
        std::vector<ProjectEntry> entries = project->BuildEntries();
        // The change may rename, remove or rewrite entries, as it gets the list before anything is
        // packed.
        change(entries);
        CFilePackageWriter package;
        for (ProjectEntry& entry : entries)
            package.AddEntry(entry.name, std::move(entry.bytes));
        EXPECT_TRUE(package.SaveFile(path));
        return FailureOf([&] { project->Open(path); });
    }

    // Members are initialised in the order of their declaration, so the folder has to stand before
    // the path that is made from it.
    TemporaryFolder folder;
    CString path = folder.Path("工程.qdp");
};

// A wrong name throws a type that FailureOf does not catch, so a mistake in a test cannot pass for
// a refused file.
ProjectEntry& EntryNamed(std::vector<ProjectEntry>& entries, const CString& name)
{
    const auto found = std::ranges::find(entries, name, &ProjectEntry::name);
    if (found == entries.end())
        throw std::logic_error("no such entry");
    return *found;
}

TEST_F(ProjectFile, EveryFieldOfEveryRecordComesBack)
{
    using enum bpResTypeEnum;
    IBillOption& option = project->GetOption();
    // Holds at least one record for each storage place under test. The pointers are gathered while
    // lists are still being added to, so they rely on nodes staying at their address.
    std::vector<IBillNode*> nodes = {
        trench, excavation, digging, digging->GetResources().GetAt(0),
        &digging->GetResources().GetAt(0)->GetSplitRecords().Add(), &digging->GetAdjustments().Add(),
        &excavation->GetCharacters().Add(), &excavation->GetContents().Add(), &excavation->GetStatSources().Add(),
        &trench->GetWastages().Add<IWastPartNode>(), &project->GetMatAndEquipManager().Add<IJgMatRecord>(),
        &project->GetMatAndEquipManager().Add<IPurchaseEquipRecord>(),
        &project->GetMatAndEquipManager().Add<IJgPartRecord>(), &option,
        &option.GetPrecisionManager().GetProjectRecord(), &option.GetTrafficSetManager().Add(),
        &option.GetTrafficSetManager().GetTerrainRatios(), &option.GetTerrainTable().Add(), &feeTable->GetRoot(),
        &project->GetReckonManager().GetFeeRecords().Add(), &project->GetAdjustmentBases().AddRecord("变更单"),
        &project->GetCostItemManager(bpBillItemCostTypeEnum::BuildingStatutory)->Add(),
        &project->GetSettlementClauses(), &project->GetSharePrices().Add(), &project->GetRevisions().Add(),
        &project->GetAnalysisResources().Add(), &project->GetAnalysisSplitResources().Add(),
        // A layer above the lowest ones has no entry of its own.
        &Build::Bill(*root, {})};
    for (const bpResTypeEnum kind : {MainMaterial, Equipment, Labour, LumpSum, Annotation})
        nodes.push_back(&Build::Record(trench->GetWastages(), kind, {}));
    project->SetAttachment("列表", "bytes");
    for (IBillNode* node : nodes) {
        FillFields(*node);
        const auto copy = node->Clone();
        for (const Field& field : node->GetFields()) {
            // The clone is compared field by field, except for the id, which is not expected to
            // carry over.
            if (field.IsStored() && field.role != FieldRole::Id) {
                EXPECT_EQ(copy->GetStoredValue(field), node->GetStoredValue(field)) << CString(field.key);
            }
        }
    }
    project->Recalculate();
    project->Save(path);
    const auto saved = SavedEntries(*project);
    const double total = project->GetTotal();
    // Closing gives up the lock on the file; the second project could not open it otherwise.
    project->Close();

    IBillProject again;
    again.Open(path);
    EXPECT_EQ(SavedEntries(again), saved);
    EXPECT_EQ(again.GetTotal(), total);
    EXPECT_FALSE(again.IsModified());
    const std::string bytes = CFileToolkit::ReadFile(path);
    // Saving an unchanged project again must give the same bytes, so nothing in the file may
    // depend on the moment or the order of the save.
    again.Save();
    EXPECT_EQ(CFileToolkit::ReadFile(path), bytes);
}

TEST_F(ProjectFile, APageCanBeReadFromAnotherProjectsPackage)
{
    Build::Purchase(*project, bpResTypeEnum::Equipment, {"SB1", "主变压器", "台", "1"}, 900);
    project->Save(path);
    // The project still holds the lock on its own file, so the other one opens a copy. The copy is
    // then deleted, and the entries must still be readable from the open package.
    const CString copy = folder.Path("copy.trpt");
    ASSERT_TRUE(CFileToolkit::CopyFile(path, copy));
    IBillProject other;
    other.Open(copy);
    CFileToolkit::DeleteFile(copy);

    const CFilePackage& package = *other.GetFilePackage();
    // Answers false when the entry is missing. The stream and the reader are temporaries that live
    // to the end of the full expression, which is just long enough for the target to be read.
    const auto read = [&](const CString& name, IBillNode& target) {
        const PackageEntry* entry = package.FindEntry(name);
        return entry && target.ReadFromXmdx(CXmdxDocumentReader(*package.OpenEntry(*entry)).GetRoot(), true);
    };
    ASSERT_TRUE(read("标准_采购材料、设备.xmdx", other.GetMatAndEquipManager()));
    // The list already had this record from opening the file. Still finding one, not two, shows
    // that reading replaces the contents.
    EXPECT_EQ(other.GetMatAndEquipManager().GetCount(), 1);

    SmallProject current;
    // The division has to be read first: it creates the layers, and their ids give the names of
    // the entries that hold the quantities.
    ASSERT_TRUE(read("标准_变电建筑项目划分.xmdx", *current.page));
    CFilePackageBizLoader loader(package);
    // A layer without bills has no entry, so a missing one is passed over and is no failure.
    for (IItemLayerNode* layer : bill::toolkit::CPrjInfoToolkit::GetMiniItemLayer(current.page)) {
        if (const PackageEntry* entry = package.FindEntry(u"标准_变电建筑工程量" + layer->GetIdText() + u".xmdx"))
            loader.addEntryBizObject(*entry, *layer);
    }
    ASSERT_TRUE(loader.loadAllDocument(2));
    current.project->Recalculate();
    EXPECT_EQ(current.page->GetTotal(), page->GetTotal());
    // Reading with true keeps the stored ids, unlike the reading with false in the last test of
    // the file.
    EXPECT_EQ(current.page->GetAt(0)->GetId(), root->GetId());
}

TEST_F(ProjectFile, BadFilesAreRefusedAndChangeNothing)
{
    const auto before = SavedEntries(*project);
    const CString quantities = ProjectEntryName::Quantities(*building);
    const CString division = ProjectEntryName::Division(bpBillItemTypeEnum::Building);
    // The cases cover a missing entry, a newer format, text that is no XML, values out of range,
    // numbers with something behind them, a number too large for a double, an empty number, a
    // fraction for a flag, misplaced elements, an id used twice and an unknown element.
    const struct {
        CString entry;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"工程信息.xmdx", "", "不是工程文件"},
        {"工程信息.xmdx", "<Project formatVersion='2'/>", "更新版本"},
        {"工程信息.xmdx", "garbage", "已损坏"},
        {"工程信息.xmdx", "<Project formatVersion='1'><Options phase='77'/></Project>", "有误"},
        {"工程信息.xmdx", "<Project formatVersion='1x'/>", "已损坏"},
        {"工程信息.xmdx",
         "<Project formatVersion='1'><Options><Property name='泵车浇制比例' value='80%'/></Options></Project>",
         "有误（泵车浇制比例）"},
        {"工程信息.xmdx", "<Project formatVersion='1'><Options phase='1x'/></Project>", "有误"},
        {quantities, "<Quantities><Wastages><Ration labourCoefficient='1e309'/></Wastages></Quantities>", "已损坏"},
        {quantities, "<Quantities><Wastages><Ration labourCoefficient='1.1倍'/></Wastages></Quantities>", "已损坏"},
        {quantities, "<Quantities><Wastages><Ration labourCoefficient=''/></Wastages></Quantities>", "已损坏"},
        {quantities, "<Quantities><Wastages><Ration released='0.5'/></Wastages></Quantities>", "已损坏"},
        {quantities, "garbage", "已损坏"},
        {quantities, "<Quantities><Bills><Layer/></Bills></Quantities>", "已损坏"},
        {quantities, "<Quantities><Wastages><Ration kind='5'/></Wastages></Quantities>", "已损坏"},
        {division, "<Layers><Layer id='7'/><Layer id='7'/></Layers>", "已损坏"},
        {division, "<Layers><Unheard/></Layers>", "已损坏"},
    };
    for (const auto& [entry, bytes, message] : cases)
        EXPECT_THAT(FailureWithEntry(entry, bytes), HasSubstr(message)) << bytes;

    // Cuts the last package short, so that the package itself cannot be read, and not just one of
    // its entries.
    CFileToolkit::WriteFile(path, CFileToolkit::ReadFile(path).substr(0, 300));
    EXPECT_THAT(FailureOf([&] { project->Open(path); }), HasSubstr("无法打开工程“工程.qdp”"));
    EXPECT_THAT(FailureOf([&] { project->Open(folder.Path("none.qdp")); }), HasSubstr("不存在"));
    EXPECT_EQ(SavedEntries(*project), before);
    // Being able to take the lock here shows that the failed attempts to open have not kept it.
    EXPECT_TRUE(CFileMonopolize(path).IsHeld());
}

// The next save would drop what no part of the project reads, so a package with such an entry is refused by its name.
TEST_F(ProjectFile, AnEntryThatNothingReadsIsRefusedByItsName)
{
    project->SetAttachment("列表", "bytes");
    const bpBillItemCostTypeEnum costType = bpBillItemCostTypeEnum::BuildingStatutory;
    project->GetCostItemManager(costType)->Add();
    const auto before = SavedEntries(*project);
    const CString quantities = ProjectEntryName::Quantities(*building);
    const CString division = ProjectEntryName::Division(bpBillItemTypeEnum::Building);
    // One byte of the id, which the package's checksums do not cover; the first, for the others' ids are near.
    const int digit = quantities.Find(u"工程量") + 3;
    // A 9 becomes 8 and another digit becomes 9, so the new name always differs from the old one.
    const CString renamed =
        quantities.Left(digit) + (quantities[digit] == u'9' ? u"8" : u"9") + quantities.Mid(digit + 1);
    // The names are captured by value because the returned function is called after the arguments
    // are gone.
    const auto rename = [](const CString& from, const CString& to) {
        return [=](std::vector<ProjectEntry>& entries) { EntryNamed(entries, from).name = to; };
    };
    // Pairs a change with the name that the message must show. Without the division no layer
    // claims the quantities, so it is the quantities that are named. In the message a line break
    // appears as a replacement character, and a name of 100 characters is cut to 80 with an
    // ellipsis, so a name from the file cannot break up or flood it.
    const struct {
        std::function<void(std::vector<ProjectEntry>&)> change;
        CString named;
    } cases[] = {
        {rename(quantities, renamed), renamed},
        {[&](std::vector<ProjectEntry>& entries) {
             std::erase_if(entries, [&](auto& e) { return e.name == division; });
         },
         quantities},
        {rename(quantities, "../../escape"), "../../escape"},
        {rename(quantities, "/tmp/工程量.xmdx"), "/tmp/工程量.xmdx"},
        {rename("附件_列表", "附件_../列表"), "附件_../列表"},
        {rename(quantities, "标准_变电建筑工程量\n.xmdx"), "标准_变电建筑工程量\uFFFD.xmdx"},
        {rename(quantities, CString(u'名', 100)), CString(u'名', 80) + u"…"},
        // An entry whose root is another kind's.
        {[&](std::vector<ProjectEntry>& entries) {
             EntryNamed(entries, quantities).bytes = EntryNamed(entries, division).bytes;
         },
         quantities},
        {[&](std::vector<ProjectEntry>& entries) {
             EntryNamed(entries, ProjectEntryName::CostItems(costType)).bytes = "<Layers/>";
         },
         ProjectEntryName::CostItems(costType)},
        {[&](std::vector<ProjectEntry>& entries) {
             EntryNamed(entries, "工程信息.xmdx").bytes = "<Layers formatVersion='1'/>";
         },
         "工程信息.xmdx"},
    };
    for (const auto& [change, named] : cases) {
        const std::string failure = FailureWithEntries(change);
        EXPECT_THAT(failure, HasSubstr("文件已损坏")) << named;
        EXPECT_THAT(failure, HasSubstr(named.ToUtf8())) << failure;
    }
    EXPECT_EQ(SavedEntries(*project), before);
}

// Only the first entry must be there: a layer without bills, or a project without revisions, has none.
TEST_F(ProjectFile, AFileWithoutTheEntriesThatMayBeLeftOutOpens)
{
    // The name is worked out before the file is opened, because a successful opening replaces the
    // contents of the project that the layer belongs to.
    const CString quantities = ProjectEntryName::Quantities(*building);
    EXPECT_EQ(FailureWithEntries([&](std::vector<ProjectEntry>& entries) {
                  std::erase_if(entries, [&](const ProjectEntry& entry) { return entry.name == quantities; });
              }),
              "no failure");
    // The layer is still there without its quantities, and its total is 0.
    EXPECT_EQ(page->GetCount(), 1);
    EXPECT_EQ(page->GetTotal(), 0);
    // This starts from the project just opened, not from the original one. With the first entry
    // alone, the page has no layers left.
    EXPECT_EQ(FailureWithEntries([](std::vector<ProjectEntry>& entries) { entries.resize(1); }), "no failure");
    EXPECT_EQ(page->GetCount(), 0);
}

TEST_F(ProjectFile, TheFileStaysLockedThroughSavesUntilItIsClosed)
{
    IBillProject second;
    project->Save(path);
    // The second save writes to the same file again, and the lock has to survive that too.
    project->Save();
    EXPECT_THAT(FailureOf([&] { second.Open(path); }), HasSubstr("正被另一个人或程序使用"));
    EXPECT_THAT(FailureOf([&] { second.Save(path); }), HasSubstr("正被另一个人或程序使用"));

    // Saving under another name moves the lock: the old file is free and the new one is held.
    project->Save(folder.Path("另存.qdp"));
    second.Open(path);
    // The second project must let go of the file first, or the lock on the next line could not be
    // taken.
    second.Close();
    EXPECT_TRUE(CFileMonopolize(path).IsHeld());
    EXPECT_FALSE(CFileMonopolize(project->GetFilePath()).IsHeld());
}

TEST_F(ProjectFile, AFullDiskLeavesTheLastSaveWhole)
{
    project->Save(path);
    const std::string bytes = CFileToolkit::ReadFile(path);
    // Gives the project a change to lose, so that a save that wrote part of it would show in the
    // bytes.
    foundation->SetText(WastageEditEnum::Name, "条形基础");
    {
        const FullDisk disk(200);
        // The save fails inside this block, and the checks follow once the FullDisk object is
        // gone.
        EXPECT_THAT(FailureOf([&] { project->Save(); }), HasSubstr("无法保存工程"));
    }
    EXPECT_EQ(CFileToolkit::ReadFile(path), bytes);
    // The change is still unsaved, so the project stays modified and can be saved again. It also
    // keeps its lock, and no half-written file is left beside the good one.
    EXPECT_TRUE(project->IsModified());
    EXPECT_FALSE(CFileMonopolize(path).IsHeld());
    EXPECT_EQ(CFileToolkit::ListFiles(folder.Path()).size(), 1u);
}

TEST_F(ProjectFile, ATypicalBillIsRebuiltUnderAFreshIdentity)
{
    CMemoryDataWriteStream stream;
    CXmdxDocumentWriter writer(stream);
    foundation->WriteToXmdx(writer.GetRoot(), false);
    // The writer is closed before the bytes are taken, so that the document is complete.
    ASSERT_TRUE(writer.Close());
    const CXmdxDocumentReader document(MakeBuffer(stream.TakeBytes()));

    CXmlElement element;
    // The same document is turned into plain XML, where names differ from those of the project
    // file, such as dm, mc and xmtz.
    element.ReadFromXmdx(document.GetRoot());
    EXPECT_THAT(element.GetXmlString().ToUtf8(),
                testing::AllOf(testing::StartsWith(R"(<Bill dm="BJ0401001" amount="20" code="BJ0401" mc="独立基础")"),
                               HasSubstr(R"(<xmtz><Character tzmc="混凝土强度等级" tzvalue="C30")"),
                               HasSubstr(R"(<gcnr><Content JobMatt="浇筑")")));

    // The cast relies on the root being a bill, as it was written above. Reading with false gives
    // the node an id of its own, so it can stand in one project with the bill it was made from,
    // and a recalculation brings it to the same total.
    auto* rebuilt = static_cast<IItemBillNode*>(trench->GetBills().Insert(0, ReadNode(document.GetRoot(), false)));
    project->Recalculate();
    EXPECT_EQ(rebuilt->GetTotal(), foundation->GetTotal());
    EXPECT_NE(rebuilt->GetId(), foundation->GetId());
}

} // namespace
