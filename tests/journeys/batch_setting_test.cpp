// Setting coefficients and prices of many like records at once.
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/service_ids.h"
#include "platform/model/groupware.h"
#include "platform/model/purchases.h"
#include "platform/model/resources.h"
#include "platform/os/desktop.h"
#include "platform/services/user_define_dlg_service.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using W = WastageEditEnum;

namespace {

// The tests prepare the model first, then open it, and run the dialog from a script. SavedBytes
// taken before the dialog and compared after the undo shows that no trace of the change stays in
// the project.
class BatchSetting : public SmallProjectJourney {
protected:
    // Bills made here share code, unit and the quantity 1. A repeated name is allowed, so two
    // calls with 沟槽 give two separate bills.
    IItemBillNode& NewBill(const CString& name) { return Build::Bill(*built.trench, {"BJ0402", name, "m3", "1"}); }

    // The script has to be registered before Execute, because the command itself opens the dialog
    // that the script drives. The scripts end with Close, and the checks after a BatchSet call
    // count on that.
    void BatchSet(CommandId id, const std::function<void(UiWindow)>& script)
    {
        ExpectDialog("批量设置", script);
        Execute(id);
    }

    // The list is found by its tick column 选择. A dialog without that column, such as the one for
    // locked consumption, has to be searched by another one.
    static UiList Rows(const UiWindow& dialog) { return UiList::In(dialog, "选择"); }

    // Chooses the option with its operator or mode and types its value.
    static void SetOption(const UiWindow& dialog, const CString& name, const CString& choice, const CString& value)
    {
        // The same caption finds both the check box and the field beside it. An empty choice keeps
        // the operator that is set, and an empty value types nothing, which some tests use to
        // leave the number out on purpose.
        dialog.Check(name);
        const UiWindow list = dialog.Field(name);
        if (!choice.IsEmpty())
            list.Choose(choice);
        // Type writes to whatever has the focus. Focusing the list and pressing Tab leads to the
        // value box, also when no operator was chosen.
        list->SetFocus();
        Press("Tab");
        if (!value.IsEmpty())
            Type(value);
    }
};

TEST_F(BatchSetting, LikeQuotasAreScaledTogetherAndEachUpdateIsOneUndoStep)
{
    // The formulas give 5 and 3. The two quotas agree in everything else but sit in different
    // bills, so the dialog is expected to join them in one row with the quantity 8.
    for (const char* formula : {"(5)*10/10", "(3)*10/10"}) {
        IWastRatNode& ration = Build::Ration(NewBill("沟槽").GetWastages(), {"YX1-9", "挖沟槽", "10m3", formula});
        Build::Line(ration, {bpResTypeEnum::Labour, "R01", "建筑普通工", "工日", 2, 98});
    }
    built.project->Recalculate();
    Open("电缆沟道");
    const auto before = SavedBytes();
    const double total = Project().GetTotal();

    BatchSet(CommandId::BatchSetRations, [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        ASSERT_EQ(rows.RowCount(), 1);
        EXPECT_EQ(rows.Cell(0, "选择"), "1");
        EXPECT_EQ(rows.Cell(0, "数量"), "8");
        // A ticked row alone is not enough for an update; an option has to be chosen as well.
        EXPECT_FALSE(dialog.Button("更新(&R)").IsEnabled());
        SetOption(dialog, "调整工程量系数", "*", "1.2");
        dialog.ClickButton("更新(&R)");
        // The row shows the new sum at once: 8 * 1.2 = 9.6. The option unticks itself after the
        // update, so the factor is not applied again along with the next option.
        EXPECT_EQ(rows.Cell(0, "数量"), "9.6");
        EXPECT_FALSE(dialog.Button("调整工程量系数").IsChecked());
        SetOption(dialog, "人工系数", "累乘", "1.15");
        dialog.ClickButton("更新(&R)");
        EXPECT_EQ(rows.Cell(0, "人工系数"), "1.15");
        dialog.Close();
    });

    // Reads the first record of each bill in the layer, in the order of the bills. The joined row
    // of the dialog can't show how the sum was shared out, but this can: 5 * 1.2 = 6 and 3 * 1.2 =
    // 3.6.
    const auto quantities = [&] {
        std::vector<double> values;
        for (const IItemBillNode* bill : Find<IItemLayerNode>("电缆沟道").GetBills())
            values.push_back(bill->GetWastages().GetAt(0)->GetQuantity());
        return values;
    };
    EXPECT_EQ(quantities(), (std::vector<double>{6, 3.6}));
    EXPECT_NE(Project().GetTotal(), total);
    // Undo runs backwards. The labour coefficient was set last, so it returns to 1 first, and only
    // the second step brings back the quantities 5 and 3.
    Undo();
    EXPECT_DOUBLE_EQ(Find<IWastRatNode>("挖沟槽").GetLabourCoefficient(), 1);
    Undo();
    EXPECT_EQ(quantities(), (std::vector<double>{5, 3}));
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchSetting, PricesWithoutTaxComeFromThoseWithTaxOnTheTickedRowsOnly)
{
    IWastageManager& records = NewBill("设备安装").GetWastages();
    // The price without tax starts at 9000, which is not what 11300 gives at 13 %, so a conversion
    // can be told from a price left alone. The second device has a taxed price as well and would
    // change too if its tick were ignored.
    Build::Equipment(records, {"SB201", "断路器", "台", "1"}, 9000).Set(W::MarketPriceWithTax, 11300);
    Build::Equipment(records, {"SB203", "隔离开关", "台", "1"}, 4000).Set(W::MarketPriceWithTax, 5000);
    built.project->Recalculate();
    Open("电缆沟道");
    const auto before = SavedBytes();

    BatchSet(CommandId::BatchSetEquipment, [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        // A click on the tick cell toggles it, and rows start ticked, so this takes the row out of
        // the update.
        rows.Click("隔离开关", "选择");
        EXPECT_EQ(rows.Cell("隔离开关", "选择"), "0");
        SetOption(dialog, "价格换算", "更新：不含税价", "");
        dialog.ClickButton("更新(&R)");
        // The conversion needs a rate. Without one the update stops with this message and writes
        // nothing, as the saved bytes confirm while the dialog is still open.
        EXPECT_EQ(
            LastMessage(),
            (Message{"批量设置", "您勾选了【价格换算】，但是没有设置【增值税率】的值，请确认价格是否需要换算。"}));
        EXPECT_EQ(SavedBytes(), before);
        // A pasted rate is rounded to the decimals that may be typed; a text that is no number is refused.
        const UiWindow rate = dialog.Field("增值税率(%)：");
        rate.Fill("");
        // The first text has full-width digits, which are taken as 12.34567 and rounded to three
        // decimals. The second contains letters, so the box keeps the 12.346 of the pass before.
        for (const auto& [pasted, shown] : {std::pair{"１２.34567", "12.346"}, {"税率13", "12.346"}}) {
            os::SetClipboardText(pasted);
            Press("Ctrl+V");
            EXPECT_EQ(rate.Text(), CString(shown)) << pasted;
        }
        rate.Fill("13");
        dialog.ClickButton("更新(&R)");
        // 11300 / 1.13 = 10000 for the ticked row, while the unticked one keeps its 4000.
        EXPECT_EQ(rows.Cell("断路器", "单价不含税"), "10000");
        EXPECT_EQ(rows.Cell("隔离开关", "单价不含税"), "4000");

        SetOption(dialog, "单价(系数)", "*", "");
        dialog.ClickButton("更新(&R)");
        EXPECT_EQ(LastMessage(), (Message{"批量设置", "【单价(系数)】的值不是有效的数字！请重新输入！"}));
        // Zero is refused as a divisor only; as a factor it is a valid value, as the test of the
        // header ticks shows.
        SetOption(dialog, "单价(系数)", "/", "0");
        dialog.ClickButton("更新(&R)");
        EXPECT_EQ(LastMessage(), (Message{"批量设置", "调整设备中的单价系数的除数为“0”！请重新输入！"}));
        // A rate of -100 %, a minus put in front of 100, would divide by zero.
        SetOption(dialog, "价格换算", "更新：不含税价", "");
        dialog.Field("增值税率(%)：").Fill("100");
        // Home puts the caret in front of the 100 already filled in, so the minus turns it into
        // -100. The answer is the same message as for a missing rate.
        Press("Home");
        Type("-");
        dialog.ClickButton("更新(&R)");
        EXPECT_EQ(LastMessage().text, "您勾选了【价格换算】，但是没有设置【增值税率】的值，请确认价格是否需要换算。");
        EXPECT_EQ(rows.Cell("断路器", "单价不含税"), "10000");
        dialog.Close();
    });
    EXPECT_DOUBLE_EQ(Find<IWastEquipNode>("断路器").GetMarketPrice(), 10000);
    // One undo is enough although the button was pressed several times: the refused updates left
    // no step behind.
    Undo();
    EXPECT_DOUBLE_EQ(Find<IWastEquipNode>("断路器").GetMarketPrice(), 9000);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchSetting, TheHeaderTicksAndInvertsAndAChildUnticksItsParent)
{
    IWastageManager& records = NewBill("钢筋").GetWastages();
    IWastMatNode& composite = Build::Material(records, {"ZC01", "钢筋", "t", "2"}, 4000);
    // The round steel is a part of the composite record, so the rows are parent, child and an
    // independent material, in that order.
    Build::Material(composite.GetSubRecords(), {"ZC02", "圆钢", "t", "1"}, 3000);
    Build::Material(records, {"ZC03", "螺纹钢", "t", "1"}, 3500);
    built.project->Recalculate();
    Open("电缆沟道");

    BatchSet(CommandId::BatchSetPrices, [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        EXPECT_EQ(rows.Column("选择"), (UiList::Texts{"1", "1", "1"}));
        // Unticking the child takes the tick from its parent but not from the unrelated third row.
        // Clicking the parent afterwards ticks both again.
        rows.Click("圆钢", "选择");
        EXPECT_EQ(rows.Column("选择"), (UiList::Texts{"0", "0", "1"}));
        rows.Click("钢筋", "选择");
        EXPECT_EQ(rows.Column("选择"), (UiList::Texts{"1", "1", "1"}));
        // With all rows ticked the header clears them, and with none ticked it sets them all.
        rows.ClickHeader("选择");
        EXPECT_EQ(rows.Column("选择"), (UiList::Texts{"0", "0", "0"}));
        EXPECT_FALSE(dialog.Button("更新(&R)").IsEnabled());
        rows.ClickHeader("选择");
        EXPECT_EQ(rows.Column("选择"), (UiList::Texts{"1", "1", "1"}));
        // A typed 0 multiplies.
        SetOption(dialog, "预算价(系数)", "*", "0");
        dialog.ClickButton("更新(&R)");
        // A price of zero is shown as an empty cell, so the stored 0 is checked in the model after
        // the dialog has closed.
        EXPECT_EQ(rows.Cell("螺纹钢", "预算价不含税"), "");
        dialog.Close();
    });
    EXPECT_DOUBLE_EQ(Find<IWastMatNode>("螺纹钢").GetBudgetPrice(), 0);
}

TEST_F(BatchSetting, TheConsumptionOfALockedBillIsShownAndNotEdited)
{
    built.foundation->Set(WastageEditEnum::Locked, true);
    Open();
    // The command works on the row that has the focus, so the locked bill is selected before it
    // runs.
    List().Click("独立基础");
    const auto before = SavedBytes();
    ExpectDialog("查看消耗量", [](UiWindow dialog) {
        const UiList rows = UiList::In(dialog, "名称");
        // Its consumption only: the bill itself is the row that the user came from.
        EXPECT_TRUE(rows.HasRow("浇制独立基础"));
        EXPECT_FALSE(rows.HasRow("独立基础"));
        EXPECT_FALSE(rows.IsEditable("浇制独立基础", "数量"));
        // A quota has a unit price of its own, not a market price.
        EXPECT_FALSE(rows.Cell("浇制独立基础", "单价").IsEmpty());
        // Every column in sight, the total at the right too.
        int columns = 0;
        for (int column = 0; column < rows->GetColumnCount(); ++column)
            columns += rows->GetColumnWidth(column);
        // The widths of all columns together must fit the client area, otherwise the last ones
        // could be seen only by scrolling.
        EXPECT_LE(columns, rows->GetClientRect().Width());
        // Each row shows its kind by its icon, as in the consumption list.
        for (int row = 0; row < rows.RowCount(); ++row)
            EXPECT_NE(rows->GetItemImage(row, rows.ColumnIndex("名称")), tabrin::listctrl::kNone) << row;
        // Nothing to confirm: Enter leaves it open, Esc closes it.
        Press("Enter");
        EXPECT_TRUE(dialog.As<os::Dialog>().IsRunning());
        Press("Esc");
    });
    Execute(CommandId::ViewLockedConsumption);
    EXPECT_EQ(SavedBytes(), before);

    // The bill's own row shows it, not a row of its consumption.
    List().Click("浇制独立基础");
    EXPECT_FALSE(IsEnabled(CommandId::ViewLockedConsumption));
}

TEST_F(BatchSetting, PurchasedMaterialsAndEquipmentHaveTheirOwnPages)
{
    const auto project = Sample::Open(Sample::kBillOfQuantities);
    // The sample's own purchases are cleared so that the cable is record 0 and the pump record 1
    // in the checks below.
    project->GetMatAndEquipManager().Clear();
    // The formula gives 250 / 100 = 2.5 in units of 100m; the factor 2 on the material page makes
    // it 5.
    Build::Purchase(*project, bpResTypeEnum::MainMaterial, {u"C2", u"电缆", u"100m", u"(250)/100"}, 900);
    Build::Purchase(*project, bpResTypeEnum::Equipment, {u"S1", u"水泵", u"台", u"1"}, 700);
    OpenProject(*project);
    ShowTab(u"采购材料、设备");
    const auto before = SavedBytes();

    BatchSet(CommandId::BatchSetEquipment, [&](UiWindow dialog) {
        EXPECT_EQ(UiWindow(dialog.Find<os::TabBar>()).Items(), (UiList::Texts{"批量设置主材", "批量设置设备"}));
        // Started by the equipment command, the dialog opens on the equipment page, although that
        // tab is the second one. The cable is not listed here.
        EXPECT_EQ(Rows(dialog).Column("名称"), (UiList::Texts{"水泵"}));
        SetOption(dialog, "单价(系数)", "*", "2");
        dialog.ClickButton("更新(&R)");
        dialog.ClickTab("批量设置主材");
        SetOption(dialog, "调整工程量系数", "*", "2");
        dialog.ClickButton("更新(&R)");
        dialog.Close();
    });
    EXPECT_DOUBLE_EQ(Project().GetMatAndEquipManager().GetAt(1)->GetMarketPrice(), 1400);
    EXPECT_DOUBLE_EQ(Project().GetMatAndEquipManager().GetAt(0)->GetQuantity(), 5);
    // Each page was updated once, so there are two steps to take back.
    Undo();
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

// A lone sign or point gets through the typing on the way to a number; left so, it is refused, not stored as 0.
TEST_F(BatchSetting, ARateThatIsNoNumberIsRefused)
{
    IWastageManager& records = NewBill("设备安装").GetWastages();
    // The rates start at 5 and 2, not at 0. A lone sign stored as 0 would therefore alter the
    // saved bytes.
    Build::Equipment(records, {"SB201", "断路器", "台", "1"}, 9000).Set(W::FreightRate, 5);
    Build::Record(records, bpResTypeEnum::MainMaterial, {"ZC01", "钢管", "m", "1"}).Set(W::LossRate, 2);
    built.project->Recalculate();
    Open("电缆沟道");
    const auto before = SavedBytes();
    BatchSet(CommandId::BatchSetEquipment, [&](UiWindow dialog) {
        for (const auto& [tab, option] : {std::pair{"批量设置设备", "运杂费率(%)"}, {"批量设置主材", "损耗率(%)"}}) {
            dialog.ClickTab(tab);
            dialog.Check(option);
            for (const char* typed : {"-", "."}) {
                SCOPED_TRACE(typed);
                dialog.Field(option).Fill(typed);
                dialog.ClickButton("更新(&R)");
                EXPECT_EQ(LastMessage(),
                          (Message{"批量设置", CString::Format(u"【%s】的值不是有效的数字！请重新输入！", option)}));
                EXPECT_EQ(SavedBytes(), before);
            }
            // The option is still ticked after the refusal. It is cleared before the next page is
            // tried, so that the message there can only come from that page's own option.
            dialog.Check(option, false);
        }
        dialog.Close();
    });
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchSetting, AnotherPluginSetsThePricesOfTheMaterialsOfComponents)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    const auto service =
        Host().GetServices().getServiceAs<Bill_Rcp::Service_Rcp::IUserDefineDlgService>(QD_SERVICE_USER_DEFINE_DLG);
    const BillGroupwareLib::IGroupwareCatalog& group = Project().GetGroupwareCatalog();
    const IWastNode& material = *group.GetChildCatalogs().GetAt(0)->GetItems().GetAt(0)->GetMaterials().GetAt(0);
    // The material is a reference into the open project and shows the new price after the update,
    // so the old price is copied first.
    const double price = material.GetBudgetPrice();
    // The caller hands its own history to the service, and the change lands there as one command.
    // It is therefore taken back with UndoLast, not with the journey's Undo.
    CPrjCmdCaclNoWait history(&Project());

    ExpectDialog("批量设置", [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        // The rows are grouped by the component catalog that holds the material, so the group
        // carries the name of the child catalog.
        EXPECT_EQ(rows.Cell(material.GetCode(), "统计分组"), group.GetChildCatalogs().GetAt(0)->GetName());
        SetOption(dialog, "预算价(系数)", "*", "2");
        dialog.ClickButton("更新(&R)");
        dialog.Close();
    });
    service->BatchSetStatMainMaterial(Project(), history, &group);

    EXPECT_DOUBLE_EQ(material.GetBudgetPrice(), price * 2);
    EXPECT_EQ(history.GetCommandCount(), 1U);
    history.UndoLast();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchSetting, AnotherPluginConvertsTheMarketPricesOfTheFilteredAnalysisRows)
{
    // The two rows have the same prices and differ in supplier, so only the filter can explain why
    // one is converted and the other is not.
    for (const auto& [code, name, supplier] : {std::tuple(u"C0101", u"水泥", u"甲供"), {u"C0201", u"中砂", u"乙供"}}) {
        IAnalysisRcjNode& row = built.project->GetAnalysisResources().Add();
        row.Set(AnalysisRcjEnum::Code, CString(code));
        row.Set(AnalysisRcjEnum::Name, CString(name));
        row.Set(AnalysisRcjEnum::Kind, u"材料");
        row.Set(AnalysisRcjEnum::Supplier, CString(supplier));
        row.Set(AnalysisRcjEnum::MarketPrice, 90.0);
        row.Set(AnalysisRcjEnum::MarketPriceWithTax, 113.0);
    }
    Open();
    const auto before = SavedBytes();
    const auto service =
        Host().GetServices().getServiceAs<Bill_Rcp::Service_Rcp::IUserDefineDlgService>(QD_SERVICE_USER_DEFINE_DLG);
    CPrjCmdCaclNoWait history(&Project());

    ExpectDialog("市场价换算", [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        EXPECT_EQ(rows.RowCount(), 2);
        // The filter hides the sand. Updating then touches just the row in sight: 113 / 1.13 = 100
        // for the cement, while the sand stays at 90.
        dialog.Check("供货方");
        dialog.Field("供货方").Choose("甲供");
        EXPECT_EQ(rows.Column("名称"), (UiList::Texts{"水泥"}));
        SetOption(dialog, "市场价换算", "更新：市场价不含税", "");
        dialog.ClickButton("更新(&R)");
        EXPECT_EQ(LastMessage(), (Message{"市场价换算", "您没有设置【增值税率】的值，请确认价格是否需要换算。"}));
        dialog.Field("增值税率(%)：").Fill("13");
        dialog.ClickButton("更新(&R)");
        dialog.Close();
    });
    service->BatchSetAnalysisRcj(Project(), history, 7, 0, "材料市场价", &Project().GetAnalysisResources(), nullptr);

    const IAnalysisRcjList& analysis = Project().GetAnalysisResources();
    EXPECT_DOUBLE_EQ(analysis.GetAt(0)->GetMarketPrice(), 100);
    EXPECT_DOUBLE_EQ(analysis.GetAt(1)->GetMarketPrice(), 90);
    history.UndoLast();
    EXPECT_EQ(SavedBytes(), before);
}

} // namespace
