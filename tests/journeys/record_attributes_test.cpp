// The tabs under a consumption record.
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/files.h"
#include "platform/interfaces/bill_editor_part.h"
#include "platform/interfaces/editor_command.h"
#include "platform/model/project.h"
#include "platform/toolkit/workbench/project_log.h"
#include "support/journey.h"
#include "support/samples.h"

#include <algorithm>

using namespace VrQdProjectLib;
using Texts = UiList::Texts;
using W = WastageEditEnum;

namespace {

// Fixture for tests that click a record in the list, work in the tabs below it and then check the
// model as well as the screen. Many tests take SavedBytes first and compare again after UndoSteps,
// so the number of steps is itself under test: an edit that splits into two steps would leave the
// bytes different.
class RecordAttributes : public JourneyTest {
protected:
    // Opens the layer and clicks the first record with that code.
    template <class Record = IWastRatNode>
    Record& Focus(const CString& layer, const CString& code, const CString& tab = {})
    {
        Record& record = Find<Record>(Project(), layer, code);
        // The code alone does not prove that the right layer is listed, as the same code can stand
        // under several layers. If either row is missing, the editor is pointed at the record from
        // the model, which brings both into the list before the click.
        if (!List().HasRow(code) || !List().HasRow(layer))
            Editor().ResetFocus(&record);
        List().Click(code, "类型");
        // The tab comes after the click because the tabs on offer depend on the kind of record in
        // focus. Without a tab name the front tab is left to the program, which some tests rely
        // on.
        if (!tab.IsEmpty())
            ShowTab(tab);
        return record;
    }

    // Works on any project, so the callbacks of OpenChanged can use it before the project is on
    // screen. The code must exist below the layer, since the search result is dereferenced
    // directly, and a record of another kind than Record makes the reference cast throw
    // std::bad_cast.
    template <class Record = IWastRatNode>
    static Record& Find(const IBillProject& project, const CString& layer, const CString& code)
    {
        std::vector<IBillNode*> nodes;
        Sample::FindRow(project, layer).Enumerate(nodes);
        return dynamic_cast<Record&>(
            **std::ranges::find_if(nodes, [&](const IBillNode* node) { return node->GetText(W::Code) == code; }));
    }

    // Applies the change before the project is opened in the editor. Bytes saved after this call
    // therefore already contain it, and undoing the test's own steps leads back to the changed
    // state, not to the plain sample.
    void OpenChanged(const CString& sample, const std::function<void(IBillProject&)>& change)
    {
        const auto project = Sample::Open(sample);
        change(*project);
        OpenProject(*project);
    }

    // These helpers search the main window by a column caption on each call, so a test can switch
    // tabs or records and call them again without holding on to an old list.
    static UiList BasicData() { return UiList::In(MainWindow(), "属性内容"); }
    static UiList Formula() { return UiList::In(MainWindow(), "表达式"); }
    // Serves two tabs, 材机列表 and 未计价材料列表, as both have a 消耗量 column. The tab in front decides which
    // list is meant.
    static UiList Resources() { return UiList::In(MainWindow(), "消耗量"); }
    static UiList Coefficients() { return UiList::In(MainWindow(), "调整条件"); }
    static UiList Picker() { return UiList::In(MainWindow(), "名称及规格"); }
    // One row holds several pairs, for example 编码, YX1-2, 名称, 人工挖土方, 单位, m3. The name finds the
    // row, and ValueOf supplies the column of the value that belongs to that name.
    static CString Value(const CString& name) { return BasicData().Cell(name, BasicData().ValueOf(name)); }
    static void TypeValue(const CString& name, const CString& text)
    {
        BasicData().Type(name, BasicData().ValueOf(name), text);
    }
    static void ClickValue(const CString& name) { BasicData().Click(name, BasicData().ValueOf(name)); }

    static os::TabBar& RecordTabs()
    {
        const auto bars = MainWindow().FindAll<os::TabBar>();
        // The window has other tab bars, such as the one for the pages, so this one is recognised
        // by its first tab. 基本信息 leads for quotas and materials alike. A record must be in focus,
        // because the match is dereferenced directly.
        return **std::ranges::find_if(bars, [](os::TabBar* bar) { return bar->GetItemText(0) == u"基本信息"; });
    }
    static CString FrontTab() { return RecordTabs().GetItemText(RecordTabs().GetSelectedIndex()); }

    size_t Steps() const { return View<IEditorCommand>().GetCommandManager()->GetCommandCount(); }
    void UndoSteps(int count)
    {
        for (; count > 0; --count)
            Undo();
    }
    void ChooseAt(const UiList& list, const UiRow& row, const CString& entry)
    {
        // The choice is registered before the right click, since that click is what opens the
        // menu. ExpectDialog is called ahead of the triggering action in the tests for the same
        // reason.
        WillChooseFromMenu({entry});
        list.RightClick(row, 0);
    }
};

TEST_F(RecordAttributes, TabsFollowTheKindOfRecordAndTheChosenOneComesBack)
{
    OpenSample(Sample::kSubstation);
    Focus("1号主变基础", "YX4-4", "材机列表");
    EXPECT_EQ(UiWindow(RecordTabs()).Items(),
              (Texts{"基本信息", "计算式", "材机列表", "未计价材料列表", "定额系数调整", "批注"}));
    EXPECT_TRUE(Resources().HasRow("现浇混凝土 C30") && !Resources().HasRow("地脚螺栓"));

    Focus<IWastMatNode>("1号主变基础", "ZC08");
    EXPECT_EQ(UiWindow(RecordTabs()).Items(), (Texts{"基本信息", "计算式", "批注"}));
    EXPECT_EQ(FrontTab(), u"基本信息");
    Focus<IWastMatNode>("构架及设备支架", "ZD01");
    EXPECT_EQ(UiWindow(RecordTabs()).Items(), (Texts{"基本信息", "批注"}));
    // No tab is asked for here. 材机列表 was chosen on YX4-4, the two materials in between do not
    // offer it and showed 基本信息, and the next quota must bring it back to the front.
    Focus("主控通信楼", "YX1-2");
    EXPECT_EQ(FrontTab(), u"材机列表");
    // The 商品混凝土 column, which the concrete quota YX4-2 has in a later test, must be absent for
    // this digging quota.
    EXPECT_EQ(std::ranges::count(Resources().Captions(), CString(u"商品混凝土")), 0);
    EXPECT_TRUE(List().Window()->HasFocus());

    OpenSample(Sample::kLine);
    Focus("杆塔工程", "YL4-1", "统计来源");
    EXPECT_EQ(UiList::In(MainWindow(), "主材名称").RowCount(), 2);
}

TEST_F(RecordAttributes, BasicFieldsThatBelongTogetherChangeInOneStep)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const double total = Project().GetTotal();
    const auto& pipe = Focus<IWastMatNode>("供水系统建筑", "ZC01");
    TypeValue("市场价", "30");
    // A new market price raises the total but leaves the budget price at 24.5. Ticking 暂估价 ties
    // the two together: the budget price jumps to 30, and typing 28 as budget price then moves the
    // market price to 28.
    EXPECT_EQ(pipe.GetBudgetPrice(), 24.5);
    EXPECT_GT(Project().GetTotal(), total);
    ClickValue("暂估价");
    EXPECT_EQ(pipe.GetBudgetPrice(), 30);
    TypeValue("预算价", "28");
    EXPECT_EQ(Value("市场价"), u"28");
    ClickValue("价格联动");
    TypeValue("含税市场价", "33");
    EXPECT_EQ(pipe.GetBudgetPriceWithTax(), 33);

    TypeValue("数量", "长*2");
    EXPECT_EQ(LastMessage(), (Message{"公式编辑错误", "仅支持输入数字，不支持输入变量，请重新编辑！"}));
    // Full-width digits and signs are accepted and stored as plain ones, so the list shows 12*3.
    TypeValue("数量", "１２＊３");
    EXPECT_EQ(List().Cell("ZC01", "计算式"), u"12*3");
    EXPECT_FALSE(BasicData().IsEditable("计算式", BasicData().ValueOf("计算式")));
    // Six edits took effect: market price, 暂估价, budget price, 价格联动, the price with tax and the
    // second quantity. The refused 长*2 must not have left a step, or the bytes would still differ.
    UndoSteps(6);
    EXPECT_EQ(SavedBytes(), before);

    ShowTab(Tabs().at(1));
    const auto& transformer = Focus<IWastEquipNode>("主变压器系统", "SB101");
    BasicData().Choose("设备类型", BasicData().ValueOf("设备类型"), "普通设备");
    EXPECT_EQ(transformer.GetFreightRate(), 0.7);
}

TEST_F(RecordAttributes, AQuantityThatIsNoNumberIsRefusedUnderTheListAsInIt)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    // The second entry is the full-width minus sign. "1-" starts with a valid number and must
    // still be refused as incomplete, not cut down to 1.
    for (const char* typed : {"-", "－", "1-", "("}) {
        SCOPED_TRACE(typed);
        Focus("主控通信楼", "YX1-2");
        TypeValue("数量", typed);
        // Kept so that the list's own refusal can be held against it: the same text typed in
        // either place has to give the same message.
        const Message underTheList = LastMessage();
        EXPECT_EQ(underTheList, (Message{"公式编辑错误", "表达式不完整，末尾缺少数值，请重新编辑！"}));
        EXPECT_EQ(Value("数量"), u"20");
        List().Type("YX1-2", "数量", typed);
        EXPECT_EQ(LastMessage(), underTheList);
        EXPECT_EQ(SavedBytes(), before);
    }
}

TEST_F(RecordAttributes, ALockedOrReleasedRecordTakesNoEdit)
{
    // Just one barrier stands in each pass: first the bill is locked and the project is not
    // released, then the other way round. Either one has to be enough to stop the edits below.
    for (const bool released : {false, true}) {
        OpenChanged(Sample::kLine, [&](IBillProject& project) {
            auto& wire = Find<IWastMatNode>(project, "架线工程", "ZX01");
            wire.GetBill()->Set(W::Locked, !released);
            // Gives the parent quota a code by which Focus can find it later. The adjustment added
            // next gives the header click in the coefficients tab a line that it could tick.
            wire.GetParentRecord()->SetText(W::Code, "架线");
            IRatAdjustXsItem& item = dynamic_cast<IWastRatNode&>(*wire.GetParentRecord()).GetAdjustments().Add();
            item.Set(RatAdjustXsEnum::Type, kAddingAdjustment);
            project.GetOption().SetProjectInfo(ProjectInfoEnum::Released, released ? kYes : kNo);
        });
        const auto before = SavedBytes();
        Focus<IWastMatNode>("架线工程", "ZX01");
        EXPECT_FALSE(BasicData().IsEditable("市场价", BasicData().ValueOf("市场价")));
        ClickValue("重量");
        Focus("架线工程", "架线", "定额系数调整");
        Coefficients().ClickHeader(0);
        ShowTab("材机列表");
        EXPECT_FALSE(Resources().IsEditable(0, "消耗量"));
        Press("Delete");
        EXPECT_EQ(SavedBytes(), before);
    }
}

TEST_F(RecordAttributes, AConductorsTypeAndReelChangeTogether)
{
    OpenChanged(Sample::kLine, [](IBillProject& project) {
        auto& wire = Find<IWastMatNode>(project, "架线工程", "ZX01");
        wire.Set(W::TransportType, u"其他");
        // A loss rate of 9 is planted so that the later check for less than 9 shows that the new
        // transport type brought its own rate along.
        wire.Set(W::LossRate, 9);
    });
    const auto before = SavedBytes();
    const auto& wire = Focus<IWastMatNode>("架线工程", "ZX01");
    ExpectDialog("线材信息设置", [this, &wire](UiWindow dialog) {
        // A value that is no number is refused, not read as the 1 that it begins with.
        UiList::In(dialog, "值").Type("线重(kg/m)", "值", "1,5");
        EXPECT_EQ(LastMessage(), (Message{"线材信息设置", "“1,5”不是数字，请重新输入。"}));
        EXPECT_EQ(UiList::In(dialog, "值").Cell("线重(kg/m)", "值"), wire.GetProperty(u"lineweight"));
        UiList::In(dialog, "值").Type("线重(kg/m)", "值", "0.922");
        UiList::In(dialog, "值").Type("制造长度(m/捆)", "值", "2000");
        dialog.ClickButton("确定");
    });
    BasicData().Choose("运输类型", BasicData().ValueOf("运输类型"), "导线");
    EXPECT_EQ(wire.GetTransportType(), u"导线");
    EXPECT_LT(wire.GetLossRate(), 9);
    // The weight follows from the two figures in the dialog: 0.922 kg/m times 2000 m is 1844. With
    // a reel length of 250 m it becomes 230.5, which also moves the wire to another 每件重.
    EXPECT_EQ(Value("重量"), u"1844");
    const CString weightClass = Value("每件重");
    EXPECT_FALSE(weightClass.IsEmpty());

    TypeValue("制造长度", "250");
    EXPECT_EQ(wire.GetWeight(), 230.5);
    EXPECT_NE(Value("每件重"), weightClass);
    TypeValue("截面积", "314.159");
    EXPECT_EQ(Value("截面积"), u"314.16");
    EXPECT_GT(wire.GetDouble(W::OuterRadius), 0);
    // The transport type together with everything from its dialog is one step, the reel length the
    // second and the cross-section the third.
    UndoSteps(3);
    EXPECT_EQ(SavedBytes(), before);

    const auto& damper = Focus<IWastEquipNode>("附件安装工程", "SB501");
    // The tick comes first: it marks the equipment as wire, and the line weight is typed after
    // that.
    ClickValue("线材设备");
    TypeValue("线重", "1.5");
    EXPECT_EQ(damper.GetDouble(W::LineWeight), 1.5);
}

TEST_F(RecordAttributes, WhereTheUnitPriceHoldsOnlyEquipmentCanBeEdited)
{
    const auto editable = [&](const CString& code) {
        // EstimateRow is used because the codes passed in belong to different kinds of record,
        // quotas as well as equipment.
        Focus<EstimateRow>("主控通信楼", code);
        return BasicData().IsEditable("数量", BasicData().ValueOf("数量"));
    };
    OpenSample(Sample::kCheckPhase);
    EXPECT_FALSE(editable("YX7-7"));
    EXPECT_TRUE(editable("SB401"));
    // A record under BJ0606 is open to edits although the project is in its check phase. Its code
    // is read from the model, so the test does not depend on which record comes first there.
    EXPECT_TRUE(editable(Find<IItemBillNode>(Project(), "主控通信楼", "BJ0606").GetWastages().GetAt(0)->GetCode()));

    // The same split between quota and equipment must come from the project option alone, in a
    // sample that is not in the check phase.
    OpenChanged(Sample::kSubstation, [](IBillProject& project) {
        project.GetOption().SetProjectInfo(ProjectInfoEnum::FixedUnitPrices, kYes);
    });
    EXPECT_FALSE(editable("YX7-7"));
    EXPECT_TRUE(editable("SB401"));
}

TEST_F(RecordAttributes, TheGreenButtonFoldsThePaneAwayAndBack)
{
    OpenSample(Sample::kSubstation);
    Focus("主控通信楼", "YX1-2");
    const UiList basicData = BasicData();
    const os::Rect bounds = basicData->GetBounds();
    const UiWindow splitter = *List()->GetParent();
    const int middle = splitter->GetBounds().Width() / 2;
    // The list's lower edge is read at each click because the bar moves with it, while the middle
    // stays put. The point two pixels below that edge lies on the button.
    const auto clickButton = [&] { splitter.Click({middle, List()->GetBounds().bottom + 2}); };
    // The arrow on the green button shows where the bar goes next: its upper edge is wide when it points down.
    const auto arrowPointsDown = [&] {
        const os::Image picture = splitter.Screenshot();
        // The screenshot may have more pixels than the window has units. With a picture twice as
        // wide as the client area the scale is 2, and both coordinates of the sampled pixel are
        // doubled.
        const int scale = picture.GetSize().width / splitter->GetClientRect().Width();
        return picture.GetPixel({(middle - 8) * scale, List()->GetBounds().bottom * scale}) == os::Rgb(62, 114, 30);
    };
    const int listHeight = List()->GetBounds().Height();
    EXPECT_TRUE(arrowPointsDown());
    clickButton();
    // Folded away, the pane gives at least its whole height to the list. After the second click
    // its bounds must be exactly those taken at the start.
    EXPECT_GE(List()->GetBounds().Height(), listHeight + bounds.Height());
    EXPECT_FALSE(arrowPointsDown());
    clickButton();
    EXPECT_TRUE(arrowPointsDown());
    EXPECT_EQ(basicData->GetBounds(), bounds);
    EXPECT_EQ(basicData.Row(0), (Texts{"编码", "YX1-2", "名称", "人工挖土方", "单位", "m3"}));
    EXPECT_FALSE(CanUndo());
}

TEST_F(RecordAttributes, FormulaLinesAddUpToTheQuantityOfTheirOwnRecord)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const auto& digging = Focus("主控通信楼", "YX1-2", "计算式");
    EXPECT_EQ(Formula().Column("表达式"), Texts{"20"});
    Formula().Type(0, "表达式", "１２＋３");
    Formula().Type(1, "表达式", "2*2");
    Formula().Click(1, "扣减");
    // The first line gives 12+3 = 15, the second 2*2 = 4, and 扣减 turns the second into a
    // deduction, so the quantity is 15 - 4 = 11.
    EXPECT_EQ(digging.GetQuantity(), 11);
    EXPECT_EQ(digging.GetProperty(u"AEF"), u"计算式");

    Formula().Type(2, "表达式", "1/0");
    EXPECT_EQ(LastMessage().title, u"公式编辑错误");
    // Two typed lines and one tick make three steps; the refused 1/0 adds none.
    EXPECT_EQ(Steps(), 3u);

    Formula().Click(0, "序号");
    Press("Insert");
    // Insert puts the blank line directly behind the focused one, so the 4 moves from the second
    // place to the third. Deleting it there leaves 15 as the quantity.
    EXPECT_EQ(Formula().Column("结果"), (Texts{"15", "0", "4", "0"}));
    Formula().Click(2, "序号");
    Press("Delete");
    EXPECT_EQ(Formula().Column("序号"), (Texts{"1", "2", "3"}));
    EXPECT_EQ(digging.GetQuantity(), 15);

    // The focus moves to another record before undoing. The five steps must go back on YX1-2,
    // while the tab keeps showing the formula of YX1-3.
    Focus("主控通信楼", "YX1-3");
    UndoSteps(5);
    EXPECT_EQ(Formula().Column("表达式"), Texts{"10*5"});
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RecordAttributes, TheHardwareCalculatorFillsTheFocusedLine)
{
    OpenSample(Sample::kSubstation);
    const auto& bolts = Focus<IWastMatNode>("1号主变基础", "ZC08", "计算式");
    ExpectDialog("五金计算", [&](UiWindow dialog) {
        dialog.ClickButton("确定");
        // With its fields still empty the dialog refuses and stays open, so it can be filled in
        // and confirmed a second time.
        EXPECT_EQ(LastMessage().title, u"五金计算");
        dialog.Field("直径或边宽(mm)").Fill("20");
        dialog.Field("长度(m)").Fill("2");
        dialog.Field("件数").Fill("500");
        dialog.ClickButton("确定");
    });
    ChooseAt(Formula(), 0, "五金计算");
    // Round steel of 20 mm weighs about 2.466 kg per metre. 500 pieces of 2 m are 1000 m, which
    // makes 2466 kg, or 2.466 t.
    EXPECT_EQ(bolts.GetQuantity(), 2.466);
    EXPECT_EQ(Formula().RowCount(), 2);
}

TEST_F(RecordAttributes, AMaterialsFormulaMayNameItsQuotasQuantity)
{
    OpenChanged(Sample::kSubstation,
                [](IBillProject& project) { Find(project, "1号主变基础", "YX4-4").SetText(W::Formula, "10"); });
    const auto before = SavedBytes();
    const auto& bolts = Focus<IWastMatNode>("1号主变基础", "ZC08", "计算式");
    for (const char* button : {"取消", "确定"}) {
        // In the second pass this shows that 取消 dropped the formula typed in the first pass.
        EXPECT_EQ(SavedBytes(), before);
        ExpectDialog("修改计算式", [&](UiWindow dialog) {
            const UiList lines = UiList::In(dialog, "计算表达式");
            lines.Type(0, "计算表达式", "数量*1.02");
            EXPECT_EQ(lines.Column("结果"), (Texts{"10.2", ""}));
            dialog.ClickButton(button);
        });
        List().Click("ZC08", "类型");
        View<IEditorCommand>().ExecuteCommand(CommandId::EditFormula);
    }
    EXPECT_EQ(bolts.GetQuantity(), 10.2);
    EXPECT_EQ(Formula().Cell(0, "表达式"), u"数量*1.02");
    List().Type("YX4-4", "数量", "20");
    List().Click("ZC08", "类型");
    // 数量 stands for the quantity of the quota above the material: 10*1.02 gives 10.2, and 20 gives
    // 20.4. The material follows within the step that changed the quota, so two undos restore
    // everything.
    EXPECT_EQ(Formula().Cell(0, "结果"), u"20.4");
    UndoSteps(2);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RecordAttributes, AnAnnotationIsStoredOnceOnTheRecordThatItWasTypedFor)
{
    OpenSample(Sample::kSubstation);
    const auto& digging = Focus("主控通信楼", "YX1-2", "批注");
    Type("按图纸复核");
    const auto& next = Focus("主控通信楼", "YX1-3");
    EXPECT_EQ(digging.GetAnnotation(), u"按图纸复核");
    EXPECT_EQ(next.GetAnnotation(), u"");
    EXPECT_TRUE(List().Window()->HasFocus());

    Focus("主控通信楼", "YX1-2");
    const UiWindow box = MainWindow().Find<os::MultiLineEdit>();
    box.Click();
    Type(" ");
    List().Click("YX1-2", "类型");
    box.Click();
    Press("Ctrl+A");
    Press("Delete");
    List().Click("YX1-2", "类型");
    // The two steps are the first text and its removal. The visit that added just a blank makes no
    // step, so a single undo brings the text back.
    EXPECT_EQ(Steps(), 2u);
    Undo();
    EXPECT_EQ(box.Text(), u"按图纸复核");
}

TEST_F(RecordAttributes, ResourceCellsFollowTheRulesOfSplitAndReadyMixedConcrete)
{
    OpenChanged(Sample::kSubstation, [](IBillProject& project) {
        const IWastRatRcjRecord& concrete = *Find(project, "1号主变基础", "YX4-4").GetResources().GetAt(2);
        // Gives one ingredient another supplier than its siblings. The last part of the test needs
        // this mixture, for which ready-mixed concrete is refused.
        concrete.GetSplitRecords().GetAt(0)->Set(WastRcjEnum::Supplier, OfferTypeEnum::Owner);
    });
    const auto before = SavedBytes();
    const auto& footing = Focus("主控通信楼", "YX4-2", "材机列表");
    const double price = footing.GetBasePrice();
    Resources().Type("C0501", "名称", " ");
    EXPECT_EQ(LastMessage(), (Message{"修改名称", "消耗量名称不能为空！"}));
    Resources().Type("C0501", "市场价", "46");
    EXPECT_NEAR(footing.GetBasePrice(), price + 5.2, 0.011);

    // While the concrete is made up of ingredients its price cannot be typed. Ticking 商品混凝土 turns
    // this round: the price opens and the consumption of the ingredients closes.
    EXPECT_FALSE(Resources().IsEditable("C0903", "市场价"));
    Resources().Expand("C0903");
    Resources().Type("C0202", "消耗量", "0.4");
    EXPECT_TRUE(Resources().HasRow("C0202"));
    Resources().Click("C0903", "商品混凝土");
    EXPECT_TRUE(Resources().IsEditable("C0903", "市场价"));
    EXPECT_FALSE(Resources().IsEditable("C0202", "消耗量"));
    Resources().Click("C0903", "暂估价");
    const CString log =
        CString::FromUtf8(trelvo::commkit::CFileToolkit::ReadFile(rcp::application::ProjectLogRecord::LogFilePath()))
            .Trimmed();
    EXPECT_TRUE(
        log.Contains(CString::Format(u"消耗性材料暂估价\t材料名称=%s\t单位=m3", Resources().Cell("C0903", "名称"))))
        << log;
    EXPECT_TRUE(log.EndsWith(u"\t供货方=乙供\t拆分=否")) << log;
    Resources().Click("C0903", "商品混凝土");
    EXPECT_EQ(LastMessage().text, u"暂估价属性已修改，不能修改商品混凝土属性！");

    // The first three deletions go through and the fourth is refused, since a split material must
    // keep at least one ingredient.
    for (const char* code : {"C0202", "C0301", "C0303", "C0308"}) {
        Resources().Click(code, "编码");
        Press("Delete");
    }
    EXPECT_EQ(LastMessage(), (Message{"删除材料", "拆分材料下不允许删除所有子材料！"}));
    ChooseAt(Resources(), "C0501", "删除");
    EXPECT_EQ(Resources().Selected("编码"), Texts{"C0101"});
    Undo();
    EXPECT_EQ(Resources().Selected("编码"), Texts{"C0501"});
    // The seven steps are the price of C0501, the consumption of C0202, the two ticks on C0903 and
    // three deletions. Removing C0501 was already undone above.
    UndoSteps(7);
    EXPECT_EQ(SavedBytes(), before);

    Focus("1号主变基础", "YX4-4");
    Resources().Click("C0904", "商品混凝土");
    EXPECT_EQ(LastMessage().text, u"当前材料下存在不同供货方的拆分材料，不可选为商品混凝土。");
    EXPECT_FALSE(CanUndo());
}

TEST_F(RecordAttributes, ThePickerReplacesALineAndGoesBackToTheList)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const auto& wall = Focus("主控通信楼", "YX3-2", "材机列表");
    const double price = wall.GetBasePrice();
    ChooseAt(Resources(), "普通硅酸盐水泥 32.5", "添加");
    // Choosing 替换 after 添加 switches the open picker from inserting to replacing. It closes itself
    // after one replacement, whereas the inserting picker stays open for more.
    ChooseAt(Resources(), "普通硅酸盐水泥 32.5", "替换");
    EXPECT_TRUE(MainWindow().Shows("替换人材机"));
    Picker().DoubleClick("C0202");
    EXPECT_FALSE(MainWindow().Shows("替换人材机"));
    EXPECT_EQ(Resources().Selected("名称"), Texts{"普通硅酸盐水泥 42.5"});
    // The line consumes 0.012, and the cement's price goes from 365 to 428, so the quota rises by
    // 0.012 * 63 = 0.756. The tolerance leaves room for rounding to two decimals.
    EXPECT_NEAR(wall.GetBasePrice(), price + 0.012 * (428 - 365), 0.011);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Resources().Selected("名称"), Texts{"普通硅酸盐水泥 32.5"});

    List().Click("YX3-2", "类型");
    const int records = wall.GetList()->GetCount();
    Press("F3");
    Type("YX7-6");
    Press("Enter");
    EXPECT_EQ(wall.GetList()->GetCount(), records + 1);
}

TEST_F(RecordAttributes, ThePickerInsertsBehindTheFocusedLineOfAQuotaThatMayBeEdited)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    const CString otherPage = Tabs().at(1);
    const auto& footing = Focus("主控通信楼", "YX4-2", "材机列表");
    Resources().Expand("C0903");
    ChooseAt(Resources(), "C0202", "添加");
    EXPECT_TRUE(MainWindow().Shows("插入人材机"));
    Picker().DoubleClick("C0203");
    // With an ingredient in focus the new line becomes its sibling: C0202 is at 0 inside the
    // concrete, so C0203 lands at 1. With the top-level line R01 in focus, C0201 goes to index 1
    // of the quota itself.
    EXPECT_EQ(footing.GetResources().GetAt(2)->GetSplitRecords().GetAt(1)->GetCode(), u"C0203");
    Resources().Click("R01", "编码");
    Picker().DoubleClick("C0201");
    EXPECT_EQ(footing.GetResources().GetAt(1)->GetCode(), u"C0201");
    EXPECT_EQ(Resources().Selected("编码"), Texts{"C0201"});

    for (const char* lockedOrNoQuota : {"YX4-3", "BJ0501"}) {
        Focus<EstimateRow>("配电装置室", lockedOrNoQuota);
        Picker().DoubleClick("C0201");
    }
    // The double clicks on the locked quota and on the bill must have done nothing, so the two
    // earlier insertions are still the only steps.
    EXPECT_EQ(Steps(), 2u);
    ShowTab(otherPage);
    EXPECT_FALSE(MainWindow().Shows("插入人材机"));
    ShowTab(Tabs().front());
    UndoSteps(2);
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RecordAttributes, AnUnpricedConsumptionCarriesItsMainMaterialAlong)
{
    OpenSample(Sample::kSubstation);
    const auto before = SavedBytes();
    Focus("1号主变基础", "YX4-4", "未计价材料列表");
    Resources().Type("ZC08", "消耗量", "0.5");
    // The consumption typed in the tab changes the quantity of the material's own record in the
    // list. Both belong to one step, as the single undo shows.
    EXPECT_EQ(Find<IWastMatNode>(Project(), "1号主变基础", "ZC08").GetQuantity(), 21);
    EXPECT_EQ(Resources().Selected("编码"), Texts{"ZC08"});
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(RecordAttributes, TickedCoefficientsCombineInOrderAndTheHeaderTicksTheRest)
{
    OpenChanged(Sample::kSubstation, [](IBillProject& project) {
        IRatAdjustXsItem& item = Find(project, "主控通信楼", "YX4-2").GetAdjustments().Add();
        item.Set(RatAdjustXsEnum::Type, kAddingAdjustment);
        item.Set(RatAdjustXsEnum::Machine, u"110%");
    });
    const auto& footing = Focus("主控通信楼", "YX4-2", "定额系数调整");
    const double labour = footing.GetLabourCost();
    const CString combined = u"综合定额调整系数";
    Coefficients().Click(0, 0);
    Coefficients().Click(1, 0);
    EXPECT_EQ(Coefficients().Cell(combined, "人工"), u"1.32");
    EXPECT_NEAR(footing.GetLabourCost(), labour * 1.32, 0.02);
    EXPECT_FALSE(Coefficients().IsEditable(combined, "人工"));
    Coefficients().Type(1, "人工", "1.05*n");
    EXPECT_EQ(LastMessage(), (Message{"定额系数调整", "第 2 行 人工系数 表达式出错,错误原因:表达式不能存在变量。"}));

    const auto before = SavedBytes();
    Coefficients().ClickHeader(0);
    // The header ticks the added fourth line but leaves the third alone. The last cell is empty
    // because the combined row has no tick. The added line's 110% appears as 1.1 in the combined
    // machine factor.
    EXPECT_EQ(Coefficients().Column(0), (Texts{"1", "1", "0", "1", ""}));
    EXPECT_EQ(Coefficients().Cell(combined, "机械"), u"1.1");
    Coefficients().ClickHeader(0);
    EXPECT_EQ(footing.GetLabourCost(), labour);
    // Each header click is one step however many lines it changes, so two undos return to the two
    // lines ticked by hand.
    UndoSteps(2);
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Coefficients().Column(0), (Texts{"1", "1", "0", "0", ""}));

    Focus("1号主变基础", "YX4-4");
    Coefficients().Click("预留螺栓孔n组", 0);
    EXPECT_EQ(LastMessage().title, u"定额系数调整");
    EXPECT_EQ(Steps(), 2u);
}

} // namespace
