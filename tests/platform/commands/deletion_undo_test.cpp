// Undoing a deletion puts the records back with figures that a whole calculation would give them.
#include "small_estimate.h"

#include "platform/commands/wastage_commands.h"
#include "platform/model/browsers.h"

#include <algorithm>

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// Every figure that the rows of the page show, in the order of the tree.
std::vector<FieldValue> Figures(IItemLayerManager& page)
{
    std::vector<FieldValue> figures;
    for (const IBillNode* node : WithAllBelow(page)) {
        for (const Field& field : node->GetFields()) {
            if (field.shown && field.type == FieldType::Number)
                figures.push_back(node->GetValue(field));
        }
    }
    return figures;
}

class DeletionUndo : public SmallEstimate {
public:
    void Delete(const WastageArray& records) { Run<CCmd_BatchDeleteWastageNode>(u"删除消耗量", records); }

    void Undo()
    {
        ASSERT_TRUE(history.UndoLast());
        project.Recalculate();
    }

    void ExpectFiguresOfAWholeCalculation()
    {
        const std::vector<FieldValue> figures = Figures(page);
        project.RecalculateAll();
        EXPECT_TRUE(Figures(page) == figures);
    }

    bool WasRecalculated(const IBillNode& row) const
    {
        return std::ranges::count(project.GetRecalculatedRows(), &row) == 1;
    }
};

TEST_F(DeletionUndo, RecordsComeBackAndTheirContainersAreSummedAgain)
{
    Delete({&cable, &pump, &laying, &bricks});
    Undo();
    ExpectAsRemembered();
    EXPECT_TRUE(WasRecalculated(digging));
    EXPECT_TRUE(WasRecalculated(wall));
    ExpectFiguresOfAWholeCalculation();
}

TEST_F(DeletionUndo, ARecordChangedWithoutRecalculationIsWorkedOutWhenItComesBack)
{
    // The sub-record follows its quota's quantity, which it must not keep from before.
    cable.SetText(W::Quantity, u"70");
    laying.SetText(W::Quantity, u"30");
    const auto before = SavedEntries(project);
    Delete({&cable, &laying});
    Undo();
    EXPECT_EQ(SavedEntries(project), before);
    EXPECT_EQ(cable.GetTotal(), 70 * 12);
    EXPECT_EQ(pipe.GetQuantity(), 45);
    ExpectFiguresOfAWholeCalculation();
}

TEST_F(DeletionUndo, ALaterChangeUndoneFirstLeavesTheFiguresOfAWholeCalculation)
{
    Delete({&cable, &pipe});
    Run<CCmd_ModifyWastageNode>(laying, u"数量", u"40");
    Run<CCmd_ModifyWastageNode>(pump, u"数量", u"3");
    Undo();
    Undo();
    Undo();
    ExpectAsRemembered();
    ExpectFiguresOfAWholeCalculation();
}

TEST_F(DeletionUndo, ARecordOutWhileTheOptionsChangedIsWorkedOutAnew)
{
    IWastMatNode& ties = Build::Material(digging.GetWastages(), {u"C3", u"扎带", u"m", u"3"}, 1.255);
    Remember();
    Delete({&ties});
    // Options are no undo step, and the whole project is worked out again without the record.
    IBillNode& precision = project.GetOption().GetPrecisionManager().GetProjectRecord();
    precision.SetText(PrecisionRecordSetEnum::TotalDigits, u"整数");
    project.Recalculate();
    Undo();
    EXPECT_EQ(ties.GetTotal(), 4);
    ExpectFiguresOfAWholeCalculation();
}

} // namespace
