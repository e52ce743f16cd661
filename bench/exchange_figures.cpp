// The spreadsheet exchange: exporting 100,000 rows against libxlsxwriter writing the same cells, and pasting many
// quota rows, with the undo, and storing many user-defined resources into a library, against doing so with fewer.
#include "figure.h"

#include "exchange/pasted_records.h"
#include "exchange/quantity_excel_exporter.h"
#include "exchange/store_resources_dialog.h"
#include "platform/commands/project_command_manager.h"
#include "platform/editing/resource_controller.h"
#include "platform/libraries/resource_db.h"
#include "platform/model/browsers.h"
#include "platform/model/item_bill.h"
#include "platform/model/project_builder.h"
#include "platform/model/wastage.h"
#include "support/temporary_folder.h"

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <stdexcept>

// libxlsxwriter deflates the parts of its workbooks at zlib's default level and has no option for another; ours are
// deflated by libdeflate at its fastest level. So that the reference compresses at its own best, its call into minizip
// is passed on with zlib's fastest level (a stored part, level 0, stays stored).
extern "C" int zipOpenNewFileInZip4_64(void* file, const char* name, const void* info, const void* localExtra,
                                       unsigned localExtraSize, const void* globalExtra, unsigned globalExtraSize,
                                       const char* comment, int method, int level, int raw, int windowBits,
                                       int memLevel, int strategy, const char* password, unsigned long crc,
                                       unsigned long versionMadeBy, unsigned long flagBase, int zip64)
{
    constexpr int kStored = 0, kFastest = 1;
    using Open = decltype(&zipOpenNewFileInZip4_64);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    if (!next)
        throw std::runtime_error("minizip cannot be found.");
    return next(file, name, info, localExtra, localExtraSize, globalExtra, globalExtraSize, comment, method,
                level == kStored ? kStored : kFastest, raw, windowBits, memLevel, strategy, password, crc,
                versionMadeBy, flagBase, zip64);
}

using namespace VrQdProjectLib;

namespace {

constexpr int kLarge = 100'000;
constexpr int kPasteLarge = 10'000;
constexpr int kPasteSmall = 1'000;
constexpr int kRounds = 3;

struct Cell {
    int row, col;
    std::string text;
};

// What our export wrote, cell by cell, for the reference to write again.
std::vector<Cell> CellsOf(const CString& path)
{
    libxl::CKqExcleWrapper book;
    if (!book.Open(path))
        throw std::runtime_error("The exported workbook cannot be read.");
    const libxl::ISheet& sheet = *book.GetSheet(0);
    std::vector<Cell> cells;
    for (int row = 0; row <= sheet.lastRow(); ++row) {
        for (int col = 0; col <= sheet.lastCol(); ++col)
            cells.push_back({row, col, sheet.readStr(row, col).ToUtf8()});
    }
    return cells;
}

void WriteWithLibxlsxwriter(const std::vector<Cell>& cells, const std::string& path)
{
    lxw_workbook_options options = {.constant_memory = LXW_TRUE, .tmpdir = nullptr};
    lxw_workbook* workbook = workbook_new_opt(path.c_str(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "建筑工程量");
    lxw_format* bordered = workbook_add_format(workbook);
    format_set_border(bordered, LXW_BORDER_THIN);
    for (const Cell& cell : cells)
        worksheet_write_string(sheet, cell.row, static_cast<lxw_col_t>(cell.col), cell.text.c_str(), bordered);
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("libxlsxwriter failed.");
}

const Figure kExport("exchange.export_100k_rows", 1.5, [] {
    const auto project = Build::GeneratedProject(kLarge);
    TemporaryFolder folder;
    const CString ours = folder.Path(u"ours.xlsx");
    CPrjQuantityExcelExporter exporter(*project, bpBillItemTypeEnum::Building);
    if (!exporter.WriteWorkbook(ours))
        throw std::runtime_error("The export failed.");
    const std::vector<Cell> cells = CellsOf(ours);
    const std::string reference = folder.Path(u"reference.xlsx").ToUtf8();
    return SideBySide(Timed([&] { exporter.WriteWorkbook(ours); }),
                      Timed([&] { WriteWithLibxlsxwriter(cells, reference); }), kRounds);
});

// Quota rows as a spreadsheet program copies them, each from the library.
CString QuotaRows(int rows)
{
    CString text;
    for (int row = 0; row < rows; ++row)
        text += CString::Format(u"YX1-%d R*1.1\t挖土\t100m3\t%d\n", row % 14 + 1, row + 1);
    return text;
}

Round PasteAndUndo(int rows)
{
    return [rows] {
        const auto project = Build::GeneratedProject(kPasteSmall);
        IItemBillNode& bill =
            *CItemBillBrowser(project->GetItemLayerManager(bpBillItemTypeEnum::Building)->GetAt(0)).GetItems().front();
        const CString text = QuotaRows(rows);
        CResourceLibSearch search;
        CResControllerBase controller(project.get());
        controller.SetResDisplayList({CommonResManager::KqResourceDbType::Ration});
        CPrjCalAndSortCodeCmdManager history(project.get());
        return Milliseconds([&] {
            PastedRows pasted({u"YX"});
            pasted.PasteText(text);
            NodeArray records =
                PastedRecordMaker(*project, bill.GetWastages(), &controller, search).CreatePastedRecords(pasted);
            if (!history.Execute(
                    std::make_unique<Cmd_PasteExcelQTY>(bill.GetItemLayer(), bill.GetWastages(), std::move(records))))
                throw std::logic_error("The paste was not applied.");
            history.UndoLast();
        });
    };
}

const Figure kPaste("exchange.paste_10k_quota_rows", 15,
                    [] { return SideBySide(PasteAndUndo(kPasteLarge), PasteAndUndo(kPasteSmall), kRounds); });

// User-defined main materials into an empty folder of a library of their own; a tenth of them twice, which overwrites.
Round StoreResources(int count)
{
    return [count] {
        std::vector<std::unique_ptr<IWastNode>> made;
        std::vector<EstimateRow*> records;
        for (int i = 0; i < count; ++i) {
            auto& record = made.emplace_back(NewWastNode(bpResTypeEnum::MainMaterial, nullptr));
            record->SetText(WastageEditEnum::Code, CString::Format(u"%05d", i % (count - count / 10)));
            record->SetText(WastageEditEnum::Name, u"镀锌钢管");
            record->SetText(WastageEditEnum::Unit, u"m");
            records.push_back(record.get());
        }
        const auto library =
            CommonResManager::IResourceDbObject::Create(CommonResManager::KqResourceDbType::Material, u"回存");
        CommonResManager::IResourceFolder& folder = *library->GetTopFolder()->AddFolder(u"自定义材料");
        return Milliseconds([&] {
            CustomResourceStore store(*library, folder, u"ABC ", [](const EstimateRow&) {
                return std::optional<CustomResourceStore::Answer>({.cover = true, .applyAll = true});
            });
            if (store.Store(bpResTypeEnum::MainMaterial, records) != CustomResourceStore::Outcome::Stored)
                throw std::logic_error("The store failed.");
        });
    };
}

const Figure kStore("exchange.store_10k_resources", 15,
                    [] { return SideBySide(StoreResources(kPasteLarge), StoreResources(kPasteSmall), kRounds); });

} // namespace
