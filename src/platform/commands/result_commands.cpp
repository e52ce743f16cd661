#include "platform/commands/result_commands.h"

#include "platform/model/wastage.h"

#include <unordered_set>

using namespace VrQdProjectLib;

namespace {

ProjectEdit::Nodes RecordsAmong(ProjectEdit::Nodes nodes)
{
    std::erase_if(nodes, [](const IBillNode* node) { return !dynamic_cast<const IWastNode*>(node); });
    return nodes;
}

} // namespace

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetRatOperArray() const
{
    Nodes rations;
    std::unordered_set<const IBillNode*> seen;
    for (const XDObjectInfo& entry : GetXDInfoArray()) {
        IBillNode* ration =
            dynamic_cast<const ResourceRecord*>(entry.node) ? entry.node->FindEnclosing<IWastRatNode>() : nullptr;
        if (ration && seen.insert(ration).second)
            rations.push_back(ration);
    }
    return rations;
}

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetDoOperArray() const { return RecordsAmong(GetInsertedNodes()); }

ProjectEdit::Nodes CCmd_BatchReplaceWastNode::GetUndoOperArray() const { return RecordsAmong(GetRemovedNodes()); }
