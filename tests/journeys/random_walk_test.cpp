// A seeded random walk through the real views of every sample: cell edits, resource input, structure, the clipboard,
// drags, menus and their dialogs. At checkpoints the totals must equal a full recalculation and the saved file must
// reopen as the same project; at the end, undoing everything page by page in reverse order must give back the entries
// that were first saved, save for the few that change outside the undo history on purpose.
//
// CI walks a few steps on each sample. A longer walk, with its seed, and QD_WALK_TRACE=1 to print each step:
//     QD_WALK_STEPS=100000 QD_WALK_SEED=7 build/release/bin/test_journeys --gtest_filter='*RandomWalk*/Substation'
#include "platform/commands/project_command_manager.h"
#include "platform/foundation/files.h"
#include "platform/interfaces/editor_command.h"
#include "platform/model/project.h"
#include "support/journey.h"
#include "support/samples.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

using namespace VrQdProjectLib;
namespace CFileToolkit = trelvo::commkit::CFileToolkit;

namespace {

constexpr int kShortWalk = 24; // steps on each sample
constexpr int kCheckpointEvery = 200;
constexpr int kReportEvery = 5000; // for a long walk

int FromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// What the project keeps outside the undo history on purpose, and so may differ after everything has been undone: the
// audit revision records, which note each change and also its undo; the colour tags, an option of the project; and
// the note that a page's quantities have been counted once, which the first line statistics writes.
std::map<std::string, std::string> WithoutWhatUndoLeaves(std::map<std::string, std::string> entries)
{
    entries.erase(CString(ProjectEntryName::kRevisions).ToUtf8());
    static const std::regex kept[] = {
        std::regex("<ColorTags[^\n]*\n?"),
        std::regex("<Property name=\"[^\"]*是否首次统计工程量\"[^\n]*\n?"),
    };
    for (auto& [name, text] : entries)
        for (const std::regex& pattern : kept)
            text = std::regex_replace(text, pattern, "");
    return entries;
}

// The lines that only one side has, entry by entry, so that a failure shows what the walk lost.
std::string Difference(const std::map<std::string, std::string>& now, const std::map<std::string, std::string>& then)
{
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> all;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);)
            all.insert(line);
        return all;
    };
    std::ostringstream out;
    for (const auto& [name, text] : now) {
        const auto other = then.find(name);
        const std::string before = other == then.end() ? std::string() : other->second;
        if (before == text)
            continue;
        const auto a = lines(text);
        const auto b = lines(before);
        std::vector<std::string> gained;
        std::vector<std::string> lost;
        std::ranges::set_difference(a, b, std::back_inserter(gained));
        std::ranges::set_difference(b, a, std::back_inserter(lost));
        out << name << ":\n";
        for (std::size_t i = 0; i < std::min<std::size_t>(lost.size(), 12); ++i)
            out << "  - " << lost[i] << "\n";
        for (std::size_t i = 0; i < std::min<std::size_t>(gained.size(), 12); ++i)
            out << "  + " << gained[i] << "\n";
    }
    for (const auto& [name, text] : then)
        if (!now.contains(name))
            out << name << ": gone\n";
    return out.str();
}

// The sample whose auditor deleted rows, and the entries that bring them back.
constexpr char16_t kSettlement[] = u"竣工结算审核";
const char16_t* const kRestoreEntries[] = {u"恢复被删工程量", u"恢复被删清单"};

struct Sample {
    const char* label;
    const char16_t* name;
};

const Sample kSamples[] = {
    {"Substation", u"变电站招标控制价"}, {"Line", u"架空线路招标控制价"}, {"RationPriced", u"定额计价预算"},
    {"Settlement", kSettlement},         {"CheckPhase", u"全口径预算"},   {"Maintenance", u"电网检修工程"},
    {"BillOfQuantities", u"工程量清单"}, {"ToMerge", u"待合并工程"},      {"Released", u"已发布工程"},
    {"ReadOnly", u"只读工程"},           {"Empty", u"空白工程"},          {"Converted", u"概算转清单工程"},
    {"TowerSteel", u"塔材采购表"},       {"Parts", u"配件采购表"},
};

const char* const kMenus[] = {"编辑", "视图", "工程量", "批量", "统计", "模板", "设置"};
// What ends every page's undo history, as the dialog or the entry warns: the fixed unit prices switched on or off, and
// transport settings that update the loss rates. The walk then undoes only as far back as that.
constexpr char16_t kFixedUnitPrices[] = u"固定综合单价";
constexpr char16_t kTransportSettings[] = u"设置运输";

// The entries of 视图 that turn a tab to another of its pages, each with an undo history of its own.
const char16_t* const kPages[] = {u"措施项目", u"清除项目", u"建筑工程量", u"安装工程量", u"线路工程量", u"拆除工程量"};
// A submenu, which a path of one entry cannot choose from.
const char16_t* const kSkippedEntries[] = {u"套用模板库中的模板"};
const char* const kValues[] = {"1",   "2.5", "0", "-3",   "12*3",     "(4+6)/2",
                               "1/0", "abc", "",  "测试", "99999999", "0.0001"};
const char* const kCodes[] = {"SB401", "BJ0101", "ZC01", "YX4-4", "ZD11", "YX1-2", "YX4-11", "ZC06"};
const char* const kKeys[] = {"Ctrl+C", "Ctrl+X", "Ctrl+V", "Delete", "Insert", "Ctrl+I", "Ctrl+Z"};
const char* const kStructure[] = {"上移", "下移", "升级", "降级", "添加", "添加子级", "删除", "自动编码"};

class RandomWalk : public testing::TestWithParam<Sample>, public WorkbenchDriver {
protected:
    RandomWalk() : random_(static_cast<unsigned>(FromEnvironment("QD_WALK_SEED", 2027))) {}
    ~RandomWalk() override
    {
        if (os::GetUserStandIn() == &seat_)
            os::SetUserStandIn(nullptr);
    }

    void Walk(int steps)
    {
        OpenSample(GetParam().name);
        os::SetUserStandIn(&seat_);
        first_ = SavedBytes();
        const auto start = std::chrono::steady_clock::now();
        for (int step = 1; step <= steps; ++step) {
            step_ = step;
            TakeStep();
            NoteUndoSteps();
            if (step % kCheckpointEvery == 0 || step == steps)
                Checkpoint();
            if (step % kReportEvery == 0)
                std::printf("walk %s: step %d, %d undo steps waiting\n", GetParam().label, step,
                            static_cast<int>(log_.size()));
            std::fflush(stdout);
            if (HasFatalFailure())
                return;
        }
        UndoEverything();
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("walk %s: seed %d, %d steps (%d refused, %d undo steps done, at most %zu waiting, %d ends of the "
                    "history), %d saves reopened, %.1f s\n",
                    GetParam().label, FromEnvironment("QD_WALK_SEED", 2027), steps, refused_, done_, longestLog_,
                    ended_, reopened_, seconds);
    }

private:
    int Pick(std::size_t count) { return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_); }
    template <class T, std::size_t N>
    const T& PickFrom(const T (&items)[N])
    {
        return items[Pick(N)];
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    static bool HasList(bool wide)
    {
        try {
            wide ? List() : Tree();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    UiRow SomeRow(const UiList& list) { return UiRow(Pick(static_cast<std::size_t>(list.RowCount()))); }

    void TakeStep()
    {
        try {
            const int kind = Pick(100);
            const bool wide = Chance(0.7) || !HasList(false);
            // A page without rows, such as an empty clearing page, is left or given a row from a menu.
            if ((!HasList(wide) || (wide ? List() : Tree()).RowCount() == 0) && kind >= 10)
                return Chance(0.5) ? SwitchTab() : ChooseFromMenu();
            const UiList list = wide ? List() : Tree();
            if (kind < 6)
                SwitchTab();
            else if (kind < 10)
                Undo();
            else if (kind < 36)
                EditCell(list);
            else if (kind < 56)
                PressKey(list);
            else if (kind < 66)
                ChangeStructure();
            else if (kind < 72)
                DragRows();
            else if (kind < 78)
                InputResource();
            else if (kind < 92)
                ChooseFromMenu();
            else if (kind < 96 && IsSettlement())
                RestoreAndUndo();
            else {
                const UiRow row = SomeRow(list);
                Trace() << "right click " << list.Cell(row, 0);
                list.RightClick(row);
            }
        } catch (const std::exception&) {
            ++refused_; // a cell that opens no editor, a list that the step has emptied, a disabled entry
        }
        // An editor that a refusal has left open.
        if (os::Window::GetFocused() && !dynamic_cast<tabrin::listctrl::CListImpl*>(os::Window::GetFocused()))
            Press("Esc");
    }

    void SwitchTab()
    {
        const auto tabs = Tabs();
        if (tabs.empty())
            return;
        const CString tab = tabs[Pick(tabs.size())];
        Trace() << "tab " << tab;
        ShowTab(tab);
    }
    void Undo()
    {
        Trace() << "undo";
        undoing_ = true;
        if (CanUndo())
            WorkbenchDriver::Undo();
    }
    void EditCell(const UiList& list)
    {
        const auto captions = list.Captions();
        const UiRow row = SomeRow(list);
        const CString column = captions[Pick(captions.size())];
        const char* value = PickFrom(kValues);
        Trace() << "type " << value << " into " << list.Cell(row, column) << " under " << column;
        list.Type(row, column, value);
    }
    void PressKey(const UiList& list)
    {
        if (Chance(0.3) && list.RowCount() > 1)
            list.Select({SomeRow(list), SomeRow(list)});
        else
            list.Click(SomeRow(list));
        const char* key = PickFrom(kKeys);
        Trace() << "press " << key << " on " << CString::Join(list.Selected(0), u", ");
        undoing_ = CString(key) == u"Ctrl+Z";
        WorkbenchDriver::Press(key);
    }
    void ChangeStructure()
    {
        const UiList tree = Tree();
        tree.Click(SomeRow(tree));
        const CString tool = PickFrom(kStructure);
        Trace() << "tool " << tool << " on " << CString::Join(tree.Selected(0), u", ");
        if (Tool(tool).enabled)
            ClickTool(tool);
    }
    void DragRows()
    {
        const UiList list = Chance(0.7) ? List() : Tree();
        const UiRow from = SomeRow(list);
        const UiRow to = SomeRow(list);
        Trace() << "drag row " << *from.position << " onto " << *to.position;
        list.Drag(from, to);
    }
    void InputResource()
    {
        const UiList list = List();
        list.Click(SomeRow(list));
        const char* code = PickFrom(kCodes);
        Trace() << "input " << code << " at " << CString::Join(list.Selected(0), u", ");
        WorkbenchDriver::Press("F3");
        Type(code);
        WorkbenchDriver::Press("Enter");
    }
    static bool IsSettlement() { return CString(GetParam().name) == CString(kSettlement); }
    // Brings back a row that the auditor deleted and takes that back at once: the project, its revision records
    // included, must be as before, and so must the title's mark of a change.
    void RestoreAndUndo()
    {
        const UiList list = List();
        std::vector<UiRow> deleted;
        for (int row = 0; row < list.RowCount(); ++row)
            if (list.Cell(UiRow(row), "标记") == u"删")
                deleted.emplace_back(row);
        if (deleted.empty())
            return;
        const UiRow row = deleted[Pick(deleted.size())];
        Trace() << "restore and undo row " << *row.position;
        CString tab;
        CPrjCmdCaclNoWait* front = ManagerInFront(tab);
        ASSERT_NE(front, nullptr);
        const std::size_t steps = front->GetCommandCount();
        const auto before = SavedBytes();
        const bool wasModified = Title().Contains(u'*');
        restoring_ = true;
        list.RightClick(row);
        restoring_ = false;
        if (front->GetCommandCount() == steps + 1)
            WorkbenchDriver::Press("Ctrl+Z");
        ASSERT_EQ(front->GetCommandCount(), steps);
        const std::string changed = Difference(SavedBytes(), before);
        EXPECT_TRUE(changed.empty()) << "restoring and undoing leaves\n" << changed;
        EXPECT_EQ(Title().Contains(u'*'), wasModified) << Title();
    }
    void ChooseFromMenu()
    {
        const CString menu = PickFrom(kMenus);
        const std::vector<CString> entries = EnabledEntries(menu);
        if (entries.empty())
            return;
        const CString entry = entries[Pick(entries.size())];
        Trace() << "menu " << menu << " " << entry;
        undoing_ = entry == u"撤销";
        mayEndHistory_ = entry == kFixedUnitPrices;
        ChooseMenu({menu, entry});
    }

    static std::vector<CString> EnabledEntries(const CString& menu)
    {
        std::vector<CString> entries;
        const UiMenu open = MainWindow().OpenMenu(menu);
        for (const CString& entry : open.Entries()) {
            const bool skipped =
                std::ranges::any_of(kSkippedEntries, [&](const char16_t* name) { return entry == CString(name); });
            if (entry != "-" && !skipped && open.IsEnabled(entry))
                entries.push_back(entry);
        }
        WorkbenchDriver::Press("Esc");
        return entries;
    }
    // By its tab, and then by the entry of 视图 that shows it.
    bool Reach(const CString& tab, const CPrjCmdCaclNoWait* manager)
    {
        ShowTab(tab);
        CString front;
        for (const char16_t* page : kPages) {
            if (ManagerInFront(front) == manager)
                return true;
            if (std::ranges::count(EnabledEntries(u"视图"), CString(page)) > 0)
                ChooseMenu({u"视图", page});
        }
        return ManagerInFront(front) == manager;
    }

    // The undo history of the page in front, and the tab that shows it.
    CPrjCmdCaclNoWait* ManagerInFront(CString& tab) const
    {
        try {
            CPrjCmdCaclNoWait* manager = View<IEditorCommand>().GetCommandManager();
            for (os::TabBar* bar : MainWindow().FindAll<os::TabBar>())
                if (UiWindow(*bar).Items() == Tabs() && bar->GetSelectedIndex() >= 0)
                    tab = bar->GetItemText(bar->GetSelectedIndex());
            return manager;
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    // Keeps the list of undo steps, page by page, in the order in which they were done. A few settings end every
    // page's undo history, as their dialogs warn; from there on the walk undoes to the project as they left it.
    void NoteUndoSteps()
    {
        CString tab;
        CPrjCmdCaclNoWait* front = ManagerInFront(tab);
        bool ended = false;
        bool empty = true;
        for (auto& [manager, known] : counts_) {
            const std::size_t now = manager->GetCommandCount();
            const bool undone = undoing_ && manager == front && now + 1 == known;
            ended = ended || (now < known && !undone);
            empty = empty && now == 0;
        }
        ended = ended || (mayEndHistory_ && empty);
        undoing_ = mayEndHistory_ = false;
        if (ended) {
            Trace() << "  the undo history ends here";
            for (auto& [manager, known] : counts_) {
                known = manager->GetCommandCount();
                EXPECT_EQ(known, 0u) << "a page kept part of its undo history";
            }
            log_.clear();
            first_ = SavedBytes();
            ++ended_;
        }
        if (!front)
            return;
        std::size_t& known = counts_[front];
        const std::size_t now = front->GetCommandCount();
        if (now != known)
            Trace() << "  " << tab << " now has " << now << " undo steps";
        for (; known < now; ++known, ++done_)
            log_.push_back({tab, front});
        if (known > now) {
            const auto last =
                std::find_if(log_.rbegin(), log_.rend(), [&](const auto& done) { return done.second == front; });
            ASSERT_NE(last, log_.rend());
            log_.erase(std::next(last).base());
            --known;
        }
        longestLog_ = std::max(longestLog_, log_.size());
    }

    void Checkpoint()
    {
        SCOPED_TRACE(testing::Message() << "checkpoint after step " << step_);
        const auto shown = SavedBytes();
        Project().RecalculateAll();
        const std::string recalculated = Difference(SavedBytes(), shown);
        ASSERT_TRUE(recalculated.empty()) << "a full recalculation changes\n" << recalculated;

        ChooseMenu({"文件", "保存"});
        const CString path = Project().GetFilePath();
        if (Project().IsModified() || path.IsEmpty())
            return; // a read-only or released project, which is not saved over
        const CString copy = path + u".walk" + kProjectFileExtension;
        ASSERT_TRUE(CFileToolkit::CopyFile(path, copy));
        const auto reopened = BILLAPI_NewBillProject();
        reopened->Open(copy);
        const std::string reread = Difference(SavedEntries(*reopened), shown);
        EXPECT_TRUE(reread.empty()) << "the saved file reopens otherwise\n" << reread;
        reopened->Close();
        ++reopened_;
        CFileToolkit::DeleteFile(copy);
    }

    void UndoEverything()
    {
        while (!log_.empty()) {
            const auto [tab, manager] = log_.back();
            ASSERT_TRUE(Reach(tab, manager)) << "no page of the tab " << tab << " has that undo history";
            const std::size_t before = manager->GetCommandCount();
            // A page offers no undo while no row of its list is chosen, so the user chooses one first.
            if (!CanUndo() && List().RowCount() > 0)
                List().Click(UiRow(0));
            ASSERT_TRUE(CanUndo()) << tab;
            WorkbenchDriver::Undo();
            ASSERT_EQ(manager->GetCommandCount(), before - 1) << tab;
            --counts_[manager];
            log_.pop_back();
        }
        for (const auto& [manager, count] : counts_)
            EXPECT_EQ(manager->GetCommandCount(), 0u) << "a page has steps that the walk did not see";
        const std::string lost = Difference(WithoutWhatUndoLeaves(SavedBytes()), WithoutWhatUndoLeaves(first_));
        EXPECT_TRUE(lost.empty()) << "undoing everything leaves\n" << lost;
    }

    // Whatever the walk opens gets an answer at random, as from a hurried user.
    class Seat : public os::UserStandIn {
    public:
        explicit Seat(RandomWalk& walk) : walk_(walk) {}
        void OperateDialog(os::Dialog& dialog) override { walk_.OperateDialog(dialog); }
        void OperateMenu(os::Menu& menu) override { walk_.OperateMenu(menu); }
        os::Answer AnswerMessage(const os::MessageBoxRequest& request) override { return walk_.Answer(request); }
        std::optional<std::vector<CString>> ChooseFiles(const os::FileDialogRequest&) override
        {
            return std::vector<CString>();
        }
        bool RunDrag(const os::DragData& data) override { return CarryDrag(data); }
        bool OpenDocument(const CString&) override { return true; }

    private:
        RandomWalk& walk_;
    };

    void OperateDialog(os::Dialog& dialog)
    {
        if (depth_ > 2)
            return;
        ++depth_;
        LetGoOfTheMouse();
        Settle();
        const UiWindow window(dialog);
        if (Chance(0.7))
            FillIn(window);
        const char* button = Chance(0.6) ? "确定" : "取消";
        Trace() << "  dialog " << dialog.GetText() << ": " << button;
        mayEndHistory_ = mayEndHistory_ || (dialog.GetText() == kTransportSettings && CString(button) == u"确定");
        Attempt([&] { window.ClickButton(button); });
        --depth_;
    }
    // Types into a few of the dialog's boxes and cells, ticks or chooses something and picks a row of each list.
    void FillIn(const UiWindow& window)
    {
        const auto some = [&](const auto& windows, const auto& use) {
            if (!windows.empty())
                Attempt([&] { use(UiWindow(*windows[Pick(windows.size())])); });
        };
        for (int i = 0; i < 2; ++i)
            some(window.FindAll<os::Edit>(), [&](const UiWindow& edit) { edit.Fill(PickFrom(kValues)); });
        some(window.FindAll<os::CheckBox>(), [](const UiWindow& box) { box.Click(); });
        some(window.FindAll<os::RadioButton>(), [](const UiWindow& button) { button.Click(); });
        some(window.FindAll<os::ComboBox>(), [&](const UiWindow& box) {
            const auto items = box.Items();
            if (!items.empty())
                box.Choose(items[Pick(items.size())]);
        });
        for (tabrin::listctrl::CListImpl* shown : window.FindAll<tabrin::listctrl::CListImpl>()) {
            const UiList list(*shown);
            if (list.RowCount() == 0)
                continue;
            Attempt([&] { list.Click(SomeRow(list)); });
            if (Chance(0.3)) {
                const auto captions = list.Captions();
                Attempt([&] { list.Type(SomeRow(list), captions[Pick(captions.size())], PickFrom(kValues)); });
            }
        }
    }
    // With QD_WALK_TRACE set, each step is printed as it is taken, to find the one that a failure follows.
    std::ostream& Trace()
    {
        static std::ostringstream ignored;
        static const bool tracing = std::getenv("QD_WALK_TRACE") != nullptr;
        if (!tracing) {
            ignored.str({});
            return ignored;
        }
        return std::cout << "\n" << step_ << ": ";
    }
    static void Attempt(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const std::exception&) {
        }
    }
    void OperateMenu(os::Menu& menu)
    {
        const UiMenu open = ShownMenu(menu);
        std::vector<CString> entries;
        for (const CString& entry : open.Entries())
            if (entry != "-" && open.IsEnabled(entry))
                entries.push_back(entry);
        if (restoring_) {
            for (const char16_t* entry : kRestoreEntries)
                if (std::ranges::count(entries, CString(entry)) > 0)
                    return Attempt([&] { open.Choose({entry}); });
            return;
        }
        if (entries.empty() || Chance(0.3))
            return;
        try {
            LetGoOfTheMouse();
            const CString entry = entries[Pick(entries.size())];
            Trace() << "  context menu " << entry;
            undoing_ = undoing_ || entry == u"撤销";
            open.Choose({entry});
        } catch (const std::exception&) {
        }
    }
    os::Answer Answer(const os::MessageBoxRequest& request)
    {
        using enum os::MessageButtons;
        switch (request.buttons) {
        case Ok: return os::Answer::Ok;
        case OkCancel: return Chance(0.5) ? os::Answer::Ok : os::Answer::Cancel;
        case YesNo: return Chance(0.5) ? os::Answer::Yes : os::Answer::No;
        case YesNoCancel: return std::array{os::Answer::Yes, os::Answer::No, os::Answer::Cancel}[Pick(3)];
        }
        return os::Answer::Cancel;
    }
    Seat seat_{*this};
    std::mt19937 random_;
    std::map<std::string, std::string> first_;
    std::vector<std::pair<CString, CPrjCmdCaclNoWait*>> log_;
    std::map<CPrjCmdCaclNoWait*, std::size_t> counts_;
    std::size_t longestLog_ = 0;
    int step_ = 0;
    int refused_ = 0;
    int done_ = 0;
    int ended_ = 0;
    bool undoing_ = false;
    bool mayEndHistory_ = false;
    bool restoring_ = false;
    int reopened_ = 0;
    int depth_ = 0;
};

TEST_P(RandomWalk, LosesNothing) { Walk(FromEnvironment("QD_WALK_STEPS", kShortWalk)); }

INSTANTIATE_TEST_SUITE_P(Samples, RandomWalk, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<Sample>& info) { return std::string(info.param.label); });

} // namespace
