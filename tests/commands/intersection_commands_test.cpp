// The intersections of lines, planes and curves with curves run by scripted
// clicks in the front view: the point objects appended, the new vertex of the
// curve through undo and redo, a crossing on a vertex, and misses.

#include "commands/intersection_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// A circle of radius 5 about the origin in the plane x = 0, its vertices at 3°, 13°, ...
const std::string Circle = "  DEF(0,5*cos(t+3),5*sin(t+3),0,360,36)";
// Converts to radians for the standard functions, while the protocol's formulas take degrees.
// Angles of the form 3 + 10k give a vertex, such as 33°; y0 shifts the centre along y for the
// second circle.
Vector3 OnCircle(Extended degrees, Extended y0 = 0) {
    const Extended a = degrees * std::acos(-1.0L) / 180;
    return {0, y0 + 5 * std::cos(a), 5 * std::sin(a)};
}

// Runs the intersection commands with scripted clicks and checks both of their effects: the point
// object appended to the protocol and the vertex inserted into the curve. Clicks are fed one per
// wait, and the helpers then read the protocol's last lines and the curve's point list.
class IntersectionCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
    }
    void ClickEachWait(std::vector<Vector3> points) {
        // Each click is placed only when the command waits, so it is projected in the view of that
        // moment. The count already includes the current wait, hence the minus 1. Waits beyond the
        // last point get no click. The points are captured by value because the callback runs
        // after this function has returned.
        ui.onPickWait([this, points] {
            const size_t wait = static_cast<size_t>(ui.picksWaited()) - 1;
            if (wait < points.size()) ClickAt(points[wait]);
        });
    }
    // The position is inserted as it stands, so callers must give the exact blanks and decimals of
    // the written line.
    std::vector<std::string> PointObjectLines(const std::string& position) const {
        return {"PUNKT " + CurrentColourName() + ",1,Projekt", "  S(0.2,0.2,0.2)", "  T(" + position + ")"};
    }
    // The last three lines: a point object's.
    std::vector<std::string> LastPointObject() const {
        const std::vector<std::string> all = ProtocolTexts();
        // The minimum keeps the start iterator inside the vector when the protocol has fewer than
        // three lines.
        return {all.end() - static_cast<long>(std::min<size_t>(all.size(), 3)), all.end()};
    }
    static int32_t Points(const Objektdaten* o) { return Length(o->firstPoint, o->lastPoint); }
    static std::vector<Vector3> Positions(const Objektdaten* o) {
        std::vector<Vector3> positions;
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint)) positions.push_back(p->position);
        return positions;
    }
    static bool IsVertex(const Objektdaten* o, const Vector3& x) {
        for (const PointNode* p : Walk(o->firstPoint, o->lastPoint))
            if (PointDistance(p->position, x) < 1e-9L) return true;
        return false;
    }
};

TEST_F(IntersectionCommandsTest, ALineCrossingACurveAddsThePointAndTheVertexThatUndoAndRedoKeep) {
    const std::vector<std::string> scene = {"KURVE rot,1,Projekt", Circle, "STRECKE blau,1,Projekt",
                                            "  DEF(0,-7,3,0,7,3)"};
    Build(scene);
    const int32_t before = Points(ObjectNumber(1));
    // The line z = 3 meets the circle at y = 4 and y = -4, and both clicks lie on the right, near
    // the crossing at y = 4. It sits at about 36.87°, between the vertices at 33° and 43°, so a
    // new vertex is needed.
    ClickEachWait({{0, 6.5L, 3}, OnCircle(33)});
    CmdIntersectLineCurve();
    // The point must lie on the circle itself: the straight chord from 33° to 43° would reach z =
    // 3 at y of about 3.977.
    const Vector3 x{0, 4, 3};
    const Objektdaten* curve = ObjectNumber(1);
    // Exactly one more point: the second crossing at y = -4 is not added.
    EXPECT_EQ(Points(curve), before + 1);
    EXPECT_TRUE(IsVertex(curve, x));
    EXPECT_EQ(ProtocolTexts()[0].front(), '~');  // the curve stored with its new vertex
    EXPECT_EQ(LastPointObject(), PointObjectLines(" 0.0, 4.0, 3.0"));
    EXPECT_EQ(pick().PickActive, 0);
    Undo();
    Redo();
    EXPECT_EQ(LastPointObject(), PointObjectLines(" 0.0, 4.0, 3.0"));
    EXPECT_EQ(Points(ObjectNumber(1)), before + 1);
    EXPECT_TRUE(IsVertex(ObjectNumber(1), x));
}

TEST_F(IntersectionCommandsTest, ACrossingOnAVertexLeavesTheCurvesVerticesAlone) {
    // The line z = 5·sin 33° runs through the vertices at 33° and 147°.
    const Vector3 v = OnCircle(33);
    const std::vector<std::string> scene = {"KURVE rot,1,Projekt", Circle, "STRECKE blau,1,Projekt",
                                            "  DEF(0,-7,5*sin(33),0,7,5*sin(33))"};
    Build(scene);
    const std::vector<Vector3> before = Positions(ObjectNumber(1));
    ClickEachWait({{0, 6.5L, v.z}, OnCircle(13)});
    CmdIntersectLineCurve();
    const std::vector<Vector3> after = Positions(ObjectNumber(1));
    ASSERT_EQ(after.size(), before.size());
    // Equal counts alone would not reveal a vertex that was moved or replaced, so each position is
    // compared as well.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_LT(PointDistance(after[i], before[i]), 1e-12L) << i;
    // The curve is stored as one line before any construction on it; the point follows the segment.
    const std::vector<std::string> lines = ProtocolTexts();
    // The curve's two lines became one, the segment keeps its two and the point adds three: 4 - 1
    // + 3 = 6.
    ASSERT_EQ(lines.size(), scene.size() - 1 + 3) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[1], scene[2]);
    EXPECT_EQ(lines[2], scene[3]);
    Vector3 t;
    // The height 5·sin 33° is not a round number, so the written position is read back and
    // compared with a tolerance instead of as text.
    ASSERT_EQ(std::sscanf(lines.back().c_str(), "  T(%Lf,%Lf,%Lf)", &t.x, &t.y, &t.z), 3) << lines.back();
    EXPECT_LT(PointDistance(t, v), 1e-10L);
}

TEST_F(IntersectionCommandsTest, APlaneMeetsAPlaneCurveOnTheLineOfThePlanes) {
    // The plane z = 3 by two of its edges; the circle's plane meets it in the line z = 3, x = 0.
    const std::vector<std::string> scene = {"KURVE rot,1,Projekt",   Circle,
                                            "STRECKE blau,1,Projekt", "  DEF(0,-9,3,0,-7,3)",
                                            "STRECKE gelb,1,Projekt", "  DEF(0,-7,3,3,-5,3)"};
    Build(scene);
    // The first two clicks hit the midpoints of the edges, which share the end (0,-7,3) and lie to
    // the left of the circle. The third, at 43°, is close to the crossing at y = 4, not the one at
    // y = -4.
    ClickEachWait({{0, -8, 3}, {1.5L, -6, 3}, OnCircle(43)});
    CmdIntersectPlaneCurve();
    const Vector3 x{0, 4, 3};
    EXPECT_TRUE(IsVertex(ObjectNumber(1), x));
    EXPECT_EQ(LastPointObject(), PointObjectLines(" 0.0, 4.0, 3.0"));
}

TEST_F(IntersectionCommandsTest, TwoCurvesBothGainTheirCrossing) {
    const std::vector<std::string> scene = {"KURVE rot,1,Projekt", Circle, "KURVE blau,1,Projekt",
                                            "  DEF(0,6+5*cos(t+3),5*sin(t+3),0,360,36)"};
    Build(scene);
    const int32_t before1 = Points(ObjectNumber(1)), before2 = Points(ObjectNumber(2));
    // With centres 6 apart and radii of 5 the circles cross at y = 3, z = 4 and z = -4. Both
    // clicks are on the upper halves and so select z = 4. That point is at about 53.13° on the
    // first circle and 126.87° on the second, on a vertex of neither, so each gains one.
    ClickEachWait({OnCircle(73), OnCircle(113, 6)});
    CmdIntersectCurves();
    const Vector3 x{0, 3, 4};
    EXPECT_EQ(Points(ObjectNumber(1)), before1 + 1);
    EXPECT_EQ(Points(ObjectNumber(2)), before2 + 1);
    EXPECT_TRUE(IsVertex(ObjectNumber(1), x));
    EXPECT_TRUE(IsVertex(ObjectNumber(2), x));
    EXPECT_EQ(LastPointObject(), PointObjectLines(" 0.0, 3.0, 4.0"));
}

TEST_F(IntersectionCommandsTest, AMissShowsMessage77AndAsksAgain) {
    const std::vector<std::string> scene = {"KURVE rot,1,Projekt", Circle, "STRECKE blau,1,Projekt",
                                            "  DEF(0,-7,3,0,7,3)"};
    struct Case {
        const char* name;
        void (*command)();
        std::vector<Vector3> clicks;  // the last one hits nothing
    };
    const Case cases[] = {
        {"line, then no curve", CmdIntersectLineCurve, {{0, 6.5L, 3}, {0, 12, 12}}},
        {"no first curve", CmdIntersectCurves, {{0, 12, 12}}},
        {"a curve, then no second", CmdIntersectCurves, {OnCircle(33), {0, 12, 12}}},
    };
    for (const Case& c : cases) {
        // Every row starts from an empty model and pick state. Clearing the ui also matters,
        // because ClickEachWait indexes its points by the number of waits and the message check
        // expects only this row's message.
        InitialiseAll();
        ResetDisplayBuildState();
        ResetRegenerateState();
        InitialisePickState();
        ui.clear();
        prefs().CurrentLanguage = 0;
        Build(scene);
        ClickEachWait(c.clicks);
        c.command();
        EXPECT_EQ(MessagesShown(), std::vector<int>{77}) << c.name;
        // One wait for each click, and one more because the command asks again after the miss. No
        // click is left for that wait.
        EXPECT_EQ(ui.picksWaited(), static_cast<int>(c.clicks.size()) + 1) << c.name;
        // A miss leaves the protocol as it was, even when a curve had already been picked: its two
        // lines are not replaced by a stored one.
        EXPECT_EQ(ProtocolTexts(), scene) << c.name;
    }
}

}  // namespace
}  // namespace kiv
