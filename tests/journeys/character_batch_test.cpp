// Setting and counting the characteristics of many bills at once.
#include "platform/model/item_bill.h"
#include "platform/toolkit/widgets/basic_controls.h"
#include "support/small_project_journey.h"

#include <algorithm>

using namespace VrQdProjectLib;
using Texts = UiList::Texts;

namespace {

// The command opens two dialogs in turn, the choice of mode and the list of values, so a test
// registers ChooseMode first and the script for the values after it.
class CharacterBatch : public SmallProjectJourney {
protected:
    IItemBillNode& NewBill(const CString& code, const CString& name)
    {
        return Build::Bill(*built.trench, {code, name, "m3", "1"});
    }

    void ChooseMode(const CString& mode)
    {
        // The mode is captured by value, because the script runs only when the command is
        // executed, after this method has returned.
        ExpectDialog("批量设置项目特征", [mode](UiWindow chooser) {
            EXPECT_TRUE(
                chooser.Button("按清单汇总（以清单为主体，根据单条清单项目特征批量设置同类项目特征模式）").IsChecked());
            chooser.Check(mode);
            chooser.ClickButton("确定");
        });
    }

    CString ValueOf(const CString& bill, const CString& name) const
    {
        for (const IBillCharRecord* record : Find<IItemBillNode>(bill).GetCharacters()) {
            if (record->GetName() == name)
                return record->GetValueText();
        }
        // The question mark tells a bill without the characteristic from one whose value is empty.
        return u"?";
    }
};

TEST_F(CharacterBatch, AValueTypedForACharacteristicReachesEveryBillAndOneUndoTakesItBack)
{
    for (const char* name : {"沟底", "沟壁", "沟盖"})
        Build::Character(NewBill("BJ0402", name), "混凝土强度等级", "");
    Open("电缆沟道");
    const auto before = SavedBytes();

    ChooseMode("按项目特征汇总（以项目特征为主体，汇总同类项目特征进行批量设置模式）");
    ExpectDialog("批量设置项目特征值", [&](UiWindow dialog) {
        const UiList names = UiList::In(dialog, "序号");
        const UiList bills = UiList::In(dialog, "操作");
        names.Click("混凝土强度等级", "特征名称");
        // A value typed for the characteristic goes to all bills below it, with full-width letters
        // and digits made half-width.
        names.Type("混凝土强度等级", "特征值", "Ｃ３０");
        // The foundation of the other layer has the characteristic too.
        EXPECT_EQ(std::ranges::count(bills.Column("特征值"), CString(u"C30")), 4);
        bills.Type(UiRow("混凝土强度等级", 3), "特征值", "C25");
        // One bill now has C25 and the others C30. The common cell turns empty because there is no
        // single value to show.
        EXPECT_EQ(names.Cell("混凝土强度等级", "特征值"), "");
        EXPECT_EQ(bills.Cell("沟底", "操作"), "查看消耗量...");
        dialog.ClickButton("确定");
    });
    Execute(CommandId::BatchSetCharacteristics);

    EXPECT_EQ(ValueOf("沟底", "混凝土强度等级"), "C30");
    EXPECT_EQ(ValueOf("沟壁", "混凝土强度等级"), "C30");
    EXPECT_EQ(ValueOf("沟盖", "混凝土强度等级"), "C25");
    // Changes to several bills, made by two entries in the dialog, are confirmed together and form
    // one step.
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(CharacterBatch, LeavingTheGroupCellOfBillsThatDisagreeKeepsTheirValues)
{
    Build::Character(NewBill("BJ0101", "挖沟"), "土壤类别", "普通土");
    Build::Character(NewBill("BJ0102", "回填"), "土壤类别", "坚土");
    Open("电缆沟道");
    const auto before = SavedBytes();
    // Shows all bills, selects the one row for 土壤类别 and returns the list that compares its values.
    // Row 0 of that list stands for the whole group, with the single bills below it.
    const auto pickSoil = [](UiWindow dialog) {
        dialog.ClickButton("显示全部清单");
        const UiList bills = UiList::In(dialog, "操作");
        bills.Click("土壤类别", "项目名称");
        return UiList::In(dialog, "特征名称");
    };

    ChooseMode("按清单汇总（以清单为主体，根据单条清单项目特征批量设置同类项目特征模式）");
    ExpectDialog("批量设置项目特征值", [&](UiWindow dialog) {
        const UiList comparison = pickSoil(dialog);
        EXPECT_EQ(comparison.Column("特征值"), (Texts{"", "普通土", "坚土"}));
        // Opening the empty group cell and leaving it without typing must not count as entering an
        // empty value, or both bills would lose theirs.
        ASSERT_TRUE(comparison.OpenEditor(0, "特征值"));
        Press("Enter");
        dialog.ClickButton("确定");
    });
    Execute(CommandId::BatchSetCharacteristics);
    EXPECT_EQ(ValueOf("挖沟", "土壤类别"), "普通土");
    EXPECT_EQ(ValueOf("回填", "土壤类别"), "坚土");
    EXPECT_EQ(SavedBytes(), before);

    ChooseMode("按清单汇总（以清单为主体，根据单条清单项目特征批量设置同类项目特征模式）");
    ExpectDialog("批量设置项目特征值", [&](UiWindow dialog) {
        // Text typed into the group row does replace all the values, and one undo gives each bill
        // its own back.
        pickSoil(dialog).Type(0, "特征值", "松砂石");
        dialog.ClickButton("确定");
    });
    Execute(CommandId::BatchSetCharacteristics);
    EXPECT_EQ(ValueOf("挖沟", "土壤类别"), "松砂石");
    EXPECT_EQ(ValueOf("回填", "土壤类别"), "松砂石");
    Undo();
    EXPECT_EQ(ValueOf("挖沟", "土壤类别"), "普通土");
    EXPECT_EQ(ValueOf("回填", "土壤类别"), "坚土");
}

TEST_F(CharacterBatch, TheStatisticsFillAnEmptySpecificationFromTheMainMaterialOfTheLayersBills)
{
    IItemBillNode& wire = NewBill("BX0101", "架设导线");
    Build::Character(wire, "规格型号", "");
    Build::Material(wire.GetWastages(), {"ZC101", "钢芯铝绞线", "t", "1"}, 18000)
        .Set(WastageEditEnum::Spec, "LGJ-240/30");
    // The second bill has the same material with another specification but lies in another layer.
    // It must stay empty, as the statistics cover only the layer in focus.
    IItemBillNode& other = Build::Bill(*built.building, {"BX0102", "另一导线", "t", "1"});
    Build::Character(other, "规格型号", "");
    Build::Material(other.GetWastages(), {"ZC101", "钢芯铝绞线", "t", "1"}, 18000)
        .Set(WastageEditEnum::Spec, "LGJ-300/40");
    Open("电缆沟道");
    List().Click("架设导线");
    const auto before = SavedBytes();

    ExpectDialog("统计项目特征值", [](UiWindow dialog) {
        EXPECT_TRUE(dialog.Button("当前定位项目划分").IsChecked());
        EXPECT_TRUE(dialog.Button("特征值为空及带有统计标记的项目特征").IsChecked());
        dialog.ClickButton("确定");
    });
    ExpectDialog("自动统计项目特征", [](UiWindow dialog) {
        EXPECT_TRUE(dialog.Shows("正在统计项目特征值..."));
        // Nothing is clicked here: the progress dialog closes by itself when the statistics are
        // done.
        WaitUntilClosed(dialog);
    });
    Execute(CommandId::CharacteristicStatistics);

    // The count of 1 confirms that the bill outside the layer was not filled.
    EXPECT_EQ(LastMessage(), (Message{"自动统计项目特征", "统计成功，已完成1条项目特征赋值"}));
    EXPECT_EQ(ValueOf("架设导线", "规格型号"), "LGJ-240/30");
    EXPECT_EQ(ValueOf("另一导线", "规格型号"), "");
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace
