// The generic project command, and the two kinds that every list needs: modify and move. A concrete command only says
// which steps to take:
//
//     bool Apply(ProjectEdit& edit) override
//     {
//         SetFocus(&edit.Insert(list_, ProjectEdit::IndexAfter(list_, reference_), NewRecord()), reference_);
//         return true;
//     }
#pragma once

#include "platform/commands/command.h"
#include "platform/commands/focus.h"
#include "platform/commands/modify_data_value.h"
#include "platform/commands/project_edit.h"

#include <functional>

class ProjectCommand : public trelvo::commkit::CommandBase, public IFocuseNode {
public:
    using IBillNode = VrQdProjectLib::IBillNode;
    using IBillManager = VrQdProjectLib::IBillManager;
    using IBillProject = VrQdProjectLib::IBillProject;
    using IItemLayerManager = VrQdProjectLib::IItemLayerManager;
    using IItemLayerNode = VrQdProjectLib::IItemLayerNode;
    using IItemBillNode = VrQdProjectLib::IItemBillNode;
    using IWastageManager = VrQdProjectLib::IWastageManager;
    using IWastNode = VrQdProjectLib::IWastNode;
    using Nodes = ProjectEdit::Nodes;

    explicit ProjectCommand(CString title = {}) : CommandBase(std::move(title)) {}

    // Also gives each bill that came in, alone or within a layer, a sequence code that no other bill of its page has.
    bool ExecuteCommand() final;
    void ExecuteUndo() final;
    // When its steps changed nothing.
    bool IsObsolete() const final { return edit_.IsEmpty(); }

    // When the chosen node is out of the project, the nearest one above it that is in.
    IBillNode* GetFocusNode() const override;
    // The node that the command works on or made, in the project or not.
    IBillNode* GetOperNode() const { return operNode_; }

    // What the steps did; the answers are the same after an undo. A row that is only marked deleted counts as modified.
    const XDObjectInfos& GetXDInfoArray() const { return edit_.GetEntries(); }
    Nodes GetInsertedNodes() const { return edit_.GetNodes(VrQdProjectLib::RevisionKind::Insertion); }
    Nodes GetRemovedNodes() const { return edit_.GetNodes(VrQdProjectLib::RevisionKind::Deletion); }
    Nodes GetModifiedNodes() const { return edit_.GetNodes(VrQdProjectLib::RevisionKind::Modification); }
    // The keys of the fields that changed, each once.
    std::vector<CString> GetModifyColName() const;

protected:
    // Runs once. When it answers false or throws, the steps taken so far are taken back.
    virtual bool Apply(ProjectEdit& edit) = 0;

    void SetOperNode(IBillNode* node) { operNode_ = node; }
    void SetFocus(IBillNode* afterExecute, IBillNode* afterUndo);
    // Makes the node the operated one and the focus, both ways.
    void WorkOn(IBillNode* node);

    // Inserts, makes the first new node the operated one and focuses it; after undo, the record that stood before it.
    Nodes InsertAndFocus(ProjectEdit& edit, IBillManager& list, int index, VrQdProjectLib::NodeArray nodes);
    IBillNode& InsertAndFocus(ProjectEdit& edit, IBillManager& list, int index, std::unique_ptr<IBillNode> node);
    // Runs a deletion that may remove `first`, which becomes the operated node. The focus stays on it if it is still
    // there, else goes to what stands in its place, the list's last record or its owner; after undo it is `first`
    // again. False, with nothing run, when `first` is null or no record of a project.
    bool DeleteAndFocus(IBillNode* first, const std::function<void()>& deletion);
    // The plain removal of the nodes, with that focus.
    bool RemoveAndFocus(ProjectEdit& edit, const Nodes& nodes);

private:
    ProjectEdit edit_;
    IBillNode* operNode_ = nullptr;
    IBillNode* focusAfterExecute_ = nullptr;
    IBillNode* focusAfterUndo_ = nullptr;
    bool executed_ = false;
};

// Nodes of any one class as plain nodes.
template <class Range>
ProjectEdit::Nodes AsNodes(const Range& range)
{
    ProjectEdit::Nodes nodes;
    for (auto* node : range)
        nodes.push_back(node);
    return nodes;
}

// Types the same values into each node, in place, and sets named properties such as "bds" or "AEF" within the same undo
// step. A value for a field that a node lacks is passed over; the command fails only when no value found any field.
class ModifyCommand : public ProjectCommand {
public:
    using Properties = std::vector<VrQdProjectLib::NodeProperty>;

    ModifyCommand(CString title, Nodes nodes, ModifyDataValues values, Properties properties = {});

protected:
    bool Apply(ProjectEdit& edit) override;
    // One value for one node; a command overrides it to add what follows from the change.
    virtual bool Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value);

    const Nodes& GetTargets() const { return nodes_; }

private:
    Nodes nodes_;
    ModifyDataValues values_;
    Properties properties_;
};

enum class MoveDirection { Up = 1, Down = 2 };

// Exchanges a record with its neighbour; fails at the end of the list.
class MoveCommand : public ProjectCommand {
public:
    MoveCommand(IBillNode& node, MoveDirection direction);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    MoveDirection direction_;
};
