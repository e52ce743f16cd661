/*
 * Controls how the cells of the layer tree are edited. beginEdit decides whether a cell may open,
 * endEditing checks the new text and can refuse it, and endEdit stores an accepted text through a
 * command. Checking and storing share Normalised, so a code or serial is saved in the form that
 * was checked. Observers are notified as editing begins and ends, partly through a one-shot timer.
 */
#include "quantity_editor/item_layer_cells.h"

#include "frame/edit_permissions.h"
#include "frame/input_checks.h"
#include "frame/listener_agents.h"
#include "platform/commands/item_layer_commands.h"
#include "platform/foundation/text.h"
#include "platform/model/list_search.h"
#include "platform/model/project.h"
#include "platform/os/desktop.h"
#include "quantity_editor/item_layer_tree.h"
#include "quantity_editor/quantity_view.h"

using namespace VrQdProjectLib;
using namespace bill::toolkit::CCommonToolkit;
using LayerField = ItemLayerNodeEnum;
using Refusal = std::optional<CString>;

namespace {

constexpr int kEditDelay = 10;

void ShowRefusal(const CString& message) { os::ShowMessageBox(message, kEditRefusalCaption); }

CString Normalised(LayerField field, const CString& text)
{
    const CString halfWidth = DBCtoSBCEx(text);
    // A name keeps its multiplication sign, as it is only read. Elsewhere "3×4" becomes "3*4",
    // which a formula can use.
    return field == LayerField::Name ? halfWidth : halfWidth.Replaced(u"×", u"*");
}

// Formulas name a code and serials are compared, so these two are stored as they were checked.
CString TextToStore(LayerField field, const CString& typed)
{
    return field == LayerField::Code || field == LayerField::Serial ? Normalised(field, typed) : typed;
}

Refusal CheckName(const CString& name)
{
    return name.Trimmed().IsEmpty() ? Refusal(u"项目名称不能为空。") : std::nullopt;
}

Refusal CheckSerial(const IItemLayerNode& layer, const CString& serial)
{
    // IsOnlyNum fills in the message when it fails. The search for duplicates runs only for a
    // serial that passed.
    if (CString refusal; !IsOnlyNum(serial, refusal))
        return refusal;
    if (IsItemLayerSerialDuplicate(serial, &layer))
        return CString::Format(u"序号“%s”存在重复，请修改为不同值。", serial);
    return std::nullopt;
}

// Kept as a formula of numbers; one that cannot be calculated would count as 0. Empty is none.
Refusal CheckQuantity(const CString& quantity)
{
    // Blank text skips the formula check and yields no fault, so a quantity can be cleared.
    const CString fault = quantity.Trimmed().IsEmpty() ? CString() : CheckNumericFormula(quantity);
    return fault.IsEmpty() ? std::nullopt : Refusal(fault);
}

bool BranchHasSerial(const IItemLayerNode& branch, const CString& serial, const IItemLayerNode* except)
{
    // The excepted layer is passed over, but the layers below it are still compared.
    return (&branch != except && branch.GetSerial() == serial) ||
           AnyOf(branch.GetChildLayers(), [&](auto& child) { return BranchHasSerial(child, serial, except); });
}

} // namespace

bool IsItemLayerSerialDuplicate(const CString& serial, const IItemLayerNode* layer)
{
    if (!layer || serial.IsEmpty())
        return false;
    const IItemLayerNode* parent = layer->GetParentLayer();
    // Directly under a numbering scope, the siblings must differ from each other; what lies below
    // them is not searched.
    if (parent && parent->IsNumberingScope() &&
        AnyOf(parent->GetChildLayers(), [&](auto& other) { return &other != layer && other.GetSerial() == serial; }))
        return true;
    // Climbs to the topmost layer below the nearest numbering scope. If scope S holds A and B, and
    // A is no scope itself, a serial for A's child is compared throughout A's branch but not with
    // B.
    const IItemLayerNode* root = layer;
    while (root->GetParentLayer() && !root->GetParentLayer()->IsNumberingScope())
        root = root->GetParentLayer();
    return BranchHasSerial(*root, serial, layer);
}

ItemLayerCells::ItemLayerCells(CBillQuantityWorkView& view)
    : view_(view), editTimer_([&view] { view.NotifyObservers(); })
{
    view.Tree().List().addAtlListCtrlModifyListener(AgentOf<CAtlListCtrlModifyListenerAgent>(this));
    view.Tree().List().addFocusListener(AgentOf<CFocusListenerAgent>(this));
}

const CString& ItemLayerCells::FieldOf(const Event& event) const
{
    return view_.Tree().List().ColumnIDToFieldName(event.getListNotify()->column);
}

void ItemLayerCells::beginEdit(Event& event)
{
    const CItemLayerNodeAdapter* row = view_.Tree().GetFocusRow();
    event.doit = row && IsItemLayerNodeEditable(view_.GetEditController(), row) &&
                 IsFieldModifyAllowed(view_.GetEditController(), kItemLayerController, row, FieldOf(event));
    // The notification comes from the timer once this event has returned, and only if the cell may
    // open.
    if (event.doit)
        editTimer_.StartOnce(kEditDelay);
}

void ItemLayerCells::endEditing(Event& event)
{
    const LayerField field = TextToItemLayerNodeEnum(FieldOf(event));
    const CString text = Normalised(field, event.getListNotify()->newText);
    // Unchanged text is not checked, so an old value that would now be refused does not trap the
    // user in the cell.
    if (text != event.getListNotify()->oldText) {
        event.doit = CheckValidate(text, kForbiddenInLayerTexts, ShowRefusal);
        // Runs only if the check for forbidden texts passed. That check reports through
        // ShowRefusal itself, so the user sees one message at most.
        if (const Refusal refusal = event.doit ? RefusalOf(field, text) : std::nullopt) {
            event.doit = false;
            ShowRefusal(*refusal);
        }
    }
    view_.NotifyObservers();
}

Refusal ItemLayerCells::RefusalOf(LayerField field, const CString& text) const
{
    // Relies on a layer having the focus, as is the case while one of its cells is being edited.
    const IItemLayerNode& layer = *view_.GetFocusItemLayer();
    switch (field) {
    case LayerField::Name: return CheckName(text);
    case LayerField::Code: return RefusalOfLayerCode(view_.Layers(), layer, text);
    case LayerField::Number: return RefusalOfLayerNumber(view_.Layers(), layer, text);
    case LayerField::Serial: return CheckSerial(layer, text);
    case LayerField::Quantity: return CheckQuantity(text);
    default: return std::nullopt;
    }
}

void ItemLayerCells::endEdit(Event& event)
{
    const CString key = FieldOf(event);
    const LayerField field = TextToItemLayerNodeEnum(key);
    const CString text = TextToStore(field, event.getListNotify()->newText);
    // Leaving a cell without a change runs no command.
    if (text == event.getListNotify()->oldText)
        return;
    view_.Run<CCmd_ModifyItemLayerNode>(*view_.GetFocusItemLayer(), key, text);
    if (field == LayerField::Code)
        view_.WriteUserTasteLog(CBillQuantityWorkView::kEditedLayerCode);
}

// Esc closes an editor without any other event.
void ItemLayerCells::focusGained(Event&) { editTimer_.StartOnce(kEditDelay); }
