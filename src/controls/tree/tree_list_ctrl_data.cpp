#include "controls/tree/tree_list_ctrl_data.h"

#include "controls/tree/expand_icons.h"

#include <utility>

namespace tabrin::listctrl {

CTreeListNodes::CTreeListNodes() { UseStandardExpandIcons(*this); }

CTreeListNodes::~CTreeListNodes() { Destroy(); }

CTreeListNode* CTreeListNodes::GetTreeNodeParent(CTreeListNode* node) const { return node ? node->parent_ : nullptr; }

CTreeListNode* CTreeListNodes::GetFirstChildNode(CTreeListNode* node) const
{
    const Nodes& children = ChildrenOf(node);
    return children.empty() ? nullptr : children.front().get();
}

CTreeListNode* CTreeListNodes::GetNextSiblingNode(CTreeListNode* node) const
{
    if (!node)
        return nullptr;
    const Nodes& siblings = ChildrenOf(node->parent_);
    const int next = node->position_ + 1;
    return next < std::ssize(siblings) ? siblings[next].get() : nullptr;
}

bool CTreeListNodes::GetTreeNodeExpand(CTreeListNode* node) const { return node && node->expanded_; }

void CTreeListNodes::SetTreeNodeExpand(CTreeListNode* node, bool expanded)
{
    if (!node)
        return;
    ResetSelected();
    if (std::exchange(node->expanded_, expanded) == expanded || node->children_.empty() ||
        !ShowsChildren(node->parent_))
        return;
    std::vector<void*> shown;
    CollectShownBelow(*node, shown);
    const int first = RowOf(node) + 1;
    SpliceRows(first, RowAfter(node) - first, shown);
}

int CTreeListNodes::AppendNode(std::unique_ptr<CTreeListNode> node, CTreeListNode* parent)
{
    ResetSelected();
    Nodes& siblings = ChildrenOf(parent);
    node->parent_ = parent;
    node->position_ = static_cast<int>(siblings.size());
    void* const added[] = {siblings.emplace_back(std::move(node)).get()};
    if (!ShowsChildren(parent))
        return kNone;
    const int row = RowAfter(parent);
    SpliceRows(row, 0, added);
    return row;
}

bool CTreeListNodes::DeleteItem(int row)
{
    CTreeListNode* node = GetItem(row);
    if (!node)
        return false;
    ResetSelected();
    SpliceRows(row, RowAfter(node) - row, {});
    Nodes& siblings = ChildrenOf(node->parent_);
    for (auto later = siblings.erase(siblings.begin() + node->position_); later != siblings.end(); ++later)
        --(*later)->position_;
    return true;
}

bool CTreeListNodes::DeleteAllItems()
{
    const Nodes dropped = std::exchange(roots_, {});
    return CTreeListBase::DeleteAllItems();
}

void CTreeListNodes::UpdateVisibleNodes()
{
    for (const auto& root : roots_)
        UpdateVisibleNode(root.get());
}

bool CTreeListNodes::ShowsChildren(const CTreeListNode* node)
{
    while (node && node->expanded_)
        node = node->parent_;
    return node == nullptr;
}

void CTreeListNodes::CollectShownBelow(const CTreeListNode& node, std::vector<void*>& shown)
{
    if (!node.expanded_)
        return;
    for (const auto& child : node.children_) {
        shown.push_back(child.get());
        CollectShownBelow(*child, shown);
    }
}

int CTreeListNodes::RowAfter(CTreeListNode* node) const
{
    for (; node; node = node->parent_) {
        if (const CTreeListNode* next = GetNextSiblingNode(node))
            return RowOf(next);
    }
    return GetItemCount();
}

} // namespace tabrin::listctrl
