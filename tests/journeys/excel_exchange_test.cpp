// Quantities that come from a spreadsheet and go back to one.
#include "platform/model/item_bill.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using Texts = UiList::Texts;

namespace {

class ExcelExchange : public SmallProjectJourney {
protected:
    void PasteFromMenu(const std::function<void(UiWindow)>& script)
    {
        ExpectDialog("粘贴Excel工程量", script);
        ChooseMenu({"文件", "导入Excel"});
    }
    static UiList Grid(const UiWindow& dialog) { return UiList::In(dialog, "供货方"); }
};

TEST_F(ExcelExchange, ThreeSpreadsheetRowsBecomeAQuotaAMaterialAndANoteInOneUndoStep)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    const int count = Find<IItemBillNode>("挖基坑土方").GetWastages().GetCount();
    // As a spreadsheet program on Linux copies them: LF alone, and no line end after the last row.
    os::SetClipboardText(u"YX1-1 R*1.1\t挖土\t100m3\t3.5\n"
                         u"ZC01(甲)\t钢管\tm\t20\t\t35\n"
                         u"\t以下为室外部分");

    PasteFromMenu([&](UiWindow dialog) {
        const UiList grid = Grid(dialog);
        EXPECT_FALSE(dialog.Button("确定").IsEnabled());
        dialog.ClickButton("粘贴");
        ASSERT_EQ(grid.RowCount(), 3);
        EXPECT_EQ(grid.Column("类型"), (Texts{"定额", "主材", ""}));
        EXPECT_EQ(grid.Column("供货方"), (Texts{"", "甲供", ""}));
        EXPECT_EQ(grid.Column("编号"), (Texts{"YX1-1 R*1.1", "ZC01", ""}));
        EXPECT_EQ(grid.Choices(1, "供货方"), (Texts{"甲供", "乙供"}));
        EXPECT_FALSE(grid.IsEditable(0, "供货方"));
        dialog.ClickButton("确定");
    });

    const IWastageManager& records = Find<IItemBillNode>("挖基坑土方").GetWastages();
    ASSERT_EQ(records.GetCount(), count + 3);
    const auto& ration = dynamic_cast<const IWastRatNode&>(*records.GetAt(count));
    EXPECT_EQ(ration.GetCode(), "YX1-1");
    EXPECT_EQ(ration.GetUnit(), "100m3");
    EXPECT_FALSE(ration.GetResources().IsEmpty());
    EXPECT_DOUBLE_EQ(ration.GetLabourCoefficient(), 1.1);
    EXPECT_DOUBLE_EQ(ration.GetRationCoefficient(), 1);
    EXPECT_EQ(ration.GetMarks(), "调");
    EXPECT_DOUBLE_EQ(ration.GetQuantity(), 3.5);
    const auto& material = dynamic_cast<const IWastMatNode&>(*records.GetAt(count + 1));
    EXPECT_EQ(material.GetCode(), "ZC01");
    EXPECT_EQ(material.GetText(W::Supplier), "甲供");
    EXPECT_DOUBLE_EQ(material.GetBudgetPrice(), 35);
    EXPECT_DOUBLE_EQ(material.GetQuantity(), 20);
    const auto& note = *records.GetAt(count + 2);
    EXPECT_EQ(note.GetResType(), bpResTypeEnum::Annotation);
    EXPECT_EQ(note.GetName(), "以下为室外部分");

    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ExcelExchange, APastedUnitThatDiffersOnlyInItsNumberIsConvertedToTheQuotas)
{
    Open();
    List().Click("挖基坑土方");
    os::SetClipboardText(u"YX1-1\t挖土\tm3\t250\r\n");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        dialog.ClickButton("确定");
    });
    const IWastageManager& records = Find<IItemBillNode>("挖基坑土方").GetWastages();
    const IWastNode& ration = *records.GetAt(records.GetCount() - 1);
    EXPECT_EQ(ration.GetUnit(), "100m3");
    EXPECT_DOUBLE_EQ(ration.GetQuantity(), 2.5);
}

TEST_F(ExcelExchange, CancelOrAnEmptyClipboardChangesNothing)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    os::SetClipboardText(u"");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        EXPECT_EQ(Grid(dialog).RowCount(), 0);
        EXPECT_FALSE(dialog.Button("确定").IsEnabled());
        os::SetClipboardText(u"ZC01\t钢管\tm\t20\t\t35");
        dialog.ClickButton("粘贴");
        EXPECT_TRUE(dialog.Button("确定").IsEnabled());
        dialog.ClickButton("取消");
    });
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

} // namespace
