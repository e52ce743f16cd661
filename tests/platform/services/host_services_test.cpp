#include "frame/service_cache.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/services/bill_res_input_service.h"
#include "platform/services/host_services.h"
#include "platform/services/network_temp_service.h"
#include "platform/services/option_service.h"
#include "platform/services/resource_service.h"
#include "platform/services/user_config_service.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

using namespace CommonResManager;
using namespace trelvo::commkit;

namespace {

// One run of the program, as the plug-in sees it.
struct Host {
    Host() { RegisterHostServices(context); }

    orvane::framework::BundleContext context;
    CQdServiceCache services{&context};
};

TEST(UserSettings, LastAcrossRestartsAndTwoRunningProgramsKeepEachOthers)
{
    Host first, second;
    EXPECT_FALSE(first.services.GetOptionService()->IsOptionOn("自动增加消耗量"));
    EXPECT_TRUE(first.services.GetOptionService()->SetOptionValue("自动增加消耗量", "是"));
    first.services.GetUserConfigService()->SetValue("合并工程量路径", "/a=b|c\\ ");
    second.services.GetUserConfigService()->SetValue("统计范围", "当前定位项目划分");

    Host restarted;
    EXPECT_TRUE(restarted.services.GetOptionService()->IsOptionOn("自动增加消耗量"));
    EXPECT_EQ(restarted.services.GetUserConfigService()->GetValue("合并工程量路径"), u"/a=b|c\\ ");
    EXPECT_EQ(restarted.services.GetUserConfigService()->GetValue("统计范围"), u"当前定位项目划分");
}

TEST(UserSettings, ADamagedFileOrAFullDiskDoesNotStopTheProgram)
{
    CFileToolkit::WriteFile(vrqd::toolkit::CConfigToolkit::GetUserConfigDirectory() + u"options.txt", "   \xff|");
    Host host;
    const FullDisk disk(0);
    EXPECT_FALSE(host.services.GetOptionService()->SetOptionValue("弹出定额叠加", "是"));
    EXPECT_TRUE(host.services.GetOptionService()->IsOptionOn("弹出定额叠加"));
}

TEST(ResourceInput, FindsACodeInTheStartLibraryThenTheCurrentOneThenAny)
{
    Host host;
    const auto resources = host.services.GetResourceService();
    IResourceDbObject& own = *resources->GetDbControler().FindDbObject("自定义定额库");
    const IResourceDbObject& building = *resources->GetCurrentLibrary(KqResourceDbType::Ration);
    own.NewItem(own.GetTopFolder(), 0)->code = "YX1-3";
    own.NotifyChanged();
    const auto libraryOf = [&](const CString& code, const IResourceDbObject* start = nullptr) {
        const LibraryEntry entry =
            host.services.GetBillResInputService()->LocateCode(KqResourceDbType::Ration, code, start);
        return entry ? entry.library->GetName() : CString();
    };

    EXPECT_EQ(libraryOf(" yx1-3 "), u"建筑工程定额库");
    resources->SetCurrentLibrary(own);
    EXPECT_EQ(libraryOf("YX1-3"), u"自定义定额库");
    EXPECT_EQ(libraryOf("YX1-3", &building), u"建筑工程定额库");
    EXPECT_EQ(libraryOf("YD1-1"), u"电气安装定额库");
    EXPECT_EQ(libraryOf("YX1-"), u"");
    EXPECT_EQ(libraryOf("YS1-1"), u"");
}

TEST(TemplateStore, KeepsOneCopyForEachKindAndNameAndSurvivesAFailedUpload)
{
    Host host;
    const auto store = host.services.GetNetworkTempService();
    const TemporaryFolder folder;
    const auto upload = [&](const CString& kind, const CString& name, std::string_view content) {
        CFileToolkit::WriteFile(folder.Path("t"), content);
        const bool done = store->UploadTemplate(folder.Path("t"), {name, name, kind}, {"建筑"});
        CFileToolkit::DeleteFile(folder.Path("t"));
        return done;
    };
    EXPECT_TRUE(upload("建筑", "../模板", "old"));
    EXPECT_TRUE(upload("建筑", "../模板", "new"));
    EXPECT_TRUE(upload("安装", "../模板", "other"));
    EXPECT_FALSE(store->UploadTemplate(folder.Path("missing"), {"../模板", {}, "建筑"}, {}));
    EXPECT_FALSE(store->GetLastError().IsEmpty());

    const std::vector<StoredTemplate> templates = Host().services.GetNetworkTempService()->GetTemplates("建筑");
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].info.name, u"../模板");
    EXPECT_EQ(CFileToolkit::ReadFile(templates[0].path), "new");
}

} // namespace
