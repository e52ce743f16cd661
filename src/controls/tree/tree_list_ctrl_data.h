// The tree list that keeps its nodes: dialogs fill it from the top down and read a datum back from each row.
#pragma once

#include "controls/list/stored_cells.h"
#include "platform/grid/tree_list_impl.h"

namespace tabrin::listctrl {

// Belongs to its tree, and keeps its address until it is deleted.
class CTreeListNode : public CListRow {
private:
    friend class CTreeListNodes;

    CTreeListNode* parent_ = nullptr;
    int position_ = 0; // among its siblings
    bool expanded_ = false;
    std::vector<std::unique_ptr<CTreeListNode>> children_;
};

extern template class StoredCells<CTreeListImpl<CTreeListNode>>;

// All that does not depend on the type of the datum; use CTreeListCtrlData. Adding, deleting, expanding and collapsing
// show at once and clear the selection.
class CTreeListNodes : public StoredCells<CTreeListImpl<CTreeListNode>> {
public:
    CTreeListNodes();
    ~CTreeListNodes() override;

    // With all that is below it.
    bool DeleteItem(int row) override;
    bool DeleteAllItems() override;

    CTreeListNode* GetTreeNodeParent(CTreeListNode* node) const override;
    CTreeListNode* GetFirstChildNode(CTreeListNode* node) const override;
    CTreeListNode* GetNextSiblingNode(CTreeListNode* node) const override;
    bool GetTreeNodeExpand(CTreeListNode* node) const override;
    // A node without children keeps the state for those that it will get.
    void SetTreeNodeExpand(CTreeListNode* node, bool expanded) override;

protected:
    CListRow* FindRow(int row) const final { return GetItem(row); }
    void UpdateVisibleNodes() override;
    // Answers its row, or kNone under a collapsed node.
    int AppendNode(std::unique_ptr<CTreeListNode> node, CTreeListNode* parent);

private:
    using Nodes = std::vector<std::unique_ptr<CTreeListNode>>;

    // Null stands for the whole tree in both.
    const Nodes& ChildrenOf(const CTreeListNode* node) const { return node ? node->children_ : roots_; }
    Nodes& ChildrenOf(CTreeListNode* node) { return node ? node->children_ : roots_; }
    static bool ShowsChildren(const CTreeListNode* node);
    static void CollectShownBelow(const CTreeListNode& node, std::vector<void*>& shown);
    // The row that follows a shown node and all that is shown below it.
    int RowAfter(CTreeListNode* node) const;

    Nodes roots_;
};

template <class T>
struct CTreeListItem : CTreeListNode {
    T data{};
};

// T is a pointer to something that the tree does not own. Rows are the nodes that are in view.
template <class T>
class CTreeListCtrlData : public CTreeListNodes {
public:
    using Item = CTreeListItem<T>;

    // Appends a collapsed node whose first cell has the text and the image, and answers its row. Under a collapsed
    // node that is kNone, so expand a parent before filling it: SetTreeNodeExpand(GetItem(row), true).
    int AddItem(const CString& text, int image, CellFormat format, CellFlags flags, Item* parent = nullptr)
    {
        auto item = std::make_unique<Item>();
        MakeCells(*item, text, image, format, flags);
        return AppendNode(std::move(item), parent);
    }
    int AddItem(const CString& text, Item* parent = nullptr)
    {
        return AddItem(text, kNone, CellFormat::Plain, CellFlags::None, parent);
    }

    // Null outside the rows.
    Item* GetItem(int row) const { return Typed(CTreeListNodes::GetItem(row)); }
    Item* GetSelectNode() const { return Typed(CTreeListNodes::GetSelectNode()); }
    Item* GetFocusNode() const { return Typed(CTreeListNodes::GetFocusNode()); }
    T GetItemData(int row) const { return HasItem(row) ? GetItem(row)->data : T{}; }

    // False outside the rows.
    bool GetItemData(int row, T& data) const
    {
        if (HasItem(row))
            data = GetItem(row)->data;
        return HasItem(row);
    }
    bool SetItemData(int row, T data)
    {
        if (HasItem(row))
            GetItem(row)->data = std::move(data);
        return HasItem(row);
    }

    Item* GetTreeNodeParent(CTreeListNode* node) const final { return Typed(CTreeListNodes::GetTreeNodeParent(node)); }
    Item* GetFirstChildNode(CTreeListNode* node) const final { return Typed(CTreeListNodes::GetFirstChildNode(node)); }
    Item* GetNextSiblingNode(CTreeListNode* node) const final
    {
        return Typed(CTreeListNodes::GetNextSiblingNode(node));
    }

private:
    static Item* Typed(CTreeListNode* node) { return static_cast<Item*>(node); }
};

} // namespace tabrin::listctrl
