// What the polygon dialog's OK makes: the polygon through the listed points,
// open or closed, its cubic spline through every point or its Bezier curve
// from the first to the last, picked objects replaced in their colours, and
// the model after the whole protocol ran again.

#include "commands/spline_dialog_objects.h"

#include <gtest/gtest.h>

#include "core/message_catalogue.h"
#include "core/preferences.h"
#include "support/modelling_fixture.h"

namespace kiv::test {
namespace {

// These points share no plane, so neither the open nor the closed polygon through them counts as
// planar or raises the question about a face.
const std::vector<Vector3> Bent{{0, 0, 0}, {4, 0, 1}, {5, 3, -1}, {1, 5, 2}};

class SplineObjectsTest : public HeadlessModelTest {
protected:
    // The dialog state is reached through a global accessor and not held by the fixture, so it is
    // reset for each test, or picked objects and flags of an earlier one would steer the next.
    void SetUp() override {
        HeadlessModelTest::SetUp();
        ResetSplineDialogState();
    }
    // A list is closed when its last point repeats the first.
    static std::vector<Vector3> Closed(std::vector<Vector3> points) {
        points.push_back(points.front());
        return points;
    }
};

TEST_F(SplineObjectsTest, ThePolygonIsOpenOrClosedAsListed) {
    struct Case {
        std::vector<Vector3> points;
        int32_t pointCount, edgeCount;
    };
    // The closed list has five entries, but its polygon has 4 points and 4 edges, as the repeated
    // point is not made twice. That is why both cases are compared with Bent below. The first
    // polygon stays in the model, so the new one is looked for at the tail.
    for (const Case& c : {Case{Bent, 4, 3}, Case{Closed(Bent), 4, 4}}) {
        ResetSplineDialogState();
        const SplineObjectsOutcome made = MakeSplinePolygon(c.points);
        ASSERT_TRUE(made.ok);
        EXPECT_EQ(made.polygon, model().ObjectListTail);
        EXPECT_EQ(made.polygon->pointCount, c.pointCount);
        EXPECT_EQ(made.polygon->edgeCount, c.edgeCount);
        ExpectSamePoints(Bent, PointsOf(*made.polygon));
        EXPECT_FALSE(made.planar);
    }
}

TEST_F(SplineObjectsTest, APlanarPolygonGivesItsPlane) {
    // A closed plane polygon asks whether it gets a face, so the answer must be waiting before the
    // polygon is made.
    headless.queueAnswer(Answer::No);  // no face for the closed one
    const std::vector<Vector3> square{{0, 0, 2}, {3, 0, 2}, {3, 3, 2}, {0, 3, 2}};
    const SplineObjectsOutcome made = MakeSplinePolygon(Closed(square));
    ASSERT_TRUE(made.planar);
    for (const Vector3& p : square)
        EXPECT_NEAR(static_cast<double>(PointPlaneDistance(p, splineDialog().plane)), 0, 1e-12);
    EXPECT_EQ(made.polygon->faceCount, 0);
}

TEST_F(SplineObjectsTest, TheSplinePassesThroughEveryPolygonPoint) {
    for (const bool closed : {false, true}) {
        const std::vector<Vector3> points = closed ? Closed(Bent) : Bent;
        SplineCurveRequest request;
        request.partsPerEdge = 6;
        request.planeCode = 4;
        std::vector<Vector3> samples;
        ASSERT_TRUE(SampleSplineCurve(points, request, samples).ok);
        // Each edge gives 6 samples and the start adds one: 3 * 6 + 1 = 19 for the open list, 4 *
        // 6 + 1 = 25 for the closed one. Polygon point i is therefore sample 6 * i.
        ASSERT_EQ(samples.size(), (points.size() - 1) * 6 + 1);
        for (size_t i = 0; i < points.size(); ++i)
            EXPECT_LT(PointDistance(samples[i * 6], points[i]), 1e-9L) << "point " << i << (closed ? " closed" : "");
        // Between the points the curve leaves the straight edges.
        EXPECT_GT(PointDistance(samples[3], Midpoint(points[0], points[1])), 1e-3L);
    }
}

TEST_F(SplineObjectsTest, TheBezierCurveRunsFromTheFirstToTheLastControlPoint) {
    SplineCurveRequest request;
    request.bezier = true;
    request.partsPerEdge = 5;
    std::vector<Vector3> samples;
    ASSERT_TRUE(SampleSplineCurve(Bent, request, samples).ok);
    // Three edges of 5 parts give 3 * 5 + 1 = 16 samples. Sample 5 is where a spline through the
    // points would meet Bent[1], so the distance checked there tells the two kinds of curve apart.
    ASSERT_EQ(samples.size(), 16u);
    EXPECT_LT(PointDistance(samples.front(), Bent.front()), 1e-12L);
    EXPECT_LT(PointDistance(samples.back(), Bent.back()), 1e-12L);
    EXPECT_GT(PointDistance(samples[5], Bent[1]), 0.5L);  // it does not pass through the inner ones
}

TEST_F(SplineObjectsTest, NoSplineThroughRepeatedPointsGivesItsMessage) {
    SplineCurveRequest request;
    request.planeCode = 4;
    std::vector<Vector3> samples;
    // The second and third points coincide. The failure is told by the number of its message, and
    // no samples are handed back.
    const SplineObjectsOutcome outcome = SampleSplineCurve({{0, 0, 0}, {1, 1, 1}, {1, 1, 1}}, request, samples);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, 240);
    EXPECT_TRUE(samples.empty());
}

TEST_F(SplineObjectsTest, PickedObjectsAreReplacedInTheirColoursAndTheRunKeepsTheNewOnes) {
    const SplineObjectsOutcome first = MakeSplinePolygon(Bent);
    SplineCurveRequest request;
    request.partsPerEdge = 4;
    const SplineObjectsOutcome firstCurve = MakeSplineCurve(Bent, request);
    ASSERT_TRUE(firstCurve.ok);
    EXPECT_EQ(model().ObjectCount, 2);

    // As after a pick for changing: both replaced, in their own colours.
    SplineDialogState& s = splineDialog();
    // Objects named in the dialog state are replaced by the next ones made, so the count stays at
    // 2 instead of growing to 4.
    s.polygon = first.polygon;
    s.curve = firstCurve.curve;
    s.polygonColour = "gruen";
    s.curveColour = "blau";
    // Marks the list as changed, so that the polygon is made anew from it and not kept as it is.
    s.pointListEdited = true;
    std::vector<Vector3> moved = Bent;
    moved[2] = {6, 4, 0};
    const SplineObjectsOutcome polygon = MakeSplinePolygon(moved);
    const SplineObjectsOutcome curve = MakeSplineCurve(moved, request);
    ASSERT_TRUE(polygon.ok && curve.ok);
    EXPECT_EQ(model().ObjectCount, 2);
    EXPECT_EQ(polygon.polygon->colourName, "gruen");
    EXPECT_EQ(curve.curve->colourName, "blau");
    // Again 3 edges of 4 parts and the start point: 3 * 4 + 1 = 13.
    EXPECT_EQ(curve.curve->pointCount, 13);

    // Finishing runs the protocol again and clears the polygon pointer in the state, so the checks
    // below take the objects from the model's list and not from the outcomes above.
    FinishSplineObjects();
    EXPECT_TRUE(s.confirmed);
    EXPECT_EQ(s.polygon, nullptr);
    ASSERT_EQ(model().ObjectCount, 2);
    ExpectSamePoints(moved, PointsOf(*model().ObjectListHead));
    ASSERT_NE(model().MadeObjectsHead, nullptr);
    EXPECT_EQ(model().MadeObjectsHead->object, model().ObjectListTail);
    // Head and tail being the same entry means that only the curve, the last object, is listed as
    // made.
    EXPECT_EQ(model().MadeObjectsHead, model().MadeObjectsTail);
}

TEST_F(SplineObjectsTest, AMovedPolygonIsKeptWhileTheListWasNotEdited) {
    const SplineObjectsOutcome first = MakeSplinePolygon(Bent);
    SplineDialogState& s = splineDialog();
    // A polygon moved in the drawing may differ from the dialog's list. While that list is
    // unedited the existing object wins: the same pointer comes back and no second object appears.
    s.polygonModified = true;
    s.pointListEdited = false;
    EXPECT_EQ(MakeSplinePolygon(Bent).polygon, first.polygon);
    EXPECT_EQ(model().ObjectCount, 1);
}

}  // namespace
}  // namespace kiv::test
