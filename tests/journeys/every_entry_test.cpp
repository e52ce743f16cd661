// Every menu entry, toolbar button and context-menu entry of every sample project, on each of its pages and beside each
// kind of row: each is enabled somewhere, runs without a crash, and whatever it opens closes again.
//
// The walk gives up every dialog and question that an entry opens, undoes what the entry changed and goes back to where
// it stood. What a person would see wrong on the way fails it too: a dialog or page with a clipped or overlapping
// control, a column caption, a number or a short word cut short, a dialog that leaves the screen. An entry runs once
// for each tab and kind of row where it is enabled; a toolbar button once for each sample.
#include "platform/grid/list_impl.h"
#include "platform/os/controls.h"
#include "platform/os/menu.h"
#include "platform/toolkit/widgets/shell.h"
#include "support/journey.h"
#include "support/layout_faults.h"
#include "support/samples.h"
#include "workbench/layout.h"
#include "workbench/resources/resource_browser.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Texts = std::vector<CString>;
using tabrin::listctrl::CListImpl;

// The entries that stay disabled in every sample, with the reason.
const std::map<CString, CString> kNeverEnabled = {
    {"菜单 › 模板 › 套用模板库中的模板 › （无）", "模板库里没有模板时，子菜单只显示这一行，它不做任何事"},
    {"右键 › 计日工列表 › 确认删除清单", "计日工的划分下只有人材机，从来没有清单"},
};

// Entries that the walk does not bring into the state that enables them, with what would. They are to leave this list.
const std::map<CString, CString> kNotReachedYet = {};

// Entries that the walk does not run where it finds them: each would end the project or the program it walks through.
// It opens every sample through the first and closes it through the second.
const std::vector<Texts> kNotRunInPassing = {
    {"菜单", "文件", "打开示例工程"}, {"菜单", "文件", "关闭工程"}, {"菜单", "文件", "退出"}};

// Dialogs whose lists are meant to scroll sideways, with the reason; elsewhere a list whose last columns stand cut at
// its edge, where the screen has the room to show them, fails the walk.
const std::map<CString, CString> kListsThatScroll = {
    {"批量设置", "its size is fixed at 900 by 660, and its lists have twice as many columns as that shows"},
};
constexpr char16_t kListCutAtItsEdge[] = u"pixels of columns";

constexpr int kMostUndoSteps = 40;
// Where an entry runs once for each kind: beside a layer, a bill, a quota and a main material, or on a page without
// kinds of rows.
const Texts kRunKinds = {u"项目划分", u"清单", u"定额", u"主材", u"行", u"空列表"};
constexpr char16_t kTreeRow[] = u"项目划分";
constexpr char16_t kSeparator[] = u"-";
constexpr char16_t kStep[] = u" › ";

const Texts kSamples = {Sample::kSubstation,  Sample::kLine,     Sample::kRationPriced, Sample::kSettlement,
                        Sample::kMaintenance, Sample::kReadOnly, Sample::kEmpty,        Sample::kBillOfQuantities,
                        Sample::kCheckPhase,  Sample::kReleased, u"概算转清单工程",     u"塔材采购表",
                        u"配件采购表",        Sample::kToMerge};

CString Joined(const Texts& path) { return CString::Join(path, kStep); }

bool StartsWith(const Texts& path, const Texts& start)
{
    return path.size() >= start.size() && std::equal(start.begin(), start.end(), path.begin());
}

bool IsNotRun(const Texts& path)
{
    return std::ranges::any_of(kNotRunInPassing, [&](const Texts& entry) { return StartsWith(path, entry); });
}

// Where the walk stands: a tab, the entry of 视图 that shows its inner page, and a row of the tree or of the main list.
struct Spot {
    CString tab;
    CString view;
    bool inTree = true;
    int row = 0;
    CString kind;
    int rows = 0; // of the list, as it was expanded

    CString Describe() const { return tab + u"/" + view + u"/" + kind + CString::Format(u"%d", row); }
};

// The row that the walk stood on is no longer there, as after a switch that folds the list.
struct Gone : std::runtime_error {
    Gone() : std::runtime_error("the row is gone") {}
};

struct Entry {
    Texts path; // from "菜单", "工具栏" or "右键"
    bool enabled = false;
    std::function<UiSpot()> clicked; // where the context menu opens
};

class EveryEntry : public JourneyTest {
protected:
    void SetUp() override { GiveUpWhateverOpens(); }

    // Each entry runs once for each kind of row where it is enabled, or else once in all.
    enum class Runs { ForEachKindOfRow, Once };

    void WalkSample(const CString& sample, Runs runs)
    {
        runs_ = runs;
        sample_ = sample;
        // The menu of samples is there once a project is open.
        if (!std::exchange(started_, true))
            OpenSample(Sample::kEmpty);
        ChooseMenu({"文件", "打开示例工程", sample});
        ASSERT_TRUE(Title().Contains(sample)) << Title();
        for (const CString& tab : Tabs()) {
            ShowTab(tab);
            for (const CString& view : Views()) {
                for (const Spot& spot : SpotsOf(tab, view))
                    WalkAt(spot);
            }
        }
        std::vector<Entry> closing;
        SurveyMenus(closing);
        for (const Entry& entry : closing)
            Note(entry);
        // Some entries change what undo does not reach, such as the colour marks.
        if (Title().Contains(u'*'))
            WillAnswer(os::Answer::No);
        ChooseMenu({"文件", "关闭工程"});
        if (runs_ == Runs::ForEachKindOfRow) {
            ran_.clear();
            ranPaths_.clear();
        }
    }

    // Of every entry seen, whether it was enabled somewhere.
    std::map<CString, bool> seen;
    // What the entries opened, which the walk gave up or closed.
    std::set<CString> opened;
    std::vector<CString> failures;

private:
    // The entries of 视图 that show a tab's inner pages, which the layout puts first.
    Texts Views() const
    {
        Texts pages;
        for (const workbench::ItemLayout& item : Host().GetWindow().GetLayout().menus.at(2).items) {
            if (item.kind == workbench::ItemKind::Separator)
                break;
            pages.push_back(item.Caption());
        }
        Texts views;
        const UiMenu menu = MainWindow().OpenMenu("视图");
        for (const CString& entry : menu.Entries()) {
            if (std::ranges::count(pages, entry) > 0 && menu.IsEnabled(entry))
                views.push_back(entry);
        }
        Press("Esc");
        return views.empty() ? Texts{u""} : views;
    }

    std::vector<Spot> SpotsOf(const CString& tab, const CString& view)
    {
        GoTo({tab, view});
        if (HasTree() && Tree().RowCount() > 0)
            Tree().Click(0);
        // What the page shows, as the dialogs are checked when they open.
        if (const auto shell = rcp::swt::widgets::Display::getDefault()->getActiveShell())
            for (const std::string& fault : LayoutFaults(*shell))
                FailOnce(tab + u"/" + view + u": " + CString(fault.c_str()));
        for (const CListImpl* list : MainWindow().FindAll<CListImpl>()) {
            for (const std::string& fault : CutCaptions(*list))
                FailOnce(tab + u"/" + view + u": " + CString(fault.c_str()));
            for (const std::string& fault : CutCells(*list))
                FailOnce(tab + u"/" + view + u": " + CString(fault.c_str()));
        }
        std::vector<Spot> spots;
        if (HasTree()) {
            // The root, its first child and the last layer.
            const int rows = Tree().RowCount();
            for (const int row : std::set{0, 1, rows - 1})
                if (row >= 0 && row < rows)
                    spots.push_back({tab, view, true, row, kTreeRow});
        }
        if (HasList()) {
            std::set<CString> kinds;
            const UiList list = List();
            const bool typed = list->GetColumnIndex(u"类型") >= 0;
            for (int row = 0; row < list.RowCount(); ++row) {
                CString kind = typed ? list.Cell(row, "类型") : CString(u"行");
                if (typed && list->GetColumnIndex(u"标记") >= 0 && !list.Cell(row, "标记").IsEmpty())
                    kind += u"（" + list.Cell(row, "标记") + u"）";
                if (kinds.insert(kind).second)
                    spots.push_back({tab, view, false, row, kind, list.RowCount()});
            }
            if (list.RowCount() == 0)
                spots.push_back({tab, view, false, -1, u"空列表"});
        }
        return spots;
    }

    static bool HasTree() { return Lists(false) > 0; }
    static bool HasList() { return Lists(true) > 0; }
    static int Lists(bool wide)
    {
        try {
            wide ? List() : Tree();
            return 1;
        } catch (const std::exception&) {
            return 0;
        }
    }

    void GoTo(const Spot& spot)
    {
        if (std::ranges::count(Tabs(), spot.tab) == 0)
            throw std::runtime_error("the tab is gone");
        ShowTab(spot.tab);
        if (!spot.view.IsEmpty() && !MainWindow().OpenMenu("视图").IsChecked(spot.view))
            ChooseMenu({"视图", spot.view});
        Press("Esc");
        if (spot.kind.IsEmpty())
            return;
        if (spot.inTree) {
            Tree().Click(spot.row);
            return;
        }
        // The list shows the rows of the layer that is selected in the tree.
        if (HasTree() && Tree().RowCount() > 0)
            Tree().Click(0);
        if (spot.row < 0)
            return;
        // An entry may have folded the list.
        if (List().RowCount() != spot.rows) {
            const UiMenu menu = MainWindow().OpenMenu("视图");
            if (std::ranges::count(menu.Entries(), u"展开至消耗量") > 0 && menu.IsEnabled("展开至消耗量"))
                menu.Choose({"展开至消耗量"});
            Press("Esc");
        }
        if (spot.row >= List().RowCount())
            throw Gone();
        List().Click(spot.row);
    }

    // The context menus where the walk stands: the row's own, and those of the panes that it shows.
    void SurveyContextMenus(const Spot& spot, std::vector<Entry>& entries)
    {
        if (spot.row >= 0) {
            const CString where = spot.inTree ? CString(u"项目划分树") : ListName(spot.tab);
            SurveyContextMenu(
                where, [spot] { return (spot.inTree ? Tree() : List()).Spot(spot.row); }, entries);
        }
        // The panes show the same tabs beside the other kinds.
        if (spot.inTree || std::ranges::count(kRunKinds, spot.kind) == 0)
            return;
        for (const auto& [strip, tab] : PaneTabs()) {
            ShowPaneTab(strip, tab);
            for (const CString& pane : Panes()) {
                const auto locate = [strip, tab, pane] {
                    ShowPaneTab(strip, tab);
                    PreparePane(tab, pane);
                    return PaneSpot(pane);
                };
                SurveyContextMenu(u"窗格 " + tab + u" " + pane, locate, entries);
            }
        }
        // The formula line that the survey added.
        UndoAll();
    }

    // What a pane's own entries wait for: a record copied in that pane, which 粘贴 takes, and a second line of the
    // formula, since its only line cannot be deleted. The line is one undo step, which the walk takes back.
    static void PreparePane(const CString& tab, const CString& pane)
    {
        for (CListImpl* list : OtherLists()) {
            const UiList ui(*list);
            const Texts captions = ui.Captions();
            if ((captions.empty() ? CString() : captions.front()) != pane || ui.RowCount() == 0)
                continue;
            if (tab == u"项目特征" || tab == u"工程内容") {
                ui.Click(0);
                Press("Ctrl+C");
            } else if (tab == u"计算式" && ui.RowCount() == 1) {
                ui.Click(0);
                Press("Insert");
            }
            return;
        }
    }

    // The tabs of the panes under the list.
    static std::vector<std::pair<std::size_t, CString>> PaneTabs()
    {
        std::vector<std::pair<std::size_t, CString>> tabs;
        const auto strips = PaneStrips();
        for (std::size_t strip = 0; strip < strips.size(); ++strip)
            for (const CString& tab : UiWindow(*strips[strip]).Items())
                tabs.emplace_back(strip, tab);
        return tabs;
    }

    static std::vector<os::TabBar*> PaneStrips()
    {
        const os::Window& list = List().Get();
        const int bottom = list.ClientToScreen({}).y + list.GetBounds().Height();
        std::vector<os::TabBar*> strips = EditorWindows<os::TabBar>();
        std::erase_if(strips, [bottom](const os::TabBar* strip) { return strip->ClientToScreen({}).y < bottom; });
        return strips;
    }

    static void ShowPaneTab(std::size_t strip, const CString& tab)
    {
        const auto strips = PaneStrips();
        if (strip >= strips.size())
            throw Gone();
        UiWindow(*strips[strip]).Choose(tab);
    }

    // The lists under the main one, by their first column.
    static Texts Panes()
    {
        Texts panes;
        for (CListImpl* pane : OtherLists()) {
            const Texts captions = UiList(*pane).Captions();
            panes.push_back(captions.empty() ? CString() : captions.front());
        }
        return panes;
    }

    static std::vector<CListImpl*> OtherLists()
    {
        std::vector<CListImpl*> lists = EditorWindows<CListImpl>();
        const CListImpl* main = &List().Get();
        const CListImpl* tree = HasTree() ? &Tree().Get() : nullptr;
        std::erase_if(lists, [&](const CListImpl* list) { return list == main || list == tree; });
        return lists;
    }

    static UiSpot PaneSpot(const CString& pane)
    {
        for (CListImpl* list : OtherLists()) {
            const UiList ui(*list);
            const Texts captions = ui.Captions();
            if ((captions.empty() ? CString() : captions.front()) == pane)
                return ui.RowCount() > 0 ? ui.Spot(0) : UiSpot{ui.Window(), list->GetClientRect().Center()};
        }
        throw std::runtime_error("the pane is gone");
    }

    static CString ListName(const CString& tab)
    {
        return tab == u"计日工"        ? CString(u"计日工列表")
               : tab.Contains(u"采购") ? CString(u"采购列表")
                                       : CString(u"工程量列表");
    }

    template <class T>
    static std::vector<T*> EditorWindows()
    {
        std::vector<T*> windows = MainWindow().FindAll<T>();
        for (const auto* panel : MainWindow().FindAll<workbench::ResourceBrowser>())
            std::erase_if(windows, [panel](const T* window) { return panel->Contains(window); });
        return windows;
    }

    void SurveyContextMenu(const CString& where, const std::function<UiSpot()>& locate, std::vector<Entry>& entries)
    {
        bool shown = false;
        ExpectMenu([&](UiMenu menu) {
            shown = true;
            AddEntries(menu, {u"右键", where}, locate, entries);
        });
        const UiSpot spot = locate();
        spot.window.RightClick(spot.point);
        // Not every place has a menu.
        if (!shown)
            ForgetExpectedMenus();
    }

    static void AddEntries(const UiMenu& menu, const Texts& path, const std::function<UiSpot()>& clicked,
                           std::vector<Entry>& entries)
    {
        for (const CString& caption : menu.Entries()) {
            if (caption == kSeparator)
                continue;
            Texts entry = path;
            entry.push_back(caption);
            const bool enabled = menu.IsEnabled(caption);
            if (enabled && menu.HasSubmenu(caption))
                AddEntries(menu.Open(caption), entry, clicked, entries);
            else
                entries.push_back({entry, enabled, clicked});
        }
    }

    void SurveyMenus(std::vector<Entry>& entries)
    {
        for (const workbench::BarLayout& bar : Host().GetWindow().GetLayout().menus) {
            workbench::ItemLayout named;
            named.text = bar.text;
            const CString title = named.Caption();
            std::optional<UiMenu> menu;
            try {
                menu = MainWindow().OpenMenu(title);
            } catch (const std::runtime_error&) {
                continue; // a menu that offers nothing here does not open
            }
            AddEntries(*menu, {u"菜单", title}, {}, entries);
            Press("Esc");
        }
    }

    void SurveyToolbars(std::vector<Entry>& entries)
    {
        for (const workbench::BarLayout& bar : Host().GetWindow().GetLayout().toolbars) {
            for (const workbench::ItemLayout& item : bar.items) {
                if (item.kind == workbench::ItemKind::Separator || !item.entries.empty())
                    continue;
                const ToolState tool = Tool(item.Caption());
                entries.push_back({{u"工具栏", item.Caption()}, tool.visible && tool.enabled});
            }
        }
        for (os::ComboBox* list : EditorWindows<os::ComboBox>()) {
            if (!dynamic_cast<os::ToolBar*>(list->GetParent()))
                continue;
            const UiWindow window(*list);
            for (const CString& item : window.Items())
                entries.push_back({{u"工具栏", ToolListName(window.Items()), item}, window.IsEnabled()});
        }
    }

    CString ToolListName(const Texts& items) const
    {
        for (const workbench::BarLayout& bar : Host().GetWindow().GetLayout().toolbars)
            for (const workbench::ItemLayout& item : bar.items)
                if (item.entries == items)
                    return item.text;
        return u"列表";
    }

    void WalkAt(const Spot& spot)
    {
        std::vector<Entry> entries;
        try {
            GoTo(spot);
            // What was copied can be pasted.
            if (spot.row >= 0)
                Press("Ctrl+C");
            SurveyMenus(entries);
            SurveyToolbars(entries);
            SurveyContextMenus(spot, entries);
        } catch (const Gone&) {
            return;
        } catch (const std::exception& failure) {
            Fail(u"at " + spot.Describe() + u": " + CString(failure.what()));
            return;
        }
        for (const Entry& entry : entries) {
            Note(entry);
            if (entry.enabled && !IsNotRun(entry.path) && ShallRun(entry, spot))
                RunAt(entry, spot);
        }
    }

    // Beside the other kinds of rows an entry runs only if it has not run in this sample yet.
    bool ShallRun(const Entry& entry, const Spot& spot)
    {
        const CString path = Joined(entry.path);
        // A toolbar button runs what its menu entry runs, and a pane's entries act on its own records, not on the row:
        // once a sample is enough.
        const bool once = runs_ == Runs::Once || (entry.path.front() == u"工具栏" && entry.path.size() == 2) ||
                          entry.path[1].StartsWith(u"窗格") || std::ranges::count(kRunKinds, spot.kind) == 0;
        const bool first = ranPaths_.insert(path).second;
        return once ? first : ran_.insert(path + u"@" + spot.kind).second;
    }

    void Note(const Entry& entry)
    {
        bool& enabled = seen[Joined(entry.path)];
        enabled = enabled || entry.enabled;
    }

    void NoteWhatIsOfferedNow()
    {
        std::vector<Entry> entries;
        try {
            SurveyMenus(entries);
        } catch (const std::exception&) {
            // The entry may have left no menu to look at.
        }
        for (const Entry& entry : entries)
            Note(entry);
    }

    // A switch is switched back.
    void RunAt(const Entry& entry, const Spot& spot)
    {
        try {
            GoTo(spot);
            const std::optional<bool> checked = IsChecked(entry.path);
            Run(entry);
            if (checked && IsChecked(entry.path) != checked) {
                GoTo(spot);
                Run(entry);
            }
            // What the entry has just enabled, such as 撤销 or 恢复被删清单.
            if (runs_ == Runs::Once)
                NoteWhatIsOfferedNow();
            UndoAll();
        } catch (const Gone&) {
            Recover(spot);
        } catch (const std::exception& failure) {
            Fail(Joined(entry.path) + u" at " + spot.Describe() + u": " + CString(failure.what()));
            Recover(spot);
        }
    }

    static std::optional<bool> IsChecked(const Texts& path)
    {
        if (path.front() == u"工具栏" && path.size() == 2)
            return Tool(path[1]).checked;
        if (path.front() != u"菜单" || path.size() != 3)
            return std::nullopt;
        const bool checked = MainWindow().OpenMenu(path[1]).IsChecked(path[2]);
        Press("Esc");
        return checked;
    }

    void Run(const Entry& entry)
    {
        const Texts& path = entry.path;
        {
            if (path.front() == u"菜单") {
                ChooseIfEnabled(MainWindow().OpenMenu(path[1]), {path.begin() + 2, path.end()});
            } else if (path.front() == u"右键") {
                ExpectMenu([&](UiMenu menu) { ChooseIfEnabled(menu, {path.begin() + 2, path.end()}); });
                const UiSpot clicked = entry.clicked();
                clicked.window.RightClick(clicked.point);
            } else if (path.size() == 2) {
                if (Tool(path[1]).enabled)
                    ClickTool(path[1]);
            } else {
                ChooseFromToolList(path[2]);
            }
            Settle();
            CloseWhatStaysOpen();
            for (const CString& what : TakeGivenUp())
                opened.insert(Joined(path) + u" → " + what);
            // A dialog that the user sees clipped, cut or off the screen, once for each entry that opens it.
            for (const CString& fault : TakeFaultsSeen())
                if (!ScrollsByDesign(fault))
                    FailOnce(Joined(path) + u" → " + fault);
            // What the entry has put on the page, such as a row of a new kind, once for each text.
            for (const CListImpl* list : MainWindow().FindAll<CListImpl>())
                for (const std::string& fault : CutCells(*list))
                    if (reported_.insert(CString(fault.c_str())).second)
                        Fail(Joined(path) + u" → " + CString(fault.c_str()));
            TakeMessages();
        }
    }

    static bool ScrollsByDesign(const CString& fault)
    {
        return fault.Contains(kListCutAtItsEdge) && std::ranges::any_of(kListsThatScroll, [&](const auto& excused) {
                   return fault.StartsWith(excused.first);
               });
    }

    // What an earlier entry has left behind may have disabled it.
    static void ChooseIfEnabled(const UiMenu& menu, const Texts& path)
    {
        if (!menu.IsEnabled(path.front()))
            return;
        if (path.size() == 1)
            return menu.Choose(path);
        ChooseIfEnabled(menu.Open(path.front()), {path.begin() + 1, path.end()});
    }

    static void ChooseFromToolList(const CString& item)
    {
        for (os::ComboBox* list : MainWindow().FindAll<os::ComboBox>()) {
            const UiWindow window(*list);
            if (dynamic_cast<os::ToolBar*>(list->GetParent()) && std::ranges::count(window.Items(), item) > 0)
                return window.Choose(item);
        }
        throw std::runtime_error("the toolbar has no such list");
    }

    void CloseWhatStaysOpen()
    {
        for (const CString& title : CloseToolWindows())
            opened.insert(u"窗口 " + title);
    }

    // The first step by the menu, the others by the toolbar.
    void UndoAll()
    {
        if (!CanUndo())
            return;
        Note({{u"菜单", u"编辑", u"撤销"}, true});
        Note({{u"工具栏", u"撤销"}, true});
        ChooseMenu({"编辑", "撤销"});
        for (int step = 0; step < kMostUndoSteps && CanUndo(); ++step)
            Undo();
    }

    void Recover(const Spot& spot)
    {
        try {
            TakeMessages();
            TakeGivenUp();
            UndoAll();
            GoTo(spot);
        } catch (const Gone&) {
        } catch (const std::exception& failure) {
            Fail(u"could not go back to " + spot.Describe() + u": " + CString(failure.what()));
        }
    }

    void Fail(const CString& what)
    {
        failures.push_back(sample_ + u": " + what);
        ADD_FAILURE() << failures.back();
    }

    // For what the walk meets again and again, such as a fault in the layout of a page or a dialog.
    void FailOnce(const CString& what)
    {
        if (reported_.insert(what).second)
            Fail(what);
    }

    bool started_ = false;
    Runs runs_ = Runs::Once;
    CString sample_;
    std::set<CString> ran_;
    std::set<CString> ranPaths_;
    std::set<CString> reported_;
};

class EveryEntryOf : public EveryEntry, public testing::WithParamInterface<CString> {};

TEST_P(EveryEntryOf, RunsAndClosesWhatItOpens) { WalkSample(GetParam(), Runs::ForEachKindOfRow); }

INSTANTIATE_TEST_SUITE_P(Samples, EveryEntryOf, testing::ValuesIn(kSamples), [](const auto& info) {
    return CString::Format(u"Sample%d", static_cast<int>(info.index)).ToUtf8();
});

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kUnderSanitizers = true;
#else
constexpr bool kUnderSanitizers = false;
#endif

TEST_F(EveryEntry, EachIsEnabledSomewhere)
{
    // Under the sanitizers every sample's entries already run one sample at a time; the survey of all of them at once
    // would outlast the time a test is given there.
    if (kUnderSanitizers)
        GTEST_SKIP() << "surveyed in the optimised build";
    for (const CString& sample : kSamples)
        WalkSample(sample, Runs::Once);
    for (const auto& [entry, enabled] : seen) {
        const bool excused = kNeverEnabled.contains(entry) || kNotReachedYet.contains(entry);
        EXPECT_TRUE(enabled || excused) << entry << " is never enabled";
        EXPECT_FALSE(enabled && excused) << entry << " is enabled after all";
    }
}

} // namespace
