/*
 * Carries one trade of a second project into the open project and leaves the open project's other
 * trade in place. CUnionDisposeObject reads the second project into other_, CheckConsistency then
 * compares the two projects, and Merge does the writing, so opening comes first. Merge gathers the
 * incoming tables, layers and cost records, swaps them in, and carries the change of fee table
 * keys through a map from old key to new that later steps apply to fee records and rows.
 * CUnionRevisionFilter picks the revision records of the trade from their XML text. Recalculation
 * and the import of shared prices come last, on the completed project.
 */
#include "statistics/merge_engine.h"

#include "frame/activator.h"
#include "platform/foundation/data_convert.h"
#include "platform/foundation/exception.h"
#include "platform/foundation/files.h"
#include "platform/foundation/formula/analysis_formula.h"
#include "platform/foundation/package/file_package.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xml/xml_document.h"
#include "platform/model/fee_tables.h"
#include "platform/model/field_names.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/purchases.h"
#include "platform/model/revisions.h"
#include "platform/model/rows.h"
#include "platform/model/settings.h"
#include "platform/model/wastage.h"
#include "platform/services/share_price_service.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace VrQdProjectLib;
using trelvo::commkit::CStringToolkit::StrToDouble;
using Info = ProjectInfoEnum;

namespace {

bool IsSettlement(const IBillProject& project)
{
    // An audit counts as a settlement wherever this file asks.
    const bpPhaseTypeEnum phase = project.GetPhase();
    return phase == bpPhaseTypeEnum::Settlement || phase == bpPhaseTypeEnum::Audit;
}

CString InfoOf(const IBillProject& project, Info key) { return project.GetOption().GetProjectInfo(key); }

// What the merge replaces of each trade.
struct TradeParts {
    // Divisions that are exchanged whole.
    std::vector<bpBillItemTypeEnum> pages;
    // Cost-item lists that are replaced by copies of the other project's records.
    std::vector<bpBillItemCostTypeEnum> costTypes;
    // Fee tables of these types are removed from the current project and taken from the other one.
    std::vector<bpReckonSpeTypeEnum> feeTableTypes;
    // Divisions whose rows have their adjustment reasons renamed, in a settlement only; this list
    // may differ from pages.
    std::vector<bpBillItemTypeEnum> adjustedPages;
    // The one cost-item list whose reasons are renamed in the same way.
    bpBillItemCostTypeEnum adjustedCostType;
    // Shared-price categories, cleared before the merge writes anything else and imported again at
    // its end.
    std::vector<const char16_t*> priceCategories;
};

// The gys flag matters to the building alone: it decides whether the day work is replaced too. The
// installation gives the same parts for either value.
TradeParts PartsOf(MergeKind kind, bool gys)
{
    using P = bpBillItemTypeEnum;
    using F = bpReckonSpeTypeEnum;
    using C = bpBillItemCostTypeEnum;
    if (kind == MergeKind::Building) {
        TradeParts parts{{P::Building, P::BuildingMeasures, P::BuildingClearing},
                         {C::BuildingMeasures, C::BuildingStatutory},
                         {F::Building, F::BuildingClearing},
                         {P::Building, P::BuildingMeasures, P::DayWork},
                         C::BuildingMeasures,
                         {u"变电建筑", u"建筑措施项目二", u"余物清理建筑"}};
        // With gys false the building has four pages and three fee table types; with gys true it
        // has three and two, and the current project keeps its own day work page and tables.
        if (!gys) {
            parts.pages.push_back(P::DayWork);
            parts.feeTableTypes.push_back(F::DayWork);
        }
        return parts;
    }
    return {{P::Installation, P::InstallationMeasures, P::InstallationClearing},
            {C::InstallationMeasures, C::InstallationStatutory},
            {F::Installation, F::InstallationClearing},
            {P::Installation, P::InstallationMeasures},
            C::InstallationMeasures,
            {u"变电安装", u"安装措施项目二", u"余物清理安装"}};
}

template <class Row>
void RemapFeeTable(Row& row, const std::map<CString, CString>& keys)
{
    // The map holds the keys of the tables brought in, so a row that names another table keeps its
    // key. Call this once for a row: with "1_1" to "1_2" and "1_2" to "1_3" in the map, a second
    // call would move a row on from "1_2" to "1_3".
    const auto found = keys.find(row.GetOwnFeeTableKey());
    if (found != keys.end())
        row.Set(ItemLayerNodeEnum::FeeTable, found->second);
}

// The layers of a division at every depth.
void ForEachLayer(const IItemLayerManager& layers, const std::function<void(IItemLayerNode&)>& visit)
{
    // A layer is visited before its children. The visitor may change a layer's values but must not
    // add or remove layers, since the lists are being walked.
    for (IItemLayerNode* layer : layers) {
        visit(*layer);
        ForEachLayer(layer->GetChildLayers(), visit);
    }
}

// The records of a cost-item list at every depth.
void ForEachCostRecord(const ICostItemManager& records, const std::function<void(ICostTableRecord&)>& visit)
{
    for (ICostTableRecord* record : records) {
        visit(*record);
        ForEachCostRecord(record->GetChildren(), visit);
    }
}

using Page = bpBillItemTypeEnum;
using CostType = bpBillItemCostTypeEnum;
using FeeTableType = bpReckonSpeTypeEnum;

// What a revision record concerns, by the Type of its root.
enum class RevisionSubject { Other, Division, CostTable, FeeTable, ResourceAnalysis };

// The type must match an entry in full. An unlisted one becomes Other, which belongs to no trade,
// so such a record is neither removed from the current project nor copied from the other.
RevisionSubject SubjectOf(const CString& type)
{
    using enum RevisionSubject;
    static constexpr std::pair<std::u16string_view, RevisionSubject> kSubjects[] = {
        {u"项目划分", Division},         {u"清单", Division},
        {u"消耗量", Division},           {u"清单项目特征", Division},
        {u"清单工程内容", Division},     {u"规费", CostTable},
        {u"工程费用", CostTable},        {u"结算工程费用", CostTable},
        {u"取费表", FeeTable},           {u"取费记录", FeeTable},
        {u"材机分析", ResourceAnalysis},
    };
    // The search compares the first member of each pair, and the end of the array means that the
    // type is not listed.
    const auto* found =
        std::ranges::find(kSubjects, type.View(), &std::pair<std::u16string_view, RevisionSubject>::first);
    return found == std::end(kSubjects) ? Other : found->second;
}

// The pages, cost tables and fee tables of a trade that its revision records may name. The day work goes with the
// building; the clearing pages go with neither, so their records stay.
struct TradeRecords {
    std::vector<Page> pages;
    std::vector<CostType> costTables;
    std::vector<FeeTableType> feeTables;
};

const TradeRecords* RecordsOfTrade(MergeKind kind)
{
    // Static, so that the pointer handed out stays valid after the call.
    static const TradeRecords kBuilding{{Page::Building, Page::BuildingMeasures, Page::DayWork},
                                        {CostType::BuildingMeasures, CostType::BuildingStatutory},
                                        {FeeTableType::Building, FeeTableType::DayWork}};
    static const TradeRecords kInstallation{{Page::Installation, Page::InstallationMeasures},
                                            {CostType::InstallationMeasures, CostType::InstallationStatutory},
                                            {FeeTableType::Installation}};
    // A kind outside the two gives null, which the caller takes as a trade that no record
    // concerns.
    switch (kind) {
    case MergeKind::Building: return &kBuilding;
    case MergeKind::Installation: return &kInstallation;
    }
    return nullptr;
}

template <class Kind>
bool Holds(const std::vector<Kind>& kinds, std::optional<Kind> kind)
{
    // A kind that could not be read belongs to no list, so callers need not test for it first.
    return kind && std::ranges::find(kinds, *kind) != kinds.end();
}

// A whole number, read as a whole: none for a text that is anything else, and none for one begun by digits.
std::optional<int> WholeNumberOf(const CString& text)
{
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. "1.5" gives none, and so does "2147483648". The absolute value is what is tested,
    // so the lowest int is refused as well and is never returned; Merge relies on that when it
    // uses it as a rank.
    const std::optional<double> number = trelvo::commkit::CStringToolkit::ParseNumber(text);
    if (!number || *number != std::trunc(*number) || std::abs(*number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// The kind that a whole number names.
template <class Kind>
std::optional<Kind> KindOfNumber(const CString& text)
{
    // The number is cast without asking whether the enumeration has such a value; Holds decides
    // afterwards whether it belongs to the trade.
    const std::optional<int> number = WholeNumberOf(text);
    return number ? std::optional(static_cast<Kind>(*number)) : std::nullopt;
}

CString AttributeIn(const trelvo::access::CXmlElement& root, const char16_t* child, const char16_t* attribute)
{
    // A root without the child gives an empty text instead of failing.
    const trelvo::access::CXmlElement* element = root.GetChildElementAt(child, 1);
    return element ? element->GetAttrValue(attribute) : CString();
}

template <class Kind>
std::optional<Kind> KindIn(const trelvo::access::CXmlElement& root, const char16_t* child, const char16_t* attribute)
{
    return KindOfNumber<Kind>(AttributeIn(root, child, attribute));
}

// A fee table's key begins with its type: "1_2" is a building table.
std::optional<FeeTableType> FeeTableTypeIn(const trelvo::access::CXmlElement& root)
{
    const CString key = AttributeIn(root, u"取费表", u"Key");
    const int separator = key.Find(u'_');
    // A key without an underscore is read whole, so "3" gives type 3 just as "3_7" does.
    return KindOfNumber<FeeTableType>(separator < 0 ? key : key.Left(separator));
}

// For each list of the trade, copies of the other project's records and the current project's list that they replace.
template <class Manager, class Key>
std::vector<std::pair<Manager*, NodeArray>> CopiesOf(const std::vector<Key>& keys,
                                                     Manager* (IBillProject::*list)(Key) const,
                                                     const IBillProject& from, const IBillProject& to)
{
    // The member function pointer picks which lists are copied. Records are cloned, so the other
    // project keeps its own.
    std::vector<std::pair<Manager*, NodeArray>> copies;
    for (const Key key : keys) {
        NodeArray records;
        if (const Manager* theirs = (from.*list)(key))
            for (const auto* record : *theirs)
                records.push_back(record->Clone());
        // A list that the other project lacks is still paired, with no records, and so empties the
        // current one. A list that the current project lacks is left out, as there is nowhere to
        // put the copies.
        if (Manager* ours = (to.*list)(key))
            copies.emplace_back(ours, std::move(records));
    }
    return copies;
}

// For each division of the trade, the other project's layers, taken out of it whole: they keep their ids, by which its
// revision records know them, and the current project's list that they replace.
std::vector<std::pair<IItemLayerManager*, NodeArray>> TakeDivisions(const std::vector<bpBillItemTypeEnum>& pages,
                                                                    IBillProject& from, const IBillProject& to)
{
    // This changes the other project: its divisions are left empty. It has to be opened again
    // before the same pages can be taken from it a second time.
    std::vector<std::pair<IItemLayerManager*, NodeArray>> taken;
    for (const bpBillItemTypeEnum page : pages)
        if (IItemLayerManager* ours = to.GetItemLayerManager(page)) {
            // Reached only when the current project has the division, so layers are not taken out
            // without a place to go. A division missing from the other project gives an empty
            // list, which clears the current one.
            IItemLayerManager* theirs = from.GetItemLayerManager(page);
            taken.emplace_back(ours, theirs ? theirs->ExchangeRecords({}) : NodeArray{});
        }
    return taken;
}

} // namespace

CString GetProjectInfoValue(const CString& key, const IBillProject* project)
{
    return project ? project->GetOption().GetProjectInfo(key.View()) : CString();
}

bool IsLineStyle(bpBillPrjStyleEnum style)
{
    using enum bpBillPrjStyleEnum;
    return style == OverheadLine || style == CommunicationLine || IsCableStyle(style) || style == OpticalLine;
}

bool IsCableStyle(bpBillPrjStyleEnum style)
{
    using enum bpBillPrjStyleEnum;
    return style == CableLine || style == SubmarineCable || style == DistributionCable;
}

CUnionConsistencyChecker::CUnionConsistencyChecker(const IBillProject& other, const IBillProject& current)
    : other_(other), current_(current)
{}

bool CUnionConsistencyChecker::CompareProperties()
{
    // The text starts empty on each call, so it does not carry over what CompareSettlementClauses
    // left there.
    difference_ = {};
    const auto value = [](const CString& key, const IBillProject& project) {
        return GetProjectInfoValue(key, &project);
    };
    if (value(u"工程深度", other_) != value(u"工程深度", current_))
        difference_ = u"工程深度";
    // For a current project of this type none of the pricing items below is compared.
    if (value(u"工程类型", current_) == u"工程量清单")
        return true;
    const struct {
        const char16_t* key;
        // True compares the values as numbers with a tolerance, false compares the texts exactly.
        bool number;
    } items[] = {
        {u"工资津贴补差", true},
        {u"商品砼预算价", true},
        {u"工程税率", true},
        {u"甲供材料计入综合单价", false},
        {u"甲供材料是否计取税金", false},
        {u"主材配送费计算方式", false},
        {u"配送单价", true},
        {u"配送距离", true},
        {u"主材配送费费率", true},
        {u"装卸单价", true},
    };
    for (const auto& item : items) {
        const CString ours = value(item.key, current_), theirs = value(item.key, other_);
        // As numbers, "12" and "12.00" agree, and so do 3 and 3.004, while 3 and 3.02 differ by
        // 0.02 and are reported.
        const bool differs = item.number ? std::fabs(StrToDouble(ours) - StrToDouble(theirs)) >= 0.01 : ours != theirs;
        if (differs)
            difference_ += (difference_.IsEmpty() ? u"" : u"、") + CString(item.key);
    }
    return difference_.IsEmpty();
}

CString CUnionConsistencyChecker::GetClauseConfigurationFile() const
{
    // The name is put together from parts that each end in a dot: the quality unless it is a new
    // build, the speciality, and the price composition when it is the full-cost one. A new build
    // with full-cost prices thus gives the speciality's text followed by ".全费用综合单价.工程价款调整配置.xml".
    const IBillOption& option = other_.GetOption();
    CString name;
    if (option.GetQuality() != bpProjectQuality::NewBuild)
        name += bpProjectQualityToText(option.GetQuality()) + u".";
    name += bpBillSpeTypeEnumToText(option.GetSpeciality()) + u".";
    if (InfoOf(other_, Info::PriceComposition) == u"全费用综合单价")
        name += u"全费用综合单价.";
    return vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"AssistantData/结算条款/" + name +
           u"工程价款调整配置.xml";
}

bool CUnionConsistencyChecker::CompareSettlementClauses()
{
    trelvo::access::CXmlDocument configuration;
    if (!configuration.LoadFile(GetClauseConfigurationFile())) {
        // Without the configuration there is no telling which clauses matter, so a failed load
        // counts as a difference and stops the merge.
        difference_ = u"工程价款调整配置文件加载失败，不能合并。";
        return false;
    }
    // The returned function keeps the project by reference and reads a clause by its field name,
    // both for formulas and for direct comparison. It must not outlive the project.
    const auto clauseOf = [](const IBillProject& project) {
        return [&project](const CString& field) { return project.GetSettlementClauses().GetProperty(field.View()); };
    };
    // A std::function rather than auto, because the lambda calls itself by name. It walks the
    // configuration depth first and stops at the first disagreement.
    const std::function<bool(const trelvo::access::CXmlElement&)> compare =
        [&](const trelvo::access::CXmlElement& parent) {
            for (const auto& child : parent.GetChildElements()) {
                // The condition is evaluated against each project's clauses. If it holds in one
                // and not in the other, they disagree whatever the fields say. If it holds in
                // neither, the element and everything beneath it is skipped, so differing values
                // there do no harm.
                const CString condition = child->GetAttrValue(u"展现条件");
                bool holds = true;
                if (!condition.IsEmpty()) {
                    holds = CAnalysisFormula(condition, clauseOf(other_)).A_AndOr();
                    if (holds != CAnalysisFormula(condition, clauseOf(current_)).A_AndOr())
                        return false;
                }
                if (!holds)
                    continue;
                // An element without a field is not compared itself, but its children still are.
                const CString field = child->GetAttrValue(u"字段");
                if (!field.IsEmpty() && clauseOf(other_)(field) != clauseOf(current_)(field))
                    return false;
                if (!compare(*child))
                    return false;
            }
            return true;
        };
    if (compare(*configuration.GetElementRoot()))
        return true;
    difference_ = u"结算条款不同，不能合并。";
    return false;
}

bool CUnionRevisionFilter::IsRevisionOfKind(const IRevisionRecord& record) const
{
    return IsRevisionTextOfKind(record.GetXmlText(), kind_);
}

bool CUnionRevisionFilter::IsRevisionTextOfKind(const CString& xmlText, MergeKind kind)
{
    const TradeRecords* trade = RecordsOfTrade(kind);
    if (!trade)
        return false;
    trelvo::access::CXmlDocument document;
    document.SetXmlString(xmlText);
    const trelvo::access::CXmlElement& root = *document.GetElementRoot();
    // A record whose root has the type "规费", for example, is a cost table: the number in the Type
    // of its "费用管理器" child is read and looked up among the trade's cost tables.
    switch (SubjectOf(root.GetAttrValue(u"Type"))) {
    case RevisionSubject::Division: return Holds(trade->pages, KindIn<Page>(root, u"项目划分管理器", u"Type"));
    case RevisionSubject::CostTable: return Holds(trade->costTables, KindIn<CostType>(root, u"费用管理器", u"Type"));
    case RevisionSubject::FeeTable: return Holds(trade->feeTables, FeeTableTypeIn(root));
    // Here the page number stands in the attribute Key, where a division record has it in Type.
    case RevisionSubject::ResourceAnalysis: return Holds(trade->pages, KindIn<Page>(root, u"项目划分管理器", u"Key"));
    case RevisionSubject::Other: break;
    }
    return false;
}

// In one pass, each text parsed once.
void CUnionRevisionFilter::RemoveRevisionsOfKind(IRevisionList& list) const
{
    // Collected first and removed together, because removing inside the loop would disturb the
    // list being walked.
    std::vector<IBillNode*> removed;
    for (IRevisionRecord* record : list)
        if (IsRevisionOfKind(*record))
            removed.push_back(record);
    list.Remove(removed);
}

void CUnionRevisionFilter::CopyRevisionsOfKind(const IRevisionList& from, IRevisionList& to) const
{
    // Copies are appended, so the other project's list is left unchanged.
    for (const IRevisionRecord* record : from)
        if (IsRevisionOfKind(*record))
            to.Append(CloneOf(*record));
}

void CUnionRevisionFilter::MergeRevisions() const
{
    // Removal has to come first: the same test picks both sets, so the records copied in would
    // otherwise be removed again.
    RemoveRevisionsOfKind(current_.GetRevisions());
    CopyRevisionsOfKind(other_.GetRevisions(), current_.GetRevisions());
}

CUnionDisposeObject::CUnionDisposeObject(IBillProject& current) : current_(current) {}

// Defined here because the unique_ptr needs the complete IBillProject in order to delete it.
CUnionDisposeObject::~CUnionDisposeObject() = default;

bool CUnionDisposeObject::OpenUnionProject(const CString& path)
{
    message_ = {};
    directory_ = trelvo::commkit::CFileToolkit::GetFileDirectory(path);
    other_ = std::make_unique<IBillProject>();
    // The open says why it failed; any other failure is named as well, never guessed at.
    try {
        other_->Open(path);
    } catch (const trelvo::Exception&) {
        throw;
    } catch (...) {
        throw trelvo::Exception(CString::Format(u"无法打开工程“%s”：%s",
                                                trelvo::commkit::CFileToolkit::GetFileName(path),
                                                trelvo::CurrentExceptionMessage()));
    }
    // Only a settlement or an audit is refused for this. The project stays in other_ after the
    // refusal, and CloseUnionProject closes it.
    if (other_->GetOption().IsYes(Info::AwardDataMissing) && IsSettlement(*other_)) {
        message_ = CString::Format(u"您导入的工程[%s]未检测到中标数据，请确认该工程是否进行了保存",
                                   InfoOf(*other_, Info::Name));
        return false;
    }
    return true;
}

void CUnionDisposeObject::CloseUnionProject()
{
    // May be called when nothing was opened; it then does nothing.
    if (other_)
        other_->Close();
}

bool CUnionDisposeObject::CheckConsistency()
{
    if (!other_)
        return false;
    // The checker refers to both projects without owning them and lives only for this call.
    CUnionConsistencyChecker checker(*other_, current_);
    // The other project's phase decides whether clauses are compared. A difference there stops the
    // merge.
    if (IsSettlement(*other_) && !checker.CompareSettlementClauses()) {
        message_ = checker.GetDifferenceText();
        return false;
    }
    // Differing properties are a notice and do not stop the merge, so the result is not used. The
    // caller sees them in the message, which is empty when nothing differs.
    checker.CompareProperties();
    message_ = checker.GetDifferenceText();
    return true;
}

// The path is not used: the project merged is the one that OpenUnionProject read. Exceptions from
// the steps before the price import pass to the caller, who can ask HasWritten whether the current
// project was already changed.
bool CUnionDisposeObject::Merge(const CString&, MergeKind kind)
{
    kind_ = kind;
    // The file package is required up front because the shared prices are read from it at the very
    // end, when everything else has been written.
    if (!other_ || !other_->GetFilePackage()) {
        message_ = u"打开被合并工程失败，请重新选择被合并文件。";
        return false;
    }
    const bool gys = bill::toolkit::CPrjInfoToolkit::BillProjectIsGYSPhase(&current_);
    const TradeParts parts = PartsOf(kind, gys);
    const IBillProject& other = *other_;

    // Everything that goes in is made first: nothing below can fail half-way for want of data.
    IReckonManager& tables = current_.GetReckonManager();
    // These pointers refer to tables inside the other project, which must stay open and keep its
    // tables until they have been copied below.
    std::vector<std::pair<const IReckonTable*, bpReckonSpeTypeEnum>> incomingTables;
    for (const bpReckonSpeTypeEnum type : parts.feeTableTypes)
        for (const IReckonTable* table : other.GetReckonManager())
            if (table->GetType() == type)
                incomingTables.emplace_back(table, type);
    auto divisions = TakeDivisions(parts.pages, *other_, current_);
    auto costs = CopiesOf(parts.costTypes, &IBillProject::GetCostItemManager, other, current_);

    // Set before the first change, so that HasWritten is true even if one of the following steps
    // throws.
    written_ = true;
    const auto share = Services().GetSharePriceService();
    // Without the service neither the clearing here nor the later import takes place.
    if (share)
        for (const char16_t* category : parts.priceCategories)
            share->ClearSharePrices(current_, category);

    // Fee tables, and what names them.
    std::map<CString, CString> feeKeys;
    // The old tables go before the incoming ones are added, since both have the same types and a
    // later search by type would find the new ones as well.
    std::vector<IBillNode*> replacedTables;
    for (IReckonTable* table : tables)
        if (std::ranges::find(parts.feeTableTypes, table->GetType()) != parts.feeTableTypes.end())
            replacedTables.push_back(table);
    tables.Remove(replacedTables);
    for (const auto& [source, type] : incomingTables) {
        IReckonTable& added = tables.AddTable(source->GetName(), type);
        // AddTable gives the table its key in this project, and feeKeys records it against the
        // source's key. If the source is "1_2" and the new table becomes "1_5", whatever named
        // "1_2" in the other project is set to "1_5" further down.
        const CString key = added.GetKey();
        // The contents are exchanged with a temporary clone, which leaves the source table as it
        // was.
        added.GetRoot().ExchangeContents(*source->GetRoot().Clone());
        feeKeys[source->GetKey()] = key;
    }
    // Each class of work takes the table that the other project gave it.
    for (const IFeeRecord* theirs : other.GetReckonManager().GetFeeRecords()) {
        const auto found = feeKeys.find(theirs->GetFeeTableKey());
        IFeeRecord* mine = tables.FindFeeRecord(theirs->GetWorkClass());
        // A record is skipped when its table was not brought in, when the current project has no
        // such class of work, or when its type lies outside the trade.
        if (found == feeKeys.end() || !mine ||
            std::ranges::find(parts.feeTableTypes, theirs->GetType()) == parts.feeTableTypes.end())
            continue;
        // The key and the type are set together, so that the record does not name a table of one
        // type while stating another.
        mine->Set(CostRecordEnum::FeeTable, found->second);
        mine->Set(CostRecordEnum::TableType, theirs->GetType());
    }

    // Project information.
    IBillOption& ours = current_.GetOption();
    const auto copy = [&](Info key) { ours.SetProjectInfo(key, InfoOf(other, key)); };
    const CString highest = InfoOf(current_, Info::HighestNumber);
    const CString theirHighest = InfoOf(other, Info::HighestNumber);
    // A highest number that is none counts as the lowest.
    const auto rank = [](const CString& text) { return WholeNumberOf(text).value_or(std::numeric_limits<int>::min()); };
    // The two are compared as numbers: of "7" and "12" the "12" is kept, which a comparison of
    // texts could get wrong. On a tie, or when neither is a number, the other project's text is
    // taken.
    ours.SetProjectInfo(Info::HighestNumber, rank(highest) > rank(theirHighest) ? highest : theirHighest);
    const bool nature = ours.GetQuality() != bpProjectQuality::NewBuild;
    const bool lineStyle = IsLineStyle(ours.GetStyle());
    // A new build keeps its own tax rate. For the rest the rate is taken over, and the two
    // settings for the owner's materials follow unless the project is a line.
    if (nature) {
        copy(Info::TaxRate);
        if (!lineStyle) {
            copy(Info::OwnerMaterialInUnitPrice);
            copy(Info::OwnerMaterialTaxed);
        }
    }
    // A value that both projects share stays. One that differs is emptied, since neither would
    // hold for both trades.
    for (const Info key : {Info::PriceRegion, Info::PriceYear})
        if (InfoOf(current_, key) != InfoOf(other, key))
            ours.SetProjectInfo(key, {});
    // Judged by the current project's phase. It decides on the settlement values here and on the
    // adjustment reasons further down.
    const bool settlement = IsSettlement(current_);
    if (kind == MergeKind::Building) {
        // Only keys of the building are copied, so what the project states for its installation is
        // untouched.
        for (const Info key :
             {Info::ScaffoldingBase, Info::ScaffoldingRate, Info::BuildingWageAllowance,
              Info::BuildingMaterialAdjustment, Info::BuildingMachineAdjustment, Info::BuildingLabourAdjustment,
              Info::CommercialConcretePrice, Info::BuildingPriceFile, Info::BuildingPricePeriod,
              Info::BuildingClearingLabour, Info::BuildingClearingMaterial, Info::BuildingClearingMachine})
            copy(key);
        if (settlement)
            copy(Info::BuildingSettlementLabour);
        // These four are taken over only for a new build that is not a line.
        if (!nature && !lineStyle)
            for (const Info key :
                 {Info::PumpedShare, Info::MixedOnSiteShare, Info::MixedOnSiteCostChange, Info::PumpedCostChange})
                copy(key);
    } else {
        // The counterpart for the installation, which leaves the building's values alone.
        for (const Info key :
             {Info::InstallationWageAllowance, Info::MainEquipmentFreightRate, Info::OrdinaryEquipmentFreightRate,
              Info::InstallationLabourAdjustment, Info::InstallationMaterialAdjustment,
              Info::InstallationMachineAdjustment, Info::CommissioningAdjustment, Info::InstallationPriceFile,
              Info::InstallationPricePeriod})
            copy(key);
        if (settlement)
            for (const Info key : {Info::InstallationSettlementLabour, Info::InstallationSettlementMaterial,
                                   Info::InstallationSettlementMachine})
                copy(key);
    }

    // Divisions and their quantities, cost items, purchases.
    for (auto& [manager, layers] : divisions) {
        // The incoming layers are put in place first and then corrected there. They still name fee
        // tables by the other project's keys until the walk below has passed them.
        manager->ExchangeRecords(std::move(layers));
        ForEachLayer(*manager, [&feeKeys](IItemLayerNode& layer) {
            RemapFeeTable(layer, feeKeys);
            for (IItemBillNode* bill : layer.GetBills())
                RemapFeeTable(*bill, feeKeys);
            // Layers, their bills and their wastage records can each name a fee table of their
            // own, so all three are remapped.
            for (IWastNode* record : layer.GetWastages())
                RemapFeeTable(*record, feeKeys);
        });
    }
    for (auto& [manager, records] : costs)
        manager->ExchangeRecords(std::move(records));
    // The purchases are not divided by trade: every record of the other project is added to those
    // already present, and equal ones are not combined.
    for (const PurchasedRecord* record : other.GetMatAndEquipManager())
        current_.GetMatAndEquipManager().Append(CloneOf(*record));

    CUnionRevisionFilter(other, current_, kind).MergeRevisions();

    if (settlement) {
        // This runs after the divisions were exchanged, so it acts on the incoming building rows.
        // The mark is cleared only where it is set to yes, and a substation keeps it.
        if (kind == MergeKind::Building && ours.GetStyle() != bpBillPrjStyleEnum::Substation)
            if (IItemLayerManager* building = current_.GetItemLayerManager(bpBillItemTypeEnum::Building)) {
                std::vector<IBillNode*> nodes;
                building->Enumerate(nodes);
                for (IBillNode* node : nodes)
                    if (node->GetProperty(Property::kCalculationImport) == kYes)
                        node->SetProperty(Property::kCalculationImport, {});
            }
        // Adjustment bases have different keys in the two projects, so they are matched by name.
        // If a name has key "A" there and "B" here, rows with reason "A" are given "B".
        std::map<CString, CString> basisKeys;
        IProjectTZYJManager& bases = current_.GetAdjustmentBases();
        for (const IProjectTZYJRecord* basis : other.GetAdjustmentBases()) {
            const IProjectTZYJRecord* match = nullptr;
            for (const IProjectTZYJRecord* mine : bases)
                if (!match && mine->GetName() == basis->GetName())
                    match = mine;
            // The first basis of the same name is used. Where there is none, one is added by name,
            // and a later basis of that name then finds it, so two alike in the other project end
            // as one.
            if (match) {
                basisKeys[basis->GetKey()] = match->GetKey();
            } else {
                IProjectTZYJRecord& added = bases.AddRecord(basis->GetName());
                basisKeys[basis->GetKey()] = added.GetKey();
            }
        }
        // A reason that is not among the other project's bases is left as it stands.
        const auto renameReason = [&basisKeys](IBillNode& node) {
            if (const auto found = basisKeys.find(node.GetProperty(Property::kAdjustReason)); found != basisKeys.end())
                node.SetProperty(Property::kAdjustReason, found->second);
        };
        for (const bpBillItemTypeEnum page : parts.adjustedPages)
            if (IItemLayerManager* manager = current_.GetItemLayerManager(page)) {
                std::vector<IBillNode*> nodes;
                manager->Enumerate(nodes);
                for (IBillNode* node : nodes)
                    renameReason(*node);
            }
        // This costs is the current project's list and hides the outer variable of the same name.
        if (const ICostItemManager* costs = current_.GetCostItemManager(parts.adjustedCostType))
            ForEachCostRecord(*costs, renameReason);
    }

    // Comes after all replacements, so that the totals are worked out from the merged rows, tables
    // and rates.
    current_.Recalculate();
    try {
        ImportSharePrices(kind);
    } catch (...) {
        // By now the rest of the merge is in the project, and false does not mean that it is
        // unchanged. The message here takes the place of the reason in the exception.
        message_ = u"更新唯一市场价失败!";
        return false;
    }
    return true;
}

void CUnionDisposeObject::ImportSharePrices(MergeKind kind)
{
    const trelvo::access::CFilePackage* package = other_->GetFilePackage();
    const trelvo::access::PackageEntry* entry = package ? package->FindEntry(ProjectEntryName::kSharePrices) : nullptr;
    // A file without shared prices is not an error; the categories cleared at the start then stay
    // without imported ones.
    if (!entry)
        return;
    const trelvo::access::CXmdxDocumentReader document(*package->OpenEntry(*entry));
    // Merge catches this and reports the failure to its caller.
    if (!document.IsValid())
        throw trelvo::Exception(document.GetLastError());
    if (const auto share = Services().GetSharePriceService())
        for (const char16_t* category : PartsOf(kind, false).priceCategories)
            share->ImportSharePrices(current_, document.GetRoot(), category);
}
