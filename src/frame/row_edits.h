// What the quantity view and the consumption view do alike when rows are deleted, copied, pasted or emptied.
#pragma once

#include "platform/commands/quantity_commands.h"
#include "platform/toolkit/workbench/command_id.h"

class CClipboardDataManager;

// The measures page of the building, installation or line work. These and the day-work page have layers of the user's
// own, whatever bill of quantities the project came from.
bool IsTradeMeasuresPage(VrQdProjectLib::bpBillItemTypeEnum page);
bool ShapesOwnLayers(VrQdProjectLib::bpBillItemTypeEnum page);

// Those of the nodes that are of that class.
template <class Node>
std::vector<Node*> NodesAs(const std::vector<VrQdProjectLib::IBillNode*>& nodes)
{
    std::vector<Node*> found;
    for (VrQdProjectLib::IBillNode* node : nodes) {
        if (auto* typed = dynamic_cast<Node*>(node))
            found.push_back(typed);
    }
    return found;
}

// ---- Clipboards

enum class ClipboardUse { Edit, Drag };
CClipboardDataManager& GetRowClipboard(ClipboardUse use);

// A clipboard item's type is a prefix for the project and the page, followed by one of these. Layers and bills have
// the bill standard in between. Types are tested by containment, so sub-records pass for records.
inline constexpr char16_t kLayerClipboardSuffix[] = u"@项目划分";
inline constexpr char16_t kBillClipboardSuffix[] = u"@清单";
inline constexpr char16_t kRecordClipboardSuffix[] = u"@消耗量";
inline constexpr char16_t kSubRecordClipboardSuffix[] = u"@消耗量.子级";

// The main, measures and clearing pages of a trade share theirs.
CString GetClipboardTypePrefix(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);
CString GetBillClipboardType(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);
CString GetWastageClipboardType(const VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);

// Whether bills are deleted, cut and pasted by the settlement's commands, which the audit revision tells apart.
bool UsesSettlementForm(const VrQdProjectLib::IBillProject* project);
// In the form that the project needs; after the reference, or at the end of the layer without one.
trelvo::commkit::CommandPtr NewPasteBillsCommand(VrQdProjectLib::IItemLayerNode& layer,
                                                 VrQdProjectLib::IItemBillNode* reference,
                                                 const CClipboardDataManager& clipboard);

// ---- Deletion

inline constexpr char16_t kDeleteBillsTitle[] = u"删除清单";
inline constexpr char16_t kDeleteRecordsTitle[] = u"删除消耗量";

// An OK/Cancel question; true for OK.
bool ConfirmEdit(const CString& question, const CString& caption);
// Whether the layer may be deleted or cut. The only top layer of a page may not, which the user is told.
bool CheckLayerMayGo(const VrQdProjectLib::IItemLayerNode& layer);
// Asks whether to delete what a layer holds, since the layer itself must stay.
enum class LayerContents { Bills, Records };
bool ConfirmDeleteContents(LayerContents contents);
// Deletes the bills at any depth below the layer or, without any, the records of its layers. Null when it has neither.
trelvo::commkit::CommandPtr NewDeleteContentsCommand(VrQdProjectLib::IItemLayerNode& layer);

// ---- 清空数量 and 删除工程量

struct QuantitySweep {
    CommandId id;
    QuantityScope scope;
};

inline constexpr QuantitySweep kEmptyQuantityCommands[] = {
    {CommandId::EmptyAllQuantities, QuantityScope::All},
    {CommandId::EmptyBillQuantities, QuantityScope::Bills},
    {CommandId::EmptyRationQuantities, QuantityScope::Rations},
    {CommandId::EmptyEquipmentQuantities, QuantityScope::Equipment},
    {CommandId::EmptyMainMaterialQuantities, QuantityScope::MainMaterials},
};

inline constexpr QuantitySweep kDeleteQuantityCommands[] = {
    {CommandId::DeleteAllQuantities, QuantityScope::All},
    {CommandId::DeleteRationQuantities, QuantityScope::Rations},
    {CommandId::DeleteEquipmentQuantities, QuantityScope::Equipment},
    {CommandId::DeleteMainMaterialQuantities, QuantityScope::MainMaterials},
};

// 清空工程量 on a layer, a bill or a record: asks, and answers the command, or null when the user declined.
trelvo::commkit::CommandPtr AskToEmptyQuantities(VrQdProjectLib::IBillNode& node);
