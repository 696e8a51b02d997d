// The circle commands run by scripted clicks in the front view (y, z):
// circles against their analytic centres and radii, passing and touching
// points as exact vertices, the touching points marked, and undo.

#include "commands/circle_constructions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/circle_commands.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// The tests build a small scene, script the clicks, run one circle command and sort the new
// objects into circles and touching-point markers. Centres and radii are then compared with values
// worked out by hand in the y, z plane. Run must come before Collect, because it notes how many
// objects the scene had, and Collect treats those behind that count as new. The saved protocol
// text is what undo has to bring back.
struct Circle {
    Vector3 centre;
    Extended radius;
    const Objektdaten* object;
};

class CircleConstructionsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // The scene's object count and protocol are noted after building and before the command, so
    // both describe the state without circles. The clicks are scripted in advance, in the order in
    // which the command asks for them. The mode has to be set because one command routine serves
    // several constructions.
    void Run(const std::vector<std::string>& lines, int32_t mode, const std::vector<Vector3>& clicks,
             void (*command)()) {
        Build(lines);
        sceneObjects = model().ObjectCount;
        scene = ProtocolTexts();
        circleCommands().CircleConstructionMode = mode;
        for (const Vector3& p : clicks) ClickAt(p);
        command();
    }
    // The circles made, by radius; the markers made.
    void Collect() {
        int32_t index = 0;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
            // Relies on new objects being appended behind those of the scene; an object inserted
            // further forward would be missed.
            if (index++ < sceneObjects) continue;
            // Whatever does not start with PUNKT counts as a circle, even an object without a
            // header line. Its radius is the distance from the inside point to the first vertex.
            const std::string header = object->firstLine ? object->firstLine->line : "";
            if (header.starts_with("PUNKT")) markers.push_back(object->insidePoint);
            else
                circles.push_back({object->insidePoint, PointDistance(object->insidePoint, object->firstPoint->position),
                                   object});
        }
        // Sorting by radius lets the tests index the circles without depending on the order in
        // which the command makes them.
        std::sort(circles.begin(), circles.end(), [](const Circle& a, const Circle& b) { return a.radius < b.radius; });
    }
    // Tests the stored vertices only: a point on a chord between two vertices does not count.
    static bool IsVertex(const Objektdaten* curve, const Vector3& p) {
        for (const PointNode* q : Walk(curve->firstPoint, curve->lastPoint))
            if (PointDistance(q->position, p) < 1e-9L) return true;
        return false;
    }
    bool Marked(const Vector3& p) const {
        return std::any_of(markers.begin(), markers.end(), [&](const Vector3& m) { return PointDistance(m, p) < 1e-6L; });
    }
    int32_t sceneObjects = 0;
    std::vector<std::string> scene;
    std::vector<Circle> circles;
    std::vector<Vector3> markers;
};

// The triangle (0,0), (4,0), (0,3) in y, z.
const std::vector<std::string> Triangle = {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt",
                                           "  DEF(0,4,0,0,0,3)", "STRECKE rot,1,Projekt", "  DEF(0,0,3,0,0,0)"};

TEST_F(CircleConstructionsTest, ThroughThreePointsStartsAtTheFirstWithTheOthersAsVertices) {
    Run({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt", "  DEF(0,4,0,0,1,3)"},
        ThreePoints, {{0, 0, 0}, {0, 4, 0}, {0, 1, 3}}, CmdCircleThroughPoints);
    Collect();
    ASSERT_EQ(circles.size(), 1u);
    // The centre (2,1) is at distance sqrt(5) from (0,0), (4,0) and (1,3) alike.
    EXPECT_NEAR(PointDistance(circles[0].centre, {0, 2, 1}), 0, 1e-9L);
    EXPECT_NEAR(circles[0].radius, sqrtl(5), 1e-9L);
    EXPECT_NEAR(PointDistance(circles[0].object->firstPoint->position, {0, 0, 0}), 0, 1e-9L);
    // Seen from the centre, (0,4,0) lies about 126.9° from the start, between two steps of 9°, so
    // it comes as an extra vertex to the 40.
    EXPECT_TRUE(IsVertex(circles[0].object, {0, 4, 0}));
    EXPECT_TRUE(IsVertex(circles[0].object, {0, 1, 3}));
    // Radius below 3: 40 vertices; (0,1,3) lies a quarter turn on and is one of them.
    EXPECT_EQ(circles[0].object->pointCount, 41);
    // Points the circle merely passes through get no marker; only touching points do.
    EXPECT_TRUE(markers.empty());
    Undo();
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(CircleConstructionsTest, ThreePointsOnALineGiveNoCircleAndNoMessage) {
    Run({"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,4,0)", "STRECKE rot,1,Projekt", "  DEF(0,4,0,0,6,0)"}, ThreePoints,
        {{0, 0, 0}, {0, 4, 0}, {0, 6, 0}}, CmdCircleThroughPoints);
    EXPECT_EQ(ProtocolTexts(), scene);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(CircleConstructionsTest, TwoPointsAndATangentGiveTwoCirclesTouchingAtMarkedPoints) {
    Run({"STRECKE rot,1,Projekt", "  DEF(0,0,1,0,0,4)", "STRECKE rot,1,Projekt", "  DEF(0,-5,0,0,5,0)"},
        TwoPointsAndTangent, {{0, 0, 1}, {0, 0, 4}, {0, 3, 0}}, CmdCircleThroughPoints);
    Collect();
    ASSERT_EQ(circles.size(), 2u);
    for (const Circle& c : circles) {
        // The centre is level with the middle of the two points, z = 2.5, which is also its
        // distance from the line z = 0. From 2.5² = y² + 1.5² follows y = 2 or -2.
        EXPECT_NEAR(c.radius, 2.5L, 1e-9L);
        EXPECT_NEAR(fabsl(c.centre.y), 2, 1e-9L);
        EXPECT_NEAR(c.centre.z, 2.5L, 1e-9L);
        EXPECT_TRUE(IsVertex(c.object, {0, 0, 4}));
        EXPECT_TRUE(IsVertex(c.object, {0, c.centre.y, 0}));
    }
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_TRUE(Marked({0, 2, 0}) && Marked({0, -2, 0}));
    // A single undo takes back both circles together with their markers.
    Undo();
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(CircleConstructionsTest, TwoParallelTangentsAndAPointGiveTwoCircles) {
    Run({"STRECKE rot,1,Projekt", "  DEF(0,-5,0,0,5,0)", "STRECKE rot,1,Projekt", "  DEF(0,-5,4,0,5,4)",
         "STRECKE rot,1,Projekt", "  DEF(0,0,1,0,0,2)"},
        TwoTangentsAndPoint, {{0, 3, 0}, {0, 3, 4}, {0, 0, 1}}, CmdCircleTangentToTwoLines);
    Collect();
    ASSERT_EQ(circles.size(), 2u);
    const Extended r3 = sqrtl(3);
    for (const Circle& c : circles) {
        EXPECT_NEAR(c.radius, 2, 1e-9L);
        EXPECT_NEAR(fabsl(c.centre.y), r3, 1e-9L);
        EXPECT_NEAR(c.centre.z, 2, 1e-9L);
        EXPECT_NEAR(PointDistance(c.object->firstPoint->position, {0, 0, 1}), 0, 1e-9L);
    }
    EXPECT_EQ(markers.size(), 4u);
    for (const Vector3& m : std::vector<Vector3>{{0, r3, 0}, {0, -r3, 0}, {0, r3, 4}, {0, -r3, 4}})
        EXPECT_TRUE(Marked(m));
}

TEST_F(CircleConstructionsTest, ATriangleGivesItsIncircleAndExcirclesWithTwelveTouchingPoints) {
    Run(Triangle, ThreeTangents, {{0, 2, 0}, {0, 2, 1.5L}, {0, 0, 1.5L}}, CmdCircleTangentToTwoLines);
    Collect();
    ASSERT_EQ(circles.size(), 4u);
    // The triangle with sides 3, 4, 5 has area 6 and half perimeter 6: the incircle has radius 6/6
    // = 1, the excircles 6/(6-3) = 2, 6/(6-4) = 3 and 6/(6-5) = 6.
    const Extended radii[] = {1, 2, 3, 6};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(circles[i].radius, radii[i], 1e-9L);
        // From radius 3 on a circle has at least 80 vertices, below that fewer.
        EXPECT_EQ(circles[i].object->pointCount >= 80, radii[i] >= 3);
    }
    EXPECT_NEAR(PointDistance(circles[0].centre, {0, 1, 1}), 0, 1e-9L);
    // Four circles touch three lines each. The excircles touch some sides only on their
    // extensions, so the segments count as whole lines.
    EXPECT_EQ(markers.size(), 12u);
    for (const Vector3& m : markers) {
        const bool onSomeCircle = std::any_of(circles.begin(), circles.end(), [&](const Circle& c) {
            return fabsl(PointDistance(m, c.centre) - c.radius) < 1e-9L && IsVertex(c.object, m);
        });
        EXPECT_TRUE(onSomeCircle);
    }
}

// A circle curve of 40 points in the plane x = 0, its first at 5°.
std::vector<std::string> CircleCurve(Extended y, Extended z, Extended r) {
    const std::string c = std::to_string(static_cast<double>(y)), d = std::to_string(static_cast<double>(z)),
                      s = std::to_string(static_cast<double>(r));
    return {"KURVE rot,1,Projekt", "  DEF(0," + c + "+" + s + "*cos(t+5)," + d + "+" + s + "*sin(t+5),0,360,40)"};
}
// At t = 180 the angle is 185°, hence both minus signs. With steps of 360/40 = 9° this is the 20th
// step, so the click falls on a vertex of the curve.
Vector3 CurvePointAt180(Extended y, Extended z, Extended r) {
    return {0, y - r * cosl(5 * DegToRad), z - r * sinl(5 * DegToRad)};
}

TEST_F(CircleConstructionsTest, TwoPointsAndACurveGiveTheCirclesTouchingIt) {
    std::vector<std::string> lines = CircleCurve(0, 0, 1);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,3,0,0,3,2)"});
    Run(lines, TwoPointsOrTwoTangentsAndCurve, {{0, 3, 0}, {0, 3, 2}, CurvePointAt180(0, 0, 1)},
        CmdCircleThroughPoints);
    Collect();
    ASSERT_EQ(circles.size(), 2u);
    // With the centre at (c,1), touching from outside gives r = 3c - 5 and enclosing the curve
    // gives r = 5 - 3c. Both lead to 8c² - 24c + 15 = 0, whose two roots are these centres.
    const Extended centres[] = {2.112372L, 0.887628L}, radii[] = {1.337117L, 2.337117L};
    const Objektdaten* curve = model().ObjectListHead;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(circles[i].radius, radii[i], 1e-6L);
        EXPECT_NEAR(PointDistance(circles[i].centre, {0, centres[i], 1}), 0, 1e-6L);
        EXPECT_TRUE(IsVertex(circles[i].object, {0, 3, 2}));
    }
    // The touching points: on the curve, vertices of it and of their circle, marked.
    EXPECT_EQ(markers.size(), 2u);
    EXPECT_EQ(curve->pointCount, 40 + 2);
    for (const Vector3& m : markers) {
        // The curve is the unit circle about the origin, so the distance from the origin shows
        // that the marker lies on the true circle and not on a chord.
        EXPECT_NEAR(PointDistance(m, {}), 1, 1e-6L);
        EXPECT_TRUE(IsVertex(curve, m));
    }
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_EQ(ui.messages().back().text, "2 solutions");
    // Undo takes the circles back; the curve's becoming a stored object when
    // it was readied is a step of its own.
    Undo();
    // After this first undo the object count is that of the scene again and the two vertices added
    // to the curve are gone.
    EXPECT_EQ(model().ObjectCount, sceneObjects);
    EXPECT_EQ(model().ObjectListHead->pointCount, 40);
    Undo();
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(CircleConstructionsTest, TwoLinesAndACurveGiveFourCirclesOnTheBisector) {
    std::vector<std::string> lines = CircleCurve(4, 3, 1);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,-1,0,0,10,0)", "STRECKE rot,1,Projekt",
                               "  DEF(0,0,-1,0,0,10)"});
    Run(lines, TwoPointsOrTwoTangentsAndCurve, {{0, 8, 0}, {0, 0, 8}, CurvePointAt180(4, 3, 1)},
        CmdCircleTangentToTwoLines);
    Collect();
    ASSERT_EQ(circles.size(), 4u);
    // The centre is (r,r). Touching the curve from outside gives r² - 16r + 24 = 0, enclosing it
    // gives r² - 12r + 24 = 0. The array lists the four roots in ascending order, as Collect sorts
    // the circles.
    const Extended radii[] = {8 - 2 * sqrtl(10), 6 - 2 * sqrtl(3), 6 + 2 * sqrtl(3), 8 + 2 * sqrtl(10)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(circles[i].radius, radii[i], 1e-6L);
        EXPECT_NEAR(circles[i].centre.y, circles[i].centre.z, 1e-6L);
        EXPECT_NEAR(circles[i].centre.y, radii[i], 1e-6L);
    }
    EXPECT_EQ(markers.size(), 12u);
}

TEST_F(CircleConstructionsTest, ALinePointAndCurveGiveTheCirclesWithinTheModelsReach) {
    std::vector<std::string> lines = CircleCurve(4, 1, 1);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,-1,0,0,10,0)", "STRECKE rot,1,Projekt",
                               "  DEF(0,0,3,0,0,5)"});
    Run(lines, TwoPointsOrTwoTangentsAndCurve, {{0, 8, 0}, {0, 0, 3}, CurvePointAt180(4, 1, 1)},
        CmdCircleTangentLinePointCurve);
    Collect();
    // The third circle, of radius 87.2, is far larger than the model.
    ASSERT_EQ(circles.size(), 2u);
    // A circle through (0,3) touching z = 0 at y = c has r = (c² + 9)/6. Touching the curve from
    // outside gives c² - 24c + 30 = 0, with roots c = 1.3229 and 22.68; the latter is the one left
    // out.
    EXPECT_NEAR(circles[0].radius, 1.791687L, 1e-6L);
    EXPECT_NEAR(PointDistance(circles[0].centre, {0, 1.322922L, 1.791687L}), 0, 1e-6L);
    // The curve itself touches the line at (4,0), so c = 4 and r = 25/6 gives a circle that
    // touches both at that one point.
    EXPECT_NEAR(circles[1].radius, 4.166667L, 1e-6L);
    EXPECT_NEAR(PointDistance(circles[1].centre, {0, 4, 4.166667L}), 0, 1e-6L);
    for (const Circle& c : circles) {
        EXPECT_NEAR(PointDistance(c.object->firstPoint->position, {0, 0, 3}), 0, 1e-9L);
        EXPECT_TRUE(IsVertex(c.object, {0, c.centre.y, 0}));
    }
    // Markers count touches, not places: the larger circle contributes two although its touching
    // points coincide.
    EXPECT_EQ(markers.size(), 4u);
}

}  // namespace
}  // namespace kiv
