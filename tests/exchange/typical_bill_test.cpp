/*
 * Covers the typical bill libraries from naming to saving. The catalogue builds a type name from
 * the kind of project and layer, and lists the library files whose stored type and standard fit.
 * The save dialog narrows the chosen nodes to bills. The last test builds a library as an XML tree
 * by hand, asks about its layers, and writes it twice, the second time to a read-only file.
 */
#include "exchange/bill_rule_catalogue.h"
#include "exchange/typical_bill_dialogs.h"
#include "exchange/typical_bill_library.h"
#include "platform/foundation/files.h"
#include "platform/model/browsers.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_builder.h"
#include "platform/model/wastage.h"
#include "support/list_driver.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace VrQdProjectLib;
using trelvo::commkit::CFileToolkit::WriteFile;

namespace {

TEST(BillRuleCatalogue, TheTypeNameFollowsNatureCategoryLayerAndStandard)
{
    // Of the standards here, 2014版 and 2017版 add a suffix, while 2013版 and an empty one add none.
    // Category 2 gives 通信站安装 for layer 256 but 变电建筑 for layer 64. Nature 5 with category 0 has no
    // name of its own, so only the suffix is left.
    const struct {
        int nature, category, layer;
        const char16_t *standard, *name;
    } cases[] = {
        {0, 12, 256, u"2014版", u"电缆安装典型清单库(2014清单规范)"},
        {2, 30, 1, u"2013版", u"变电检修典型清单库"},
        {0, 2, 256, u"2017版", u"通信站安装典型清单库(2017清单规范)"},
        {0, 2, 64, u"", u"变电建筑典型清单库"},
        {1, 11, 64, u"", u"变电建筑典型清单库"},
        {1, 10, 512, u"", u"架空拆除典型清单库"},
        {0, 3, 1, u"", u"接地极极址线路典型清单库"},
        {5, 0, 64, u"2017版", u"(2017清单规范)"},
    };
    for (const auto& [nature, category, layer, standard, name] : cases) {
        EXPECT_EQ(CBillRuleManagerToolkit::GetTemplateTypeName(static_cast<bpProjectQuality>(nature),
                                                               static_cast<bpBillPrjStyleEnum>(category),
                                                               static_cast<bpBillItemTypeEnum>(layer), standard),
                  name)
            << CString(name);
    }
}

TEST(BillRuleCatalogue, ListsEveryFittingLibraryByItsWholeName)
{
    const auto project = Build::GeneratedProject(1);
    // The files below are measured against this standard, so it has to be set before the list is
    // asked for.
    project->GetOption().SetProjectInfo(ProjectInfoEnum::BillStandard, u"2017版");
    const IItemLayerNode& layer = *project->GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0);
    const CString folder = typical_bills::LibraryFolder();
    const char* fitting = "<L 模板类型=\"变电建筑典型清单库(2017清单规范)\" 清单规范=\"2017版\" 行业=\"建筑\"/>";
    // A file that cannot be read as a library must be passed over without spoiling the rest of the
    // list.
    WriteFile(folder + u"a 损坏.qdb", "XMDX\x01 broken");
    // The dot in the name shows that only the ending .qdb is cut off, which leaves 变电V1.2.
    WriteFile(folder + u"变电V1.2.qdb", fitting);
    // The content fits, but the file does not end in .qdb and so stays out.
    WriteFile(folder + u"备份.qdb.old", fitting);
    WriteFile(folder + u"安装.qdb", "<L 模板类型=\"变电安装典型清单库(2017清单规范)\" 清单规范=\"2017版\"/>");
    // The type fits, but the attribute for the standard is absent, and that is enough to leave the
    // file out.
    WriteFile(folder + u"旧版.qdb", "<L 模板类型=\"变电建筑典型清单库(2017清单规范)\"/>");

    const std::vector<CString> names = CBillRuleManagerToolkit::ListTemplates(*project, layer);
    EXPECT_EQ(names, (std::vector<CString>{u"变电V1.2", u"变电建筑典型清单库"})) << "the shipped one is installed too";
    const IItemBillNode& bill = *CItemBillBrowser(&layer).GetItems().front();
    EXPECT_EQ(CBillRuleManagerToolkit::ListTemplates(*project, bill), names);
    // A record below a bill has no templates, unlike the bill and its layer.
    EXPECT_TRUE(CBillRuleManagerToolkit::ListTemplates(*project, *bill.GetWastages().GetAt(0)).empty());
}

TEST_F(UiTest, TheSaveDialogOffersOnlyTheChosenNodesThatAreBills)
{
    const auto project = Build::GeneratedProject(50);
    IItemLayerNode& layer = *project->GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0);
    const std::vector<IItemBillNode*> bills = CItemBillBrowser(&layer).GetItems();
    // The test reads bills[1] further down, so it must stop here if there are fewer than two.
    ASSERT_GE(bills.size(), 2u);
    IBillNode* record = bills[0]->GetWastages().GetAt(0);
    CSaveTypicalBillLibDlg dialog(*project, *bills[0], {record, bills[0], &layer, bills[1]});
    // The handler is set up before DoModal, which does not return until the window is closed, and
    // the handler is what closes it.
    ExpectDialog("典型清单保存", [&](UiWindow window) {
        EXPECT_EQ(UiList::In(window, "选择").Column("项目名称"),
                  (UiList::Texts{bills[0]->GetName(), bills[1]->GetName()}));
        window.ClickButton("关闭");
    });
    dialog.DoModal();
}

TEST(TypicalBillLibrary, LayersAndAFailedWriteThatKeepsTheOldFile)
{
    CXmlElementProxy root;
    CXmlElementProxy& top = *root.GetChildren(true)->Append();
    // The blanks around the name are on purpose: the element must still count as a layer.
    top.SetName(u" bpItemLayerNode ");
    top.SetAttributeValue(u"LayGuid", u"A");
    CXmlElementProxy& managers = *top.GetChildren(true)->Append();
    managers.SetName(u"bpItemLayerManager");
    EXPECT_TRUE(typical_bills::IsLowestLevelLayer(top)) << "an empty manager of layers";
    CXmlElementProxy& lower = *managers.GetChildren(true)->Append();
    lower.SetName(u"bpItemLayerNode");
    lower.SetAttributeValue(u"LayGuid", u"B");
    EXPECT_FALSE(typical_bills::IsLowestLevelLayer(top));
    // The search goes below the top layer and returns the element of the tree itself, not a copy.
    EXPECT_EQ(typical_bills::FindLayerElement(root, u"B"), &lower);
    lower.GetChildren(true)->Append()->SetName(u"BILL");
    // The only bill hangs below the lower layer. The flag decides whether lower layers count, so
    // top has bills with it and none without.
    EXPECT_TRUE(typical_bills::HasBills(top, true));
    EXPECT_FALSE(typical_bills::HasBills(top, false));

    const CString path = typical_bills::LibraryFolder() + u"只读.qdb";
    ASSERT_TRUE(typical_bills::WriteLibrary(root, path));
    // Taken before the failing write, so that the file can be compared byte for byte afterwards.
    const std::string before = trelvo::commkit::CFileToolkit::ReadFile(path);
    ::chmod(trelvo::commkit::CFileToolkit::NativePath(path).c_str(), 0444);
    // Changes the tree, so a write that went through after all would leave other bytes in the
    // file.
    lower.SetAttributeValue(u"Name", u"改过");
    CString failure;
    EXPECT_FALSE(typical_bills::WriteLibrary(root, path, &failure));
    EXPECT_EQ(failure, CString::Format(u"无法写入文件“%s”：没有权限或文件为只读。", path));
    EXPECT_EQ(trelvo::commkit::CFileToolkit::ReadFile(path), before);
    // The old content must still load as a library, with layer B in it.
    const auto loaded = typical_bills::LoadLibrary(path);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(typical_bills::FindLayerElement(*loaded, u"B"));
}

} // namespace
