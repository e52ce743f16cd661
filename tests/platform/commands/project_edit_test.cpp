// The steps of an edit: a run of field changes, with other steps between them, is taken back to the very same bytes.
#include "small_estimate.h"

#include "platform/commands/bill_commands.h"
#include "platform/commands/project_edit.h"
#include "platform/foundation/exception.h"
#include "platform/model/quantity_formula.h"

using namespace VrQdProjectLib;

namespace {

TEST_F(SmallEstimate, FieldChangesOfOneRowInARunAreTakenBackInOrder)
{
    using W = WastageEditEnum;
    Remember();
    {
        ProjectEdit edit;
        edit.Store(cable, W::ColorSign, u"255");
        edit.Store(cable, W::ColorSign, u"16");
        edit.Edit(pump, W::Formula, u"7");
        edit.SetProperty(cable, u"bds", u"2*3");
        edit.Store(cable, W::ColorSign, u"9");
        edit.Edit(cable, W::Formula, u"5");
        // A change that the row refuses leaves the rest as it was.
        EXPECT_THROW(edit.Store(cable, u"没有的字段", u"1"), trelvo::Exception);
        edit.Edit(cable, W::Formula, u"6");
        project.Recalculate();
        EXPECT_EQ(cable.GetText(W::ColorSign), u"9");
        EXPECT_EQ(cable.GetText(W::Formula), u"6");
        EXPECT_EQ(pump.GetText(W::Formula), u"7");

        edit.Undo();
        project.Recalculate();
        ExpectAsRemembered();
        ExpectCalculated();
    }
}

TEST_F(SmallEstimate, RemovalTakesEachNodeOnceFromEveryListAndUndoPutsThemBack)
{
    Remember();
    ProjectEdit edit;
    // One list comes back after another, and one node is named twice.
    edit.Remove({&cable, &bricks, &byHand, &cable, &ramming});
    EXPECT_EQ(Names(digging.GetWastages()), u"敷管 水泵");
    EXPECT_EQ(Names(wall.GetWastages()), u"");
    EXPECT_EQ(Names(backfill.GetWastages()), u"");
    // By list, in the order of the list.
    EXPECT_EQ(edit.GetNodes(RevisionKind::Deletion), (ProjectEdit::Nodes{&byHand, &cable, &bricks, &ramming}));
    EXPECT_EQ(edit.GetEntries().size(), 4u);

    edit.Undo();
    project.Recalculate();
    ExpectAsRemembered();
    ExpectCalculated();
}

// A multi-line formula that cannot be read would sum to no formula; whether it is typed or stored, the quantity stays.
TEST_F(SmallEstimate, AMultiLineFormulaThatCannotBeReadChangesNothing)
{
    using W = WastageEditEnum;
    const CString lines = MultiFormulaXml({{u"2*3"}, {u"1", true}});
    wall.SetText(W::MultiFormula, lines);
    EXPECT_EQ(wall.GetFormula(), u"2*3-1");
    Remember();
    for (const CString& damaged : {CString(u"<GSLB><GS bds=\"4\""), CString(u"GSLB")}) {
        EXPECT_FALSE(ParseMultiFormula(damaged));
        EXPECT_THROW(Run<CCmd_ModifyItemBillNode>(wall, KeyOf(W::MultiFormula), damaged), trelvo::Exception);
        EXPECT_THROW(wall.SetText(W::MultiFormula, damaged), trelvo::Exception);
        ExpectAsRemembered();
    }

    wall.SetProperty(u"multiformula", u"<GSLB><GS");
    EXPECT_EQ(GetMultiFormulaOrPresent(wall), MultiFormulaXml({{u"2*3-1"}}, &wall));
    EXPECT_TRUE(ParseMultiFormula({}).value().empty());
}

} // namespace
