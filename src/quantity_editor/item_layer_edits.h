// ItemLayerEdits: reshaping the project division in the tree, by command, through the clipboard or by dragging.
#pragma once

#include "controls/tree/drag_list_ctrl.h"
#include "platform/commands/command.h"
#include "platform/model/field_names.h"
#include "platform/model/model_fwd.h"
#include "platform/toolkit/workbench/command_id.h"

class CBillQuantityWorkView;
class CClipboardDataManager;

// The public operations act on the current layer, which must exist. None asks its Can by itself.
class ItemLayerEdits final : public IDragMoveEvent<DragTreeList> {
public:
    // Handles the drags of the view's tree, which must be disposed before this goes.
    explicit ItemLayerEdits(CBillQuantityWorkView& view);

    bool CanAdd() const;
    void Add();
    bool CanAddChild() const;
    void AddChild();
    bool CanMoveUp() const;
    void MoveUp();
    bool CanMoveDown() const;
    void MoveDown();
    bool CanLevelUp() const;
    void LevelUp();
    bool CanLevelDown() const;
    void LevelDown();
    bool CanAutoCode() const;
    void AutoCode();

    bool CanDelete() const;
    void Delete();
    bool CanCut() const;
    void Cut();
    bool CanCopy() const;
    void Copy();
    bool CanPaste() const;
    void Paste();
    bool ClipboardHoldsLayer() const;
    // Puts a copy of that layer in the place of the current one; false when nothing was changed.
    bool ReplacePaste();

private:
    using Layer = VrQdProjectLib::IItemLayerNode;
    using Command = trelvo::commkit::CommandPtr;
    // Whether to ask before a deletion that takes only the contents. Unasked, a layer of the contract is left alone.
    enum class Confirm { No, Yes };

    void BeginDrag(DragTreeList& list, int format) override;
    bool CanDrop(DragTreeList& list, int format) override;
    void Drop(DragTreeList& list, int format) override;

    Layer& Current() const;
    VrQdProjectLib::IBillProject& Project() const;
    const Layer* PreviousSibling() const;
    // A layer of the standard division stays as it is, except on the line page.
    bool IsPinned(const Layer& layer) const;
    // Whether another layer may be put beside it, or be a copy of it.
    bool IsOrdinary(const Layer& layer) const;
    bool IsAllowed(CommandId id) const;

    bool CanDeleteItemLayer(const Layer& layer) const;
    // A layer of an earlier phase: deleting it empties it of its contract bills, and it cannot be moved.
    bool HoldsItsPlace(const Layer& layer) const;
    bool CanPasteItemLayer(const Layer& target, const CClipboardDataManager& clipboard) const;
    // Both are null when there is nothing to do, or the user has declined.
    Command DeleteItemLayer(Layer& layer, Confirm confirm) const;
    Command PasteItemLayer(Layer& target, const CClipboardDataManager& clipboard) const;
    void CutContents(Layer& layer, VrQdProjectLib::ItemLayerNodeEnum field);
    bool RunTogether(Command first, Command second);

    CString GetItemLayerClipboardType() const;
    bool HoldsLayer(const CClipboardDataManager& clipboard) const;
    bool HoldsBills(const CClipboardDataManager& clipboard) const;
    bool HoldsRecords(const CClipboardDataManager& clipboard) const;

    CBillQuantityWorkView& view_;
    // The layer that the running drag has put on the drag clipboard.
    const Layer* dragged_ = nullptr;
};
