// What a person does on a quantity page of the running workbench, up to the repaint, in a project of 100,000 rows.
#include "figure.h"
#include "platform/model/project_builder.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/quantity_view.h"
#include "support/journey.h"
#include "tree_view_reference.h"

#include <algorithm>
#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

constexpr int kLarge = 100'000;
constexpr int kMedium = 10'000;
constexpr int kSmall = 1'000;
// MeanOf() averages over this many steps, and EnterQuota() expects as many new rows.
constexpr int kSteps = 20;
constexpr int kRounds = 5; // each opens its project anew
constexpr int kFirstRecordRow = 2;

// The generated estimate becomes one branch, beside an empty layer, so that all of it can be deleted or copied.
std::unique_ptr<IBillProject> ProjectWithOneBranch(int rows)
{
    // The generated layer is detached before the new one is added, so that Top() finds the new
    // layer at index 0. Inserting it at 0 there puts it where Branch() looks, ahead of the empty
    // layer.
    auto project = Build::GeneratedProject(rows);
    IItemLayerManager& page = *project->GetItemLayerManager(bpBillItemTypeEnum::Building);
    std::unique_ptr<IBillNode> branch = page.Remove(0);
    IItemLayerNode& top = Build::Layer(page, u"全部工程");
    top.GetChildLayers().Insert(0, std::move(branch));
    Build::Layer(top, u"预留");
    return project;
}

// Drives the workbench for one figure. Doing() prepares a file and returns the round that opens
// it; the accessors look up the page and its layers on each call, because a round opens the
// project anew and a layer reference from an earlier round would no longer hold.
class Desk : public WorkbenchDriver {
public:
    using Task = double (*)(Desk&);

    // Building, calculating and saving happen once, when the round is made, and stay untimed. The
    // round counts only what the task returns, not the opening or the stopping. It keeps a pointer
    // to this desk, so it must not outlive it.
    Round Doing(Task task, int rows)
    {
        const CString path = folder_.Path(CString::Format(u"%d%s", rows, kProjectFileExtension));
        const auto project = ProjectWithOneBranch(rows);
        project->Recalculate();
        project->Save(path);
        return [this, task, path] {
            OpenFile(path);
            const double milliseconds = task(*this);
            Stop();
            return milliseconds;
        };
    }

    CBillQuantityWorkView& Page() const { return View<CBillQuantityWorkView>(); }
    IItemLayerNode& Top() const { return *Page().Layers().GetAt(0); }
    IItemLayerNode& Branch() const { return *Top().GetChildLayers().GetAt(0); }
    // Descends by the first child until it reaches a layer whose first child has no children, and
    // answers that layer's child at the index. Leaf(0) and Leaf(1) are therefore siblings. The
    // branch needs at least one child layer, and the index must exist.
    IItemLayerNode& Leaf(int index = 0) const
    {
        IItemLayerNode* parent = &Branch();
        while (parent->GetChildLayers().GetAt(0)->HasChildLayers())
            parent = parent->GetChildLayers().GetAt(0);
        return *parent->GetChildLayers().GetAt(index);
    }

    // The focus is left in the tree, so the tasks that press Down click a row of the list first.
    void Select(const IItemLayerNode& layer) const
    {
        Page().Tree().SelectItemLayer(&layer);
        Page().Tree().List().setFocus();
        Settle();
    }

    // Times the command and its undo together, each with the Settle() that finishes it. A command
    // that changed nothing would look very fast; the failed undo exposes it.
    double DoAndUndo(CommandId id) const
    {
        return Milliseconds([&] {
            Page().ExecuteCommand(id);
            Settle();
            if (!Page().GetCommandManager()->UndoLast())
                throw std::logic_error("The measured command was not applied.");
            Settle();
        });
    }

private:
    TemporaryFolder folder_;
};

// Each step gets its number, from 0 to 19, and answers its own milliseconds, so whatever it
// prepares outside its timing stays out of the mean.
double MeanOf(const std::function<double(int)>& step)
{
    double sum = 0;
    for (int n = 0; n < kSteps; ++n)
        sum += step(n);
    return sum / kSteps;
}

// Only Enter is timed, not opening the editor or typing. The formula changes with the step, from
// 1*3 to 20*3, so no two successive steps enter the same quantity.
double EditQuantity(int step)
{
    Desk::List().OpenEditor(kFirstRecordRow, "数量");
    Desk::Press("Ctrl+A");
    Desk::Type(CString::Format(u"%d*3", step + 1));
    return Milliseconds([] { Desk::Press("Enter"); });
}

double EditCell(Desk& desk)
{
    desk.Select(desk.Leaf());
    return MeanOf(EditQuantity);
}

// The edits are made only to have something to undo: twenty of them for twenty presses of Ctrl+Z.
// Their own time is dropped.
double UndoEdit(Desk& desk)
{
    EditCell(desk);
    return MeanOf([](int) { return Milliseconds([] { Desk::Press("Ctrl+Z"); }); });
}

double SelectRow(Desk& desk)
{
    desk.Select(desk.Leaf());
    Desk::List().Click(0);
    return MeanOf([](int) { return Milliseconds([] { Desk::Press("Down"); }); });
}

// Walks by index because push_back may move the vector's storage during the walk. Sorting by
// address makes two results comparable even if siblings have changed their order.
std::vector<os::Window*> AllWindows(os::Window& top)
{
    std::vector<os::Window*> windows{&top};
    for (size_t next = 0; next < windows.size(); ++next) {
        for (os::Window* child : windows[next]->GetChildren())
            windows.push_back(child);
    }
    std::sort(windows.begin(), windows.end());
    return windows;
}

// With every row of the project in the list, and the attribute pane going from bills to quotas and materials.
double FollowFocus(Desk& desk)
{
    desk.Select(desk.Top());
    int firstQuota = 0;
    // The search has no end of its own; it relies on the generated project having a quota row.
    while (Desk::List().Cell(firstQuota, "类型") != u"定额")
        ++firstQuota;
    Desk::List().Click(firstQuota, "类型");
    Desk::ShowTab("材机列表");
    Desk::List().Click(firstQuota, "类型");
    // Taken after the tab is shown and the row clicked again, so that widgets built for the first
    // display do not count as built by the moves.
    const std::vector<os::Window*> windows = AllWindows(Desk::MainWindow().Get());
    const double mean = MeanOf([](int) { return Milliseconds([] { Desk::Press("Down"); }); });
    if (AllWindows(Desk::MainWindow().Get()) != windows)
        throw std::logic_error("Moving the focus has built a widget.");
    return mean;
}

// Starting on leaf 1 makes step 0 go to leaf 0, step 1 back to leaf 1 and so on, so each step
// really changes the selection.
double SelectLeaf(Desk& desk)
{
    desk.Select(desk.Leaf(1));
    return MeanOf([&](int step) { return Milliseconds([&] { desk.Select(desk.Leaf(step % 2)); }); });
}

// Timed once and not averaged: only the change from the leaf's rows to those of the whole project
// counts, and a repeat would need the leaf selected again.
double SelectTop(Desk& desk)
{
    desk.Select(desk.Leaf());
    return Milliseconds([&] { desk.Select(desk.Top()); });
}

// Of the bars and of the tree's menu, with every row of the project under the selection. A question that finds nothing
// walks the rows once after each change of the project, which is not counted here.
double AskStates(Desk& desk)
{
    desk.ExpectMenu([](UiMenu) {});
    Desk::Tree().RightClick(0);
    return MeanOf([&](int) {
        // Going to the leaf and back is untimed, but without it the later steps would ask about an
        // unchanged selection.
        desk.Select(desk.Leaf());
        desk.Select(desk.Top());
        return Milliseconds([&] { desk.Page().NotifyObservers(); });
    });
}

// From the resource panel, into the last bill of the list.
double EnterQuota()
{
    Desk::List()->SelectItem(Desk::List().RowCount() - 2);
    Desk::Press("F3");
    Desk::Type("YX1-5");
    // Counted after the code is typed and before the first Enter. Twenty presses must add exactly
    // twenty rows, or a refused entry would pass for a quick one.
    const int rows = Desk::List().RowCount();
    const double milliseconds = MeanOf([](int) { return Milliseconds([] { Desk::Press("Enter"); }); });
    if (Desk::List().RowCount() != rows + kSteps)
        throw std::logic_error("The quotas were not entered.");
    return milliseconds;
}

double EnterQuotaInLeaf(Desk& desk)
{
    desk.Select(desk.Leaf());
    return EnterQuota();
}

double EnterQuotaAmongAllRows(Desk& desk)
{
    desk.Select(desk.Branch());
    return EnterQuota();
}

// The command is a template argument so that each instance is a plain function that fits
// Desk::Task. Paste needs a filled clipboard, so the branch is copied first, outside the timing.
template <CommandId kId>
double OnBranch(Desk& desk)
{
    desk.Select(desk.Branch());
    if (kId == CommandId::Paste)
        desk.Page().ExecuteCommand(CommandId::Copy);
    return desk.DoAndUndo(kId);
}

// The large project is ours and the smaller one the reference. With a bar of 2, 30 ms against 10
// ms gives a ratio of 3 and misses.
Figure AgainstSmaller(const char* name, double bar, int referenceRows, Desk::Task task)
{
    return Figure(name, bar, [=] {
        Desk desk;
        return SideBySide(desk.Doing(task, kLarge), desk.Doing(task, referenceRows), kRounds);
    });
}

// Work that should hardly notice the project's size may only double over a hundredfold more rows;
// work on the whole branch may grow fifteenfold over tenfold more. The last figure instead
// compares equal row counts with a plain tree view.
const Figure kFigures[] = {
    AgainstSmaller("page.edit_cell", 2, kSmall, EditCell),
    AgainstSmaller("page.undo_edit", 2, kSmall, UndoEdit),
    AgainstSmaller("page.select_row", 2, kSmall, SelectRow),
    AgainstSmaller("attributes.follow_focus", 1.5, kSmall, FollowFocus),
    AgainstSmaller("page.select_leaf_layer", 2, kSmall, SelectLeaf),
    AgainstSmaller("page.command_states", 2, kSmall, AskStates),
    AgainstSmaller("page.enter_quota", 2, kSmall, EnterQuotaInLeaf),
    AgainstSmaller("page.enter_quota_among_all_rows", 2, kSmall, EnterQuotaAmongAllRows),
    AgainstSmaller("page.delete_branch", 15, kMedium, OnBranch<CommandId::Delete>),
    AgainstSmaller("page.paste_branch", 15, kMedium, OnBranch<CommandId::Paste>),
    AgainstSmaller("page.empty_branch", 15, kMedium, OnBranch<CommandId::EmptyAllQuantities>),
    {"page.select_top_layer", 3,
     [] {
         Desk desk;
         return SideBySide(desk.Doing(SelectTop, kLarge), FillingTreeView(kLarge), kRounds);
     }},
};

} // namespace
