// The commands that edit the project division.
#pragma once

#include "platform/commands/clipboard.h"
#include "platform/commands/project_command.h"

// Its GetXDInfoArray has the changed fields. Emptying ReleasedBills or ContractBills marks the layer's contents
// deleted.
class CCmd_ModifyItemLayerNode : public ModifyCommand {
public:
    CCmd_ModifyItemLayerNode(IItemLayerNode& layer, CString key, CString value);

protected:
    bool Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value) override;
};

// The layer and every layer below it. Taking the demolition mark off takes it off their bills too.
class CCmd_BatchModifyItemLayerNode : public ModifyCommand {
public:
    CCmd_BatchModifyItemLayerNode(IItemLayerNode& layer, CString key, CString value);

protected:
    bool Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value) override;
};

// A command after which the tree of layers is built again.
template <class Command>
class ShapesLayers : public Command, public IItemLayerFocuseNode {
public:
    using Command::Command;

    VrQdProjectLib::IItemLayerNode* GetFocusItemLayer() const override { return LayerOf(this->GetFocusNode()); }

private:
    static VrQdProjectLib::IItemLayerNode* LayerOf(VrQdProjectLib::IBillNode* node);
};

extern template class ShapesLayers<ProjectCommand>;
extern template class ShapesLayers<MoveCommand>;
using LayerCommand = ShapesLayers<ProjectCommand>;

// A new layer after the reference, or first in the list without one. The first child of a lowest layer takes over that
// layer's bills or records. GetOperNode is the new layer.
class CCmd_InsertItemLayerNode : public LayerCommand {
public:
    CCmd_InsertItemLayerNode(IItemLayerManager& list, IItemLayerNode* reference);

protected:
    bool Apply(ProjectEdit& edit) override;

    IItemLayerManager& GetTargetList() const { return list_; }
    int GetTargetIndex() const;

private:
    IItemLayerManager& list_;
    IItemLayerNode* reference_;
};

// The copy is no layer of the standard division, and loses each code and number that its page already has.
class CCmd_PasteItemLayerNode : public CCmd_InsertItemLayerNode {
public:
    CCmd_PasteItemLayerNode(IItemLayerManager& list, IItemLayerNode* reference, const CClipboardDataManager& clipboard);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    ClipboardItemPtr item_;
};

// See DeleteLayer in deletion.h. GetOperNode is the layer.
class CCmd_DeleteItemLayerNode : public LayerCommand {
public:
    explicit CCmd_DeleteItemLayerNode(IItemLayerNode& layer);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IItemLayerNode& layer_;
};

class CCmd_CutItemLayerNode : public CutCommand<CCmd_DeleteItemLayerNode> {
public:
    CCmd_CutItemLayerNode(CClipboardDataManager& clipboard, CString type, IItemLayerNode& layer);
};

class CCmd_MoveUpOrDownItemLayerNode : public ShapesLayers<MoveCommand> {
public:
    CCmd_MoveUpOrDownItemLayerNode(IItemLayerNode& layer, MoveDirection direction);
};

enum class LevelChange { Up = 3, Down = 4 };

// Up, the layer follows its former parent; down, it is the last child of the layer before it.
class CCmd_MoveLeftOrRightItemLayerNode : public LayerCommand {
public:
    CCmd_MoveLeftOrRightItemLayerNode(IItemLayerNode& layer, LevelChange change);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IItemLayerNode& layer_;
    LevelChange change_;
};

// Renumbers the serials (序号) of a page. The focus stays on `current`, or goes to the first layer.
class Cmd_AutoBuildSortCodeItemLayer : public LayerCommand {
public:
    explicit Cmd_AutoBuildSortCodeItemLayer(IItemLayerManager& page, IItemLayerNode* current = nullptr);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    IItemLayerManager& page_;
};

// Renumbers the numbers (编码) of a layer and all below it, or of a whole list.
class CCmd_AutoBuildCodeItemLayer : public LayerCommand {
public:
    explicit CCmd_AutoBuildCodeItemLayer(IItemLayerNode& layer);
    explicit CCmd_AutoBuildCodeItemLayer(IItemLayerManager& list);

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    explicit CCmd_AutoBuildCodeItemLayer(std::vector<IItemLayerNode*> layers);

    std::vector<IItemLayerNode*> layers_;
};

// Replaces the layers of a page, or of one or two groups of a measures page, by those of a template file. It fails for
// a null list, and for a file that is damaged, made for another page or would leave the page empty.
class Cmd_UseItemLayerNodeTemplate : public LayerCommand {
public:
    Cmd_UseItemLayerNodeTemplate(std::vector<IItemLayerManager*> lists, CString path);

    // At every depth.
    const std::vector<IItemLayerNode*>& GetOldLayerList() const { return oldLayers_; }
    const std::vector<IItemLayerNode*>& GetNewLayerList() const { return newLayers_; }

protected:
    bool Apply(ProjectEdit& edit) override;

private:
    void Replace(ProjectEdit& edit, IItemLayerManager& list, VrQdProjectLib::NodeArray layers);

    std::vector<IItemLayerManager*> lists_;
    CString path_;
    std::vector<IItemLayerNode*> oldLayers_, newLayers_;
};
