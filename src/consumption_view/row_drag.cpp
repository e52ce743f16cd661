// Dragging in the consumption list: its own rows to another place, and resources from the panel into it.
#include "consumption_view/check_phase.h"
#include "consumption_view/consumption_list.h"
#include "consumption_view/row_clipboard.h"
#include "consumption_view/row_deletion.h"
#include "frame/activator.h"
#include "frame/row_edits.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/services/main_module_service.h"
#include "platform/services/resource_input_panel.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;

namespace {

using Nodes = RowClipboard::Nodes;

CClipboardDataManager& DragClipboard() { return GetRowClipboard(ClipboardUse::Drag); }

bool IsAtOrUnder(const IBillNode* node, const IBillNode& ancestor)
{
    return node && (node == &ancestor || IsAtOrUnder(node->GetParent(), ancestor));
}

// A move is a deletion of the rows and a paste of the copies that were taken when the drag began.
class RowDrag final : public ConsumptionConcern, public IDragMoveEvent<DragTreeList> {
public:
    using ConsumptionConcern::ConsumptionConcern;

    void OnBuilt() override { context_.List().SetDragMoveEvent(this); }
    void OnDisposing() override { move_.reset(); }
    void OnRowsReplaced() override { move_.reset(); }

    // The selection follows the cursor from now on, so all that depends on it is settled here. Rows that cannot go
    // stay where they are, whichever of the selected rows the drag started on.
    void BeginDrag(DragTreeList& list, int format) override
    {
        move_.reset();
        if (format != list.GetFormatId(kBillWastDragFormat) || list.GetDragRow() == tabrin::listctrl::kNone ||
            !MayMoveSelection())
            return;
        const auto staysBehind = [this](const IBillNode* node) {
            return !Deletion().IsDeletable(*node) || !Clipboard().IsCopyable(*node);
        };
        Move move{context_.Selection().nodes, Deletion().GetRemovableSelection(CommandId::Delete)};
        Nodes copied = move.dragged;
        std::erase_if(copied, staysBehind);
        std::erase_if(move.deleted, staysBehind);
        if (move.deleted.empty())
            return;
        Clipboard().Copy(copied, DragClipboard());
        move_ = std::move(move);
    }

    bool CanDrop(DragTreeList& list, int format) override
    {
        if (format == list.GetFormatId(kResourceInputDragFormat))
            return true;
        const RowClipboard::Row* row = list.GetItem(list.GetDropRow());
        const IBillNode* target = NodeOfRow(row);
        return move_ && list.GetDragRow() != tabrin::listctrl::kNone && target && !move_->Holds(*target) &&
               context_.IsCommandAllowedOnRow(row, CommandId::Paste) &&
               Clipboard().CanPasteOn(*target, DragClipboard());
    }

    void Drop(DragTreeList& list, int format) override
    {
        if (format == list.GetFormatId(kResourceInputDragFormat))
            InputDraggedResources();
        else if (CanDrop(list, format))
            MoveTo(*NodeOfRow(list.GetItem(list.GetDropRow())), *std::exchange(move_, {}));
    }

private:
    struct Move {
        Nodes dragged;
        // Those that were copied and whose rows allow their deletion.
        Nodes deleted;

        // A row cannot go into itself, nor land on a row that goes with it.
        bool Holds(const IBillNode& target) const
        {
            return std::ranges::find(dragged, &target) != dragged.end() ||
                   std::ranges::any_of(deleted, [&](const IBillNode* moved) { return IsAtOrUnder(&target, *moved); });
        }
    };

    RowDeletion& Deletion() const { return context_.Get<RowDeletion>(); }
    RowClipboard& Clipboard() const { return context_.Get<RowClipboard>(); }

    // One row that may go is enough; the others are left behind.
    bool MayMoveSelection() const
    {
        const IBillProject* project = context_.Project();
        const auto mayGo = [this](const RowClipboard::Row* row) {
            return Deletion().CanDeleteRow(row) && Clipboard().CanCopyRow(row);
        };
        if (BillProjectIsFixZHDJ(project) || std::ranges::none_of(context_.Selection().rows, mayGo))
            return false;
        return !BillProjectIsQKJYsPhase(project) ||
               std::ranges::none_of(context_.Selection().nodes,
                                    [](const IBillNode* node) { return CheckPhaseBarsDrag(*node); });
    }

    void MoveTo(IBillNode& target, const Move& move)
    {
        auto deletion = Deletion().NewDeleteCommand(move.deleted, Confirm::No);
        if (!deletion)
            return;
        trelvo::commkit::CommandList steps;
        steps.push_back(std::move(deletion));
        steps.push_back(Clipboard().PasteOn(&target, DragClipboard()));
        // The deletion alone would lose the rows.
        if (!steps.back())
            return;
        context_.Run<Cmd_DragWastCommand>(std::move(steps), context_.Notify(), u"拖拽命令");
    }

    static void InputDraggedResources()
    {
        const auto service = Services().GetMainModuleService();
        if (IResInputDlgStateManagerEx* panel = service ? service->GetResInputPanel() : nullptr)
            panel->InputDraggedResources();
    }

    // Nothing unless the running drag has filled the drag clipboard.
    std::optional<Move> move_;
};

const RegisterConcern<RowDrag> kRegistration;

} // namespace
