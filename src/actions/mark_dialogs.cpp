/*
 * Lists the colour tags with add, edit and delete, and edits one tag in a second dialog.
 * CProjectLogDlg holds the working vector; the list control and the edit dialog only refer to it,
 * so a change is made there and then shown by RefreshList. Toolbar clicks arrive in ExecuteCommand
 * by Tool id, while UpdateItemState decides which buttons are usable. The edit dialog writes its
 * tag in Accept alone, once the name is filled and the colour is free.
 */
#include "actions/mark_dialogs.h"

#include "controls/list/atl_list_ctrl_impl.h"
#include "platform/foundation/data_convert.h"
#include "platform/os/desktop.h"
#include "platform/os/device_context.h"
#include "platform/os/icons.h"
#include "resources/action_dialogs.h"

#include <algorithm>

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using VrQdProjectLib::ApplyColorTag;
using VrQdProjectLib::ColorDefinition;
using VrQdProjectLib::IColorSignManager;

namespace {

enum Tool { kAdd, kModify, kDelete };

constexpr int kLongestName = 8;
constexpr os::Size kColorChoiceSize{80, 16};

void Inform(const CString& text) { os::ShowMessageBox(text, u"提示"); }

} // namespace

// The tags by number and name, with a swatch before each name.
class CustomListCtrl final : public AtlListImpl {
public:
    // Nothing is copied: the row count and the texts are read from the dialog's vector at each
    // call, so a changed vector needs only a repaint.
    CustomListCtrl(ParentRef parent, const ColorTags& tags) : AtlListImpl(parent, SWT::BORDER), tags_(tags)
    {
        SetSingleSelect(true);
        AddColumn(u"序号", 60, CellFormat::Plain, CellFlags::ReadOnly);
        AddColumn(u"名称", 360, CellFormat::Plain, CellFlags::ReadOnly | CellFlags::CustomDrawn);
    }

    int GetItemCount() const override { return static_cast<int>(tags_.size()); }

    CString GetItemText(int row, int column) const override
    {
        if (!HasItem(row) || !HasColumn(column))
            return {};
        // Numbers follow the position: row 0 reads 1, and after a deletion the rows below move up
        // by one.
        return column == kNameColumn ? kRoomForSwatch + tags_[row].name
                                     : trelvo::commkit::DataConvert::Long2Text(row + 1);
    }

    bool DrawCustomItem(os::DeviceContext& dc, const CellPaint& cell) override
    {
        if (cell.column != kNameColumn || !HasItem(cell.row))
            return false;
        DrawSubItem(dc, cell);
        DrawColorSwatch(dc, cell.rect, tags_[cell.row].color);
        return true;
    }

private:
    static constexpr int kNameColumn = 1;
    static constexpr int kSwatchSide = 12;
    static constexpr int kSwatchIndent = 2;
    static inline const CString kRoomForSwatch = u"     ";

    static void DrawColorSwatch(os::DeviceContext& dc, const os::Rect& cell, os::Color color)
    {
        // With the cell's left at 100 and its centre at y 50, the square starts at (102, 44) and
        // reaches down to y 56.
        const os::Point corner{cell.left + kSwatchIndent, cell.Center().y - kSwatchSide / 2};
        if (cell.Width() >= kSwatchSide)
            dc.FillRect(os::Rect::At(corner, {kSwatchSide, kSwatchSide}), color);
    }

    // Belongs to CProjectLogDlg, which declares it before list_, so it is destroyed after the
    // dialog has let go of the list.
    const ColorTags& tags_;
};

CProjectLogDlg::CProjectLogDlg(IColorSignManager& store)
    : SWTTitleDialog(mark_management::kDialog), store_(store), tags_(store.GetTags())
{
    SetTitle(u"标记管理");
    SetSubTitle(u"您可以添加标记、编辑标记以及删除选中的标记。");
    SetTitleImage(u"toolicon16\\标记管理.png");
}

CProjectLogDlg::~CProjectLogDlg() = default;

void CProjectLogDlg::CreateDialogContents(const CompositePtr&, AutoUICreate&)
{
    using namespace mark_management;
    GetDlgItem<Button>(kOk)->onSelected([this] { closeWith(IDOK); });
    GetDlgItem<Button>(kCancel)->onSelected([this] { closeWith(IDCANCEL); });
    GetDlgItem<Button>(kSaveAsDefault)->onSelected([this] { SaveAsDefaultColorTags(); });

    // UpdateItemState reads list_, so the list must exist before the toolbar asks for button
    // states.
    list_ = createChild<CustomListCtrl>(GetDlgItem<Composite>(kList), tags_);
    RefreshList(0);
    CreateToolBar();
}

void CProjectLogDlg::CreateToolBar()
{
    const auto bar = tabrin::CThToolBarCtrl::CreateToolBar(GetDlgItem<Composite>(mark_management::kToolBar), *this);
    bar->AddButton(kAdd, u"添加", os::LoadIcon(u"add"));
    bar->AddButton(kModify, u"编辑", os::LoadIcon(u"modify"));
    bar->AddButton(kDelete, u"删除", os::LoadIcon(u"delete"));
    bar->UpdateButtons();
}

void CProjectLogDlg::UpdateItemState(int commandId, bool& enabled)
{
    // Editing and deleting need a selected row; ExecuteCommand passes the row on without a check
    // of its own.
    enabled = commandId == kAdd || list_->HasItem(list_->GetSelectedItem());
}

void CProjectLogDlg::ExecuteCommand(int commandId)
{
    switch (commandId) {
    case kAdd: return AddColorTag();
    case kModify: return ModifyColorTag(list_->GetSelectedItem());
    case kDelete: return DeleteColorTag(list_->GetSelectedItem());
    }
}

void CProjectLogDlg::AddColorTag()
{
    ApplyColorTag tag;
    if (CPrjColorSignEditDlg(tags_, tag).DoModal() != mark_editing::kOk)
        return;
    tags_.push_back(std::move(tag));
    // The list counts the vector itself: with three tags before, the count is now 4 and row 3, the
    // new one, is selected.
    RefreshList(list_->GetItemCount() - 1);
}

void CProjectLogDlg::ModifyColorTag(int row)
{
    // The dialog writes straight into this element, so tags_ must not grow or shrink while it is
    // open.
    if (CPrjColorSignEditDlg(tags_, tags_.at(row)).DoModal() == mark_editing::kOk)
        RefreshList(row);
}

void CProjectLogDlg::DeleteColorTag(int row)
{
    tags_.erase(tags_.begin() + row);
    // Of three rows, deleting row 2 leaves two and selects min(2, 1) = 1; deleting the only row
    // gives -1, which is no row.
    RefreshList(std::min(row, list_->GetItemCount() - 1));
}

void CProjectLogDlg::SaveAsDefaultColorTags()
{
    store_.SetTags(tags_);
    Inform(u"已将您编辑的所有标记项设置为默认颜色标记项！");
}

void CProjectLogDlg::RefreshList(int selectedRow)
{
    list_->ResetSelected();
    list_->SelectItem(selectedRow);
    list_->Invalidate();
}

CPrjColorSignEditDlg::CPrjColorSignEditDlg(const ColorTags& tags, ApplyColorTag& tag)
    : CPlainDialog(mark_editing::kDialog), tags_(tags), tag_(tag)
{}

void CPrjColorSignEditDlg::OnInitDialog()
{
    FillColors();
    const auto name = GetDlgItem<Text>(mark_editing::kName);
    name->setText(tag_.name);
    static_cast<os::Edit*>(name->getTextBox())->SetMaxLength(kLongestName);
    name->addListener(SWT::Modify, [this](event::Event&) { OnNameChanged(); });
    // The text was set before the listener was added, so the first state of the OK button is
    // worked out here.
    OnNameChanged();
}

// The choices are bars of colour without a text, in the order of the colour list.
void CPrjColorSignEditDlg::FillColors()
{
    const auto choices = GetDlgItem<Combo>(mark_editing::kColor);
    // Stays at the first colour when no key matches the tag's.
    int selected = 0;
    for (const ColorDefinition& color : IColorSignManager::GetColorList()) {
        const int index = choices->add({}, os::Image(kColorChoiceSize, color.color));
        if (tag_.key == color.key)
            selected = index;
    }
    choices->select(selected);
}

void CPrjColorSignEditDlg::OnNameChanged()
{
    GetDlgItem(mark_editing::kOk)->setEnabled(!GetDlgItemText(mark_editing::kName).Trimmed().IsEmpty());
}

void CPrjColorSignEditDlg::OnCommand(int id)
{
    if (id == mark_editing::kOk)
        Accept();
    else if (id == mark_editing::kCancel)
        EndDialog(id);
}

void CPrjColorSignEditDlg::Accept()
{
    // The index is good for both lists because FillColors adds one choice per colour in the same
    // order.
    const int choice = GetDlgItem<Combo>(mark_editing::kColor)->getSelectionIndex();
    const ColorDefinition& color = IColorSignManager::GetColorList()[choice];
    if (IsColorUsed(color.key))
        return Inform(u"当前选择的颜色在其他工程颜色标记中已选择，请选择其他颜色！");
    tag_ = {GetDlgItemText(mark_editing::kName), color.key, color.color};
    EndDialog(mark_editing::kOk);
}

bool CPrjColorSignEditDlg::IsColorUsed(const CString& key) const
{
    // The tag's own colour is exempt, as an edited tag is itself in tags_. With tags in red and
    // blue, editing the red one allows red and green but refuses blue.
    return key != tag_.key && std::ranges::find(tags_, key, &ApplyColorTag::key) != tags_.end();
}
