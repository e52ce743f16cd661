/*
 * Builds a project as the root of the node tree, with its pages, cost item lists and other parts
 * in data_, and enters it in a table by key. Changes below climb to OnChanged, which counts them
 * and sets the modified flags. Recalculate runs only on a stale tree and stamps the count it
 * reached, by which GetRecalculatedRows later judges whether its rows are current.
 * BeginUndoableChange and EndUndoableChange must come in pairs, since their depth decides whether
 * a change counts as made outside undo.
 */
#include "platform/model/project.h"

#include "platform/model/calculation/quantities.h"
#include "platform/model/schema.h"
#include "platform/model/storage/project_data.h"

#include <atomic>
#include <map>
#include <mutex>

namespace VrQdProjectLib {

namespace {

void AddUsualSettings(IBillOption& option)
{
    option.SetProjectInfo(ProjectInfoEnum::Version, u"1.0.0.0");
    option.SetProjectInfo(ProjectInfoEnum::BillStandard, u"2017版");
    option.SetProjectInfo(ProjectInfoEnum::PricingMode, kBillPricing);
    option.SetProjectInfo(ProjectInfoEnum::PumpedShare, u"80");
    option.SetProjectInfo(ProjectInfoEnum::PumpedCostChange, u"25");
    option.SetProjectInfo(ProjectInfoEnum::MixedOnSiteShare, u"100");
    option.SetProjectInfo(ProjectInfoEnum::MixedOnSiteCostChange, u"-10.39");
    option.GetColorSignManager().SetTags(
        {{u"待核对", u"Red"}, {u"有疑问", u"Yellow"}, {u"已核对", u"Lime"}, {u"需调价", u"Aqua"}});

    using enum bpPrecisionDigitEnum;
    const std::pair<std::u16string_view, bpPrecisionDigitEnum> units[] = {
        {u"m", Two},    {u"m2", Two},     {u"m3", Two},     {u"kg", Two},     {u"t", Three},
        {u"km", Three}, {u"台", Integer}, {u"套", Integer}, {u"个", Integer}, {kOtherUnits, Three}};
    for (const auto& [unit, digits] : units) {
        IPrecisionRecord& record = option.GetPrecisionManager().Add();
        record.Set(PrecisionRecordSetEnum::Unit, unit);
        record.Set(PrecisionRecordSetEnum::BillDigits, digits);
        record.Set(PrecisionRecordSetEnum::EquipmentDigits, digits);
        record.Set(PrecisionRecordSetEnum::Fixed, unit == kOtherUnits);
    }
}

template <class Map>
typename Map::mapped_type* FindIn(Map& map, typename Map::key_type key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

const IBillProject& AsProject(const IBillNode& node) { return static_cast<const IBillProject&>(node); }

// The projects that exist, by key. A worker may look one up.
struct ProjectsByKey {
    std::mutex lock;
    // Plain pointers that own nothing: the constructor enters a project and the destructor takes
    // it out, both under the lock.
    std::map<CString, IBillProject*> projects;
};

ProjectsByKey& LivingProjects()
{
    static ProjectsByKey living;
    return living;
}

} // namespace

IBillProject::IBillProject() : data_(std::make_unique<Data>())
{
    // Atomic, so projects made on different threads still get different numbers. The increment
    // comes first, which makes the first key end in 1.
    static std::atomic<int> projectsMade = 0;
    data_->key = CString::Format(u"工程%d", ++projectsMade);

    // The page value serves twice, as the key of the entry and as the argument that constructs the
    // page. Adopt gives each part its way up to the project.
    for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
        Adopt(data_->pages.try_emplace(page, page).first->second);
    for (const EnumText& type : TextsOf(bpBillItemCostTypeEnum::None))
        Adopt(data_->costItems[static_cast<bpBillItemCostTypeEnum>(type.value)]);
    for (IBillNode* part : std::initializer_list<IBillNode*>{
             &data_->option, &data_->feeTables, &data_->purchases, &data_->revisions, &data_->adjustmentBases,
             &data_->settlementClauses, &data_->sharePrices, &data_->analysisResources, &data_->analysisSplitResources,
             &data_->line, &data_->components})
        Adopt(*part);

    AddUsualSettings(data_->option);
    // Filling in the settings counts as a change through OnChanged, so the flags are reset
    // afterwards and a new project starts unmodified.
    data_->modified = false;
    data_->changedOutsideUndo = false;

    // Comes last, so that FindByKey cannot find a project before its parts and settings are
    // complete.
    ProjectsByKey& living = LivingProjects();
    const std::lock_guard guard(living.lock);
    living.projects[data_->key] = this;
}

IBillProject::~IBillProject()
{
    // Runs before data_ is destroyed, so the key is still readable and lookups cease before the
    // parts go.
    ProjectsByKey& living = LivingProjects();
    const std::lock_guard guard(living.lock);
    living.projects.erase(data_->key);
}

IBillProject* IBillProject::FindByKey(const CString& key)
{
    ProjectsByKey& living = LivingProjects();
    const std::lock_guard guard(living.lock);
    const auto found = living.projects.find(key);
    return found == living.projects.end() ? nullptr : found->second;
}

const CString& IBillProject::GetKey() const { return data_->key; }
CString IBillProject::GetName() const { return data_->option.GetProjectInfo(ProjectInfoEnum::Name); }
IBillOption& IBillProject::GetOption() const { return data_->option; }
IItemLayerManager* IBillProject::GetItemLayerManager(bpBillItemTypeEnum page) const
{
    return FindIn(data_->pages, page);
}
ICostItemManager* IBillProject::GetCostItemManager(bpBillItemCostTypeEnum type) const
{
    return FindIn(data_->costItems, type);
}
IReckonManager& IBillProject::GetReckonManager() const { return data_->feeTables; }
IMatAndEquipManager& IBillProject::GetMatAndEquipManager() const { return data_->purchases; }
IRevisionList& IBillProject::GetRevisions() const { return data_->revisions; }
IProjectTZYJManager& IBillProject::GetAdjustmentBases() const { return data_->adjustmentBases; }
PropertySet& IBillProject::GetSettlementClauses() const { return data_->settlementClauses; }
ISharePriceList& IBillProject::GetSharePrices() const { return data_->sharePrices; }
IAnalysisRcjList& IBillProject::GetAnalysisResources() const { return data_->analysisResources; }
IAnalysisRcjDisList& IBillProject::GetAnalysisSplitResources() const { return data_->analysisSplitResources; }
BillGroupwareLib::ILineCharacter& IBillProject::GetLineCharacter() const { return data_->line; }
BillGroupwareLib::IGroupwareCatalog& IBillProject::GetGroupwareCatalog() const { return data_->components; }
std::uint64_t IBillProject::GetChangeCount() const { return data_->changeCount; }
bool IBillProject::IsModified() const { return data_->modified; }

const std::string& IBillProject::GetAttachment(const CString& name) const
{
    static const std::string kNone;
    const std::string* bytes = FindIn(data_->attachments, name);
    return bytes ? *bytes : kNone;
}

void IBillProject::SetAttachment(const CString& name, std::string bytes)
{
    // A missing attachment reads as empty, so deleting one that is not there ends here too,
    // without counting a change.
    if (bytes == GetAttachment(name))
        return;
    if (bytes.empty())
        data_->attachments.erase(name);
    else
        data_->attachments[name] = std::move(bytes);
    // Called directly rather than through MarkChanged: the project becomes modified, but no figure
    // becomes stale.
    OnChanged();
}

void IBillProject::OnChanged()
{
    ++data_->changeCount;
    data_->modified = true;
    // A depth rather than a flag lets undoable changes nest: after two begins and one end it is 1,
    // and a change still counts as undoable.
    if (data_->undoableDepth == 0)
        data_->changedOutsideUndo = true;
}

void IBillProject::BeginUndoableChange() { ++data_->undoableDepth; }

void IBillProject::EndUndoableChange() { --data_->undoableDepth; }

void IBillProject::Recalculate()
{
    if (!IsStale())
        return;
    const bool all = Calculation::NeedsFreshStart(*this);
    if (all)
        data_->calculation.emplace(*this);
    data_->calculation->Run(all);
    ClearStale();
    // The count moves on so that anyone who compares it notices the new figures. If it was 7, both
    // values become 8; the next change makes the count 9, and GetRecalculatedRows answers nothing
    // until another run.
    data_->calculatedAt = ++data_->changeCount;
}

void IBillProject::RecalculateAll()
{
    // Marking goes through OnChanged and sets modified, though no content has changed; the earlier
    // value is put back at the end.
    const bool modified = data_->modified;
    MarkForRecalculation();
    Recalculate();
    data_->modified = modified;
}

std::vector<IBillNode*> IBillProject::GetRecalculatedRows() const
{
    // A change that fed no figure leaves the project unstale, but the rows are no longer the last change's.
    const bool current = !IsStale() && data_->calculatedAt == data_->changeCount;
    return current ? data_->calculation->GetRecalculatedRows() : std::vector<IBillNode*>();
}

double IBillProject::GetTotal() const
{
    double total = 0;
    for (const auto& [type, page] : data_->pages)
        total += page.GetTotal();
    // The pages are summed first, and the sum is rounded once.
    return RoundMoney(total);
}

const NodeSchema& IBillProject::GetSchema() const
{
    using Self = IBillProject;
    // Built once, on the first call. Clone and ExchangeContents reach the project's parts only
    // through this list, so a part adopted in the constructor but left out here would be neither
    // copied nor swapped.
    static const NodeSchema kSchema("Project", &CreateNode<Self>, [](SchemaBuilder& schema) {
        schema.Part<&Self::GetOption>("Options");
        schema.Part<&Self::GetReckonManager>("FeeTables");
        schema.Part<&Self::GetAdjustmentBases>("AdjustmentBases");
        schema.Part<&Self::GetSettlementClauses>("SettlementClauses");
        schema.Part<&Self::GetAnalysisResources>("AnalysisResources");
        schema.Part<&Self::GetAnalysisSplitResources>("AnalysisSplitResources");
        schema.Part<&Self::GetLineCharacter>("LineSegments");
        schema.Part<&Self::GetGroupwareCatalog>("ComponentCatalog");

        // These have entries of their own in the file, and so no tag.
        schema.Part<&Self::GetMatAndEquipManager>({});
        schema.Part<&Self::GetRevisions>({});
        schema.Part<&Self::GetSharePrices>({});
        // The page is captured by value because the lambda outlives the loop. The constructor
        // makes a page for each value of this same enumeration, so the pointer is not null.
        for (const bpBillItemTypeEnum page : GetbpBillItemTypeEnumDefines())
            schema.Part(
                {}, [page](const IBillNode& node) -> IBillNode& { return *AsProject(node).GetItemLayerManager(page); });
        for (const EnumText& text : TextsOf(bpBillItemCostTypeEnum::None)) {
            const auto type = static_cast<bpBillItemCostTypeEnum>(text.value);
            schema.Part(
                {}, [type](const IBillNode& node) -> IBillNode& { return *AsProject(node).GetCostItemManager(type); });
        }
    });
    return kSchema;
}

std::unique_ptr<IBillProject> BILLAPI_NewBillProject() { return std::make_unique<IBillProject>(); }

} // namespace VrQdProjectLib
