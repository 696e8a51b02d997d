// Changing a polygon: the moved points and the curve that follows them are
// undone exactly by "No" and outlive a new run of the protocol after "Yes".

#include "commands/polygon_change.h"

#include <gtest/gtest.h>

#include "support/modelling_fixture.h"

namespace kiv::test {
namespace {

// The ends lie apart and the four points share no plane, so the polygon starts open with three
// edges and no question about a face comes up.
const std::vector<Vector3> Bent{{0, 0, 0}, {4, 0, 1}, {5, 3, -1}, {1, 5, 2}};

class PolygonChangeTest : public HeadlessModelTest {
protected:
    // Polygon and curve are looked up in the object list only after FinishSplineObjects, which
    // runs the protocol again, so pointers from the two Make calls are not relied on. The polygon
    // was made first and is therefore number 1. The point lists are copied before any move, as the
    // state that "No" has to bring back.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetSplineDialogState();
        request.bezier = false;
        request.partsPerEdge = 4;
        request.planeCode = 4;
        ASSERT_TRUE(MakeSplinePolygon(Bent).ok);
        ASSERT_TRUE(MakeSplineCurve(Bent, request).ok);
        FinishSplineObjects();
        polygon = At(1, model().ObjectListHead, model().ObjectListTail);
        curve = At(2, model().ObjectListHead, model().ObjectListTail);
        ASSERT_EQ(FindCurveOfPolygon(*polygon).curve, curve);
        polygonBefore = PointsOf(*polygon);
        curveBefore = PointsOf(*curve);
    }
    // Counts from 1 and walks the list at each call, so it still gives the right node after a move
    // has taken a point out.
    PointNode* Point(long i) const { return At(i, polygon->firstPoint, polygon->lastPoint); }
    // Compares the stored counts with the real lengths of the lists, which part if a point or edge
    // is unlinked without its count being lowered.
    static void ExpectCountsTrue(const Objektdaten* o) {
        EXPECT_EQ(o->pointCount, Length(o->firstPoint, o->lastPoint));
        EXPECT_EQ(o->edgeCount, Length(o->firstEdge, o->lastEdge));
    }
    SplineCurveRequest request;
    Objektdaten* polygon = nullptr;
    Objektdaten* curve = nullptr;
    std::vector<Vector3> polygonBefore, curveBefore;
};

TEST_F(PolygonChangeTest, MovingTheLastPointOntoTheFirstClosesPolygonAndCurve) {
    EXPECT_FALSE(MovePolygonPoint(polygon, Point(2), {4, 1, 1}));
    // The result is true only for the move that closes the polygon, and FollowPolygon is then told
    // so by its last argument.
    ASSERT_TRUE(MovePolygonPoint(polygon, Point(4), Bent[0]));
    ASSERT_TRUE(FollowPolygon(polygon, curve, request, true));
    // The last point merges with the first: four points become three, while the three edges stay
    // and the last one now ends at the first point.
    EXPECT_EQ(polygon->pointCount, 3);
    EXPECT_EQ(polygon->edgeCount, 3);
    EXPECT_EQ(polygon->lastEdge->endPoint, polygon->firstPoint);
    EXPECT_EQ(curve->pointCount, curve->edgeCount);
    // Three edges of 4 parts gave 3 * 4 + 1 = 13 curve points. Closed, the last sample is the
    // first point again, so 12 points and 12 edges remain.
    EXPECT_EQ(curve->pointCount, static_cast<int32_t>(curveBefore.size()) - 1);
    ExpectCountsTrue(polygon);
    ExpectCountsTrue(curve);
    EXPECT_EQ(model().PointCount, CountGlobalPoints());
}

TEST_F(PolygonChangeTest, NoRestoresPolygonAndCurvePointForPoint) {
    MovePolygonPoint(polygon, Point(2), {4, 2, 0});
    FollowPolygon(polygon, curve, request, false);
    // This second move takes a point out of the polygon, so the undo must put back a removed node
    // and its edge, not just old coordinates.
    MovePolygonPoint(polygon, Point(4), Bent[0]);  // closes
    FollowPolygon(polygon, curve, request, true);
    DiscardPolygonChanges(polygon, curve);
    ASSERT_NE(polygon, nullptr);
    ASSERT_NE(curve, nullptr);
    ExpectSamePoints(polygonBefore, PointsOf(*polygon));
    ExpectSamePoints(curveBefore, PointsOf(*curve));
    EXPECT_EQ(polygon->edgeCount, 3);
    EXPECT_EQ(curve->edgeCount, static_cast<int32_t>(curveBefore.size()) - 1);
    EXPECT_EQ(model().PointCount, CountGlobalPoints());
}

TEST_F(PolygonChangeTest, YesKeepsTheMovedPointsThroughANewRun) {
    const Vector3 moved{4, 2, 0};
    MovePolygonPoint(polygon, Point(2), moved);
    FollowPolygon(polygon, curve, request, false);
    const std::vector<Vector3> polygonAfter = PointsOf(*polygon);
    const std::vector<Vector3> curveAfter = PointsOf(*curve);
    // The curve still runs through the polygon's points.
    EXPECT_TRUE(PointsEqual(curveAfter[static_cast<size_t>(request.partsPerEdge)], moved));
    // The new run builds the objects from the protocol, so the moves must be written there first.
    // The points to compare with were copied above, because the old objects are not to be used
    // after the run.
    KeepPolygonChanges(polygon, curve);
    ASSERT_TRUE(RerunWholeProtocol());
    ASSERT_EQ(model().ObjectCount, 2);
    // Both now stand at the head of the protocol, the curve first.
    ExpectSamePoints(curveAfter, PointsOf(*model().ObjectListHead));
    ExpectSamePoints(polygonAfter, PointsOf(*model().ObjectListTail));
}

}  // namespace
}  // namespace kiv::test
