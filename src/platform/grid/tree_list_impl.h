// Turns the grid into a tree: the rows are the nodes that are in view, and one column is indented and has the buttons.
#pragma once

#include "platform/grid/list_impl.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace tabrin::listctrl {

// Remembers where nodes stand among their siblings. An entry is only a hint, so nothing breaks when it goes stale.
class SiblingPositions {
public:
    // The node's position among `count` siblings, or kNone.
    int Find(const void* node, int count, const std::function<const void*(int)>& siblingAt);
    void Clear();

private:
    std::unordered_map<const void*, int> positions_;
};

// Questions about nodes for callers that do not know their type.
enum class TreeQuery {
    SetExpanded = 0x46C,   // of the node, to `argument`
    CountChildren = 0x46D, // of the node; null stands for the roots
    ChildAt = 0x46E,       // of the node, at position `argument`
    RowOfNode = 0x46F,     // the second answer is the tree column
    NodeOfRow = 0x470,
    ParentOfNode = 0x471,
};

struct TreeQueryRecord {
    std::intptr_t subject = 0;  // the node or the row; afterwards the size of the answer in bytes
    std::intptr_t argument = 0; // afterwards 0, or 1 for a row out of range
    TreeQuery answered{};
    std::intptr_t answer = 0;
    std::intptr_t secondAnswer = 0;
};

inline constexpr int kTreeQueryResult = 0x7BD794;

// All that does not depend on the type of the nodes; derive from CTreeListImpl.
class CTreeListBase : public CListImpl {
public:
    int GetItemCount() const override { return static_cast<int>(rows_.size()); }
    bool DeleteAllItems() override;
    // Rebuilds the rows from the nodes in linear time and clears the selection. The old nodes are not touched.
    void Populate();

    int GetTreeColumn() const { return treeColumn_; }
    // Nothing for a column that is out of range; otherwise the rows are rebuilt.
    void SetTreeColumn(int column);
    void SetExpandIcon(os::Image collapsed, os::Image expanded);
    // The button of a row that has children and is in view.
    bool GetExpandButtonRect(int row, os::Rect& rect) const;
    bool IsItemExpanded(int row) const;

    // Answers kTreeQueryResult.
    int Query(TreeQuery query, TreeQueryRecord& record);

    void DrawSubItem(os::DeviceContext& dc, const CellPaint& cell) override;

protected:
    CTreeListBase();

    // Appends the roots and all that is in view below them, by UpdateVisibleNode.
    virtual void UpdateVisibleNodes() = 0;
    // For a tree that follows a change without a rebuild: replaces `removed` rows from `row` on by the nodes.
    void SpliceRows(int row, int removed, std::span<void* const> nodes);
    void AppendRow(void* node) { rows_.push_back(node); }
    void* NodeAt(int row) const { return row >= 0 && row < std::ssize(rows_) ? rows_[row] : nullptr; }
    int RowOf(const void* node) const;
    // Drops the rows and makes another column the tree column, without asking for nodes.
    void ResetTree(int treeColumn);

    void FinalRelease() override;
    int GetItemIndent(int row, int column) const override;
    // With the node, its button and the lines of the tree.
    std::size_t LookOfRow(int row) const override;
    bool OnMouseDown(const os::MouseEvent& event) override;
    bool OnKeyDown(const os::KeyEvent& event) override;

private:
    virtual void* ParentOf(void* node) const = 0;
    virtual void* FirstChildOf(void* node) const = 0;
    virtual void* NextSiblingOf(void* node) const = 0;
    virtual bool IsLastSiblingOf(void* node) const = 0;
    virtual bool IsExpanded(void* node) const = 0;
    virtual void SetExpanded(void* node, bool expanded) = 0;

    void ForgetRowIndex();
    void* ChildAt(void* node, std::intptr_t position) const;
    int CountChildren(void* node) const;
    void ExpandRow(int row, bool expanded);
    // Whether Left has no cell to go to: the focus is in the tree's column and no column before it is shown.
    bool IsFocusInFirstShownTreeCell() const;
    void FoldOrGoUp();
    void DrawTreeLines(os::DeviceContext& dc, void* node, const os::Rect& indent, bool hasChildren) const;
    void DrawExpandButton(os::DeviceContext& dc, const os::Rect& indent, bool expanded) const;

    // A change of rows that the index follows: `removed` rows at `row` gave way to `inserted` others.
    struct Splice {
        int row;
        int removed;
        int inserted;
    };
    // Where a node stood once the first `splices` of the splices since indexing had been made.
    struct IndexEntry {
        int row;
        int splices;
    };

    // Whether the index can follow the splice for less than it costs to index the rows again.
    bool FollowsSplice(int removed, int inserted) const;

    std::vector<void*> rows_;
    mutable std::unordered_map<const void*, IndexEntry> rowIndex_; // of the first rows, made once it pays
    mutable int indexedRows_ = 0;
    mutable int searches_ = 0; // that went further than the rows near the last found
    mutable int lastFound_ = 0;
    std::vector<Splice> splices_;
    int treeColumn_ = 0;
    os::Image collapsedIcon_;
    os::Image expandedIcon_;
};

// The nodes belong to the derived class or its owner. One row is selected at a time until SetSingleSelect says
// otherwise.
template <class Node>
class CTreeListImpl : public CTreeListBase {
public:
    // A null node stands for the whole tree: its first child is the first root.
    virtual Node* GetTreeNodeParent(Node* node) const = 0;
    virtual Node* GetFirstChildNode(Node* node) const = 0;
    virtual Node* GetNextSiblingNode(Node* node) const = 0;
    // Asked for every painted row; override it when there is a cheaper way.
    virtual bool IsLastSiblingNode(Node* node) const { return !GetNextSiblingNode(node); }
    virtual bool GetTreeNodeExpand(Node* node) const = 0;
    // After the user's click the list calls Populate itself.
    virtual void SetTreeNodeExpand(Node* node, bool expanded) = 0;

    // Null outside the rows.
    Node* GetItem(int row) const { return static_cast<Node*>(NodeAt(row)); }
    // kNone for a node that is not among the rows.
    int GetNodeRow(const Node* node) const { return RowOf(node); }
    // The nodes of the first selected row and of the focused one, or null.
    Node* GetSelectNode() const { return GetItem(GetSelectedItem()); }
    Node* GetFocusNode() const { return GetItem(GetFocusRow()); }
    // False for a node that is not among the rows.
    bool SetSelectNode(const Node* node, int column = kNone) { return SelectItem(RowOf(node), column); }
    bool SetFocusNode(const Node* node, int column = kNone) { return SetFocusItem(RowOf(node), column); }

protected:
    // Appends the node and, while it is expanded, its descendants.
    virtual void UpdateVisibleNode(Node* node)
    {
        AppendRow(node);
        if (GetTreeNodeExpand(node)) {
            for (Node* child = GetFirstChildNode(node); child; child = GetNextSiblingNode(child))
                UpdateVisibleNode(child);
        }
    }

private:
    static Node* Typed(void* node) { return static_cast<Node*>(node); }

    void* ParentOf(void* node) const final { return GetTreeNodeParent(Typed(node)); }
    void* FirstChildOf(void* node) const final { return GetFirstChildNode(Typed(node)); }
    void* NextSiblingOf(void* node) const final { return GetNextSiblingNode(Typed(node)); }
    bool IsLastSiblingOf(void* node) const final { return IsLastSiblingNode(Typed(node)); }
    bool IsExpanded(void* node) const final { return GetTreeNodeExpand(Typed(node)); }
    void SetExpanded(void* node, bool expanded) final { SetTreeNodeExpand(Typed(node), expanded); }
};

} // namespace tabrin::listctrl
