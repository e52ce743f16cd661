/*
 * Checks what the editing views show and permit: rows built over the project tree, the cell values
 * they read, the controllers that allow or refuse typing and commands, and the quantity filter.
 * The fixture adds a material and a piece of equipment to the small project, builds rows and a
 * controller over it, and then calculates. Tests mostly change a node directly and ask the same
 * rows and controller again, so the answers have to come from the current state of the node. No
 * rows are rebuilt after a change.
 */
#include "platform/editing/control_styles.h"
#include "platform/editing/node_adapters.h"
#include "platform/editing/node_filter.h"
#include "platform/editing/view_controller.h"
#include "platform/grid/list_edit_config.h"
#include "platform/model/browsers.h"
#include "support/small_project.h"

#include <gmock/gmock.h>

using namespace VrQdProjectLib;
using testing::ElementsAre;

namespace {

std::vector<CString> NamesOf(const CBillNodeAdapters& rows)
{
    std::vector<CString> names;
    rows.ForEachRow([&](const CBillNodeAdapter& row) { names.push_back(row.GetFieldValue("名称").ToText()); });
    return names;
}

// The base class sets up the project before the members below use its nodes. The constructor body
// runs last, so the calculation includes the two added records.
struct Editing : testing::Test, SmallProject {
    Editing() { project->Recalculate(); }

    CBillNodeAdapter* Row(const IBillNode& node) const { return rows.FindRow(&node); }
    // The node has to have a row: FindRow gives null for one that is not shown, and the result is
    // dereferenced here.
    CString Cell(const IBillNode& node, const CString& field) const { return Row(node)->GetFieldValue(field).ToText(); }
    bool MayType(const IBillNode& node, const CString& field) const
    {
        return controller.IsAllowModifyFieldValue(Row(node), field);
    }
    bool May(CommandId id, const IBillNode& node) const { return controller.IsAllowUserCommand(Row(node), id); }

    IWastNode& material = Build::Material(digging->GetSubRecords(), {"ZC01", "钢管", "m", "20"}, 35);
    IWastNode& equipment = Build::Equipment(excavation->GetWastages(), {"SB01", "水泵", "台", "1"}, 900);
    // Has to stay below material and equipment: members are initialised in order, and these rows
    // are built from the records that exist by then.
    CItemBillWastAdapters rows{root};
    CItemLayerEditController controller{project.get()};
};

} // namespace

TEST_F(Editing, RowsFollowTheTreeAndCanHideEmptyLayers)
{
    // A parent comes before its children, and a whole branch before the next sibling: 钢管 follows
    // its quota 机械挖土方, and 水泵 comes after both because it belongs to the bill.
    EXPECT_THAT(NamesOf(rows), ElementsAre("建筑工程", "主控通信楼", "独立基础", "浇制独立基础", "基础模板", "预埋铁件",
                                           "挖基坑土方", "机械挖土方", "钢管", "水泵", "电缆沟道"));
    // Hiding applies below the top level: this empty layer keeps its row, while the empty trench
    // loses its own.
    Build::Layer(*page, "空的顶层");
    const CItemLayerNodeAdapters layers(page, EmptyLayers::Hidden);
    EXPECT_THAT(NamesOf(layers), ElementsAre("建筑工程", "主控通信楼", "空的顶层"));
    EXPECT_EQ(NodeOfRow(layers.FindRow(building)), building);
    EXPECT_EQ(layers.FindRow(trench), nullptr);
    // A bill has no row here even though it is not empty, since these adapters show layers alone.
    EXPECT_EQ(layers.FindRow(excavation), nullptr);

    const CItemBillWastAdapters branch(building);
    EXPECT_EQ(NodeOfRow(branch.FindRow(&material)->GetParent()), digging);
    // The branch starts at building, so the layer above it is out of reach.
    EXPECT_EQ(branch.FindRow(root), nullptr);
}

// Rows are built for every record shown, and browsing reads every record; one without sub-records must not be given an
// empty list of its own by that.
TEST_F(Editing, ShowingRowsGivesNoRecordAnEmptyListOfSubRecords)
{
    CWastNodeBrowserEx(WastNodeBrowseStrategyEnum::AllRecords).BrowserItemsByItemLayer(root);
    // The address is what matters. Records without sub-records share one empty list, so a record
    // that had been given its own would return a different address, although its count would still
    // be 0.
    const IWastageManager* none = &equipment.ReadSubRecords();
    for (const IWastNode* record : std::initializer_list<const IWastNode*>{pouring, formwork, ironwork, &material}) {
        SCOPED_TRACE(record->GetName().ToUtf8());
        EXPECT_EQ(&record->ReadSubRecords(), none);
    }
    // The fixture put the material into this quota, so it does own a list. This shows that the
    // comparison above can tell the two apart.
    EXPECT_NE(&digging->ReadSubRecords(), none);
    EXPECT_EQ(digging->ReadSubRecords().GetCount(), 1);
}

TEST_F(Editing, CellsReadLiveValuesAndEditorsGetTheFormulaAsTyped)
{
    // The cell shows the calculated quantity, 2.5, while the editor gets the 250 that was typed.
    // Offering 2.5 for editing would change the quantity as soon as it was confirmed.
    EXPECT_EQ(Cell(*digging, "数量"), "2.5");
    EXPECT_EQ(Row(*digging)->GetEditFieldValue("数量").ToText(), "250");
    EXPECT_EQ(Row(*digging)->GetPrefixedEditValue("计算式").ToText(), "250");
    // 20 × 35 = 700. The trench has no amount, and its cell is blank rather than "0".
    EXPECT_EQ(Cell(material, "合价"), "700");
    EXPECT_EQ(Cell(*trench, "合价"), "");

    // A quantity of zero is shown as "0", but an amount of zero is blank. The rows were built
    // before this change, so the new values also prove that cells are read from the node.
    material.SetText(WastageEditEnum::Formula, "0");
    project->Recalculate();
    EXPECT_EQ(Cell(material, "数量"), "0");
    EXPECT_EQ(Cell(material, "合价"), "");
}

TEST_F(Editing, ComputedForeignAndDeletedCellsAreRefused)
{
    EXPECT_TRUE(MayType(*excavation, "数量") && MayType(*excavation, "增减量") && MayType(material, "市场价") &&
                MayType(*root, "代码"));
    // Amounts and the composite price are results of the calculation. The change in quantity and
    // the market price, which a bill or a material accepts, do not belong to a layer.
    EXPECT_FALSE(MayType(*excavation, "合价") || MayType(*excavation, "综合单价") || MayType(*root, "合价") ||
                 MayType(*root, "增减量"));
    EXPECT_FALSE(MayType(*root, "市场价"));

    // Starts as CheckBox so that Plain can only come from the call: a material has no lock to
    // tick.
    auto format = tabrin::listctrl::CellFormat::CheckBox;
    CStandardControlStyle().GetItemFormat(Row(material), "锁定", format);
    EXPECT_EQ(format, tabrin::listctrl::CellFormat::Plain);

    // The mark on the bill also closes what lies below it: the material is two levels down, inside
    // a quota of this bill.
    excavation->Set(WastageEditEnum::Deleted, true);
    EXPECT_FALSE(MayType(*excavation, "名称") || MayType(material, "名称") ||
                 May(CommandId::AddUserRation, *excavation));
    EXPECT_EQ(Cell(*excavation, "标记"), "删");
}

TEST_F(Editing, ALockHoldsTheConsumptionButNotEquipmentNorTheBillItself)
{
    // Both are allowed before the lock, so the refusals below are the work of the lock.
    EXPECT_TRUE(May(CommandId::AddUserMainMaterial, material) && May(CommandId::Delete, *digging));
    excavation->Set(WastageEditEnum::Locked, true);
    EXPECT_FALSE(MayType(*digging, "数量") || MayType(material, "市场价"));
    EXPECT_FALSE(May(CommandId::AddUserMainMaterial, material) || May(CommandId::Delete, *digging));
    // Equipment directly under the locked bill stays open. So do the bill's quantity and the lock
    // field itself, without which the lock could not be taken off by typing.
    EXPECT_TRUE(MayType(equipment, "市场价") && MayType(*excavation, "数量") && MayType(*excavation, "锁定"));
    EXPECT_TRUE(May(CommandId::Copy, *digging) && May(CommandId::AddUserBill, *digging));
}

TEST_F(Editing, RowsAreAddedOnlyWhereTheyCanStand)
{
    // The empty trench accepts a quota as well as a bill; the top layer accepts neither.
    EXPECT_TRUE(May(CommandId::AddUserRation, *trench) && May(CommandId::AddUserBill, *trench));
    EXPECT_FALSE(May(CommandId::AddUserRation, *building) || May(CommandId::AddUserRation, *root));
    EXPECT_FALSE(May(CommandId::AddUserBill, *root));
    // Once the bill has a price of its own, it takes no quotas.
    excavation->SetText(WastageEditEnum::Price, "500");
    EXPECT_FALSE(May(CommandId::AddUserRation, *excavation));
}

TEST_F(Editing, ControllersFollowTheProjectAndNotTheirRoot)
{
    CBillViewStaticEditController controllers(project.get());
    // The list owns the child, so this pointer is good for as long as controllers lives.
    const IEditController* child =
        controllers.GetChildControllerList()->Add(std::make_unique<CItemLayerEditController>(project.get()));
    CBillReadOnlyEditController closed(project.get());
    EXPECT_FALSE(closed.IsAllowEdit());
    // The parent refuses editing, yet its child allows it: a child asks the project, not the
    // controller it hangs under.
    EXPECT_TRUE(
        closed.GetChildControllerList()->Add(std::make_unique<CItemLayerEditController>(project.get()))->IsAllowEdit());
    EXPECT_TRUE(child->IsAllowEdit());

    // The two kinds differ here: releasing the project closes the layer controller but leaves the
    // static view controller open. Read-only then closes that one too.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::Released, kYes);
    EXPECT_TRUE(controllers.IsAllowEdit());
    EXPECT_FALSE(child->IsAllowEdit());
    project->GetOption().SetProjectInfo(ProjectInfoEnum::ReadOnly, kYes);
    EXPECT_FALSE(controllers.IsAllowEdit());
}

TEST_F(Editing, PurchasesAreOfferedOnlyWhenThereAreSome)
{
    using Kind = CResControllerBase::Kind;
    CResControllerBase resources(project.get());
    const std::vector<CString> types = {"采购设备", "定额", "注解", "采购材料"};
    EXPECT_THAT(resources.KindsOfResourceTypes(types), ElementsAre(Kind::Ration));
    // A purchased material opens its own kind alone: 采购设备 is still left out, as there is no
    // purchased equipment. 注解 gives no kind in either call.
    Build::Purchase(*project, bpResTypeEnum::MainMaterial, {"ZC01", "钢管", "m", "1"}, 35);
    EXPECT_THAT(resources.KindsOfResourceTypes(types), ElementsAre(Kind::Ration, Kind::PurchasedMaterial));

    DEFAULTRESINFO libraries;
    libraries.Set(Kind::Ration, u"电气安装定额库");
    resources.SetDefaultResourceInfo(libraries);
    EXPECT_EQ(resources.GetStartLibrary(Kind::Ration)->GetName(), "电气安装定额库");
}

TEST_F(Editing, EveryShippedColumnIsAFieldOfSomeRow)
{
    const auto styles = tabrin::CListCtrlEditConfig::LoadShipped();
    for (const char* name : {"工程量编辑", "线路竣工结算工程量编辑(2017)", "招标控制价全口径预算工程量编辑", "计日工",
                             "概预算项目划分", "措施二项目划分"}) {
        ASSERT_TRUE(styles.GetStyleDefine(name)) << name;
        for (const auto& column : styles.GetStyleDefine(name)->columns) {
            const CString& field = column.fieldName;
            // A column may belong to a layer, a bill or a material, so one match is enough.
            // MayType covers a column that FindField does not know but the controller accepts on a
            // bill.
            EXPECT_TRUE(root->FindField(field) || excavation->FindField(field) || material.FindField(field) ||
                        MayType(*excavation, field))
                << field;
        }
    }
}

TEST_F(Editing, TheQuantityFilterFindsCodesNamesSpecificationsAndInitialsInAnyCase)
{
    // The code is in small letters and the name starts with a full-width Ｃ, so the cases below
    // have to ignore case for Latin, Greek and full-width letters alike.
    IWastNode& bar = Build::Material(digging->GetSubRecords(), {"gj-φ10", "Ｃ级钢筋", "t", "1"}, 4000);
    bar.Set(WastageEditEnum::Spec, u"hrb400");
    const struct {
        const char* sought;
        // "JGJ" is found through the initials of 级钢筋, as the code holds just "gj". "GJ-Φ11"
        // differs from the code in its last digit, so a partial match is not enough.
        bool found;
    } cases[] = {
        {"GJ-", true}, {"Φ10", true},  {"ｃ级", true},    {"GJ", true},    {"HRB4", true},
        {"JGJ", true}, {"钢筋", true}, {"GJ-Φ11", false}, {"HRB5", false},
    };
    for (const auto& [sought, found] : cases) {
        const auto filter = CBillNodeFilterFactory::GetFilterObject(CBillNodeFilterFactory::kQuantityFilter, sought);
        // Rejects is true for a row to be hidden, hence the negation.
        EXPECT_EQ(!filter->Rejects(bar), found) << sought;
    }
}
