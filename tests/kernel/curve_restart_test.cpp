// Letting a closed curve begin at another vertex.

#include "kernel/curve_restart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"

namespace kiv {
namespace {

// Restarts polyline curves at a chosen vertex and checks the point order, the attributes and the
// object count. The curve pointer is handed over for the call to update, so the tests go on with
// that pointer afterwards and compare it with the list's tail or its old value.
class CurveRestartTest : public test::HeadlessModelTest {};

TEST_F(CurveRestartTest, AClosedCurveRunsFromTheChosenVertexRoundToItAgain) {
    std::vector<Vector3> hexagon;
    // The height alternates between 0 and 0.5, so the curve is not planar and neighbouring points
    // differ in z as well.
    for (int k = 0; k < 6; ++k) hexagon.push_back({cosl(k * Pi / 3), sinl(k * Pi / 3), 0.5L * (k % 2)});
    hexagon.push_back(hexagon.front());
    const test::Arrays a = test::ArraysOf(hexagon);
    Objektdaten* curve = CreatePolylineObject(0, "rot", 2, "", false, nullptr, nullptr, a.x, a.y, a.z);
    ASSERT_TRUE(curve);
    // Closed means as many edges as points: the repeated seventh point is not stored, leaving six
    // of each.
    ASSERT_EQ(curve->edgeCount, curve->pointCount);
    // Counted from 1, so this is hexagon[3], the first point expected below.
    const PointNode* fourth = At(4, curve->firstPoint, curve->lastPoint);
    const int32_t objects = model().ObjectCount;
    RestartClosedCurveAt(0, fourth, curve);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve, model().ObjectListTail);
    EXPECT_EQ(model().ObjectCount, objects);
    test::ExpectSamePoints({hexagon[3], hexagon[4], hexagon[5], hexagon[0], hexagon[1], hexagon[2]},
                           test::PointsOf(*curve));
    EXPECT_EQ(curve->edgeCount, curve->pointCount);
    EXPECT_EQ(curve->colourName, "rot");
    EXPECT_EQ(curve->lineWidth, 2);
}

TEST_F(CurveRestartTest, AnOpenCurveOrAForeignVertexLeavesTheCurveAlone) {
    const test::Arrays open = test::ArraysOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    Objektdaten* curve = CreatePolylineObject(0, "rot", 1, "", false, nullptr, nullptr, open.x, open.y, open.z);
    const test::Arrays square = test::ArraysOf({{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}, {0, 0, 2}});
    Objektdaten* closed =
        CreatePolylineObject(0, "rot", 1, "", false, nullptr, nullptr, square.x, square.y, square.z);
    ASSERT_TRUE(curve && closed);
    Objektdaten* before = curve;
    RestartClosedCurveAt(0, curve->lastPoint, curve);
    EXPECT_EQ(curve, before);
    before = closed;
    // The curve is closed this time, but the vertex belongs to the other object.
    RestartClosedCurveAt(0, curve->lastPoint, closed);
    EXPECT_EQ(closed, before);
    EXPECT_EQ(model().ObjectCount, 2);
}

}  // namespace
}  // namespace kiv
