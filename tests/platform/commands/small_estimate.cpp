/*
 * Builds a small priced project in memory and keeps a snapshot of it for comparison. A test
 * changes the project through commands, undoes them, and then compares the saved entries, the node
 * addresses and the total with the snapshot. The constructor takes the first snapshot; a test that
 * prepares the project further has to take a new one before it runs its command.
 */
#include "small_estimate.h"

using namespace VrQdProjectLib;
using namespace VrQdProjectLib::Build;

namespace {

IWastRatNode& Quota(IItemBillNode& bill, const Row& row, double labourPrice)
{
    IWastRatNode& ration = Ration(bill.GetWastages(), row);
    Line(ration, {bpResTypeEnum::Labour, u"R1", u"普通工", u"工日", 1, labourPrice});
    return ration;
}

} // namespace

// Members are initialised in the order of their declaration, so a parent has to be declared before
// the nodes built in its lists: laying before pipe, for example.
SmallEstimate::SmallEstimate()
    : page(*project.GetItemLayerManager(bpBillItemTypeEnum::Building)), top(Layer(page, u"建筑工程")),
      hall(Layer(top, u"主控楼")), room(Layer(top, u"配电室")), yard(Layer(top, u"站区")), road(Layer(yard, u"道路")),
      digging(Bill(hall, {u"A01", u"挖土方", u"m3", u"2*5"})), backfill(Bill(hall, {u"A02", u"回填", u"m3", u"4"})),
      wall(Bill(room, {u"B01", u"砌墙", u"m3", u"5"})),
      byHand(Quota(digging, {u"T1-1", u"人工挖土", u"m3", u"10"}, 30)),
      laying(Quota(digging, {u"T2-1", u"敷管", u"m", u"20"}, 5)),
      ramming(Quota(backfill, {u"T1-9", u"夯填", u"m3", u"4"}, 10)),
      bricks(Quota(wall, {u"T3-1", u"砖墙", u"m3", u"5"}, 100)),
      pipe(Material(laying.GetSubRecords(), {u"C1", u"钢管", u"m", u"(1.5)*数量"}, 8)),
      cable(Material(digging.GetWastages(), {u"C2", u"电缆", u"m", u"50"}, 12)),
      pump(Equipment(digging.GetWastages(), {u"S1", u"水泵", u"台", u"1"}, 900))
{
    StandardFeeTable(project, u"建筑取费", bpReckonSpeTypeEnum::Building);
    for (IItemBillNode* bill : {&digging, &backfill, &wall})
        bill->Set(WastageEditEnum::SequenceCode, u"001");
    Character(digging, u"土壤类别", u"普通土");
    hall.Set(ItemLayerNodeEnum::Code, u"ZKL");
    Remember();
}

CString SmallEstimate::Names(const IBillManager& list)
{
    std::vector<CString> names;
    for (int index = 0; index < list.GetCount(); ++index) {
        const auto& row = static_cast<const EstimateRow&>(*list.GetAt(index));
        names.push_back(CString(row.IsDeleted() ? u"×" : u"") + row.GetName());
    }
    return CString::Join(names, u" ");
}

void SmallEstimate::EnterPhase(bpPhaseTypeEnum phase)
{
    // The new snapshot makes the phase part of the starting state, so a later undo is not expected
    // to leave it.
    Build::EnterPhase(project, phase);
    Remember();
}

void SmallEstimate::Remember()
{
    // Brings the figures up to date first; otherwise stale ones would be remembered and differ
    // after the next calculation.
    project.Recalculate();
    entries_ = SavedEntries(project);
    nodes_ = WithAllBelow(page);
    rememberedTotal = project.GetTotal();
}

void SmallEstimate::ExpectAsRemembered()
{
    EXPECT_EQ(SavedEntries(project), entries_);
    // These are pointers, so undo has to put back the same nodes in the same order; equal copies
    // would fail.
    EXPECT_EQ(WithAllBelow(page), nodes_);
    EXPECT_EQ(project.GetTotal(), rememberedTotal);
}

void SmallEstimate::ExpectCalculated()
{
    // Read before the full calculation, which overwrites the incremental figures.
    const double total = project.GetTotal();
    project.RecalculateAll();
    EXPECT_EQ(project.GetTotal(), total);
}
