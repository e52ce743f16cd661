// What the input commands do beyond what a journey shows: edge cases of their data, and failures.
#include "small_estimate.h"

#include "platform/commands/input_commands.h"
#include "platform/foundation/exception.h"

using namespace VrQdProjectLib;

namespace {

class InputCommands : public SmallEstimate {
protected:
    // A null result means the command was refused. The code must exist in a library, because both
    // pointers of the entry are dereferenced unchecked.
    CCmd_AutoModifyWastageNode* Replace(IWastNode& record, const CString& code)
    {
        const auto entry =
            ResControler::IResouceDbControler::Shared().FindEntry(CommonResManager::KqResourceDbType::Ration, {}, code);
        return Run<CCmd_AutoModifyWastageNode>(record, *entry.library, entry.item->id, InputEvents{});
    }
};

TEST_F(InputCommands, APickZeroesOnlyAProductThatIsZeroAndUndoBringsItBack)
{
    // The last two are products with a zero factor and become "0". "3-3" is zero but a difference,
    // and "(0)*2+7" has a zero factor but comes to 7, so both stay as typed.
    const std::pair<const char*, const char*> formulas[] = {
        {"10*5", "10*5"}, {"2*0.5", "2*0.5"}, {"(0)*2+7", "(0)*2+7"}, {"3-3", "3-3"}, {"0*1.2", "0"}, {"4*(0)", "0"}};
    byHand.Set(WastageEditEnum::Unit, u"m3");
    for (const auto& [before, after] : formulas) {
        // Set outside the history, so undo has to come back to this text and not to the fixture's
        // "10".
        byHand.Set(WastageEditEnum::Formula, before);
        Remember();
        ASSERT_TRUE(Replace(byHand, u"YX1-5"));
        EXPECT_EQ(byHand.GetFormula(), after);
        history.UndoLast();
        ExpectAsRemembered();
    }
}

TEST_F(InputCommands, AReplacedQuotaKeepsItsVeryMaterialsAndOnlyAQuotaIsReplaced)
{
    Remember();
    EXPECT_FALSE(Replace(cable, u"YX1-5"));
    ASSERT_TRUE(Replace(laying, u"YX7-4"));
    // Compares addresses: the pipe has to be the same object, not an equal copy.
    EXPECT_EQ(laying.GetSubRecords().GetAt(0), &pipe);
    ExpectCalculated();
    history.UndoLast();
    ExpectAsRemembered();
}

TEST_F(InputCommands, AFaultyEstimateFilterThrowsAndChangesNothing)
{
    Remember();
    // The last two name YX1-2 first, so a quota added before the second resource is refused would
    // show in the comparison.
    for (const CString filter :
         {"<Resources", R"(<R><Resource Type="定额" Code="YX1-2"/><Resource Type="定额" Code="无"/></R>)",
          R"(<R><Resource Type="定额" Code="YX1-2"/><Resource Type="清单" Code="BJ0101"/></R>)"}) {
        EXPECT_THROW(Run<CCmd_InputGSResource>(&wall, filter), trelvo::Exception) << filter;
        ExpectAsRemembered();
    }
}

TEST_F(InputCommands, AUserDefinedPurchaseHasItsValuesWithinTheUndoStep)
{
    Remember();
    IMatAndEquipManager& purchases = project.GetMatAndEquipManager();
    const UserDefineWastage values{.name = u"垫片", .unit = u"10个", .quantity = u"40", .price = 2.5};
    ASSERT_TRUE(Run<CCmd_InsertPurWastRecord>(purchases, nullptr, bpResTypeEnum::Equipment, values));
    // The unit stands for ten pieces, so 40 × 2.5 / 10 = 10.
    EXPECT_EQ(purchases.GetLast()->GetTotal(), 10);
    history.UndoLast();
    ExpectAsRemembered();
}

} // namespace
