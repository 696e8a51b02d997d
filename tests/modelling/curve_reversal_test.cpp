// Turning a curve round: the new object's point order, closure and kept
// attributes.

#include "modelling/curve_reversal.h"

#include <gtest/gtest.h>

#include "modelling/modelling_fixture.h"
#include "modelling/polyline_objects.h"

namespace kiv {
namespace {

// Builds an open and a closed polyline, reverses each with ReverseCurveObject and compares the
// result with a point order written out by hand. Afterwards the curve pointer must name the last
// object of the list while the object count is unchanged, so the reversed curve takes the old
// one's place. Colour, line width and inside point must carry over.
class CurveReversalTest : public test::HeadlessModelTest {};

TEST_F(CurveReversalTest, OpenCurvesRunBackwardsAndClosedOnesKeepTheirStart) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;  // a closed curve repeats its first point
        std::vector<int> order;       // the new order, 1-based
        bool closed;
    };
    const std::vector<Vector3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    for (const Case& c : std::vector<Case>{{"open", {{0, 0, 0}, {1, 0, 2}, {3, 1, 2}}, {3, 2, 1}, false},
                                           {"closed square", square, {1, 4, 3, 2}, true}}) {
        SCOPED_TRACE(c.name);
        const test::Arrays a = test::ArraysOf(c.points);
        Objektdaten* curve = CreatePolylineObject(0, "blau", 3, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(curve);
        curve->insidePoint = {7, 8, 9};
        const int32_t objects = model().ObjectCount;
        ReverseCurveObject(0, curve);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve, model().ObjectListTail);
        EXPECT_EQ(model().ObjectCount, objects);
        std::vector<Vector3> expected;
        // The order counts from 1, hence the subtraction. For the square, 1, 4, 3, 2 gives
        // (0,0,0), (0,1,0), (1,1,0), (1,0,0), and the repeated fifth point is not expected as a
        // point of its own.
        for (const int i : c.order) expected.push_back(c.points[static_cast<size_t>(i - 1)]);
        test::ExpectSamePoints(expected, test::PointsOf(*curve));
        // A closed curve has as many edges as points, 4 and 4 for the square, whereas the open one
        // has 2 edges for 3 points.
        EXPECT_EQ(curve->edgeCount == curve->pointCount, c.closed);
        EXPECT_EQ(curve->colourName, "blau");
        EXPECT_EQ(curve->lineWidth, 3);
        EXPECT_TRUE(PointsEqual(curve->insidePoint, {7, 8, 9}));
    }
}

}  // namespace
}  // namespace kiv
