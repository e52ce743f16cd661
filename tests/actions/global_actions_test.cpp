// The toolbar's actions, made by their keys and attached to a page that records what it is sent.
#include "actions/color_sign_actions.h"
#include "actions/global_action.h"
#include "frame/object_creator.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/libraries/resource_lock.h"
#include "platform/model/project.h"
#include "platform/toolkit/graphics/image.h"
#include "support/journey.h"
#include "support/recording_view.h"
#include "support/samples.h"

using namespace trelvo::commkit;
using namespace VrQdProjectLib;
using rcp::application::WorkbenchPlugin;
using trelvo::share_ptr;
using enum CommandId;

namespace {

// Part and view in one: partActivated takes it as a page, while the recording half sets which
// commands are enabled and keeps what was executed.
struct RecordingPage : rcp::application::EditorPart, RecordingView {
    void BuildPartWidgets(share_ptr<rcp::swt::widgets::Composite>) override {}
};

class GlobalActions : public JourneyTest {
protected:
    static share_ptr<CPageAction> Make(const CString& key)
    {
        // The cast is to a reference, so a key that makes an object of another type throws
        // std::bad_cast here instead of handing on a null pointer.
        return share_ptr<CPageAction>(&dynamic_cast<CPageAction&>(*createObject(key.GetString())));
    }

    // It knows the open project, if there is one, and follows the recording page.
    share_ptr<CPageAction> Attached(const CString& key)
    {
        const auto action = Make(key);
        // The order matters: the editor tells the action of the project, and the page has to come
        // last, because the action follows the part that was activated last.
        if (const auto editor = rcp::application::PlatformUI::GetActiveEditor())
            action->partActivated(editor);
        action->partActivated(page);
        return action;
    }

    share_ptr<RecordingPage> page = trelvo::make_share<RecordingPage>();
};

struct Forwarded {
    const char* key;
    CommandId id;
    // Which of the samples disable it whatever the page says.
    const char* ruledOutIn = "";
};

// Two keys may send the same command, as the two for BatchSetPrices do, so a key cannot be looked
// up by its id.
constexpr Forwarded kForwarded[] = {
    {"IDC_CONSTRUCTION_EXPORTTMP", CommandId::SaveTemplate, "全口径预算"},
    {"IDC_CONSTRUCTION_IMPORTTMP", CommandId::UseTemplate, "全口径预算"},
    {"IDC_CONSTRUCTION_BATCHSETCRT", CommandId::BatchSetConcrete},
    {"IDC_CONSTRUCTION_BATCHREPLACE", CommandId::BatchReplace},
    {"IDC_CONSTRUCTION_SETQUANACCURACY", CommandId::SetQuantityPrecision},
    {"IDC_CONSTRUCTION_RETRIEVEZDYRES", CommandId::StoreUserResources},
    {"IDC_CONSTRUCTION_VIEWCSMMATER", CommandId::ViewConsumableMaterials, "全口径预算"},
    {"IDC_CONSTRUCTION_DELNONAUTOSTATRATION", CommandId::DeleteManualRations, "全口径预算"},
    {"IDC_CONSTRUCTION_EXPORTQUATITY", CommandId::ExportToExcel, "全口径预算 已发布工程"},
    {"IDC_CONSTRUCTION_CLEARCALPROCESS", CommandId::ClearAllFormulas},
    {"IDC_CONSTRUCTION_BATCHSETTING", CommandId::BatchSetPrices},
    {"IDC_CONSTRUCTION_BATCHSETTINGEX", CommandId::BatchSetPrices},
    {"orvane.rcp.actions.qd.RefBillCount", CommandId::UseBillQuantity},
    {"orvane.rcp.actions.qd.SetBillCount", CommandId::SetAsBillQuantity},
};

TEST_F(GlobalActions, EachSendsItsIdAndFollowsThePageUnlessTheProjectRulesItOut)
{
    for (const char16_t* sample : {Sample::kSubstation, Sample::kCheckPhase, Sample::kReleased}) {
        OpenSample(sample);
        for (const auto& [key, id, ruledOutIn] : kForwarded) {
            SCOPED_TRACE(CString(sample) + u" " + CString(key));
            // Nothing is enabled while the action is being attached, so the first check shows that
            // it takes over the page's state, and the one after EnableOnly({id}) that it hears of
            // later changes.
            page->EnableOnly({});
            const auto action = Attached(key);
            EXPECT_FALSE(action->isEnabled());
            page->EnableOnly({id});
            // The names are found by searching the text, so one text can name several samples, as
            // the one for ExportToExcel does with a blank between them.
            EXPECT_EQ(action->isEnabled(), !CString(ruledOutIn).Contains(sample));
            // The id is expected even from an action that the project rules out: the state is for
            // the menus and toolbars to respect, and run() does not ask for it. The exchange
            // empties the record for the next key.
            action->run();
            EXPECT_EQ(std::exchange(page->executed, {}), std::vector{id});
        }
    }
}

TEST_F(GlobalActions, WithoutAProjectAndAfterItClosedEveryActionIsDisabledAndHarmless)
{
    OpenSample(Sample::kSubstation);
    const auto window = rcp::application::PlatformUI::GetActiveWindow();
    std::vector<share_ptr<CPageAction>> actions;
    // The actions come from the shipped layout and not from a table here, so an entry that is
    // added to a menu or toolbar is covered without a change to this test.
    const workbench::Layout layout = workbench::Layout::Load(workbench::Layout::ShippedPath());
    for (const auto* bars : {&layout.menus, &layout.toolbars}) {
        for (const workbench::BarLayout& bar : *bars) {
            for (const workbench::ItemLayout& item : bar.items) {
                const share_ptr<orvane::framework::IObject> made(createObject(item.target.GetString()));
                // A target that makes something other than a page action gives null here and is
                // passed over.
                if (const auto action = trelvo::dynamic_pointer_cast<CPageAction>(made)) {
                    EXPECT_FALSE(action->isEnabled()) << item.target;
                    action->setId(item.target);
                    action->init(window);
                    action->partActivated(rcp::application::PlatformUI::GetActiveEditor());
                    actions.push_back(action);
                }
            }
        }
    }

    ChooseMenu({"文件", "关闭工程"});
    for (const auto& action : actions) {
        // These actions were told of a project that is now closed. They have to have let go of it,
        // or run() would work on a project that is gone.
        EXPECT_FALSE(action->isEnabled() || action->isChecked()) << action->getId();
        action->run();
        action->dispose();
    }
}

TEST_F(GlobalActions, ResourcesAreStoredOnlyWhileTheLibrariesCanBeLocked)
{
    using namespace CommonResManager;
    const auto action = Attached("IDC_CONSTRUCTION_RETRIEVEZDYRES");

    // Two locks are tried here one after the other: the mutex of the libraries, then the lock file
    // of the resource manager. Each refusal has a title and text of its own, and the page must not
    // receive the command in either case.
    ResourcesMutex* other = API_ExclusiveResourcesMutex();
    action->run();
    EXPECT_EQ(LastMessage(), (Message{"提示信息", "资源数据资源已被其他进程占用！"}));
    API_ReleaseResourcesMutex(other);

    CFileToolkit::WriteFile(ResourceManagerLockPath(), "");
    CFileMonopolize tool(ResourceManagerLockPath());
    action->run();
    EXPECT_EQ(LastMessage(), (Message{"回存资源库提示信息", "请先关闭Kq电力工程资源管理器！"}));
    EXPECT_TRUE(page->executed.empty());
    tool.Release();

    // The second run shows that the first gave the lock back.
    action->run();
    action->run();
    EXPECT_EQ(page->executed, (std::vector{StoreUserResources, StoreUserResources}));
}

// A lock file that cannot be read says nothing of who holds it: the user is told which file it is.
TEST_F(GlobalActions, ALockFileThatCannotBeReadIsNamed)
{
    using namespace CommonResManager;
    const auto action = Attached("IDC_CONSTRUCTION_RETRIEVEZDYRES");
    const CString libraries = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries.lock";
    const struct {
        CString path;
        const char* title;
    } cases[] = {{ResourceManagerLockPath(), "回存资源库提示信息"}, {libraries, "提示信息"}};
    for (const auto& [path, title] : cases) {
        // Even the superuser cannot read a folder as the file.
        ASSERT_TRUE(CFileToolkit::CreateDirectoryW(path));
        action->run();
        EXPECT_EQ(LastMessage(), (Message{title, CString::Format(u"无法读取锁文件“%s”：这不是一个普通文件。", path)}));
        EXPECT_TRUE(page->executed.empty());
        // Only one lock file may be unreadable at a time, or the message could name the other one.
        // With both folders gone, the run after the loop gets through.
        ASSERT_TRUE(CFileToolkit::DeleteDirectory(path));
    }
    action->run();
    EXPECT_EQ(page->executed, std::vector{StoreUserResources});
}

using ColourActions = UiTest;

TEST_F(ColourActions, EveryColourHasACommandOfItsOwnAndASwatch)
{
    std::set<CommandId> ids;
    for (const ColorDefinition& color : IColorSignManager::GetColorList()) {
        const CSetColorSignAction action({"待核对", color.key, color.color}, nullptr);
        ids.insert(action.GetCommandId());
        // The swatch is 16 pixels wide and high, so {8, 8} lies inside it, away from any border.
        EXPECT_EQ(action.getImageDescriptor()->createImage()->getPicture().GetPixel({8, 8}), color.color);
    }
    // The set drops repeated ids, so two colours with the same command would leave fewer than 16.
    EXPECT_EQ(ids.size(), 16u);
    EXPECT_FALSE(ids.contains(ClearMark));

    // Clearing has neither a colour nor an icon, and it stays enabled after Update() although
    // there is no view.
    CSetColorSignAction clear({kClearMarkName}, nullptr);
    clear.Update();
    EXPECT_TRUE(clear.isEnabled());
    EXPECT_EQ(clear.GetCommandId(), ClearMark);
    EXPECT_FALSE(clear.getImageDescriptor());
}

// A display of more than 24 bits gives swatches of 16 bits to a pixel, five to each colour.
std::string SixteenBitSwatch(std::uint16_t pixel)
{
    // A row takes 16 * 2 = 32 bytes, a multiple of four, so a bitmap needs no padding after it.
    // The pixels take 512 bytes, which with the 54 of the headers makes the 566 that the test
    // below expects.
    constexpr int kSide = 16, kHeaderBytes = 54, kImageBytes = kSide * kSide * 2;
    std::string bytes;
    // Writes the lowest byte first, as bitmaps want it: 566 is 0x236 and goes out as 36 02 00 00
    // when the size is 4.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> (8 * byte));
    };
    bytes += "BM";
    put(kHeaderBytes + kImageBytes, 4);
    put(0, 4);
    put(kHeaderBytes, 4);
    put(40, 4);
    put(kSide, 4);
    put(kSide, 4);
    put(1, 2);
    put(16, 2);
    // The first of these zeros is the compression field. Zero there means plain pixels, which at
    // 16 bits have five bits to each colour and the top bit unused.
    for (int field = 0; field < 6; ++field)
        put(0, 4);
    for (int count = 0; count < kSide * kSide; ++count)
        put(pixel, 2);
    return bytes;
}

TEST_F(ColourActions, ASwatchOfSixteenBitsThatIsThereAlreadyIsReadAndKept)
{
    // The name has to be the one that the action looks for with the colour 0xFF, whose low byte is
    // red, and the file has to be there before the image is asked for.
    const CString path = WorkbenchPlugin::getGeneratedImageFolder() + u"logbmp/RGB(255, 0, 0).bmp";
    CFileToolkit::CreateDirectoryW(CFileToolkit::GetFileDirectory(path));
    // 0x7C00 sets bits 10 to 14, the five bits of red, and leaves green and blue at zero.
    const std::string written = SixteenBitSwatch(0x7C00);
    ASSERT_EQ(written.size(), 566u);
    CFileToolkit::WriteFile(path, written);

    const CSetColorSignAction action({"待核对", "Red", 0xFF}, nullptr);
    const os::Color shown = action.getImageDescriptor()->createImage()->getPicture().GetPixel({8, 8});
    // Full red is 31 in five bits. Widened to eight it is 248 by shifting or 255 by scaling, and
    // either will do.
    EXPECT_GE(os::RedOf(shown), 248);
    EXPECT_EQ(os::GreenOf(shown) + os::BlueOf(shown), 0);
    // The same bytes as before show that the swatch was read and not drawn anew over the old one.
    EXPECT_EQ(CFileToolkit::ReadFile(path), written);
}

TEST_F(ColourActions, AFolderThatCannotBeWrittenCostsOnlyTheIcon)
{
    CFileToolkit::CreateDirectoryW(WorkbenchPlugin::getGeneratedImageFolder());
    // A plain file under the folder's name keeps the folder from being made, whatever rights the
    // test runs with.
    CFileToolkit::WriteFile(WorkbenchPlugin::getGeneratedImageFolder() + u"logbmp", "a file in the folder's place");
    RecordingView view;
    CSetColorSignAction action({"待核对", "Red", 0xFF}, &view);

    // The descriptor is there all the same; only the image that it should create is null, and the
    // command still reaches the view.
    EXPECT_FALSE(action.getImageDescriptor()->createImage());
    action.run();
    EXPECT_EQ(view.executed, std::vector{MarkRed});
}

} // namespace
