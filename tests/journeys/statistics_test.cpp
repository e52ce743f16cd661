// The statistics of the 统计 menu: the steel that quotas consume, and the quantities of a line's components.
#include "platform/model/resources.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;

namespace {

class SteelStatistics : public SmallProjectJourney {
protected:
    SteelStatistics()
    {
        SetInfo(ProjectInfoEnum::PricingMode, CString(kBillPricing));
        IItemBillNode& bill = Build::Bill(*built.trench, {"BJ0409", "现浇混凝土沟道", "m3", "10"});
        IWastRatNode& ration = Build::Ration(bill.GetWastages(), {"YX4-2", "混凝土独立基础", "m3", "10"});
        Build::Line(ration, {bpResTypeEnum::Material, "C0101", "圆钢", "kg", 102, 3.86});
        built.project->Recalculate();
    }

    void CountSteel(const CString& scope)
    {
        ExpectDialog("设置未计价钢筋定额", [scope](UiWindow dialog) {
            dialog.Check(scope);
            dialog.ClickButton("确定");
        });
        ChooseMenu({"统计", "统计钢筋量"});
    }
};

TEST_F(SteelStatistics, TheRuleGivesItsBillAndQuotaInTonnesOnceAndOneUndoTakesBoth)
{
    Open("电缆沟道");
    const auto before = SavedBytes();

    CountSteel("所有项目划分");
    const auto& bill = Find<IItemBillNode>("现浇构件钢筋");
    EXPECT_EQ(bill.GetItemLayer()->GetName(), "电缆沟道");
    EXPECT_DOUBLE_EQ(bill.GetQuantity(), 1.02);
    ASSERT_EQ(bill.GetWastages().GetCount(), 1);
    EXPECT_EQ(bill.GetWastages().GetAt(0)->GetCode(), "YX4-11");
    EXPECT_DOUBLE_EQ(bill.GetWastages().GetAt(0)->GetQuantity(), 1.02);
    EXPECT_TRUE(bill.IsAutoStat());

    // A second run gives the same rows their amounts again.
    const auto once = SavedBytes();
    CountSteel("所有项目划分");
    EXPECT_EQ(SavedBytes(), once);

    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace
