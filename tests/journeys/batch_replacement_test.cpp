// Replacing resources, main materials and equipment throughout a part of the project.
#include "platform/commands/project_command_manager.h"
#include "platform/commands/result_commands.h"
#include "platform/foundation/service_ids.h"
#include "platform/libraries/node_loading.h"
#include "platform/model/groupware.h"
#include "platform/services/main_module_service.h"
#include "platform/services/user_define_dlg_service.h"
#include "platform/toolkit/dialogs/dialog_template.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using namespace Bill_Rcp::Service_Rcp;
using CommonResManager::KqResourceDbType;
using Texts = UiList::Texts;

namespace {

// Drives the replacement dialog from the keyboard shortcut to the changed project. Tests add
// library records before the view opens, script the dialog, and then compare quantities, saved
// bytes and undo steps.
class BatchReplacement : public SmallProjectJourney {
protected:
    IWastNode& AddFromLibrary(IWastageManager& list, KqResourceDbType type, const CString& code, const CString& formula)
    {
        // The result is used without a check, so the code has to exist in the library for the
        // given type.
        const auto entry = ResControler::IResouceDbControler::Shared().FindEntry(type, {}, code);
        IWastNode& record = list.Append(NewWastNodeFromLibrary(*entry.library, entry.item->id, built.project.get()));
        record.Set(WastageEditEnum::Formula, formula);
        return record;
    }

    IWastageManager& NewBill(const CString& name)
    {
        // The bill has a quantity of 1 and hangs below the trench, which is why the tests that use
        // it open "电缆沟道".
        return Build::Bill(*built.trench, {"BJ0402", name, "m3", "1"}).GetWastages();
    }

    void Replace(const std::function<void(UiWindow)>& script)
    {
        // The script has to be registered before the key is pressed, since it runs while the
        // dialog is open.
        ExpectDialog("批量替换", script);
        Press("Ctrl+H");
    }

    // The list is recognised by its column "替换成", which works on whichever tab is showing.
    static UiList Rows(const UiWindow& dialog) { return UiList::In(dialog, "替换成"); }
    static void Pick(const CString& panel, const CString& code)
    {
        // The edit field needs the focus first, because Enter goes to whatever has it.
        TopLevel(panel).Find<os::Edit>().SetFocus();
        UiWindow(TopLevel(panel).Find<os::Edit>()).Fill(code);
        Press("Enter");
    }
    static CString LineOf(const IWastRatNode& ration, const CString& name)
    {
        for (const IWastRatRcjRecord* line : ration.GetResources()) {
            if (line->GetName() == name)
                return line->GetText(WastRcjEnum::Consumption);
        }
        // Empty text means that the ration has no such resource; after a replacement this shows
        // that the old line is gone.
        return {};
    }
    const void* Observer()
    {
        // Serves only for comparing identity: the view's observer must be back in place once the
        // dialog has closed.
        return Host().GetServices().getServiceAs<IMainModuleService>(QD_SERVICE_MAIN_MODULE)->GetResInputObserver();
    }
};

TEST_F(BatchReplacement, EveryUseOfAResourceIsReplacedInOneUndoStep)
{
    IWastageManager& records = NewBill("沟底板");
    AddFromLibrary(records, KqResourceDbType::Ration, "YX4-2", "2");
    AddFromLibrary(records, KqResourceDbType::Ration, "YX4-3", "3");
    Open("电缆沟道");
    const auto before = SavedBytes();
    const double total = Project().GetTotal();
    const void* view = Observer();

    Replace([&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        // Uses are summed over both rations: 2 and 3 units at 1.5 kg each make 7.5.
        EXPECT_EQ(rows.Row("圆钢"), (Texts{"C0101", "圆钢", "kg", "7.5", "3.86", "选择人材机", "1"}));
        // The group row "材料" stands directly above its first resource and takes no factor.
        EXPECT_EQ(rows.RowIndex("圆钢"), rows.RowIndex("材料") + 1);
        EXPECT_FALSE(rows.IsEditable("材料", "转换系数"));
        rows.Click("圆钢", "替换成");
        // A labour resource is refused for a material, and the panel stays open so that the next
        // code can be entered.
        Pick("替换人材机", "R01");
        EXPECT_EQ(LastMessage(), (Message{"替换", "该节点仅能添加“材料”资源！"}));
        Pick("替换人材机", "C0102");
        EXPECT_FALSE(IsOpen("替换人材机"));
        EXPECT_EQ(rows.Cell("圆钢", "替换成"), "C0102 螺纹钢");
        rows.Type("圆钢", "转换系数", "1.2004");
        dialog.ClickButton("确定");
    });

    for (const char* name : {"混凝土独立基础", "混凝土条形基础"}) {
        // The old consumption times the factor, 1.5 × 1.2004 = 1.8006, is rounded to 1.8.
        EXPECT_EQ(LineOf(Find<IWastRatNode>(name), "螺纹钢"), "1.8");
        EXPECT_EQ(LineOf(Find<IWastRatNode>(name), "圆钢"), "");
    }
    EXPECT_GT(Project().GetTotal(), total);
    EXPECT_EQ(Observer(), view);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Project().GetTotal(), total);
    // Nothing is left to undo, so both rations were changed in a single step.
    EXPECT_FALSE(CanUndo());
}

TEST_F(BatchReplacement, ThePanelGoesBackToTheViewHoweverTheDialogEnds)
{
    Open();
    const auto before = SavedBytes();
    const void* view = Observer();
    // "确定" belongs here as well: without a chosen replacement it must change nothing. The endings
    // run in turn on the same project, so one snapshot serves for them all.
    const std::function<void(UiWindow)> endings[] = {
        [](UiWindow dialog) { dialog.ClickButton("取消"); }, [](UiWindow dialog) { dialog.ClickButton("确定"); },
        [](UiWindow dialog) { dialog.Close(); },
        [](UiWindow dialog) {
            // Within a cell's editor both keys only end the edit.
            for (const auto& [key, factor] : {std::pair{"Esc", "1"}, {"Enter", "2"}}) {
                // The typed 2 is dropped by Esc, which leaves the factor at 1, and taken over by
                // Enter.
                ASSERT_TRUE(Rows(dialog).OpenEditor(1, "转换系数"));
                Type("2");
                Press(key);
                EXPECT_TRUE(IsOpen("批量替换"));
                EXPECT_EQ(Rows(dialog).Cell(1, "转换系数"), factor);
            }
            // With a cell merely selected, Esc is no longer caught by an editor and closes the
            // dialog.
            Rows(dialog).Click(1, "编码");
            Press("Esc");
        }};
    for (const auto& end : endings) {
        Replace([&](UiWindow dialog) {
            Rows(dialog).Click(1, "替换成");
            // Moving to another row while the panel is open must not leave a second panel or a
            // wrong observer behind.
            Rows(dialog).Click(3, "替换成");
            EXPECT_TRUE(IsOpen("替换人材机"));
            end(dialog);
        });
        EXPECT_FALSE(IsOpen("替换人材机"));
        EXPECT_EQ(Observer(), view);
        EXPECT_FALSE(MainWindow().As<os::TopLevelWindow>().IsInputBlocked());
    }
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(BatchReplacement, SubRowsAreMergedWithoutTheDeletedOnes)
{
    IWastageManager& records = NewBill("垫层");
    // The first sub-row is missing in two ways, removed here and merely marked as deleted in the
    // next record. Neither may show up in the merged list.
    AddFromLibrary(records, KqResourceDbType::Material, "ZD11", "10").GetSubRecords().Remove(0);
    AddFromLibrary(records, KqResourceDbType::Material, "ZD11", "20")
        .GetSubRecords()
        .GetAt(0)
        ->Set(WastageEditEnum::Deleted, true);
    Open("电缆沟道");
    Replace([&](UiWindow dialog) {
        dialog.ClickTab("主材");
        const UiList rows = Rows(dialog);
        rows.Expand("ZD11");
        EXPECT_EQ(rows.Column("编码"), (Texts{"ZD11", "ZD02", "ZD03", "ZD04"}));
        // The records of 10 and 20 are merged into 30, and their sub-rows are summed alike.
        EXPECT_EQ(rows.Column("数量"), (Texts{"30", "14.4", "26.1", "5.4"}));
        rows.Click("ZD02", "替换成");
        // A composite material is refused as the replacement of a sub-row, and the panel then
        // accepts another code.
        Pick("替换主材", "ZD12");
        EXPECT_EQ(LastMessage(), (Message{"批量替换", "不允许替换为组合材料！"}));
        Pick("替换主材", "ZC06");
        rows.Type("ZD02", "转换系数", "0.5");
        // A factor without a replacement is applied too: the row keeps its material and changes
        // its quantity.
        rows.Type("ZD04", "转换系数", "2");
        dialog.ClickButton("确定");
    });
    const IWastageManager& parts = Find<IItemBillNode>("垫层").GetWastages().GetAt(1)->GetSubRecords();
    // The record of 20 still holds its sub-row marked as deleted, so the visible ones begin at
    // index 1.
    ASSERT_EQ(parts.GetCount(), 4);
    EXPECT_EQ(parts.GetAt(1)->GetCode(), "ZC06");
    // This record has 20 of the 30 units, hence 14.4 × 20 / 30 = 9.6, halved to 4.8. The last
    // sub-row goes from 3.6 to 7.2 with the factor 2.
    EXPECT_EQ(parts.GetAt(1)->GetQuantity(), 4.8);
    EXPECT_EQ(parts.GetAt(3)->GetQuantity(), 7.2);
}

TEST_F(BatchReplacement, ALockedBillOffersOnlyItsEquipmentAndASettlementKeepsTheContractsRow)
{
    AddFromLibrary(built.foundation->GetWastages(), KqResourceDbType::Equipment, "SB201", "2");
    built.foundation->Set(WastageEditEnum::Locked, true);
    // With one bill deleted and the other locked, no resources or main materials are left to
    // offer.
    built.excavation->Set(WastageEditEnum::Deleted, true);
    EnterPhase(bpPhaseTypeEnum::Settlement);
    Open();
    const auto before = SavedBytes();
    Replace([&](UiWindow dialog) {
        EXPECT_EQ(Rows(dialog).RowCount(), 0);
        dialog.ClickTab("主材");
        EXPECT_EQ(Rows(dialog).RowCount(), 0);
        dialog.ClickTab("设备");
        Rows(dialog).Click("断路器", "替换成");
        Pick("替换设备", "SB203");
        dialog.ClickButton("确定");
    });
    // In a settlement the old row stays, marked as deleted, and the new equipment stands beside it
    // with the same quantity.
    EXPECT_TRUE(Find("断路器").IsDeleted());
    EXPECT_EQ(Find("隔离开关").GetQuantity(), 2);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchReplacement, AMaintenanceProjectReplacesPartsByParts)
{
    // This quality changes the tabs: "配件" takes the place of main materials and equipment.
    SetInfo(ProjectInfoEnum::Quality, KeyOf(bpProjectQuality::Maintenance));
    AddFromLibrary(NewBill("检修"), KqResourceDbType::Equipment, "SB201", "2");
    Open("电缆沟道");
    Replace([&](UiWindow dialog) {
        EXPECT_EQ(UiWindow(dialog.Find<os::TabBar>()).Items(), (Texts{"人材机", "配件"}));
        dialog.ClickTab("配件");
        EXPECT_EQ(Rows(dialog).Cell(0, "替换成"), "选择配件");
        Rows(dialog).Click(0, "替换成");
        Pick("替换配件", "SB203");
        dialog.ClickButton("确定");
    });
    // Looking up the row as a part node also checks that the equipment from the library was turned
    // into a part.
    EXPECT_EQ(Find<IWastPartNode>("隔离开关").GetQuantity(), 2);
}

TEST_F(BatchReplacement, PumpingAConcreteOffersThePumpedKinds)
{
    AddFromLibrary(NewBill("沟底板"), KqResourceDbType::Ration, "YX4-2", "2");
    Open("电缆沟道");
    const auto before = SavedBytes();
    // The reference stays valid through the replacement and both undo steps, as the ration itself
    // is kept and only its lines change.
    const auto& quota = Find<IWastRatNode>("混凝土独立基础");
    List().Click("YX4-2", "类型");
    ShowTab("基本信息");

    // Both dialogs are scripted before the attribute is clicked further down, because that click
    // opens the first of them.
    ExpectDialog("批量设置混凝土材料", [&](UiWindow dialog) {
        EXPECT_EQ(Rows(dialog).Column("名称"), Texts{"现浇混凝土 C25"});
        ExpectDialog("自动替换混凝土", [](UiWindow picker) {
            const UiList offers = UiList::In(picker, "编号");
            EXPECT_EQ(UiWindow(picker.Find<os::ListBox>()).Items(), Texts{"泵车"});
            EXPECT_EQ(offers.Column("编号"), (Texts{"C0911", "C0912", "C0913", "C0914"}));
            offers.DoubleClick("C0911");
        });
        Rows(dialog).Click(0, "替换成");
        ExpectDialog("自动替换混凝土", [](UiWindow picker) {
            // Two kinds are selected, and the first of them, C0912, becomes the replacement. It
            // also overrides the earlier choice of C0911.
            UiList::In(picker, "编号").Select({"C0912", "C0914"});
            picker.ClickButton("替换");
        });
        Rows(dialog).Click(0, "替换成");
        EXPECT_EQ(Rows(dialog).Cell(0, "替换成"), "C0912 泵送混凝土 C25");
        dialog.ClickButton("确定");
    });
    // Several lists exist in the window, so the attribute list is found by the row it contains.
    for (auto* list : MainWindow().FindAll<tabrin::listctrl::CListImpl>()) {
        if (const UiList attributes(*list); attributes.HasRow("泵车浇制"))
            attributes.Click("泵车浇制", attributes.ValueOf("泵车浇制"));
    }

    ShowTab("材机列表");
    EXPECT_TRUE(UiList::In(MainWindow(), "消耗量").HasRow("泵送混凝土 C25"));
    EXPECT_EQ(LineOf(quota, "泵送混凝土 C25"), "1.015");
    // Pumping and replacing are separate undo steps: the first undo brings back the old concrete
    // while the ration stays pumped, the second takes back the pumping.
    Undo();
    EXPECT_EQ(LineOf(quota, "现浇混凝土 C25"), "1.015");
    EXPECT_TRUE(quota.IsPumped());
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(BatchReplacement, AnotherPluginReplacesTheMaterialsOfComponents)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    const auto service = Host().GetServices().getServiceAs<IUserDefineDlgService>(QD_SERVICE_USER_DEFINE_DLG);
    const auto& group = Project().GetGroupwareCatalog();
    ReplaceResults results;

    ExpectDialog("批量替换", [&](UiWindow dialog) {
        const UiList rows = Rows(dialog);
        EXPECT_EQ(rows.Cell("ZD11", "所属组件"), "基础");
        EXPECT_EQ(rows.Cell("ZD11", "数量"), "31.6");
        rows.Click("ZD11", "替换成");
        // Choosing a composite concrete raises this question during the pick, so its script must
        // be in place beforehand.
        ExpectDialog("混凝土", [](UiWindow question) {
            question.Check("商品混凝土");
            question.ClickButton("确定");
        });
        Pick("替换主材", "ZD12");
        dialog.ClickButton("确定");
    });
    ASSERT_EQ(service->BatchReplaceResources(nullptr, group, nullptr, Project(), results), IDOK);
    // One row of the dialog stands for two uses in the components, and each gets its own result.
    ASSERT_EQ(results.materials.size(), 2u);

    // Taken before the command runs, since the node in the result is the one that gets replaced.
    const IWastageManager& materials = *results.materials[0].node->GetOwnerManager();
    CPrjCmdCaclNoWait history(&Project());
    // The service only collects the choices; the project changes when this command is executed,
    // here in a history of its own.
    ASSERT_TRUE(history.Execute(std::make_unique<CCmd_BatchReplaceWastNode>(results)));
    EXPECT_EQ(materials.GetAt(0)->GetCode(), "ZD12");
    EXPECT_EQ(materials.GetAt(0)->GetText(WastageEditEnum::ConcreteType), "商品混凝土");
    // The answer "商品混凝土" makes the new node a plain material, although the same library entry
    // loaded without that answer is composite.
    EXPECT_FALSE(materials.GetAt(0)->IsComposite());
    const Replacement& pick = results.materials[0].replacement;
    EXPECT_TRUE(NewWastNodeFromLibrary(*pick.library, pick.entries[0], nullptr)->IsComposite());
    history.UndoLast();
    EXPECT_EQ(SavedBytes(), before);

    ExpectDialog("批量替换", [](UiWindow dialog) { dialog.ClickButton("确定"); });
    // Confirming without a choice counts as cancelled, and the results of the earlier call are
    // cleared.
    EXPECT_EQ(service->BatchReplaceResources(nullptr, group, nullptr, Project(), results), IDCANCEL);
    EXPECT_TRUE(results.IsEmpty());
}

} // namespace
