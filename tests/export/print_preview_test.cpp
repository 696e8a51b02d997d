#include "export/print_preview.h"

#include <gtest/gtest.h>

#include <vector>

#include "export/print_layout.h"

namespace kiv {
namespace {

PrinterPageData A4Upright() {
    PrinterPageData paper;
    paper.PaperWidth = 210, paper.PaperHeight = 297;
    paper.PrintAreaWidth = 190, paper.PrintAreaHeight = 277;
    paper.PrintOffsetX = 10, paper.PrintOffsetY = 10;
    return paper;
}

// The sheet fills the free area's height where the area is wider than the
// paper, else its width; the printable area sits at its offsets in it.
TEST(PreviewSheet, TheSheetHasThePapersProportionsAndFillsTheSideThatDecides) {
    struct Case {
        const char* what;
        PixelRect free;
        PixelRect sheet, printable;
    };
    const Case cases[] = {
        // 297 pixels high: one pixel per mm, centred in the 400 pixels' width.
        {"wider than the paper", {300, 60, 400, 297}, {395, 60, 210, 297}, {405, 70, 190, 277}},
        // 420 pixels wide: two pixels per mm, centred in the 800 pixels' height.
        {"higher than the paper", {300, 60, 420, 800}, {300, 163, 420, 594}, {320, 183, 380, 554}},
    };
    for (const Case& c : cases) {
        const std::optional<PreviewSheet> laid = LayoutPreviewSheet(c.free, A4Upright());
        ASSERT_TRUE(laid) << c.what;
        const auto same = [&c](const PixelRect& a, const PixelRect& b) {
            EXPECT_EQ(a.left, b.left) << c.what;
            EXPECT_EQ(a.top, b.top) << c.what;
            EXPECT_EQ(a.width, b.width) << c.what;
            EXPECT_EQ(a.height, b.height) << c.what;
        };
        same(laid->sheet, c.sheet);
        same(laid->printable, c.printable);
        EXPECT_NEAR(static_cast<double>(laid->pixelsPerMm), c.sheet.width / 210.0, 1e-12) << c.what;
    }
}

TEST(PreviewSheet, ATooSmallAreaOrAnUnknownPaperLaysOutNothing) {
    EXPECT_FALSE(LayoutPreviewSheet({0, 60, 59, 400}, A4Upright()));
    EXPECT_FALSE(LayoutPreviewSheet({0, 60, 400, 59}, A4Upright()));
    EXPECT_TRUE(LayoutPreviewSheet({0, 60, 60, 60}, A4Upright()));
    EXPECT_FALSE(LayoutPreviewSheet({0, 60, 400, 400}, PrinterPageData{}));
}

TEST(PreviewSheet, PenWidthsAndLetterHeights) {
    const int32_t previous = 7;
    const std::vector<int32_t> widths{previous, 1, 2, 2, 2, 3, previous};  // line widths 0 to 6
    for (int32_t width = 0; width <= 6; ++width)
        EXPECT_EQ(PreviewPenWidth(width, previous), widths[static_cast<size_t>(width)]) << width;
    // 10 points on a page 297 pixels high, 96 pixels per inch, paper 297 mm high: 10 * 1.5 * 25.4 / 96.
    EXPECT_EQ(PreviewTextHeight(10, 297, 96, 297), 4);
    EXPECT_EQ(PreviewTextHeight(10, 594, 96, 297), 8);
    EXPECT_EQ(PreviewTextHeight(10, 297, 0, 297), 0);
    EXPECT_NEAR(static_cast<double>(CentimetreRuler(20, 30, 2, PreviewRulerNumberMm).numbers[0].height), 10, 1e-9);
}

}  // namespace
}  // namespace kiv
