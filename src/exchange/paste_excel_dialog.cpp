/*
 * Keeps pasted spreadsheet rows in rows_, shows them in a grid for correction and turns them into
 * consumption records. The grid is a view of rows_: ShowRow fills it, and changes come back
 * through endEdit or the type buttons. PasteClipboard loads the rows, and CreatePastedRecords
 * hands them to PastedRecordMaker and the result to one command. Refused cells are not stored but
 * worked out from rows_ by RefusedCells whenever needed, so a change to rows_ must be followed by
 * ShowRow and ShowRefusals for marks, tips and note to stay true.
 */
#include "exchange/paste_excel_dialog.h"

#include "controls/list/atl_list_ctrl.h"
#include "exchange/pasted_records.h"
#include "frame/listener_agents.h"
#include "platform/commands/project_command_manager.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/os/application.h"
#include "platform/os/desktop.h"
#include "platform/toolkit/layout/layouts.h"
#include "platform/toolkit/widgets/basic_controls.h"

#include <algorithm>

using namespace rcp::swt;
using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using namespace VrQdProjectLib;

namespace {

// The ids start at 100 to stay apart from IDOK and IDCANCEL, which are looked up through the same
// controls.
enum Id { kGrid = 100, kPaste, kMaterial, kEquipment, kRation, kAnnotation, kLumpSum, kRefusals };

// Entries of kColumns must stand in the order of PasteColumn, because headers are looked up by
// casting that enum to an index. The nine widths add up to 655, and the format is only the
// column's default: ShowRow sets the type and supplier cells row by row.
struct GridColumn {
    const char16_t* header;
    int width;
    CellFormat format;
};

// Within the grid's 665 pixels; code and unit get what the name can spare, so that "YX1-1 R*1.1" and "100m3" show.
constexpr GridColumn kColumns[kPasteColumns] = {
    {u"类型", 55, CellFormat::DropDown}, {u"供货方", 55, CellFormat::DropDown}, {u"编号", 95, CellFormat::Text},
    {u"名称", 120, CellFormat::Text},    {u"单位", 60, CellFormat::Text},       {u"计算式", 80, CellFormat::Text},
    {u"设备单价", 70, CellFormat::Text}, {u"主材单价", 70, CellFormat::Text},   {u"单重", 50, CellFormat::Text}};

constexpr os::Color kRed = os::Rgb(255, 0, 0);
// Under a cell that 确定 will not take.
constexpr os::Color kRefusedBack = os::Rgb(255, 221, 153);
// How many refused cells the note under the grid names after the first, whose reason it gives.
constexpr int kNamedPlaces = 4;
constexpr int kNoteLines = 3;

std::vector<CString> LibraryCodes(const CResourceLibSearch& search)
{
    std::vector<CString> codes;
    for (const auto& library : search.GetConfiguredLibraries())
        codes.push_back(library.code);
    return codes;
}

} // namespace

// rows_ is built from the codes that search_ reports, so search_ has to stay declared before rows_
// in the class. The project, list and manager are held by reference and must outlive the dialog;
// controller may be null, and then there is no starting quota library.
CPasteExcelQTYDlg::CPasteExcelQTYDlg(ShellPtr parent, IBillProject& project, IItemLayerNode* layer,
                                     IWastageManager& list, CPrjCmdCaclNoWait& manager, CResControllerBase* controller)
    : CMyTitleDialogImpl(std::move(parent)), project_(project), layer_(layer), list_(list), manager_(manager),
      controller_(controller), rows_(LibraryCodes(search_))
{
    SetTitle(u"从Excel中复制数据时，工程量数据按表格列名顺序排列在一起。");
    SetSubTitle(u"软件支持复制粘贴表三和建筑、安装工程提资单，如果不选择类型也支持导入，导入后可在软件中设置类型。");
    SetTitleImage(CString(u"toolicon16\\excel.svg"));
}

CPasteExcelQTYDlg::~CPasteExcelQTYDlg() = default;

// Decides both whether the lump-sum button exists and whether the type drop-down lists that type,
// so that the two offer the same choice.
bool CPasteExcelQTYDlg::OffersLumpSum(const IBillProject& project)
{
    return bill::toolkit::CPrjInfoToolkit::BillProjectIsDEJJ(&project) ||
           project.GetOption().GetSpeciality() == bpBillSpeTypeEnum::Line;
}

// Lets go of the controls before the base class closes the window. The methods that draw or read
// the grid need these pointers, so they may run only between CreateDialogContents and this call.
bool CPasteExcelQTYDlg::close()
{
    grid_ = nullptr;
    ok_ = nullptr;
    refusals_ = nullptr;
    return CMyTitleDialogImpl::close();
}

os::Size CPasteExcelQTYDlg::getInitialSize() { return {700, 520}; }

void CPasteExcelQTYDlg::CreateDialogContents(const CompositePtr& content)
{
    namespace ui = autouicreate::ui;
    getShell()->setText(u"粘贴Excel工程量");
    content->useLayout<layout::FillLayout>();
    ui::Items types = {ui::Button(kMaterial, PastedRows::kMaterial), ui::Button(kEquipment, PastedRows::kEquipment),
                       ui::Button(kRation, PastedRows::kRation), ui::Button(kAnnotation, PastedRows::kAnnotation)};
    const bool lumpSum = OffersLumpSum(project_);
    if (lumpSum)
        types.push_back(ui::Button(kLumpSum, PastedRows::kLumpSum));
    autouicreate::TemplateItem note = ui::Note(CString(), 44).Id(kRefusals);
    note.lines = kNoteLines;
    autouicreate::AutoUICreate controls;
    controls.createView(
        content, {.id = 0,
                  .rows = {ui::Place(kGrid, 44, 12), std::move(note),
                           ui::Row({ui::Button(kPaste, u"粘贴"), ui::Group(u"批量设置类型：", {ui::Row(types)})}),
                           ui::Buttons({ui::Ok().Disabled(), ui::Cancel()})}});
    // The template reserves only a composite for the grid; the list control itself is created
    // inside it here.
    grid_ = createChild<AtlListCtrl>(controls.findWidgetById<Composite>(kGrid), SWT::BORDER);
    refusals_ = controls.findWidgetById<Label>(kRefusals);
    AddColumns();
    // Several rows can be selected, so that a type button can set them together.
    grid_->SetSingleSelect(false);
    grid_->addAtlListCtrlModifyListener(AgentOf<CAtlListCtrlModifyListenerAgent>(this));

    controls.findWidgetById(kPaste)->onSelected([this] { PasteClipboard(); });
    for (const auto& [id, type] : {std::pair{kMaterial, PastedRows::kMaterial},
                                   {kEquipment, PastedRows::kEquipment},
                                   {kRation, PastedRows::kRation},
                                   {kAnnotation, PastedRows::kAnnotation},
                                   {kLumpSum, PastedRows::kLumpSum}}) {
        // Without lump sums no button has the id kLumpSum, so it must not be looked up. The type
        // is captured by copy because the loop's pair is gone by the time the button is pressed.
        if (id != kLumpSum || lumpSum)
            controls.findWidgetById(id)->onSelected([this, type = type] { SetSelectedRowsType(type); });
    }
    ok_ = controls.findWidgetById<Button>(IDOK);
    ok_->onSelected([this] { CreatePastedRecords(); });
    controls.findWidgetById(IDCANCEL)->onSelected([this] { closeWith(IDCANCEL); });
}

void CPasteExcelQTYDlg::AddColumns()
{
    for (int column = 0; column < kPasteColumns; ++column) {
        grid_->AddColumn(kColumns[column].header, kColumns[column].width, kColumns[column].format);
        grid_->SetColumnTextColour(column, kRed);
    }
}

// An unreadable library configuration only warns: the rows are still taken, and their types can be
// corrected by hand. A clipboard without text is passed on as an empty string.
void CPasteExcelQTYDlg::PasteClipboard()
{
    // The pasted codes tell the rows' types only by the configured libraries.
    if (const CString unreadable = UnreadableSearchConfiguration(search_); !unreadable.IsEmpty())
        os::ShowMessageBox(unreadable, kCaption, os::MessageButtons::Ok, os::MessageIcon::Warning);
    {
        const os::WaitCursor wait;
        rows_.PasteText(os::GetClipboardText().value_or(CString()));
    }
    ShowRows();
    // 确定 is created disabled and is available only while there are rows to import.
    ok_->setEnabled(rows_.GetCount() > 0);
}

// Rebuilds the grid so that its row i shows rows_.Row(i); endEdit and the type buttons rely on the
// equal indexes.
void CPasteExcelQTYDlg::ShowRows()
{
    grid_->DeleteAllItems();
    for (int row = 0; row < rows_.GetCount(); ++row) {
        grid_->AddItem(CString());
        ShowRow(row);
    }
    ShowRefusals();
    grid_->redraw();
}

// Says how many cells 确定 will not take, why the first is not taken and where the next few are; each row's tip says
// why for all of its own.
void CPasteExcelQTYDlg::ShowRefusals()
{
    int count = 0;
    CString first;
    std::vector<CString> others;
    for (int row = 0; row < rows_.GetCount(); ++row) {
        for (const RefusedCell& cell : RefusedCells(rows_.Row(row))) {
            const CString place = CString::Format(u"第%d行%s", row + 1, kColumns[static_cast<int>(cell.column)].header);
            // With seven refusals the first is given with its reason, the next four by place, and
            // 等 stands for the other two. With exactly five, all are named and 等 is dropped.
            if (++count == 1)
                first = place + u"：" + cell.reason;
            else if (count <= kNamedPlaces + 1)
                others.push_back(place);
        }
    }
    CString text;
    if (count > 0) {
        text =
            CString::Format(u"有%d个单元格不能导入，已用底色标出，确定时不导入它们（鼠标指向该行可见原因）。", count) +
            first;
        for (std::size_t i = 0; i < others.size(); ++i)
            text += (i == 0 ? u"；另有" : u"、") + others[i];
        text += count > kNamedPlaces + 1 ? u"等。" : u"。";
    }
    // Set even when empty, which clears the note once the last refused cell has been corrected.
    refusals_->setText(text);
}

// Adds up the same lists as ShowRefusals, so the question asked at 确定 gives the number already in
// the note.
int CPasteExcelQTYDlg::CountRefusedCells() const
{
    int count = 0;
    for (const PastedRow& row : rows_.Rows())
        count += static_cast<int>(RefusedCells(row).size());
    return count;
}

void CPasteExcelQTYDlg::ShowRow(int row)
{
    const PastedRow& pasted = rows_.Row(row);
    for (int column = 0; column < kPasteColumns; ++column)
        grid_->SetItemText(row, column, pasted.cells[column]);
    CListArray<CString> types = {PastedRows::kRation, PastedRows::kMaterial, PastedRows::kEquipment,
                                 PastedRows::kAnnotation};
    if (OffersLumpSum(project_))
        types.push_back(PastedRows::kLumpSum);
    grid_->SetItemFormat(row, static_cast<int>(PasteColumn::Type), CellFormat::DropDown, CellFlags::None, types);
    if (pasted.choosesSupplier) {
        grid_->SetItemFormat(row, static_cast<int>(PasteColumn::Supplier), CellFormat::DropDown, CellFlags::None,
                             {PastedRows::kOwner, PastedRows::kContractor});
    } else {
        grid_->SetItemFormat(row, static_cast<int>(PasteColumn::Supplier), CellFormat::Plain, CellFlags::ReadOnly);
    }
    // The whole row goes back to the normal colours before the refused cells are marked. The other
    // order would wipe the marks, and without the reset a corrected cell would stay marked.
    const ListColours& colours = grid_->GetColours();
    for (int column = 0; column < kPasteColumns; ++column)
        grid_->SetItemColours(row, column, colours.background, colours.itemText);
    CString tip;
    for (const RefusedCell& cell : RefusedCells(pasted)) {
        grid_->SetItemColours(row, static_cast<int>(cell.column), kRefusedBack, colours.itemText);
        tip += (tip.IsEmpty() ? u"" : u"\n") + CString(kColumns[static_cast<int>(cell.column)].header) + u"：" +
               cell.reason + u"，确定时不导入";
    }
    // Set for a row without refusals too, so that an empty tip replaces the reasons shown before a
    // correction.
    grid_->SetItemToolTip(row, tip);
}

// rows_ is changed first and the selected rows are then redrawn from it; the note has to be
// computed over the whole grid again because its count and first place may have moved.
void CPasteExcelQTYDlg::SetSelectedRowsType(const CString& type)
{
    const CListArray<int> selected = grid_->GetSelectedItems();
    rows_.SetSelectedRowsType(std::span(selected.data(), selected.size()), type);
    for (const int row : selected)
        ShowRow(row);
    ShowRefusals();
    grid_->redraw();
}

void CPasteExcelQTYDlg::endEdit(event::AtlListCtrlEvent& event)
{
    const CListNotify& cell = *event.getListNotify();
    // Edits that change nothing and rows outside rows_ are ignored, so choosing the same type
    // again does not run the type change a second time.
    if (cell.newText == cell.oldText || cell.row < 0 || cell.row >= rows_.GetCount())
        return;
    switch (static_cast<PasteColumn>(cell.column)) {
    case PasteColumn::Type:
        // The previous type is read from rows_, which still holds it at this point.
        rows_.OnTypeCellModified(cell.row, rows_.Row(cell.row)[PasteColumn::Type], cell.newText);
        break;
    case PasteColumn::Supplier: rows_.SetSupplier(cell.row, cell.newText); break;
    default: rows_.SetCell(cell.row, static_cast<PasteColumn>(cell.column), cell.newText);
    }
    // The whole row is redrawn, because one edit can affect other cells: turning a row into main
    // material, for example, brings its material price and unit weight under the check.
    ShowRow(cell.row);
    ShowRefusals();
    grid_->redraw();
}

// The records are made outside the project; the command alone puts them in, so a failure leaves nothing behind.
void CPasteExcelQTYDlg::CreatePastedRecords()
{
    // Must come first: an edit still open in the grid has to reach rows_, from which both the
    // count and the records below are read.
    grid_->CommitEdit();
    if (const int refused = CountRefusedCells(); refused > 0) {
        const CString question = CString::Format(
            u"有%d个单元格不是数字或不能计算（已用底色标出），确定后这些单元格不导入，其余内容照常导入。\n\n"
            u"是否继续？",
            refused);
        // Any answer but Yes goes back to the open dialog with the rows as they were.
        if (os::ShowMessageBox({.text = question,
                                .title = kCaption,
                                .buttons = os::MessageButtons::YesNo,
                                .icon = os::MessageIcon::Question}) != os::Answer::Yes)
            return;
    }
    {
        const os::WaitCursor wait;
        NodeArray records = PastedRecordMaker(project_, list_, controller_, search_).CreatePastedRecords(rows_);
        // Rows that yield no record run no command, so no empty undo step is left; the dialog
        // closes with IDOK either way.
        if (!records.empty())
            manager_.Execute(std::make_unique<Cmd_PasteExcelQTY>(layer_, list_, std::move(records)));
    }
    closeWith(IDOK);
}
