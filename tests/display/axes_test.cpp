/*
 * Checks the picture of the coordinate axes that CoordinateAxesGeometry derives from the view
 * state, the model and the preferences: polylines, labels, colour and font size. The expected
 * image points are worked out here: Axonometric projects points in space by its own formula, and
 * ExpectPolyline compares the results with the picture in order, adding a shift for views in a
 * layout. The tests set fields of the shared view state and then ask for a new picture. The
 * projection has to be set up before that, which the fixture does for the default view.
 */
#include "display/axes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model_bounds.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/face_test_objects.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

class AxesTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        SetUpProjection();  // the default axonometry, longitude 34.3 and latitude 23.2
    }
};

// Keeps six decimals: sin 34.3° = 0.56352605 becomes 0.563526. The difference of about 5e-8 is far
// above the 1e-12 allowed below, so unrounded values would fail the comparisons.
Extended Rounded6(Extended x) { return std::nearbyint(x * 1e6L) / 1e6L; }

// The normal axonometry written out: image axes from the rounded sines and cosines.
Vector2 Axonometric(Extended longitude, Extended latitude, const Vector3& p) {
    const Extended sl = Rounded6(sinl(longitude * Pi / 180)), cl = Rounded6(cosl(longitude * Pi / 180));
    const Extended sb = Rounded6(sinl(latitude * Pi / 180)), cb = Rounded6(cosl(latitude * Pi / 180));
    // The layout test uses three special cases: longitude 0 and latitude 0 give (y, z), latitude
    // 90 gives (y, -x), and longitude -90 with latitude 0 gives (x, z).
    return {-sl * p.x + cl * p.y, -cl * sb * p.x - sl * sb * p.y + cb * p.z};
}

// The points are in space, the shift is in the image and is added after projecting. The order of
// the points counts, so a line drawn backwards fails. A wrong number of points ends the comparison
// before anything is indexed.
void ExpectPolyline(const std::vector<Vector2>& actual, Extended longitude, Extended latitude,
                    const std::vector<Vector3>& points, const Vector2& shift = {}) {
    ASSERT_EQ(actual.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 e = Axonometric(longitude, latitude, points[i]);
        EXPECT_NEAR(static_cast<double>(actual[i].x), static_cast<double>(e.x + shift.x), 1e-12) << i;
        EXPECT_NEAR(static_cast<double>(actual[i].y), static_cast<double>(e.y + shift.y), 1e-12) << i;
    }
}

// The origin and the axis ends for a model without objects; a test that adds objects has to write
// out its own ends.
const Vector3 O{0, 0, 0}, X{1.1L, 0, 0}, Y{0, 1.1L, 0}, Z{0, 0, 1.1L};

TEST_F(AxesTest, NothingWithoutAxesOrInThePerspective) {
    EXPECT_TRUE(CoordinateAxesGeometry().lines.empty());
    // The axes are switched on before the perspective, so the second empty picture is due to the
    // perspective and not to the mode.
    view().AxesMode = 1;
    view().ViewPerspective = 1;
    EXPECT_TRUE(CoordinateAxesGeometry().lines.empty());
}

// Without objects the axes are 1.1 long; the arrow sits at the x axis only.
TEST_F(AxesTest, AxesAndArrowInTheDefaultAxonometry) {
    view().AxesMode = 1;
    view().AxesColourIndex = 1;
    const AxesPicture p = CoordinateAxesGeometry();
    ASSERT_EQ(p.lines.size(), 3u);
    ExpectPolyline(p.lines[0], 34.3L, 23.2L, {Z, O, Y});
    ExpectPolyline(p.lines[1], 34.3L, 23.2L, {O, X});
    // The half width b is a fiftieth of the axis length 1.1, and the tip lies the same amount
    // beyond the axis end. One stroke of seven points draws two triangles that share the tip,
    // first in the xz-plane, then in the xy-plane.
    const Extended b = 0.022L;
    const Vector3 tip{1.122L, 0, 0};
    ExpectPolyline(p.lines[2], 34.3L, 23.2L,
                   {tip, {1.1L, 0, b}, {1.1L, 0, -b}, tip, {1.1L, -b, 0}, {1.1L, b, 0}, tip});
    EXPECT_TRUE(p.labels.empty());
    EXPECT_EQ(p.colour, prefs().ColourValues[1]);
}

TEST_F(AxesTest, PlaneOutlineAndLabels) {
    view().AxesMode = 4;
    const AxesPicture p = CoordinateAxesGeometry();
    ASSERT_EQ(p.lines.size(), 3u);
    // The outline is a closed stroke around the outer edges of the three squares in the coordinate
    // planes; their inner edges are the axes themselves.
    ExpectPolyline(p.lines[2], 34.3L, 23.2L,
                   {Z, {0, 1.1L, 1.1L}, Y, {1.1L, 1.1L, 0}, X, {1.1L, 0, 1.1L}, Z});
    ASSERT_EQ(p.labels.size(), 3u);
    const struct {
        const char* text;
        Vector3 end;
        int32_t dx, dy;
    } expected[] = {{"x", X, -8, 1}, {"y", Y, 0, 1}, {"z", Z, -10, -24}};
    // The anchor is the bare projected axis end. The offsets dx and dy are returned beside it and
    // are not added in.
    for (size_t i = 0; i < 3; ++i) {
        const Vector2 anchor = Axonometric(34.3L, 23.2L, expected[i].end);
        EXPECT_EQ(p.labels[i].text, expected[i].text);
        EXPECT_NEAR(static_cast<double>(p.labels[i].anchor.x), static_cast<double>(anchor.x), 1e-12);
        EXPECT_NEAR(static_cast<double>(p.labels[i].anchor.y), static_cast<double>(anchor.y), 1e-12);
        EXPECT_EQ(p.labels[i].dx, expected[i].dx);
        EXPECT_EQ(p.labels[i].dy, expected[i].dy);
    }
    EXPECT_EQ(p.fontSize, 10);
    view().ZoomFactor = 1.25L;  // 12.5 rounds to even
    EXPECT_EQ(CoordinateAxesGeometry().fontSize, 12);
    view().ZoomFactor = 1.5L;
    EXPECT_EQ(CoordinateAxesGeometry().fontSize, 15);
}

// 1.1 times the model's largest coordinates, at least 0.1.
TEST_F(AxesTest, AxisLengthsFollowTheModel) {
    Objektdaten* object = test::NewTestObject();
    test::AddTestPoint(object, {-5, 1, 2});
    test::AddTestPoint(object, {-3, 2, 3});
    UpdateObjectBounds(object);
    view().AxesMode = 1;
    const AxesPicture p = CoordinateAxesGeometry();
    ASSERT_EQ(p.lines.size(), 3u);
    ExpectPolyline(p.lines[0], 34.3L, 23.2L, {{0, 0, 3.3L}, O, {0, 2.2L, 0}});
    // The largest x is -3, and 1.1 times that is below the minimum, so the x axis gets the length
    // 0.1. The largest y and z, 2 and 3, give 2.2 and 3.3.
    ExpectPolyline(p.lines[1], 34.3L, 23.2L, {O, {0.1L, 0, 0}});
}

// Every view of a layout gets its axes, shifted like the view and labelled with its primes.
TEST_F(AxesTest, LayoutViewsCarryTheirShiftsAndPrimes) {
    ViewState& v = view();
    v.ViewAxonometric = 0;
    v.AxesMode = 2;
    v.PlanViewOffsetY = -2;
    v.SideViewOffsetX = 5;
    // An arbitrary value as a marker: building the picture must leave it standing, which the last
    // check confirms.
    model().ErrorCode = 7;

    v.ViewPlanFront = 1;
    AxesPicture p = CoordinateAxesGeometry();
    ASSERT_EQ(p.lines.size(), 4u);
    ExpectPolyline(p.lines[1], 0, 90, {O, X}, {0, -2});
    // Seen along the x axis, both ends fall on (0,0); the line is still returned. In the plan
    // above the same axis runs from (0,-2) to (0,-3.1).
    ExpectPolyline(p.lines[3], 0, 0, {O, X});
    ASSERT_EQ(p.labels.size(), 6u);
    EXPECT_EQ(p.labels[0].text, "x'");
    EXPECT_EQ(p.labels[2].text, "z'");
    EXPECT_EQ(p.labels[2].dx, -16);
    EXPECT_EQ(p.labels[2].dy, -4);
    EXPECT_EQ(p.labels[3].text, "x\"");

    v.ViewPlanFront = 0;
    v.ViewPlanFrontSide = 1;
    v.DinArrangement = 1;
    p = CoordinateAxesGeometry();
    ASSERT_EQ(p.lines.size(), 6u);
    ExpectPolyline(p.lines[1], -90, 0, {O, X}, {5, 0});  // the side view seen from the other side
    ExpectPolyline(p.lines[5], 0, 90, {O, X}, {0, -2});
    ASSERT_EQ(p.labels.size(), 9u);
    EXPECT_EQ(p.labels[0].text, "x\"'");
    EXPECT_EQ(p.labels[3].text, "x\"");
    EXPECT_EQ(p.labels[6].text, "x'");

    // The view, its projection and ErrorCode are as before.
    EXPECT_EQ(v.ViewLongitude, 34.3L);
    EXPECT_EQ(v.ViewLatitude, 23.2L);
    EXPECT_EQ(v.SinLongitude, Rounded6(sinl(34.3L * Pi / 180)));
    EXPECT_EQ(model().ErrorCode, 7);
}

// A central view whose eye lies between the axes and the image shows no axes.
TEST_F(AxesTest, CentralViewWithAnAxisPointBehindTheEyeShowsNothing) {
    ViewState& v = view();
    v.ProjectionType = ProjectionCentral;
    v.KeepCentralSettings = 1;
    v.PrincipalPoint = {-10, 0, 0};
    v.PrincipalDistance = 1;
    // The square is set by hand beside the distance, so the two have to be changed together.
    v.PrincipalDistanceSquared = 1;
    v.ViewLongitude = 0;
    v.ViewLatitude = 0;
    SetUpProjection();
    v.AxesMode = 3;
    const AxesPicture p = CoordinateAxesGeometry();
    // A single axis point that cannot be projected drops the whole picture, and no error stays
    // behind in the model.
    EXPECT_TRUE(p.lines.empty());
    EXPECT_EQ(model().ErrorCode, 0);
}

}  // namespace
}  // namespace kiv
