/*
 * Binds a tree of rows, which it does not own, to columns tagged with field names.
 * InitializeColumn sets up the columns and SetRootNodes the roots, and Populate then walks down
 * from the roots to list the rows that no collapsed parent hides. The GetItem methods find a
 * cell's row and field, read the value from the row and let the optional control style override
 * the look that the column gives. Collapsed rows and modified fields are remembered by row address
 * until the roots are replaced.
 */
#include "platform/grid/standard_tree_list_ctrl.h"

#include <algorithm>

namespace tabrin::listctrl {

namespace {

constexpr os::Color kModifiedText = os::Rgb(0, 88, 177);

int CountOf(const IStandardDatas* rows) { return rows ? rows->GetCount() : 0; }

} // namespace

CStandardTreeListCtrl::CStandardTreeListCtrl() = default;

CStandardTreeListCtrl::~CStandardTreeListCtrl() = default;

void CStandardTreeListCtrl::InitializeColumn(const CListCtrlEditConfig::CStyleDefine* style, StyleOptions options)
{
    // The old rows go before their columns do. The second reset is needed because the tree's
    // column is known only once the new columns have been added, from the list's own copy of the
    // style.
    ResetTree(0);
    style_ = style ? std::optional(*style) : std::nullopt;
    ResetTree(ApplyStyleColumns(*this, GetStyleDefine(), options));
}

int CStandardTreeListCtrl::AppendColumnField(const CListCtrlEditConfig::EDITCOLUMN& field, CellFormat format,
                                             CellFlags flags, const CListArray<CString>& comboList)
{
    return AddColumnFromField(*this, field, format, flags, comboList);
}

int CStandardTreeListCtrl::FieldNameToColumnID(const CString& field) const
{
    // The leftmost column wins when two are tagged with the same field.
    for (int column = 0; column < GetColumnCount(); ++column) {
        if (GetColumnTag(column) == field)
            return column;
    }
    return kNone;
}

void CStandardTreeListCtrl::SetControlStyle(std::unique_ptr<IControlStyle> style)
{
    controlStyle_ = std::move(style);
    Invalidate();
}

void CStandardTreeListCtrl::SetRootNodes(const IStandardDatas* roots)
{
    // Null roots give an array of size zero, so the loop below never reaches through the null
    // pointer.
    CListArray<IStandardData*> nodes(CountOf(roots));
    for (int index = 0; IStandardData * &node : nodes)
        node = roots->GetRecord(index++);
    SetRootNodes(std::move(nodes));
}

void CStandardTreeListCtrl::SetRootNodes(CListArray<IStandardData*> roots)
{
    roots_ = std::move(roots);
    // UpdateVisibleNode calls straight into each root, so a null must not get that far.
    std::erase(roots_, nullptr);
    // These are keyed by address, and a new row may lie where a deleted one did and would inherit
    // its state. They are cleared before Populate, which already reads the collapsed set.
    collapsed_.clear();
    modifiedFields_.clear();
    positions_.Clear();
    Populate();
}

IStandardData* CStandardTreeListCtrl::GetRootNode(int index) const
{
    return index >= 0 && index < GetRootNodeCount() ? roots_[index] : nullptr;
}

bool CStandardTreeListCtrl::DeleteAllItems()
{
    SetRootNodes(nullptr);
    return true;
}

void CStandardTreeListCtrl::SetModifyStyle(IStandardData* row, const CString& field)
{
    CListArray<CString>& fields = modifiedFields_[row];
    // A field is listed once however often it is modified, and the row serves only as a key here.
    if (std::ranges::find(fields, field) == fields.end())
        fields.push_back(field);
    Invalidate();
}

void CStandardTreeListCtrl::UpdateVisibleNodes()
{
    for (IStandardData* root : roots_)
        UpdateVisibleNode(root);
}

void CStandardTreeListCtrl::UpdateVisibleNode(IStandardData* node)
{
    // A row is added before its children, which gives the order on the screen: root A with
    // children A1 and A2, then root B, lists A, A1, A2, B, or just A, B while A is collapsed. The
    // recursion goes as deep as the expanded levels.
    AppendRow(node);
    const IStandardDatas* children = node->GetChilds();
    const int count = CountOf(children);
    if (count == 0 || !GetTreeNodeExpand(node))
        return;
    for (int index = 0; index < count; ++index) {
        if (IStandardData* child = children->GetRecord(index))
            UpdateVisibleNode(child);
    }
}

IStandardData* CStandardTreeListCtrl::GetTreeNodeParent(IStandardData* node) const
{
    return node ? node->GetParent() : nullptr;
}

IStandardData* CStandardTreeListCtrl::GetFirstChildNode(IStandardData* node) const
{
    // Null stands for the level above the roots, so its first child is the first root, or null
    // when there are none.
    if (!node)
        return GetRootNode(0);
    const IStandardDatas* children = node->GetChilds();
    return CountOf(children) > 0 ? children->GetRecord(0) : nullptr;
}

IStandardData* CStandardTreeListCtrl::SiblingAt(IStandardData* node, int step) const
{
    if (!node)
        return nullptr;
    const IStandardData* parent = node->GetParent();
    const IStandardDatas* siblings = parent ? parent->GetChilds() : nullptr;
    const int count = parent ? CountOf(siblings) : GetRootNodeCount();
    // Roots have no collection to ask, so their siblings come from roots_. Both cases share one
    // set of remembered positions, which works because Find checks a remembered position against
    // the actual sibling before it uses it.
    const auto at = [&](int index) { return parent ? siblings->GetRecord(index) : roots_[index]; };
    const int position = positions_.Find(node, count, at);
    // The step is checked against both ends: from position 0 a step of -1 gives -1, and thus null.
    return position != kNone && position + step >= 0 && position + step < count ? at(position + step) : nullptr;
}

IStandardData* CStandardTreeListCtrl::GetNextSiblingNode(IStandardData* node) const { return SiblingAt(node, 1); }

IStandardData* CStandardTreeListCtrl::GetPrevSiblingNode(IStandardData* node) const { return SiblingAt(node, -1); }

bool CStandardTreeListCtrl::IsLastSiblingNode(IStandardData* node) const
{
    const IStandardData* parent = GetTreeNodeParent(node);
    if (!parent)
        return node == GetRootNode(GetRootNodeCount() - 1);
    const IStandardDatas* siblings = parent->GetChilds();
    const int count = CountOf(siblings);
    // A parent that reports no children makes the node count as last, and GetRecord is then not
    // asked for index -1.
    return count == 0 || siblings->GetRecord(count - 1) == node;
}

// Only collapsed nodes are stored, so a node that was never touched counts as expanded, a leaf
// included.
bool CStandardTreeListCtrl::GetTreeNodeExpand(IStandardData* node) const { return !collapsed_.contains(node); }

void CStandardTreeListCtrl::SetTreeNodeExpand(IStandardData* node, bool expanded)
{
    if (expanded)
        collapsed_.erase(node);
    else
        collapsed_.insert(node);
}

CString CStandardTreeListCtrl::GetItemText(int row, int column) const
{
    const IStandardData* node = RowOfCell(row, column);
    const CListColumn& record = GetColumn(column);
    return node ? node->GetFieldValue(record.tag).ToText(record.fieldDecimals) : CString();
}

CString CStandardTreeListCtrl::GetItemEditText(int row, int column) const
{
    const IStandardData* node = RowOfCell(row, column);
    const CListColumn& record = GetColumn(column);
    return node ? node->GetPrefixedEditValue(record.tag).ToText(record.fieldDecimals) : CString();
}

int CStandardTreeListCtrl::GetItemImage(int row, int column) const
{
    IStandardData* node = RowOfCell(row, column);
    return node && controlStyle_ ? controlStyle_->GetItemImage(node, GetColumnTag(column)) : kNone;
}

CellFormat CStandardTreeListCtrl::GetItemFormat(int row, int column) const
{
    IStandardData* node = RowOfCell(row, column);
    // The column's format is kept apart from the copy handed to the style, so a style that changes
    // the copy and then answers false has no effect.
    const CellFormat ofColumn = CListImpl::GetItemFormat(row, column);
    CellFormat format = ofColumn;
    return node && controlStyle_ && controlStyle_->GetItemFormat(node, GetColumnTag(column), format) ? format
                                                                                                     : ofColumn;
}

CellFlags CStandardTreeListCtrl::GetItemFlags(int row, int column) const
{
    IStandardData* node = RowOfCell(row, column);
    const CellFlags ofColumn = CListImpl::GetItemFlags(row, column);
    return node && controlStyle_ ? ApplyStyleFlags(*controlStyle_, node, GetColumnTag(column), ofColumn) : ofColumn;
}

bool CStandardTreeListCtrl::GetItemComboList(int row, int column, CListArray<CString>& list) const
{
    IStandardData* node = RowOfCell(row, column);
    // A list from the style replaces the column's own; the column is asked only when the style
    // declines or there is none.
    if (node && controlStyle_ && controlStyle_->GetItemComboList(node, GetColumnTag(column), list))
        return true;
    return CListImpl::GetItemComboList(row, column, list);
}

bool CStandardTreeListCtrl::GetItemColours(int row, int column, os::Color& back, os::Color& text) const
{
    IStandardData* node = RowOfCell(row, column);
    if (!node)
        return false;
    const CString& field = GetColumnTag(column);
    const auto modified = modifiedFields_.find(node);
    const bool isModified =
        modified != modifiedFields_.end() && std::ranges::find(modified->second, field) != modified->second.end();
    // Set before the style is asked, so that the style receives this colour and may replace it.
    if (isModified)
        text = kModifiedText;
    // The style must stay on the left: with isModified first, the short circuit would skip it for
    // modified cells. A modified cell answers true even when the style declines, or its colour
    // would not count as decided.
    return (controlStyle_ && controlStyle_->GetItemColours(node, field, {}, back, text)) || isModified;
}

} // namespace tabrin::listctrl
