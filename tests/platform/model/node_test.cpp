/*
 * Checks how the nodes of a project behave as a tree: how they are removed, put back, copied,
 * enumerated, numbered and edited by text. The single-threaded tests start from the same small
 * project and compare either its lists or its saved entries before and after. Some of them compare
 * addresses instead of values, because they test identity: a node that comes back must be the same
 * object, and equal texts must share one copy. The last two tests build texts and records on
 * several threads and compare the results after the threads have been joined.
 */
#include "platform/foundation/exception.h"
#include "platform/model/browsers.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "support/saved_entries.h"
#include "support/small_project.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

using namespace bill::toolkit;
using namespace VrQdProjectLib;
using testing::ElementsAre;
using W = WastageEditEnum;

namespace {

struct Nodes : testing::Test, SmallProject {};

// Puts the position behind each name, so one comparison shows both the order and the numbering: b
// and d alone give b1d2.
CString NamesOf(const IItemLayerManager& layers)
{
    CString names;
    for (const IItemLayerNode* layer : layers)
        names += CString::Format(u"%s%d", layer->GetName(), layer->GetPosition());
    return names;
}

TEST_F(Nodes, RemovingManyAndInsertingThemAgainRestoresTheList)
{
    IItemLayerManager& list = trench->GetChildLayers();
    for (const char* name : {"a", "b", "c", "d", "e"})
        Build::Layer(list, name);
    IItemLayerNode* first = list.GetAt(0);

    // The nodes are given out of order and one of them twice. Each is removed once, and b and d
    // move up to positions 1 and 2.
    std::vector<PlacedNode> removed = list.Remove({list.GetAt(4), first, list.GetAt(2), first});
    EXPECT_EQ(NamesOf(list), "b1d2");
    // A removed node lives on in the returned vector. It belongs to no list, yet it still knows
    // the layer and the page it came from, so that it can be read meanwhile.
    EXPECT_FALSE(first->IsInProject());
    EXPECT_EQ(first->GetList(), nullptr);
    EXPECT_EQ(first->GetParentLayer(), trench);
    EXPECT_EQ(first->GetBillItemType(), bpBillItemTypeEnum::Building);

    const std::uint64_t count = project->GetChangeCount();
    // An edit of a node outside the project must not count as a change of the project.
    first->Set(W::Name, "A");
    EXPECT_EQ(project->GetChangeCount(), count);

    // Each node goes back to the place it was taken from, however the call had ordered them, and
    // as the same object: the pointer from before the removal is valid and shows the new name.
    list.Insert(std::move(removed));
    EXPECT_EQ(NamesOf(list), "A1b2c3d4e5");
    EXPECT_EQ(list.GetAt(0), first);
}

TEST_F(Nodes, MisuseThrowsAndChangesNothing)
{
    const auto before = SavedEntries(*project);
    std::unique_ptr<IBillNode> bill = foundation->Clone();
    // A refused insertion leaves the node with the caller, so the pointer can be checked after the
    // move.
    EXPECT_THROW(page->Insert(0, std::move(bill)), trelvo::Exception);
    EXPECT_NE(bill, nullptr);
    // The second ration belongs to another bill. The whole call is refused, and the first ration
    // must stay where it is too.
    EXPECT_THROW(foundation->GetWastages().Remove({pouring, digging}), trelvo::Exception);
    EXPECT_THROW(foundation->Exchange(*pouring->FindField(W::Pumped), std::int64_t{1}), trelvo::Exception);
    EXPECT_THROW(foundation->CopyFrom(*pouring), trelvo::Exception);
    // Programming errors throw, but typing into a calculated column is something a user can try:
    // it just answers false.
    EXPECT_FALSE(foundation->SetText(W::Total, "1"));
    EXPECT_FALSE(pouring->SetText(W::LabourCost, "1"));
    EXPECT_EQ(SavedEntries(*project), before);
}

TEST_F(Nodes, ASnapshotSwapsBackAndACopyKeepsItsOwnKey)
{
    const auto before = SavedEntries(*project);
    ITrafficSetManager& transport = project->GetOption().GetTrafficSetManager();
    // The snapshot is a full copy that is swapped, not copied, into place. After the first swap it
    // holds the edited state, so a second swap does the edit again; undo and redo need just the
    // one object.
    const auto snapshot = transport.Clone();
    transport.Add().Set(TrafficSetEnum::Name, "导线");
    transport.GetTerrainRatios().SetText(XlDxRateSetEnum::Hills, "40");
    transport.ExchangeContents(*snapshot);
    EXPECT_EQ(SavedEntries(*project), before);
    transport.ExchangeContents(*snapshot);
    EXPECT_EQ(transport.GetTerrainRatios().GetText(XlDxRateSetEnum::Hills), "40");
    // A node that came in by a swap has to belong to the project like one added directly.
    EXPECT_TRUE(transport.GetAt(0)->IsInProject());

    IReckonTable& copy = project->GetReckonManager().AddTable("取费表", bpReckonSpeTypeEnum::Building);
    // The contents are taken over but not the key, for two tables of one project need different
    // keys. The children must point to the new table, not to the one they were copied from.
    copy.CopyFrom(*feeTable);
    EXPECT_EQ(copy.GetKey(), "1_2");
    EXPECT_EQ(copy.GetRoot().GetChildren().GetAt(0)->GetTable(), &copy);
}

TEST_F(Nodes, ColumnsAreSharedBetweenTheFieldEnumerations)
{
    EXPECT_EQ(TextToItemLayerNodeEnum(u"项目名称"), ItemLayerNodeEnum::Name);
    EXPECT_EQ(TextToItemLayerNodeEnum(KeyOf(W::Demolition)), ItemLayerNodeEnum::Demolition);
    EXPECT_EQ(TextToJgMatAndYgEquipEnum(KeyOf(WastRcjEnum::Name)), JgMatAndYgEquipEnum::Name);

    PurchasedRecord& cable = Build::Purchase(*project, bpResTypeEnum::MainMaterial, {"", "电缆", "m", "1+1"}, 10);
    cable.SetText(W::MarketPrice, "12");
    cable.SetText(JgMatAndYgEquipEnum::Type, "不取费");
    // The formula 1+1 already gives 2, so typing 2.0 keeps it. Typing 3 is a real change and
    // replaces it: 3 * 12 = 36 with the market price typed above.
    cable.SetText(JgMatAndYgEquipEnum::Quantity, "2.0");
    EXPECT_EQ(cable.GetText(JgMatAndYgEquipEnum::BatchFormula), "1+1");
    cable.SetText(JgMatAndYgEquipEnum::Quantity, "3");
    project->Recalculate();
    EXPECT_EQ(cable.GetTotal(), 36);
    EXPECT_FALSE(cable.TakesFees());

    ironwork->SetText(W::LineWeight, "1.2");
    EXPECT_EQ(ironwork->GetProperty(u"lineweight"), "1.2");
    // A budget price typed here carries the market price along with it.
    ironwork->SetText(W::BudgetPrice, "6");
    EXPECT_EQ(ironwork->GetMarketPrice(), 6);
    project->GetOption().SetProjectInfo(u"专业类型", "发电");
    EXPECT_EQ(project->GetOption().GetSpeciality(), bpBillSpeTypeEnum::PowerPlant);
}

TEST_F(Nodes, TypedQuantitiesAreConvertedByTheUnitAndBack)
{
    const struct {
        CString unit, stored, typed, storedAgain;
    } cases[] = {
        {"100m3", "(250)/100", "250", "(250)/100"},
        {"m3", "2*3", "2*3", "2*3"},
        {"10m3", "5", "50", "(50)/10"},
        {"100m", "(1)+(2)/100", "((1)+(2)/100)*100", "(((1)+(2)/100)*100)/100"},
        {"100m", "", "", ""},
    };
    // A unit with a leading number stores the measured amount divided by it: 250 typed for 100m3
    // becomes (250)/100, and the way back drops the divisor. A stored 5 without a divisor is shown
    // as 50 for 10m3. The formula (1)+(2)/100 merely looks wrapped: its divisor belongs to the
    // last term, so the whole is multiplied by 100 instead of being stripped. An empty formula
    // stays empty.
    for (const auto& [unit, stored, typed, storedAgain] : cases) {
        digging->Set(W::Unit, unit);
        digging->Set(W::Formula, stored);
        CString text = GetTypedFormula(*digging);
        EXPECT_EQ(text, typed);
        // The text is converted in place: it goes in as typed and comes out as stored.
        CPrjInfoToolkit::ConvertByJlUnit(digging, text);
        EXPECT_EQ(text, storedAgain);
    }

    CString formula = pouring->GetFormula();
    // The unit passed in is used here, so the result divides by 100 to suit it.
    CPrjInfoToolkit::ConvertByJlUnit(pouring, formula, true, "100m3");
    EXPECT_EQ(formula, "(20)/100");
    // For a sub-record both the divisor of the unit and the factor of the parent's quantity are
    // taken off, which leaves the 2 that was typed.
    EXPECT_EQ(GetTypedFormula(Build::Material(ironwork->GetSubRecords(), {"", "", "10m", "((2)*数量)/10"}, 1)), "2");
}

TEST_F(Nodes, AMultiLineFormulaIsSummedUntilAnotherFormulaIsTyped)
{
    // A bill that has no list of lines presents its plain formula as a list of one.
    EXPECT_EQ(GetMultiFormulaOrPresent(*foundation), R"(<GSLB><GS xh="1" bds="4*5" z="20" kj="否" bz=""/></GSLB>)");

    // The flag marks a line that is deducted. The sum is 6 - 2 - 0.5 - 0.25 = 3.25. Brackets keep
    // the minus over the whole of 1+1 and keep the sign of -0.5 apart from the plus, and the blank
    // line adds no term.
    const CString lines = MultiFormulaXml({{"2*3"}, {"1+1", true, "洞口"}, {""}, {"-0.5"}, {"0.25", true}});
    foundation->SetText(W::MultiFormula, lines);
    project->Recalculate();
    EXPECT_EQ(foundation->GetFormula(), "2*3-(1+1)+(-0.5)-0.25");
    EXPECT_EQ(foundation->GetQuantity(), 3.25);
    EXPECT_EQ(foundation->GetMultiFormula(), lines);

    // The lines no longer describe the quantity once another one is typed, so they are cleared.
    foundation->SetText(W::Quantity, "7");
    EXPECT_EQ(foundation->GetMultiFormula(), "");
}

TEST_F(Nodes, QueriesSeeEveryDepthAndPassOverDeletedRows)
{
    std::vector<IBillNode*> nodes;
    // A row comes before the rows below it, and the starting layer itself is not listed.
    root->Enumerate(nodes);
    EXPECT_THAT(nodes, ElementsAre(building, foundation, pouring, formwork, ironwork, excavation, digging, trench));

    // The equipment hangs below a ration, not directly below a bill, so a search of the bills' own
    // records would miss it.
    IWastEquipNode& pump = Build::Equipment(digging->GetSubRecords(), {}, 1);
    pump.Set(W::UserDefined, true);
    CWastNodeBrowserEx browser(WastNodeBrowseStrategyEnum::UserEquipment);
    browser.BrowserItemsByItemLayer(root);
    EXPECT_THAT(browser.GetItems(), ElementsAre(&pump));
    EXPECT_TRUE(CPrjInfoToolkit::IsExistObjectWastage(root, bpResTypeEnum::Equipment));
    EXPECT_TRUE(CPrjInfoToolkit::CheckExistUserDefineResource(root, true));

    // The mark is on the bill two levels up and not on the equipment; the search has to pass over
    // the whole branch.
    excavation->Set(W::Deleted, true);
    EXPECT_FALSE(CPrjInfoToolkit::IsExistObjectWastage(root, bpResTypeEnum::Equipment));
}

TEST_F(Nodes, SequenceCodesTellBillsOfOneCodeApart)
{
    // The clone has the same full code as the original, and the added bill has the base code
    // without a number.
    IItemBillNode& twin = trench->GetBills().Append(CloneOf(*foundation));
    IItemBillNode& added = Build::Bill(*trench, {"BJ0401"});
    const auto planned = [&](bool keepShared) {
        std::vector<std::pair<IItemBillNode*, CString>> changes;
        for (const auto& [bill, code] : CPrjInfoToolkit::PlanSequenceCodes(page, keepShared))
            changes.emplace_back(bill, code);
        return changes;
    };
    // Planning changes nothing, so it can be asked twice. Without keepShared the second holder of
    // 001 becomes 002 and the new bill 003; with it the shared number is left alone and the new
    // bill gets 002.
    EXPECT_THAT(planned(false), ElementsAre(std::pair(&twin, "002"), std::pair(&added, "003")));
    EXPECT_THAT(planned(true), ElementsAre(std::pair(&added, "002")));

    // A released bill keeps its number. The clone therefore holds 001, and the original has to
    // move on to 002 although it comes first.
    twin.Set(W::Released, true);
    CPrjInfoToolkit::SortItemBillCode(project.get());
    EXPECT_EQ(twin.GetFullCode(), "BJ0401001");
    EXPECT_EQ(foundation->GetFullCode(), "BJ0401002");
    EXPECT_EQ(added.GetFullCode(), "BJ0401003");
}

TEST_F(Nodes, LinesOfOneResourceShareItsTextsAndEachKeepsItsOwnChange)
{
    const IWastRatRcjRecord& first = *pouring->GetResources().GetAt(0);
    IWastRatRcjRecord& other = *digging->GetResources().GetAt(0);
    // Addresses are compared, not texts: the getter hands out a reference, and both lines must
    // refer to one stored copy. A clone shares it as well.
    EXPECT_EQ(&first.GetName(), &other.GetName());
    const auto clone = CloneOf(*pouring);
    EXPECT_EQ(&clone->GetResources().GetAt(0)->GetCode(), &first.GetCode());

    // Setting a text must give this line another copy to refer to and must not write into the
    // shared one, or the other line and the clone would change with it.
    other.Set(WastRcjEnum::Name, "建筑普通工（夜间）");
    other.Set(WastRcjEnum::Unit, "");
    EXPECT_EQ(first.GetName(), "建筑普通工");
    EXPECT_EQ(first.GetUnit(), "工日");
    EXPECT_EQ(other.GetName(), "建筑普通工（夜间）");
    EXPECT_TRUE(other.GetUnit().IsEmpty());
    EXPECT_EQ(clone->GetResources().GetAt(0)->GetName(), "建筑普通工");
}

// The entries of a project are read on several threads, which meet the same texts in their own order.
TEST(SharedTexts, EqualTextsMetOnSeveralThreadsShareOneCopy)
{
    constexpr int kThreads = 4;
    constexpr int kTexts = 3'000;
    // Prime to the number of texts, so that each thread meets all of them.
    static constexpr int kStrides[kThreads] = {1, 7, 11, 13};
    std::vector<std::vector<const CString*>> copies(kThreads, std::vector<const CString*>(kTexts));
    {
        // The threads join when this vector is destroyed at the end of the block, so the checks
        // below read the results after the last write.
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread)
            threads.emplace_back([thread, &made = copies[thread]] {
                for (int step = 0; step < kTexts; ++step) {
                    // The stride and the offset give each thread its own order: the thread with
                    // stride 7 starts at 977, then 984. Since no number repeats within a thread,
                    // each slot is written once, and each thread writes to a vector of its own, so
                    // the test needs no lock.
                    const int text = (step * kStrides[thread] + thread * 977) % kTexts;
                    // The address is kept and read after this temporary handle has gone, so the
                    // shared copy has to last longer than the handle.
                    made[text] = &SharedText(CString::Format(u"普通硅酸盐水泥 %d", text).View()).Get();
                }
            });
    }
    for (int text = 0; text < kTexts; ++text) {
        EXPECT_EQ(*copies[0][text], CString::Format(u"普通硅酸盐水泥 %d", text));
        for (const auto& made : copies)
            EXPECT_EQ(made[text], copies[0][text]);
    }
    EXPECT_TRUE(SharedText(u"").Get().IsEmpty());
}

// A project is read on several threads at once, and every record that they make has an id of its own.
TEST(NodeIds, RecordsMadeOnSeveralThreadsNeverShareAnId)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 10'000;
    std::vector<std::vector<std::int64_t>> ids(kThreads);
    {
        // Each thread fills its own vector, so the ids are the one thing that the threads have in
        // common.
        std::vector<std::jthread> threads;
        for (auto& made : ids)
            threads.emplace_back([&made] {
                for (int i = 0; i < kEach; ++i)
                    made.push_back(IItemBillNode().GetId());
            });
    }
    std::set<std::int64_t> distinct;
    for (const auto& made : ids)
        distinct.insert(made.begin(), made.end());
    // The set drops duplicates, so a single shared id would leave fewer than 40,000.
    EXPECT_EQ(distinct.size(), std::size_t{kThreads * kEach});
}

} // namespace
