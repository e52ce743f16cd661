/*
 * Builds the rows of the cost preview from the project's fee tables and answers the list's
 * questions about them. PreviewFares first makes the rows of each table without totals and
 * registers their names with a FeeSums. A single walk below the node then sums for all tables
 * together, after which the totals are copied back by position. The order in which ListRows lists
 * the rows therefore links names to totals and must stay the same between the two steps. Only
 * tables that received items end up in the result.
 */
#include "quantity_editor/cost_preview/fare_records.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/formula/formula_calculator.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/cost_preview/cost_items.h"

using namespace VrQdProjectLib;
using tabrin::listctrl::DataValue;

namespace {

constexpr std::u16string_view kRateField = u"费率";
constexpr std::u16string_view kUnitPriceSuffix = u"_单价";

using FeeNames = std::unordered_map<CString, CString>;

// Visits a record before its children, so if a code occurs twice, the name met last wins.
void CollectFeeNames(const ICostTableRecord& record, FeeNames& namesByCode)
{
    namesByCode[record.GetCode()] = record.GetName();
    for (const ICostTableRecord* child : record.GetChildren())
        CollectFeeNames(*child, namesByCode);
}

// Empty when none begins the text.
std::u16string_view LongestVariableAt(std::u16string_view text, const std::vector<CString>& variables)
{
    std::u16string_view longest;
    for (const CString& variable : variables) {
        // The longest match wins: with variables F1 and F10, the text "F10+F1" begins with F10.
        // The result is a view into the list, so the list has to outlive it.
        if (variable.View().size() > longest.size() && text.starts_with(variable.View()))
            longest = variable;
    }
    return longest;
}

// Replaces each whole variable that is a fee's code, in one pass, so that no code is found inside another or in a name.
CString ExpandBaseText(const CString& base, const FeeNames& namesByCode)
{
    trelvo::parallel::CFormulaCalculator calculator;
    // A text that the calculator cannot analyse is shown as it stands.
    if (!calculator.AnalyseFormula(base))
        return base;
    CString expanded;
    for (std::u16string_view rest = base; !rest.empty();) {
        // Takes one variable or, failing that, one character per turn, so the loop always
        // advances. If F1 is named 人工费 and F10 管理费, "F1+F10" becomes "人工费+管理费"; replacing F1
        // throughout the text first would turn F10 into "人工费0". A variable without a fee of that
        // code is copied unchanged.
        const std::u16string_view variable = LongestVariableAt(rest, calculator.GetVariableList());
        const std::u16string_view token = variable.empty() ? rest.substr(0, 1) : variable;
        const auto fee = variable.empty() ? namesByCode.end() : namesByCode.find(variable);
        expanded += fee == namesByCode.end() ? token : fee->second.View();
        rest.remove_prefix(token.size());
    }
    return expanded;
}

const ICostTableRecord* FindStartRecord(const ICostTableRecord& record, FeeScope scope)
{
    // The first match in depth-first order, parents before children: for the full scope the record
    // with that mark, otherwise the first one with no mark.
    if (scope == FeeScope::Full ? record.GetMark() == kFullScopeMark : record.GetMark().IsEmpty())
        return &record;
    for (const ICostTableRecord* child : record.GetChildren()) {
        if (const ICostTableRecord* start = FindStartRecord(*child, scope))
            return start;
    }
    return nullptr;
}

// Makes the rows of one fee table, still without totals.
class TableRows {
public:
    TableRows(const IReckonTable& table, FeeScope scope) : root_(table.GetRoot()), scope_(scope)
    {
        // The names come from the whole tree, hidden records included, because a visible fee's
        // base may refer to one that has no row.
        CollectFeeNames(root_, namesByCode_);
    }

    CFareRecords LoadTopRows() const
    {
        const ICostTableRecord* start = FindStartRecord(root_, scope_);
        // The table's root gets no row of its own, so its children become the top rows. Any other
        // start record is itself the single top row, and with none the table stays without rows.
        if (start == &root_)
            return LoadChildren(root_, nullptr);
        CFareRecords top;
        if (start)
            top.rows.push_back(LoadFrom(*start, nullptr));
        return top;
    }

private:
    bool IsShown(const ICostTableRecord& record) const
    {
        // The two scopes exclude each other's records. A record that fails here takes everything
        // below it out as well, since LoadChildren does not descend into it.
        return record.GetMark() != kHiddenMark && (record.GetMark() == kFullScopeMark) == (scope_ == FeeScope::Full);
    }

    CFareRecords LoadChildren(const ICostTableRecord& record, CFareRecord* parent) const
    {
        CFareRecords children;
        for (const ICostTableRecord* child : record.GetChildren()) {
            if (IsShown(*child))
                children.rows.push_back(LoadFrom(*child, parent));
        }
        return children;
    }

    std::unique_ptr<CFareRecord> LoadFrom(const ICostTableRecord& record, CFareRecord* parent) const
    {
        auto row = std::make_unique<CFareRecord>();
        row->serial = record.GetSerial();
        row->name = record.GetName();
        // The suffix has to go before the expansion, so that "F1_单价*2" is looked up as "F1*2" and
        // finds the code F1.
        row->base = ExpandBaseText(record.GetBase().Replaced(kUnitPriceSuffix, u""), namesByCode_);
        row->rate = record.GetRate();
        row->parent = parent;
        // The children keep a raw pointer to this row. It stays valid when the row is moved into a
        // list, because only the owning pointer moves.
        row->children = LoadChildren(record, row.get());
        return row;
    }

    const ICostTableRecord& root_;
    FeeScope scope_;
    FeeNames namesByCode_;
};

// Lists a parent before its children. The pointers stay valid while the owning lists move, as each
// row has its own heap object.
void ListRows(const CFareRecords& records, std::vector<CFareRecord*>& rows)
{
    for (const auto& row : records.rows) {
        rows.push_back(row.get());
        ListRows(row->children, rows);
    }
}

std::vector<CString> NamesOf(const std::vector<CFareRecord*>& rows)
{
    // Repeated names are kept, so that the names have one entry for each row and the totals line
    // up.
    std::vector<CString> names;
    names.reserve(rows.size());
    for (const CFareRecord* row : rows)
        names.push_back(row->name);
    return names;
}

// A table's top rows, still without their totals, and all its rows in the order in which they are summed.
struct TableRowsToFill {
    const IReckonTable* table;
    CFareRecords top;
    std::vector<CFareRecord*> rows;
};

// The layers of a clearing page count at their rates, so the title says what is left of the whole.
bool HasSummaryRow(const IBillNode& node)
{
    return dynamic_cast<const IItemLayerNode*>(&node) && IsClearingPage(node.GetBillItemType());
}

CFareRecord& AddBlankRow(CFareRecords& records) { return *records.rows.emplace_back(std::make_unique<CBlankRow>()); }

} // namespace

CFareRecords::CFareRecords() = default;
CFareRecords::CFareRecords(CFareRecords&&) noexcept = default;
CFareRecords::~CFareRecords() = default;

CFareRecords& CFareRecords::operator=(CFareRecords&& other) noexcept
{
    rows = std::move(other.rows);
    return *this;
}

tabrin::listctrl::IStandardData* CFareRecords::GetRecord(int index) const
{
    // Any index out of range, negative ones included, gives null.
    return index >= 0 && index < GetCount() ? rows[index].get() : nullptr;
}

DataValue CFareRecord::GetFieldValue(const CString& field) const
{
    if (field == u"序号")
        return serial;
    if (field == u"费用名称")
        return name;
    if (field == u"取费基础")
        return base;
    if (field == kRateField)
        return rate;
    // A total that is practically zero shows as blank.
    if (field == u"合计")
        return trelvo::commkit::DataConvert::FloatEqual(total, 0) ? DataValue(u"") : DataValue(total);
    return {};
}

DataValue CBlankRow::GetFieldValue(const CString& field) const
{
    // Without this the default rate of 0 would appear beside a title or in a gap.
    return field == kRateField ? DataValue() : CFareRecord::GetFieldValue(field);
}

FarePreview PreviewFares(const IBillNode* node, FeeScope scope)
{
    FarePreview preview;
    const IBillProject* project = node ? node->GetProject() : nullptr;
    if (!project)
        return preview;
    const bool showsTotalPrice =
        scope == FeeScope::Ordinary && !bill::toolkit::CPrjInfoToolkit::BillProjectIsGYSPhase(project);

    std::vector<TableRowsToFill> tables;
    FeeSums sums(HasSummaryRow(*node));
    for (const IReckonTable* table : project->GetReckonManager()) {
        TableRowsToFill& filled =
            tables.emplace_back(TableRowsToFill{table, TableRows(*table, scope).LoadTopRows(), {}});
        ListRows(filled.top, filled.rows);
        sums.AddTable(*table, NamesOf(filled.rows));
    }
    // Has to follow the loop above, since items of a table that was not yet added count nowhere.
    sums.Collect(*node);

    for (TableRowsToFill& filled : tables) {
        const IReckonTable& table = *filled.table;
        if (!sums.HasItems(table))
            continue;
        // The count includes only tables with items, and the gap comes before the second and later
        // ones: title, fees, gap, title, fees.
        if (++preview.tableCount > 1)
            AddBlankRow(preview.records);

        CFareRecord& title = AddBlankRow(preview.records);
        title.name = table.GetName();
        if (HasSummaryRow(*node))
            title.total = sums.AtLayerRatesOf(table);

        const std::vector<double>& totals = sums.TotalsOf(table);
        for (std::size_t index = 0; index < filled.rows.size(); ++index)
            filled.rows[index]->total = totals[index];
        for (auto& row : filled.top.rows) {
            // Renaming is possible only now: the sums were registered under the fee's own name.
            if (showsTotalPrice)
                row->name = u"合价";
            preview.records.rows.push_back(std::move(row));
        }
    }
    return preview;
}
