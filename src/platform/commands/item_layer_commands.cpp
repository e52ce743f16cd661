/*
 * Carries out the edits to the tree of layers: changing fields, inserting, pasting, deleting,
 * moving, numbering and importing a template. A constructor fixes the title and targets; Modify or
 * Apply later makes the changes through the ProjectEdit it is given, and answers false when the
 * command cannot be carried out. New layers are prepared while they are still outside the project
 * and inserted afterwards. Cutting and moving up or down are left to the base classes.
 */
#include "platform/commands/item_layer_commands.h"

#include "platform/commands/deletion.h"
#include "platform/commands/item_layer_template.h"
#include "platform/commands/numbering.h"
#include "platform/foundation/exception.h"
#include "platform/model/browsers.h"
#include "platform/model/project.h"

#include <algorithm>

using namespace VrQdProjectLib;

namespace {

constexpr std::u16string_view kModifyTitle = u"修改项目划分";
constexpr std::u16string_view kAutoCodeTitle = u"自动编码";
constexpr std::u16string_view kNewLayerName = u"新建项目划分";

// Holds the direct children only; RenumberLayers adds the levels below them.
std::vector<IItemLayerNode*> LayersOf(const IItemLayerManager& list)
{
    std::vector<IItemLayerNode*> layers;
    for (IItemLayerNode* layer : list)
        layers.push_back(layer);
    return layers;
}

// Only a lowest layer has contents, and only its fee base and rate count.
void HandContentsDown(ProjectEdit& edit, IItemLayerNode& parent, IItemLayerNode& child)
{
    // Both moves put the contents at the front of the child's lists and leave the parent with
    // none, as it is no longer a lowest layer.
    edit.Move(AsNodes(parent.GetBills()), child.GetBills(), 0);
    edit.Move(AsNodes(parent.GetWastages()), child.GetWastages(), 0);
    for (ItemLayerNodeEnum key : {ItemLayerNodeEnum::FeeBase, ItemLayerNodeEnum::Rate}) {
        const Field& field = *parent.FindField(key);
        // The child must be given the text before the parent is reset, or it would receive the
        // initial value.
        edit.Store(child, key, parent.GetText(key));
        edit.Store(parent, key, FieldValueToText(field, field.initial));
    }
}

} // namespace

CCmd_ModifyItemLayerNode::CCmd_ModifyItemLayerNode(IItemLayerNode& layer, CString key, CString value)
    : ModifyCommand(kModifyTitle, {&layer}, {{std::move(key), std::move(value)}})
{}

bool CCmd_ModifyItemLayerNode::Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value)
{
    // A change to either of these two fields is carried out as marking the contents deleted;
    // value.value plays no part in it. Other fields take the usual way through the base class.
    const ItemLayerNodeEnum field = TextToItemLayerNodeEnum(value.key);
    if (field != ItemLayerNodeEnum::ReleasedBills && field != ItemLayerNodeEnum::ContractBills)
        return ModifyCommand::Modify(edit, node, value);
    // The cast holds because the constructor passes a layer as the only node.
    MarkContentsDeleted(edit, static_cast<IItemLayerNode&>(node));
    return true;
}

CCmd_BatchModifyItemLayerNode::CCmd_BatchModifyItemLayerNode(IItemLayerNode& layer, CString key, CString value)
    : ModifyCommand(kModifyTitle, AsNodes(WithLayersBelow(layer)), {{std::move(key), std::move(value)}})
{}

bool CCmd_BatchModifyItemLayerNode::Modify(ProjectEdit& edit, IBillNode& node, const ModifyDataValue& value)
{
    // The field is changed first, so that IsDemolition below tells the new state.
    const bool taken = ModifyCommand::Modify(edit, node, value);
    const auto& layer = static_cast<const IItemLayerNode&>(node);
    // Setting the mark leaves the bills alone; only taking it off is passed on, with the same
    // text. Layers below come through here as nodes of their own, which is how their bills are
    // reached.
    if (TextToItemLayerNodeEnum(value.key) == ItemLayerNodeEnum::Demolition && !layer.IsDemolition()) {
        for (IItemBillNode* bill : layer.GetBills())
            edit.Edit(*bill, WastageEditEnum::Demolition, value.value);
    }
    return taken;
}

template <class Command>
IItemLayerNode* ShapesLayers<Command>::LayerOf(IBillNode* node)
{
    return node ? node->FindEnclosing<IItemLayerNode>() : nullptr;
}

// LayerOf is defined in this file only, so other files link to these instantiations. A further
// base command needs a line here and an extern one in the header.
template class ShapesLayers<ProjectCommand>;
template class ShapesLayers<MoveCommand>;

CCmd_InsertItemLayerNode::CCmd_InsertItemLayerNode(IItemLayerManager& list, IItemLayerNode* reference)
    : LayerCommand(u"添加项目划分"), list_(list), reference_(reference)
{}

int CCmd_InsertItemLayerNode::GetTargetIndex() const
{
    return reference_ ? ProjectEdit::IndexAfter(list_, reference_) : 0;
}

bool CCmd_InsertItemLayerNode::Apply(ProjectEdit& edit)
{
    // The project is dereferenced below, so the list has to be in one.
    if (!list_.IsInProject())
        return false;
    IItemLayerNode* parent = list_.GetOwnerLayer();
    auto layer = std::make_unique<IItemLayerNode>();
    // The layer is not in the project yet, so its fields are set directly; once it is inserted,
    // changes go through the edit.
    layer->Set(ItemLayerNodeEnum::Name, kNewLayerName);
    layer->Set(WastageEditEnum::Phase, list_.GetProject()->GetPhase());
    // The mark is inherited from the parent layer; a top layer has none and starts without it.
    layer->Set(ItemLayerNodeEnum::Demolition, parent && parent->IsDemolition());

    auto& inserted = static_cast<IItemLayerNode&>(InsertAndFocus(edit, list_, GetTargetIndex(), std::move(layer)));
    // Counted after the insertion, so 1 means that the parent had no child layers before and may
    // still hold contents.
    if (parent && list_.GetCount() == 1)
        HandContentsDown(edit, *parent, inserted);
    return true;
}

// The clipboard item is fetched when the command is made, and Apply uses that one.
CCmd_PasteItemLayerNode::CCmd_PasteItemLayerNode(IItemLayerManager& list, IItemLayerNode* reference,
                                                 const CClipboardDataManager& clipboard)
    : CCmd_InsertItemLayerNode(list, reference), item_(clipboard.GetLastDataItem())
{
    SetCommandTitle(u"粘贴项目划分");
}

bool CCmd_PasteItemLayerNode::Apply(ProjectEdit& edit)
{
    // Without an item there are no copies, nothing is inserted and the command answers false.
    NodeArray copies = item_ ? item_->NewCopiesFor(GetTargetList()) : NodeArray();
    for (const std::unique_ptr<IBillNode>& copy : copies) {
        auto& top = static_cast<IItemLayerNode&>(*copy);
        // Has to come before the insertion: once on the page, a copy would find its own numbers
        // there and lose them.
        ClearDuplicateNumbers(top, GetTargetList());
        for (IItemLayerNode* layer : WithLayersBelow(top)) {
            for (ItemLayerNodeEnum flag :
                 {ItemLayerNodeEnum::Fixed, ItemLayerNodeEnum::FixedLevel, ItemLayerNodeEnum::Group})
                layer->Set(flag, false);
        }
    }
    return !InsertAndFocus(edit, GetTargetList(), GetTargetIndex(), std::move(copies)).empty();
}

CCmd_DeleteItemLayerNode::CCmd_DeleteItemLayerNode(IItemLayerNode& layer) : LayerCommand(u"删除项目划分"), layer_(layer)
{
    WorkOn(&layer);
}

bool CCmd_DeleteItemLayerNode::Apply(ProjectEdit& edit)
{
    return DeleteAndFocus(&layer_, [&] { DeleteLayer(edit, layer_); });
}

CCmd_CutItemLayerNode::CCmd_CutItemLayerNode(CClipboardDataManager& clipboard, CString type, IItemLayerNode& layer)
    : CutCommand(clipboard, std::move(type), {&layer}, layer)
{
    SetCommandTitle(u"剪切项目划分");
}

CCmd_MoveUpOrDownItemLayerNode::CCmd_MoveUpOrDownItemLayerNode(IItemLayerNode& layer, MoveDirection direction)
    : ShapesLayers(layer, direction)
{}

CCmd_MoveLeftOrRightItemLayerNode::CCmd_MoveLeftOrRightItemLayerNode(IItemLayerNode& layer, LevelChange change)
    : LayerCommand(change == LevelChange::Up ? u"升级" : u"降级"), layer_(layer), change_(change)
{
    WorkOn(&layer);
}

bool CCmd_MoveLeftOrRightItemLayerNode::Apply(ProjectEdit& edit)
{
    if (!layer_.IsInProject())
        return false;
    if (change_ == LevelChange::Up) {
        const IItemLayerNode* parent = layer_.GetParentLayer();
        // A parent at index 2 puts the layer at index 3 of the parent's list, directly behind it.
        // A top layer has no parent, and the null pointer returned below becomes false.
        if (parent)
            edit.Move({&layer_}, *parent->GetList(), parent->GetIndex() + 1);
        return parent;
    }
    // The first layer asks for index -1, and this relies on GetAt giving null there: with no layer
    // before it, it cannot go down.
    const IItemLayerNode* previous = layer_.GetContainingManager()->GetAt(layer_.GetIndex() - 1);
    if (!previous || !TakesNewRows(previous->GetChildLayers()))
        return false;
    edit.Move({&layer_}, previous->GetChildLayers(), previous->GetChildLayers().GetCount());
    return true;
}

Cmd_AutoBuildSortCodeItemLayer::Cmd_AutoBuildSortCodeItemLayer(IItemLayerManager& page, IItemLayerNode* current)
    : LayerCommand(kAutoCodeTitle), page_(page)
{
    WorkOn(current ? current : page.GetAt(0));
}

bool Cmd_AutoBuildSortCodeItemLayer::Apply(ProjectEdit& edit)
{
    RenumberSerials(edit, page_);
    return true;
}

CCmd_AutoBuildCodeItemLayer::CCmd_AutoBuildCodeItemLayer(IItemLayerNode& layer)
    : CCmd_AutoBuildCodeItemLayer(std::vector{&layer})
{}

CCmd_AutoBuildCodeItemLayer::CCmd_AutoBuildCodeItemLayer(IItemLayerManager& list)
    : CCmd_AutoBuildCodeItemLayer(LayersOf(list))
{}

// The public constructors both end here. An empty list is allowed, but front() of an empty vector
// is not, hence the null.
CCmd_AutoBuildCodeItemLayer::CCmd_AutoBuildCodeItemLayer(std::vector<IItemLayerNode*> layers)
    : LayerCommand(kAutoCodeTitle), layers_(std::move(layers))
{
    WorkOn(layers_.empty() ? nullptr : layers_.front());
}

bool CCmd_AutoBuildCodeItemLayer::Apply(ProjectEdit& edit)
{
    RenumberLayers(edit, layers_);
    return true;
}

Cmd_UseItemLayerNodeTemplate::Cmd_UseItemLayerNodeTemplate(std::vector<IItemLayerManager*> lists, CString path)
    : LayerCommand(u"导入模板"), lists_(std::move(lists)), path_(std::move(path))
{}

bool Cmd_UseItemLayerNodeTemplate::Apply(ProjectEdit& edit)
{
    // The refusals from here to the page check come before the first change, so a template that
    // does not fit leaves the project as it was.
    if (lists_.empty() || std::ranges::count(lists_, nullptr) > 0)
        return false;
    ItemLayerTemplate file;
    // The reason for a failed read is dropped; the caller learns only that the command failed.
    try {
        file = ReadItemLayerTemplate(path_);
    } catch (const trelvo::Exception&) {
        return false;
    }
    IItemLayerManager& first = *lists_.front();
    if (file.origin.page != first.GetBillItemType())
        return false;

    // A tender's two groups both go into the one group of a settlement; the other way round, the second group stays.
    std::vector<NodeArray> layers(std::min(file.lists.size(), lists_.size()));
    // With two saved lists and one target, layers has size 1 and min(1, 0) puts the second list
    // behind the first. With one saved list and two targets, only lists_[0] is replaced. Neither
    // size is 0, since lists_ was checked above and the reader refuses a file without lists; the
    // subtraction depends on that.
    for (size_t i = 0; i < file.lists.size(); ++i)
        std::ranges::move(file.lists[i], std::back_inserter(layers[std::min(i, layers.size() - 1)]));

    // Asked before and after the replacement, because the first layer changes. An emptied group
    // falls back to the group itself; an emptied list without an owner gives null, and so the
    // command fails.
    const auto firstLayer = [&first] { return first.IsEmpty() ? first.GetOwnerLayer() : first.GetAt(0); };
    IItemLayerNode* before = firstLayer();
    for (size_t i = 0; i < layers.size(); ++i) {
        for (const std::unique_ptr<IBillNode>& layer : layers[i])
            AdoptCopy(*layer, file.origin, *lists_[i]);
        Replace(edit, *lists_[i], std::move(layers[i]));
    }
    SetFocus(firstLayer(), before);
    return firstLayer();
}

void Cmd_UseItemLayerNodeTemplate::Replace(ProjectEdit& edit, IItemLayerManager& list, NodeArray layers)
{
    // The browser walks what the list holds at that moment, so the old layers are collected before
    // the removal and the new ones after the insertion. Both vectors grow over the calls for the
    // several lists.
    std::ranges::copy(CVrProjectItemBrowser(&list), std::back_inserter(oldLayers_));
    edit.Remove(AsNodes(list));
    // A group that gets child layers is no longer a lowest layer, so its own bills and records
    // have to go. If the template brings none, the group keeps them.
    if (const IItemLayerNode* group = list.GetOwnerLayer(); group && !layers.empty()) {
        edit.Remove(AsNodes(group->GetBills()));
        edit.Remove(AsNodes(group->GetWastages()));
    }
    edit.Insert(list, 0, std::move(layers));
    std::ranges::copy(CVrProjectItemBrowser(&list), std::back_inserter(newLayers_));
}
