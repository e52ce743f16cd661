// Writes the quantities of one page into a workbook made from a template: a row for every item layer, bill and
// consumption record, in the order of the tree, under the template's row of headings.
#pragma once

#include "platform/foundation/excel/excel_workbook.h"
#include "platform/model/kinds.h"
#include "platform/model/model_fwd.h"

#include <map>
#include <memory>
#include <tuple>

class CPrjQuantityExcelExporter {
public:
    CPrjQuantityExcelExporter(VrQdProjectLib::IBillProject& project, VrQdProjectLib::bpBillItemTypeEnum page);
    ~CPrjQuantityExcelExporter();

    // Asks for the file and says how it went.
    void Export();
    // Into that file, without asking; true when it was saved. Failures are shown.
    bool WriteWorkbook(const CString& path);

    static CString GetSheetName(VrQdProjectLib::bpBillItemTypeEnum page);
    // The template's path; empty, with a warning, when it is missing.
    CString GetTemplatePath() const;

private:
    // What a column of the template holds, by its heading.
    enum class Column {
        Code,
        Name,
        Unit,
        Formula,
        Quantity,
        ContractFormula,
        ContractQuantity,
        Demolition,
        Remark,
        Rate,
        Other
    };
    // A written row: the node, and which of the three it is.
    struct Row {
        const VrQdProjectLib::EstimateRow& node;
        const VrQdProjectLib::IItemLayerNode* layer = nullptr;
        const VrQdProjectLib::IItemBillNode* bill = nullptr;
        const VrQdProjectLib::IWastNode* record = nullptr;
    };

    static Column ColumnOf(const CString& heading);
    void ExportItemLayer(const VrQdProjectLib::IItemLayerNode& layer);
    void ExportBill(const VrQdProjectLib::IItemBillNode& bill);
    void ExportWastage(const VrQdProjectLib::IWastNode* record);
    void WriteRow(const Row& row);
    CString CellText(Column column, const Row& row) const;
    void WriteSerial(int sheetRow);
    libxl::IFormat* BorderedFormat(int sheetRow, int col);

    int serial_ = 1;
    std::unique_ptr<libxl::CKqExcleWrapper> workbook_;
    // Of the workbook being written, by the template's alignments, number format and wrap.
    std::map<std::tuple<libxl::AlignH, libxl::AlignV, int, bool>, libxl::IFormat*> borderedFormats_;
    libxl::ISheet* sheet_ = nullptr;
    VrQdProjectLib::bpBillItemTypeEnum page_;
    VrQdProjectLib::IBillProject& project_;
    // The template's headed columns, from the first.
    std::vector<Column> columns_;
    int row_ = -1;
    bool ratioPriced_ = false;
};

// Whether a layer is written: it holds bills or records at some depth.
bool IsExportedItemLayer(const VrQdProjectLib::IItemLayerNode& layer);
// The code with the marks and coefficients that the paste reads back: "调YX1-1*1.2 R*1.1".
CString ExportedWastageCode(const VrQdProjectLib::IWastNode& record);

namespace bill::toolkit::CPluginToolkit {
// Where a shipped file of that name is.
CString GetPluginPath(const CString& name, const VrQdProjectLib::IBillProject* project);
} // namespace bill::toolkit::CPluginToolkit
