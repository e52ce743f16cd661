// The resource panel as a view or a dialog steers it.
#include "platform/editing/resource_controller.h"
#include "platform/foundation/service_ids.h"
#include "platform/interfaces/resource_input.h"
#include "platform/os/application.h"
#include "platform/services/host_services.h"
#include "platform/services/main_module_service.h"
#include "support/list_driver.h"
#include "workbench/frame_shell.h"
#include "workbench/resources/resource_panel.h"

using namespace ResControler;
using CommonResManager::KqResourceDbType;

namespace {

using Texts = std::vector<CString>;

class ResourcePanelTest : public UiTest, public IResourceInputObserver {
protected:
    // The services are registered before the panel receives them. The panel also needs the frame,
    // which is why it is an optional filled here and not in the initializer list.
    ResourcePanelTest()
    {
        RegisterHostServices(services);
        frame = rcp::swt::widgets::createChild<workbench::FrameShell>();
        frame->open();
        panel.emplace(*frame, services);
        page.SetResDisplayList({KqResourceDbType::Bill, KqResourceDbType::Ration});
        panel->SetResController(&page, nullptr);
        services.getServiceAs<Bill_Rcp::Service_Rcp::IMainModuleService>(QD_SERVICE_MAIN_MODULE)
            ->AttchResInputObserver(this);
    }

    // Turns a report into text: the kind as a number, then the code of each row. Kind 2 with the
    // row of J0103 becomes "2 J0103". A report without rows is the number alone, and library is
    // then not touched.
    bool OnInputResources(ResourceInputKind kind, workbench::Library* library, const std::vector<int>& rows) override
    {
        CString pick = CString::Format(u"%d", static_cast<int>(kind));
        for (const int row : rows)
            pick += u" " + library->GetItem(row)->code;
        heard.push_back(pick);
        return false;
    }

    static UiList Entries(const UiWindow& window) { return UiList::In(window, "名称及规格"); }
    static Texts TabsOf(const UiWindow& window) { return UiWindow(window.Find<os::TabBar>()).Items(); }

    orvane::framework::BundleContext services;
    trelvo::share_ptr<workbench::FrameShell> frame;
    CResControllerBase page{nullptr};
    // Declared after services, frame and page, so it is destroyed before the things it was given.
    std::optional<workbench::ResourcePanel> panel;
    Texts heard;
};

// Runs twice: once the user closes the picker and HidePanel follows, once only the dialog closes.
// Both must give the same reports.
TEST_F(ResourcePanelTest, BesideADialogItOffersOneTypeAndSaysOnceThatItHasClosed)
{
    for (const bool closedByUser : {true, false}) {
        heard.clear();
        // The steps are handed over first because RunModal returns only when the dialog is closed,
        // which the last step does.
        ExpectDialog("批量替换", [&](UiWindow dialog) {
            CResControllerBase dialogsOwn(nullptr);
            panel->SetResController(&dialogsOwn, nullptr);
            panel->ShowPanel({.filter = u"替换|人材机", .searchCode = u"J0103", .besideDialog = true});
            const UiWindow beside = TopLevel("替换人材机");
            EXPECT_EQ(TabsOf(beside), Texts{"人材机"});
            EXPECT_TRUE(MainWindow().As<os::Frame>().IsInputBlocked());
            // Enter takes the entry found by searchCode, which gives the first report, "2 J0103".
            Press("Enter");
            Entries(beside).DoubleClick("J0101");
            if (closedByUser) {
                beside.Close();
                panel->HidePanel();
            }
            dialog.Close();
        });
        {
            os::Dialog dialog;
            dialog.Create(nullptr);
            dialog.SetText(u"批量替换");
            dialog.RunModal();
        }
        // The single "4" is the report of closing. In the first round the picker is closed and
        // then hidden as well, yet a second "4" would fail here.
        EXPECT_EQ(heard, (Texts{"2 J0103", "2 J0101", "4"}));
        EXPECT_FALSE(panel->IsPanelShown());
    }
    // The dialog's controller ended with the steps above, so the panel must be back on page, whose
    // two types are the tabs expected here.
    panel->Toggle();
    EXPECT_EQ(TabsOf(MainWindow()), (Texts{"清单", "定额"}));
}

// Dialogs of any width, standing anywhere: the picker never leaves the screen, and covers the dialog only where the
// two cannot stand side by side.
TEST_F(ResourcePanelTest, BesideADialogItStaysOnTheScreenAndCoversNothingWhereThereIsRoom)
{
    const os::Rect screen = os::GetWorkArea();
    // On a screen 1920 wide starting at 0, the dialogs are 640, 1280 and 1880 wide. The second
    // stands at 620 and leaves 20 at its right, but up to 640 once it moves left; the third leaves
    // 40 in all.
    struct Case {
        int width;
        int left;
        bool moves;
    } const cases[] = {
        {screen.Width() / 3, screen.left + 50, false},                              // room at its right
        {screen.Width() * 2 / 3, screen.right - screen.Width() * 2 / 3 - 20, true}, // room once it stands further left
        {screen.Width() - 40, screen.left + 20, false},                             // no room at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const os::Rect before{c.left, screen.top + 80, c.left + c.width, screen.top + 480};
        os::Rect after;
        os::Rect picker;
        ExpectDialog("批量替换", [&](UiWindow dialog) {
            panel->ShowPanel({.filter = u"替换|人材机", .besideDialog = true});
            picker = TopLevel("替换人材机")->GetBounds();
            after = dialog->GetBounds();
            panel->HidePanel();
            dialog.Close();
        });
        os::Dialog dialog;
        dialog.Create(nullptr);
        dialog.SetText(u"批量替换");
        dialog.SetBounds(before);
        dialog.RunModal();

        // A rectangle equals its intersection with the screen only if it lies wholly inside.
        EXPECT_EQ(picker.Intersected(screen), picker);
        EXPECT_EQ(after.GetSize(), before.GetSize());
        EXPECT_EQ(after != before, c.moves);
        EXPECT_EQ(after.Intersected(screen), after);
        // They may overlap only if their widths together exceed the screen. With a picker 400
        // wide, 1280 + 400 = 1680 fits into 1920, so the second dialog must stay uncovered.
        EXPECT_EQ(picker.Intersects(after), c.width + picker.Width() > screen.Width());
    }
}

TEST_F(ResourcePanelTest, ADragKeepsWhatWasPickedUpWhileThePanelIsOpenedElsewhere)
{
    struct Target : os::Window {
        IResInputDlgStateManagerEx* panel;
        // Reopens the panel with another filter in the middle of the drag, so its list no longer
        // shows the rows that were picked up.
        bool OnDragOver(const os::DragEvent&) override
        {
            panel->HidePanel();
            panel->ShowPanel({.filter = u"主材|设备"});
            return true;
        }
        void OnDrop(const os::DragEvent&) override { panel->InputDraggedResources(); }
    } target;
    target.panel = &*panel;
    target.Create(frame->getWindow());
    target.SetBounds({0, 0, 200, 200});
    target.AcceptDrops({u"KQ_DRAG_RESOURCEINPUT"});

    panel->ShowPanel({.category = u"定额"});
    const UiList entries = Entries(MainWindow());
    entries.Select({"YX1-2", "YX1-4"});
    // The drag starts on one of the two selected rows and must carry both.
    const UiSpot from = entries.Spot("YX1-4");
    from.window.Drag(from.point, {UiSpot{target, {50, 50}}});
    // The drop reports the rows picked up under 定额, not anything from the filter shown since.
    EXPECT_EQ(heard.back(), "1 YX1-2 YX1-4");
}

TEST_F(ResourcePanelTest, AFolderNarrowsTheEntriesAndTheChosenLibraryIsRemembered)
{
    panel->ShowPanel({.category = u"定额"});
    UiList(MainWindow().Find<workbench::FolderTree>()).Click("机械土石方");
    EXPECT_EQ(Entries(MainWindow()).Column("编码"), (Texts{"YX1-7", "YX1-8", "YX1-9"}));

    UiWindow(MainWindow().Find<os::ComboBox>()).Choose("电气安装定额库");
    // Asks the controller, not the panel, so the choice must have been passed on to page.
    EXPECT_EQ(page.GetStartLibrary(KqResourceDbType::Ration)->GetName(), "电气安装定额库");
    panel->FocusSearch();
    Type("没有这种东西");
    Press("Enter");
    // Covers the whole test: narrowing by folder, changing the library and pressing Enter on a
    // search without a match must all report nothing.
    EXPECT_EQ(heard, Texts{});
}

} // namespace
