// A frame with one list that keeps its texts in a table, and a record of what the list has told its owner.
#pragma once

#include "support/list_driver.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

using namespace tabrin::listctrl;
using testing::ElementsAre;
using testing::IsEmpty;
using enum ListNotification;

// Answers the list from plain members that a test may change directly. Sort requests are only
// noted, never carried out, so the rows keep their order.
class TableList : public CListImpl {
public:
    int GetItemCount() const override { return count; }
    CString GetItemText(int row, int column) const override
    {
        // Counted before the lookup, so cells without a stored text count too. Tests take the
        // number as a measure of how much the list reads or draws.
        ++textsAsked;
        const auto text = texts.find({row, column});
        // A cell without an entry shows its own position: row 3, column 1 reads "3.1". An entry
        // with an empty text is found and stays empty.
        return text == texts.end() ? CString::Format(u"%d.%d", row, column) : text->second;
    }
    bool SetItemText(int row, int column, const CString& text) override
    {
        texts[{row, column}] = text;
        return true;
    }
    void SortItems(int column, bool) override { sorts.push_back(column); }
    void ReverseItems() override { sorts.push_back(kNone); }
    // Testing onDrag first matters, since calling an empty std::function throws. Without a handler
    // the answer is false.
    bool DragItem() override { return onDrag && onDrag(); }

    int count = 100;
    std::map<std::pair<int, int>, CString> texts;
    mutable int textsAsked = 0;
    std::vector<int> sorts; // kNone for a reversal
    std::function<bool()> onDrag;
};

struct Heard {
    ListNotification code;
    int row;
    int column;
    CString oldText;
    CString newText;

    friend bool operator==(const Heard&, const Heard&) = default;
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages.
    friend void PrintTo(const Heard& heard, std::ostream* stream)
    {
        *stream << CString::Format(u"%d (%d, %d) %s>%s", int(heard.code), heard.row, heard.column, heard.oldText,
                                   heard.newText);
    }
};

class FrameTest : public UiTest {
protected:
    static constexpr os::Size kListSize{500, 300};

    FrameTest()
    {
        frame.Create(nullptr);
        frame.SetClientSize({kListSize.width, kListSize.height + CListImpl::kItemHeight});
    }

    void Place(CListImpl& list)
    {
        list.Create(&frame);
        list.SetBounds(os::Rect::At({}, kListSize));
        frame.Show();
        list.SetFocus();
        Settle();
    }

    // A base member, so it outlives the lists of the derived fixtures, which are its children.
    os::Frame frame;
};

class GridTest : public FrameTest {
protected:
    // The values serve as column indexes, so their order must match that of the AddColumn calls
    // below.
    enum Column { Code, Name, Quantity, Unit, Tick, Action, Hidden, Kind };

    GridTest()
    {
        list->AddColumn(u"编码", 60, CellFormat::Text, CellFlags::ReadOnly);
        list->AddColumn(u"名称", 120, CellFormat::Text);
        list->AddColumn(u"数量", 80, CellFormat::Text, CellFlags::Numeric | CellFlags::AlignRight);
        list->AddColumn(
            {.text = u"单位", .width = 80, .format = CellFormat::DropDown, .comboList = {u"m", u"m3", u"台"}});
        list->AddColumn(u"选用", 60, CellFormat::CheckBox);
        list->AddColumn(u"操作", 120, CellFormat::Link);
        list->AddColumn(u"隐藏", 0, CellFormat::Text);
        list->AddColumn({.text = u"标号",
                         .width = 120,
                         .format = CellFormat::DropDown,
                         .flags = CellFlags::FreeText,
                         .comboList = {u"C20", u"C30"}});
        // Selecting is not recorded but can still have a reaction. Recording comes before the
        // reaction, so notices that the reaction causes stand after their cause.
        list->onNotify = [this](CListNotify& told) {
            if (told.code != Selecting)
                heard_.push_back({told.code, told.row, told.column, told.oldText, told.newText});
            const auto reaction = reactions.find(told.code);
            return reaction != reactions.end() && reaction->second();
        };
        Place(*list);
    }

    UiList Grid() const { return *list; }
    // Taking empties the record, so each check sees only what came since the one before.
    std::vector<Heard> TakeHeard() { return std::exchange(heard_, {}); }
    std::vector<ListNotification> TakeCodes()
    {
        std::vector<ListNotification> codes;
        for (const Heard& heard : TakeHeard())
            codes.push_back(heard.code);
        return codes;
    }
    std::pair<int, int> Focus() const { return {list->GetFocusRow(), list->GetFocusColumn()}; }
    static std::pair<int, int> At(int row, int column) { return {row, column}; }

    // A reaction answers true to refuse.
    std::map<ListNotification, std::function<bool()>> reactions;

private:
    std::vector<Heard> heard_;

protected:
    // Declared after heard_ and reactions, so it is destroyed first and a notice sent meanwhile
    // would still find both.
    std::unique_ptr<TableList> list = std::make_unique<TableList>();
};
