/*
 * Tests how another project is merged into the current one, from the checks beforehand to the
 * merge itself. The consistency checker compares two projects and keeps a text of what differs,
 * and the revision filter tells which trade a change record belongs to. The later tests fill two
 * projects and pass them to MergeBuilding, which saves and closes the other one and lets the
 * merger open its file. After that they read only the current project, because the other is closed
 * by then. The last test opens a project under a tight memory limit in a child process and checks
 * what the failures say.
 */
#include "platform/foundation/exception.h"
#include "platform/model/fee_tables.h"
#include "platform/model/project.h"
#include "platform/model/project_builder.h"
#include "platform/model/revisions.h"
#include "platform/model/rows.h"
#include "platform/model/settings.h"
#include "statistics/merge_engine.h"
#include "support/samples.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

using namespace VrQdProjectLib;

namespace {

TEST(MergeConsistency, DifferingPricingPropertiesAreNamedInOrderAndSmallNumbersCountAsEqual)
{
    // 1.005 against 1 differs by 0.005 and counts as equal, while 1.02 differs by 0.02 and is
    // named. In the third case the depth is set in one project alone, and a missing value counts
    // as a difference. The names come out in the checker's order, not in the order they were set.
    // In the last case the tax rates 9 and 13 differ too, but only the depth may be named. Its
    // 工程类型 must stay the first pair, because the expected answer below is chosen by the first key.
    const struct {
        const char* name;
        std::vector<std::pair<CString, CString>> ours, theirs;
        CString expected;
    } cases[] = {
        {"half a hundredth is no difference", {{u"工资津贴补差", u"1.005"}}, {{u"工资津贴补差", u"1"}}, u""},
        {"two hundredths are", {{u"工资津贴补差", u"1.02"}}, {{u"工资津贴补差", u"1"}}, u"工资津贴补差"},
        {"in the table's order, depth first",
         {{u"装卸单价", u"3"}, {u"工程税率", u"9"}, {u"工程深度", u"初设"}},
         {{u"装卸单价", u"4"}, {u"工程税率", u"13"}},
         u"工程深度、工程税率、装卸单价"},
        {"texts compare exactly",
         {{u"甲供材料是否计取税金", u"是"}},
         {{u"甲供材料是否计取税金", u"否"}},
         u"甲供材料是否计取税金"},
        {"a bill of quantities looks at the depth alone",
         {{u"工程类型", u"工程量清单"}, {u"工程税率", u"9"}, {u"工程深度", u"施工图"}},
         {{u"工程税率", u"13"}},
         u"工程深度"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New projects for each case, so that no property set for one case is still there in the
        // next.
        IBillProject current, other;
        for (const auto& [key, value] : c.ours)
            current.GetOption().SetProjectInfo(key.View(), value);
        for (const auto& [key, value] : c.theirs)
            other.GetOption().SetProjectInfo(key.View(), value);
        // The other project is the first argument and the current one the second, here and in the
        // revision filter.
        CUnionConsistencyChecker checker(other, current);
        // A bill of quantities answers true whatever its depth: only the text counts.
        EXPECT_EQ(checker.CompareProperties(), c.expected.IsEmpty() || c.ours.front().first == u"工程类型");
        EXPECT_EQ(checker.GetDifferenceText(), c.expected);
    }
}

TEST(MergeConsistency, SettlementClausesFollowTheirConditionsAndAMissingConfigurationRefuses)
{
    // Both projects start with the same clauses: adjustment by a coefficient, and the coefficient
    // 1.1. The condition for comparing the coefficient therefore holds on both sides, which the
    // change to 1.2 further down depends on.
    IBillProject current, other;
    for (IBillProject* project : {&current, &other}) {
        project->GetSettlementClauses().SetProperty(u"人工费调整方式", u"按系数调整");
        project->GetSettlementClauses().SetProperty(u"人工费调整系数", u"1.1");
    }
    CUnionConsistencyChecker checker(other, current);
    EXPECT_TRUE(checker.CompareSettlementClauses());

    // A field under a condition that holds for neither is not compared.
    current.GetSettlementClauses().SetProperty(u"材料风险幅度", u"3");
    EXPECT_TRUE(checker.CompareSettlementClauses());
    other.GetSettlementClauses().SetProperty(u"人工费调整系数", u"1.2");
    EXPECT_FALSE(checker.CompareSettlementClauses());
    EXPECT_EQ(checker.GetDifferenceText(), "结算条款不同，不能合并。");

    // The coefficients still differ at this point, so a false answer alone would prove nothing.
    // Only the text shows that the configuration could not be loaded and that this is reported
    // instead of the difference in the clauses.
    other.GetOption().SetProjectInfo(ProjectInfoEnum::Quality, u"技改");
    CUnionConsistencyChecker unconfigured(other, current);
    EXPECT_FALSE(unconfigured.CompareSettlementClauses());
    EXPECT_EQ(unconfigured.GetDifferenceText(), "工程价款调整配置文件加载失败，不能合并。");
}

TEST(MergeRevisions, ARecordGoesWithTheTradeOfItsPage)
{
    const struct {
        CString subject;
        bpBillItemTypeEnum page;
        bool building, installation;
    } cases[] = {
        {u"清单", bpBillItemTypeEnum::Building, true, false},
        {u"消耗量", bpBillItemTypeEnum::DayWork, true, false},
        {u"项目划分", bpBillItemTypeEnum::InstallationMeasures, false, true},
        // Reloaded with the building, yet kept: the rule knows page 2 under neither trade.
        {u"清单", bpBillItemTypeEnum::BuildingClearing, false, false},
        {u"其他", bpBillItemTypeEnum::Building, false, false},
    };
    // The filter is built from two projects, but they stay empty: the answers here follow from the
    // subject and page of the record.
    IBillProject current, other;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject.ToUtf8() + " " + std::to_string(static_cast<int>(c.page)));
        IRevisionRecord record;
        record.SetText(u"对象类型", c.subject);
        // The page is stored as the decimal text of its enum value, so the filter has to turn it
        // back into a number.
        record.SetText(u"页面", CString::Format(u"%d", static_cast<int>(c.page)));
        EXPECT_EQ(CUnionRevisionFilter(other, current, MergeKind::Building).IsRevisionOfKind(record), c.building);
        EXPECT_EQ(CUnionRevisionFilter(other, current, MergeKind::Installation).IsRevisionOfKind(record),
                  c.installation);
        // The value 1 is neither of the two trades: even the records that Building or Installation
        // accepts are refused for it.
        EXPECT_FALSE(CUnionRevisionFilter(other, current, static_cast<MergeKind>(1)).IsRevisionOfKind(record));
    }
}

TEST(MergeRevisions, EachSubjectGoesWithTheTradeOfThePageOrTableThatItNames)
{
    // Builds a record with one child element. For 清单, 项目划分管理器, Type and 64x the result is <修订
    // Type="清单"><项目划分管理器 Type="64x"/></修订>. Records of another shape are written out in the table.
    const auto text = [](const char16_t* subject, const char16_t* child, const char16_t* attribute,
                         const char16_t* value) {
        return CString::Format(u"<修订 Type=\"%s\"><%s %s=\"%s\"/></修订>", subject, child, attribute, value);
    };
    // The same number means different things under different elements: 1 belongs to neither trade
    // under 项目划分管理器 but to the building under 费用管理器. The subject decides which attribute is read:
    // 材机分析 goes by Key, so its record with Type 64 and Key 256 belongs to the installation. Of a
    // fee table's key only the part before the underscore counts, as 2 in 2_1. A missing element
    // or attribute, and text that is not XML, give false for both trades.
    const struct {
        CString record;
        bool building, installation;
    } cases[] = {
        {text(u"项目划分", u"项目划分管理器", u"Type", u"4096"), true, false},
        {text(u"清单项目特征", u"项目划分管理器", u"Type", u"8192"), true, false},
        {text(u"清单工程内容", u"项目划分管理器", u"Type", u"256"), false, true},
        {text(u"消耗量", u"项目划分管理器", u"Type", u"32768"), false, true},
        {text(u"清单", u"项目划分管理器", u"Type", u"1"), false, false},
        // A number is the whole text.
        {text(u"清单", u"项目划分管理器", u"Type", u"64x"), false, false},
        {text(u"规费", u"费用管理器", u"Type", u"1"), true, false},
        {text(u"工程费用", u"费用管理器", u"Type", u"64"), true, false},
        {text(u"结算工程费用", u"费用管理器", u"Type", u"2"), false, true},
        {text(u"规费", u"费用管理器", u"Type", u"128"), false, true},
        {text(u"规费", u"费用管理器", u"Type", u"4"), false, false},
        // A fee table's key begins with its type.
        {text(u"取费表", u"取费表", u"Key", u"1_3"), true, false},
        {text(u"取费记录", u"取费表", u"Key", u"6"), true, false},
        {text(u"取费表", u"取费表", u"Key", u"2_1"), false, true},
        {text(u"取费表", u"取费表", u"Key", u"7_1"), false, false},
        {text(u"材机分析", u"项目划分管理器", u"Key", u"64"), true, false},
        {text(u"材机分析", u"项目划分管理器", u"Key", u"32768"), false, true},
        {u"<修订 Type=\"材机分析\"><项目划分管理器 Type=\"64\" Key=\"256\"/></修订>", false, true},
        {u"<修订 Type=\"取费表\"><费用管理器 Type=\"1\"/></修订>", false, false},
        {u"<修订 Type=\"取费表\"><取费表/></修订>", false, false},
        {text(u"其他", u"项目划分管理器", u"Type", u"64"), false, false},
        {u"不是XML", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.ToUtf8());
        EXPECT_EQ(CUnionRevisionFilter::IsRevisionTextOfKind(c.record, MergeKind::Building), c.building);
        EXPECT_EQ(CUnionRevisionFilter::IsRevisionTextOfKind(c.record, MergeKind::Installation), c.installation);
    }
}

} // namespace

namespace {

// As the merge sees it: the other project saved to a file of its own, and that file opened.
testing::AssertionResult MergeBuilding(IBillProject& other, IBillProject& current)
{
    // Declared before the merger, so that it is destroyed after it and the file stays in place for
    // as long as the merger lives.
    const TemporaryFolder folder;
    const CString path = folder.Path(u"other.qdp");
    other.Save(path);
    // From here on the caller must not use the other project or references into it; a key needed
    // later has to be copied out before.
    other.Close();
    CUnionDisposeObject merger(current);
    // Merge runs only when the open succeeded, while the close below runs either way.
    const bool merged = merger.OpenUnionProject(path) && merger.Merge(path, MergeKind::Building);
    merger.CloseUnionProject();
    // The shift binds tighter than the conditional, so the merger's message is added to the
    // failure alone.
    return merged ? testing::AssertionSuccess() : testing::AssertionFailure() << merger.GetMessage();
}

// The other project names its bases by keys of its own: what it brings in names ours.
TEST(MergeSettlement, TheAdjustmentReasonsOfTheCostItemsNameTheBasesOfTheCurrentProject)
{
    IBillProject current, other;
    for (IBillProject* project : {&current, &other})
        Build::EnterPhase(*project, bpPhaseTypeEnum::Settlement);
    current.GetAdjustmentBases().AddRecord(u"现场签证单03号");
    // This record comes first so that 现场签证单03号 does not stand at the same place in both projects.
    // The two records of that name then have different keys, which EXPECT_NE checks below.
    other.GetAdjustmentBases().AddRecord(u"设计变更单01号");
    const CString visa = other.GetAdjustmentBases().AddRecord(u"现场签证单03号").GetKey();
    ICostItemManager& costs = *other.GetCostItemManager(bpBillItemCostTypeEnum::BuildingMeasures);
    ICostTableRecord& fence = costs.Append(std::make_unique<ICostTableRecord>());
    fence.Set(CostRecordEnum::Name, u"施工围挡");
    fence.SetProperty(Property::kAdjustReason, visa);
    // A child with the same reason, to show that the keys are replaced below the top level too.
    ICostTableRecord& gate = fence.GetChildren().Append(std::make_unique<ICostTableRecord>());
    gate.SetProperty(Property::kAdjustReason, visa);
    ASSERT_TRUE(MergeBuilding(other, current));

    const IProjectTZYJManager& bases = current.GetAdjustmentBases();
    // Two and not three: 现场签证单03号 is found by its name and used again, and only 设计变更单01号 is added.
    // The current project's own record stays at position 0.
    ASSERT_EQ(bases.GetCount(), 2);
    const CString ours = bases.GetAt(0)->GetKey();
    EXPECT_NE(ours, visa);
    const ICostTableRecord& merged = *current.GetCostItemManager(bpBillItemCostTypeEnum::BuildingMeasures)->GetAt(0);
    EXPECT_EQ(merged.GetProperty(Property::kAdjustReason), ours);
    EXPECT_EQ(merged.GetChildren().GetAt(0)->GetProperty(Property::kAdjustReason), ours);
}

} // namespace

namespace {

// Links a class of work to a fee table by the table's type and key. The project owns the new
// record, so the reference is good only as long as the project keeps it.
IFeeRecord& AddFeeRecord(IBillProject& project, bpAnaysisType workClass, const IReckonTable& table)
{
    IFeeRecord& record = project.GetReckonManager().GetFeeRecords().Append(std::make_unique<IFeeRecord>());
    record.Set(CostRecordEnum::WorkClass, workClass);
    record.Set(CostRecordEnum::TableType, table.GetType());
    record.Set(CostRecordEnum::FeeTable, table.GetKey());
    return record;
}

// Whatever keys the tables had in either project, each class of work ends with the table the other project gave it.
TEST(MergeFeeTables, AClassOfWorkTakesTheTableThatTheOtherProjectGaveIt)
{
    IBillProject current, other;
    // These references are read again after the merge, so the test relies on the merge changing
    // the existing records in place.
    const IFeeRecord& building =
        AddFeeRecord(current, bpAnaysisType::Building,
                     Build::StandardFeeTable(current, u"建筑工程取费表", bpReckonSpeTypeEnum::Building));
    const IFeeRecord& installation =
        AddFeeRecord(current, bpAnaysisType::Installation,
                     Build::StandardFeeTable(current, u"安装工程取费表", bpReckonSpeTypeEnum::Installation));
    // No record of the other project names this table. It has the name of the current project's
    // building table, so a merge that matched tables by name or position could end with the wrong
    // one.
    Build::StandardFeeTable(other, u"建筑工程取费表", bpReckonSpeTypeEnum::Building);
    AddFeeRecord(other, bpAnaysisType::Building,
                 Build::StandardFeeTable(other, u"大型土石方取费表", bpReckonSpeTypeEnum::Building));
    const CString installationKey = installation.GetFeeTableKey();
    ASSERT_TRUE(MergeBuilding(other, current));

    // The key may have changed in the merge, so the table is looked up by the key that the record
    // holds now and recognised by its name.
    const IReckonTable* table = current.GetReckonManager().FindTable(building.GetFeeTableKey());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetName(), "大型土石方取费表");
    // The installation keeps its own.
    EXPECT_EQ(installation.GetFeeTableKey(), installationKey);
}

// The highest number of either project is kept, each read as a whole: a text that only begins with digits is none.
TEST(MergeProjectInfo, TheHigherOfTheTwoHighestNumbersIsKept)
{
    // 9 against 12 shows that numbers are compared, since as text 9 would be the higher. If 80x
    // were read as 80 it would win over 12, but it counts as no number, as the empty text does.
    const struct {
        const char16_t *ours, *theirs, *kept;
    } cases[] = {{u"12", u"9", u"12"}, {u"9", u"12", u"12"}, {u"80x", u"12", u"12"}, {u"", u"3", u"3"}};
    for (const auto& [ours, theirs, kept] : cases) {
        IBillProject current, other;
        current.GetOption().SetProjectInfo(ProjectInfoEnum::HighestNumber, ours);
        other.GetOption().SetProjectInfo(ProjectInfoEnum::HighestNumber, theirs);
        ASSERT_TRUE(MergeBuilding(other, current));
        EXPECT_EQ(current.GetOption().GetProjectInfo(ProjectInfoEnum::HighestNumber), kept)
            << CString(ours) << " " << CString(theirs);
    }
}

} // namespace

namespace {

// Opens the other project with less and less room for more memory, so that it fails at every step of the open, and
// ends the process with 0 when each failure was told with the file and its reason.
[[noreturn]] void OpenRunningOutOfMemory(IBillProject& current, const CString& path)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    // Only the soft limit is changed. The hard limit stays as it was, so the process may raise the
    // soft one again after each round.
    const rlim_t before = limit.rlim_cur;
    std::size_t pages = 0;
    // The first number in statm is the size of the whole address space in pages. Times the page
    // size it gives bytes, the unit that RLIMIT_AS is counted in.
    std::ifstream("/proc/self/statm") >> pages;
    const auto mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    bool toldAll = true;
    int memoryFailures = 0;
    // The room starts at nothing and grows by 256 KiB a round, staying below 256 MiB. The first
    // open that throws nothing ends the loop.
    for (rlim_t room = 0; room < rlim_t{256} << 20; room += rlim_t{1} << 18) {
        CString told;
        {
            CUnionDisposeObject merger(current);
            limit.rlim_cur = mapped + room;
            ::setrlimit(RLIMIT_AS, &limit);
            try {
                merger.OpenUnionProject(path);
            } catch (const trelvo::Exception& failure) {
                told = failure.GetMessage();
            }
            // The limit is lifted before the close and the output below, which may need memory
            // themselves.
            limit.rlim_cur = before;
            ::setrlimit(RLIMIT_AS, &limit);
            merger.CloseUnionProject();
        }
        if (told.IsEmpty())
            break;
        std::fprintf(stderr, "%lu %s\n", static_cast<unsigned long>(room >> 10), told.ToUtf8().c_str());
        // Adds 1 for a message that gives lack of memory as the reason. At least one is needed for
        // exit code 0, so a run in which no open failed that way does not pass.
        memoryFailures += told.Contains(u"内存不足");
        toldAll = toldAll && told.StartsWith(u"无法打开工程“");
    }
    // Ends the process at once, without destructors or exit handlers, so that only this code
    // decides the result.
    std::_Exit(toldAll && memoryFailures > 0 ? 0 : 1);
}

// Running out of memory while the other project opens is told as such, not guessed to be a file held elsewhere.
TEST(MergeOpen, AFailureOfTheOpenIsToldWithItsReason)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve address space of their own";
#endif
    // In this style the child process runs the test program anew up to the statement instead of
    // going on from a fork. The lowered limit stays in that child and never touches the other
    // tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    IBillProject current;
    EXPECT_EXIT(OpenRunningOutOfMemory(current, Sample::Copy(Sample::kSubstation)), testing::ExitedWithCode(0), "");
}

} // namespace
