/*
 * Hands captions, targets and values to the shared command bases for edits of the purchase list,
 * and fills in the two parts those bases leave open. One is the making of new purchase rows from
 * library entries, the other the exchange of a material for an equipment through the ProjectEdit.
 */
#include "platform/commands/purchase_commands.h"

#include "platform/libraries/node_loading.h"
#include "platform/model/purchases.h"

using namespace VrQdProjectLib;

CCmd_ModifyPurWastRecord::CCmd_ModifyPurWastRecord(PurchasedRecord& record, ModifyDataValues values)
    : ModifyCommand(u"修改采购记录", {&record}, std::move(values))
{}

CCmd_BatchPastePurWastRecord::CCmd_BatchPastePurWastRecord(IMatAndEquipManager& purchases, int index,
                                                           const CClipboardDataManager& clipboard)
    : PasteCommand(u"粘贴采购记录", purchases, clipboard, index)
{}

CCmd_InputPurWastResource::CCmd_InputPurWastResource(IMatAndEquipManager& purchases, IBillNode* reference,
                                                     Library& library, std::vector<int> rows)
    : InputCommand(u"录入采购记录", purchases, reference), library_(library), rows_(std::move(rows))
{}

NodeArray CCmd_InputPurWastResource::NewRows()
{
    NodeArray records;
    for (int row : rows_) {
        if (std::unique_ptr<PurchasedRecord> record = NewPurchaseFromLibrary(library_, row, GetProject()))
            records.push_back(std::move(record));
    }
    return records;
}

CCmd_PurMatConverEquipNode::CCmd_PurMatConverEquipNode(IJgMatRecord& material)
    : ProjectCommand(u"主材转设备"), material_(material)
{}

bool CCmd_PurMatConverEquipNode::Apply(ProjectEdit& edit)
{
    // The list and index of the material are read below, so it must still stand in the project.
    if (!material_.IsInProject())
        return false;
    std::unique_ptr<PurchasedRecord> equipment = NewPurchasedRecord(bpResTypeEnum::Equipment, material_.GetProject());
    CopySharedFields(material_, *equipment);
    // Inserting before removing lets the material itself give the place: at index 4 the equipment
    // takes 4, the material slides to 5, and its removal leaves the equipment at 4.
    SetFocus(&InsertAndFocus(edit, *material_.GetList(), material_.GetIndex(), std::move(equipment)), &material_);
    edit.Remove({&material_});
    return true;
}
