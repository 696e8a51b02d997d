// Pixels of image and space points through the page and device mappings, the
// views of the associated-view layouts in drawing order, and the primes.

#include "display/view_pixels.h"

#include <gtest/gtest.h>

#include "core/model_state.h"
#include "display/layout_views.h"
#include "display/plot_mapping.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class ViewPixelsTest : public test::ModelTest {
protected:
    // Image units are plot units: no margin, no scale, centimetres.
    void SetUp() override {
        ModelTest::SetUp();
        ViewState& v = view();
        v.ImageMinX = v.ImageMinY = 0;
        v.ScaleCorrection = 1;
        v.UnitFactor = 10;
        v.PrintScale = 0;
        // The canvas is 400 by 300 pixels. The tests below rely on these settings for their pixel
        // numbers, so a change here changes all of them.
        SetPlotWindow(400, 300, 0, 0, 0, 100, 200, 0);
    }
};

TEST_F(ViewPixelsTest, ImagePointsLandOnTheirPixels) {
    struct Case {
        Vector2 image;
        int32_t x, y;
    };
    // The window of 200 by 100 plot units is width-limited: 2 pixels a unit, 50 pixels free above and below.
    for (const Case& c : {Case{{0, 0}, 0, 250}, Case{{200, 100}, 400, 50}, Case{{50.25L, 10}, 100, 230}}) {
        // Starting from -1, which no case expects, shows up an output that was not written.
        int32_t x = -1, y = -1;
        ImagePointToPixel(c.image, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    view().ImageMinX = 10;  // the page starts at the frame's corner
    int32_t x = -1, y = -1;
    ImagePointToPixel({10, 0}, x, y);
    EXPECT_EQ(x, 0);
}

TEST_F(ViewPixelsTest, ShiftedCoordinatesMoveAlongTheirOwnAxisOnly) {
    const Vector2 image{20, 30};
    // The shift is in image units and is added before scaling: (20 + 5) * 2 = 50, and 250 - (30 -
    // 5) * 2 = 200. The F variants keep the fraction that the others lose.
    EXPECT_EQ(ImageXToPixel(image, 5), 50);
    EXPECT_EQ(ImageYToPixel(image, -5), 200);
    EXPECT_DOUBLE_EQ(static_cast<double>(ImageXToPixelF(image, 0.25L)), 40.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(ImageYToPixelF(image, 0.25L)), 189.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(PixelDistance(1, 2, 4, 6)), 5.0);
}

TEST_F(ViewPixelsTest, ASpacePointIsProjectedFirst) {
    view().ViewLongitude = 0;
    view().ViewLatitude = 0;  // front view: x' = y, y' = z
    // The angles take effect only through this call, so it has to follow them.
    SetUpProjection();
    int32_t x = -1, y = -1;
    // The 7 is the depth along the line of sight and drops out; 50 and 25 become 100 and 250 - 50
    // = 200.
    ASSERT_TRUE(SpacePointToPixel({7, 50, 25}, x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(model().ErrorCode, 0);
}

TEST_F(ViewPixelsTest, APointBehindTheEyeHasNoPixel) {
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {0, 0, 0};
    // Principal point and distance place the eye: 10 from the origin along the direction of
    // longitude 0 and latitude 0. The point tested at x = 100 lies beyond it.
    v.PrincipalDistance = 10;
    v.ViewLongitude = 0;
    v.ViewLatitude = 0;
    SetUpProjection();
    int32_t x = -1, y = -1;
    EXPECT_FALSE(SpacePointToPixel({100, 0, 0}, x, y));  // the eye is at (10, 0, 0), looking down x
    EXPECT_EQ(x, -1);
    EXPECT_EQ(model().ErrorCode, 50);
}

TEST(ViewPrimes, PlanFrontAndSideViewMarks) {
    struct Case {
        int32_t view;
        const char* font;
        const char* text;
    };
    // The font name is compared without regard to case. Symbol gets the Unicode prime characters,
    // other fonts the plain apostrophe and quotation mark, and an unknown view number such as 7
    // adds nothing.
    for (const Case& c : {Case{PlanView, "Arial", "P'"}, Case{FrontView, "Arial", "P\""},
                          Case{SideView, "Arial", "P\"'"}, Case{PlanView, "Symbol", "P\u2032"},
                          Case{FrontView, "SYMBOL", "P\u2033"}, Case{SideView, "symbol", "P\u2033\u2032"},
                          Case{7, "Arial", "P"}}) {
        std::string text = "P";
        AppendViewPrimes(c.view, c.font, text);
        EXPECT_EQ(text, c.text) << c.view << " " << c.font;
    }
}

TEST_F(ViewPixelsTest, LayoutsListTheirViewsInDrawingOrder) {
    ViewState& v = view();
    v.PlanViewOffsetY = -3;
    v.SideViewOffsetX = -4;
    EXPECT_TRUE(LayoutViewsInDrawingOrder().empty());
    struct Case {
        uint8_t ViewState::*flag;
        std::vector<int32_t> kinds;
    };
    // The order is not a fixed ranking: the plan comes before the front view in the pair but last
    // among three views.
    for (const Case& c : {Case{&ViewState::ViewPlanFront, {PlanView, FrontView}},
                          Case{&ViewState::ViewFrontSide, {SideView, FrontView}},
                          Case{&ViewState::ViewPlanFrontSide, {SideView, FrontView, PlanView}}}) {
        v.ViewAxonometric = v.ViewPlanFront = v.ViewFrontSide = v.ViewPlanFrontSide = 0;
        v.*c.flag = 1;
        std::vector<int32_t> kinds;
        for (const LayoutView& shown : LayoutViewsInDrawingOrder()) {
            kinds.push_back(shown.kind);
            if (shown.kind == PlanView) {
                EXPECT_EQ(shown.latitude, 90);
                EXPECT_EQ(shown.shift.y, -3);
            }
            if (shown.kind == SideView) {
                EXPECT_EQ(shown.longitude, 90);
                EXPECT_EQ(shown.shift.x, -4);
            }
        }
        EXPECT_EQ(kinds, c.kinds);
    }
    v.DinArrangement = 1;
    // The flags of the last case, all three views, are still set, so the first entry is the side
    // view. DIN 6 looks at it from the opposite side, which turns 90 into -90.
    EXPECT_EQ(LayoutViewsInDrawingOrder().front().longitude, -90);
}

TEST_F(ViewPixelsTest, ImagesInAllViewsAreShiftedAndTheAnglesComeBack) {
    ViewState& v = view();
    v.ViewAxonometric = 0;
    v.ViewPlanFront = 1;
    v.PlanViewOffsetY = -10;
    v.ViewLongitude = 34.3L;
    v.ViewLatitude = 23.2L;
    SetUpProjection();
    const Vector3 direction = v.ViewDirection;
    // An arbitrary error set beforehand: projecting for the other views must neither clear nor
    // replace it.
    model().ErrorCode = 7;
    const std::vector<ViewImages> views = ImagesInAllViews({{1, 2, 3}});
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].kind, PlanView);  // plan: x' = y, y' = -x, moved down
    EXPECT_NEAR(static_cast<double>(views[0].images[0].x), 2, 1e-9);
    // The point (1, 2, 3) has y' = -1 in the plan, and the offset of -10 takes it to -11. The
    // front view is not shifted and keeps y' = 3.
    EXPECT_NEAR(static_cast<double>(views[0].images[0].y), -1 - 10, 1e-9);
    EXPECT_EQ(views[1].kind, FrontView);  // front: x' = y, y' = z
    EXPECT_NEAR(static_cast<double>(views[1].images[0].y), 3, 1e-9);
    EXPECT_EQ(v.ViewLongitude, 34.3L);
    EXPECT_EQ(v.ViewLatitude, 23.2L);
    // Restoring the angles alone is not enough. The direction derived from them must be back as
    // well, or later drawing would still use that of the last view projected.
    EXPECT_EQ(v.ViewDirection.x, direction.x);
    EXPECT_EQ(model().ErrorCode, 7);
}

}  // namespace
}  // namespace kiv
