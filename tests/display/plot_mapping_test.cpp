/*
 * Checks the mapping between plot units and device pixels, forwards and back. SetPlotWindow stores
 * the window and its scale in the shared view state, and the WorldToDevice functions read that
 * state together with the pan offsets. A zoom therefore has to be set and passed through
 * ZoomDevice before the window is set, while a pan takes effect at once. Plot y grows upwards and
 * pixel y downwards, so the expected y values fall as the plot values rise.
 */
#include "display/plot_mapping.h"

#include <gtest/gtest.h>

#include <climits>

#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using PlotMappingTest = test::ModelTest;

struct Pixel {
    int32_t x, y;
};

// The rounded pixel under the window, zoom and pan in force at the moment of the call.
Pixel ToDevice(Extended x, Extended y) { return {WorldToDeviceX(x), WorldToDeviceY(y)}; }

// A 400 x 300 device and the window (0, 100, 200, 0): width-limited, two pixels
// per unit, the window's 100-pixel height centred in the 300 pixels.
TEST_F(PlotMappingTest, WidthLimitedWindowIsCentredVertically) {
    // The smaller of 400 / 200 and 300 / 100 is the scale, 2. The window then fills 200 of the 300
    // pixels in height, leaving 50 above and below: y = 0 lands on 250 and y = 100 on 50.
    SetPlotWindow(400, 300, 0, 0, 0, 100, 200, 0);
    EXPECT_EQ(view().PlotScale, 2);
    const Pixel origin = ToDevice(0, 0);
    const Pixel corner = ToDevice(200, 100);
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 250);
    EXPECT_EQ(corner.x, 400);
    EXPECT_EQ(corner.y, 50);
}

TEST_F(PlotMappingTest, HeightLimitedWindowIsCentredHorizontally) {
    // Here 300 / 200 = 1.5 is the smaller scale. The width takes 150 of 400 pixels, so 125 stay
    // free on each side.
    SetPlotWindow(400, 300, 0, 0, 0, 200, 100, 0);
    EXPECT_EQ(view().PlotScale, 1.5L);
    const Pixel origin = ToDevice(0, 0);
    const Pixel corner = ToDevice(100, 200);
    EXPECT_EQ(origin.x, 125);
    EXPECT_EQ(origin.y, 300);
    EXPECT_EQ(corner.x, 275);
    EXPECT_EQ(corner.y, 0);
}

// Without a window the largest sheet less its margin is fitted: 36 x 26 plot units.
TEST_F(PlotMappingTest, DefaultWindowIsTheSheetLessItsMargin) {
    // Four zeros ask for the default window. 360 / 36 and 260 / 26 both give 10 pixels per unit,
    // so no border is left and the window's corners meet the device's corners.
    SetPlotWindow(360, 260, 0, 0, 0, 0, 0, 0);
    const ViewState& v = view();
    EXPECT_EQ(v.PlotWindow.left, 1);
    EXPECT_EQ(v.PlotWindow.top, 27);
    EXPECT_EQ(v.PlotWindow.right, 37);
    EXPECT_EQ(v.PlotWindow.bottom, 1);
    EXPECT_EQ(ToDevice(1, 27).x, 0);
    EXPECT_EQ(ToDevice(1, 27).y, 0);
    EXPECT_EQ(ToDevice(37, 1).x, 360);
    EXPECT_EQ(ToDevice(37, 1).y, 260);
}

TEST_F(PlotMappingTest, PixelsRoundHalvesToEven) {
    SetPlotWindow(400, 300, 0, 0, 0, 100, 200, 0);
    EXPECT_EQ(WorldToDeviceX(1.25L), 2);  // 2.5
    EXPECT_EQ(WorldToDeviceX(1.75L), 4);  // 3.5
    EXPECT_EQ(WorldToDeviceY(0.25L), 250);  // 250 - 0.5
    EXPECT_EQ(WorldToDeviceY(0.75L), 248);  // 250 - 1.5
    // The F variant returns the position before rounding.
    EXPECT_EQ(WorldToDeviceXF(1.25L), 2.5L);
}

// Zooming scales the drawing about the centre of the drawing area: a plot point
// at pixel p without zoom comes to centre + z (p - centre).
TEST_F(PlotMappingTest, ZoomScalesAboutTheCentreAndPanMoves) {
    struct Case {
        Extended zoom;
        Pixel expected;  // of the plot point (0, 0), which is at (0, 250) without zoom
    };
    const Case cases[] = {{1, {0, 250}}, {2, {-200, 350}}, {0.5L, {100, 200}}, {4, {-600, 550}}};
    for (const Case& c : cases) {
        view().ZoomFactor = c.zoom;
        int32_t w = 0, h = 0;
        // The window is fitted into the enlarged size w by h, not into 400 by 300. At zoom 2 the
        // origin goes to 200 + 2 (0 - 200) = -200 and 150 + 2 (250 - 150) = 350.
        ASSERT_TRUE(ZoomDevice(400, 300, w, h));
        SetPlotWindow(w, h, 0, 0, 0, 100, 200, 0);
        const Pixel centre = ToDevice(100, 50);
        EXPECT_EQ(centre.x, 200) << "zoom " << static_cast<double>(c.zoom);
        EXPECT_EQ(centre.y, 150) << "zoom " << static_cast<double>(c.zoom);
        const Pixel origin = ToDevice(0, 0);
        EXPECT_EQ(origin.x, c.expected.x) << "zoom " << static_cast<double>(c.zoom);
        EXPECT_EQ(origin.y, c.expected.y) << "zoom " << static_cast<double>(c.zoom);

        // Set after the window, without fitting it again: the offsets are whole pixels and are not
        // multiplied by the zoom.
        view().PanOffsetX = 50;
        view().PanOffsetY = -50;
        const Pixel panned = ToDevice(0, 0);
        EXPECT_EQ(panned.x, c.expected.x + 50);
        EXPECT_EQ(panned.y, c.expected.y - 50);
        // And back: the pixel's plot point is the point itself.
        EXPECT_NEAR(static_cast<double>(DeviceToWorldX(panned.x)), 0.0, 1e-12);
        EXPECT_NEAR(static_cast<double>(DeviceToWorldY(panned.y)), 0.0, 1e-12);
        // The way back starts from the unrounded position, because a whole pixel would have lost
        // the fraction of 37.3.
        EXPECT_NEAR(static_cast<double>(DeviceToWorldX(WorldToDeviceXF(37.3L))), 37.3, 1e-12);
        EXPECT_NEAR(static_cast<double>(DeviceToWorldY(WorldToDeviceYF(-8.1L))), -8.1, 1e-12);
        // Clears the pan too, which would otherwise shift the next case's centre.
        ResetZoom();
    }
}

TEST_F(PlotMappingTest, ResetZoomClearsFactorOffsetsAndFlag) {
    // Each field gets a value other than its reset value, so a field left out shows up.
    ViewState& v = view();
    v.ZoomFactor = 2.5L;
    v.ZoomOffsetX = -300;
    v.ZoomOffsetY = -225;
    v.PanOffsetX = 50;
    v.PanOffsetY = -100;
    v.ZoomOrPanActive = 1;
    ResetZoom();
    EXPECT_EQ(v.ZoomFactor, 1);
    EXPECT_EQ(v.ZoomOffsetX, 0);
    EXPECT_EQ(v.ZoomOffsetY, 0);
    EXPECT_EQ(v.PanOffsetX, 0);
    EXPECT_EQ(v.PanOffsetY, 0);
    EXPECT_EQ(v.ZoomOrPanActive, 0);
}

TEST_F(PlotMappingTest, ZoomButtonsShowWhileAStepStaysWithinTheLimits) {
    struct Case {
        Extended zoom;
        bool zoomIn, zoomOut;
    };
    // The cases fit steps of 0.1 between 0.3 and 10: from 9.95 a step would reach 10.05, from 0.35
    // it would reach 0.25. 9.9 may still step to 10 and 0.4 to 0.3, even when the stored value is
    // slightly off.
    const Case cases[] = {{10, false, true}, {0.3L, true, false}, {1, true, true}, {9.95L, false, true},
                          {0.35L, true, false}, {0.5L, true, true},
                          // as the steps leave them, a hair off the decimal value
                          {99 * 0.1L, true, true}, {4 * 0.1L, true, true}};
    for (const Case& c : cases) {
        view().ZoomFactor = c.zoom;
        const ZoomButtons b = UpdateZoomButtons();
        EXPECT_EQ(b.zoomIn, c.zoomIn) << static_cast<double>(c.zoom);
        EXPECT_EQ(b.zoomOut, c.zoomOut) << static_cast<double>(c.zoom);
    }
}

TEST_F(PlotMappingTest, SavedZoomStateComesBack) {
    ViewState& v = view();
    v.ZoomFactor = 1.7L;
    v.ZoomOrPanActive = 1;
    v.PanOffsetX = 3;
    v.PanOffsetY = 4;
    // The four offsets differ from one another, so two of them exchanged on the way would be
    // noticed.
    v.ZoomOffsetX = -5;
    v.ZoomOffsetY = -6;
    SaveZoomState();
    ResetZoom();
    RestoreZoomState();
    EXPECT_EQ(v.ZoomFactor, 1.7L);
    EXPECT_EQ(v.ZoomOrPanActive, 1);
    EXPECT_EQ(v.PanOffsetX, 3);
    EXPECT_EQ(v.PanOffsetY, 4);
    EXPECT_EQ(v.ZoomOffsetX, -5);
    EXPECT_EQ(v.ZoomOffsetY, -6);
}

// Far-off points and oversized zooms stay within 32 bits instead of overflowing.
TEST_F(PlotMappingTest, OverflowIsHeldAtThe32BitRange) {
    SetPlotWindow(400, 300, 0, 0, 0, 100, 200, 0);
    // The limit has to hold for the sum with the pan: 1000 added after limiting would wrap at the
    // upper end and miss INT32_MIN at the lower one.
    view().PanOffsetX = 1000;
    EXPECT_EQ(WorldToDeviceX(1e30L), INT32_MAX);
    EXPECT_EQ(WorldToDeviceX(-1e30L), INT32_MIN);
    EXPECT_EQ(WorldToDeviceY(1e30L), INT32_MIN);
    view().ZoomFactor = 10;
    view().ZoomOffsetX = 7;
    int32_t w = 0, h = 0;
    // Ten times INT32_MAX does not fit, so the call fails and leaves the earlier offset of 7 in
    // place.
    EXPECT_FALSE(ZoomDevice(INT32_MAX, 300, w, h));
    EXPECT_EQ(view().ZoomOffsetX, 7);
}

}  // namespace
}  // namespace kiv
