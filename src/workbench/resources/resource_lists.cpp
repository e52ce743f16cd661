/*
 * Fills the three lists from library data and answers their grids' questions about text, icons and
 * tree structure. The folder tree works on its own copy of the folders, linked by raw pointers
 * that are good only until the next ShowFolders. The guide list keeps its rows and ticks itself,
 * and the entry list announces a drag before running it.
 */
#include "workbench/resources/resource_lists.h"

#include "platform/grid/list_drag.h"
#include "platform/os/icons.h"

#include <algorithm>

using namespace CommonResManager;
using namespace tabrin::listctrl;

namespace workbench {

namespace {

enum GuideColumn { kTick, kCode, kName };

constexpr int kTickWidth = 44;
constexpr int kCodeWidth = 76;
constexpr int kLeastWidth = 120;

// Copies depth first. Each row is allocated on its own, so the raw parent and next pointers stay
// good while the vectors of children grow.
std::unique_ptr<FolderRow> CopyFolder(const IResourceFolder& folder, FolderRow* parent)
{
    auto row = std::make_unique<FolderRow>();
    row->name = folder.GetName();
    row->parent = parent;
    for (const KqResLib::IResourceItem* item : folder.GetAllItems())
        row->entries.push_back(item->id);
    for (int i = 0; i < folder.GetFolderCount(); ++i) {
        row->children.push_back(CopyFolder(*folder.GetFolderAt(i), row.get()));
        if (i > 0)
            row->children[i - 1]->next = row->children[i].get();
    }
    return row;
}

// Gives the last column the rest of the width.
void FillWidth(CListImpl& list)
{
    const int last = list.GetColumnCount() - 1;
    const int others = list.GetTotalWidth() - list.GetColumnWidth(last) + os::Window::GetScrollBarThickness();
    // The guide list at a width of 400, with a scroll bar of 17, has 44 + 76 + 17 = 137 for the
    // others, which leaves 400 - 137 - 2 = 261 for the name.
    list.SetColumnWidth(last, std::max(kLeastWidth, list.GetBounds().Width() - others - 2));
}

} // namespace

FolderTree::FolderTree()
{
    AddColumn(u"目录", kLeastWidth);
    ShowHeader(false);
    SetBorder(true);
    SetFocusSubItem(false);
    SetImageList(CSingleImageLoader::GetStandardImageList());
    SetExpandIcon(GetImageList().GetImage(StandardImage::Collapsed), GetImageList().GetImage(StandardImage::Expanded));
}

void FolderTree::ShowFolders(const IResourceDbObject* library)
{
    top_ = library ? CopyFolder(*library->GetTopFolder(), nullptr) : nullptr;
    // The assignment above has freed the old rows, so the tree must be filled again before
    // anything asks it for a node.
    Populate();
    SetTopItem(0);
}

const FolderRow* FolderTree::FolderHolding(int id) const
{
    // A parent stands above its children and also lists their entries, so the search runs upwards
    // to meet the innermost folder first. With rows top, A and A's child B, an entry of B gives B,
    // or A while A is collapsed. Without a library the result is null.
    for (int row = GetItemCount() - 1; row > 0; --row) {
        if (std::ranges::count(GetItem(row)->entries, id) > 0)
            return GetItem(row);
    }
    return top_.get();
}

CString FolderTree::GetItemText(int row, int) const { return HasItem(row) ? GetItem(row)->name : CString(); }

int FolderTree::GetItemImage(int, int) const { return StandardImage::Folder; }

FolderRow* FolderTree::GetFirstChildNode(FolderRow* node) const
{
    // A null node asks for the root of the tree.
    if (!node)
        return top_.get();
    return node->children.empty() ? nullptr : node->children.front().get();
}

void FolderTree::UpdateVisibleNodes()
{
    if (top_)
        UpdateVisibleNode(top_.get());
}

void FolderTree::OnSize(os::Size size)
{
    CTreeListImpl::OnSize(size);
    FillWidth(*this);
}

bool DraggableEntryList::DragItem()
{
    // The listener has to store what is dragged before the drag runs, because a drop may ask for
    // it.
    onDragStart();
    RunRowDrag(*this, GetFocusRow(), kResourceInputDragFormat);
    return true;
}

GuideList::GuideList()
{
    AddColumn(u"录入", kTickWidth, CellFormat::CheckBox, CellFlags::AlignCentre);
    AddColumn(u"定额编码", kCodeWidth);
    AddColumn(u"定额名称", kLeastWidth);
    SetSingleSelect(true);
    SetBorder(true);
}

void GuideList::ShowRationsOf(const KqResLib::IBillItem* bill)
{
    rows_.clear();
    for (const AssRationData& ration : bill ? bill->rations : std::vector<AssRationData>()) {
        // A ration that its library doesn't have gets no row, so a row's index can differ from its
        // place in the bill's list.
        if (const LibraryEntry entry = ResControler::IResouceDbControler::Shared().FindEntry(
                KqResourceDbType::Ration, ration.libraryName, ration.code))
            rows_.push_back({ration, entry.item->name});
    }
    DeleteAllItems();
}

std::vector<AssRationData> GuideList::GetTicked() const
{
    std::vector<AssRationData> rations;
    for (const Row& row : rows_) {
        if (row.ticked)
            rations.push_back(row.ration);
    }
    return rations;
}

CString GuideList::GetItemText(int row, int column) const
{
    if (!HasItem(row))
        return {};
    if (column == kTick)
        return rows_[row].ticked ? kChecked : kUnchecked;
    return column == kCode ? rows_[row].ration.code : rows_[row].name;
}

bool GuideList::SetItemText(int row, int, const CString& text)
{
    // Any text but kChecked clears the tick; a row out of range throws.
    rows_.at(row).ticked = text == kChecked;
    return true;
}

void GuideList::OnSize(os::Size size)
{
    CListImpl::OnSize(size);
    FillWidth(*this);
}

} // namespace workbench
