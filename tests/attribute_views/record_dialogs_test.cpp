// The formula dialog and the coefficient dialog, on nodes alone.
#include "attribute_views/formula_dialog.h"
#include "dialogs/ration_adjust_dialog.h"
#include "platform/model/quantity_formula.h"
#include "platform/os/icons.h"
#include "support/list_driver.h"
#include "support/small_project.h"

using namespace VrQdProjectLib;
using Texts = UiList::Texts;

namespace {

class RecordDialogs : public UiTest, public SmallProject {
protected:
    // The sum of the lines that the dialog answers.
    CString EditFormula(const EstimateRow& row, std::function<void(UiWindow, UiList)> script)
    {
        // The script is handed over first because DoModal() returns only when the dialog has
        // closed. The script runs in between, and 确定 is pressed after it.
        ExpectDialog("修改计算式", [&](UiWindow dialog) {
            script(dialog, UiList::In(dialog, "计算表达式"));
            dialog.ClickButton("确定");
        });
        CBillEditFormulaDlg dialog(row);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        xml = dialog.GetMultiFormulaXml();
        return SumOfFormulaLines(ParseMultiFormula(xml).value());
    }

    void AddAdjustment(const CString& condition, std::u16string_view type, RatAdjustXsEnum field, const CString& text)
    {
        IRatAdjustXsItem& item = loose.GetAdjustments().Add();
        item.Set(RatAdjustXsEnum::Condition, condition);
        item.Set(RatAdjustXsEnum::Type, type);
        item.Set(field, text);
    }

    // The answer of the last dialog as text, for the tests that look at attributes which the sum
    // does not show.
    CString xml;
    IWastRatNode loose;
};

TEST_F(RecordDialogs, FormulaLinesAreCheckedAddedAndDeleted)
{
    const CString sum = EditFormula(*foundation, [&](UiWindow dialog, UiList lines) {
        // The full-width brackets are turned into plain ones before the line is stored, and the
        // value is worked out at once: (1+2)*3 = 9.
        lines.Type(0, "计算表达式", "（1+2）*3");
        EXPECT_EQ(lines.Row(0), (Texts{"1", "0", "(1+2)*3", "9", ""}));
        // A refused text is not kept: the message appears and the line stays empty, ready for
        // another try.
        lines.Type(1, "计算表达式", "数量*2");
        EXPECT_EQ(LastMessage(), (Message{"公式编辑错误", "变量“数量”无法识别，请重新编辑！"}));
        EXPECT_EQ(lines.Column("计算表达式"), (Texts{"(1+2)*3", ""}));
        lines.Type(1, "计算表达式", "100");
        lines.Type(2, "说明", "洞口");
        lines.Select({1, 2});
        dialog.ClickTool("删除");
        EXPECT_EQ(lines.Column("序号"), (Texts{"1", "2"}));
        EXPECT_EQ(lines.Selected("序号"), Texts{"2"});
        lines.Click(1, "扣减");
        // 确定 takes what is still being typed.
        lines.OpenEditor(1, "计算表达式");
        Type("1+1");
    });
    // A line ticked as 扣减 is subtracted as a whole, so it gets brackets of its own: 9 - 2 = 7.
    EXPECT_EQ(sum, u"(1+2)*3-(1+1)");
}

TEST_F(RecordDialogs, AFormulaListIsNeverEmptyAndADamagedOneKeepsTheQuantity)
{
    // Deleting the only line leaves a blank one with the value 0, so the list can always be typed
    // into and the XML has at least one GS.
    EditFormula(*foundation, [](UiWindow dialog, UiList) { dialog.ClickTool("删除"); });
    EXPECT_EQ(xml, uR"(<GSLB><GS xh="1" bds="" z="0" kj="否" bz=""/></GSLB>)");

    // The text breaks off inside a tag and cannot be parsed. The dialog then starts from the
    // current formula, and confirming it without a change gives that formula back.
    foundation->Set(WastageEditEnum::MultiFormula, u"<GSLB><GS bds=");
    EXPECT_EQ(EditFormula(*foundation,
                          [&](UiWindow, UiList lines) {
                              EXPECT_EQ(LastMessage().text, u"多行计算式已损坏，无法读取，这里显示的是当前计算式。"
                                                            u"修改并确定后将替换原来的多行计算式。");
                              EXPECT_EQ(lines.Cell(0, "说明"), u"多行计算式已损坏，这是当前计算式");
                          }),
              foundation->GetFormula());
    EXPECT_EQ(ParseMultiFormula(xml)->at(0).remark, u"") << "the stand-in's remark is only shown";

    // The stored value 0 does not match 1/8 and is worked out again as 0.125, while ID and mc,
    // which the checks above do not have, come back as they were.
    foundation->Set(WastageEditEnum::MultiFormula, uR"(<GSLB><GS ID="7" mc="甲" bds="1/8" z="0"/></GSLB>)");
    EditFormula(*foundation, [](UiWindow, UiList) {});
    EXPECT_EQ(xml, uR"(<GSLB><GS ID="7" mc="甲" bds="1/8" z="0.125"/></GSLB>)");
}

TEST_F(RecordDialogs, CoefficientsAreCheckedBeforeTheyReachAQuotaOutsideAnyProject)
{
    AddAdjustment(u"运距", kMultiplyingAdjustment, RatAdjustXsEnum::Machine, u"1.05*n");
    AddAdjustment(u"摊销", kResourceAdjustment, RatAdjustXsEnum::Consumption, u"数量*n");
    ExpectDialog("定额系数调整", [&](UiWindow dialog) {
        const UiList items = UiList::In(dialog, "调整条件");
        EXPECT_EQ(items.RowCount(), 2);
        EXPECT_EQ(items->GetItemImage(0, items.ColumnIndex("机械")), StandardImage::Warning);
        // Clicking the header ticks both lines. 确定 then checks them from the top and stops at the
        // first error, so the second line is heard of only when the first is right.
        items.ClickHeader(0);
        dialog.ClickButton("确定");
        EXPECT_EQ(LastMessage().text, u"第 1 行 机械系数 表达式出错,错误原因:表达式不能存在变量。");
        // This has no variable but still no value, so it is refused with the message for a failed
        // calculation. 110% is accepted afterwards and counts as 1.1.
        items.Type("运距", "机械", "1/0");
        dialog.ClickButton("确定");
        EXPECT_TRUE(LastMessage().text.StartsWith(u"第1 行 机械系数 表达式出错,错误原因: "));
        items.Type("运距", "机械", "110%");
        dialog.ClickButton("确定");
        EXPECT_EQ(LastMessage().text, u"第 2 行 消耗量系数 表达式出错,错误原因:表达式不能存在除“数量”外的其他变量。");
        // The first line is correct by now, yet its tick has not reached the quota: nothing is
        // handed over until every line passes.
        EXPECT_FALSE(loose.GetAdjustments().GetAt(0)->IsTicked());
        items.Type("摊销", "消耗量", "数量*1.1");
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(CRationResourceAdjustDlg(loose).open(), IDOK);
    EXPECT_DOUBLE_EQ(loose.GetAdjustments().GetCombinedFactors().machine, 1.1);
    EXPECT_EQ(loose.GetAdjustments().GetAt(1)->GetConsumption(), u"数量*1.1");
}

TEST_F(RecordDialogs, CancelledCoefficientsAreDroppedWithTheUntickedResourceAdjustments)
{
    AddAdjustment(u"湿土", kAddingAdjustment, RatAdjustXsEnum::Labour, u"1.1");
    AddAdjustment(u"摊销", kResourceAdjustment, RatAdjustXsEnum::Consumption, u"2");
    ExpectDialog("定额系数调整", [](UiWindow dialog) {
        // The ticks are set in the dialog only, and Esc discards them. 摊销 is then removed as an
        // unticked resource adjustment, while 湿土, which is of the adding type, stays unticked, so
        // one is left.
        UiList::In(dialog, "调整条件").ClickHeader(0);
        Press("Esc");
    });
    EXPECT_EQ(CRationResourceAdjustDlg(loose).open(), IDCANCEL);
    ASSERT_EQ(loose.GetAdjustments().GetCount(), 1);
    EXPECT_FALSE(loose.GetAdjustments().GetAt(0)->IsTicked());
}

} // namespace
