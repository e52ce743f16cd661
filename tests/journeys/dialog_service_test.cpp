// The dialogs that other plug-ins open through the service, which the tests fetch by its id as those would.
#include "platform/commands/project_command_manager.h"
#include "platform/services/user_define_dlg_service.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using Bill_Rcp::Service_Rcp::IUserDefineDlgService;
using Texts = UiList::Texts;

namespace {

class DialogService : public SmallProjectJourney {
protected:
    // Asks the host for the service at each call, so no test keeps a reference from before the
    // program was started.
    IUserDefineDlgService& Service()
    {
        return *Host().GetServices().getServiceAs<IUserDefineDlgService>(u"QD_自定义对话框服务");
    }
    // Opens the dialog through the service while the script plays the user. The page's command
    // manager goes along, so that entries become undo steps; a null list sends them to the
    // purchases.
    void AddMaterials(IBillNode* focused, IWastageManager* list, const std::function<void(UiWindow)>& script)
    {
        ExpectDialog("添加自定义主材", script);
        Service().AddCustomMainMaterial(Project(), {focused, list, View<IEditorCommand>().GetCommandManager()});
        Settle();
    }
    // 录入 adds the record and leaves the dialog open, so a script can enter several before it
    // clicks 关闭.
    static void Enter(const UiWindow& dialog, const CString& name, const CString& quantity)
    {
        dialog.Field("名称").Fill(name);
        dialog.Field("数量").Fill(quantity);
        dialog.ClickButton("录入");
    }
    void WillEdit(const CString& title, std::vector<std::pair<CString, CString>> cells, const CString& button = "确定")
    {
        // The script runs only when the dialog opens, after this method has returned, so it
        // captures its arguments by value.
        ExpectDialog(title, [=](UiWindow dialog) {
            for (const auto& [row, text] : cells)
                UiList::In(dialog, "值").Type(row, "值", text);
            dialog.ClickButton(button);
        });
    }
};

TEST_F(DialogService, AWireIsAddedAndDescribedInTwoUndoSteps)
{
    Open();
    const auto before = SavedBytes();
    auto& bill = Find<IItemBillNode>("独立基础");
    AddMaterials(&bill, &bill.GetWastages(), [&](UiWindow dialog) {
        EXPECT_EQ(dialog.Field("单位").Text(), "t");
        // A refused entry keeps the dialog open, first for the missing name and then for the
        // letter in the quantity; the third try, 2*3, is taken as 6.
        dialog.ClickButton("录入");
        EXPECT_EQ(LastMessage(), (Message{"添加自定义主材", "名称不能为空，请重新输入。"}));
        Enter(dialog, "钢芯铝绞线", "a+1");
        EXPECT_EQ(LastMessage(), (Message{"数量编辑错误", "仅支持输入数字，不支持输入变量，请重新编辑！"}));
        Enter(dialog, "钢芯铝绞线", "2*3");
        dialog.ClickButton("关闭");
    });
    auto& wire = dynamic_cast<IWastMatNode&>(*bill.GetWastages().GetLast());
    EXPECT_EQ(wire.GetName(), "钢芯铝绞线");
    EXPECT_EQ(wire.GetQuantity(), 6);
    const auto added = SavedBytes();

    List().Click("钢芯铝绞线");
    // The weight per metre is rounded to four decimals before it is used: 0.9225 × 2000 = 1845 kg,
    // not 1845.08, which falls into the class up to 2000kg. All these values make one undo step.
    WillEdit("线材信息设置", {{"线重(kg/m)", "0.92254"}, {"制造长度(m/捆)", "2000"}});
    ChooseMenu({"工程量", "线材信息设置"});
    EXPECT_EQ(wire.GetProperty(Property::kLineWeight), "0.9225");
    EXPECT_EQ(wire.GetWeight(), 1845);
    EXPECT_EQ(wire.GetProperty(Property::kPieceWeight), "2000kg以内");
    Undo();
    EXPECT_EQ(SavedBytes(), added);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(DialogService, EntriesFollowTheFocusedRecordOrBecomePurchases)
{
    Open();
    auto& quota = Find<IWastNode>("浇制独立基础");
    const auto twoEntries = [](UiWindow dialog) {
        EXPECT_EQ(dialog.Field("编码").Text(), "CL-YX4-1");
        EXPECT_EQ(dialog.Field("数量").Text(), "20");
        Enter(dialog, "甲", "20");
        Enter(dialog, "乙", "30");
        dialog.ClickButton("关闭");
    };
    // The quota stands at index 0, so the entries land at 1 and 2 in the order typed. Entering the
    // offered 20 gives the record the quota's own quantity.
    AddMaterials(&quota, quota.GetOwnerManager(), twoEntries);
    EXPECT_EQ(Find("甲").GetIndex(), 1);
    EXPECT_EQ(Find("甲").GetQuantity(), quota.GetQuantity());
    EXPECT_EQ(Find("乙").GetIndex(), 2);

    // The same focus without a list: the entries become purchases of the project.
    AddMaterials(&quota, nullptr, twoEntries);
    ASSERT_EQ(Project().GetMatAndEquipManager().GetCount(), 2);
    EXPECT_EQ(Project().GetMatAndEquipManager().GetLast()->GetName(), "乙");

    const auto before = SavedBytes();
    ExpectDialog("添加自定义主材", [](UiWindow dialog) { Enter(dialog, "丙", "1"); });
    // No command manager is passed this time, and the entry must leave the project unchanged.
    Service().AddCustomMainMaterial(Project(), {&quota, quota.GetOwnerManager()});
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(DialogService, PurchasesEnteredAtAPurchaseFollowItInOrder)
{
    Build::Purchase(*built.project, bpResTypeEnum::MainMaterial, {u"C1", u"钢管", u"t", u"1"}, 5000);
    Build::Purchase(*built.project, bpResTypeEnum::MainMaterial, {u"C2", u"电缆", u"100m", u"2"}, 900);
    Open();
    const auto before = SavedBytes();
    IMatAndEquipManager& purchases = Project().GetMatAndEquipManager();
    // With the first purchase focused, each entry goes behind the one before it, so 甲, 乙 and 丙
    // stand in typed order ahead of 电缆. Each is an undo step of its own, hence three Undos.
    AddMaterials(purchases.GetAt(0), nullptr, [](UiWindow dialog) {
        for (const char* name : {"甲", "乙", "丙"})
            Enter(dialog, name, "1");
        dialog.ClickButton("关闭");
    });
    Texts names;
    for (const auto* purchase : purchases)
        names.push_back(purchase->GetName());
    EXPECT_EQ(names, (Texts{"钢管", "甲", "乙", "丙", "电缆"}));
    for (int step = 0; step < 3; ++step)
        Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(DialogService, WireAndCableDataAreWrittenStraightIntoANodeOnlyWhenChanged)
{
    Open();
    auto& node = Find<IWastMatNode>("预埋铁件");
    const auto before = SavedBytes();
    // The answer does not tell whether the node changed: cancelling gives true with nothing
    // written, and confirming without a change gives false.
    WillEdit("线材信息设置", {{"线重(kg/m)", "1"}}, "取消");
    EXPECT_TRUE(Service().EditWireDataOfNode(node, "导线"));
    WillEdit("线材信息设置", {});
    EXPECT_FALSE(Service().EditWireDataOfNode(node, "导线"));
    EXPECT_EQ(SavedBytes(), before);

    // The packing of a conductor takes 1845 kg into the next class.
    WillEdit("线材信息设置", {{"线重(kg/m)", "0.9225"}, {"制造长度(m/捆)", "2000"}});
    EXPECT_TRUE(Service().EditWireDataOfNode(node, "导线"));
    EXPECT_EQ(node.GetText(WastageEditEnum::PieceWeight), "4000kg以内");

    // The section gives the diameter: 78.541 is π × 5², so 10 is stored, although the field is
    // called OuterRadius. The length of 2000 m from the edit before still counts, so the weight is
    // 40 × 2000 = 80000 kg, within 100t.
    WillEdit("海缆信息设置", {{"线重(kg/m)", "40"}, {"截面积(mm²)", "78.541"}});
    EXPECT_TRUE(Service().EditSubmarineCableDataOfNode(node, "海底电缆"));
    EXPECT_EQ(node.GetText(WastageEditEnum::OuterRadius), "10");
    EXPECT_EQ(node.GetText(WastageEditEnum::PieceWeight), "100t以内");
    EXPECT_EQ(node.GetWeight(), 80000);
    // These calls write into the node without a command, so Undo has nothing to take back.
    EXPECT_FALSE(CanUndo());
}

TEST_F(DialogService, ChangesAreAppendedForTheCaller)
{
    Open();
    const auto& node = Find<IWastMatNode>("预埋铁件");
    const auto before = SavedBytes();
    // Passed to both calls below. Each appends to it, which is why 每件重 appears twice, first from
    // the pipe and then, empty, from the cable.
    ModifyDataValues changes;
    ExpectDialog("设置钢管每件重", [](UiWindow dialog) {
        dialog.Field("钢管杆每件重（kg）").Choose("7000kg以内");
        dialog.ClickButton("确定");
    });
    Service().EditSteelPipePieceWeight(node, changes);
    // What is no number is refused there, and the value typed next is taken.
    ExpectDialog("海缆信息设置", [this](UiWindow dialog) {
        UiList::In(dialog, "值").Type("线重(kg/m)", "值", "不是数");
        EXPECT_EQ(LastMessage(), (Message{"海缆信息设置", "“不是数”不是数字，请重新输入。"}));
        UiList::In(dialog, "值").Type("线重(kg/m)", "值", "2.5");
        dialog.ClickButton("确定");
    });
    Service().EditSubmarineCableData(node, "海底电缆", changes);
    // Fields left blank are listed with empty text, and without a length the weight is 0. The node
    // itself stays as it was, since applying the list is up to the caller.
    EXPECT_EQ(changes, (ModifyDataValues{{"每件重", "7000kg以内"},
                                         {"线重", "2.5"},
                                         {"制造长度", ""},
                                         {"截面积", ""},
                                         {"外径", ""},
                                         {"每件重", ""},
                                         {"重量", "0"}}));
    EXPECT_EQ(SavedBytes(), before);

    // Declared outside the loop on purpose: it still holds 商品混凝土 in the second round, so the
    // service has to clear it for 现浇混凝土.
    CString type;
    for (const auto& [choice, answer] : {std::pair{"商品混凝土", "商品混凝土"}, {"现浇混凝土", ""}}) {
        ExpectDialog("混凝土", [choice](UiWindow dialog) {
            dialog.Check(choice);
            dialog.ClickButton("确定");
        });
        Service().SelectConcreteType(type);
        EXPECT_EQ(type, CString(answer));
        // The main window must accept input again once the dialog has closed.
        EXPECT_FALSE(MainWindow().As<os::TopLevelWindow>().IsInputBlocked());
    }
}

} // namespace
