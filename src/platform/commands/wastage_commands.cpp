#include "platform/commands/wastage_commands.h"

#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"

#include <algorithm>
#include <utility>

using namespace VrQdProjectLib;
using namespace bill::toolkit;

namespace {

constexpr std::u16string_view kModifyTitle = u"修改消耗量";

ProjectEdit::Nodes NodesOfMembers(const CCmd_UnionCommand& batch, ProjectEdit::Nodes (ProjectCommand::*nodesOf)() const)
{
    ProjectEdit::Nodes nodes;
    for (const trelvo::commkit::CommandPtr& member : batch.GetMembers()) {
        if (const auto* command = dynamic_cast<const ProjectCommand*>(member.get()))
            std::ranges::copy((command->*nodesOf)(), std::back_inserter(nodes));
    }
    return nodes;
}

} // namespace

XDObjectInfos EntriesOfConvertedEstimate(const ProjectCommand& command)
{
    const XDObjectInfos& entries = command.GetXDInfoArray();
    const IBillProject* project = entries.empty() ? nullptr : entries.front().node->GetProject();
    const bool converted =
        CPrjInfoToolkit::BillProjectIsGSTOBILL(project) || CPrjInfoToolkit::BillProjectIsHnGSTOBILL(project);
    return converted ? entries : XDObjectInfos();
}

CCmd_ModifyWastageNode::CCmd_ModifyWastageNode(IWastNode& record, CString key, CString value, Properties properties)
    : CCmd_ModifyWastageNode(record, ModifyDataValues{{std::move(key), std::move(value)}}, std::move(properties))
{}

CCmd_ModifyWastageNode::CCmd_ModifyWastageNode(IWastNode& record, ModifyDataValues values, Properties properties)
    : ModifyCommand(kModifyTitle, {&record}, std::move(values), std::move(properties))
{}

CCmd_BatchModifyWastageNode::CCmd_BatchModifyWastageNode(const WastageArray& records, ModifyDataValues values)
    : ModifyCommand(kModifyTitle, AsNodes(records), std::move(values))
{}

BatchSetCommand::BatchSetCommand(std::vector<BatchSetWastInfo> changes)
    : ProjectCommand(u"批量设置"), changes_(std::move(changes))
{
    WorkOn(changes_.empty() ? nullptr : changes_.front().node);
}

bool BatchSetCommand::Apply(ProjectEdit& edit)
{
    std::size_t values = 0;
    for (const BatchSetWastInfo& change : changes_)
        values += change.values.size();
    edit.ExpectFieldChanges(values);
    const std::vector<BatchSetWastInfo> changes = std::exchange(changes_, {});
    for (std::size_t index = 0; index < changes.size(); ++index) {
        PrefetchChangesAhead(index, changes.size(), [&changes](std::size_t ahead) { return changes[ahead].node; });
        for (const ModifyDataValue& value : changes[index].values)
            edit.Edit(*changes[index].node, value.key, value.value);
    }
    return true;
}

CCmd_InsertWastageNode::CCmd_InsertWastageNode(IWastageManager& list, IWastNode* reference, bpResTypeEnum kind)
    : CCmd_InsertWastageNode(list, reference, NewWastNode(kind, list.GetProject()))
{}

CCmd_InsertWastageNode::CCmd_InsertWastageNode(IWastageManager& list, IWastNode* reference,
                                               std::unique_ptr<IWastNode> record)
    : ProjectCommand(u"添加消耗量"), list_(list), reference_(reference), record_(std::move(record))
{}

CCmd_InsertWastageNode::~CCmd_InsertWastageNode() = default;

bool CCmd_InsertWastageNode::Apply(ProjectEdit& edit)
{
    if (!record_ || !TakesNewRows(list_))
        return false;
    InsertAndFocus(edit, list_, ProjectEdit::IndexAfter(list_, reference_), std::move(record_));
    return true;
}

CCmd_MoveTopOrDownWastageNode::CCmd_MoveTopOrDownWastageNode(IWastNode& record, MoveDirection direction)
    : MoveCommand(record, direction)
{}

CCmd_BatchDeleteWastageNode::CCmd_BatchDeleteWastageNode(CString title, WastageArray records)
    : ProjectCommand(std::move(title)), records_(std::move(records))
{}

bool CCmd_BatchDeleteWastageNode::Apply(ProjectEdit& edit)
{
    return DeleteAndFocus(records_.empty() ? nullptr : records_.front(), [&] { DeleteRecords(edit, records_); });
}

CCmd_BatchCutWastageNode::CCmd_BatchCutWastageNode(CClipboardDataManager& clipboard, CString type,
                                                   const WastageArray& records)
    : CutCommand(clipboard, std::move(type), AsNodes(records), u"剪切消耗量", records)
{}

CCmd_BatchPasteWastageNode::CCmd_BatchPasteWastageNode(IWastageManager& list, IWastNode* reference,
                                                       const CClipboardDataManager& clipboard)
    : PasteCommand(u"粘贴消耗量", list, reference, clipboard)
{}

CCmd_RecoverDeleteWastNode::CCmd_RecoverDeleteWastNode(const WastageArray& records)
    : RecoverCommand(u"恢复被删工程量", AsNodes(records))
{}

CCmd_MatConverEquipNode::CCmd_MatConverEquipNode(IWastMatNode& material)
    : ProjectCommand(u"主材转设备"), material_(material)
{}

bool CCmd_MatConverEquipNode::Apply(ProjectEdit& edit)
{
    if (!material_.IsInProject() || material_.IsComposite())
        return false;
    IBillManager& list = *material_.GetList();
    std::unique_ptr<IWastNode> equipment = NewWastNode(bpResTypeEnum::Equipment, material_.GetProject());
    CopySharedFields(material_, *equipment);
    AdoptCopy(*equipment, CopyOrigin(material_), list);

    SetFocus(&InsertAndFocus(edit, list, material_.GetIndex() + 1, std::move(equipment)), &material_);
    DeleteRecords(edit, {&material_});
    return true;
}

ProjectEdit::Nodes Cmd_DragWastCommand::GetOldOperArray() const
{
    return NodesOfMembers(*this, &ProjectCommand::GetRemovedNodes);
}

ProjectEdit::Nodes Cmd_DragWastCommand::GetOperArray() const
{
    return NodesOfMembers(*this, &ProjectCommand::GetInsertedNodes);
}
