// Commands, with their recalculation and their undo, in a project of 100,000 rows against a smaller one.
#include "figure.h"

#include "platform/commands/bill_commands.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/project_command_manager.h"
#include "platform/commands/quantity_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/browsers.h"
#include "platform/model/project_builder.h"

#include <stdexcept>

using namespace VrQdProjectLib;
using trelvo::commkit::CommandPtr;

namespace {

constexpr int kLarge = 100'000;
constexpr int kMedium = 10'000;
constexpr int kSmall = 1'000;
constexpr int kFieldEditsPerRound = 200;

// An estimate with everything that the commands below take as input. The order of the members
// matters: `page` and `top` refer into `project` and `bills` is read from `top`, so `project` has
// to be initialised first. The bills and records are plain pointers to nodes that the project
// owns.
struct Estimate {
    explicit Estimate(int rows)
        : project(Build::GeneratedProject(rows)), page(*project->GetItemLayerManager(bpBillItemTypeEnum::Building)),
          top(*page.GetAt(0)), bills(CItemBillBrowser(&top).GetItems())
    {
        // The walk yields nodes of several kinds; the cast gives null for those that are not
        // consumption records, and they are skipped.
        for (IBillNode* node : WithAllBelow(top)) {
            if (auto* record = dynamic_cast<IWastNode*>(node))
                records.push_back(record);
        }
    }

    std::unique_ptr<IBillProject> project;
    IItemLayerManager& page;
    IItemLayerNode& top;
    BillArray bills;
    WastageArray records;
    CClipboardDataManager clipboard;
};

using Builder = CommandPtr (*)(Estimate&);

// Both estimates are built once, untimed, and shared by all rounds of their side. Each command is
// therefore undone before the next is built, because the next one uses the same node pointers. The
// result is the time of all `times` pairs together, not of one; both sides repeat equally often,
// so the ratio is unaffected.
Measurement ExecuteAndUndo(int referenceRows, Builder build, int times = 1)
{
    const auto roundOn = [=](Estimate& estimate) -> Round {
        // The estimate is held by reference, which is valid because the rounds run only within
        // SideBySide, while both estimates are still in scope.
        return [=, &estimate] {
            CPrjCalAndSortCodeCmdManager history(estimate.project.get());
            return Milliseconds([&] {
                for (int i = 0; i < times; ++i) {
                    // The command is built inside the timed part, so its construction counts along
                    // with execution and undo.
                    if (!history.Execute(build(estimate)))
                        throw std::logic_error("The measured command was not applied.");
                    history.UndoLast();
                }
            });
        };
    };
    Estimate large(kLarge), reference(referenceRows);
    return SideBySide(roundOn(large), roundOn(reference));
}

const Figure kField("commands.one_field", 2, [] {
    // Edits the first record of the middle bill, so the project needs at least one bill and that
    // bill at least one record.
    const Builder build = [](Estimate& e) -> CommandPtr {
        return std::make_unique<CCmd_ModifyWastageNode>(*e.bills[e.bills.size() / 2]->GetWastages().GetAt(0), u"数量",
                                                        u"12*3");
    };
    return ExecuteAndUndo(kSmall, build, kFieldEditsPerRound);
});

Figure Batch(const char* name, Builder build)
{
    // The unnamed Figure is constructed directly in its place in kBatches, so the address that its
    // constructor registers stays valid. `build` is captured by value because the measurement runs
    // long after this function has returned.
    return Figure(name, 15, [build] { return ExecuteAndUndo(kMedium, build); });
}

const Figure kBatches[] = {
    Batch("commands.modify_all",
          [](Estimate& e) -> CommandPtr {
              return std::make_unique<CCmd_BatchModifyWastageNode>(e.records, ModifyDataValues{{u"数量", u"12*3"}});
          }),
    Batch("commands.empty_all",
          [](Estimate& e) -> CommandPtr { return std::make_unique<CCmd_EmptyQuantity>(e.top, QuantityScope::All); }),
    Batch("commands.colour_all",
          [](Estimate& e) -> CommandPtr { return std::make_unique<CCmd_SetColorSign>(WithAllBelow(e.top), 0xFF); }),
    Batch("commands.delete_all_records",
          [](Estimate& e) -> CommandPtr {
              return std::make_unique<CCmd_BatchDeleteWastageNode>(u"删除消耗量", e.records);
          }),
    Batch("commands.cut_all_bills",
          [](Estimate& e) -> CommandPtr {
              return std::make_unique<CCmd_BatchCutItemBillNode>(e.clipboard, u"@清单", e.bills);
          }),
    Batch("commands.paste_branch",
          [](Estimate& e) -> CommandPtr {
              // Only the first build for an estimate copies the branch; later rounds find it on
              // the estimate's own clipboard. The one round that pays for the copy does not decide
              // the median.
              if (!e.clipboard.GetLastDataItem())
                  e.clipboard.Copy(u"@项目划分", {&e.top});
              return std::make_unique<CCmd_PasteItemLayerNode>(e.page, &e.top, e.clipboard);
          }),
};

} // namespace
