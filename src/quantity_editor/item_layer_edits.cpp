/*
 * Reshapes the project division around the view's current layer. An operation builds a command and
 * passes it to the view or its command manager instead of altering layers here, and the Can
 * queries stay apart, so a caller has to ask them first. DeleteItemLayer and PasteItemLayer only
 * build their commands, which lets RunTogether join two of them for a replacement or a move. A
 * drag passes through BeginDrag, CanDrop and Drop, which share dragged_ and the drag clipboard,
 * while cutting, copying and pasting use the edit clipboard.
 */
#include "quantity_editor/item_layer_edits.h"

#include "frame/edit_permissions.h"
#include "frame/row_edits.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/commands/wastage_commands.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/layer_queries.h"
#include "quantity_editor/quantity_view.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace bill::toolkit::CPrjInfoToolkit;
using std::make_unique;

namespace {

// Cut, copy, paste and replacement go through this clipboard. A drag asks for the other one, so it
// does not put its layer where the user's last copy is kept.
CClipboardDataManager& EditClipboard() { return GetRowClipboard(ClipboardUse::Edit); }

CClipboardDataManager& DragClipboard() { return GetRowClipboard(ClipboardUse::Drag); }

// Either flag is enough. The answer bars more than the two level changes: deletion asks it too,
// and through deletion so do cutting and dragging.
bool KeepsItsLevel(const IItemLayerNode& layer) { return layer.IsFixed() || layer.IsLevelFixed(); }

bool IsReleased(const IItemLayerNode& layer)
{
    // The flag counts only in projects of this kind. Elsewhere a flagged layer is deleted and cut
    // like one without it.
    return layer.HasReleaseFlag() && BillProjectIsTouBiaoPhaseOrSGTType(layer.GetProject());
}

// The bills of a regional estimate remember the entry that they were converted from, and need their layers.
bool HoldsConvertedBills(const IItemLayerNode& layer)
{
    return BillProjectIsHnGSTOBILL(layer.GetProject()) &&
           std::ranges::any_of(CItemBillBrowser(&layer), [](auto* bill) { return !bill->GetLibraryCode().IsEmpty(); });
}

// Climbs from the layer through its parents until it meets the ancestor or runs out. A layer
// counts as inside its own subtree. With A above B above C, asking for C under A visits C, B, A
// and says yes; asking for A under C visits A alone and says no.
bool IsItemLayerInSubtree(const IItemLayerNode& ancestor, const IItemLayerNode* layer)
{
    return layer && (layer == &ancestor || IsItemLayerInSubtree(ancestor, layer->GetParentLayer()));
}

bool IsOverheadOrCommunicationLine(const IBillProject& project)
{
    using enum bpBillPrjStyleEnum;
    const bpBillPrjStyleEnum style = project.GetOption().GetStyle();
    return style == OverheadLine || style == CommunicationLine || style == OpticalLine;
}

} // namespace

// List() dereferences the list that the tree makes in createWidget, so the tree must have been
// created before these edits are.
ItemLayerEdits::ItemLayerEdits(CBillQuantityWorkView& view) : view_(view) { view.Tree().List().SetDragMoveEvent(this); }

IItemLayerNode& ItemLayerEdits::Current() const { return *view_.GetFocusItemLayer(); }

IBillProject& ItemLayerEdits::Project() const { return view_.Project(); }

const IItemLayerNode* ItemLayerEdits::PreviousSibling() const
{
    // The first layer asks for index -1 here. CanMoveUp and CanLevelDown take null to mean that
    // nothing stands before the current layer.
    return Current().GetContainingManager()->GetAt(Current().GetIndex() - 1);
}

bool ItemLayerEdits::IsPinned(const Layer& layer) const
{
    return layer.IsFixed() && view_.GetBillItemType() != bpBillItemTypeEnum::Line;
}

bool ItemLayerEdits::IsOrdinary(const Layer& layer) const { return !IsPinned(layer) && !layer.IsTowerBase(); }

bool ItemLayerEdits::IsAllowed(CommandId id) const
{
    // An open cell editor refuses every command that asks here. The permission is asked for the
    // focused row, even when the caller is judging another layer, as CanDrop does with its target.
    return !BillProjectIsImportReleaseDZBS(&Project()) && !view_.Tree().List().IsEditing() &&
           IsUserCommandAllowed(view_.GetEditController(), kItemLayerController, view_.Tree().GetFocusRow(), id);
}

// ---- Adding and moving

bool ItemLayerEdits::CanAdd() const { return IsOrdinary(Current()) && IsAllowed(CommandId::Add); }

// The new layer joins the manager that holds the current one, with the current layer as the
// reference for its position.
void ItemLayerEdits::Add() { view_.Run<CCmd_InsertItemLayerNode>(*Current().GetContainingManager(), &Current()); }

bool ItemLayerEdits::CanAddChild() const
{
    const Layer& layer = Current();
    // A fixed layer that has no children yet gets none in these projects, while one that already
    // has some may get more. This asks IsFixed and not IsPinned, so it holds on the line page too.
    const bool staysLowest =
        layer.IsFixed() && !layer.HasChildLayers() && BillProjectIsTouBiaoPhaseOrSGTType(&Project());
    return !staysLowest && !layer.IsTowerBase() && IsAllowed(CommandId::AddChild);
}

void ItemLayerEdits::AddChild()
{
    // The reference for the position is the last child, because the current layer belongs to a
    // different manager from its children.
    IItemLayerManager& children = Current().GetChildLayers();
    view_.Run<CCmd_InsertItemLayerNode>(children, children.GetLast());
}

bool ItemLayerEdits::CanMoveUp() const
{
    const Layer* previous = PreviousSibling();
    // A pinned neighbour stops the move only in the overhead and communication line styles. In
    // other projects it is enough that a neighbour exists.
    return previous && !(IsOverheadOrCommunicationLine(Project()) && IsPinned(*previous));
}

void ItemLayerEdits::MoveUp() { view_.Run<CCmd_MoveUpOrDownItemLayerNode>(Current(), MoveDirection::Up); }

bool ItemLayerEdits::CanMoveDown() const
{
    return !IsPinned(Current()) && &Current() != Current().GetContainingManager()->GetLast();
}

void ItemLayerEdits::MoveDown() { view_.Run<CCmd_MoveUpOrDownItemLayerNode>(Current(), MoveDirection::Down); }

bool ItemLayerEdits::CanLevelUp() const
{
    // A top layer has no parent, so there is no level above for it to rise to.
    return !IsDrawingBudgetPhase6(Project()) && !KeepsItsLevel(Current()) && Current().GetParentLayer();
}

void ItemLayerEdits::LevelUp() { view_.Run<CCmd_MoveLeftOrRightItemLayerNode>(Current(), LevelChange::Up); }

bool ItemLayerEdits::CanLevelDown() const
{
    // The sibling before the current layer would become its parent, so the tests below are about
    // that sibling. With siblings 1 and 2, lowering 2 puts it under 1, which must hold no bills or
    // wastages of its own and, if it is fixed, must already have children.
    const Layer* parent = PreviousSibling();
    if (IsDrawingBudgetPhase6(Project()) || KeepsItsLevel(Current()) || !parent || !IsOrdinary(*parent))
        return false;
    return !parent->HoldsBills() && !parent->HoldsWastages() && (!parent->IsFixed() || parent->HasChildLayers());
}

void ItemLayerEdits::LevelDown() { view_.Run<CCmd_MoveLeftOrRightItemLayerNode>(Current(), LevelChange::Down); }

bool ItemLayerEdits::CanAutoCode() const { return !IsDrawingBudgetPhase6(Project()); }

void ItemLayerEdits::AutoCode() { view_.Run<Cmd_AutoBuildSortCodeItemLayer>(view_.Layers(), &Current()); }

// ---- Deleting and cutting

bool ItemLayerEdits::CanDelete() const
{
    const Layer& layer = Current();
    if (KeepsItsLevel(layer) || !IsOpenInCheckPhase(layer))
        return false;
    // A tower base is accepted at this point without the permission and the parent that
    // CanDeleteItemLayer asks of other layers.
    return layer.IsTowerBase() || CanDeleteItemLayer(layer);
}

bool ItemLayerEdits::CanDeleteItemLayer(const Layer& layer) const
{
    // The level is tested here as well as in CanDelete, because BeginDrag comes straight to this
    // method. A top layer is refused for want of a parent.
    return IsAllowed(CommandId::Delete) && layer.GetParentLayer() && !KeepsItsLevel(layer);
}

bool ItemLayerEdits::HoldsItsPlace(const Layer& layer) const
{
    return !BillProjectIsTouBiaoPhaseOrSGTType(&Project()) && layer.GetPhase() != Project().GetPhase();
}

void ItemLayerEdits::Delete()
{
    // Null means that the user declined or that the layer may not go, and then nothing is
    // executed.
    if (Command deletion = DeleteItemLayer(Current(), Confirm::Yes))
        view_.GetCommandManager()->Execute(std::move(deletion));
}

ItemLayerEdits::Command ItemLayerEdits::DeleteItemLayer(Layer& layer, Confirm confirm) const
{
    // The order of the cases matters: released layers and those with converted bills lose their
    // contents, then layers of another phase lose their contract bills, and only what is left is
    // removed as a layer. With Confirm::No a released layer gets its command without a question,
    // while one that holds its place gets null, which makes RunTogether drop the whole move.
    if (IsReleased(layer) || HoldsConvertedBills(layer)) {
        const auto contents = BillProjectIsDEJJ(&Project()) ? LayerContents::Records : LayerContents::Bills;
        if (confirm == Confirm::Yes && !ConfirmDeleteContents(contents))
            return nullptr;
        return NewDeleteContentsCommand(layer);
    }
    if (HoldsItsPlace(layer)) {
        if (confirm == Confirm::No || !ConfirmDeleteContents(LayerContents::Bills))
            return nullptr;
        return make_unique<CCmd_ModifyItemLayerNode>(layer, KeyOf(ItemLayerNodeEnum::ContractBills), CString());
    }
    return CheckLayerMayGo(layer) ? make_unique<CCmd_DeleteItemLayerNode>(layer) : nullptr;
}

// CanDelete lets a tower base through, so it has to be excluded here.
bool ItemLayerEdits::CanCut() const { return !Current().IsTowerBase() && CanDelete(); }

void ItemLayerEdits::Cut()
{
    Layer& layer = Current();
    // In the first two cases the layer itself stays and only its contents are cut. The released
    // case comes first and chooses a different field from the contract case. Only the last case
    // puts a whole layer on the clipboard.
    if (IsReleased(layer))
        CutContents(layer, ItemLayerNodeEnum::ReleasedBills);
    else if (!BillProjectIsTouBiaoPhaseOrSGTType(&Project()) && layer.GetPhase() == bpPhaseTypeEnum::Tender)
        CutContents(layer, ItemLayerNodeEnum::ContractBills);
    else if (CheckLayerMayGo(layer))
        view_.Run<CCmd_CutItemLayerNode>(EditClipboard(), GetItemLayerClipboardType(), layer);
}

void ItemLayerEdits::CutContents(Layer& layer, ItemLayerNodeEnum field)
{
    if (!ConfirmEdit(u"确定剪切当前选中项目划分吗？此剪切操作只会剪切该项目划分下的清单。", u"剪切项目"))
        return;
    const bpBillItemTypeEnum page = view_.GetBillItemType();
    // Bills take precedence, and wastage records are copied only for a layer without bills. The
    // type names have to be built in the same way as in HoldsBills and HoldsRecords, or the paste
    // would not recognise them.
    if (const CItemBillBrowser bills(&layer); bills.GetItemCount() > 0)
        EditClipboard().Copy(GetBillClipboardType(Project(), page), AsNodes(bills));
    else
        EditClipboard().Copy(GetWastageClipboardType(Project(), page), AsNodes(CollectWastageNodes(layer)));
    // This comes after the copy because it empties the field, and the copy gathers its nodes from
    // the layer's contents.
    view_.Run<CCmd_ModifyItemLayerNode>(layer, KeyOf(field), CString());
}

// ---- Copying and pasting

// It names the trade, so layers paste between the trees of a trade's pages, but not into the consumption view.
CString ItemLayerEdits::GetItemLayerClipboardType() const
{
    // The bill standard is part of the name as well, so a layer copied under one standard is not
    // accepted in a project of another.
    return GetClipboardPrefixName(&Project()) + ProjectTradeTypeEnumToText(view_.GetTrade()) +
           Project().GetOption().GetBillStandard() + u"清单项目划分";
}

bool ItemLayerEdits::HoldsLayer(const CClipboardDataManager& clipboard) const
{
    // The test is for containment, not equality, so a longer type that includes this name is
    // accepted too. The two queries below work in the same way.
    return clipboard.GetLastDataItemType().Contains(GetItemLayerClipboardType());
}

bool ItemLayerEdits::HoldsBills(const CClipboardDataManager& clipboard) const
{
    return clipboard.GetLastDataItemType().Contains(GetBillClipboardType(Project(), view_.GetBillItemType()));
}

// Only in a ration-priced project does a layer take them.
bool ItemLayerEdits::HoldsRecords(const CClipboardDataManager& clipboard) const
{
    return BillProjectIsDEJJ(&Project()) &&
           clipboard.GetLastDataItemType().Contains(GetWastageClipboardType(Project(), view_.GetBillItemType()));
}

bool ItemLayerEdits::ClipboardHoldsLayer() const { return HoldsLayer(EditClipboard()); }

bool ItemLayerEdits::CanCopy() const
{
    return IsOrdinary(Current()) && Current().GetParentLayer() && IsAllowed(CommandId::Copy);
}

void ItemLayerEdits::Copy()
{
    // This one condition of CanCopy is asked again, so a tower base leaves the clipboard as it
    // was.
    if (!Current().IsTowerBase())
        EditClipboard().Copy(GetItemLayerClipboardType(), {&Current()});
}

// IsOrdinary applies here whatever the clipboard holds, whereas CanPasteItemLayer asks it only for
// layers. Bills are therefore not pasted into a pinned layer either.
bool ItemLayerEdits::CanPaste() const { return IsOrdinary(Current()) && CanPasteItemLayer(Current(), EditClipboard()); }

bool ItemLayerEdits::CanPasteItemLayer(const Layer& target, const CClipboardDataManager& clipboard) const
{
    if (!IsAllowed(CommandId::Paste))
        return false;
    // Each kind of content has its own rule for the target. Bills need a target that accepts them,
    // and records need a lowest layer without bills. A layer goes beside its target, so the target
    // must have a parent and be ordinary.
    if (HoldsBills(clipboard))
        return target.AcceptsBills();
    if (HoldsRecords(clipboard))
        return !target.HasChildLayers() && !target.HoldsBills();
    return HoldsLayer(clipboard) && target.GetParentLayer() && IsOrdinary(target);
}

void ItemLayerEdits::Paste()
{
    if (Command paste = PasteItemLayer(Current(), EditClipboard()))
        view_.GetCommandManager()->Execute(std::move(paste));
}

ItemLayerEdits::Command ItemLayerEdits::PasteItemLayer(Layer& target, const CClipboardDataManager& clipboard) const
{
    // A layer is pasted into the target's own manager, beside the target, while records and bills
    // go into the target itself.
    if (HoldsLayer(clipboard))
        return make_unique<CCmd_PasteItemLayerNode>(*target.GetContainingManager(), &target, clipboard);
    if (HoldsRecords(clipboard))
        return make_unique<CCmd_BatchPasteWastageNode>(target.GetWastages(), nullptr, clipboard);
    return HoldsBills(clipboard) ? NewPasteBillsCommand(target, nullptr, clipboard) : nullptr;
}

bool ItemLayerEdits::ReplacePaste()
{
    // The paste is to run before the deletion, because it takes the current layer as the reference
    // for its place and needs it still there. If the user declines the deletion, the paste is
    // dropped as well.
    Command paste = PasteItemLayer(Current(), EditClipboard());
    return RunTogether(std::move(paste), DeleteItemLayer(Current(), Confirm::Yes));
}

// Half of a move or of a replacement would lose a layer or double it.
bool ItemLayerEdits::RunTogether(Command first, Command second)
{
    if (!first || !second)
        return false;
    trelvo::commkit::CommandList both;
    both.push_back(std::move(first));
    both.push_back(std::move(second));
    return view_.Run<CCmd_UnionCommand>(std::move(both));
}

// ---- Dragging

void ItemLayerEdits::BeginDrag(DragTreeList& list, int)
{
    // Cleared first, so a drag refused below leaves null behind and CanDrop turns it away at every
    // row.
    dragged_ = nullptr;
    Layer* source = ItemLayerOfRow(list.GetItem(list.GetDragRow()));
    // A drag that can only end in nothing shows no drop anywhere.
    if (!source || source->IsTowerBase() || !CanDeleteItemLayer(*source) || HoldsItsPlace(*source) ||
        BillProjectIsFixZHDJ(&Project()))
        return;
    DragClipboard().Copy(GetItemLayerClipboardType(), {source});
    dragged_ = source;
}

bool ItemLayerEdits::CanDrop(DragTreeList& list, int)
{
    const Layer* source = ItemLayerOfRow(list.GetItem(list.GetDragRow()));
    const Layer* target = ItemLayerOfRow(list.GetItem(list.GetDropRow()));
    // The comparison with dragged_ rejects a drag that BeginDrag refused. The subtree test covers
    // the source itself, so a layer can be dropped neither on itself nor on a layer beneath it,
    // where its own deletion would take the target away.
    if (!source || source != dragged_ || !target || IsItemLayerInSubtree(*source, target))
        return false;
    if (BillProjectIsQKJYsPhase(&Project()) && source->GetPhase() != bpPhaseTypeEnum::FullScopeBudget)
        return false;
    return CanPasteItemLayer(*target, DragClipboard());
}

void ItemLayerEdits::Drop(DragTreeList& list, int format)
{
    // Asked again before dragged_ is cleared, since CanDrop compares with it. Its success also
    // shows that both rows below are layers, so they can be dereferenced.
    if (!CanDrop(list, format))
        return;
    dragged_ = nullptr;
    // Both commands are built before either runs, so the two rows are looked up while the list is
    // still unchanged. The move is a deletion joined with a paste from the drag clipboard.
    RunTogether(DeleteItemLayer(*ItemLayerOfRow(list.GetItem(list.GetDragRow())), Confirm::No),
                PasteItemLayer(*ItemLayerOfRow(list.GetItem(list.GetDropRow())), DragClipboard()));
}
