// Quantities that come from a spreadsheet and go back to one.
#include "platform/foundation/excel/excel_workbook.h"
#include "platform/foundation/files.h"
#include "platform/foundation/paths.h"
#include "platform/foundation/xmdx/data_stream.h"
#include "platform/foundation/xmdx/xmdx_reader.h"
#include "platform/foundation/xml/xml_element_proxy.h"
#include "platform/libraries/resource_db.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/item_bill.h"
#include "platform/model/wastage.h"
#include "platform/os/desktop.h"
#include "support/damaged_data.h"
#include "support/full_disk.h"
#include "support/layout_faults.h"
#include "support/small_project_journey.h"
#include "support/ui_input.h"

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTreeView>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace VrQdProjectLib;
using W = WastageEditEnum;
using Texts = UiList::Texts;

namespace {

// Drives the program's windows through journeys that carry quantities and bills out of the project
// and back: pasted spreadsheet rows, exported workbooks, typical bill libraries and user-defined
// resources. The fixtures extend SmallProjectJourney, and their constructors prepare the project
// before a test calls Open. A dialog's script is handed to ExpectDialog first and the menu command
// that opens the dialog is chosen after it, so what the script changed is checked once the command
// has returned. Several tests keep SavedBytes from before an action and compare it after a cancel
// or an undo, which shows that nothing else in the project moved.
class ExcelExchange : public SmallProjectJourney {
protected:
    // The script must be registered before the menu is chosen, because choosing it opens the
    // dialog that the script operates. Callers pass lambdas that capture locals by reference and
    // read the project straight after this returns, so they count on the script having run by
    // then.
    void PasteFromMenu(const std::function<void(UiWindow)>& script)
    {
        ExpectDialog("粘贴Excel工程量", script);
        ChooseMenu({"文件", "导入Excel"});
    }
    // The grid is found by one of its column headings, so renaming 供货方 in the dialog breaks the
    // lookup here before any expectation is reached.
    static UiList Grid(const UiWindow& dialog) { return UiList::In(dialog, "供货方"); }
};

TEST_F(ExcelExchange, ThreeSpreadsheetRowsBecomeAQuotaAMaterialAndANoteInOneUndoStep)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    // Pasted records are appended, so the old count is also the index of the first new one; the
    // checks below read count, count + 1 and count + 2.
    const int count = Find<IItemBillNode>("挖基坑土方").GetWastages().GetCount();
    // As a spreadsheet program on Linux copies them: LF alone, and no line end after the last row.
    os::SetClipboardText(u"YX1-1 R*1.1\t挖土\t100m3\t3.5\n"
                         u"ZC01(甲)\t钢管\tm\t20\t\t35\n"
                         u"\t以下为室外部分");

    PasteFromMenu([&](UiWindow dialog) {
        const UiList grid = Grid(dialog);
        // The clipboard already holds three rows, yet nothing is taken on opening: 确定 stays
        // disabled until 粘贴 has filled the grid.
        EXPECT_FALSE(dialog.Button("确定").IsEnabled());
        dialog.ClickButton("粘贴");
        // A failed ASSERT leaves only this lambda, not the test, so the checks after the menu
        // command still run. It stands first because the cells below are read by row.
        ASSERT_EQ(grid.RowCount(), 3);
        EXPECT_EQ(grid.Column("类型"), (Texts{"定额", "主材", ""}));
        // The (甲) behind the second code is split off and becomes the supplier 甲供, which leaves
        // ZC01 as the code. The quota keeps "R*1.1" in its code cell; that part is turned into a
        // coefficient only when the record is made.
        EXPECT_EQ(grid.Column("供货方"), (Texts{"", "甲供", ""}));
        EXPECT_EQ(grid.Column("编号"), (Texts{"YX1-1 R*1.1", "ZC01", ""}));
        EXPECT_EQ(grid.Choices(1, "供货方"), (Texts{"甲供", "乙供"}));
        // A supplier belongs to the material row alone: row 1 offers two choices, while the same
        // cell of the quota in row 0 cannot be edited.
        EXPECT_FALSE(grid.IsEditable(0, "供货方"));
        dialog.ClickButton("确定");
    });

    const IWastageManager& records = Find<IItemBillNode>("挖基坑土方").GetWastages();
    ASSERT_EQ(records.GetCount(), count + 3);
    // A dynamic_cast to a reference throws std::bad_cast when the record is of another kind, so a
    // row stored with the wrong type fails the test here instead of giving odd values below.
    const auto& ration = dynamic_cast<const IWastRatNode&>(*records.GetAt(count));
    EXPECT_EQ(ration.GetCode(), "YX1-1");
    EXPECT_EQ(ration.GetUnit(), "100m3");
    EXPECT_FALSE(ration.GetResources().IsEmpty());
    // R*1.1 changes the labour coefficient only: the coefficient of the whole quota stays 1, and
    // the mark 调 shows that the quota was adjusted.
    EXPECT_DOUBLE_EQ(ration.GetLabourCoefficient(), 1.1);
    EXPECT_DOUBLE_EQ(ration.GetRationCoefficient(), 1);
    EXPECT_EQ(ration.GetMarks(), "调");
    EXPECT_DOUBLE_EQ(ration.GetQuantity(), 3.5);
    const auto& material = dynamic_cast<const IWastMatNode&>(*records.GetAt(count + 1));
    EXPECT_EQ(material.GetCode(), "ZC01");
    EXPECT_EQ(material.GetText(W::Supplier), "甲供");
    EXPECT_DOUBLE_EQ(material.GetBudgetPrice(), 35);
    EXPECT_DOUBLE_EQ(material.GetQuantity(), 20);
    const auto& note = *records.GetAt(count + 2);
    // The third row has only a name, with neither code nor unit. It had no type in the grid and is
    // stored as an annotation rather than dropped.
    EXPECT_EQ(note.GetResType(), bpResTypeEnum::Annotation);
    EXPECT_EQ(note.GetName(), "以下为室外部分");

    // A single Undo has to take back three records; if each row made its own step, two of them
    // would be left and the bytes would differ.
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ExcelExchange, APastedUnitThatDiffersOnlyInItsNumberIsConvertedToTheQuotas)
{
    Open();
    List().Click("挖基坑土方");
    os::SetClipboardText(u"YX1-1\t挖土\tm3\t250\r\n");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        dialog.ClickButton("确定");
    });
    const IWastageManager& records = Find<IItemBillNode>("挖基坑土方").GetWastages();
    const IWastNode& ration = *records.GetAt(records.GetCount() - 1);
    EXPECT_EQ(ration.GetUnit(), "100m3");
    // The row says 250 m3 and the quota is counted in 100m3, so the unit becomes the quota's and
    // the quantity 250 / 100 = 2.5.
    EXPECT_DOUBLE_EQ(ration.GetQuantity(), 2.5);
}

// As a formatted sheet copies its figures: thousands apart, an exponent, full-width digits; and cells that no reading
// makes a number of, which are shown before 确定, are not stored, and are counted when 确定 is pressed.
TEST_F(ExcelExchange, FormattedFiguresAreReadWholeAndACellThatIsNoNumberIsShownAndNotStored)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    const int count = Find<IItemBillNode>("挖基坑土方").GetWastages().GetCount();
    // The fields run code, name, unit, quantity, market price, budget price. The equipment row SB1
    // has its price in the fifth field, and the ZC rows leave that one empty and use the sixth.
    // The last three rows each hold one cell that gives no number: 1/0 and 1,5 as quantities, then
    // 1,5 as a price.
    os::SetClipboardText(u"ZC01\t钢管\tm\t20\t\t1,234.5\r\n"
                         u"ZC02\t钢板\tt\t 1,234.5 \t\t2,500,000\r\n"
                         u"ZC03\t扁钢\tkg\t1\t\t1e3\r\n"
                         u"SB1\t变压器\t台\t１\t１２００\r\n"
                         u"ZC04\t角钢\tm\t1/0\t\t35\r\n"
                         u"ZC05\t圆钢\tm\t1,5\t\t35\r\n"
                         u"ZC06\t槽钢\tm\t2\t\t1,5\r\n");
    const os::Color refused = os::Rgb(255, 221, 153);
    // Both colours are preset to kNoColor, so a cell to which the grid gives no colour of its own
    // compares unequal to the refusal colour.
    const auto background = [](const UiList& grid, int row, const CString& column) {
        os::Color back = os::kNoColor;
        os::Color text = os::kNoColor;
        grid->GetItemColours(row, grid.ColumnIndex(column), back, text);
        return back;
    };

    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        const UiList grid = Grid(dialog);
        ASSERT_EQ(grid.RowCount(), 7);
        // The type follows from which price can be read. Rows 5 and 6 have a bad quantity but a
        // price of 35 and are still 主材, whereas the last row's only price is 1,5, so its type
        // stays empty.
        EXPECT_EQ(grid.Column("类型"), (Texts{"主材", "主材", "主材", "设备", "主材", "主材", ""}))
            << "a price that is no number is no sign of a material";
        EXPECT_NE(background(grid, 6, "主材单价"), refused) << "a row without a type reads no price";
        EXPECT_EQ(background(grid, 4, "计算式"), refused);
        EXPECT_EQ(background(grid, 5, "计算式"), refused);
        EXPECT_NE(background(grid, 0, "主材单价"), refused);
        EXPECT_TRUE(dialog.Shows("有2个单元格不能导入"));
        // The grid indexes from 0 and the text counts from 1: rows 4 and 5 here are 第5行 and 第6行.
        // The first refused cell is explained in full and the others are only listed.
        EXPECT_TRUE(dialog.Shows("第5行计算式：“1/0”不能计算：除数不能为零；另有第6行计算式。"));

        // The button gives the type, but not a number to a text that is none.
        grid.Click(6, "名称");
        // Once the row is a main material its price is read, and 1,5 is refused. The count
        // therefore rises from 2 to 3 although no cell's text has changed.
        dialog.ClickButton("主材");
        EXPECT_EQ(grid.Cell(6, "类型"), "主材");
        EXPECT_EQ(background(grid, 6, "主材单价"), refused);
        EXPECT_TRUE(dialog.Shows("有3个单元格不能导入"));
        EXPECT_TRUE(dialog.Shows("另有第6行计算式、第7行主材单价。"));
        EXPECT_THAT(grid->GetItemToolTip(6, 0).ToUtf8(), testing::HasSubstr("主材单价：“1,5”不是数字"));
        EXPECT_THAT(OpenDialogFaults(dialog.As<os::Dialog>()), testing::IsEmpty());

        // The answer must be set before the click, since 确定 raises the question at once while
        // refused cells remain. With No the dialog stays open and the project is untouched, so the
        // same rows can be mended and confirmed below.
        WillAnswer(os::Answer::No);
        dialog.ClickButton("确定");
        EXPECT_TRUE(dialog.IsOpen()) << "No goes back to the rows";
        EXPECT_EQ(SavedBytes(), before);

        // Mended in the grid, the cell is taken.
        grid.Type(5, "计算式", "1.5");
        EXPECT_NE(background(grid, 5, "计算式"), refused);
        // Of the three refused cells, the quantity of row 6 now reads as 1.5. That leaves 1/0 in
        // row 5 and the price in row 7, which Yes accepts as not stored.
        EXPECT_TRUE(dialog.Shows("有2个单元格不能导入"));
        WillAnswer(os::Answer::Yes);
        dialog.ClickButton("确定");
    });
    const auto messages = TakeMessages();
    // One question came with each press of 确定: the first counted 3 cells, the second 2 after the
    // mending. The size is asserted before the two are indexed.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_THAT(messages[0].text.ToUtf8(), testing::HasSubstr("有3个单元格"));
    EXPECT_THAT(messages[1].text.ToUtf8(), testing::HasSubstr("有2个单元格"));

    const IWastageManager& records = Find<IItemBillNode>("挖基坑土方").GetWastages();
    ASSERT_EQ(records.GetCount(), count + 7);
    const auto record = [&](int i) -> const IWastNode& { return *records.GetAt(count + i); };
    EXPECT_DOUBLE_EQ(record(0).GetQuantity(), 20);
    // The stored text is the number and not the text that was copied: "1,234.5" becomes 1234.5 and
    // "1e3" becomes 1000.
    EXPECT_EQ(record(0).GetText(W::BudgetPrice), "1234.5");
    EXPECT_DOUBLE_EQ(record(1).GetQuantity(), 1234.5);
    EXPECT_EQ(record(1).GetText(W::BudgetPrice), "2500000");
    EXPECT_EQ(record(2).GetText(W::BudgetPrice), "1000");
    EXPECT_EQ(record(3).GetResType(), bpResTypeEnum::Equipment);
    EXPECT_DOUBLE_EQ(record(3).GetQuantity(), 1);
    EXPECT_EQ(record(3).GetText(W::MarketPrice), "1200");
    // A refused cell does not cost the row its other values: the formula is empty and the quantity
    // 0, while the price of 35 from the same row is kept.
    EXPECT_EQ(record(4).GetText(W::Formula), "") << "1/0 is not stored";
    EXPECT_DOUBLE_EQ(record(4).GetQuantity(), 0);
    EXPECT_EQ(record(4).GetText(W::BudgetPrice), "35");
    EXPECT_DOUBLE_EQ(record(5).GetQuantity(), 1.5);
    // The type that the button gave in the grid reaches the record, and so does the quantity of 2;
    // only the price that could not be read is left at 0.
    EXPECT_EQ(record(6).GetResType(), bpResTypeEnum::MainMaterial);
    EXPECT_DOUBLE_EQ(record(6).GetQuantity(), 2);
    EXPECT_DOUBLE_EQ(record(6).GetBudgetPrice(), 0) << "1,5 is neither 15 nor 1";

    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(ExcelExchange, AnUnreadableSearchConfigurationIsNamedOnceAtTheStartAndAgainAtEachPaste)
{
    const CString configuration = u"PluginsConfig/KqResourceInput/资源库检索配置.xml";
    // The text breaks off inside an attribute value, so the XML cannot be parsed. It is put in
    // place before the project is opened, because the first message is expected from that opening.
    const DamagedData damaged(configuration, "<?xml version=\"1.0\"?>\n<资源库检索配置>\n  <资源库 名称=\"建筑");
    // The closing quotation mark and the reason are left out on purpose: the messages are compared
    // with StartsWith, so the wording after the path may vary.
    const CString says = u"无法读取资源库检索配置“" + damaged.Path(configuration);
    OpenProject(*built.project);
    const auto atStart = TakeMessages();
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_EQ(atStart[0].title, "资源库检索");
    EXPECT_TRUE(atStart[0].text.StartsWith(says)) << atStart[0].text;

    // The project was opened with OpenProject and not with Open, so the tree node is chosen here
    // before its bill can be clicked in the list.
    Tree().Click("主控通信楼");
    List().Click("挖基坑土方");
    os::SetClipboardText(u"YX1-1\t挖土\t100m3\t3.5");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        // The message is read inside the script, straight after 粘贴, which ties it to the paste and
        // not to the opening or closing of the dialog.
        const Message told = LastMessage();
        EXPECT_EQ(told.title, "粘贴EXCEL工程量");
        EXPECT_TRUE(told.text.StartsWith(says)) << told.text;
        dialog.ClickButton("取消");
    });
}

TEST_F(ExcelExchange, CancelOrAnEmptyClipboardChangesNothing)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    // Two cases share one dialog. The empty clipboard gives no rows and leaves 确定 disabled; then
    // one good row enables it, so the cancel that follows discards something that could have been
    // stored.
    os::SetClipboardText(u"");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        EXPECT_EQ(Grid(dialog).RowCount(), 0);
        EXPECT_FALSE(dialog.Button("确定").IsEnabled());
        os::SetClipboardText(u"ZC01\t钢管\tm\t20\t\t35");
        dialog.ClickButton("粘贴");
        EXPECT_TRUE(dialog.Button("确定").IsEnabled());
        dialog.ClickButton("取消");
    });
    EXPECT_EQ(SavedBytes(), before);
    // Equal bytes would not reveal an empty undo step, so that is asked for separately.
    EXPECT_FALSE(CanUndo());
}

} // namespace

namespace {

// Derives from ExcelExchange to reuse PasteFromMenu and Grid for rows that were exported.
// Googletest does not run the base fixture's tests again for a derived one.
class ExcelExport : public ExcelExchange {
protected:
    ExcelExport()
    {
        // These values make the exported code text worth checking: the mark 调, the factor 1.2 and
        // the labour factor 1.1 come out as "调YX1-1*1.2 R*1.1", and the project name goes to the
        // sheet's second row.
        built.digging->SetText(W::RationCoefficient, "1.2");
        built.digging->SetText(W::LabourCoefficient, "1.1");
        built.digging->SetText(W::Marks, "调");
        built.project->GetOption().SetProjectInfo(u"工程名称", "示范变电站");
    }

    // Returns the path that was given to the file chooser, whether or not the export succeeded, so
    // callers check LastMessage. The chooser's answer is set before the menu is used. The name is
    // joined straight to the folder's path, and a file name alone is expected.
    CString ExportTo(const CString& name)
    {
        const CString path = folder.Path() + name;
        WillChooseFile(path);
        ChooseMenu({"文件", "导出工程量"});
        return path;
    }

    // Googletest builds a new fixture object for each test, so a workbook written in one test is
    // not there in the next. A test that takes away the folder's write permission gives it back
    // before it ends.
    TemporaryFolder folder;
};

TEST_F(ExcelExport, TheBuildingPageGoesToAWorkbookWhoseRowsPasteBack)
{
    Open();
    const CString path = ExportTo("建筑工程量.xlsx");
    EXPECT_EQ(LastMessage(), (Message{"导出项目工程量", CString("导出项目工程量到 ") + path + u" 成功。"}));
    EXPECT_EQ(LastFileDialog().title, "导出建筑工程量");

    libxl::CKqExcleWrapper book;
    ASSERT_TRUE(book.Open(path));
    const libxl::ISheet& sheet = *book.GetSheet(0);
    EXPECT_EQ(sheet.name(), "建筑工程量");
    EXPECT_EQ(sheet.readStr(0, 0), "建筑工程量");
    EXPECT_EQ(sheet.readStr(1, 0), "工程名称：示范变电站");
    EXPECT_EQ(sheet.readStr(2, 1), "项目编码");
    // Rows 0 to 2 hold the title, the project name and the headings, so the search starts at 3.
    // With -1 for not found, the first assertion fails if both rows are missing (-1 > -1), and the
    // second catches a quota found without its bill.
    int diggingRow = -1, excavationRow = -1;
    for (int row = 3; row <= sheet.lastRow(); ++row) {
        if (sheet.readStr(row, 2) == "挖基坑土方")
            excavationRow = row;
        if (sheet.readStr(row, 1).StartsWith(u"调YX1-1"))
            diggingRow = row;
    }
    ASSERT_GT(diggingRow, excavationRow);
    ASSERT_GT(excavationRow, 0);
    EXPECT_EQ(sheet.readStr(diggingRow, 1), "调YX1-1*1.2 R*1.1");
    EXPECT_EQ(sheet.readStr(excavationRow, 0), "2");
    // The quota's unit is 100m3, so 250 m3 is written as a formula with the division in it, and
    // its value is 2.5.
    EXPECT_EQ(sheet.readStr(diggingRow, 4), "(250)/100");
    // The merge is only tried in order to see it refused: a range that overlaps an existing merge
    // is rejected, which shows that column 0 already spans the bill and its quota. The const_cast
    // is needed because setMerge changes the sheet; the book is not saved afterwards.
    EXPECT_FALSE(const_cast<libxl::ISheet&>(sheet).setMerge(excavationRow, diggingRow, 0, 0)) << "merged already";

    // The engineer copies code, name, unit and formula of that row and pastes them under the other bill.
    CString copied;
    // Column 0, the running number, is left out because a pasted row begins with the code. The
    // last field ends in CR LF instead of a tab.
    for (int col = 1; col <= 4; ++col)
        copied += sheet.readStr(diggingRow, col) + (col < 4 ? u"\t" : u"\r\n");
    os::SetClipboardText(copied);
    List().Click("独立基础");
    PasteFromMenu([&](UiWindow dialog) {
        dialog.ClickButton("粘贴");
        EXPECT_EQ(Grid(dialog).Column("类型"), (Texts{"定额"}));
        dialog.ClickButton("确定");
    });
    const IWastageManager& records = Find<IItemBillNode>("独立基础").GetWastages();
    const auto& pasted = dynamic_cast<const IWastRatNode&>(*records.GetAt(records.GetCount() - 1));
    // The mark 调 in front of the code is not taken as part of it, and both factors return to their
    // own fields. The formula (250)/100 gives 2.5 again, the quantity of the quota that was
    // exported.
    EXPECT_EQ(pasted.GetCode(), "YX1-1");
    EXPECT_DOUBLE_EQ(pasted.GetRationCoefficient(), 1.2);
    EXPECT_DOUBLE_EQ(pasted.GetLabourCoefficient(), 1.1);
    EXPECT_DOUBLE_EQ(pasted.GetQuantity(), Find<IWastRatNode>("机械挖土方").GetQuantity());
}

TEST_F(ExcelExport, AFailedExportSaysSoAndKeepsTheOldWorkbook)
{
    Open();
    const CString path = ExportTo("建筑工程量.xls");
    EXPECT_EQ(LastMessage(), (Message{"导出项目工程量", CString("导出项目工程量到 ") + path + u" 成功。"}));
    // Kept from the successful export, so that the failed one can be shown to have left the old
    // workbook byte for byte.
    const std::string before = trelvo::commkit::CFileToolkit::ReadFile(path);
    EXPECT_TRUE(before.starts_with("\xD0\xCF\x11\xE0"));

    // Takes write permission from the folder and not from the workbook, so no file can be created,
    // replaced or removed in it. The test needs an account that is bound by permission bits; root
    // would write all the same.
    ASSERT_EQ(::chmod(folder.Path().ToUtf8().c_str(), 0500), 0);
    ExportTo("建筑工程量.xls");
    EXPECT_EQ(LastMessage(), (Message{"导出项目工程量", CString("导出项目工程量失败：无法写入文件“") + path +
                                                            u"”：没有权限或文件为只读。"}));
    ::chmod(folder.Path().ToUtf8().c_str(), 0700);
    EXPECT_EQ(trelvo::commkit::CFileToolkit::ReadFile(path), before);

    // The folder is writable again, so the extension alone can be the cause: capitals are not
    // accepted as .xlsx. This refusal carries the title of the page, 导出建筑工程量, and not that of the
    // export itself.
    ExportTo("建筑工程量.XLSX");
    EXPECT_EQ(LastMessage(),
              (Message{"导出建筑工程量", "导出文件的后缀名称是“.XLSX”,不是Excel文件的后缀名称，请重新导出！"}));
}

TEST_F(ExcelExport, AWorkbookThatIsHeldIsInUseAndOneThatCannotBeOpenedSaysWhy)
{
    Open();
    const CString held = ExportTo("建筑工程量.xlsx");
    EXPECT_EQ(LastMessage(), (Message{"导出项目工程量", CString("导出项目工程量到 ") + held + u" 成功。"}));
    // Holds the workbook until the end of the test, so both cases and the last comparison run
    // while it is in use. Reading it is still possible; only the export has to be turned away.
    const trelvo::commkit::CFileMonopolize holder(held);
    const std::string before = trelvo::commkit::CFileToolkit::ReadFile(held);
    const CString directory = folder.Path() + u"文件夹.xlsx";
    // A folder whose name ends in .xlsx passes the check of the extension and fails only when it
    // is opened, which leads to the second message.
    trelvo::commkit::CFileToolkit::CreateDirectoryW(directory);
    const struct {
        const char* name;
        CString path;
        CString message;
    } cases[] = {
        {"held", held, u"您选择的工程量文件:" + held + u",正被占用，请先关闭后再导出！"},
        {"a folder", directory,
         u"您选择的工程量文件:" + directory + u",无法打开：这不是一个普通文件，请重新选择后再导出！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ExportTo puts the folder in front again, so the path is cut down to its file name first.
        ExportTo(trelvo::commkit::CFileToolkit::GetFileName(c.path));
        EXPECT_EQ(LastMessage(), (Message{"导出建筑工程量", c.message}));
    }
    EXPECT_EQ(trelvo::commkit::CFileToolkit::ReadFile(held), before);
}

TEST_F(ExcelExport, ASettlementMarksTheBillsThatNoLongerStand)
{
    EnterPhase(bpPhaseTypeEnum::Settlement);
    // One bill is deleted and another cancelled, by two different fields, and both are expected to
    // carry the same (审) in front of their codes.
    built.foundation->Set(W::Deleted, true);
    built.excavation->Set(W::SettlementKind, BillKind::Cancelled);
    Open();
    const CString path = ExportTo("结算工程量.xlsx");
    ASSERT_EQ(LastMessage(), (Message{"导出项目工程量", CString("导出项目工程量到 ") + path + u" 成功。"}));
    libxl::CKqExcleWrapper book;
    ASSERT_TRUE(book.Open(path));
    const libxl::ISheet& sheet = *book.GetSheet(0);
    Texts codes;
    // Codes are collected in the order of the sheet's rows, and only those containing BJ, which
    // leaves out the quotas and materials. A BJ code without the mark, or a third one, would make
    // the lists differ.
    for (int row = 3; row <= sheet.lastRow(); ++row) {
        if (sheet.readStr(row, 1).Contains(u"BJ"))
            codes.push_back(sheet.readStr(row, 1));
    }
    EXPECT_EQ(codes, (Texts{"(审)BJ0401", "(审)BJ0101"}));
}

// In the program's own file dialog the engineer picks the type of Excel 2003 and types a name without an extension.
TEST_F(ExcelExport, TheChosenTypeGivesTheFileItsExtensionAndItsFormat)
{
    Open();
    // The name has no extension, so whatever ends up behind it comes from the chosen type. The
    // folder must exist before the dialog runs, because its row is looked for in the file list.
    const CString path = folder.Path() + u"导出/建筑工程量";
    trelvo::commkit::CFileToolkit::CreateDirectoryW(folder.Path() + u"导出");
    WillOperateFileDialog([&](QFileDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(types && name);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0).toStdString(), "Microsoft Excel 2007 文件(*.xlsx)");
        EXPECT_EQ(types->itemText(1).toStdString(), "Microsoft Excel 2003 文件(*.xls)");
        // A folder's kind and date are given in the program's Chinese, whatever the desktop's language.
        const QString below =
            QString::fromStdString(trelvo::commkit::CFileToolkit::NativePath(folder.Path() + u"导出"));
        dialog.setDirectory(QString::fromStdString(trelvo::commkit::CFileToolkit::NativePath(folder.Path())));
        const auto& details = *dialog.findChild<QTreeView*>("treeView");
        const QAbstractItemModel& shown = *details.model();
        QModelIndex row;
        // Qt's file model fills in the background, so the row may be absent or still without a
        // date at first. The index is looked up anew on each try, since a plain QModelIndex need
        // not stay valid while the model changes.
        WaitUntil([&] {
            for (int each = 0; each < shown.rowCount(details.rootIndex()); ++each) {
                if (shown.index(each, 0, details.rootIndex()).data().toString() == "导出")
                    row = shown.index(each, 0, details.rootIndex());
            }
            return row.isValid() && !row.siblingAtColumn(3).data().toString().isEmpty();
        });
        EXPECT_EQ(row.siblingAtColumn(2).data().toString().toStdString(), "文件夹");
        // The expected date is formatted with an explicit Chinese locale; the default one would
        // make the result depend on the machine that runs the test.
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        EXPECT_EQ(row.siblingAtColumn(3).data().toString().toStdString(),
                  chinese.toString(QFileInfo(below).lastModified(), QLocale::ShortFormat).toStdString());
        // The type is chosen with real clicks, first on the box to open its list and then on the
        // second entry. Settle lets the events be handled before the index is checked.
        ui_input::Click(*types, types->rect().center());
        QAbstractItemView& list = *types->view();
        ui_input::Click(*list.viewport(), list.visualRect(list.model()->index(1, 0)).center());
        Settle();
        EXPECT_EQ(types->currentIndex(), 1);
        ui_input::Click(*name, name->rect().center());
        // Replaces whatever name the dialog already offers; without it the path could be added to
        // that text.
        Press("Ctrl+A");
        Type(path);
        Press("Enter");
    });
    ChooseMenu({"文件", "导出工程量"});
    EXPECT_EQ(LastMessage(), (Message{"导出项目工程量", u"导出项目工程量到 " + path + u".xls 成功。"}));
    EXPECT_FALSE(trelvo::commkit::CFileToolkit::FileExist(path + u".xlsx"));
    const std::string written = trelvo::commkit::CFileToolkit::ReadFile(path + u".xls");
    EXPECT_TRUE(written.starts_with("\xD0\xCF\x11\xE0")) << "a workbook of Excel 2003";
    const std::u16string name = u"挖基坑土方";
    // The bill's name is searched for as raw UTF-16: 5 characters, so 10 bytes. The length is
    // passed explicitly because such text may contain zero bytes. The bytes are in the host's
    // order, so a match relies on a little-endian machine.
    EXPECT_NE(written.find(std::string(reinterpret_cast<const char*>(name.data()), name.size() * 2)),
              std::string::npos);
}

TEST_F(ExcelExport, IsOfferedOnceThePageHoldsABillFollowsTheShownPageAndGoesWithTheUndo)
{
    // The installation page gets layers but no bill, so the checks below can tell a page with a
    // structure from one with something to export.
    Build::Layer(Build::Layer(*built.project, bpBillItemTypeEnum::Installation, "安装工程"), "主变压器系统");
    Open();
    EXPECT_TRUE(Tool("导出工程量").enabled);
    ShowTab("安装工程量");
    // The building page still has its bills, so the command depends on the page that is shown and
    // not on the whole project.
    EXPECT_FALSE(Tool("导出工程量").enabled);
    EXPECT_FALSE(IsEnabled(CommandId::ExportToExcel));

    Tree().Click("主变压器系统");
    const auto before = SavedBytes();
    Press("F4");
    // The pinyin initials of 电力变压器, by which the entry is found.
    Type("dlbyq");
    Press("Enter");
    ASSERT_EQ(Find<IItemLayerNode>("主变压器系统").GetBills().GetCount(), 1);
    EXPECT_EQ(Find<IItemLayerNode>("主变压器系统").GetBills().GetAt(0)->GetName(), "电力变压器");
    EXPECT_TRUE(Tool("导出工程量").enabled);

    ClickTool("措施项目");
    EXPECT_FALSE(Tool("导出工程量").enabled);
    ClickTool("安装工程量");
    EXPECT_TRUE(Tool("导出工程量").enabled);

    Undo();
    EXPECT_EQ(SavedBytes(), before);
    // The page has not been changed since the bill was added, so the command must be brought up to
    // date by the undo itself and not only by a change of page.
    EXPECT_FALSE(Tool("导出工程量").enabled);
    EXPECT_FALSE(IsEnabled(CommandId::ExportToExcel));
}

} // namespace

namespace {

class TypicalBills : public SmallProjectJourney {
protected:
    // Set before Open, because the libraries a dialog offers depend on the project's bill
    // standard. Test libraries for this standard carry 清单规范="2017版" in their header; the test that
    // needs 2011版 sets it again in its own body.
    TypicalBills() { SetInfo(ProjectInfoEnum::BillStandard, "2017版"); }

    // Library files are read and replaced here, in the program's temporary directory. The shipped
    // originals lie under typical_bills in the system directory, and the tests only read those.
    static CString LibraryPath(const CString& name)
    {
        return vrqd::toolkit::CConfigToolkit::GetSystemTempDirectory() + name + u".qdb";
    }
    // A library of the project's kind beside the shipped one, with these layers.
    static CString WriteLibrary(const CString& name, const CString& header, const std::string& layers)
    {
        // The header and the layers go into the file as they are, without escaping, so callers
        // must pass well-formed attributes and elements. A library has to be written before the
        // dialog that is to list it is opened.
        const CString path = LibraryPath(name);
        trelvo::commkit::CFileToolkit::WriteFile(path, "<TypicalBillLibrary " + header.ToUtf8() +
                                                           "><bpItemLayerManager>" + layers +
                                                           "</bpItemLayerManager></TypicalBillLibrary>");
        return path;
    }
    static CXmlElementProxy ReadLibrary(const CString& path)
    {
        trelvo::access::CFileDataReadStream stream(path);
        const trelvo::access::CXmdxDocumentReader reader(stream);
        CXmlElementProxy library;
        const trelvo::access::IXmdxElementReader root = reader.GetRoot();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. After a failure the caller gets the element as it then is, and its own
        // checks fail too.
        EXPECT_TRUE(CXmlElementProxy::ReadFromXmdx(&library, &root));
        return library;
    }
    // Searches depth first, the element itself included, and returns the first layer with that
    // name or nullptr. The result points into the tree that was passed in, so the library must
    // outlive it. Callers dereference it at once and must ask for a name that exists.
    static const CXmlElementProxy* FindLayer(const CXmlElementProxy& element, const CString& name)
    {
        if (element.GetName() == u"bpItemLayerNode" && element.GetAttributeValue(u"Name") == name)
            return &element;
        for (const auto& child : element.Children()) {
            if (const CXmlElementProxy* found = FindLayer(*child, name))
                return found;
        }
        return nullptr;
    }
    // Each child's name, and the name of the bill that it is or holds.
    static Texts ChildrenOf(const CXmlElementProxy& layer)
    {
        Texts children;
        for (const auto& child : layer.Children()) {
            const bool isBill = child->GetName() == u"Bill";
            // A manager without children stands for itself, which avoids asking an empty list for
            // its first entry; in a filled one only the first bill is looked at. A manager that
            // holds 垫层 gives "bpItemBillManager:垫层", and a bill directly in the layer gives
            // "Bill:独立基础".
            const CXmlElementProxy* bill =
                isBill || child->GetChildCount() == 0 ? child.get() : child->Children().GetAt(0);
            children.push_back(child->GetName() + u":" + bill->GetAttributeValue(u"mc"));
        }
        return children;
    }
};

TEST_F(TypicalBills, AFailedSaveKeepsTheLibraryAndStoresTheBillOnceWhenRepeated)
{
    Open();
    List().Click("独立基础");
    const CString path = LibraryPath(u"变电建筑典型清单库");
    const std::string native = trelvo::commkit::CFileToolkit::NativePath(path);
    ExpectDialog("典型清单保存", [&](UiWindow dialog) {
        // Read inside the dialog, before the file is made read-only. Unlike the workbook test,
        // this one takes the write permission from the file and leaves the folder alone.
        const std::string before = trelvo::commkit::CFileToolkit::ReadFile(path);
        ::chmod(native.c_str(), 0444);
        UiList::In(dialog, "代码").Click("基础工程");
        dialog.ClickButton("保存");
        EXPECT_EQ(
            LastMessage(),
            (Message{"保存典型清单", CString::Format(u"保存失败！\n无法写入文件“%s”：没有权限或文件为只读。", path)}));
        EXPECT_EQ(trelvo::commkit::CFileToolkit::ReadFile(path), before);
        ::chmod(native.c_str(), 0644);
        // Nothing is selected again, so the bill and the layer must have stayed chosen through the
        // failed save.
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存典型清单", "保存成功！"}));
        dialog.ClickButton("关闭");
    });
    ChooseMenu({"模板", "保存典型清单"});
    const CXmlElementProxy library = ReadLibrary(path);
    // A std::function with a declared type, because a lambda held in auto could not call itself.
    // The comparison gives 1 for a Bill element and 0 otherwise, and the children's counts are
    // added.
    const std::function<int(const CXmlElementProxy&)> bills = [&](const CXmlElementProxy& element) {
        int count = element.GetName() == u"Bill";
        for (const auto& child : element.Children())
            count += bills(*child);
        return count;
    };
    // A total of 2 would mean that the failed attempt had stayed in memory and was written along
    // with the second one.
    EXPECT_EQ(bills(library), 1);
}

TEST_F(TypicalBills, ASavedBillTakesOnlyAnEmptyBillManagerOfItsLayer)
{
    const CString path = WriteLibrary(u"A典型", u"模板类型=\"变电建筑典型清单库(2017清单规范)\" 清单规范=\"2017版\"",
                                      "<bpItemLayerNode LayGuid=\"L1\" Name=\"基础工程\" code=\"J1\">"
                                      "<bpItemBillManager/></bpItemLayerNode>"
                                      "<bpItemLayerNode LayGuid=\"L2\" Name=\"主体结构\" code=\"J2\">"
                                      "<bpItemBillManager><Bill code=\"010501001\" mc=\"垫层\"/></bpItemBillManager>"
                                      "</bpItemLayerNode>");
    Open();
    // The same bill is saved to both layers in turn, with a new dialog for each, and the file is
    // read only after the second save.
    for (const char* layer : {"基础工程", "主体结构"}) {
        List().Click("独立基础");
        ExpectDialog("典型清单保存", [&](UiWindow dialog) {
            EXPECT_EQ(UiWindow(dialog.Find<os::ComboBox>()).Text(), "A典型");
            UiList::In(dialog, "代码").Click(layer);
            dialog.ClickButton("保存");
            EXPECT_EQ(LastMessage(), (Message{"保存典型清单", "保存成功！"}));
            dialog.ClickButton("关闭");
        });
        ChooseMenu({"模板", "保存典型清单"});
    }
    const CXmlElementProxy library = ReadLibrary(path);
    EXPECT_EQ(ChildrenOf(*FindLayer(library, u"基础工程")), Texts{"Bill:独立基础"});
    // The two layers show both outcomes: the empty manager of 基础工程 gives way to the bill, while
    // the manager of 主体结构, which already holds 垫层, stays as it is and the bill is put behind it.
    EXPECT_EQ(ChildrenOf(*FindLayer(library, u"主体结构")), (Texts{"bpItemBillManager:垫层", "Bill:独立基础"}));
}

TEST_F(TypicalBills, ABillShowsOnlyItsOwnDetailsIsFoundOnceAndAnotherLibraryShowsNoneOfThem)
{
    SetInfo(ProjectInfoEnum::BillStandard, "2011版");
    const CString header = u"模板类型=\"变电建筑典型清单库\" 行业=\"建筑\"";
    WriteLibrary(u"A典型", header,
                 "<bpItemLayerNode LayGuid=\"L1\" Name=\"土石方工程\" code=\"T1\">"
                 "<Bill code=\"010101002\" mc=\"挖一般土方\" gznr=\"挖土、运土\" qdgz=\"按设计图示尺寸\">"
                 "<xmtz><tz tzmc=\"土壤类别\" tzvalue=\"普通土\"/></xmtz>"
                 "<gcnr><nr JobMatt=\"普通土开挖\"/></gcnr></Bill>"
                 "<Bill code=\"010103002\" mc=\"余方弃置\" bz=\"弃土外运\"/></bpItemLayerNode>");
    WriteLibrary(u"B空库", header, "");
    Open();
    ExpectDialog("典型清单套用", [&](UiWindow dialog) {
        const UiList bills = UiList::In(dialog, "项目编码");
        const UiList characters = UiList::In(dialog, "特征值");
        // The rows of both detail lists, whether the work text is shown, and the bills.
        const auto shown = [&] {
            std::vector<int> counts{characters.RowCount()};
            dialog.ClickTab("工程内容");
            counts.push_back(UiList::In(dialog, "工程内容").RowCount());
            dialog.ClickTab("工作内容");
            counts.push_back(dialog.Shows("挖土、运土"));
            dialog.ClickTab("项目特征");
            counts.push_back(bills.RowCount());
            return counts;
        };
        ASSERT_EQ(bills.Column("项目名称"), (Texts{"挖一般土方", "余方弃置"}));
        EXPECT_EQ(shown(), (std::vector{1, 1, 1, 2}));
        bills.Click("余方弃置");
        // The second bill has only a remark, so the three details must drop to 0 while the number
        // of bills stays 2.
        EXPECT_EQ(shown(), (std::vector{0, 0, 0, 2})) << "nothing of the bill before stays";

        UiWindow(dialog.Find<os::Edit>()).Fill("普通土");
        Press("Enter");
        // The text stands in both the characteristic and the work content of one bill, which would
        // list that bill twice if each match added a row.
        EXPECT_EQ(bills.Column("项目名称"), Texts{"挖一般土方"}) << "a characteristic and a work content match";
        EXPECT_EQ(shown(), (std::vector{1, 1, 1, 1}));
        // The code and the remark that a save adds are not searched.
        for (const char* text : {"010103", "弃土"}) {
            UiWindow(dialog.Find<os::Edit>()).Fill(text);
            Press("Enter");
            EXPECT_EQ(bills.RowCount(), 0) << text;
        }

        UiWindow(dialog.Find<os::ComboBox>()).Choose("B空库");
        EXPECT_EQ(shown(), (std::vector{0, 0, 0, 0}));
        dialog.ClickButton("关闭");
    });
    ChooseMenu({"模板", "套用典型清单"});
}

TEST_F(TypicalBills, ASavedBillIsFoundAfterARestartAndAppliedInOneUndoStep)
{
    Open();
    List().Click("独立基础");
    ExpectDialog("典型清单保存", [&](UiWindow dialog) {
        const UiList tree = UiList::In(dialog, "代码");
        const UiList bills = UiList::In(dialog, "选择");
        EXPECT_EQ(bills.Column("项目名称"), (Texts{"独立基础"}));
        tree.Click("主控通信楼");
        dialog.ClickButton("保存");
        // 主控通信楼 still has layers below it, and a bill may only be saved to a layer of the lowest
        // level. The refusal leaves the bill selected, so the next save needs only another layer.
        EXPECT_EQ(LastMessage(), (Message{"保存典型清单", "保存失败，请选择最小级项目划分进行清单的保存！"}));
        tree.Click("基础工程");
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存典型清单", "保存成功！"}));
        // A saved bill leaves the list of those to choose from, which is why a further save finds
        // nothing selected.
        EXPECT_EQ(bills.RowCount(), 0);
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存典型清单", "您没有选择清单，请选择需要保存的清单！"}));
        dialog.ClickButton("关闭");
    });
    ChooseMenu({"模板", "保存典型清单"});

    // After the restart the bill must come from the library file and not from anything the save
    // left in memory.
    SaveAndReopen();
    Tree().Click("电缆沟道");
    const auto before = SavedBytes();
    ExpectDialog("典型清单套用", [&](UiWindow dialog) {
        UiWindow(dialog.Find<os::Edit>()).Fill("c30");
        Press("Enter");
        EXPECT_TRUE(dialog.IsOpen()) << "Enter in the search box searches";
        const UiList bills = UiList::In(dialog, "项目编码");
        EXPECT_EQ(bills.Column("项目名称"), (Texts{"独立基础"}));
        EXPECT_TRUE(UiList::In(dialog, "项目特征").HasRow("混凝土强度等级"));
        // A dialog within a dialog: the inner script is registered before 套用 is clicked, since
        // that click opens the box for the quantity.
        ExpectDialog("典型清单", [](UiWindow box) {
            EXPECT_EQ(box.Find<os::Edit>().GetText(), "0") << "a layer has no quantity to offer";
            UiWindow(box.Find<os::Edit>()).Fill("120");
            box.ClickButton("确定");
        });
        dialog.ClickButton("套用");
    });
    ChooseMenu({"模板", "套用典型清单"});

    const IItemLayerNode& trench = Find<IItemLayerNode>("电缆沟道");
    ASSERT_EQ(trench.GetBills().GetCount(), 1);
    const IItemBillNode& bill = *trench.GetBills().GetAt(0);
    EXPECT_EQ(bill.GetName(), "独立基础");
    EXPECT_DOUBLE_EQ(bill.GetQuantity(), 120);
    EXPECT_EQ(bill.GetCharacters().GetCount(), Find<IItemBillNode>("独立基础").GetCharacters().GetCount());
    EXPECT_EQ(bill.GetWastages().GetCount(), Find<IItemBillNode>("独立基础").GetWastages().GetCount());
    // Its records come six times as large as they were for 20 m3, so that its unit price is that of the saved bill.
    std::vector<double> quantities;
    for (const IWastNode* record : bill.GetWastages())
        quantities.push_back(record->GetQuantity());
    EXPECT_EQ(quantities, (std::vector<double>{12, 288, 720}));
    // The old formula 48 is multiplied by the new quantity and divided by the saved bill's own
    // quantity formula: 48 * 120 / (4 * 5) = 288. The other two records grow from 2 to 12 and from
    // 120 to 720.
    EXPECT_EQ(bill.GetWastages().GetAt(1)->GetFormula(), "48*120/(4*5)");
    EXPECT_DOUBLE_EQ(bill.GetUnitPrice(), 515.02);
    // The unit price times the quantity that was typed in: 515.02 * 120 = 61802.4.
    EXPECT_DOUBLE_EQ(bill.GetTotal(), 61802.4);

    // Beside a bill in the list the quantity starts as that bill's.
    List().Click("独立基础");
    ExpectDialog("典型清单套用", [&](UiWindow dialog) {
        UiWindow(dialog.Find<os::Edit>()).Fill("c30");
        Press("Enter");
        ExpectDialog("典型清单", [](UiWindow box) {
            EXPECT_EQ(box.Find<os::Edit>().GetText(), "120");
            box.ClickButton("取消");
        });
        dialog.ClickButton("套用");
    });
    ChooseMenu({"模板", "套用典型清单"});
    // Cancelling the quantity adds no second bill and no undo step, so the one Undo below still
    // reaches the state from before the first bill was applied.
    EXPECT_EQ(trench.GetBills().GetCount(), 1);
    Undo();
    EXPECT_EQ(SavedBytes(), before);
}

TEST_F(TypicalBills, ADamagedLibraryIsNamedAndLeftOut)
{
    const std::string whole = trelvo::commkit::CFileToolkit::ReadFile(
        vrqd::toolkit::CConfigToolkit::GetSystemDirectoryW() + u"typical_bills/变电建筑典型清单库.qdb");
    // Half of the shipped library is a file that begins correctly and breaks off. It is written
    // under a name of its own, so the intact library can still be offered beside it.
    trelvo::commkit::CFileToolkit::WriteFile(LibraryPath(u"C坏库"), whole.substr(0, whole.size() / 2));
    Open();
    List().Click("独立基础");
    ExpectDialog("典型清单套用", [&](UiWindow dialog) {
        EXPECT_EQ(LastMessage(), (Message{"加载模板", "以下典型清单库文件已损坏，无法读取：\nC坏库"}));
        EXPECT_EQ(UiWindow(dialog.Find<os::ComboBox>()).Items(), Texts{"变电建筑典型清单库"});
        dialog.ClickButton("关闭");
    });
    ChooseMenu({"模板", "套用典型清单"});
}

TEST_F(TypicalBills, ASettlementNeitherKeepsNorTakesTypicalBillsFromTheList)
{
    EnterPhase(bpPhaseTypeEnum::Settlement);
    Open();
    List().Click("独立基础");
    // The commands are only looked at, not chosen; Esc closes the menu again so that it does not
    // stay open when the test ends.
    const UiMenu menu = MainWindow().OpenMenu("模板");
    EXPECT_FALSE(menu.IsEnabled("保存典型清单"));
    EXPECT_FALSE(menu.IsEnabled("套用典型清单"));
    Press("Esc");
}

} // namespace

namespace {

class StoreResources : public SmallProjectJourney {
protected:
    StoreResources()
    {
        // The material is marked as user-defined, which makes it eligible for storing, and is put
        // under the excavation bill that the tests select. Its fields are set first because Append
        // takes over the object and the pointer must not be used afterwards.
        auto pipe = NewWastNode(bpResTypeEnum::MainMaterial, built.project.get());
        pipe->SetText(W::Code, "001");
        pipe->SetText(W::Name, "镀锌钢管");
        pipe->SetText(W::Unit, "m");
        pipe->Set(W::UserDefined, true);
        built.excavation->GetWastages().Append(std::move(pipe));
    }

    void Store(const std::function<void(UiWindow)>& script)
    {
        ExpectDialog("回存自定义资源", script);
        ChooseMenu({"模板", "回存自定义资源"});
    }
};

TEST_F(StoreResources, AUserDefinedMaterialIsStoredOnceAndOverwrittenOnRequest)
{
    Open();
    List().Click("挖基坑土方");
    const auto before = SavedBytes();
    Store([&](UiWindow dialog) {
        dialog.Find<os::ComboBox>().SetFocus();
        UiWindow(dialog.Find<os::ComboBox>()).Choose("自定义主材");
        EXPECT_EQ(UiList::In(dialog, "选择").Column("名称"), (Texts{"镀锌钢管"}));
        // The text is put in front of the code, so 001 is stored as "ABC 001", the code counted at
        // the end.
        UiWindow(dialog.Find<os::Edit>()).Fill("ABC");
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存自定义资源", "保存自定义资源成功。"}));
        // The second save finds the entry from the first and asks. 确定 replaces it, and the message
        // reports one replacement; the third save is answered with 取消. Each answer is registered
        // before its click.
        ExpectDialog("资源属性相同", [](UiWindow question) { question.ClickButton("确定"); });
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存自定义资源", "保存自定义资源成功，并替换了1条自定义工程量。"}));
        ExpectDialog("资源属性相同", [](UiWindow question) { question.ClickButton("取消"); });
        dialog.ClickButton("保存");
        dialog.ClickButton("关闭");
    });
    // Storing writes to the user's library only: the project keeps its bytes and gets no undo
    // step.
    EXPECT_EQ(SavedBytes(), before);
    EXPECT_FALSE(CanUndo());

    // The libraries are read again from their files, so the count below tells what was written and
    // not what the dialog still holds in memory. One match shows that replacing did not append a
    // second entry.
    ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
    const auto* library = ResControler::IResouceDbControler::Shared().FindDbObject(u"自定义材料库");
    ASSERT_TRUE(library);
    int stored = 0;
    for (int id = 0; id < library->GetItemCount(); ++id)
        stored += library->GetItem(id)->code == u"ABC 001";
    EXPECT_EQ(stored, 1);
}

TEST_F(StoreResources, AStoreThatCannotBeWrittenSaysWhyAndKeepsTheFile)
{
    Open();
    List().Click("挖基坑土方");
    const CString file = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries/自定义材料库.txt";
    Store([&](UiWindow dialog) {
        dialog.Find<os::ComboBox>().SetFocus();
        UiWindow(dialog.Find<os::ComboBox>()).Choose("自定义主材");
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存自定义资源", "保存自定义资源成功。"}));
        // The first save creates the library file, so there is content that the failed save could
        // damage.
        const std::string before = trelvo::commkit::CFileToolkit::ReadFile(file);
        // With ABC in front the code differs from the one just stored, so no question about an
        // equal resource comes up and the save goes straight on to writing.
        UiWindow(dialog.Find<os::Edit>()).Fill("ABC");
        {
            // The block limits the full disk to this one save; the comparison and the cleaning up
            // below run without it.
            const FullDisk disk(0);
            dialog.ClickButton("保存");
        }
        EXPECT_EQ(LastMessage(),
                  (Message{"保存自定义资源",
                           CString::Format(u"保存自定义资源失败。\n无法写入文件“%s”：磁盘空间不足。", file)}));
        EXPECT_EQ(trelvo::commkit::CFileToolkit::ReadFile(file), before);
        dialog.ClickButton("关闭");
    });
    // The library lies in the user data directory, which is not part of the fixture's project.
    // File and loaded entries are both removed, or later tests would be asked about a resource
    // that they did not store.
    trelvo::commkit::CFileToolkit::DeleteFile(file);
    ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
}

TEST_F(StoreResources, AUserLibraryDamagedSinceItWasReadIsNamedWhenItLeavesTheList)
{
    Open();
    List().Click("挖基坑土方");
    const CString file = vrqd::toolkit::CConfigToolkit::GetUserDataDirectory() + u"libraries/自定义材料库.txt";
    Store([&](UiWindow dialog) {
        // The dialog has two combo boxes: the first chooses the type, and the second, at index 1,
        // lists the libraries.
        const UiWindow libraries(dialog.Find<os::ComboBox>(1));
        dialog.Find<os::ComboBox>().SetFocus();
        UiWindow(dialog.Find<os::ComboBox>()).Choose("自定义主材");
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(), (Message{"保存自定义资源", "保存自定义资源成功。"}));
        EXPECT_THAT(libraries.Items(), testing::Contains(u"自定义材料库"));

        // The length is given because the bytes contain a zero; built from the literal alone, the
        // string would end after four bytes.
        trelvo::commkit::CFileToolkit::WriteFile(file, std::string("PK\x03\x04\0\x01", 6));
        // The file is already damaged, but the entry from the first save is still known, so the
        // question comes up as before. Although it is cancelled, the library is named as
        // unreadable and leaves the list.
        ExpectDialog("资源属性相同", [](UiWindow question) { question.ClickButton("取消"); });
        dialog.ClickButton("保存");
        EXPECT_EQ(LastMessage(),
                  (Message{"保存自定义资源",
                           CString::Format(u"以下资源库已无法读取，不再列出，它们的文件也不会被改写：\n\n无法读取资源库"
                                           u"“自定义材料库”。文件“%s”不是文本文件，或者已损坏。",
                                           file)}));
        EXPECT_THAT(libraries.Items(), testing::Not(testing::Contains(u"自定义材料库")));
        dialog.ClickButton("关闭");
    });
    trelvo::commkit::CFileToolkit::DeleteFile(file);
    ResControler::IResouceDbControler::Shared().ReloadUserLibraries();
}

// What may be stored depends on the project: its own materials only where the project is not new building.
TEST_F(StoreResources, TheTypesOfferedFollowTheProjectsQuality)
{
    const struct {
        bpProjectQuality quality;
        Texts types;
    } cases[] = {
        {bpProjectQuality::NewBuild, {"自定义清单", "自定义定额", "自定义主材", "自定义设备"}},
        {bpProjectQuality::Renovation, {"自定义主材", "自定义设备"}},
        {bpProjectQuality::Maintenance, {"自定义主材", "自定义设备"}},
    };
    Open();
    List().Click("挖基坑土方");
    for (const auto& each : cases) {
        // The quality is changed in the open project, without a reopening. Each round opens the
        // dialog anew, and its list of types must follow the value set just before.
        Project().GetOption().SetProjectInfo(ProjectInfoEnum::Quality, bpProjectQualityToText(each.quality));
        Store([&](UiWindow dialog) {
            EXPECT_EQ(UiWindow(dialog.Find<os::ComboBox>()).Items(), each.types)
                << bpProjectQualityToText(each.quality);
            dialog.ClickButton("关闭");
        });
    }
}

} // namespace
