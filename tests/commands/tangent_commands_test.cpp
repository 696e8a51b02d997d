// The tangent and normal commands run by scripted clicks in the front view
// (x' = y, y' = z) on circles standing in the yz plane.

#include "commands/tangent_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "picking/pick_scene_fixture.h"

namespace kiv {
namespace {

// A circle of radius 3 about the origin in the yz plane with a vertex every 5
// degrees, and a segment whose end (0, 5, 0) is the point to pick.
const std::vector<std::string> Scene = {"POLY72 rot,1,Projekt", "  S(3,3,1)", "  D(0,90,0)",
                                        "STRECKE blau,1,Projekt", "  DEF(0,5,0,0,6,0)"};

Vector3 OnCircle(Extended degrees) {
    const Extended a = degrees * DegToRad;
    return {0, 3 * cosl(a), 3 * sinl(a)};
}

class TangentCommandsTest : public test::PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        Build(Scene);
    }
    static std::vector<std::string> ProtocolTexts() {
        std::vector<std::string> texts;
        for (const Texte* line : Walk(model().ProtocolHead, model().ProtocolTail)) texts.push_back(line->line);
        return texts;
    }
    // The lines after the first `count` of the protocol.
    static std::vector<std::string> LinesAfter(size_t count) {
        const std::vector<std::string> all = ProtocolTexts();
        return count < all.size() ? std::vector<std::string>(all.begin() + count, all.end())
                                  : std::vector<std::string>{};
    }
};

// The numbers between the brackets of a definition line.
std::vector<double> Numbers(const std::string& line) {
    std::vector<double> values;
    const size_t open = line.find('(');
    std::string rest = line.substr(open + 1);
    for (size_t at = 0; at < rest.size();) {
        double v = 0;
        int used = 0;
        if (std::sscanf(rest.c_str() + at, "%lf%n", &v, &used) != 1) break;
        values.push_back(v);
        at += static_cast<size_t>(used) + 1;
    }
    return values;
}

void ExpectPoint(const std::vector<double>& values, size_t from, const Vector3& p, double tolerance) {
    ASSERT_GE(values.size(), from + 3);
    EXPECT_NEAR(values[from], p.x, tolerance);
    EXPECT_NEAR(values[from + 1], p.y, tolerance);
    EXPECT_NEAR(values[from + 2], p.z, tolerance);
}

// From (0, 5, 0) the tangents touch the circle at (0, 1.8, ±2.4); the touching
// point becomes a vertex, a segment and a marker follow, and undo takes both
// steps back.
TEST_F(TangentCommandsTest, TangentFromAPointAppendsSegmentAndMarker) {
    ClickAt({0, 5, 0});
    ClickAt(OnCircle(55));
    CmdTangentFromPoint();
    // The curve went to the head as a stored object, the scene follows unchanged.
    const std::vector<std::string> added = LinesAfter(1);
    ASSERT_EQ(added.size(), 7u) << ::testing::PrintToString(ProtocolTexts());
    EXPECT_EQ(std::vector<std::string>(added.begin(), added.begin() + 2),
              (std::vector<std::string>{Scene[3], Scene[4]}));
    EXPECT_EQ(added[2].rfind("STRECKE ", 0), 0u);
    std::vector<double> segment = Numbers(added[3]);
    ExpectPoint(segment, 0, {0, 5, 0}, 1e-9);
    ExpectPoint(segment, 3, {0, 1.8, 2.4}, 1e-4);
    EXPECT_EQ(added[4].rfind("PUNKT ", 0), 0u);
    ExpectPoint(Numbers(added[6]), 0, {0, 1.8, 2.4}, 1e-4);
    const Objektdaten* circle = ObjectNumber(1);
    EXPECT_EQ(circle->pointCount, 73);
    EXPECT_EQ(circle->edgeCount, 73);
    // Readying the curve and inserting the vertex each stored it with its own undo step.
    Undo();
    EXPECT_EQ(LinesAfter(1), (std::vector<std::string>{Scene[3], Scene[4]}));
    EXPECT_EQ(ObjectNumber(1)->pointCount, 73);
    Undo();
    EXPECT_EQ(ObjectNumber(1)->pointCount, 72);
    Undo();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

// A normal at a vertex is 5 long and points to the centre; the curve keeps its vertices.
TEST_F(TangentCommandsTest, NormalAtAPointIsFiveLong) {
    ClickAt(OnCircle(40));
    CmdNormalAtPoint();
    const std::vector<std::string> added = LinesAfter(Scene.size());
    ASSERT_EQ(added.size(), 5u) << ::testing::PrintToString(ProtocolTexts());
    const std::vector<double> segment = Numbers(added[1]);
    ExpectPoint(segment, 0, OnCircle(40), 1e-6);
    const Vector3 end{segment[3], segment[4], segment[5]};
    EXPECT_NEAR(PointDistance(end, OnCircle(40)), 5, 1e-6);
    EXPECT_NEAR(VecLength(Cross(end - OnCircle(40), OnCircle(40))), 0, 1e-4);
    EXPECT_EQ(ObjectNumber(1)->pointCount, 72);
    Undo();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

// Touching points at existing vertices leave the curve as it was.
struct VertexCase {
    const char* name;
    void (*command)();
    std::vector<Vector3> clicks;
    Vector3 from, to;  // the segment appended
};

TEST_F(TangentCommandsTest, ResultsAtVerticesLeaveTheCurveAlone) {
    const VertexCase cases[] = {
        // Parallel to the picked segment along y, as long as it, centred on (0, 0, 3).
        {"tangent parallel", CmdTangentParallelToLine, {{0, 5.5L, 0}, OnCircle(85)}, {0, 0.5, 3}, {0, -0.5, 3}},
        {"normal from a point", CmdNormalFromPoint, {{0, 5, 0}, OnCircle(5)}, {0, 5, 0}, {0, 3, 0}},
    };
    for (const VertexCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Vector3& click : c.clicks) ClickAt(click);
        c.command();
        const std::vector<std::string> added = LinesAfter(1);
        ASSERT_EQ(added.size(), 7u) << ::testing::PrintToString(ProtocolTexts());
        const std::vector<double> segment = Numbers(added[3]);
        ExpectPoint(segment, 0, c.from, 1e-6);
        ExpectPoint(segment, 3, c.to, 1e-6);
        EXPECT_EQ(ObjectNumber(1)->pointCount, 72);
        Undo();
        EXPECT_EQ(LinesAfter(1), (std::vector<std::string>{Scene[3], Scene[4]}));
    }
}

TEST_F(TangentCommandsTest, CommonTangentOfOneCurveWithItselfGivesNothing) {
    ClickAt(OnCircle(40));
    ClickAt(OnCircle(100));
    CmdCommonTangent();
    EXPECT_EQ(ProtocolTexts(), Scene);
}

// Two circles in the yz plane: the segment touches both.
TEST_F(TangentCommandsTest, CommonTangentTouchesBothCircles) {
    Build({"POLY72 gelb,1,Projekt", "  S(1,1,1)", "  D(0,90,0)", "  T(0,0,6)"});
    ClickAt(OnCircle(10));
    ClickAt({0, 1, 6});
    CmdCommonTangent();
    const std::vector<std::string> added = LinesAfter(4);  // both circles went to the head
    ASSERT_GE(added.size(), 2u) << ::testing::PrintToString(ProtocolTexts());
    const std::vector<double> s = Numbers(added[1]);
    ASSERT_EQ(s.size(), 6u) << ::testing::PrintToString(ProtocolTexts());
    const Vector3 a{s[0], s[1], s[2]}, b{s[3], s[4], s[5]};
    const Vector3 u = Unit(b - a);
    EXPECT_NEAR(VecLength(Cross(Vector3{0, 0, 0} - a, u)), 3, 1e-4);
    EXPECT_NEAR(VecLength(Cross(Vector3{0, 0, 6} - a, u)), 1, 1e-4);
}

// A circle touching the big one from inside at (0, 0, 3): the only common
// tangent is the line z = 3 through that point, with one marker there.
TEST_F(TangentCommandsTest, CirclesTouchingShareTheTangentAtTheTouchingPoint) {
    Build({"POLY72 gelb,1,Projekt", "  S(1,1,1)", "  D(0,90,0)", "  T(0,0,2)"});
    ClickAt(OnCircle(200));
    ClickAt({0, 0, 1});
    CmdCommonTangent();
    const std::vector<std::string> added = LinesAfter(4);
    ASSERT_EQ(added.size(), 5u) << ::testing::PrintToString(ProtocolTexts());
    const std::vector<double> s = Numbers(added[1]);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(s[2], 3, 1e-6);
    EXPECT_NEAR(s[5], 3, 1e-6);
    EXPECT_NEAR(s[0] + s[3], 0, 1e-6);
    EXPECT_NEAR(s[1] + s[4], 0, 1e-6);
    EXPECT_GT(std::fabs(s[1] - s[4]), 1);
    ExpectPoint(Numbers(added[4]), 0, {0, 0, 3}, 1e-6);
}

}  // namespace
}  // namespace kiv
