// The dialogs for transport, terrain, precision, scaffolding and pumped concrete.
#include "platform/foundation/files.h"
#include "platform/model/groupware.h"
#include "platform/toolkit/workbench/project_log.h"
#include "support/small_project_journey.h"

using namespace VrQdProjectLib;
using Texts = UiList::Texts;
using Script = std::function<void(UiWindow)>;

namespace {

// Each setting is edited the way a user would do it: a script is queued for a dialog, a menu
// choice opens it, and the script fills in and closes it. The tests then look past the dialog, at
// the options, the material records, the project total and the saved bytes. A snapshot from
// SavedBytes taken before the change is compared after Undo or a cancelled dialog, so it has to be
// taken once the project is open and before the dialog is. The small project is prepared through
// the built pointers and becomes visible to the window only with Open or OpenProject.
class ProjectSettings : public SmallProjectJourney {
protected:
    void In(const std::vector<CString>& menu, const CString& title, const Script& script)
    {
        // The script has to be queued before the menu is chosen, since the choice opens the dialog
        // that the script answers.
        ExpectDialog(title, script);
        ChooseMenu(menu);
    }
    void InTransport(const Script& script) { In({"统计", "统计用运输设置"}, "设置运输", script); }
    void InTerrain(const Script& script) { In({"统计", "统计用地形比例"}, "设置综合地形比例", script); }
    void InPrecision(const Script& script) { In({"设置", "工程量精度"}, "设置工程量精度", script); }
    void InScaffolding(const Script& script) { In({"设置", "设置脚手架参数"}, "脚手架参数设置", script); }

    IBillOption& Option() const { return Project().GetOption(); }
    CString Transport(const CString& type, std::u16string_view field) const
    {
        // The found record is used without a check, so the type must exist; a test that expects a
        // type to be gone asks FindRecord itself.
        return Option().GetTrafficSetManager().FindRecord(type)->GetText(field);
    }
};

TEST_F(ProjectSettings, BatchTransportSettingsSpareTheValuesThatDiffer)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    InTransport([&](UiWindow dialog) {
        const UiList types = UiList::In(dialog, "运输类型");
        // Nothing has been edited and no row clicked yet, so neither confirming nor deleting is
        // offered. After the click on 塔材 the delete tool does react, but refuses because the type
        // is in use.
        EXPECT_FALSE(dialog.Button("确定").IsEnabled());
        EXPECT_FALSE(dialog.Tool("删除").enabled);
        types.Click("塔材", "运输类别");
        dialog.ClickTool("删除");
        EXPECT_EQ(LastMessage(), (Message{"删除记录", "此运输类型已被使用，不允许删除！"}));

        // A dialog opened from within a dialog follows the same order: its script is queued first,
        // and the tool further down opens it.
        ExpectDialog("运输批量设置", [&](UiWindow batch) {
            // The types disagree about this distance (砂 has 0.3, 水泥 0.5), so the box opens empty.
            // It is left empty on purpose: the checks after the dialog expect both values
            // unchanged.
            EXPECT_EQ(batch.Field("人力运距").Text(), "");
            batch.Field("平地").Fill("60");
            // 60 + 40.01 = 100.01 is just over the whole and is refused; with 40 the sum is
            // exactly 100 and passes.
            batch.Field("丘陵").Fill("40.01");
            batch.ClickButton("确定");
            EXPECT_EQ(LastMessage(), (Message{"运输批量设置", "设置的比例系数之和大于100，请重新设置！"}));
            batch.Field("丘陵").Fill("40");
            // The upper bound is tested from both sides: 101 is refused, 100 is taken. The batch
            // dialog stays open after a refusal, so the same boxes can be corrected.
            batch.Field("汽车运量").Fill("101");
            batch.ClickButton("确定");
            EXPECT_EQ(LastMessage(), (Message{"运输批量设置", "请输入0~100之间的数字！"}));
            batch.Field("汽车运量").Fill("100");
            batch.Field("汽车运距").Fill("12.5");
            batch.ClickButton("确定");
        });
        dialog.ClickTool("批量设置");
        dialog.ClickButton("确定");
    });
    // The one distance that was filled in reaches every type, while the blank one above changed
    // none.
    for (const ITrafficSetRecord* type : Option().GetTrafficSetManager())
        EXPECT_EQ(type->GetDouble(TrafficSetEnum::TruckDistance), 12.5);
    EXPECT_EQ(Transport("砂", u"人力运距"), "0.3");
    EXPECT_EQ(Transport("水泥", u"人力运距"), "0.5");
    EXPECT_EQ(Option().GetTrafficSetManager().GetTerrainRatios().GetText(XlDxRateSetEnum::Hills), "40");
    // A single Undo must take back the distances of the types and the terrain ratios together, as
    // both were confirmed in one dialog.
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ProjectSettings, MaterialsFollowTheirRenamedTransportTypesAndCancelKeepsNothing)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    // The same edits run twice, first cancelled and then confirmed, so the second run also shows
    // that the first left nothing behind.
    const auto edit = [&](UiWindow dialog) {
        const UiList types = UiList::In(dialog, "运输类型");
        // The rows are held by index because their names change during the edit; looked up by
        // name, 塔材 would mean another row after the swap.
        const int tower = types.RowIndex("塔材"), wire = types.RowIndex("导线");
        EXPECT_FALSE(types.IsEditable("水泥", "运输类型"));
        // Naming the row 导线 while another row has that name brings the duplicate warning. The swap
        // therefore goes through a third name: 塔材 becomes 甲, 导线 becomes 塔材, and 甲 becomes 导线.
        types.Type(tower, "运输类型", "导线");
        EXPECT_EQ(LastMessage().text, "运输类型存在重复，将会导致统计工地运输存在错误，请修改为不同值！");
        types.Type(tower, "人力运量", "100.00001");
        EXPECT_EQ(LastMessage(), (Message{"运输设置", "请输入0~100之间的数字！"}));
        // The value has more digits than are kept: 1.23456 is stored as 1.235.
        types.Type(tower, "人力运距", "1.23456");
        types.Type(tower, "运输类型", "甲");
        types.Type(wire, "运输类型", "塔材");
        types.Type(tower, "运输类型", "导线");
        // Unlike 塔材 in the test above, this type can be deleted; its record must be gone after the
        // dialog is confirmed.
        types.Click("海底光缆", "运输类别");
        dialog.ClickTool("删除");
        dialog.ClickTool("增加");
        dialog.ClickTool("增加");
        // Two additions in a row must not share a name, so the second one, which is left selected,
        // carries a number.
        EXPECT_EQ(types.Selected("运输类型"), Texts{"新运输类型2"});
    };
    InTransport([&](UiWindow dialog) {
        edit(dialog);
        dialog.ClickButton("取消");
    });
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());

    InTransport([&](UiWindow dialog) {
        edit(dialog);
        dialog.ClickButton("确定");
    });
    // The materials must end up swapped as well. Applying the two renames one after the other by
    // name would give both materials the same type: 塔材 to 导线, and then every 导线 to 塔材.
    EXPECT_EQ(Find<IWastNode>("角钢塔材").GetTransportType(), "导线");
    EXPECT_EQ(Find<IWastNode>("钢芯铝绞线").GetTransportType(), "塔材");
    // The purchase list holds transport types of its own, which have to follow the rename too.
    EXPECT_EQ(Project().GetMatAndEquipManager().GetAt(0)->GetTransportType(), "导线");
    EXPECT_EQ(Transport("导线", u"人力运距"), "1.235");
    EXPECT_FALSE(Option().GetTrafficSetManager().FindRecord("海底光缆"));
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ProjectSettings, UpdatingTheLossRatesGoesByTheTerrainAndEndsTheHistory)
{
    OpenSample(Sample::kLine);
    InTransport([&](UiWindow dialog) {
        ExpectDialog("运输批量设置", [&](UiWindow batch) {
            // 20 + 50 = 70 is accepted here: this batch dialog refuses a sum above 100 but does
            // not ask for a full 100.
            batch.Field("平地").Fill("20");
            batch.Field("山地").Fill("50");
            batch.ClickButton("确定");
        });
        dialog.ClickTool("批量设置");
        dialog.Check("更新整个工程损耗率（更新整个工程损耗率之后不支持撤销操作）");
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(Find<IWastNode>("钢芯铝绞线").GetLossRate(), 0.5);
    // Updating the loss rates cannot be undone, as the label of the check box says, so no undo
    // step may be left, not even for the ratios confirmed with it.
    EXPECT_FALSE(CanUndo());
}

TEST_F(ProjectSettings, TerrainRatiosAloneCanBeConfirmedAndACablewayIsPointedOut)
{
    SetInfo(ProjectInfoEnum::Speciality, KeyOf(bpBillSpeTypeEnum::Line));
    SetInfo(ProjectInfoEnum::Style, KeyOf(bpBillPrjStyleEnum::CableLine));
    Build::Layer(*built.project, bpBillItemTypeEnum::Line, "线路");
    // The cableway is what makes the dialog ask a question when a type is added.
    built.project->GetLineCharacter().Add().Set(LineSegmentEnum::Cableway, true);
    OpenProject(*built.project);
    In({"设置", "运输设置"}, "设置运输", [&](UiWindow dialog) {
        // The answer is queued before the click that raises the question. Cancelling it must leave
        // the list without a row.
        WillAnswer(os::Answer::Cancel);
        dialog.ClickTool("增加");
        EXPECT_EQ(LastMessage().title, "索道运输设置");
        EXPECT_EQ(UiList::In(dialog, "运输类型").RowCount(), 0);
        ExpectDialog("运输批量设置", [&](UiWindow batch) {
            batch.Field("平地").Fill("100");
            batch.ClickButton("确定");
        });
        dialog.ClickTool("批量设置");
        // The list of types is still empty here, so the terrain ratios are the only change, and
        // that has to be enough to confirm.
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(Option().GetTrafficSetManager().GetTerrainRatios().GetText(XlDxRateSetEnum::Plain), "100");
}

TEST_F(ProjectSettings, TerrainRatiosStayWithinTheWholeAndChangeTheCost)
{
    OpenSample(Sample::kLine);
    const auto before = SavedBytes();
    const double total = Project().GetTotal();
    // The entry is reached through 统计 in this project, so looking for it under 设置 must fail. The
    // two Esc presses clear what the failed choice may have left open before the next menu is
    // used.
    EXPECT_THROW(ChooseMenu({"设置", "综合地形比例"}), std::exception);
    Press("Esc");
    Press("Esc");
    // The cancelled pass comes first: the second pass expects 0 in the hills cell again, which
    // holds only if the first one stored nothing.
    for (const char* button : {"取消", "确定"}) {
        InTerrain([&](UiWindow dialog) {
            const UiList rows = UiList::In(dialog, "定额项目");
            EXPECT_EQ(rows.Cell("基础工程", "丘陵比例"), "0");
            rows.Type("基础工程", "丘陵比例", "60");
            // 60 + 50 = 110 is refused for the sum and -1 for the range; 60 + 40 = 100 fits
            // exactly.
            rows.Type("基础工程", "山地比例", "50");
            EXPECT_EQ(LastMessage(), (Message{"综合地形比例设置", "地形比例总和大于100，请重新修改！"}));
            rows.Type("基础工程", "山地比例", "-1");
            EXPECT_EQ(LastMessage().text, "请输入0~100之间的数字！");
            rows.Type("基础工程", "山地比例", "40");
            EXPECT_EQ(rows.Cell("基础工程", "综合增加系数"), "14");
            dialog.ClickButton(button);
        });
    }
    EXPECT_GT(Project().GetTotal(), total);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Project().GetTotal(), total);
    // One Undo empties the history, so the cancelled pass did not add a step of its own.
    EXPECT_FALSE(CanUndo());
}

TEST_F(ProjectSettings, BatchTerrainRatiosNeedANumberInEveryBox)
{
    OpenSample(Sample::kLine);
    InTerrain([&](UiWindow dialog) {
        ExpectDialog("地形比例批量设置", [&](UiWindow batch) {
            EXPECT_EQ(batch.Field("丘陵").Text(), "");
            EXPECT_EQ(batch.Field("平地").Text(), "");
            // With the boxes still blank the dialog refuses to confirm, though no sum is exceeded.
            batch.ClickButton("确定");
            EXPECT_EQ(LastMessage(), (Message{"地形比例批量设置", "设置的系数不符合要求，请重新设置！"}));
            batch.Field("丘陵").Fill("70");
            // The plain box takes the rest by itself: 100 - 70 = 30.
            EXPECT_EQ(batch.Field("平地").Text(), "30");
            // Hills and desert alone make 70 + 30.0001 = 100.0001, which is refused. With 30.00005
            // the excess is half as large and is let through, so the limit tolerates a tiny
            // difference; the list then shows 30 in its five rows.
            batch.Field("沙漠").Fill("30.0001");
            batch.ClickButton("确定");
            EXPECT_EQ(LastMessage().text, "设置的比例系数之和大于100，请重新设置！");
            batch.Field("沙漠").Fill("30.00005");
            batch.ClickButton("确定");
        });
        dialog.ClickButton("批量设置地形比例");
        EXPECT_EQ(UiList::In(dialog, "定额项目").Column("沙漠比例"), Texts(5, "30"));
        dialog.ClickButton("确定");
    });
    EXPECT_TRUE(CanUndo());
}

TEST_F(ProjectSettings, PrecisionByUnitRoundsQuantitiesAndIsLogged)
{
    built.formwork->Set(WastageEditEnum::Unit, u"m3");
    // The formula has four decimals, so that cutting the unit m3 to two has a visible effect:
    // 1.2346 becomes 1.23, and the total falls with it.
    built.formwork->Set(WastageEditEnum::Formula, u"1.2346");
    Open();
    const auto before = SavedBytes();
    const double total = Project().GetTotal();
    InPrecision([&](UiWindow dialog) {
        // Units can be added only under the second method, and choosing that method shuts the
        // field for the quota digits of the first.
        EXPECT_FALSE(dialog.Button("添加").IsEnabled());
        dialog.Check("方法二 按单位控制");
        EXPECT_FALSE(dialog.Field("定额数量精度").IsEnabled());
        const UiList units = UiList::In(dialog, "计量单位");
        units.Choose("m3", "定额数量精度", "2位小数");
        units.Choose("t", "主材数量精度", "6位小数");
        // Only the main material digits of t were chosen, yet its loss column has to read six as
        // well.
        EXPECT_EQ(units.Cell("t", "损耗量精度"), "6位小数");
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(List().Cell("基础模板", "数量"), "1.23");
    EXPECT_LT(Project().GetTotal(), total);
    // The log is read back from its file, which shows that the change was written out and not
    // merely kept in memory.
    const CString log =
        CString::FromUtf8(trelvo::commkit::CFileToolkit::ReadFile(rcp::application::ProjectLogRecord::LogFilePath()));
    EXPECT_TRUE(log.Contains(u"工程量精度设置"));
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Project().GetTotal(), total);
}

TEST_F(ProjectSettings, UnitsAreAddedAndDeletedButTheOtherUnitsStay)
{
    SetInfo(ProjectInfoEnum::PrecisionByUnit);
    Open();
    const auto before = SavedBytes();
    InPrecision([&](UiWindow dialog) {
        const UiList units = UiList::In(dialog, "计量单位");
        EXPECT_FALSE(units.IsEditable("其他未列单位", "计量单位"));
        units.Click("个", "计量单位");
        EXPECT_TRUE(dialog.Button("删除").IsEnabled());
        // Deleting depends on the selected row: the one below 个 may not be deleted, and going back
        // up enables the button again.
        Press("Down");
        EXPECT_FALSE(dialog.Button("删除").IsEnabled());
        Press("Up");
        dialog.ClickButton("删除");
        EXPECT_FALSE(units.HasRow("个"));
        dialog.ClickButton("添加");
        // The blanks around the name do not make it a new unit: " t " counts as the existing t.
        units.Type("新单位", "计量单位", " t ");
        dialog.ClickButton("确定");
        EXPECT_EQ(LastMessage(), (Message{"工程量精度设置", "计量单位名称不能重复！"}));
        // The refused confirmation leaves the dialog open. Closing it drops the deletion of 个
        // along with the new row, so the bytes stay as they were.
        dialog.Close();
    });
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(ProjectSettings, TheDigitsOfTotalsAndOfTheWholeProjectAreOneUndoStep)
{
    Open();
    const auto totalDigits = [](const UiWindow& dialog) {
        // The list of the totals stands on its own tab, which has to be opened before the list is
        // looked up.
        dialog.ClickTab("合价列精度");
        return UiList::In(dialog, "精度设置");
    };
    // The dialog is opened anew and cancelled, so the values come from the project and not from an
    // edit still in progress.
    const auto expectShown = [&](const CString& quota, const CString& total) {
        InPrecision([&](UiWindow dialog) {
            EXPECT_EQ(dialog.Field("定额数量精度").Text(), quota);
            EXPECT_EQ(totalDigits(dialog).Cell("合价", "精度设置"), total);
            dialog.ClickButton("取消");
        });
    };
    expectShown("4位小数", "2位小数");
    // Opening and cancelling the dialog must not mark the project as modified.
    EXPECT_FALSE(Project().IsModified());

    InPrecision([&](UiWindow dialog) {
        dialog.Field("定额数量精度").Choose("1位小数");
        totalDigits(dialog).Choose("合价", "精度设置", "整数");
        dialog.ClickButton("确定");
    });
    // Without decimals the total goes from 11975.40 to 11975. The single Undo below has to bring
    // back the digits of both tabs.
    EXPECT_EQ(Project().GetTotal(), 11975);
    expectShown("1位小数", "整数");
    Undo();
    EXPECT_EQ(Project().GetTotal(), 11975.40);
    expectShown("4位小数", "2位小数");
}

TEST_F(ProjectSettings, ASettlementCanOnlyLookAtThem)
{
    OpenSample(Sample::kSettlement);
    // The dialogs still open for a settlement, but their controls are shut, on both tabs here and
    // in the transport dialog below.
    InPrecision([&](UiWindow dialog) {
        EXPECT_FALSE(dialog.Button("方法二 按单位控制").IsEnabled());
        EXPECT_FALSE(dialog.Field("清单工程量精度").IsEnabled());
        EXPECT_FALSE(UiList::In(dialog, "计量单位").IsEditable(0, "定额数量精度"));
        dialog.ClickTab("合价列精度");
        EXPECT_FALSE(UiList::In(dialog, "精度设置").IsEditable(0, "精度设置"));
        dialog.ClickButton("取消");
    });
    In({"设置", "运输设置"}, "设置运输", [&](UiWindow dialog) {
        EXPECT_FALSE(dialog.Tool("增加").enabled);
        EXPECT_FALSE(UiList::In(dialog, "运输类型").IsEditable("钢材", "人力运距"));
        dialog.ClickButton("取消");
    });
}

// Its template is narrower, for small screens; on a large one no column stands cut at the list's edge.
TEST_F(ProjectSettings, TheTransportTypesShowEveryColumnWhereTheScreenHasTheRoom)
{
    Open();
    In({"设置", "运输设置"}, "设置运输", [&](UiWindow dialog) {
        const auto& list = UiList::In(dialog, "运输类型").Get();
        // The columns together may not be wider than the visible part of the list, or the last one
        // would be cut.
        EXPECT_LE(list.GetTotalWidth(), list.GetClientRect().Width());
        const os::Rect bounds = dialog->GetBounds();
        // The work area is taken at the centre of the dialog, so with several screens it is
        // measured against the one it stands on.
        EXPECT_LE(bounds.Width(), os::GetWorkArea(bounds.Center()).Width());
        dialog.ClickButton("取消");
    });
}

TEST_F(ProjectSettings, ScaffoldingAndPumpedConcreteChangeTheCostOfTheirQuotas)
{
    // The two flags give the settings a quota to act on; the total is expected to react to both.
    built.pouring->Set(WastageEditEnum::Scaffolding, true);
    built.pouring->Set(WastageEditEnum::Pumped, true);
    Open();
    const double total = Project().GetTotal();
    const auto expectShown = [&](const Texts& values) {
        InScaffolding([&](UiWindow dialog) {
            EXPECT_EQ(UiList::In(dialog, "属性值").Column("属性值"), values);
            dialog.ClickButton("取消");
        });
    };
    InScaffolding([&](UiWindow dialog) {
        const UiList rows = UiList::In(dialog, "属性值");
        rows.Choose("脚手架计算基数", "属性值", "材料费");
        // The base is chosen twice, and the later choice must win. The rate is kept to three
        // decimals: 2.34567 reads 2.346 when the dialog is opened again.
        rows.Choose("脚手架计算基数", "属性值", "定额费");
        rows.Type("脚手架系数（%）", "属性值", "2.34567");
        dialog.ClickButton("确定");
    });
    expectShown({"定额费", "2.346"});
    EXPECT_GT(Project().GetTotal(), total);
    Undo();
    expectShown({"人工费", "0"});

    In({"设置", "泵送混凝土比例设置"}, "泵送混凝土比例设置", [&](UiWindow dialog) {
        EXPECT_EQ(dialog.Field("混凝土制备增减费用(元/m3)", 1).Text(), "-10.39");
        // The stray letter is dropped from the input, so "-3x0" is stored as -30. A negative
        // change lowers the total; scaffolding was undone before, so the total can be compared
        // with the first one.
        dialog.Field("混凝土制备增减费用(元/m3)").Fill("-3x0");
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(Option().GetProjectInfo(ProjectInfoEnum::PumpedCostChange), "-30");
    EXPECT_LT(Project().GetTotal(), total);
    Undo();
    EXPECT_EQ(Project().GetTotal(), total);
}

TEST_F(ProjectSettings, AScaffoldingRateOfALoneSignOrPointIsRefused)
{
    Open();
    InScaffolding([&](UiWindow dialog) {
        UiList::In(dialog, "属性值").Type("脚手架系数（%）", "属性值", "2.5");
        dialog.ClickButton("确定");
    });
    // The snapshot is taken after 2.5 was confirmed, so it holds the rate that the refused inputs
    // must not disturb.
    const auto before = SavedBytes();
    InScaffolding([&](UiWindow dialog) {
        const UiList rows = UiList::In(dialog, "属性值");
        // A sign or a point may begin a number but is none by itself. Each is refused, and the
        // cell falls back to 2.5.
        for (const char* typed : {"-", "."}) {
            rows.Type("脚手架系数（%）", "属性值", typed);
            EXPECT_EQ(LastMessage(),
                      (Message{"脚手架参数设置", CString::Format(u"“%s”不是数字，请重新输入。", typed)}));
            EXPECT_EQ(rows.Cell("脚手架系数（%）", "属性值"), "2.5");
        }
        dialog.ClickButton("确定");
    });
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_EQ(Option().GetScaffoldingRate(), 2.5);
}

TEST_F(ProjectSettings, OnlyTheOwnersAndTheProvisionalConsumablesAreShown)
{
    const auto purchase = [&](bpResTypeEnum kind, const CString& name) -> PurchasedRecord& {
        // The four records share code, unit, quantity and price, so only kind, supplier and the
        // provisional mark decide which are shown.
        return Build::Purchase(*built.project, kind, {"C1", name, "kg", "5"}, 10);
    };
    purchase(bpResTypeEnum::Material, "焊条").Set(WastageEditEnum::Supplier, OfferTypeEnum::Owner);
    purchase(bpResTypeEnum::Material, "棉纱");
    purchase(bpResTypeEnum::Material, "螺栓").Set(WastageEditEnum::Provisional, true);
    purchase(bpResTypeEnum::MainMaterial, "电缆").Set(WastageEditEnum::Provisional, true);
    Open();
    ASSERT_TRUE(IsEnabled(CommandId::ViewConsumableMaterials));
    ExpectDialog("消耗性材料", [](UiWindow dialog) {
        const UiList rows = UiList::In(dialog, "暂估价");
        // 棉纱 is neither supplied by the owner nor provisional, and 电缆 is provisional but a main
        // material, so both are left out.
        EXPECT_EQ(rows.Column("名称"), (Texts{"焊条", "螺栓"}));
        EXPECT_EQ(rows.Row("螺栓"), (Texts{"C1", "螺栓", "kg", "5", "10", "10", "11.3", "11.3", "乙供", "1", ""}));
        Press("Esc");
    });
    Execute(CommandId::ViewConsumableMaterials);
}

} // namespace

namespace {

// A page without item layers has no row to ask about undo; what was done on it is undone all the same.
TEST_F(ProjectSettings, APrecisionSetOnAPageWithoutLayersCanBeUndoneThere)
{
    OpenSample(u"配件采购表");
    // The tab is switched before the snapshot and the undo check, so the only step later on is the
    // one from the dialog.
    ShowTab("拆除工程量");
    const auto before = SavedBytes();
    EXPECT_FALSE(CanUndo());
    ExpectDialog("设置工程量精度", [](UiWindow dialog) {
        dialog.Check("方法二 按单位控制");
        dialog.ClickButton("确定");
    });
    ChooseMenu({"设置", "工程量精度"});
    // The test stops here if there is no step, as Undo would then have nothing to take back.
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());
}

} // namespace
