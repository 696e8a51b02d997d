// Turning a curve round: the new object's point order, closure and kept
// attributes.

#include "kernel/curve_reversal.h"

#include <gtest/gtest.h>

#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"

namespace kiv {
namespace {

// Reverses open and closed polylines, and separately checks how a picked vertex or edge is
// assigned to one half of a curve. Reversal updates the curve pointer it is given, and the result
// has to be the last object while the object count stays the same. The pick test only reads its
// two curves, so one pair serves all its cases.
class CurveReversalTest : public test::HeadlessModelTest {};

TEST_F(CurveReversalTest, OpenCurvesRunBackwardsAndClosedOnesKeepTheirStart) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;  // a closed curve repeats its first point
        std::vector<int> order;       // the new order, 1-based
        bool closed;
    };
    const std::vector<Vector3> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}};
    // A closed curve keeps point 1 and reverses the rest, giving 1, 4, 3, 2; its repeated fifth
    // point is not stored and so is missing from the order.
    for (const Case& c : std::vector<Case>{{"open", {{0, 0, 0}, {1, 0, 2}, {3, 1, 2}}, {3, 2, 1}, false},
                                           {"closed square", square, {1, 4, 3, 2}, true}}) {
        SCOPED_TRACE(c.name);
        const test::Arrays a = test::ArraysOf(c.points);
        Objektdaten* curve = CreatePolylineObject(0, "blau", 3, "", false, nullptr, nullptr, a.x, a.y, a.z);
        ASSERT_TRUE(curve);
        // Set by hand to a value unrelated to the points, so finding it afterwards shows it was
        // carried over and not calculated again.
        curve->insidePoint = {7, 8, 9};
        const int32_t objects = model().ObjectCount;
        ReverseCurveObject(0, curve);
        ASSERT_TRUE(curve);
        EXPECT_EQ(curve, model().ObjectListTail);
        EXPECT_EQ(model().ObjectCount, objects);
        std::vector<Vector3> expected;
        for (const int i : c.order) expected.push_back(c.points[static_cast<size_t>(i - 1)]);
        test::ExpectSamePoints(expected, test::PointsOf(*curve));
        // Equal counts mark a closed curve; an open one has one edge fewer than points.
        EXPECT_EQ(curve->edgeCount == curve->pointCount, c.closed);
        EXPECT_EQ(curve->colourName, "blau");
        EXPECT_EQ(curve->lineWidth, 3);
        EXPECT_TRUE(PointsEqual(curve->insidePoint, {7, 8, 9}));
    }
}

// Which end a pick meant: the edge's place counts before the vertex's.
TEST_F(CurveReversalTest, APickPastTheMiddleOfTheEdgesOrPointsMeantTheEnd) {
    const test::Arrays a = test::ArraysOf({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 2, 1}});
    Objektdaten* curve = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, a.x, a.y, a.z);
    const test::Arrays b = test::ArraysOf({{0, 0, 5}, {1, 0, 5}});
    Objektdaten* segment = CreatePolylineObject(0, "blau", 1, "", false, nullptr, nullptr, b.x, b.y, b.z);
    ASSERT_TRUE(curve && segment);
    ASSERT_EQ(curve->edgeCount, 4);
    // Walks k - 1 steps from the first point. There is no check for the end of the list, so k must
    // lie between 1 and the point count; the edge helper below works the same way.
    auto point = [](const Objektdaten* o, int k) {
        PointNode* p = o->firstPoint;
        while (--k > 0) p = p->next;
        return p;
    };
    auto edge = [](const Objektdaten* o, int k) {
        EdgeNode* e = o->firstEdge;
        while (--k > 0) e = e->next;
        return e;
    };
    struct Case {
        const Objektdaten* object;
        const PointNode* vertex;
        const EdgeNode* edge;
        bool second;
    };
    // Place k of n is in the second half when 2k > n: point 3 of 5 is, edge 2 of 4 is not. The
    // segment's single edge has no half of its own, so there the vertex decides, as it does when
    // the edge belongs to another object. With no pick at all the answer is false.
    const Case cases[] = {
        {curve, point(curve, 2), nullptr, false},
        {curve, point(curve, 3), nullptr, true},  // 3 of 5 points
        {curve, nullptr, edge(curve, 2), false},
        {curve, nullptr, edge(curve, 3), true},
        {curve, point(curve, 5), edge(curve, 1), false},  // the edge decides
        {curve, point(curve, 5), edge(segment, 1), true},  // another object's edge does not
        {segment, point(segment, 2), edge(segment, 1), true},
        {segment, point(segment, 1), edge(segment, 1), false},
        {curve, nullptr, nullptr, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(IsInSecondHalfOfObject(cases[i].object, cases[i].vertex, cases[i].edge), cases[i].second) << i;
}

}  // namespace
}  // namespace kiv
