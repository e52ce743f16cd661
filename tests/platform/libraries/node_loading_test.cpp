/*
 * Turns library entries into project nodes and checks quantities, prices and the way back from a
 * node to its entry. Most tests look up a shipped entry, append it to the fixture's bill with a
 * quantity formula, and read the results after a recalculation. The entries come from the shared
 * library controller, so a change to one of them reaches later tests unless it is undone. The last
 * test needs no library and checks the tables for loss rates and weight classes.
 */
#include "platform/libraries/material_toolkit.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/groupware.h"
#include "platform/model/project_builder.h"

#include <gtest/gtest.h>

using namespace CommonResManager;
using namespace VrQdProjectLib;
using namespace bill::toolkit;
using enum KqResourceDbType;

namespace {

// The library name is left empty, so type and code alone decide which entry is found.
LibraryEntry Entry(KqResourceDbType type, const CString& code)
{
    return ResControler::IResouceDbControler::Shared().FindEntry(type, {}, code);
}

// Each test gets a fresh project with one bill. The bill is a reference into the project, so the
// project has to be declared, and thus built, first.
class LibraryNodes : public testing::Test {
protected:
    // Adds the entry to the bill as a new node, which stays there beside earlier ones. The entry
    // must have been found, as its library and item are used without a test.
    IWastNode& Input(const LibraryEntry& entry, const CString& formula)
    {
        IWastNode& node = bill.GetWastages().Append(NewWastNodeFromLibrary(*entry.library, entry.item->id, &project));
        node.Set(WastageEditEnum::Formula, formula);
        // Quantities and totals are read by the callers straight away, so they have to be worked
        // out after the formula is set.
        project.Recalculate();
        return node;
    }

    IBillProject project;
    IItemBillNode& bill =
        Build::Bill(Build::Layer(project, bpBillItemTypeEnum::Building, "划分"), {"B", "清单", "m3", "1"});
};

TEST_F(LibraryNodes, EveryShippedEntryCostsInAProjectWhatItsLibrarySays)
{
    // Bills are left out because they cannot become nodes of this kind; a later test shows that
    // the attempt yields nothing.
    for (const KqResourceDbType type : {Ration, CommissioningRation, Rcj, Material, Equipment}) {
        const CResourceLibAgentList& list = *ResControler::IResouceDbControler::Shared().GetLibraries(type);
        for (int i = 0; i < list.GetCount(); ++i) {
            IResourceDbObject* library = list.GetAt(i)->GetDbObject();
            for (KqResLib::IResourceItem* item : library->GetTopFolder()->GetAllItems()) {
                const IWastNode& node = Input({library, item}, "1");
                if (const auto* ration = dynamic_cast<const KqResLib::IRationItem*>(item)) {
                    EXPECT_DOUBLE_EQ(node.GetDouble(WastageEditEnum::BasePrice), ration->basePrice) << item->code;
                } else if (!node.IsComposite()) {
                    // Composite materials skip this price check, but the search for their entry
                    // below still covers them.
                    EXPECT_DOUBLE_EQ(node.GetMarketPrice(), dynamic_cast<KqResLib::IPricedItem&>(*item).price)
                        << item->code;
                }
                // Compares addresses, so an equal entry from another library would not do.
                EXPECT_EQ(FindLibraryEntry(node).item, item) << item->code;
            }
        }
    }
}

TEST_F(LibraryNodes, AnUnpricedLineBecomesAMainMaterialThatFollowsItsQuota)
{
    auto& ration = static_cast<IWastRatNode&>(Input(Entry(Ration, "YL5-1"), "2"));
    const IWastRatRcjRecord& line = *ration.GetResources().GetLast();
    ASSERT_TRUE(line.IsUnpriced());
    const IWastNode& conductor = ration.GetSubRecords().Append(NewMaterialForUnpricedLine(line, &project));
    project.Recalculate();

    // The quota was entered with a quantity of 2, so each unit of it takes 5.532 / 2 = 2.766.
    EXPECT_DOUBLE_EQ(conductor.GetQuantity(), 5.532);
    EXPECT_EQ(conductor.GetSpec(), u"LGJ-240/30");
    EXPECT_EQ(conductor.GetTransportType(), u"导线");
    EXPECT_DOUBLE_EQ(conductor.GetDouble(WastageEditEnum::Weight), 1844);
    EXPECT_EQ(conductor.GetText(WastageEditEnum::PieceWeight), u"4000kg以内"); // 2102 kg on its drum
}

TEST_F(LibraryNodes, ACompositeMaterialBringsItsComponentsUnlessItIsReadyMixed)
{
    const LibraryEntry concrete = Entry(Material, "ZD11");
    const IWastNode& mixed = Input(concrete, "10");
    ASSERT_EQ(mixed.GetSubRecords().GetCount(), 4);
    // Ten units at 0.31 of the first component each.
    EXPECT_DOUBLE_EQ(mixed.GetSubRecords().GetAt(0)->GetQuantity(), 3.1);

    // A reference into the shared library's own item, so the new text is seen by whatever loads
    // this material until it is emptied again.
    CString& picked = dynamic_cast<KqResLib::IMaterialItem&>(*concrete.item).concreteType;
    picked = "商品混凝土";
    const IWastNode& bought = Input(concrete, "10");
    // Emptied as soon as the node exists and before the checks, so that other tests find the
    // material composite again.
    picked.Empty();
    EXPECT_FALSE(bought.IsComposite());
    // The unit price counts as rounded: ten times the unrounded 275.336 would be 2753.36.
    EXPECT_DOUBLE_EQ(bought.GetTotal(), 2753.4); // 0.31 × 428 + 0.48 × 118 + 0.87 × 98 + 0.18 × 4.2 = 275.34
}

TEST_F(LibraryNodes, LoadingAnotherQuotaKeepsTheFormulaAndNothingOfTheOldContent)
{
    auto& ration = static_cast<IWastRatNode&>(Input(Entry(Ration, "YX4-4"), "10*5"));
    const auto own = IResourceDbObject::Create(Ration, "自定义定额库");
    KqResLib::IRationItem stored;
    stored.code = "BC1";
    stored.labourCost = 30;
    stored.feeText = "不计取";

    LoadRationResource(ration, stored, *own);
    project.Recalculate();
    // The formula 10*5 outlives the load: 50 units at a labour cost of 30 make 1500, with nothing
    // left of the old resources.
    EXPECT_DOUBLE_EQ(ration.GetTotal(), 1500);
    EXPECT_TRUE(ration.GetResources().IsEmpty() && ration.GetAdjustments().IsEmpty());
    EXPECT_FALSE(ration.HasConcreteWork() || ration.TakesFees());

    // Loaded over a quota that had labour and took no fees, so a value that was merely left alone
    // would show up below.
    const LibraryEntry machinesOnly = Entry(Ration, "YX1-13");
    LoadRationResource(ration, dynamic_cast<KqResLib::IRationItem&>(*machinesOnly.item), *machinesOnly.library);
    project.Recalculate();
    EXPECT_EQ(ration.GetLabourCost(), 0);
    EXPECT_TRUE(ration.TakesFees());
}

TEST_F(LibraryNodes, ABillFindsItsEntryAfterItsCodeWasChanged)
{
    const LibraryEntry entry = Entry(Bill, "BJ0101");
    const auto node = NewBillFromLibrary(*entry.library, entry.item->id, &project);
    // With the code changed, the search can succeed only by something else that the node keeps of
    // its origin.
    node->SetText(WastageEditEnum::Code, "X1");

    EXPECT_EQ(FindLibraryEntry(*node).item, entry.item);
    EXPECT_EQ(node->GetCharacters().GetAt(0)->GetName(), u"土壤类别");
    EXPECT_EQ(node->GetContents().GetCount(), 4);
    // The fixture's bill was built by hand, so there is no entry to find.
    EXPECT_FALSE(FindLibraryEntry(bill));
    EXPECT_FALSE(NewWastNodeFromLibrary(*entry.library, entry.item->id, &project));
}

TEST_F(LibraryNodes, APurchaseIsOfferedAtItsOwnPriceAndSupplier)
{
    // The material comes last on purpose: GetLast below has to reach it.
    for (const LibraryEntry& entry : {Entry(Equipment, "SB201"), Entry(Rcj, "C0601"), Entry(Material, "ZC01")})
        project.GetMatAndEquipManager().Append(NewPurchaseFromLibrary(*entry.library, entry.item->id, &project));
    project.GetMatAndEquipManager().GetLast()->Set(WastageEditEnum::MarketPrice, 35);
    project.GetMatAndEquipManager().GetLast()->Set(WastageEditEnum::Supplier, OfferTypeEnum::Owner);

    const auto purchases = NewPurchaseLibrary(project, PurchasedMaterial);
    // Three purchases were appended, but the equipment and the Rcj entry do not belong in a
    // library of purchased materials.
    ASSERT_EQ(purchases->GetItemCount(), 1);
    const IWastNode& pipe = Input({purchases.get(), purchases->GetItem(0)}, "1");
    EXPECT_EQ(pipe.GetMarketPrice(), 35);
    EXPECT_EQ(pipe.GetSupplier(), OfferTypeEnum::Owner);
}

TEST(MaterialTables, LossFollowsTerrainAndStringingAndWeightClassesIncludeTheirLimit)
{
    using namespace CClUllageToolkit;
    IBillProject project;
    EXPECT_EQ(GetClUllageOfType(&project, "导线", GetJxMode("导线", &project)), 0.4);
    project.GetOption().GetTrafficSetManager().GetTerrainRatios().Set(XlDxRateSetEnum::Mountains, 25);
    // A quarter of mountains lifts the loss from 0.4 to 0.45. The setting stays in force for the
    // checks that follow.
    EXPECT_EQ(GetClUllageOfType(&project, "导线", GetJxMode("导线", &project)), 0.45);

    BillGroupwareLib::ILineSegment& segment = project.GetLineCharacter().Add();
    segment.Set(LineSegmentEnum::Length, 2);
    segment.Set(LineSegmentEnum::TensionStrung, true);
    // The mode is now derived from a project whose only line segment is strung under tension,
    // which raises the loss to 0.8.
    EXPECT_EQ(GetClUllageOfType(&project, "导线", GetJxMode("导线", &project)), 0.8);
    EXPECT_EQ(GetClUllageOfType(&project, "砂", kTensionStringing), 15.75);
    // An unknown type yields a loss of zero and no error.
    EXPECT_EQ(GetClUllageOfType(&project, "未知", kOrdinaryStringing), 0);

    EXPECT_EQ(CWastToolkit::GetWeightScope(0), u"");
    EXPECT_EQ(CWastToolkit::GetWeightScope(400), u"400kg以内");
    // A limit belongs to its own class: 400 is still within 400kg, and anything above it falls
    // into the next class, 700kg.
    EXPECT_EQ(CWastToolkit::GetWeightScope(400.01), u"700kg以内");
    EXPECT_EQ(CWastToolkit::GetWeightScope(9000), u"8000kg以上");
    EXPECT_EQ(CWastToolkit::CalWeight("海底电缆", 93000), u"100t以内");
}

} // namespace
