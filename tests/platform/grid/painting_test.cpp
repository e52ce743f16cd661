/*
 * Paints the list into an image and compares single pixels with the colours of a theme that
 * derives each one from its key. Picture() paints anew on every call, so PixelAt shows the list as
 * it is at that moment. Other tests hold the reports of CutCaptions and CutCells against what is
 * drawn or fits, wait for a tooltip, or count the texts asked for while the real window repaints.
 */
#include "grid_fixture.h"
#include "platform/grid/list_painter.h"
#include "platform/os/device_context.h"
#include "support/layout_faults.h"

namespace {

// Every key has a colour of its own.
class LoudTheme : public IUxGuiStyleReader {
public:
    os::Color GetColor(std::u16string_view key) const override
    {
        // The mask leaves every channel even, so dividing a whole colour by 2 halves each channel
        // without a bit spilling into the next. The blend expected for a selected row relies on
        // that.
        return static_cast<os::Color>(std::hash<std::u16string_view>()(key)) & 0xFEFEFE;
    }
};

class Painting : public GridTest {
protected:
    os::Image Picture()
    {
        os::Image picture(kListSize, os::kWhite);
        os::DeviceContext dc(picture);
        ListPainter(*list, dc, theme).paint();
        return picture;
    }
    os::Color PixelAt(os::Point point) { return Picture().GetPixel(point); }
    os::Color Colour(const char16_t* key) const { return theme.GetColor(key); }

    static constexpr int kRow = CListImpl::kItemHeight;
    LoudTheme theme;
};

TEST_F(Painting, RowsTakeTheThemesColours)
{
    list->SelectItem(1, Name);
    list->SetBorder(true);
    // The header fills the first kRow pixels, so row 0 starts at kRow and row 1 at 2 * kRow. x =
    // 50 lies in Code, x = 100 and x = 170 in Name, which has the focus.
    EXPECT_EQ(PixelAt({50, kRow + 3}), Colour(u"background"));
    EXPECT_EQ(PixelAt({50, 2 * kRow - 1}), Colour(u"griddingborder"));
    EXPECT_EQ(PixelAt({50, 2 * kRow + 3}), Colour(u"selecteditem") / 2 + Colour(u"background") / 2);
    EXPECT_EQ(PixelAt({100, 2 * kRow}), Colour(u"itemfocus"));
    EXPECT_EQ(PixelAt({0, 100}), Colour(u"border"));
    EXPECT_EQ(PixelAt({50, 3}), Colour(u"header"));
    EXPECT_EQ(PixelAt({170, 3}), Colour(u"headerhighlight"));
}

TEST_F(Painting, GroupBandsAreMergedLevelByLevel)
{
    list->DeleteAllColumns();
    // The bar separates levels: two levels of groups and the captions make a header of three rows.
    // The columns meet at x = 100, 200 and 300.
    for (const char* group : {"", "甲|单价", "乙|单价", "乙|合价"})
        list->AddColumn({.text = u"列", .group = group, .width = 100});
    ASSERT_EQ(list->CalcHeaderHeight(), 3 * kRow);

    // Looks at the last pixel column before x. At 300 the top level has no line, since 乙 spans
    // both columns, but the level below has one between 单价 and 合价.
    const auto hasSeparator = [&](int x, int level) {
        return PixelAt({x - 1, level * kRow + 2}) == Colour(u"headerborder");
    };
    EXPECT_TRUE(hasSeparator(200, 0));
    EXPECT_FALSE(hasSeparator(300, 0));
    EXPECT_TRUE(hasSeparator(300, 1));
    EXPECT_TRUE(hasSeparator(200, 2));
    // The column without a group has no line under the top level, while 甲 is closed off by one.
    EXPECT_EQ(PixelAt({50, kRow - 1}), Colour(u"header"));
    EXPECT_EQ(PixelAt({150, kRow - 1}), Colour(u"headerborder"));
}

TEST_F(Painting, ScrolledCellsDoNotShowThroughFrozenOnes)
{
    list->SetFixedColumn(Code);
    list->texts[{0, Code}] = u"";
    list->texts[{0, Name}] = CString(u'█', 8);
    // Name now starts at 60 - 40 = 20, so its solid blocks would show at x = 50 if the frozen
    // Code, left empty for this, did not cover them.
    list->SetHorizontalOffset(40);
    EXPECT_EQ(PixelAt({50, kRow + kRow / 2}), Colour(u"background"));
    EXPECT_NE(PixelAt({70, kRow + kRow / 2}), Colour(u"background"));
    EXPECT_EQ(PixelAt({58, 3}), Colour(u"headerborder"));
}

TEST_F(Painting, ThePictureOfAnEmptyListGoesWithTheFirstRow)
{
    // The odd channels cannot come from LoudTheme, whose channels are all even, so a match proves
    // that the picture was drawn.
    constexpr os::Color kPicture = os::Rgb(1, 3, 5);
    list->SetBackgroundPicture({os::Image({40, 40}, kPicture), false, true});
    const os::Point middle{kListSize.width / 2, (kListSize.height - kRow) / 2 - 10};
    list->count = 0;
    EXPECT_EQ(PixelAt(middle), kPicture);
    list->count = 1;
    EXPECT_EQ(PixelAt(middle), Colour(u"background"));
}

TEST_F(Painting, ATextThatIsCutShowsInFullWhenTheMouseRestsOnIt)
{
    list->texts[{0, Code}] = u"一个放不下的清单编码";
    Grid().Window().MoveMouse(Grid().Spot(0, "编码").point);
    const auto tipShows = [&] {
        // The point lies below row 0, where the tip is expected. If another window or none is
        // there, the cast gives null and the text is not read.
        const os::Window* window = os::Window::FromPoint(list->ClientToScreen({20, 2 * kRow + 12}));
        return dynamic_cast<const os::Tooltip*>(window) && window->GetText() == list->GetItemText(0, Code);
    };
    // The tip does not come at once, hence the wait; a key press must take it away.
    WaitUntil(tipShows);
    Press("Down");
    EXPECT_FALSE(tipShows());
}

// The walks that look for cut captions must tell the truth: a caption is reported cut exactly when the header draws
// it shortened, also beside the sort arrow.
TEST_F(Painting, ACaptionIsReportedCutExactlyWhenTheHeaderShortensIt)
{
    constexpr int kLeft = 40;
    constexpr int kMargins = 12; // on both sides of a caption
    constexpr int kSortArrow = 15;
    const CString caption = u"综合增加系数(%)";
    list->DeleteAllColumns();
    list->AddColumn(u"序号", kLeft);
    list->AddColumn(caption, kListSize.width - kLeft);
    const int textRight = kLeft + list->GetFont().MeasureText(caption).width + kMargins;
    const auto captionPixels = [&](int width) {
        list->SetColumnWidth(1, width);
        const os::Image picture = Picture();
        std::vector<os::Color> pixels;
        // Stops 4 pixels short of textRight to leave out the column's right edge, which moves with
        // the width. Only a change in the caption itself, or something drawn over it, makes two
        // results differ.
        for (int x = kLeft + 1; x < textRight - 4; ++x)
            for (int y = 1; y < kRow - 1; ++y)
                pixels.push_back(picture.GetPixel({x, y}));
        return pixels;
    };
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        if (sorted) {
            list->ShowHeaderSort(true);
            Grid().ClickHeader(caption);
            // Takes the mouse off the header after the click, so that hovering does not affect the
            // pictures.
            Grid().Window().MoveMouse({kLeft / 2, kListSize.height - kRow});
            ASSERT_EQ(list->GetSortColumn(), 1);
        }
        const auto whole = captionPixels(kListSize.width - kLeft);
        // The narrowest width that holds the caption: a text of 100 pixels needs 112, or 127
        // beside the arrow. One pixel less must both change the picture and be reported.
        const int fitting = textRight - kLeft + (sorted ? kSortArrow : 0);
        EXPECT_EQ(captionPixels(fitting), whole);
        EXPECT_THAT(CutCaptions(*list), IsEmpty());
        EXPECT_NE(captionPixels(fitting - 1), whole);
        EXPECT_THAT(CutCaptions(*list), ElementsAre(testing::HasSubstr("综合增加系数(%)")));
    }
}

// A name may end in "…", a number or a short word may not; only what is on show counts.
TEST_F(Painting, ANumberOrAShortWordIsReportedCutWhenTheListShortensIt)
{
    // Clears the default texts of the columns on show. Hidden keeps its own, which must not be
    // reported at zero width.
    for (int row = 0; row < list->count; ++row)
        for (const int column : {Code, Name, Quantity, Unit, Tick, Action, Kind})
            list->texts[{row, column}] = u"";
    list->texts[{0, Name}] = u"一个长得放不下的清单名称";
    list->texts[{1, Code}] = u"一笔性费用";
    list->texts[{2, Quantity}] = u"1234567890.125";
    // As long as the number in row 2, but out of view and therefore not in the expected report.
    list->texts[{99, Quantity}] = u"1234567890.125";
    EXPECT_THAT(CutCells(*list), ElementsAre(testing::HasSubstr("\"一笔性费用\" of the column \"编码\""),
                                             testing::HasSubstr("\"1234567890.125\" of the column \"数量\"")));
    list->SetColumnWidth(Code, 200);
    list->SetColumnWidth(Quantity, 200);
    EXPECT_THAT(CutCells(*list), IsEmpty());
}

TEST_F(Painting, ABandIsReportedCutWhenItsColumnsTogetherAreNarrowerThanItsTitle)
{
    const CString title = u"地形增加系数(%)";
    const int needed = list->GetFont().MeasureText(title).width;
    list->DeleteAllColumns();
    // The widths add up to one pixel less than needed: for 101 they are 50, 50 and 0. Widening the
    // second to 51 makes the title fit.
    for (const int width : {needed / 2, needed - needed / 2 - 1, 0})
        list->AddColumn({.text = u"丘陵", .group = title, .width = width});
    // The same title under another parent is a band of its own and wide enough, so only one report
    // is expected.
    list->AddColumn({.text = u"山地", .group = u"其他|" + title, .width = needed});
    EXPECT_THAT(CutCaptions(*list), ElementsAre(testing::HasSubstr("band \"地形增加系数(%)\" of a list is cut")));
    list->SetColumnWidth(1, needed - needed / 2);
    EXPECT_THAT(CutCaptions(*list), IsEmpty());
}

// After a change of values only the rows that look otherwise are drawn again, and the screen shows what a paint of the
// whole list would.
TEST_F(Painting, AChangeOfValuesDrawsAgainOnlyTheRowsThatItChanged)
{
    list->FollowRowLooks(true);
    const auto textsDrawnAfter = [&](const std::function<void()>& change) {
        change();
        list->InvalidateChangedRows();
        // Read after InvalidateChangedRows, so texts asked for while looking for changes do not
        // count; only those asked for during the repaint do.
        const int asked = list->textsAsked;
        Settle();
        return list->textsAsked - asked;
    };
    const int oneRow = list->GetColumnCount();
    // The first call draws the view although nothing changed; the second, again without a change,
    // must draw nothing.
    EXPECT_GT(textsDrawnAfter([] {}), 5 * oneRow);
    EXPECT_EQ(textsDrawnAfter([] {}), 0);
    const int drawn = textsDrawnAfter([&] { list->texts[{3, Name}] = u"改过"; });
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, oneRow);
    EXPECT_TRUE(Grid().Window().ShowsItsWholePaint());
    // A different row count draws the view again, not just one row.
    EXPECT_GT(textsDrawnAfter([&] { --list->count; }), 5 * oneRow);
    EXPECT_TRUE(Grid().Window().ShowsItsWholePaint());
}

} // namespace
