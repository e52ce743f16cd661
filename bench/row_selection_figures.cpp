// Keys pressed on 100,000 selected rows of the consumption list, up to the repaint, against the same on 10,000.
#include "figure.h"
#include "platform/interfaces/editor_command.h"
#include "platform/model/browsers.h"
#include "platform/model/project_builder.h"
#include "support/journey.h"

#include <malloc.h>
#include <stdexcept>

using namespace VrQdProjectLib;

namespace {

constexpr int kLarge = 100'000;
constexpr int kMedium = 10'000;
constexpr int kRounds = 5; // each opens its project anew
constexpr char16_t kLayer[] = u"全部工程量";

// The generated rows in one layer: as its bills, or as the records of its only bill.
enum class Selected { Bills, Records };

// Empties the page and refills one layer with clones of what the generated bills hold. The
// exchanged nodes stay in a local array, which keeps the originals alive while they are copied.
std::unique_ptr<IBillProject> ProjectWithOneList(int rows, Selected selected)
{
    auto project = Build::GeneratedProject(rows);
    IItemLayerManager& page = *project->GetItemLayerManager(bpBillItemTypeEnum::Building);
    const NodeArray generated = page.ExchangeRecords({});
    IItemLayerNode& layer = Build::Layer(Build::Layer(page, u"建筑工程"), kLayer);
    // Stays null for bills, and the loop below chooses by that what to copy.
    IItemBillNode* only =
        selected == Selected::Records ? &Build::Bill(layer, {u"BJ0101", u"土方", u"m3", u"1"}) : nullptr;
    for (const IItemBillNode* bill : CItemBillBrowser(static_cast<IItemLayerNode*>(generated.front().get()))) {
        if (!only) {
            layer.GetBills().Append(CloneOf(*bill));
            continue;
        }
        // One of them twice, in the place of the bill's own row.
        only->GetWastages().Append(CloneOf(*bill->GetWastages().GetAt(0)));
        // A bill with three records gives four rows here, as many as the bill and its records took
        // before. Each generated bill must have at least one record.
        for (const IWastNode* record : bill->GetWastages())
            only->GetWastages().Append(CloneOf(*record));
    }
    project->Recalculate();
    return project;
}

using Task = double (*)(WorkbenchDriver&);

// The file must be saved already. The round copies its path and task but refers to the desk, which
// has to outlive it.
Round Doing(WorkbenchDriver& desk, const CString& path, Selected selected, Task task)
{
    return [=, &desk] {
        desk.OpenFile(path);
        desk.Tree().Click(kLayer);
        desk.List().Click(0);
        if (selected == Selected::Bills)
            desk.View<IEditorCommand>().ExecuteCommand(CommandId::ExpandToBills);
        // The range begins below the rows that do not belong to it: at 1 for bills, at 2 for
        // records, which have their bill above them as well. The Shift click then extends it to
        // the last row.
        desk.List().Click(selected == Selected::Bills ? 1 : 2);
        desk.List().Click(desk.List().RowCount() - 1, {}, os::kShift);
        // Or the small side would work in the pages that the large one has freed, while that pays for fresh ones.
        ::malloc_trim(0);
        const double milliseconds = task(desk);
        desk.Stop();
        return milliseconds;
    };
}

// The desk and the folder are declared before the rounds and live until SideBySide() returns, as
// the rounds use both. Each generated project is a temporary that is gone once saved, so only the
// opened file occupies memory during a round.
Figure OnSelection(const char* name, Selected selected, Task task)
{
    return Figure(name, 15, [=] {
        WorkbenchDriver desk;
        const TemporaryFolder folder;
        const auto on = [&](int rows) {
            const CString path = folder.Path(CString::Format(u"%d%s", rows, kProjectFileExtension));
            ProjectWithOneList(rows, selected)->Save(path);
            return Doing(desk, path, selected, task);
        };
        return SideBySide(on(kLarge), on(kMedium), kRounds);
    });
}

double Pressing(const char16_t* key)
{
    return Milliseconds([key] { WorkbenchDriver::Press(key); });
}

// The check comes before the timing. It catches a command that did nothing, whose short time would
// otherwise flatter the figure.
double Undoing()
{
    if (!WorkbenchDriver::CanUndo())
        throw std::logic_error("The measured command was not applied.");
    return Pressing(u"Ctrl+Z");
}

double SelectAll(WorkbenchDriver&) { return Pressing(u"Ctrl+A"); }

double Copy(WorkbenchDriver&) { return Pressing(u"Ctrl+C"); }

double PasteAndUndo(WorkbenchDriver& desk)
{
    Copy(desk);
    // Stored before Undoing() is called, because C++ leaves the order of the operands of + open
    // and the undo must come second. The time of the copy is left out.
    const double paste = Pressing(u"Ctrl+V");
    return paste + Undoing();
}

double DeleteAndUndo(WorkbenchDriver&)
{
    const double deletion = Pressing(u"Delete");
    return deletion + Undoing();
}

// The command is given directly and not by a key, so Settle() is called here to bring the repaint
// into the time.
double ColourAndUndo(WorkbenchDriver& desk)
{
    const double colouring = Milliseconds([&] {
        desk.View<IEditorCommand>().ExecuteCommand(CommandId::MarkRed);
        desk.Settle();
    });
    return colouring + Undoing();
}

// Bills and records are both copied, pasted and deleted; selecting all and colouring are measured
// on records alone.
const Figure kFigures[] = {
    OnSelection("rows.select_all", Selected::Records, SelectAll),
    OnSelection("rows.copy_records", Selected::Records, Copy),
    OnSelection("rows.paste_records", Selected::Records, PasteAndUndo),
    OnSelection("rows.delete_records", Selected::Records, DeleteAndUndo),
    OnSelection("rows.colour_records", Selected::Records, ColourAndUndo),
    OnSelection("rows.copy_bills", Selected::Bills, Copy),
    OnSelection("rows.paste_bills", Selected::Bills, PasteAndUndo),
    OnSelection("rows.delete_bills", Selected::Bills, DeleteAndUndo),
};

} // namespace
