/*
 * Turns open polylines into sampled smooth curves and checks the points, the inherited colour and
 * width, and the refusals. Each curve test builds its source in the headless model and passes it
 * to SplineObjectFromPolyline, which returns null and fills the error text when it makes no
 * object. The last test works on a loose point chain instead, copying coordinates from arrays to
 * the chain and back.
 */
#include <gtest/gtest.h>

#include "kernel/polyline_objects.h"
#include "support/modelling_fixture.h"
#include "support/point_chain.h"

namespace kiv::test {
namespace {

class SplinePolylineTest : public HeadlessModelTest {
protected:
    Objektdaten* Source(const std::vector<Vector3>& points) {
        const Arrays a = ArraysOf(points);
        return CreateOpenPolylineObject("blau", 2, "", a.x, a.y, a.z, nullptr, nullptr);
    }
};

// The three source segments share 30 steps, 10 each, so source point k is found at curve point 10k
// and the curve has 31 points.
TEST_F(SplinePolylineTest, TheSmoothCurvePassesThroughTheSourcePoints) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 2, 0}, {6, 0, 0}, {9, 2, 0}};
    const Objektdaten* source = Source(points);
    std::string error;
    const Objektdaten* curve = SplineObjectFromPolyline(*source, 30, 30, error);
    ASSERT_NE(curve, nullptr) << error;
    EXPECT_EQ(curve->pointCount, 31);
    EXPECT_EQ(curve->edgeCount, 30);
    EXPECT_EQ(curve->colourName, "blau");
    EXPECT_EQ(curve->lineWidth, 2);
    const std::vector<Vector3> out = PointsOf(*curve);
    for (size_t k = 0; k < points.size(); ++k) EXPECT_TRUE(PointsEqual(out[10 * k], points[k])) << k;
}

// With the two counts far apart the curve must still end exactly on the last source point. A first
// count of 0 gives no curve but an error text.
TEST_F(SplinePolylineTest, UnevenSampleCountsStayInsideTheSamples) {
    const Objektdaten* source = Source({{0, 0, 0}, {3, 2, 0}, {6, 0, 0}, {9, 2, 0}});
    std::string error;
    const Objektdaten* curve = SplineObjectFromPolyline(*source, 10, 100, error);
    ASSERT_NE(curve, nullptr) << error;
    EXPECT_TRUE(PointsEqual(curve->lastPoint->position, {9, 2, 0}));
    EXPECT_EQ(SplineObjectFromPolyline(*source, 0, 100, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(SplinePolylineTest, TooShortSegmentsMakeNoObject) {
    const Objektdaten* source = Source({{0, 0, 0}, {0.1L, 0.05L, 0}, {0.2L, 0, 0}});
    // Read after the source is built, so that only an object left behind by the refused curve
    // could change it.
    const int32_t objects = model().ObjectCount;
    std::string error;
    EXPECT_EQ(SplineObjectFromPolyline(*source, 10, 100, error), nullptr);
    EXPECT_EQ(error, "es gibt zu kleine Segmente");
    EXPECT_EQ(model().ObjectCount, objects);
}

TEST_F(SplinePolylineTest, ArraysAndChainsConvertBothWays) {
    const Arrays closed = ArraysOf({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}});
    PointNode* head = nullptr;
    PointNode* tail = nullptr;
    // This routine takes the tail before the head, PolylineToCoordinateArrays the head before the
    // tail. Both are of the same type, so a mix-up compiles.
    CoordinateArraysToPolyline(closed.x, closed.y, closed.z, tail, head);
    ASSERT_EQ(Length(head, tail), 4);
    EXPECT_TRUE(PointsEqual(tail->position, head->position));

    const Arrays moved = ArraysOf({{5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {9, 9, 9}});  // open: all four written
    // Called again on the existing chain: the length stays 4, so the new points replace the old
    // ones.
    CoordinateArraysToPolyline(moved.x, moved.y, moved.z, tail, head);
    EXPECT_EQ(Length(head, tail), 4);
    EXPECT_TRUE(PointsEqual(tail->position, {9, 9, 9}));

    matrix x, y, z;
    // Minus three takes three points and repeats the first, hence x[3] is 5 and not the fourth
    // point's 9.
    PolylineToCoordinateArrays(-3, head, tail, x, y, z);  // closed: the first again at the end
    ASSERT_EQ(x.size(), 4u);
    EXPECT_EQ(x[3], 5);
    PolylineToCoordinateArrays(2, head, tail, x, y, z);
    EXPECT_EQ(x.size(), 2u);
    FreeList(head, tail);
}

}  // namespace
}  // namespace kiv::test
