// Circles touching two or three curves, run by scripted clicks in the front
// view (y, z): against the classical answers for circles, each circle's
// tangency checked on its own, touching points as exact vertices and marked.

#include "commands/tangent_circle_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

struct Circle {
    Vector3 centre;
    Extended radius;
    const Objektdaten* object;
};

struct Given {
    Extended y, z, r;
};

std::string Num(Extended v) { return std::to_string(static_cast<double>(v)); }

// A closed curve of 40 points on the circle, its first at 5°; with `uneven`
// its vertices crowd on one side, so that their mean is not the centre; with
// `wobble` its radius swings slightly, so that it is no exact circle.
std::vector<std::string> CircleCurve(const Given& c, bool uneven = false, Extended wobble = 0) {
    const std::string angle = uneven ? "(t*t/360+5)" : "(t+5)";
    const std::string r = wobble == 0 ? Num(c.r) : "(" + Num(c.r) + "+" + Num(wobble) + "*sin(3*t))";
    return {"KURVE rot,1,Projekt", "  DEF(0," + Num(c.y) + "+" + r + "*cos" + angle + "," + Num(c.z) + "+" + r +
                                       "*sin" + angle + ",0,360,40)"};
}
// The curve's first vertex, where a click picks it.
Vector3 FirstVertex(const Given& c) {
    return {0, c.y + c.r * cosl(5 * DegToRad), c.z + c.r * sinl(5 * DegToRad)};
}

class TangentCircleCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    void Run(const std::vector<std::string>& lines, const std::vector<Vector3>& clicks, void (*command)()) {
        Build(lines);
        sceneObjects = model().ObjectCount;
        scene = ProtocolTexts();
        for (const Vector3& p : clicks) ClickAt(p);
        command();
        int32_t index = 0;
        for (Objektdaten* object : Walk(model().ObjectListHead, model().ObjectListTail)) {
            if (index++ < sceneObjects) continue;
            const std::string header = object->firstLine ? object->firstLine->line : "";
            if (header.starts_with("PUNKT")) markers.push_back(object->insidePoint);
            else
                circles.push_back(
                    {object->insidePoint, PointDistance(object->insidePoint, object->firstPoint->position), object});
        }
        std::sort(circles.begin(), circles.end(), [](const Circle& a, const Circle& b) { return a.radius < b.radius; });
    }
    static bool IsVertex(const Objektdaten* curve, const Vector3& p) {
        return std::any_of(Walk(curve->firstPoint, curve->lastPoint).begin(),
                           Walk(curve->firstPoint, curve->lastPoint).end(),
                           [&](const PointNode* q) { return PointDistance(q->position, p) < 1e-9L; });
    }
    const Objektdaten* Curve(int i) const {
        const Objektdaten* o = model().ObjectListHead;
        while (i-- > 0) o = o->next;
        return o;
    }
    // Touching the given circle: from outside or inside.
    static bool Touches(const Circle& c, const Given& g, Extended tolerance) {
        const Extended d = PointDistance(c.centre, {0, g.y, g.z});
        return fabsl(d - (c.radius + g.r)) < tolerance || fabsl(d - fabsl(c.radius - g.r)) < tolerance;
    }
    // The markers on circle c that lie on a given curve and are vertices of both.
    int TouchingMarkers(const Circle& c, const std::vector<Given>& given) const {
        int n = 0;
        for (const Vector3& m : markers) {
            if (fabsl(PointDistance(m, c.centre) - c.radius) > 1e-6L || !IsVertex(c.object, m)) continue;
            for (size_t i = 0; i < given.size(); ++i)
                if (fabsl(PointDistance(m, {0, given[i].y, given[i].z}) - given[i].r) < 1e-3L &&
                    IsVertex(Curve(static_cast<int>(i)), m))
                    ++n;
        }
        return n;
    }
    std::string LastMessage() const { return ui.messages().empty() ? "" : ui.messages().back().text; }
    void UndoToScene() {
        for (int i = 0; i < 5 && ProtocolTexts() != scene; ++i) Undo();
    }
    int32_t sceneObjects = 0;
    std::vector<std::string> scene;
    std::vector<Circle> circles;
    std::vector<Vector3> markers;
};

const std::vector<Given> ThreeApart = {{0, 0, 1}, {6, 0, 2}, {2, 5, 1.5L}};
const Extended ThreeApartRadii[] = {1.916124L, 2.665679L, 3.090912L, 3.579277L,
                                    3.965641L, 4.654906L, 5.034545L, 5.324770L};

std::vector<std::string> Curves(const std::vector<Given>& given, bool firstUneven = false, Extended wobble = 0) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < given.size(); ++i) {
        const std::vector<std::string> c = CircleCurve(given[i], firstUneven && i == 0, wobble);
        lines.insert(lines.end(), c.begin(), c.end());
    }
    return lines;
}

TEST_F(TangentCircleCommandsTest, ThreeCircleCurvesGiveTheEightApolloniusCircles) {
    // The first curve's vertices crowd on one side: its circle is found, not its vertices' mean.
    Run(Curves(ThreeApart, true), {FirstVertex(ThreeApart[0]), FirstVertex(ThreeApart[1]), FirstVertex(ThreeApart[2])},
        CmdCircleTangentToThreeCurves);
    ASSERT_GT(PointDistance(Curve(0)->insidePoint, {}), 0.1L);
    ASSERT_EQ(circles.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(circles[i].radius, ThreeApartRadii[i], 1e-4L);
        for (const Given& g : ThreeApart) EXPECT_TRUE(Touches(circles[i], g, 1e-4L));
        EXPECT_EQ(TouchingMarkers(circles[i], ThreeApart), 3) << i;
    }
    EXPECT_EQ(markers.size(), 24u);
    EXPECT_EQ(LastMessage(), "8 solutions");
    Undo();
    EXPECT_EQ(model().ObjectCount, sceneObjects);
    UndoToScene();
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(TangentCircleCommandsTest, CurvesThatAreNoCirclesAreSolvedArcByArc) {
    Run(Curves(ThreeApart, false, 2e-4L),
        {FirstVertex(ThreeApart[0]), FirstVertex(ThreeApart[1]), FirstVertex(ThreeApart[2])},
        CmdCircleTangentToThreeCurves);
    ASSERT_EQ(circles.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(circles[i].radius, ThreeApartRadii[i], 2e-3L);
        for (const Given& g : ThreeApart) EXPECT_TRUE(Touches(circles[i], g, 2e-3L));
    }
    EXPECT_EQ(markers.size(), 24u);
}

TEST_F(TangentCircleCommandsTest, ASegmentIsRefusedAsACurve) {
    std::vector<std::string> lines = Curves({ThreeApart[0], ThreeApart[1]});
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,2,4,0,2,6)"});
    Run(lines, {FirstVertex(ThreeApart[0]), FirstVertex(ThreeApart[1]), {0, 2, 6}}, CmdCircleTangentToThreeCurves);
    EXPECT_TRUE(circles.empty());
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(LastMessage().find("(78)"), std::string::npos);
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(TangentCircleCommandsTest, APointBetweenConcentricCurvesGivesFourCircles) {
    const std::vector<Given> given = {{0, 0, 1}, {0, 0, 3}};
    std::vector<std::string> lines = Curves(given);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,0,2,0,0.3,2.4)"});
    Run(lines, {{0, 0, 2}, FirstVertex(given[0]), FirstVertex(given[1])}, CmdCircleThroughPointTangentToCurves);
    ASSERT_EQ(circles.size(), 4u);
    const Extended radii[] = {1, 1, 2, 2};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(circles[i].radius, radii[i], 1e-6L);
        EXPECT_NEAR(PointDistance(circles[i].object->firstPoint->position, {0, 0, 2}), 0, 1e-9L);
        for (const Given& g : given) EXPECT_TRUE(Touches(circles[i], g, 1e-6L));
        EXPECT_EQ(TouchingMarkers(circles[i], given), 2) << i;
    }
    EXPECT_EQ(LastMessage(), "4 solutions");
    UndoToScene();
    EXPECT_EQ(ProtocolTexts(), scene);
}

TEST_F(TangentCircleCommandsTest, ALineAndTwoCurvesGiveTheCirclesWithinTheModelsReachStartingOnTheLine) {
    const std::vector<Given> given = {{0, 3, 1}, {5, 4, 1.5L}};
    std::vector<std::string> lines = Curves(given);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,-20,0,0,20,0)"});
    Run(lines, {{0, 10, 0}, FirstVertex(given[0]), FirstVertex(given[1])}, CmdCircleTangentToLineAndCurves);
    // Of the eight circles the one of radius 457.7 is far larger than the model (diagonal about 41).
    ASSERT_EQ(circles.size(), 7u);
    EXPECT_NEAR(circles.back().radius, 107.586134L, 1e-5L);
    for (const Circle& c : circles) {
        EXPECT_NEAR(fabsl(c.centre.z), c.radius, 1e-6L);
        EXPECT_NEAR(c.object->firstPoint->position.z, 0, 1e-9L);
        for (const Given& g : given) EXPECT_TRUE(Touches(c, g, 1e-6L));
        // A touching point that was a vertex already is not marked again.
        EXPECT_GE(TouchingMarkers(c, given), 1);
    }
    EXPECT_EQ(LastMessage(), "7 solutions");
}

TEST_F(TangentCircleCommandsTest, APointOnNeitherSideOfTwoApartCurvesCanGiveNone) {
    // P inside the first circle and outside the second: no circle passes it touching both.
    const std::vector<Given> given = {{0, 0, 2}, {8, 0, 1}};
    std::vector<std::string> lines = Curves(given);
    lines.insert(lines.end(), {"STRECKE rot,1,Projekt", "  DEF(0,0,0,0,0.5,0)"});
    Run(lines, {{0, 0, 0}, FirstVertex(given[0]), FirstVertex(given[1])}, CmdCircleThroughPointTangentToCurves);
    EXPECT_TRUE(circles.empty());
    EXPECT_EQ(LastMessage(), "0 solutions");
}

}  // namespace
}  // namespace kiv
