/*
 * Runs a command's steps through one ProjectEdit, so that undo or a failure takes all of them back
 * together. Derived classes supply Apply, which edits the project and sets the operated node and
 * two focus candidates. The flag executed_ then decides which candidate GetFocusNode starts from.
 * Modify and move commands at the end are built on the same helpers.
 */
#include "platform/commands/project_command.h"

#include "platform/commands/numbering.h"

#include <algorithm>

using namespace VrQdProjectLib;

bool ProjectCommand::ExecuteCommand()
{
    try {
        // The codes go through the same edit, so undo reverts them too. The flag is set last: a
        // throw while numbering also rolls back.
        if (Apply(edit_)) {
            AssignSequenceCodes(edit_, GetInsertedNodes());
            executed_ = true;
        }
    } catch (...) {
        edit_.Undo();
        throw;
    }
    if (!executed_)
        edit_.Undo();
    return executed_;
}

void ProjectCommand::ExecuteUndo()
{
    edit_.Undo();
    executed_ = false;
}

IBillNode* ProjectCommand::GetFocusNode() const
{
    // A focus node may have left the project since, hence the climb; null results when no ancestor
    // is in it.
    IBillNode* node = executed_ ? focusAfterExecute_ : focusAfterUndo_;
    while (node && !node->IsInProject())
        node = node->GetParent();
    return node;
}

std::vector<CString> ProjectCommand::GetModifyColName() const
{
    std::vector<CString> names;
    for (const XDObjectInfo& entry : GetXDInfoArray()) {
        if (entry.kind == RevisionKind::Modification && std::ranges::find(names, entry.fieldName) == names.end())
            names.push_back(entry.fieldName);
    }
    return names;
}

void ProjectCommand::SetFocus(IBillNode* afterExecute, IBillNode* afterUndo)
{
    focusAfterExecute_ = afterExecute;
    focusAfterUndo_ = afterUndo;
}

void ProjectCommand::WorkOn(IBillNode* node)
{
    SetOperNode(node);
    SetFocus(node, node);
}

namespace {

// The record at that index or the nearest to it, else the list's owner.
IBillNode* NearestTo(const IBillManager& list, int index)
{
    return list.IsEmpty() ? list.GetOwner() : list.GetAt(std::clamp(index, 0, list.GetCount() - 1));
}

} // namespace

ProjectCommand::Nodes ProjectCommand::InsertAndFocus(ProjectEdit& edit, IBillManager& list, int index, NodeArray nodes)
{
    // Looked up before the insertion shifts the indices. Index 0 becomes -1 and is clamped to the
    // first record; an empty list gives its owner.
    IBillNode* before = NearestTo(list, index - 1);
    Nodes inserted = edit.Insert(list, index, std::move(nodes));
    SetOperNode(inserted.empty() ? nullptr : inserted.front());
    SetFocus(inserted.empty() ? before : inserted.front(), before);
    return inserted;
}

IBillNode& ProjectCommand::InsertAndFocus(ProjectEdit& edit, IBillManager& list, int index,
                                          std::unique_ptr<IBillNode> node)
{
    NodeArray nodes;
    nodes.push_back(std::move(node));
    return *InsertAndFocus(edit, list, index, std::move(nodes)).front();
}

bool ProjectCommand::DeleteAndFocus(IBillNode* first, const std::function<void()>& deletion)
{
    if (!first || !first->GetList() || !first->IsInProject())
        return false;
    // List and index are read first because a removed node no longer has them. Deleting index 4 of
    // five records leaves four, so the focus goes to index 3.
    const IBillManager& list = *first->GetList();
    const int index = first->GetIndex();
    deletion();
    SetOperNode(first);
    SetFocus(first->GetList() ? first : NearestTo(list, index), first);
    return true;
}

bool ProjectCommand::RemoveAndFocus(ProjectEdit& edit, const Nodes& nodes)
{
    return DeleteAndFocus(nodes.empty() ? nullptr : nodes.front(), [&] { edit.Remove(nodes); });
}

ModifyCommand::ModifyCommand(CString title, Nodes nodes, ModifyDataValues values, Properties properties)
    : ProjectCommand(std::move(title)), nodes_(std::move(nodes)), values_(std::move(values)),
      properties_(std::move(properties))
{
    // Reads the member, as the parameter has already been moved from.
    WorkOn(nodes_.empty() ? nullptr : nodes_.front());
}

bool ModifyCommand::Apply(ProjectEdit& edit)
{
    // Having no nodes or no values counts as success, so a command with only properties passes.
    // Retyping an equal value also succeeds, since Edit reports whether a field was found, not
    // whether it changed.
    bool taken = nodes_.empty() || values_.empty();
    // A property step between the field changes starts a new record of old values, leaving the space set aside unused.
    if (properties_.empty())
        edit.ExpectFieldChanges(nodes_.size() * values_.size());
    for (IBillNode* node : nodes_) {
        for (const ModifyDataValue& value : values_)
            taken |= Modify(edit, *node, value);
        for (const NodeProperty& property : properties_)
            edit.SetProperty(*node, property.name, property.value);
    }
    return taken;
}

bool ModifyCommand::Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value)
{
    return edit.Edit(node, value.key, value.value);
}

MoveCommand::MoveCommand(IBillNode& node, MoveDirection direction)
    : ProjectCommand(direction == MoveDirection::Up ? u"上移" : u"下移"), direction_(direction)
{
    WorkOn(&node);
}

bool MoveCommand::Apply(ProjectEdit& edit)
{
    IBillNode* node = GetOperNode();
    IBillManager* list = node->GetList();
    // Moving up from index 0 gives -1, where finding no neighbour makes the command fail.
    const int index = node->GetIndex() + (direction_ == MoveDirection::Up ? -1 : 1);
    if (!list || !list->GetAt(index))
        return false;
    edit.Move({node}, *list, index);
    return true;
}
