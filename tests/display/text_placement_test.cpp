// Where the text objects are written: the zoom rule for their size, their
// style and colour, once per view with primes in the layouts, not at all in
// the American arrangement, and not when hidden with hidden edges removed.

#include "display/text_placement.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "display/drawing_frame.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "regenerate_fixture.h"

namespace kiv {
namespace {

using test::RegenerateTest;

// Keeps the order of the placements, so comparisons with it also fix the order in which texts are
// written.
std::vector<std::string> Texts(const std::vector<TextPlacement>& placements) {
    std::vector<std::string> texts;
    for (const TextPlacement& p : placements) texts.push_back(p.text);
    return texts;
}

// Gives the two protocol lines of a text object, with "at" as three coordinates in one string.
// Label("1,1,1", 1, 0, 1, 0, 12, "Ecke") ends in DEF(1,1,1,1,0,1,0,12,Arial,Ecke).
std::vector<std::string> Label(const std::string& at, int bold, int italic, int underline, int mode, int size,
                               const std::string& text) {
    return {"TEXT blau,1,Projekt", "  DEF(" + at + "," + std::to_string(bold) + "," + std::to_string(italic) + "," +
                                       std::to_string(underline) + "," + std::to_string(mode) + "," +
                                       std::to_string(size) + ",Arial," + text + ")"};
}

class TextPlacementTest : public RegenerateTest {
protected:
    void Build(std::vector<std::string> lines) {
        AppendAndRegenerate(lines);
        ASSERT_EQ(model().ErrorCode, 0) << model().ErrorText;
        // Fitted only after the lines have run; the pixel positions checked later refer to this
        // 400 by 300 device.
        ASSERT_TRUE(FitDrawingToDevice(400, 300));
    }
    // The flag is a pointer to a member of ViewState, so one helper can switch on whichever layout
    // a test names. The scene is run and fitted again because the layout changes the extent of the
    // drawing.
    static void ShowLayout(uint8_t ViewState::*flag) {
        ViewState& v = view();
        v.ViewAxonometric = 0;
        v.*flag = 1;
        RegenerateScene(nullptr);
        ASSERT_TRUE(FitDrawingToDevice(400, 300));
    }
};

TEST(TextSizes, ZoomingOutShrinksTheTextZoomingInDoesNot) {
    EXPECT_EQ(TextPointSize(10, 0.5L), 5);
    EXPECT_EQ(TextPointSize(10, 1), 10);
    EXPECT_EQ(TextPointSize(10, 2), 10);
    EXPECT_EQ(TextPointSize(15, 0.3L), 4);   // 4.5 to even
    EXPECT_EQ(TextPointSize(25, 0.7L), 18);  // 17.5 to even
    // A point is 1/72 inch and an inch is 2540 hundredths of a millimetre, so the height is size *
    // 2540 / 72, rounded.
    EXPECT_EQ(MetafileTextHeight(10), 353);  // 352.78 hundredths of a millimetre
    EXPECT_EQ(MetafileTextHeight(72), 2540);
}

TEST_F(TextPlacementTest, ATextIsWrittenAtItsAnchorsPixelInItsStyleAndColour) {
    std::vector<std::string> lines = {"EW rot,1,Projekt"};
    // The label goes last, which makes the text the tail of the object list; the visibility check
    // below relies on that.
    for (const std::string& line : Label("1,1,1", 1, 0, 1, 0, 12, "Ecke")) lines.push_back(line);
    Build(lines);
    const std::vector<TextPlacement> placements = TextObjectPlacements();
    ASSERT_EQ(placements.size(), 1u);
    const TextPlacement& p = placements[0];
    EXPECT_EQ(p.text, "Ecke");
    EXPECT_EQ(p.fontName, "Arial");
    EXPECT_EQ(p.size, 12);
    // Red is in the low byte of a colour, so blue stands in the high one.
    EXPECT_EQ(p.colour, 0xB70000);  // blau
    EXPECT_TRUE(p.bold);
    EXPECT_FALSE(p.italic);
    EXPECT_TRUE(p.underline);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(SpacePointToPixel({1, 1, 1}, x, y));
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);

    // No rebuild is needed after changing the zoom: the placements are worked out at each call,
    // here 12 * 0.5 = 6.
    view().ZoomFactor = 0.5L;
    EXPECT_EQ(TextObjectPlacements()[0].size, 6);
    model().ObjectListTail->visible = 0;
    EXPECT_TRUE(TextObjectPlacements().empty());
}

// P has mode 1 and appears in each view of the layout; Q has mode 0 and appears only in the single
// axonometric view. The list runs side view, front view, plan, with three, two and one primes.
TEST_F(TextPlacementTest, InTheThreeViewLayoutAViewDependentTextIsWrittenInEveryViewWithItsPrimes) {
    std::vector<std::string> lines = {"EW rot,1,Projekt"};
    for (const std::string& line : Label("1,1,1", 0, 0, 0, 1, 10, "P")) lines.push_back(line);
    for (const std::string& line : Label("0,0,1", 0, 0, 0, 0, 10, "Q")) lines.push_back(line);
    Build(lines);
    EXPECT_EQ(Texts(TextObjectPlacements()), (std::vector<std::string>{"P", "Q"}));
    ShowLayout(&ViewState::ViewPlanFrontSide);
    const Extended longitude = view().ViewLongitude;
    EXPECT_EQ(Texts(TextObjectPlacements()), (std::vector<std::string>{"P\"'", "P\"", "P'"}));
    // Collecting the texts of several views must leave the user's own viewing angle as it was.
    EXPECT_EQ(view().ViewLongitude, longitude);
    // The plan's text sits below the front view's: the plan is shifted down.
    const std::vector<TextPlacement> placements = TextObjectPlacements();
    // Pixel rows run downwards, so a larger y means lower on the screen.
    EXPECT_GT(placements[2].y, placements[1].y);
    EXPECT_LT(placements[0].x, placements[1].x);  // the side view lies to the left

    view().EuropeanArrangement = 0;
    EXPECT_TRUE(TextObjectPlacements().empty());
}

TEST_F(TextPlacementTest, AnAnchorBehindAFaceHidesItsTextOnlyWithHiddenEdgesRemoved) {
    std::vector<std::string> lines = {"EW rot,1,Projekt"};
    for (const std::string& line : Label("0,0,0", 0, 0, 0, 0, 10, "hinten")) lines.push_back(line);
    for (const std::string& line : Label("1,1,1", 0, 0, 0, 0, 10, "vorn")) lines.push_back(line);
    view().HiddenLineMode = 2;
    Build(lines);
    EXPECT_EQ(Texts(TextObjectPlacements()), (std::vector<std::string>{"hinten", "vorn"}));
    // Only the mode changes between the two calls, so the missing text is due to it alone: the
    // anchor at (0,0,0) lies behind the body, the one at (1,1,1) in front.
    view().HiddenLineMode = 3;
    EXPECT_EQ(Texts(TextObjectPlacements()), (std::vector<std::string>{"vorn"}));
}

TEST_F(TextPlacementTest, MetafilePlacementsUseMetafilePointsAndHeights) {
    std::vector<std::string> lines = {"EW rot,1,Projekt"};
    for (const std::string& line : Label("1,1,1", 0, 1, 0, 0, 10, "M")) lines.push_back(line);
    Build(lines);
    view().ZoomFactor = 0.5L;  // no zoom on a metafile
    // The argument is the number of metafile units per image unit.
    const std::vector<TextPlacement> placements = MetafileTextPlacements(100);
    ASSERT_EQ(placements.size(), 1u);
    Vector2 image;
    ProjectPoint({1, 1, 1}, image);
    EXPECT_EQ(placements[0].size, 353);
    EXPECT_TRUE(placements[0].italic);
    EXPECT_EQ(placements[0].x, RoundHalfEven((image.x - view().ImageMinX) * 100));
    // Unlike pixels, metafile rows are measured upwards from the lower edge of the image, so y is
    // not turned over.
    EXPECT_EQ(placements[0].y, RoundHalfEven((image.y - view().ImageMinY) * 100));
}

TEST_F(TextPlacementTest, PrinterPointsRunDownwardsFromTheBaseLine) {
    ViewState& v = view();
    v.ImageMinX = 1;
    v.ImageMinY = 2;
    v.UnitFactor = 10;
    Vector2 q;
    // A positive scale multiplies the distance from the image's corner directly: x = (3 - 1) * 4 +
    // 11 = 19 and y = 1000 - (5 - 2) * 4 - 7 = 981. The 7 is the vertical margin and the 11 the
    // horizontal one.
    ImageToPrinterPoint({3, 5}, 1000, q, 7, 11, 4, {});
    EXPECT_DOUBLE_EQ(static_cast<double>(q.x), 2 * 4 + 11.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(q.y), 1000 - 3 * 4 - 7.0);
    // A drawing scale of 1 mm per drawing millimetre at 20 printer pixels per millimetre.
    ImageToPrinterPoint({3, 5}, 100, q, 7, 11, -0.1f, {20, 20});
    // -0.1f is only near a tenth, which is why these two results get a tolerance.
    EXPECT_NEAR(static_cast<double>(q.x), 20 * (10 * 2 * 10 * 0.1 + 11) / 10, 1e-5);
    EXPECT_NEAR(static_cast<double>(q.y), 20 * (100 - 10 * 3 * 10 * 0.1 - 7) / 10, 1e-5);
}

TEST_F(TextPlacementTest, PagesGetTheTextsOfOneViewInTheEuropeanArrangementOnly) {
    std::vector<std::string> lines = {"EW rot,1,Projekt"};
    for (const std::string& line : Label("1,1,1", 0, 0, 0, 1, 10, "P")) lines.push_back(line);
    Build(lines);
    const std::vector<ImageTextPlacement> printed = PrintedTextPlacements();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].placement.size, 10);  // points, not shrunk with the zoom
    Vector2 anchor;
    ProjectPoint({1, 1, 1}, anchor);
    // Printed texts keep image coordinates; turning them into printer points is a separate step.
    EXPECT_NEAR(static_cast<double>(printed[0].image.x), static_cast<double>(anchor.x), 1e-9);
    view().EuropeanArrangement = 0;
    EXPECT_TRUE(PrintedTextPlacements().empty());
    // Put back first, so that the empty result below is due to the layout and not to the
    // arrangement.
    view().EuropeanArrangement = 1;
    ShowLayout(&ViewState::ViewPlanFrontSide);
    // The screen still has texts in this layout, which shows that it is the printed page that
    // leaves them out.
    EXPECT_FALSE(TextObjectPlacements().empty());
    EXPECT_TRUE(PrintedTextPlacements().empty());
}

}  // namespace
}  // namespace kiv
