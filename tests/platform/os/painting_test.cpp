/*
 * Paints into in-memory images and reads the pixels back, so the checks rest on what was really
 * drawn. InkOf() reduces a drawing to its bounding rectangle, which the line, frame, clip and text
 * checks compare with the expected one. Line breaking is checked on strings, and image files by
 * saving and loading them again.
 */
#include "platform/foundation/files.h"
#include "platform/os/device_context.h"
#include "support/temporary_folder.h"
#include "support/ui_driver.h"

#include <gmock/gmock.h>

namespace {

using os::TextFormat;
using testing::ElementsAre;
using Painting = UiTest;

constexpr os::Color kRed = os::Rgb(255, 0, 0);

// The smallest rectangle around all that the painter draws on white.
os::Rect InkOf(const std::function<void(os::DeviceContext&)>& paint)
{
    constexpr int kSide = 120;
    os::Image image({kSide, kSide}, os::kWhite);
    {
        os::DeviceContext dc(image);
        paint(dc);
    }
    // Starts inside out so that the first inked pixel sets every edge. Right and bottom lie one
    // past the ink: a lone pixel at (10, 5) gives {10, 5, 11, 6}.
    os::Rect ink{kSide, kSide, 0, 0};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (image.GetPixel({x, y}) != os::kWhite)
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    return ink;
}

TEST_F(Painting, LinesLeaveOutTheirEndAndFramesStayInside)
{
    EXPECT_EQ(InkOf([](auto& dc) { dc.DrawLine({10, 5}, {20, 5}, {kRed}); }), (os::Rect{10, 5, 20, 6}));
    // Drawn upwards, the line paints its start row 20 but not its end row 10, which leaves rows 11
    // to 20.
    EXPECT_EQ(InkOf([](auto& dc) { dc.DrawLine({5, 20}, {5, 10}, {kRed}); }), (os::Rect{5, 11, 6, 21}));
    EXPECT_EQ(InkOf([](auto& dc) { dc.FrameRect({3, 4, 30, 40}, {kRed, 2}); }), (os::Rect{3, 4, 30, 40}));
    // The fill spans 0 to 60 in the image, but the clip, set after the origin moved, leaves only
    // 10 to 15.
    EXPECT_EQ(InkOf([](os::DeviceContext& dc) {
                  const os::DeviceContext::SavedState saved(dc);
                  dc.MoveOrigin({10, 10});
                  dc.IntersectClip({0, 0, 5, 5});
                  dc.FillRect({-10, -10, 50, 50}, kRed);
              }),
              (os::Rect{10, 10, 15, 15}));
}

TEST_F(Painting, TextIsAlignedAndNeverLeavesItsRectangle)
{
    constexpr os::Rect kCell{20, 20, 100, 50};
    const auto ink = [&](const CString& text, TextFormat format) {
        return InkOf([&](auto& dc) { dc.DrawText(text, kCell, format); });
    };
    EXPECT_NEAR(ink("混凝土", TextFormat::Left).Width(), os::Font().GetTextWidth("混凝土"), 3);
    EXPECT_NEAR(ink("12.5", TextFormat::Right).right, kCell.right, 2);
    EXPECT_NEAR(ink("田", TextFormat::Center | TextFormat::VCenter).Center().y, kCell.Center().y, 2);
    for (const char* text : {"现浇钢筋混凝土独立基础现浇钢筋混凝土独立基础", "e\u0301 𠀀 WWWWWWWWWWWWWWWWWWWW"}) {
        for (const TextFormat format : {TextFormat::SingleLine | TextFormat::Right, TextFormat::WordBreak,
                                        TextFormat::SingleLine | TextFormat::EndEllipsis}) {
            const os::Rect drawn = ink(text, format);
            // Drawing nothing would also stay inside the cell, so some ink is required first.
            EXPECT_FALSE(drawn.IsEmpty());
            EXPECT_EQ(drawn.Intersected(kCell), drawn);
        }
    }
}

TEST_F(Painting, LinesBreakBetweenWordsAndNotBeforePunctuation)
{
    const os::Font font;
    const auto lines = [&](const CString& text, const CString& widest) {
        const auto views = font.BreakLines(text, TextFormat::WordBreak, font.GetTextWidth(widest));
        return std::vector<CString>(views.begin(), views.end());
    };
    // Three characters fit, but the comma would then open the second line, so 方 moves down with
    // it.
    EXPECT_THAT(lines("挖土方，回填", "三个字"), ElementsAre("挖土", "方，回", "填"));
    // The \r\n is one break and the \n after it gives the empty line; the nine digits offer no
    // break and are cut after seven.
    EXPECT_THAT(lines("one two\r\n\n111111111", "1111111"), ElementsAre("one two", "", "1111111", "11"));
    // A line takes one character even when none fits, and a surrogate pair is not split.
    EXPECT_THAT(lines("宽𠀀", "i"), ElementsAre("宽", "𠀀"));
}

TEST_F(Painting, ABitmapSurvivesItsFileAndABadFileGivesNoImage)
{
    const TemporaryFolder folder;
    for (const char* name : {"RGB(255, 0, 0).bmp", "红.png"}) {
        ASSERT_TRUE(os::Image({16, 16}, kRed).Save(folder.Path(name)));
        EXPECT_EQ(os::Image::Load(folder.Path(name).Replaced(u"/", u"\\")).GetPixel({15, 15}), kRed);
    }
    EXPECT_FALSE(os::Image({1, 1}, kRed).Save(folder.Path("RGB(255, 0, 0).bmp/a.png")));
    // Each name is loaded twice: with no file there, then with bytes that begin like a bitmap but
    // hold no picture.
    for (const char* name : {"bad.svg", "bad.bmp"}) {
        EXPECT_TRUE(os::Image::Load(folder.Path(name)).IsNull());
        trelvo::commkit::CFileToolkit::WriteFile(folder.Path(name), "BM<svg");
        EXPECT_TRUE(os::Image::Load(folder.Path(name)).IsNull());
    }
}

} // namespace
