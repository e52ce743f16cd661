/*
 * Tests two lists that show data held elsewhere: one reads a record for each row, the other lays
 * the name and value pairs of an attribute source side by side. Columns are set up before the data
 * goes in. An edit does not change what either list shows; in the attribute list the tests pick it
 * up from the end-edit event. Both fixtures use UnitStyle to override choices, formats and flags.
 */
#include "controls/list/attribute_list_ctrl.h"
#include "controls/list/standard_list_ctrl.h"
#include "platform/editing/wastage_attributes.h"
#include "support/list_driver.h"
#include "support/sample_rows.h"
#include "support/widget_test.h"

namespace {

using namespace rcp::swt::widgets;
using namespace tabrin::listctrl;
using Config = tabrin::CListCtrlEditConfig;
using Texts = UiList::Texts;
using VrQdProjectLib::WastageEditEnum;

struct UnitStyle : IControlStyle {
    bool GetItemComboList(IStandardData*, const CString& field, CListArray<CString>& list) override
    {
        // The field's own name is one of the choices, so a test can tell which field was asked
        // about: 单位 gives 单位 and t.
        list = {field, u"t"};
        return true;
    }
    bool GetItemFormat(IStandardData*, const CString& field, CellFormat& format) override
    {
        // Written even for a field it gives no answer on, so the caller must go by the returned
        // bool: 数量 stays Text although DropDown was written.
        format = CellFormat::DropDown;
        return field == u"名称";
    }
    bool GetItemFlags(IStandardData*, const CString&, CellFlags& flags) override
    {
        flags = given;
        return true;
    }
    CellFlags given = CellFlags::None;
};

class StandardList : public WidgetTest {
protected:
    StandardList()
    {
        const Config::CStyleDefine style{
            {{.fieldName = u"名称", .kind = Config::ColumnKind::Text, .width = 150, .editable = true},
             {.fieldName = u"数量",
              .kind = Config::ColumnKind::Number,
              .decimals = 2,
              .width = 100,
              .editable = true}}};
        list->InitializeColumn(&style);
        // The double nearest to 2.675 lies just below it, so rounding the binary value to two
        // places would give 2.67, while the list is expected to show 2.68. The editor opens with
        // the expression from Edit_数量, not with the number.
        rows.AddRoot({{u"名称", u"基础"}, {u"数量", 2.675}, {u"Edit_数量", u"2+0.675"}});
        rows.AddRoot({{u"名称", u"围墙"}, {u"数量", 3}, {u"Edit_数量", u""}});
        list->SetRecords({rows.GetRecord(0), rows.GetRecord(1)});
    }
    UiList List() const { return *list; }

    SampleRow rows;
    trelvo::share_ptr<billcontrol::AtlStandardListCtrl> list = createChild<billcontrol::AtlStandardListCtrl>(shell);
};

TEST_F(StandardList, CellsReadTheRecordsAndAreNeverWritten)
{
    EXPECT_EQ(List().Column("数量"), (Texts{"2.68", "3"}));
    EXPECT_EQ(list->GetItemEditText(0, 1), "2+0.675");
    EXPECT_EQ(list->GetItemEditText(1, 1), "3");
    List().Type("基础", "名称", "门");
    list->ReverseItems();
    EXPECT_EQ(List().Column("名称"), (Texts{"基础", "围墙"}));
}

TEST_F(StandardList, RecordsOutliveTheRowsAndRowsWithoutOneAreEmpty)
{
    list->SetControlStyle(std::make_unique<UnitStyle>());
    list->SetRecords({rows.GetRecord(1)});
    // Two rows from the constructor and one more: setting records again replaces the records but
    // keeps the old rows, so rows 1 and 2 have no record.
    EXPECT_EQ(List().Column("名称"), (Texts{"围墙", "", ""}));
    EXPECT_FALSE(List().IsEditable(2, "名称"));
    list->DeleteAllItems();
    EXPECT_EQ(List().RowCount(), 0);
    // Deleting the rows leaves the records in place, and an index past the last record gives null.
    EXPECT_EQ(list->GetRecord(0), rows.GetRecord(1));
    EXPECT_EQ(list->GetRecord(1), nullptr);
}

TEST_F(StandardList, TheControlStyleDecidesWhereItAnswers)
{
    auto owned = std::make_unique<UnitStyle>();
    UnitStyle& style = *owned;
    list->SetControlStyle(std::move(owned));
    EXPECT_EQ(List().Choices("基础", "名称"), (Texts{"名称", "t"}));
    EXPECT_EQ(list->GetItemFormat(0, 1), CellFormat::Text);
    style.given = CellFlags::ReadOnly;
    EXPECT_EQ(list->GetItemFlags(0, 1), CellFlags::ReadOnly);
    style.given = CellFlags::CustomDrawn;
    // ReadOnly came back alone, while CustomDrawn is joined by the number column's own flags.
    EXPECT_EQ(list->GetItemFlags(0, 1), CellFlags::CustomDrawn | CellFlags::Numeric | CellFlags::AlignRight);
}

struct Attributes : IWastageAttributes {
    struct Entry {
        CString name;
        DataValue value;
        ATTRIBUTETYPE type;
        WastageEditEnum field = WastageEditEnum::None;
    };

    int GetCount() const override { return static_cast<int>(entries.size()); }
    CString GetName(int index) const override { return entries.at(index).name; }
    DataValue GetValue(int index) const override { return entries.at(index).value; }
    ATTRIBUTETYPE GetType(int index) const override { return entries.at(index).type; }
    WastageEditEnum GetField(int index) const override { return entries.at(index).field; }

    std::vector<Entry> entries = {{u"编码", u"C01", ATTRIBUTETYPE::ReadOnly},
                                  {u"规格", u"φ12", ATTRIBUTETYPE::Text},
                                  {u"单价", 1.23456, ATTRIBUTETYPE::Number, WastageEditEnum::Price},
                                  {u"损耗率", 1.23456, ATTRIBUTETYPE::Number, WastageEditEnum::LossRate},
                                  {u"单位", u"t", ATTRIBUTETYPE::DropDown},
                                  {u"拆除", 1, ATTRIBUTETYPE::ReadOnlyCheck},
                                  {u"暂估", 0, ATTRIBUTETYPE::Check}};
};

class AttributeList : public WidgetTest {
protected:
    AttributeList() : WidgetTest({1100, 300})
    {
        list->addListener(rcp::swt::SWT::AtlListCtrlEndEdit, [this](rcp::swt::event::Event& event) {
            const CListNotify& edit = *event.getListNotify();
            // The event names a cell, which is turned back into an attribute index to find the
            // name. The source is left unchanged.
            edits.push_back(source.GetName(list->GetAttributeIndex(edit.row, edit.column)) + u"=" + edit.newText);
        });
    }
    void Show(int pairsPerRow)
    {
        // The number of pairs settles the number of columns, two for each pair, so it is set
        // before InitializeColumns.
        list->SetPairsPerRow(pairsPerRow);
        list->InitializeColumns();
        list->SetAttributeData(&source);
    }
    UiList List() const { return *list; }
    std::pair<os::Color, os::Color> Colours(int row, int column) const
    {
        std::pair colours{os::kWhite, os::kBlack};
        list->GetItemColours(row, column, colours.first, colours.second);
        return colours;
    }

    Attributes source;
    Texts edits;
    trelvo::share_ptr<AtlStandardAttributeListCtrl> list = createChild<AtlStandardAttributeListCtrl>(shell);
};

TEST_F(AttributeList, PairsFillTheRowsAndRatesKeepThreeDecimals)
{
    Show(3);
    ASSERT_EQ(List().RowCount(), 3);
    EXPECT_EQ(List().Row(0), (Texts{"编码", "C01", "规格", "φ12", "单价", "1.23"}));
    EXPECT_EQ(List().Row(1), (Texts{"损耗率", "1.235", "单位", "t", "拆除", "1"}));
    EXPECT_EQ(List().Row(2), (Texts{"暂估", "0", "", "", "", ""}));
    // Seven attributes at three a row leave two places over. Row 2, column 3 is the second pair of
    // that row, so it would be attribute 2 * 3 + 1 = 7, past the last index 6.
    EXPECT_FALSE(List().IsEditable(2, 3));

    list->SetValueColumnWidth();
    list->InitializeColumns();
    // Setting up the columns again drops the rows. Columns 4 and 5 below are the name and value of
    // the third pair.
    EXPECT_EQ(List().RowCount(), 0);
    EXPECT_EQ(std::pair(list->GetColumnWidth(4), list->GetColumnWidth(5)), std::pair(180, 600));
}

TEST_F(AttributeList, EachTypeHasItsEditorAndEditsOnlyReachTheOwner)
{
    list->SetControlStyle(std::make_unique<UnitStyle>());
    Show(1);
    EXPECT_FALSE(List().IsEditable("编码", "属性内容"));
    EXPECT_FALSE(List().IsEditable("规格", "属性"));
    List().Type("规格", "属性内容", "φ16");
    List().Type("单价", "属性内容", "4x.5");
    List().Choose("单位", "属性内容", "单位");
    List().Click("拆除", "属性内容");
    List().Click("暂估", "属性内容");
    // Four entries for five gestures: the number editor drops the x of 4x.5, the read-only check
    // ignores its click, and 暂估 goes from 0 to 1.
    EXPECT_EQ(edits, (Texts{"规格=φ16", "单价=4.5", "单位=单位", "暂估=1"}));
    EXPECT_EQ(List().Cell("规格", "属性内容"), "φ12");
}

TEST_F(AttributeList, AControlStyleChangesTheNamesAndGreysWhatCannotBeEdited)
{
    Show(1);
    EXPECT_EQ(Colours(0, 0), std::pair(os::Rgb(241, 241, 236), os::Rgb(0, 33, 59)));
    EXPECT_EQ(Colours(0, 1), std::pair(os::kWhite, os::kBlack));
    list->SetControlStyle(std::make_unique<UnitStyle>());
    EXPECT_EQ(Colours(0, 0), std::pair(os::Rgb(235, 240, 245), os::kBlack));
    // With a control style, the value of 编码 is greyed because it is read-only, while 规格 in the
    // next row can be edited and stays black.
    EXPECT_EQ(Colours(0, 1), std::pair(os::kWhite, os::Rgb(150, 150, 150)));
    EXPECT_EQ(Colours(1, 1), std::pair(os::kWhite, os::kBlack));
}

} // namespace
