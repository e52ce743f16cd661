/*
 * Fills a template with the rows of one page and saves the result under another path. Export asks
 * for the path and checks it, then WriteWorkbook resets the state, opens the template, reads its
 * headings into columns_ and walks the tree of layers, bills and records. All writers share the
 * cursor row_, counted from 0 at the first data row: the caller moves it on before each call, and
 * kFirstDataRow is added to get the sheet row. The counter serial_ runs through the whole sheet,
 * for bills and records alike.
 */
#include "exchange/quantity_excel_exporter.h"

#include "platform/foundation/data_convert.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/model/item_bill.h"
#include "platform/model/item_layer.h"
#include "platform/model/project.h"
#include "platform/model/project_toolkit.h"
#include "platform/model/quantity_formula.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"

#include <algorithm>

using namespace VrQdProjectLib;
using namespace trelvo::commkit;
using Page = bpBillItemTypeEnum;

namespace {

constexpr char16_t kCaption[] = u"导出项目工程量";
// Sheet rows count from 0: the sheet name is in row 0, the project name in row 1, the headings in
// row 2, and the data follow from row 3.
constexpr int kHeaderRow = 2;
constexpr int kFirstDataRow = 3;

bool IsAnyOf(Page page, std::initializer_list<Page> pages) { return std::ranges::find(pages, page) != pages.end(); }

bool IsMeasures(Page page)
{
    return IsAnyOf(page,
                   {Page::RemovalMeasures, Page::LineMeasures, Page::BuildingMeasures, Page::InstallationMeasures});
}

bool IsClearing(Page page)
{
    return IsAnyOf(page, {Page::BuildingClearing, Page::InstallationClearing, Page::LineClearing});
}

CString Number(double value) { return CStringToolkit::DblToStr(value); }

// A record's formula with the quantities and coefficients of the record it belongs to in place of their variables.
CString WastageFormula(const IWastNode& record)
{
    CString formula = record.GetFormula();
    const IWastageManager* list = record.GetOwnerManager();
    // When the list belongs to something other than a record, the owner is null: the quantity
    // variable then becomes 0, and the coefficient variables stay in the text as they are.
    const auto* owner = list ? dynamic_cast<const IWastNode*>(list->GetOwner()) : nullptr;
    formula = formula.Replaced(kQuantityVariable, owner ? Number(owner->GetQuantity()) : CString(u"0"));
    if (const auto* ration = dynamic_cast<const IWastRatNode*>(owner)) {
        formula = formula.Replaced(kRationCoefficientVariable, Number(ration->GetRationCoefficient()))
                      .Replaced(kMaterialCoefficientVariable, Number(ration->GetMaterialCoefficient()));
    }
    return formula;
}

// A bill that the settlement cancelled, or one marked deleted: the workbook lists it, and says that it no longer
// stands.
bool IsStruckOut(const IItemBillNode& bill) { return bill.GetKind() == BillKind::Cancelled || bill.IsDeleted(); }

void Warn(const CString& text, const CString& caption)
{
    os::ShowMessageBox(text, caption, os::MessageButtons::Ok, os::MessageIcon::Warning);
}

// With the workbook's own reason, such as a sheet too large for the chosen file type.
void WarnFailed(const libxl::CKqExcleWrapper& workbook)
{
    const CString& reason = workbook.GetLastError();
    Warn(reason.IsEmpty() ? CString(u"导出项目工程量失败。") : u"导出项目工程量失败：" + reason, kCaption);
}

// A workbook that is there is replaced only when nobody holds it; one that cannot be opened at all says why.
CString RefusalOfTarget(const CString& path)
{
    // A path where nothing exists yet has nothing to hold or replace. A directory goes on to the
    // lock, so that the failure to open it gives the reason shown.
    if (!CFileToolkit::FileExist(path) && !CFileToolkit::DirectoryExist(path))
        return {};
    const CFileMonopolize lock(path);
    // Asked before IsHeld, so that a file in use gets its own message and not the general one
    // about opening.
    if (lock.IsHeldElsewhere())
        return CString::Format(u"您选择的工程量文件:%s,正被占用，请先关闭后再导出！", path);
    if (!lock.IsHeld())
        return CString::Format(u"您选择的工程量文件:%s,无法打开：%s，请重新选择后再导出！", path,
                               lock.GetOpenFailure());
    return {};
}

} // namespace

namespace bill::toolkit::CPluginToolkit {
CString GetPluginPath(const CString& name, const IBillProject*)
{
    // Only puts the path together; GetTemplatePath checks that the file exists.
    return vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"ExcelTemplates/" + name;
}
} // namespace bill::toolkit::CPluginToolkit

bool IsExportedItemLayer(const IItemLayerNode& layer) { return layer.ContainsBills() || layer.ContainsWastages(); }

CString ExportedWastageCode(const IWastNode& record)
{
    CString code;
    const CString& marks = record.GetMarks();
    // The marks come out in this fixed order, whatever their order in the record.
    for (const char16_t* mark : {u"调", u"参", u"换"}) {
        if (marks.Contains(mark))
            code += mark;
    }
    code += record.GetCode();
    const auto* ration = dynamic_cast<const IWastRatNode*>(&record);
    // Coefficients are written only for a quota marked 调; any other record ends with its plain
    // code.
    if (!ration || !marks.Contains(u"调"))
        return code;
    const auto suffix = [&code](const char16_t* prefix, double value) {
        if (!DataConvert::FloatEqual(value, 1))
            code += prefix + DataConvert::Float2Text(value);
    };
    // The whole coefficient follows the code without a blank, the lettered ones after a blank, and
    // a coefficient of 1 is left out. With only the material coefficient at 1.05, the result is
    // "调YX1-1 C*1.05".
    suffix(u"*", ration->GetRationCoefficient());
    suffix(u" R*", ration->GetLabourCoefficient());
    suffix(u" C*", ration->GetMaterialCoefficient());
    suffix(u" J*", ration->GetMachineCoefficient());
    return code;
}

CPrjQuantityExcelExporter::CPrjQuantityExcelExporter(IBillProject& project, Page page) : page_(page), project_(project)
{}

CPrjQuantityExcelExporter::~CPrjQuantityExcelExporter() = default;

CString CPrjQuantityExcelExporter::GetSheetName(Page page)
{
    if (IsAnyOf(page, {Page::Line, Page::Installation}))
        return u"安装工程量";
    if (IsClearing(page))
        return u"清理项目工程量";
    if (IsMeasures(page))
        return u"措施二工程量";
    if (page == Page::Building)
        return u"建筑工程量";
    return u"项目工程量";
}

CString CPrjQuantityExcelExporter::GetTemplatePath() const
{
    const CString name = IsClearing(page_)   ? u"清理项目本体模版.xlsx"
                         : IsMeasures(page_) ? u"措施二模版.xlsx"
                                             : u"本体模版.xlsx";
    // Settlement and audit use a second set of templates whose names begin with 结算, such as
    // "结算本体模版.xlsx", so each of the three names needs both files.
    const bpPhaseTypeEnum phase = project_.GetPhase();
    const bool settlement = phase == bpPhaseTypeEnum::Settlement || phase == bpPhaseTypeEnum::Audit;
    CString path = bill::toolkit::CPluginToolkit::GetPluginPath(settlement ? u"结算" + name : name, &project_);
    if (!CFileToolkit::FileExist(path)) {
        Warn(u"没有找到导出项目工程量模版！", kCaption);
        return {};
    }
    return path;
}

void CPrjQuantityExcelExporter::Export()
{
    serial_ = 1;
    const CString sheetName = GetSheetName(page_);
    const CString caption = u"导出" + sheetName;
    const std::vector<CString> chosen =
        os::ShowFileDialog({.kind = os::FileDialogKind::Save,
                            .title = caption,
                            .filters = {{u"Microsoft Excel 2007 文件(*.xlsx)", u"*.xlsx"},
                                        {u"Microsoft Excel 2003 文件(*.xls)", u"*.xls"}},
                            .fileName = sheetName,
                            .defaultExtension = u"xlsx"});
    // Nothing chosen means that the dialog was cancelled, which ends the export without a message.
    if (chosen.empty())
        return;
    const CString& path = chosen.front();
    if (const CString refusal = RefusalOfTarget(path); !refusal.IsEmpty()) {
        Warn(refusal, caption);
        return;
    }
    const int dot = path.ReverseFind(u'.');
    // A dot followed by a slash belongs to a folder: "/a.b/c" has no extension and is refused
    // below, not read as ".b/c".
    const CString extension = dot < 0 || path.Find(u'/', dot) >= 0 ? CString() : path.Mid(dot);
    if (extension != u".xls" && extension != u".xlsx") {
        Warn(CString::Format(u"导出文件的后缀名称是“%s”,不是Excel文件的后缀名称，请重新导出！", extension), caption);
        return;
    }
    // Only success is reported here, since WriteWorkbook has already shown the reason for a
    // failure.
    if (WriteWorkbook(path))
        os::ShowMessageBox(u"导出项目工程量到 " + path + u" 成功。", kCaption);
}

bool CPrjQuantityExcelExporter::WriteWorkbook(const CString& path)
{
    serial_ = 1;
    // Starts one before the first data row, because the cursor moves on before each row is
    // written. Resetting it with the other members lets one exporter write several workbooks.
    row_ = -1;
    columns_.clear();
    const CString templatePath = GetTemplatePath();
    // GetTemplatePath has already warned, so no second message follows.
    if (templatePath.IsEmpty())
        return false;
    workbook_ = std::make_unique<libxl::CKqExcleWrapper>();
    // The cached formats belong to the workbook that was just replaced, and their pointers must
    // not reach the new one.
    borderedFormats_.clear();
    // A template that does not open and one without a first sheet both end in a null sheet, and so
    // in the same warning.
    sheet_ = workbook_->Open(templatePath) ? workbook_->GetSheet(0) : nullptr;
    if (!sheet_) {
        WarnFailed(*workbook_);
        return false;
    }
    ratioPriced_ = bill::toolkit::CPrjInfoToolkit::BillProjectIsDEJJ(&project_);
    const CString sheetName = GetSheetName(page_);
    sheet_->setName(sheetName);
    sheet_->writeStr(0, 0, sheetName);
    sheet_->writeStr(1, 0, u"工程名称：" + project_.GetOption().GetProjectInfo(u"工程名称"));
    // WriteRow takes the place in columns_ as the sheet column, so the template's headings must
    // start in column 0 and have no gap. A heading without a known meaning still takes its place,
    // as Column::Other.
    for (int col = std::max(sheet_->firstCol(), 0); col <= sheet_->lastCol(); ++col) {
        if (const CString heading = sheet_->readStr(kHeaderRow, col); !heading.IsEmpty())
            columns_.push_back(ColumnOf(heading));
    }
    if (const IItemLayerManager* layers = project_.GetItemLayerManager(page_)) {
        for (const IItemLayerNode* layer : *layers) {
            // Tested before the cursor moves, so a layer that is left out leaves no blank row.
            if (IsExportedItemLayer(*layer)) {
                ++row_;
                ExportItemLayer(*layer);
            }
        }
    }
    if (!workbook_->Save(path)) {
        WarnFailed(*workbook_);
        return false;
    }
    return true;
}

void CPrjQuantityExcelExporter::ExportItemLayer(const IItemLayerNode& layer)
{
    WriteRow({.node = layer, .layer = &layer});
    // Depth first: a layer's own row, then its child layers with all they hold, then its bills and
    // last its own records.
    for (const IItemLayerNode* child : layer.GetChildLayers()) {
        if (IsExportedItemLayer(*child)) {
            ++row_;
            ExportItemLayer(*child);
        }
    }
    for (const IItemBillNode* bill : layer.GetBills()) {
        ++row_;
        ExportBill(*bill);
    }
    for (const IWastNode* record : layer.GetWastages()) {
        ++row_;
        ExportWastage(record);
    }
}

void CPrjQuantityExcelExporter::ExportBill(const IItemBillNode& bill)
{
    WriteRow({.node = bill, .bill = &bill});
    // Kept because the loop moves the cursor on, while the merge and the serial number need the
    // bill's own row.
    const int first = row_;
    for (const IWastNode* record : bill.GetWastages()) {
        ++row_;
        ExportWastage(record);
        // The sub-records of a quota are written here, because ExportWastage goes down only into
        // main materials.
        if (IsRationKind(record->GetResType())) {
            for (const IWastNode* sub : record->ReadSubRecords()) {
                ++row_;
                ExportWastage(sub);
            }
        }
    }
    // One serial cell spans the bill and its records: with the bill at cursor 4 and the last
    // record at 7, sheet rows 7 to 10 are merged in column 0.
    sheet_->setMerge(first + kFirstDataRow, row_ + kFirstDataRow, 0, 0);
    // Must follow WriteRow, which has already put text into column 0 of this row.
    WriteSerial(first + kFirstDataRow);
    // Gives the bottom cell of the merged block its border. For a bill without records that cell
    // is the one with the serial number, which this would blank.
    if (row_ > first)
        sheet_->writeStr(row_ + kFirstDataRow, 0, {}, BorderedFormat(row_ + kFirstDataRow, 0));
}

void CPrjQuantityExcelExporter::ExportWastage(const IWastNode* record)
{
    if (!record) {
        // Takes back the caller's step, so that a null record leaves no blank row.
        --row_;
        return;
    }
    WriteRow({.node = *record, .record = record});
    const bool hasChildren = record->GetResType() == bpResTypeEnum::MainMaterial && record->HasSubRecords();
    const int children = hasChildren ? record->GetSubRecords().GetCount() : 0;
    const IWastageManager* list = record->GetOwnerManager();
    // In a ratio-priced project a record gets its own number unless its list belongs to a
    // material; a record without a list is numbered too. Children of a main material go without
    // one, as they share the parent's merged cell: with two children and the cursor at 5, sheet
    // rows 8 to 10.
    if (ratioPriced_ && !(list && list->GetOwnerType() == WastageOwner::Material)) {
        WriteSerial(row_ + kFirstDataRow);
        if (children >= 1)
            sheet_->setMerge(row_ + kFirstDataRow, row_ + kFirstDataRow + children, 0, 0);
    }
    if (children == 0)
        return;
    for (const IWastNode* child : record->GetSubRecords()) {
        ++row_;
        ExportWastage(child);
    }
}

void CPrjQuantityExcelExporter::WriteSerial(int sheetRow)
{
    sheet_->writeStr(sheetRow, 0, CStringToolkit::IntToStr(serial_++), BorderedFormat(sheetRow, 0));
}

// The template's alignment and number format of that cell, with a thin border: one format for each such style, however
// many cells it takes.
libxl::IFormat* CPrjQuantityExcelExporter::BorderedFormat(int sheetRow, int col)
{
    const libxl::IFormat* source = sheet_->cellFormat(sheetRow, col);
    // The key must hold every property copied below, or cells of different styles would share one
    // format. As the bordered format keeps all four, a cell written a second time finds the same
    // entry again.
    const auto [found, added] = borderedFormats_.try_emplace(
        std::tuple{source->alignH(), source->alignV(), source->numFormat(), source->wrap()}, nullptr);
    if (added) {
        libxl::IFormat* format = workbook_->AddFormat();
        format->setBorder(libxl::BorderStyle::Thin);
        format->setAlignH(source->alignH());
        format->setAlignV(source->alignV());
        format->setNumFormat(source->numFormat());
        format->setWrap(source->wrap());
        found->second = format;
    }
    return found->second;
}

void CPrjQuantityExcelExporter::WriteRow(const Row& row)
{
    const int sheetRow = row_ + kFirstDataRow;
    // Empty texts are written as well, so that each cell of the row gets its border.
    for (int col = 0; col < static_cast<int>(columns_.size()); ++col)
        sheet_->writeStr(sheetRow, col, CellText(columns_[col], row), BorderedFormat(sheetRow, col));
}

CPrjQuantityExcelExporter::Column CPrjQuantityExcelExporter::ColumnOf(const CString& heading)
{
    static constexpr std::pair<std::u16string_view, Column> kHeadings[] = {
        {u"项目编码", Column::Code},
        {u"项目名称", Column::Name},
        {u"计量单位", Column::Unit},
        {u"计算式", Column::Formula},
        {u"结算计算式", Column::Formula},
        {u"工程量", Column::Quantity},
        {u"结算工程量", Column::Quantity},
        {u"合同计算式", Column::ContractFormula},
        {u"合同工程量", Column::ContractQuantity},
        {u"拆除", Column::Demolition},
        {u"备注", Column::Remark},
        {u"费率", Column::Rate},
    };
    // The heading must match exactly. The headings for settlement quantities lead to the same
    // columns as the ordinary ones, so CellText needs no case of its own for them.
    const auto found = std::ranges::find(kHeadings, heading.View(), &std::pair<std::u16string_view, Column>::first);
    return found == std::end(kHeadings) ? Column::Other : found->second;
}

CString CPrjQuantityExcelExporter::CellText(Column column, const Row& row) const
{
    const EstimateRow& node = row.node;
    switch (column) {
    case Column::Code:
        if (row.bill)
            return (IsStruckOut(*row.bill) ? CString(u"(审)") : CString()) + row.bill->GetCode();
        return row.record ? ExportedWastageCode(*row.record) : node.GetCode();
    case Column::Name:
        // A layer's name follows its serial and a blank, except on the measures pages, where the
        // name stands alone.
        if (!row.layer || row.layer->GetSerial().IsEmpty() || IsMeasures(page_))
            return node.GetName();
        return row.layer->GetSerial() + u" " + node.GetName();
    case Column::Unit: return node.GetUnit();
    case Column::Formula: return row.record ? WastageFormula(*row.record) : node.GetFormula();
    case Column::Quantity:
        // A layer without a formula shows an empty quantity and not a 0.
        if (row.layer && node.GetFormula().IsEmpty())
            return {};
        return Number(node.GetQuantity());
    case Column::ContractFormula:
        if (row.layer)
            return {};
        // A bill shows the named value 数量 in both contract columns, as a number even under the
        // formula heading; a record shows its own contract formula and quantity.
        return row.bill ? Number(node.GetNamedValue(u"数量")) : node.GetContractFormula();
    case Column::ContractQuantity:
        if (row.layer)
            return {};
        return Number(row.bill ? node.GetNamedValue(u"数量") : node.GetContractQuantity());
    case Column::Demolition:
        // A layer's demolition mark is left out in the settlement phase but stays in the audit
        // phase. A bill's mark does not depend on the phase.
        if (row.layer)
            return row.layer->IsDemolition() && project_.GetPhase() != bpPhaseTypeEnum::Settlement ? u"是" : u"";
        return row.bill && row.bill->IsDemolition() ? u"是" : u"";
    case Column::Remark: return node.GetRemark();
    case Column::Rate: return row.layer ? Number(row.layer->GetRate()) : CString();
    case Column::Other: return {};
    }
    return {};
}
