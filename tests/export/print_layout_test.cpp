/*
 * Checks the arithmetic that carries a drawing to paper: naming the sheet, choosing a scale,
 * placing captions, ruler and text lines, and mapping model edges to page pixels. Most tests call
 * plain functions with hand-computed millimetres and pixels and need no model. The last two run on
 * a fixture that builds a cube through the protocol and regenerates the scene, because
 * PageSegments takes only a mapping and draws its lines from that shared model and view state. The
 * preview is checked against the print itself, both being produced by the same function.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/preferences.h"
#include "display/view_state.h"
#include "export/print_layout.h"
#include "export/print_preview.h"
#include "export/printer_page.h"
#include "export/text_print_layout.h"
#include "core/model_state.h"
#include "display/regenerate.h"
#include "display/view_commands.h"
#include "protocol/protocol_append.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"

namespace kiv {
namespace {

using test::AppendProtocolLines;
using test::ModelTest;

TEST(PaperFormat, TheNarrowSideDecidesAndAnOversizedSheetKeepsTheOldText) {
    struct Case {
        int32_t width, height;
        const char* format;
    };
    // The third argument is the text returned when no format matches. A narrow side of 840 still
    // counts as A0, while 841 and 1000 give back "A3" only because it was passed in; 297 x 420 is
    // a real match.
    for (const Case& c : {Case{210, 297, "A4"}, Case{297, 210, "A4"}, Case{148, 210, "A5"}, Case{297, 420, "A3"},
                          Case{420, 594, "A2"}, Case{594, 841, "A1"}, Case{840, 1189, "A0"}, Case{841, 1189, "A3"}, Case{1000, 1400, "A3"}})
        EXPECT_EQ(PaperFormatOf(c.width, c.height, "A3"), c.format) << c.width << " x " << c.height;
}

TEST(PaperFormat, TheOrientationFollowsTheSheetAndTheLanguage) {
    PrinterPageData page;
    // 600 dpi: an A4 sheet of 4961 x 7016 pixels with 5 mm (118 pixels) of margin.
    const PrinterDeviceValues upright{600, 600, 4961, 7016, 200, 287, 118, 118};
    // Millimetres come from pixels and resolution: 4961 * 25.4 / 600 is 210.02, giving 210.
    ASSERT_TRUE(PageDataFromDevice(upright, page));
    EXPECT_EQ(page.PaperWidth, 210);
    EXPECT_EQ(page.PaperHeight, 297);
    EXPECT_EQ(page.PrintAreaWidth, 200);
    // 118 pixels are 4.995 mm, so 5 shows rounding to the nearest millimetre; cutting off would
    // give 4.
    EXPECT_EQ(page.PrintOffsetX, 5);
    EXPECT_NEAR(static_cast<double>(page.PrinterPixelsPerMmX), 600 / 25.4, 1e-9);
    EXPECT_EQ(PaperFormatLine(page, 1), "A4  Hochformat");
    const PrinterDeviceValues turned{600, 600, 7016, 4961, 287, 200, 118, 118};
    ASSERT_TRUE(PageDataFromDevice(turned, page));
    // The format name is the same for both orientations because the narrow side is still 210; only
    // the second word changes. The last argument picks the language, 1 for German and 0 for
    // English.
    EXPECT_EQ(PaperFormatLine(page, 1), "A4  Querformat");
    EXPECT_EQ(PaperFormatLine(page, 0), "A4  oblong format");
}

TEST(PaperFormat, ADeviceWithoutResolutionOrAreaLeavesThePageAsItWas) {
    PrinterPageData page;
    // A marker value: it must survive the failed calls below, which shows that nothing is written
    // before the values are checked.
    page.PrintAreaWidth = 7;
    for (const PrinterDeviceValues& values : {PrinterDeviceValues{0, 600, 4961, 7016, 200, 287, 0, 0},
                                              PrinterDeviceValues{600, 600, 4961, 7016, 0, 287, 0, 0}}) {
        EXPECT_FALSE(PageDataFromDevice(values, page));
        EXPECT_EQ(page.PrintAreaWidth, 7);
        EXPECT_FALSE(page.Read);
    }
}

TEST(PrintScale, TheFitRatioFillsTheSideThatDecides) {
    // 220 x 110 drawing units in cm on a 200 x 287 mm area: the width decides, 1 : 11.
    ASSERT_TRUE(FitRatio(220, 110, 200, 287, 10).has_value());
    // The larger of the two side ratios wins, so that both sides fit: 220 * 10 / 200 is 11,
    // against 110 * 10 / 287, about 3.8.
    EXPECT_FLOAT_EQ(*FitRatio(220, 110, 200, 287, 10), 11.0f);
    // Higher than the area: the height decides.
    EXPECT_FLOAT_EQ(*FitRatio(100, 574, 200, 287, 1), 2.0f);
    // The flag chooses the source of the scale: true takes 1 / 4 from the ratio, false takes the
    // given 0.5. The result is negative either way.
    EXPECT_FLOAT_EQ(PrintPageScale(true, 4, 0.5f), -0.25f);
    EXPECT_FLOAT_EQ(PrintPageScale(false, 4, 0.5f), -0.5f);
}

TEST(PrintScale, AnEmptyDrawingOrAPageWithoutAreaHasNoFitRatio) {
    EXPECT_FALSE(FitRatio(0, 10, 200, 287, 10));
    EXPECT_FALSE(FitRatio(10, 0, 200, 287, 10));
    EXPECT_FALSE(FitRatio(10, 10, 0, 287, 10));
    EXPECT_FALSE(FitRatio(10, 10, 200, 0, 10));
    // The ratio would be 5e298, far beyond what a float can hold, so no value is expected instead
    // of an infinite one.
    EXPECT_FALSE(FitRatio(1e300L, 10, 200, 287, 10));
}

TEST(PrintScale, UnitsScaleListAndPenWidths) {
    // Units are given in millimetres. The 0 stands in for an unknown unit, so a missing value
    // fails the comparison without being dereferenced.
    EXPECT_EQ(DrawingUnitOfText("dm").value_or(0), 100);
    EXPECT_EQ(DrawingUnitOfText("m").value_or(0), 1000);
    EXPECT_FALSE(DrawingUnitOfText("km"));
    EXPECT_EQ(ScaleListItem(750), "1 : 750");
    // Widths 1 to 5 grow by 6 from 2; for the PDF printer each is doubled.
    const std::vector<int32_t> plain{2, 8, 14, 20, 26}, pdf{4, 16, 28, 40, 52};
    const int32_t factor = PenWidthFactor("Adobe PDF", false);
    for (int32_t width = 1; width <= 5; ++width) {
        EXPECT_EQ(PrinterPenWidth(width, PenWidthFactor("Laser", false)), plain[static_cast<size_t>(width - 1)]);
        EXPECT_EQ(PrinterPenWidth(width, factor), pdf[static_cast<size_t>(width - 1)]);
    }
    // A width outside the list does not continue the series but falls back to the thinnest pen, 2.
    EXPECT_EQ(PrinterPenWidth(9, 1), 2);
}

TEST(PageDecoration, TheTopCentreCaptionStandsCentredAndTwelveAndAHalfMillimetresDown) {
    const Extended kx = 10;  // pixels per mm
    const std::optional<PageText> caption = PageCaption("Titel", 1, 200, 287, kx);
    ASSERT_TRUE(caption);
    EXPECT_NEAR(static_cast<double>(caption->anchor.x), 1000, 1e-9);
    EXPECT_NEAR(static_cast<double>(caption->anchor.y), 125, 1e-9);
    EXPECT_NEAR(static_cast<double>(caption->height), 75, 1e-9);
    EXPECT_EQ(caption->align, TextAlign::Centre);
    EXPECT_FALSE(caption->topAnchored);
    const std::optional<PageText> bottomRight = PageCaption("r", 5, 200, 287, kx);
    ASSERT_TRUE(bottomRight);
    // Position 5 keeps 5 mm from the right and bottom edges: (200 - 5) * 10 and (287 - 5) * 10.
    // Empty text, or position 6, gives no caption.
    EXPECT_NEAR(static_cast<double>(bottomRight->anchor.x), 1950, 1e-9);
    EXPECT_NEAR(static_cast<double>(bottomRight->anchor.y), 2820, 1e-9);
    EXPECT_FALSE(PageCaption("", 1, 200, 287, kx));
    EXPECT_FALSE(PageCaption("x", 6, 200, 287, kx));
}

TEST(PageDecoration, TheRulerTicksEveryHalfCentimetreAndNumbersTheCentimetres) {
    const Extended kx = 10;
    const Ruler ruler = CentimetreRuler(20, 30, kx);
    // 20 mm wide: ticks at 0, 5, 10, 15 mm; 30 mm high: at 0 to 25 mm.
    ASSERT_EQ(ruler.ticks.size(), 4u + 6u);
    EXPECT_NEAR(static_cast<double>(ruler.ticks[0].from.y - ruler.ticks[0].to.y), 50, 1e-6);  // 5 mm at 0
    EXPECT_NEAR(static_cast<double>(ruler.ticks[1].from.y - ruler.ticks[1].to.y), 30, 1e-6);  // 3 mm at 5 mm
    std::vector<std::string> numbers;
    for (const PageText& number : ruler.numbers) numbers.push_back(number.text);
    // The horizontal ruler comes first with its single "1", then the vertical one with "1" and
    // "2". Zero is not numbered, and neither is the far end, where no tick stands.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_NEAR(static_cast<double>(ruler.numbers[0].anchor.x), 101, 1e-6);  // 1 cm from the left edge
    EXPECT_NEAR(static_cast<double>(ruler.numbers[0].height), 30, 1e-9);       // 3 mm
}

TEST(TextPrint, LinesStandOneAndAFifthHeightsApartAndBreakWithoutABlankPage) {
    // Letter height and tops are in tenths of a millimetre, the page height in whole ones: 35 is
    // 3.5 mm, and 35 * 1.2 gives the step of 42.
    const std::vector<TextLinePlace> places = TextLinePlaces(3, 35, 287);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].top, 80);
    EXPECT_EQ(places[1].top, 122);  // 4.2 mm further down
    EXPECT_EQ(places[2].top, 164);
    // 30 mm high pages end the lines at 22 mm: four lines, from 8 to 20.6 mm, fill one.
    const std::vector<TextLinePlace> broken = TextLinePlaces(5, 35, 30);
    // The top of a line decides the break: the fourth starts at 20.6 mm and stays, though its
    // letters reach 24.1; a fifth would start at 24.8 and moves on.
    EXPECT_EQ(broken[3].page, 0);
    EXPECT_EQ(broken[4].page, 1);
    EXPECT_EQ(broken[4].top, 80);
    // Exactly one full page: the break comes only with a further line, so no empty page follows.
    EXPECT_EQ(TextLinePlaces(4, 35, 30).back().page, 0);
}

// A cube of edge 10 in the front view, drawn in centimetres.
class PageLinesTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        ChooseParallelView(FrontViewTag);
        Texte* first = AppendProtocolLines({"EW rot,1,Projekt", "  S(10,10,10)"});
        // The pending flag and the first new line must be set before RegenerateScene, which is to
        // read the appended lines as a new object.
        model().ReinterpretPending = 1;
        protocolComposition().NewObjectFirstLine = first;
        RegenerateScene(first);
        // A fatal failure here keeps the test bodies from running on an empty scene.
        ASSERT_EQ(model().ObjectCount, 1) << model().ErrorText;
        view().UnitFactor = 10;
    }
};

TEST_F(PageLinesTest, AtOneToTenInCentimetresTenUnitsPrintTenMillimetresLong) {
    PageMapping mapping;
    mapping.printWidth = 200;
    mapping.printHeight = 287;
    mapping.offsetX = 20;
    // With the flag false the ratio 1 plays no part. Ten units * 10 mm * 1/10 make 10 mm on paper.
    mapping.scale = PrintPageScale(false, 1, 1.0f / 10);
    mapping.resolution = {10, 10};  // pixels per mm
    const std::vector<PageSegment> segments = PageSegments(mapping);
    // Without segments the extremes below would keep their start values and the differences would
    // mean nothing.
    ASSERT_FALSE(segments.empty());
    Extended minX = 1e9L, maxX = -1e9L, minY = 1e9L, maxY = -1e9L;
    for (const PageSegment& s : segments) {
        EXPECT_FALSE(s.hidden);
        for (const Vector2& p : {s.from, s.to}) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    }
    EXPECT_NEAR(static_cast<double>(maxX - minX), 100, 1e-4);  // 10 mm at 10 pixels per mm
    EXPECT_NEAR(static_cast<double>(maxY - minY), 100, 1e-4);
    // The 5 % margin and the offset: the square starts 0.5 mm + 20 mm from the left,
    // and its lower edge 0.5 mm above the bottom edge of the printable area.
    EXPECT_NEAR(static_cast<double>(minX), 205, 1e-4);
    // Page y grows downwards, so the largest y is the lower edge: (287 - 0.5) * 10.
    EXPECT_NEAR(static_cast<double>(maxY), 2865, 1e-4);
}

// The sheet shows the printed page scaled: every line of the page stands at
// the same millimetres on the sheet as on the paper.
TEST_F(PageLinesTest, TheSheetPlacesEveryLineAtTheMillimetresOfThePrint) {
    PageMapping printed;
    printed.printWidth = 190;
    printed.printHeight = 277;
    printed.offsetX = 20;
    printed.offsetY = -5;
    printed.scale = PrintPageScale(false, 1, 0.25f);
    printed.resolution = {600 / 25.4L, 600 / 25.4L};
    // A crooked factor on purpose: positions rounded to whole sheet pixels could be off by about a
    // third of a millimetre and would fail the 1e-9 tolerance.
    const Extended sheetPixelsPerMm = 1.37L;
    const std::vector<PageSegment> paper = PageSegments(printed);
    const std::vector<PageSegment> sheet = PageSegments(PreviewMapping(printed, sheetPixelsPerMm));
    ASSERT_FALSE(paper.empty());
    // Segments are compared by index, so both runs must give the same number in the same order.
    ASSERT_EQ(sheet.size(), paper.size());
    // The x resolution also serves for y below, which holds only because both were set equal
    // above.
    const Extended printerPixelsPerMm = printed.resolution.pixelsPerMmX;
    const auto mm = [](Extended pixels, Extended pixelsPerMm) { return static_cast<double>(pixels / pixelsPerMm); };
    for (size_t i = 0; i < paper.size(); ++i) {
        const Vector2 onPaper[2] = {paper[i].from, paper[i].to}, onSheet[2] = {sheet[i].from, sheet[i].to};
        for (int end = 0; end < 2; ++end) {
            EXPECT_NEAR(mm(onSheet[end].x, sheetPixelsPerMm), mm(onPaper[end].x, printerPixelsPerMm), 1e-9);
            EXPECT_NEAR(mm(onSheet[end].y, sheetPixelsPerMm), mm(onPaper[end].y, printerPixelsPerMm), 1e-9);
        }
    }
}

}  // namespace
}  // namespace kiv
