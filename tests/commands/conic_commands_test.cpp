// The conic commands run by scripted clicks in the front view (y, z): the
// curves they add with the picked points as exact vertices, the points and
// segments of their characteristic elements, and undo.

#include "commands/conic_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/number_format.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// Gives points that lie exactly on the test curves: (2, √3) on the ellipse y²/16 + z²/4 = 1, as
// 4/16 + 3/4 = 1, and (4, 3√3) on the hyperbola y²/4 - z²/9 = 1, as 4 - 3 = 1.
const Extended R3 = sqrtl(3);

// Segments joining the points in turn, so that each is a vertex to click.
std::vector<std::string> SceneThrough(const std::vector<Vector3>& points) {
    std::vector<std::string> lines;
    // n points give n - 1 segments of two lines each, so five points make four objects. Writing i
    // + 1 < size() keeps an empty list harmless, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 &a = points[i], &b = points[i + 1];
        lines.push_back("STRECKE rot,1,Projekt");
        lines.push_back("  DEF(" + FormatNumber(18, a.x) + "," + FormatNumber(18, a.y) + "," + FormatNumber(18, a.z)
                        + "," + FormatNumber(18, b.x) + "," + FormatNumber(18, b.y) + "," + FormatNumber(18, b.z)
                        + ")");
    }
    return lines;
}

// Markers and segments are copies of positions, but curves points to objects of the model, so the
// curves must be read before Undo() takes them away.
struct Added {
    std::vector<Vector3> markers;
    std::vector<std::pair<Vector3, Vector3>> segments;
    std::vector<const Objektdaten*> curves;
};

class ConicCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    // The points clicked in order, then Esc.
    void Run(const std::vector<Vector3>& points, void (*command)()) {
        Build(SceneThrough(points));
        // Count and text are taken after the scene is built and before the command runs:
        // AddedObjects() skips that many objects, and the tests compare the text after Undo() with
        // this one.
        sceneObjects = model().ObjectCount;
        scene = ProtocolTexts();
        for (const Vector3& p : points) ClickAt(p);
        command();
    }
    Added AddedObjects() const {
        Added added;
        int32_t index = 0;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
            // Relies on new objects being appended at the tail. The scene consists of STRECKE
            // objects too, which would otherwise be counted among the segments the command added.
            if (index++ < sceneObjects) continue;
            // An object without a first line gets an empty header and so ends up among the curves.
            const std::string header = object->firstLine ? object->firstLine->line : "";
            if (header.starts_with("PUNKT")) added.markers.push_back(object->insidePoint);
            else if (header.starts_with("STRECKE"))
                added.segments.push_back({object->firstPoint->position, object->lastPoint->position});
            else added.curves.push_back(object);
        }
        return added;
    }
    static bool IsVertex(const Objektdaten* curve, const Vector3& p) {
        for (const PointNode* q : Walk(curve->firstPoint, curve->lastPoint))
            if (PointDistance(q->position, p) < 1e-9L) return true;
        return false;
    }
    // The tolerance is wider than in IsVertex(): these points are computed from the conic, while
    // picked points have to be vertices to within 1e-9.
    static bool Contains(const std::vector<Vector3>& points, const Vector3& p) {
        for (const Vector3& q : points)
            if (PointDistance(q, p) < 1e-6L) return true;
        return false;
    }
    int32_t sceneObjects = 0;
    std::vector<std::string> scene;
};

// The points lie on y²/16 + z²/4 = 1 with half axes 4 and 2, so the foci are at y = ±√(16 - 4) =
// ±√12. The seven markers are the centre, four vertices and two foci.
TEST_F(ConicCommandsTest, FivePointsOfAnEllipseGiveItsAxesVerticesAndFoci) {
    const std::vector<Vector3> points = {{0, 4, 0}, {0, 0, 2}, {0, -4, 0}, {0, 2, R3}, {0, -2, -R3}};
    Run(points, CmdConicThroughFivePoints);
    const Added added = AddedObjects();
    ASSERT_EQ(added.curves.size(), 1u);
    EXPECT_EQ(added.curves[0]->pointCount, 82);  // 80, and the two picked points off its vertices
    for (const Vector3& p : points) EXPECT_TRUE(IsVertex(added.curves[0], p));
    EXPECT_EQ(added.markers.size(), 7u);
    const Extended e = sqrtl(12);
    for (const Vector3& m : std::vector<Vector3>{{0, 0, 0}, {0, 4, 0}, {0, -4, 0}, {0, 0, 2}, {0, 0, -2}, {0, e, 0},
                                                  {0, -e, 0}})
        EXPECT_TRUE(Contains(added.markers, m)) << static_cast<double>(m.y) << ", " << static_cast<double>(m.z);
    EXPECT_EQ(added.segments.size(), 2u);
    Undo();
    EXPECT_EQ(ProtocolTexts(), scene);
}

// The curve is y²/4 - z²/9 = 1: vertices at y = ±2, foci at ±√(4 + 9) = ±√13, asymptotes of slope
// ±3/2.
TEST_F(ConicCommandsTest, FivePointsOfAHyperbolaGiveBothBranchesAndAsymptotes) {
    const std::vector<Vector3> points = {{0, 2, 0}, {0, -2, 0}, {0, 4, 3 * R3}, {0, 4, -3 * R3}, {0, -4, 3 * R3}};
    Run(points, CmdConicThroughFivePoints);
    const Added added = AddedObjects();
    ASSERT_EQ(added.curves.size(), 2u);
    // Unequal truth values mean that a point is a vertex of exactly one branch, whichever of the
    // two comes first.
    for (const Vector3& p : points)
        EXPECT_TRUE(IsVertex(added.curves[0], p) != IsVertex(added.curves[1], p));
    // The branches reach as far as the farthest point: every picked point is a
    // vertex or an end already.
    EXPECT_EQ(added.curves[0]->pointCount + added.curves[1]->pointCount, 2 * 81);
    const Extended e = sqrtl(13);
    EXPECT_EQ(added.markers.size(), 5u);
    for (const Vector3& m : std::vector<Vector3>{{0, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, e, 0}, {0, -e, 0}})
        EXPECT_TRUE(Contains(added.markers, m));
    ASSERT_EQ(added.segments.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {  // the asymptotes: slopes ±3/2 through the centre
        const Vector3 d = added.segments[i].second - added.segments[i].first;
        EXPECT_NEAR(fabsl(d.z / d.y), 1.5L, 1e-9L);
        // The line passes through the centre (0, 0) if its start point has the same ratio z/y as
        // its direction.
        EXPECT_NEAR(added.segments[i].first.z / added.segments[i].first.y, d.z / d.y, 1e-9L);
    }
}

// The points lie on z = 4 - y², with vertex (0, 4) and focus 1/4 below it at 3.75. Of the two
// parabolas through four points, the other degenerates here into the parallel lines z = 0 and z =
// 3.
TEST_F(ConicCommandsTest, FourPointsOfASymmetricTrapezoidGiveOneParabola) {
    const std::vector<Vector3> points = {{0, -2, 0}, {0, 2, 0}, {0, 1, 3}, {0, -1, 3}};
    Run(points, CmdParabolaThroughFourPoints);
    const Added added = AddedObjects();
    ASSERT_EQ(added.curves.size(), 1u);
    for (const Vector3& p : points) EXPECT_TRUE(IsVertex(added.curves[0], p));
    EXPECT_NEAR(PointDistance(added.curves[0]->insidePoint, {0, 0, 3.75L}), 0, 1e-9L);
    EXPECT_EQ(added.markers.size(), 2u);
    EXPECT_TRUE(Contains(added.markers, {0, 0, 4}));
    EXPECT_TRUE(Contains(added.markers, {0, 0, 3.75L}));
    ASSERT_EQ(added.segments.size(), 1u);
    EXPECT_NEAR(PointDistance(added.segments[0].first, {0, 0, 4}), 0, 1e-9L);
    EXPECT_NEAR(added.segments[0].second.y, 0, 1e-9L);
    Undo();
    EXPECT_EQ(ProtocolTexts(), scene);
}

// One of the two is z = y² with its focus at 1/4; the other is checked by the counts alone.
TEST_F(ConicCommandsTest, FourPointsInGeneralPositionGiveTwoParabolas) {
    Run({{0, -1, 1}, {0, 0, 0}, {0, 1, 1}, {0, 3, 9}}, CmdParabolaThroughFourPoints);
    const Added added = AddedObjects();
    EXPECT_EQ(added.curves.size(), 2u);
    EXPECT_EQ(added.segments.size(), 2u);
    EXPECT_TRUE(Contains(added.markers, {0, 0, 0.25L}));
}

// The first three points lie on z = y, so no proper conic passes through all five. The command
// must then leave the protocol as it was, show no message and end the pick.
TEST_F(ConicCommandsTest, ThreePointsOnALineAddNothing) {
    Run({{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 0}, {0, 0, 3}}, CmdConicThroughFivePoints);
    EXPECT_EQ(ProtocolTexts(), scene);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(pick().PickActive, 0);
}

}  // namespace
}  // namespace kiv
