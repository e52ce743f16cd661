/*
 * Searches quota libraries by code and by name, some built here with three items and some shipped
 * with the program. A search takes the current library by reference and switches it to the one
 * where it found something, so the tests set it again before a new search. The matches come back
 * as row numbers within that library. The last test covers the completion of a short code from the
 * one before it.
 */
#include "exchange/resource_lib_search.h"
#include "platform/libraries/resource_manager.h"

#include <gtest/gtest.h>

using namespace CommonResManager;

namespace {

using Library = CResourceLibSearch::Library;
using Rows = CResourceLibSearch::Rows;

Library* Shipped(const CString& name) { return ResControler::IResouceDbControler::Shared().FindDbObject(name); }

std::unique_ptr<Library> Pipes(const CString& libraryName, KqResourceDbType type = KqResourceDbType::Ration)
{
    auto library = Library::Create(type, libraryName);
    // Items are appended in this order, so BC7-1 is row 0, AB7-1 row 1 and YD7-1 row 2 in the
    // expectations below.
    for (const auto& [code, name] : {std::pair{"BC7-1", "无缝钢管"}, {"AB7-1", "钢板"}, {"YD7-1", "管道钢支架"}}) {
        KqResLib::IResourceItem* item = library->NewItem(library->GetTopFolder(), library->GetItemCount());
        item->code = code;
        item->name = name;
    }
    return library;
}

TEST(ResourceLibSearch, PrefixLettersAndNamesNeedAConfiguredLibrary)
{
    const auto configured = Pipes("自定义定额库");
    const auto unlisted = Pipes("其他");
    const struct {
        const char* text;
        // The lower-case bc7 finds row 0, but only in the configured library. YD7 finds nothing in
        // either one although row 2 begins with it, while the single letter Y does find that row.
        Rows inConfigured, inUnlisted;
    } codes[] = {{"bc7", {0}, {}}, {"YD7", {}, {}}, {"AB7", {1}, {1}}, {"Y", {2}, {2}}, {"7-1", {0, 1, 2}, {0, 1, 2}}};

    const CResourceLibSearch search;
    for (const auto& [text, inConfigured, inUnlisted] : codes) {
        Rows first, second;
        search.MatchCodeInLibrary(configured.get(), text, first);
        search.MatchCodeInLibrary(unlisted.get(), text, second);
        EXPECT_EQ(first, inConfigured) << text;
        EXPECT_EQ(second, inUnlisted) << text;
    }

    Rows rows;
    EXPECT_FALSE(search.MatchNameInLibrary(unlisted.get(), "钢", rows));
    // The blanks part the text into words that must all occur, in whatever order. 无缝钢管 and 管道钢支架
    // have both, 钢板 lacks 管.
    EXPECT_TRUE(search.MatchNameInLibrary(configured.get(), "钢  管 ", rows));
    EXPECT_EQ(rows, (Rows{0, 2}));
}

TEST(ResourceLibSearch, TheLibraryThatMatchesBecomesTheCurrentOne)
{
    const auto pipes = Pipes("自定义定额库");
    Library* const lines = Shipped("输电线路定额库");
    const CString lineCode = lines->GetItem(0)->code;
    CResourceLibSearch search;
    // A row that no library here yields as a match, so the comparison below shows that old results
    // are replaced.
    Rows rows{99};

    Library* current = nullptr;
    // The digit 1 occurs in all three codes. Only row 0 is found because the previous code BC7-1
    // completes it.
    EXPECT_TRUE(search.SearchByCode(current, pipes.get(), "1", "BC7-1", rows, 2));
    EXPECT_EQ(current, pipes.get());
    EXPECT_EQ(rows, Rows{0});

    EXPECT_FALSE(search.SearchByCode(current, lines, lineCode.Mid(2), "", rows, 2)) << "a number stays in its library";
    EXPECT_FALSE(search.SearchByCode(current, lines, "", "", rows, 2));
    EXPECT_EQ(current, pipes.get());

    for (const int prefixLength : {2, -1}) {
        // The search before has moved current to lines, so without this the second pass would
        // prove nothing.
        current = pipes.get();
        ASSERT_TRUE(search.SearchByCode(current, nullptr, lineCode.Lower(), "", rows, prefixLength));
        EXPECT_EQ(current, lines);
        EXPECT_EQ(rows.front(), 0);
    }

    current = pipes.get();
    ASSERT_TRUE(search.SearchByName(current, nullptr, lines->GetItem(0)->name, rows));
    // Other libraries may hold the same name, so the test checks the name found and not which
    // library it came from.
    EXPECT_TRUE(current->GetItem(rows.front())->name.Contains(lines->GetItem(0)->name));
}

TEST(ResourceLibSearch, CommissioningQuotasAreSearchedByCodeButNotByName)
{
    const auto commissioning = Pipes("调试工程定额库", KqResourceDbType::CommissioningRation);
    // A name of its own makes sure that no other library can answer the search by name below.
    commissioning->GetItem(1)->name = "独有的名称";
    Library* current = commissioning.get();
    CResourceLibSearch search;
    Rows rows;
    EXPECT_TRUE(search.SearchByCode(current, nullptr, "AB7", "", rows, 2));
    EXPECT_FALSE(search.SearchByName(current, nullptr, "独有的名称", rows));
}

TEST(ResourceLibSearch, CompletesAShortCodeFromThePreviousOne)
{
    // The previous code lends its start up to the dash, so CL-0005 and 12 give CL-12. Without a
    // dash there, the typed text comes back as it is. Typed letters or a lone 0 give an empty
    // result.
    const struct {
        const char *previous, *typed, *completed;
    } cases[] = {{"CL-0005", "12", "CL-12"},     {"CL-0005", "x12", ""},     {"CL0005", "12", "12"},
                 {"CL-0005", "3-12", "CL-3-12"}, {"CL0005", "3-12", "3-12"}, {"CL-0005", "0-1", "CL-0-1"},
                 {"CL-0005", "YX3-12", ""},      {"CL-0005", "0", ""}};
    for (const auto& [previous, typed, completed] : cases)
        EXPECT_EQ(CompleteCodeFromPrevious(previous, typed, 3), completed) << previous << " " << typed;

    EXPECT_TRUE(EndsWithDigitOrDash("ABC-") && EndsWithDigitOrDash("A10"));
    EXPECT_FALSE(EndsWithDigitOrDash("AB") || EndsWithDigitOrDash(""));
}

} // namespace
