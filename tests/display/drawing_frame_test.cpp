/*
 * Follows a drawing from its kept image bounds to pixels and back. Keep stores the bounds,
 * PrepareDrawingFrame derives the frame, the scale correction and a message from them, and
 * FitDrawingToDevice then fits the result to a device area before points are mapped. These steps
 * share the global view state, so a test that maps to pixels needs them in this order. Other tests
 * set the view fields directly or check the line widths of the model's objects.
 */
#include "display/drawing_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/preferences.h"
#include "display/face_test_objects.h"
#include "display/plot_mapping.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// Gives the tests short ways to set the kept bounds and prepare the frame from them.
class DrawingFrameTest : public test::ModelTest {
protected:
    static void Keep(Extended minX, Extended maxX, Extended minY, Extended maxY) {
        ViewState& v = view();
        v.KeptImageMinX = minX;
        v.KeptImageMaxX = maxX;
        v.KeptImageMinY = minY;
        v.KeptImageMaxY = maxY;
    }
    static std::string Prepare() {
        // Starts with a text so that an empty result shows the message was really cleared, not
        // merely left alone.
        std::string message = "stale";
        PrepareDrawingFrame(message);
        return message;
    }
};

// A device position rounded to whole pixels.
struct Pixel {
    int32_t x, y;
};

// Takes a point through both mappings, image to page and page to device. It relies on the frame
// and the device fit that are current in the view state.
Pixel PixelOf(Extended x, Extended y) {
    Vector2 page;
    ImageToPagePoint({x, y}, page);
    return {WorldToDeviceX(page.x), WorldToDeviceY(page.y)};
}

// Runs the two mappings backwards, device to page and page to image, and takes fractional pixels
// too.
Vector2 ImageOf(Extended px, Extended py) {
    Vector2 image;
    PageToImagePoint({DeviceToWorldX(px), DeviceToWorldY(py)}, image);
    return image;
}

// A drawing whose images all coincide: the frame stays without size, the scale
// correction is 1 and nothing divides by zero, with and without a print scale.
TEST_F(DrawingFrameTest, DrawingOfOnePointHasAFrameWithoutSize) {
    for (const Extended printScale : {0.0L, 50.0L}) {
        view().PrintScale = printScale;
        // Set to something other than 1, so the check below proves that preparing the frame resets
        // it.
        view().ScaleCorrection = 0.3L;
        Keep(5, 5, 5, 5);
        EXPECT_EQ(Prepare(), "");
        const ViewState& v = view();
        EXPECT_EQ(v.ImageWidth, 0);
        EXPECT_EQ(v.ImageHeight, 0);
        EXPECT_EQ(v.ImageMinX, 5);
        EXPECT_EQ(v.ImageMaxY, 5);
        EXPECT_EQ(v.ScaleCorrection, 1);
        ASSERT_TRUE(FitDrawingToDevice(400, 300));
        // A frame without width or height is where a scale could become infinite or not a number.
        EXPECT_TRUE(std::isfinite(WorldToDeviceXF(0)));
        EXPECT_TRUE(std::isfinite(WorldToDeviceYF(0)));
    }
}

TEST_F(DrawingFrameTest, StraightLineGetsATenthOfItsLengthAsHeight) {
    Keep(0, 10, 0, 0);
    Prepare();
    const ViewState& v = view();
    // A twentieth of the length is added at each end: 0 to 10 becomes -0.5 to 10.5, which is 11
    // wide. The height is a tenth of that, 1.1.
    EXPECT_NEAR(static_cast<double>(v.ImageWidth), 11, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.ImageHeight), 1.1, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.ImageMinX), -0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(v.ImageMaxX), 10.5, 1e-15);
    // The vertical bounds stay at 0 although the height is 1.1, so here the height is not the
    // difference of the bounds.
    EXPECT_EQ(v.ImageMinY, 0);
    EXPECT_EQ(v.ImageMaxY, 0);
}

// 380 x 280 mm print area, drawing unit cm (UnitFactor 10).
TEST_F(DrawingFrameTest, PrintScaleIsKeptWhenItFitsAndReducedOtherwise) {
    struct Case {
        const char* name;
        Extended maxX, maxY, printScale, offsetX;
        int language;
        Extended correction;
        const char* message;
    };
    // For the wide drawing 10000 cm grow to 11000 with the margins, or 2200 mm at 1:50, so the
    // correction is 380 / 2200. An offset of 2 cm leaves 360 mm. Without a print scale the 110 cm
    // frame, 1100 mm, is simply fitted to 380 and no message appears.
    const Case cases[] = {
        {"1:50 fits", 100, 50, 50, 0, 1, 1, ""},
        {"1:50 too wide", 10000, 1000, 50, 0, 1, 380.0L / 2200, "MASSTAB angepasst !"},
        {"1:50 too wide, English", 10000, 1000, 50, 0, 0, 380.0L / 2200, "MEASURE adjusted !"},
        {"1:50 too wide, offset 2 cm", 10000, 1000, 50, 2, 0, 360.0L / 2200, "MEASURE adjusted !"},
        {"no print scale", 100, 50, 0, 0, 1, 380.0L / 1100, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh view, so scale and offset of the case before do not carry
        // over.
        InitialiseViewState();
        prefs().CurrentLanguage = c.language;
        view().PrintScale = c.printScale;
        view().PrintOffsetX = c.offsetX;
        Keep(0, c.maxX, 0, c.maxY);
        EXPECT_EQ(Prepare(), c.message) << c.name;
        EXPECT_NEAR(static_cast<double>(view().ScaleCorrection), static_cast<double>(c.correction), 1e-15) << c.name;
    }
}

TEST_F(DrawingFrameTest, PrintAreaIsCappedAtTenTimesThePaper) {
    view().PrintAreaWidth = 1000;
    view().PrintAreaHeight = 100;
    Keep(0, 1, 0, 1);
    Prepare();
    // The width of 1000 is cut to 380, while the height of 100 lies below its limit and stays.
    EXPECT_EQ(view().PrintAreaWidth, 380);
    EXPECT_EQ(view().PrintAreaHeight, 100);
}

TEST_F(DrawingFrameTest, PagePointsScaleFromTheFrameCorner) {
    ViewState& v = view();
    v.ImageMinX = -5;
    v.ImageMinY = 2;
    v.ScaleCorrection = 0.5L;
    v.UnitFactor = 100;
    v.PrintScale = 20;
    Vector2 page;
    ImageToPagePoint({15, 6}, page);
    // The distance from the frame corner is 15 - (-5) = 20; times 0.5 and 100, divided by the
    // print scale 20 and by 10, this gives 5. The same steps turn the vertical distance 4 into 1.
    EXPECT_NEAR(static_cast<double>(page.x), 20 * 0.5 * 100 / 20.0 / 10, 1e-15);
    EXPECT_NEAR(static_cast<double>(page.y), 4 * 0.5 * 100 / 20.0 / 10, 1e-15);
    Vector2 image;
    PageToImagePoint(page, image);
    EXPECT_NEAR(static_cast<double>(image.x), 15, 1e-15);
    EXPECT_NEAR(static_cast<double>(image.y), 6, 1e-15);
    ImageToMetafilePoint({15, 6}, image, 2.0f);
    // The metafile point is the distance from the frame corner times the given factor, 20 * 2 and
    // 4 * 2; scale correction and print scale play no part.
    EXPECT_EQ(image.x, 40);
    EXPECT_EQ(image.y, 8);
}

// The whole chain, image point to pixel: the drawing (0, 0)..(100, 50) has the
// frame (-5, -2.5)..(105, 52.5), which fills the width of a 400 x 300 area and
// is centred vertically. Zoom keeps the centre, pan moves by its pixels, and
// each pixel leads back to its image point.
TEST_F(DrawingFrameTest, ImagePointsMapToPixelsWithZoomAndPanAndBack) {
    Keep(0, 100, 0, 50);
    Prepare();
    struct Case {
        Extended zoom;
        int32_t panX, panY;
        Pixel corner;  // of the image point (-5, -2.5)
    };
    // At zoom 1 the frame of 110 x 55 fills 400 x 200 pixels, leaving 50 above and below, so the
    // corner is at (0, 250). Zoom 2 doubles its distance from the centre (200, 150), giving (-200,
    // 350), and a pan of (50, -50) moves that to (-150, 300).
    const Case cases[] = {{1, 0, 0, {0, 250}},     {2, 0, 0, {-200, 350}}, {0.5L, 0, 0, {100, 200}},
                          {2, 50, -50, {-150, 300}}, {1, -50, 50, {-50, 300}}};
    for (const Case& c : cases) {
        ResetZoom();
        view().ZoomFactor = c.zoom;
        view().PanOffsetX = c.panX;
        view().PanOffsetY = c.panY;
        ASSERT_TRUE(FitDrawingToDevice(400, 300));
        const Pixel centre = PixelOf(50, 25);
        EXPECT_EQ(centre.x, 200 + c.panX);
        EXPECT_EQ(centre.y, 150 + c.panY);
        const Pixel corner = PixelOf(-5, -2.5L);
        EXPECT_EQ(corner.x, c.corner.x) << static_cast<double>(c.zoom);
        EXPECT_EQ(corner.y, c.corner.y) << static_cast<double>(c.zoom);
        // The corner falls on a whole pixel, so rounding loses nothing and the way back is exact
        // up to the tolerance.
        const Vector2 back = ImageOf(corner.x, corner.y);
        EXPECT_NEAR(static_cast<double>(back.x), -5, 1e-12);
        EXPECT_NEAR(static_cast<double>(back.y), -2.5, 1e-12);
        Vector2 page;
        ImageToPagePoint({37.3L, 12.1L}, page);
        // An arbitrary point needs the unrounded device position, as whole pixels would lose the
        // fraction.
        const Vector2 exact = ImageOf(WorldToDeviceXF(page.x), WorldToDeviceYF(page.y));
        EXPECT_NEAR(static_cast<double>(exact.x), 37.3, 1e-12);
        EXPECT_NEAR(static_cast<double>(exact.y), 12.1, 1e-12);
    }
}

// An animation that keeps its scale keeps the plot window of the first frame.
TEST_F(DrawingFrameTest, AnimationWithKeptScaleKeepsThePlotWindow) {
    Keep(0, 100, 0, 50);
    Prepare();
    ASSERT_TRUE(FitDrawingToDevice(400, 300));
    const Pixel before = PixelOf(50, 25);
    model().AnimationRunning = 1;
    view().KeepAnimationScale = 1;
    // A new fit to twice the area would move the centre from (200, 150) to (400, 300); with the
    // scale kept it must stay.
    ASSERT_TRUE(FitDrawingToDevice(800, 600));
    const Pixel after = PixelOf(50, 25);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
}

TEST_F(DrawingFrameTest, ThickLinesOfVisibleObjectsOnly) {
    EXPECT_FALSE(AnyThickLines());
    Objektdaten* thin = test::NewTestObject();
    Objektdaten* thick = test::NewTestObject();
    thick->lineWidth = 3;
    EXPECT_TRUE(AnyThickLines());
    thick->visible = 0;
    EXPECT_FALSE(AnyThickLines());
    thick->visible = 1;
    // An object with text data does not count, however wide its lines.
    thick->textData = NewNode<textobjekt>();
    EXPECT_FALSE(AnyThickLines());
    // Width 2 already counts as thick, and one such object is enough.
    thin->lineWidth = 2;
    EXPECT_TRUE(AnyThickLines());
}

}  // namespace
}  // namespace kiv
