/*
 * Registers the host's services in a bundle context and uses them through CQdServiceCache, as a
 * plug-in would. Each Host stands for one run of the program, so a second one shows what reached
 * the disk and what two running programs do to each other's settings. The later tests work on
 * small projects built in memory, covering code lookup, stored templates, filling in bill
 * characters and share prices. The dialog tests prepare the user's answers before the call that
 * needs them, because that call returns only after the dialog is closed.
 */
#include "frame/service_cache.h"
#include "platform/commands/item_layer_template.h"
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/model/project_builder.h"
#include "platform/services/application_service.h"
#include "platform/services/auto_stat_quantity_service.h"
#include "platform/services/bill_character_stat_service.h"
#include "platform/services/bill_res_input_service.h"
#include "platform/services/file_dialog_service.h"
#include "platform/services/host_services.h"
#include "platform/services/load_system_config_service.h"
#include "platform/services/main_module_service.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "platform/services/project_calc_service.h"
#include "platform/services/res_intel_input_service.h"
#include "platform/services/resource_service.h"
#include "platform/services/share_price_service.h"
#include "platform/services/software_listener_service.h"
#include "platform/services/stat_manager_service.h"
#include "platform/services/template_manager.h"
#include "platform/services/tip_again_dlg_service.h"
#include "platform/services/user_config_service.h"
#include "platform/services/wastage_outlay_calc_service.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"
#include "support/ui_driver.h"

#include <gtest/gtest.h>

using namespace CommonResManager;
using namespace VrQdProjectLib;
using namespace trelvo::commkit;

namespace {

// One run of the program, as the plug-in sees it.
struct Host {
    // The cache is built before anything is registered, so it has to find the services when they
    // are asked for and not in its constructor.
    Host() { RegisterHostServices(context); }

    orvane::framework::BundleContext context;
    // Declared after the context whose address it takes, so it is also destroyed first.
    CQdServiceCache services{&context};
};

TEST(HostServices, StandUnderTheirIdsWithTheInterfacesThatThePlugInAsksFor)
{
    Host host;
    CQdServiceCache& services = host.services;
    const auto expect = [&](const CString& id, const auto& service) {
        // The service is tested for null first, because two missing ones would compare as equal.
        EXPECT_TRUE(service && host.context.getService(id).get() == service.get()) << id;
    };
    expect("KqResourceService", services.GetResourceService());
    expect("QD_加载系统配置文件服务", services.GetLoadSystemConfigService());
    expect("QD_主程序模块服务", services.GetMainModuleService());
    expect("QD_工程选项", services.GetOptionService());
    expect("QD_ApplicationService", services.GetApplicationService());
    expect("QD_软件监听服务", services.GetSoftwareListenerService());
    expect("service_resintelinputservice", services.GetResIntelInputService());
    expect("QD_资源录入服务", services.GetBillResInputService());
    expect("NetworkTempService", services.GetNetworkTempService());
    expect("QD_用户配置服务", services.GetUserConfigService());
    expect("QD_service_billsharepriceservice", services.GetSharePriceService());
    expect("ProjectCalcServiceName", services.GetProjectCalcService());
    expect("WastageOutLayCalcService", services.GetWastageOutLayCalcService());
    expect("service_statmanagerservice", services.GetStatManagerService());
    expect("service_statquantityservice", services.GetAutoStatQuantityService());
    expect("QD_项目特征自动统计", services.GetBillCharacterStatService());
    expect("kqfiledialogservicename", services.GetFileDialogService());
    expect("tipagaindlgservice", services.GetTipAgainDlgService());
}

TEST(UserSettings, LastAcrossRestartsAndTwoRunningProgramsKeepEachOthers)
{
    // Both are running before either writes, so the second one's save must not put back the
    // settings as they stood before the first one's.
    Host first, second;
    EXPECT_FALSE(first.services.GetOptionService()->IsOptionOn("自动增加消耗量"));
    EXPECT_TRUE(first.services.GetOptionService()->SetOptionValue("自动增加消耗量", "是"));
    // The value holds characters that a line-based settings file might use as separators, and ends
    // in a space; it must come back unchanged.
    first.services.GetUserConfigService()->SetValue("合并工程量路径", "/a=b|c\\ ");
    second.services.GetUserConfigService()->SetValue("统计范围", "当前定位项目划分");

    Host restarted;
    EXPECT_TRUE(restarted.services.GetOptionService()->IsOptionOn("自动增加消耗量"));
    EXPECT_EQ(restarted.services.GetUserConfigService()->GetValue("合并工程量路径"), u"/a=b|c\\ ");
    EXPECT_EQ(restarted.services.GetUserConfigService()->GetValue("统计范围"), u"当前定位项目划分");
}

TEST(UserSettings, ADamagedFileOrAFullDiskDoesNotStopTheProgram)
{
    // Written before the Host exists, so that it meets leading blanks, a byte that is not valid
    // UTF-8 and a separator with nothing after it.
    CFileToolkit::WriteFile(vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + u"options.txt", "   \xff|");
    Host host;
    const FullDisk disk(0);
    // A failed save is reported, yet the running program goes on with the new value.
    EXPECT_FALSE(host.services.GetOptionService()->SetOptionValue("弹出定额叠加", "是"));
    EXPECT_TRUE(host.services.GetOptionService()->IsOptionOn("弹出定额叠加"));
}

TEST(ResourceInput, FindsACodeInTheStartLibraryThenTheCurrentOneThenAny)
{
    Host host;
    const auto resources = host.services.GetResourceService();
    IResourceDbObject& own = *resources->GetDbControler().FindDbObject("自定义定额库");
    // Stays bound to this library after another one is made current below.
    const IResourceDbObject& building = *resources->GetCurrentLibrary(KqResourceDbType::Ration);
    // The building library also has this code, so the result depends on the search order alone.
    own.NewItem(own.GetTopFolder(), 0)->code = "YX1-3";
    // The code was set directly on the item, so the library is told before it is searched.
    own.NotifyChanged();
    const auto libraryOf = [&](const CString& code, const IResourceDbObject* start = nullptr) {
        const LibraryEntry entry =
            host.services.GetBillResInputService()->LocateCode(KqResourceDbType::Ration, code, start);
        // An entry without a match tests as false and is shown as an empty name.
        return entry ? entry.library->GetName() : CString();
    };

    // Blanks around the code and its letter case do not matter. With no start library the current
    // one comes first, here still the building library.
    EXPECT_EQ(libraryOf(" yx1-3 "), u"建筑工程定额库");
    resources->SetCurrentLibrary(own);
    EXPECT_EQ(libraryOf("YX1-3"), u"自定义定额库");
    // The given start library goes before the current one, although both have the code.
    EXPECT_EQ(libraryOf("YX1-3", &building), u"建筑工程定额库");
    // Neither a start library nor the current one has this code, so the search goes on to the
    // others.
    EXPECT_EQ(libraryOf("YD1-1"), u"电气安装定额库");
    // The start of a code is not a match; the whole code must be given.
    EXPECT_EQ(libraryOf("YX1-"), u"");
    EXPECT_EQ(libraryOf("YS1-1"), u"");
}

TEST(TemplateStore, KeepsOneCopyForEachKindAndNameAndSurvivesAFailedUpload)
{
    Host host;
    const auto store = host.services.GetNetworkTempService();
    const TemporaryFolder folder;
    // The source is deleted after each upload, so what is read back later must be the store's own
    // copy.
    const auto upload = [&](const CString& kind, const CString& name, std::string_view content) {
        CFileToolkit::WriteFile(folder.Path("t"), content);
        const bool done = store->UploadTemplate(folder.Path("t"), {name, name, kind}, {"建筑"});
        CFileToolkit::DeleteFile(folder.Path("t"));
        return done;
    };
    EXPECT_TRUE(upload("建筑", "../模板", "old"));
    // Same kind and name, so this replaces "old"; the next upload differs in kind and stands
    // beside it.
    EXPECT_TRUE(upload("建筑", "../模板", "new"));
    EXPECT_TRUE(upload("安装", "../模板", "other"));
    // The source is missing. The template already stored under this name must stay as it is.
    EXPECT_FALSE(store->UploadTemplate(folder.Path("missing"), {"../模板", {}, "建筑"}, {}));
    EXPECT_FALSE(store->GetLastError().IsEmpty());

    // Read through a new Host, so the list comes from what was stored and not from the first one's
    // memory.
    const std::vector<StoredTemplate> templates = Host().services.GetNetworkTempService()->GetTemplates("建筑");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].info.name, u"../模板");
    EXPECT_EQ(CFileToolkit::ReadFile(templates[0].path), "new");
}

TEST(FetchCharacterValues, FillsEmptyValuesUnderTheLayerWhereLikeBillsAgreeAsOneUndoStep)
{
    Host host;
    IBillProject project;
    IItemLayerNode& done = Build::Layer(project, bpBillItemTypeEnum::Building, "主控通信楼");
    IItemLayerNode& fresh = Build::Layer(project, bpBillItemTypeEnum::Building, "配电装置室");
    const auto addBill = [](IItemLayerNode& layer, const CString& code, const CString& soil, const CString& depth) {
        IItemBillNode& bill = Build::Bill(layer, {code, "挖土方", "m3", "1"});
        Build::Character(bill, "土壤类别", soil);
        Build::Character(bill, "挖土深度", depth);
        return &bill;
    };
    // These two agree on the soil but not on the depth (2m and 4m), so only the soil may be filled
    // in.
    addBill(done, "BJ0101", "坚土", "2m");
    addBill(done, "BJ0101", "坚土", "4m");
    // Its blanks do not count against the agreement, and it stays blank because it lies outside
    // the layer that is passed on below.
    const IItemBillNode* outside = addBill(done, "BJ0101", "", "");
    const IItemBillNode* alike = addBill(fresh, "BJ0101", "", "");
    const IItemBillNode* unlike = addBill(fresh, "BJ0102", "", "");
    project.Recalculate();
    // Taken after the recalculation, so that the comparison at the end sees only what the command
    // changed and the undo put back.
    const std::vector<ProjectEntry> before = project.BuildEntries();
    CPrjCmdCaclNoWait commands(&project);

    host.services.GetSoftwareListenerService()->Notify("项目特征值套取", {&project, &fresh, nullptr, &commands});

    // The depth stays empty and does not show up in the text.
    EXPECT_EQ(alike->GetCharactersText(), u"土壤类别：坚土");
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(unlike->GetCharactersText() + outside->GetCharactersText(), u"");
    // One undo must take back all that was filled in, down to the saved form of the project.
    commands.UndoLast();
    EXPECT_TRUE(project.BuildEntries() == before);
}

TEST(SharePrices, AnImportReplacesTheSameResourceWithinItsCategoryOnly)
{
    const auto addPrice = [](IBillProject& project, const CString& category, const CString& code, double price) {
        ISharePriceRecord& record = project.GetSharePrices().Add();
        record.Set(WastRcjEnum::Category, category);
        record.Set(WastRcjEnum::Code, code);
        record.Set(WastRcjEnum::MarketPrice, price);
    };
    IBillProject ours, theirs;
    addPrice(ours, "变电建筑", "C0101", 1);
    addPrice(ours, "变电安装", "C0101", 2);
    addPrice(ours, "余物清理建筑", "C0101", 3);
    addPrice(ours, "余物清理建筑", "C0102", 4);
    addPrice(theirs, "余物清理建筑", "C0101", 5);
    addPrice(theirs, "变电安装", "C0101", 6);
    std::string bytes;
    // Picks the share prices out of the other project's saved entries, so the import reads the
    // form in which a project file holds them.
    for (const ProjectEntry& entry : theirs.BuildEntries())
        bytes += entry.name == ProjectEntryName::kSharePrices ? entry.bytes : "";
    const trelvo::access::CXmdxDocumentReader entry(std::make_shared<const std::string>(bytes));

    // The Host is gone after this line; the pointer kept here keeps the service usable.
    const auto service = Host().services.GetSharePriceService();
    service->ClearSharePrices(ours, "变电建筑");
    service->ImportSharePrices(ours, entry.GetRoot(), "余物清理建筑");

    std::vector<double> prices;
    for (const ISharePriceRecord* record : ours.GetSharePrices())
        prices.push_back(record->GetMarketPrice());
    // Clearing took 1. The import put 5 in place of 3, at the end of the list. 4 has another code
    // and stays, 2 is in another category and stays, and 6 was not imported because its category
    // was not asked for.
    EXPECT_EQ(prices, (std::vector<double>{2, 4, 5}));
}

using HostDialogs = UiTest;

TEST_F(HostDialogs, ATipIsAskedAgainUntilItIsSwitchedOff)
{
    Host host;
    const auto tips = host.services.GetTipAgainDlgService();
    // Cancelling the tip makes ShowTip() return false, so the caller can give up what it was about
    // to do.
    WillAnswer(os::Answer::Cancel);
    EXPECT_FALSE(tips->ShowTip("索道运输设置"));
    EXPECT_TRUE(LastMessage().text.Contains(u"索道运距"));
    WillAnswer(os::Answer::Ok);
    EXPECT_TRUE(tips->ShowTip("索道运输设置"));
    // Only the second box is counted; the first was read with LastMessage() above.
    EXPECT_EQ(TakeMessages().size(), 1u);

    // The key is the name of the tip after a fixed prefix. Once it is on, ShowTip() returns true
    // without showing a box, as if the user had agreed.
    host.services.GetUserConfigService()->SetValue("不再提示索道运输设置", "是");
    EXPECT_TRUE(tips->ShowTip("索道运输设置"));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(HostDialogs, TemplateDialogsRememberTheirFolderAndTellACancelFromAFailure)
{
    const auto settings = Host().services.GetUserConfigService();
    const TemporaryFolder folder;
    IBillProject project;
    Build::Layer(project, bpBillItemTypeEnum::Building, "建筑工程");
    const auto save = [&](bool silent) {
        return CTemplateManagerToolkit::SaveTemplate({project.GetItemLayerManager(bpBillItemTypeEnum::Building)},
                                                     "../一期/模板", silent, settings.get(), "模板路径");
    };

    // An empty choice stands for closing the dialog without picking a file.
    WillChooseFiles({});
    EXPECT_TRUE(save(false).cancelled);
    WillChooseFile(folder.Path("missing/a.qdt"));
    const CTemplateManagerToolkit::SavedTemplate failed = save(false);
    // A failure has no path, like a cancel, so the caller needs the flag to tell whether there is
    // something to report.
    EXPECT_TRUE(failed.path.IsEmpty() && !failed.cancelled);
    EXPECT_EQ(failed.failure, CString::Format(u"无法写入文件“%s”：文件或文件夹不存在。", folder.Path("missing/a.qdt")));
    WillChooseFile(folder.Path("a.qdt"));
    EXPECT_EQ(ReadItemLayerTemplate(save(false).path).lists.at(0).size(), 1u);

    WillChooseFiles({});
    EXPECT_FALSE(CTemplateManagerTool::CheckTemplate(CTemplateManagerTool::OpenTemplate(settings.get(), "模板路径")));
    // The folder of the last save was kept under the same settings key, so the open dialog starts
    // there.
    EXPECT_EQ(LastFileDialog().folder, folder.Path());

    // A silent save asks for no file and makes the path from the template's name. The slashes
    // become underscores, so the name cannot point to another folder.
    const CString upload = save(true).path;
    EXPECT_EQ(CFileToolkit::GetFileName(upload), u".._一期_模板.qdt");
    // A second silent save gets a path of its own and leaves the first file alone.
    EXPECT_NE(save(true).path, upload);
}

} // namespace
