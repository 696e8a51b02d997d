// The common outline and the common area of plane curves: known areas of the
// results (by the shoelace formula), the figure eight split at its crossing,
// the refusals, and the project and its undo history after a failure or Esc.

#include "kernel/polygon_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "commands/boolean_commands.h"
#include "commands/polygon_outline_command.h"
#include "core/object_lists.h"
#include "core/point_lists.h"
#include "core/preferences.h"
#include "display/undo_history.h"
#include "kernel/boundary_edges.h"
#include "kernel/edges_at_point.h"
#include "kernel/polygon_crossings.h"
#include "kernel/polygon_selection.h"
#include "picking/pick_scene_fixture.h"
#include "support/modelling_fixture.h"

namespace kiv::test {
namespace {

// [0,2]² and [1,3]² in the plane z = 0.
const std::vector<std::string> TwoSquares = {"QXY rot,1,Projekt", "  S(2,2,1)", "QXY blau,1,Projekt", "  S(2,2,1)",
                                             "  T(1,1,0)"};
// A figure eight about (7, 1.5) whose crossing lies inside two of its edges.
const std::vector<std::string> FigureEight = {"KURVE schwarz,1,Projekt",
                                              "  DEF(2*sin(t+5),sin(2*(t+5)),0,0,360,36)", "  T(7,1.5,0)"};

// Open curves only, so that the masks leave more than one polygon to choose
// from: the triangle (0,0) (4,0) (0,4) of three segments with a chord along
// y = 1 that sticks out on both sides, and the square [0,2]² with an open V
// below whose arms cross its lower side at x = 2/3 and 4/3.
const std::vector<std::string> TriangleWithChord = {
    "STRECKE rot,1,Projekt", "  DEF(0,0,0,4,0,0)", "STRECKE rot,1,Projekt", "  DEF(4,0,0,0,4,0)",
    "STRECKE rot,1,Projekt", "  DEF(0,4,0,0,0,0)", "STRECKE rot,1,Projekt", "  DEF(-1,1,0,4,1,0)"};
// The outline of a U of segments, [0,3]² less [1,2]x[1,3], with a chord along
// y = 0.5: the scans miss the notch's sides, the chain is closed by them.
const std::vector<std::string> NotchedSquare = {
    "STRECKE rot,1,Projekt", "  DEF(0,0,0,3,0,0)", "STRECKE rot,1,Projekt", "  DEF(3,0,0,3,3,0)",
    "STRECKE rot,1,Projekt", "  DEF(3,3,0,2,3,0)", "STRECKE rot,1,Projekt", "  DEF(2,3,0,2,1,0)",
    "STRECKE rot,1,Projekt", "  DEF(2,1,0,1,1,0)", "STRECKE rot,1,Projekt", "  DEF(1,1,0,1,3,0)",
    "STRECKE rot,1,Projekt", "  DEF(1,3,0,0,3,0)", "STRECKE rot,1,Projekt", "  DEF(0,3,0,0,0,0)",
    "STRECKE rot,1,Projekt", "  DEF(-1,0.5,0,4,0.5,0)"};
const std::vector<std::string> SquareAndV = {"QXY rot,1,Projekt", "  S(2,2,1)", "KURVE blau,1,Projekt",
                                             "  DEF(1+0.5*t,3*abs(t)-2,0,-1,1,2)"};

// The area of a closed polygon in the plane z = 0.
Extended ShoelaceArea(const std::vector<Vector3>& points) {
    Extended twice = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        const Vector3& p = points[k];
        const Vector3& q = points[(k + 1) % points.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2;
}

// The same corners, in any order and any count of repeats.
bool SameCorners(const std::vector<Vector3>& points, const std::vector<Vector3>& corners) {
    const auto among = [](const Vector3& p, const std::vector<Vector3>& list) {
        for (const Vector3& q : list)
            if (PointsEqual(p, q)) return true;
        return false;
    };
    for (const Vector3& p : points)
        if (!among(p, corners)) return false;
    for (const Vector3& c : corners)
        if (!among(c, points)) return false;
    return true;
}

Extended EdgeLengthSum(const Objektdaten& object) {
    Extended sum = 0;
    for (const EdgeNode* edge : Walk(object.firstEdge, object.lastEdge))
        sum += PointDistance(edge->startPoint->position, edge->endPoint->position);
    return sum;
}

class PolygonOutlineTest : public PickSceneTest {
protected:
    void SetUp() override {
        PickSceneTest::SetUp();
        prefs().CurrentLanguage = 0;
        booleanCommands().Engine = nullptr;  // an earlier test may have left a stand-in
    }
    void BuildAndRecord(std::vector<std::string> lines) {
        Build(lines, PlanViewTag);
        SaveUndoSnapshot();
    }
    static void Select(std::initializer_list<int> numbers) {
        ModelState& m = model();
        ClearSelection();
        for (int n : numbers) AppendSelectionEntry(ObjectNumber(n), m.SelectionHead, m.SelectionTail);
    }
    // What must not change after a failure or a cancel.
    struct Unchanged {
        std::vector<std::string> protocol = ProtocolTexts();
        int32_t snapshots = model().SnapshotCount;
        PRhistory* current = model().CurrentSnapshot;
        int32_t objects = model().ObjectCount;
        void Expect() const {
            EXPECT_EQ(ProtocolTexts(), protocol);
            EXPECT_EQ(model().SnapshotCount, snapshots);
            EXPECT_EQ(model().CurrentSnapshot, current);
            EXPECT_EQ(model().ObjectCount, objects);
        }
    };
    // Enter at the first wait, then a click at each point in the view as it then
    // stands (the choice redraws the view fitted anew); Esc when they run out.
    void AnswerEachWait(std::vector<Vector3> points, int32_t button = LeftButton) {
        ui.onPickWait([this, points, button] {
            const size_t wait = static_cast<size_t>(ui.picksWaited()) - 1;
            if (wait == 0) ui.queueKey(PickEnterKey);
            else if (wait < points.size()) ClickAt(points[wait], button);
        });
    }
    bool Shown(const std::string& text) const {
        for (const MessageRequest& request : ui.messages())
            if (request.text == text) return true;
        return false;
    }
};

TEST_F(PolygonOutlineTest, OutlineAndAreaOfTwoOverlappingSquares) {
    const struct {
        PolygonOutlineMode mode;
        Vector3 point;
        size_t corners;
        Extended area;
    } rows[] = {{PolygonOutlineMode::Outline, {}, 8, 7}, {PolygonOutlineMode::Area, {1.5L, 1.5L, 0}, 4, 1}};
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        Restart(std::exchange(first, false));
        BuildAndRecord(TwoSquares);
        const int32_t snapshots = model().SnapshotCount;
        Select({1, 2});
        PolygonOutlineResult result = PolygonOutlineResult::NotSuccessful;
        Objektdaten* made = PolygonOutlineOrAreaAt(row.mode, row.point, result);
        ASSERT_EQ(result, PolygonOutlineResult::Ready);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made, model().ObjectListTail);
        EXPECT_EQ(made->edgeCount, made->pointCount);
        EXPECT_EQ(PointsOf(*made).size(), row.corners);
        EXPECT_NEAR(static_cast<double>(ShoelaceArea(PointsOf(*made))), static_cast<double>(row.area), 1e-9);
        // The two squares stay as copies beside the new polyline; one undo step.
        EXPECT_EQ(model().ObjectCount, 3);
        EXPECT_EQ(model().SnapshotCount, snapshots + 1);
        // The replayed protocol builds the same polyline again.
        ASSERT_TRUE(RerunWholeProtocol());
        ASSERT_EQ(model().ObjectCount, 3);
        EXPECT_NEAR(static_cast<double>(ShoelaceArea(PointsOf(*model().ObjectListTail))),
                    static_cast<double>(row.area), 1e-9);
    }
}

// Several polygons are left after the masks: the boundary is chosen among the
// edges and chained. The expected areas follow from the corners.
TEST_F(PolygonOutlineTest, BoundariesChainedFromOpenCurves) {
    const Extended third = 1.0L / 3;
    const std::vector<Vector3> triangle = {{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {0, 4, 0}, {0, 1, 0}};
    const std::vector<Vector3> below = {{0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {0, 1, 0}};
    const std::vector<Vector3> above = {{0, 1, 0}, {3, 1, 0}, {0, 4, 0}};
    const std::vector<Vector3> squareAndV = {{0, 0, 0},         {2 * third, 0, 0}, {1, -2, 0}, {4 * third, 0, 0},
                                             {2, 0, 0},         {2, 2, 0},         {0, 2, 0}};
    const std::vector<Vector3> insideV = {{2 * third, 0, 0}, {1, -2, 0}, {4 * third, 0, 0}};
    const std::vector<Vector3> notched = {{0, 0, 0}, {3, 0, 0}, {3, 0.5L, 0}, {3, 3, 0}, {2, 3, 0},
                                          {2, 1, 0}, {1, 1, 0}, {1, 3, 0},    {0, 3, 0}, {0, 0.5L, 0}};
    const struct {
        const char* name;
        const std::vector<std::string>& lines;
        std::initializer_list<int> selection;
        PolygonOutlineMode mode;
        Vector3 point;
        PolygonOutlineResult result;
        std::vector<Vector3> corners;
    } rows[] = {
        {"triangle", TriangleWithChord, {1, 2, 3, 4}, PolygonOutlineMode::Outline, {}, PolygonOutlineResult::Ready,
         triangle},
        {"below the chord", TriangleWithChord, {1, 2, 3, 4}, PolygonOutlineMode::Area, {1, 0.5L, 0},
         PolygonOutlineResult::Ready, below},
        {"above the chord", TriangleWithChord, {1, 2, 3, 4}, PolygonOutlineMode::Area, {0.5L, 2, 0},
         PolygonOutlineResult::Ready, above},
        {"outside the triangle", TriangleWithChord, {1, 2, 3, 4}, PolygonOutlineMode::Area, {5, 5, 0},
         PolygonOutlineResult::PointNotEnclosed, {}},
        {"square and V", SquareAndV, {1, 2}, PolygonOutlineMode::Outline, {}, PolygonOutlineResult::Ready,
         squareAndV},
        {"inside the V", SquareAndV, {1, 2}, PolygonOutlineMode::Area, {1, -0.5L, 0}, PolygonOutlineResult::Ready,
         insideV},
        {"notched square", NotchedSquare, {1, 2, 3, 4, 5, 6, 7, 8, 9}, PolygonOutlineMode::Outline, {},
         PolygonOutlineResult::Ready, notched},
    };
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(triangle)), 8, 1e-9);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(below) + ShoelaceArea(above)), 8, 1e-9);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(squareAndV)), 4 + 2 * third, 1e-9);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(insideV)), 2 * third, 1e-9);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(notched)), 7, 1e-9);
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Restart(std::exchange(first, false));
        BuildAndRecord(row.lines);
        const Unchanged before;
        Select(row.selection);
        PolygonOutlineResult result = PolygonOutlineResult::NotSuccessful;
        Objektdaten* made = PolygonOutlineOrAreaAt(row.mode, row.point, result);
        ASSERT_EQ(result, row.result);
        if (row.result != PolygonOutlineResult::Ready) {
            EXPECT_EQ(made, nullptr);
            before.Expect();
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->edgeCount, made->pointCount);
        EXPECT_EQ(PointsOf(*made).size(), row.corners.size());
        EXPECT_TRUE(SameCorners(PointsOf(*made), row.corners));
        EXPECT_NEAR(static_cast<double>(ShoelaceArea(PointsOf(*made))), static_cast<double>(ShoelaceArea(row.corners)),
                    1e-9);
        EXPECT_EQ(model().ObjectCount, before.objects + 1);
    }
}

// Where four edges meet at the crossing, the outline goes straight through
// it: once round both loops, the crossing passed twice.
TEST_F(PolygonOutlineTest, TheOutlineOfAFigureEightRunsRoundBothLoops) {
    BuildAndRecord(FigureEight);
    const std::vector<Vector3> corners = PointsOf(*ObjectNumber(1));
    const Extended length = EdgeLengthSum(*ObjectNumber(1));
    Select({1});
    PolygonOutlineResult result = PolygonOutlineResult::NotSuccessful;
    Objektdaten* made = PolygonOutlineOrAreaAt(PolygonOutlineMode::Outline, {}, result);
    ASSERT_EQ(result, PolygonOutlineResult::Ready);
    ASSERT_NE(made, nullptr);
    const std::vector<Vector3> points = PointsOf(*made);
    size_t atCrossing = 0;
    for (const Vector3& p : points) atCrossing += PointsEqual(p, {7, 1.5L, 0}) ? 1 : 0;
    EXPECT_EQ(atCrossing, 2u);
    EXPECT_EQ(points.size(), corners.size() + 2);
    std::vector<Vector3> withCrossing = corners;
    withCrossing.push_back({7, 1.5L, 0});
    EXPECT_TRUE(SameCorners(points, withCrossing));
    EXPECT_NEAR(static_cast<double>(EdgeLengthSum(*made)), static_cast<double>(length), 1e-9);
    ASSERT_TRUE(RerunWholeProtocol());
    EXPECT_NEAR(static_cast<double>(EdgeLengthSum(*model().ObjectListTail)), static_cast<double>(length), 1e-9);
}

// Nothing selected: nothing to merge, and nothing changes.
TEST_F(PolygonOutlineTest, NothingSelectedIsNotSuccessful) {
    for (const PolygonOutlineMode mode : {PolygonOutlineMode::Outline, PolygonOutlineMode::Area}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Restart(mode == PolygonOutlineMode::Outline);
        BuildAndRecord(TwoSquares);
        const Unchanged before;
        ClearSelection();
        PolygonOutlineResult result = PolygonOutlineResult::Ready;
        EXPECT_EQ(PolygonOutlineOrAreaAt(mode, {1.5L, 1.5L, 0}, result), nullptr);
        EXPECT_EQ(result, PolygonOutlineResult::NotSuccessful);
        before.Expect();
    }
}

TEST_F(PolygonOutlineTest, SelfCrossingAndTouchingCurves) {
    BuildAndRecord({"QXY rot,1,Projekt", "  S(2,2,1)", FigureEight[0], FigureEight[1], FigureEight[2],
                    "STRECKE rot,1,Projekt", "  DEF(2,0,0,4,0,0)", "STRECKE rot,1,Projekt", "  DEF(0,5,0,2,5,0)"});
    EXPECT_FALSE(SelfCrossing(ObjectNumber(1)));
    EXPECT_TRUE(SelfCrossing(ObjectNumber(2)));
    // The segment goes on along the square's side: touching, no crossing.
    EXPECT_FALSE(PolygonsApart(ObjectNumber(1), ObjectNumber(3)));
    EXPECT_TRUE(PolygonsApart(ObjectNumber(1), ObjectNumber(4)));
    EXPECT_TRUE(PolygonsApart(ObjectNumber(1), ObjectNumber(2)));
    Select({1, 3});
    EXPECT_FALSE(AnyPolygonIsolated({model().SelectionHead, model().SelectionTail}));
    Select({1, 3, 4});
    EXPECT_TRUE(AnyPolygonIsolated({model().SelectionHead, model().SelectionTail}));
}

// Doubled, the eight is merged with its copy, which splits its edges where
// they cross: four edges end there.
TEST_F(PolygonOutlineTest, AFigureEightIsDoubledAndSplitAtItsCrossing) {
    BuildAndRecord(FigureEight);
    Select({1});
    DoubleSelfCrossingPolygons();
    ASSERT_EQ(Length(model().SelectionHead, model().SelectionTail), 2);
    for (const SelectionEntry* entry : Walk(model().SelectionHead, model().SelectionTail))
        EXPECT_EQ(entry->object->transparency, DoubledCrossingsMarker);
    Restart(false);
    BuildAndRecord(FigureEight);
    const Unchanged before;
    Select({1});
    PolygonOutlineRun run;
    const BooleanCalls calls = BooleanWindowCalls(false);
    BeginPolygonOutline(run, PolygonOutlineMode::Outline, calls);
    ASSERT_EQ(MergeSelectedPolygons(run), PolygonOutlineResult::Ready);
    EXPECT_EQ(CountEdgesAtPoint({7, 1.5L, 0}, run.working), 4);
    FinishPolygonOutline(run, false);
    before.Expect();
}

TEST_F(PolygonOutlineTest, TheAreaOfOneLoopOfAFigureEight) {
    BuildAndRecord(FigureEight);
    Select({1});
    PolygonOutlineResult result = PolygonOutlineResult::NotSuccessful;
    Objektdaten* made = PolygonOutlineOrAreaAt(PolygonOutlineMode::Area, {8, 1.6L, 0}, result);
    ASSERT_EQ(result, PolygonOutlineResult::Ready);
    ASSERT_NE(made, nullptr);
    // The smooth loop has the area 8/3; the polygon a little less.
    const Extended area = ShoelaceArea(PointsOf(*made));
    EXPECT_LT(area, 8.0L / 3);
    EXPECT_GT(area, 0.97L * 8 / 3);
    for (const Vector3& p : PointsOf(*made)) EXPECT_GE(p.x, 7 - 1e-9L);
}

// Each point of the area is tried on the whole merged curves: after the
// overlap, the rest of the first square (area 4 - 1) is found as well.
TEST_F(PolygonOutlineTest, EachPointOfTheAreaIsTriedOnTheWholeCurves) {
    BuildAndRecord(TwoSquares);
    const Unchanged before;
    Select({1, 2});
    PolygonOutlineRun run;
    const BooleanCalls calls = BooleanWindowCalls(true);
    BeginPolygonOutline(run, PolygonOutlineMode::Area, calls);
    ASSERT_EQ(MergeSelectedPolygons(run), PolygonOutlineResult::Ready);
    const int32_t edges = run.working->edgeCount;
    const std::pair<Vector3, Extended> rows[] = {{{1.5L, 1.5L, 0}, 1}, {{0.5L, 0.5L, 0}, 3}};
    for (const auto& [point, area] : rows) {
        PointNode *first = nullptr, *last = nullptr;
        ASSERT_EQ(FindCommonBoundary(run, point, first, last), PolygonOutlineResult::Ready);
        std::vector<Vector3> corners;
        for (const PointNode* p : Walk(first, last)) corners.push_back(p->position);
        FreePointChain(first, last);
        if (PointsEqual(corners.front(), corners.back())) corners.pop_back();
        EXPECT_NEAR(static_cast<double>(ShoelaceArea(corners)), static_cast<double>(area), 1e-9);
        EXPECT_EQ(run.working->edgeCount, edges);
    }
    FinishPolygonOutline(run, false);
    before.Expect();
}

// Refusals leave the project and its history as they were.
TEST_F(PolygonOutlineTest, RefusedSelectionsChangeNothing) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        PolygonOutlineMode mode;
        PolygonOutlineResult result;
    } rows[] = {
        {"squares apart", {"QXY rot,1,Projekt", "QXY blau,1,Projekt", "  T(3,0,0)"}, PolygonOutlineMode::Outline,
         PolygonOutlineResult::NotSuccessful},
        {"squares in two planes",
         {"QXY rot,1,Projekt", "  S(2,2,1)", "QXZ blau,1,Projekt", "  S(2,1,2)", "  T(0,1,-1)"},
         PolygonOutlineMode::Outline, PolygonOutlineResult::NotInOnePlane},
        {"point outside", TwoSquares, PolygonOutlineMode::Area, PolygonOutlineResult::PointNotEnclosed},
    };
    bool first = true;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Restart(std::exchange(first, false));
        BuildAndRecord(row.lines);
        const Unchanged before;
        Select({1, 2});
        PolygonOutlineResult result = PolygonOutlineResult::Ready;
        EXPECT_EQ(PolygonOutlineOrAreaAt(row.mode, {5, 5, 0}, result), nullptr);
        EXPECT_EQ(result, row.result);
        before.Expect();
        EXPECT_EQ(model().UndoSnapshotPending, 0);
    }
}

// A lone closed polygon needs no merge: no snapshot of an earlier step is
// dropped, and the new polyline is one more step.
TEST_F(PolygonOutlineTest, WithoutAMergeTheEarlierStepsStayInTheHistory) {
    BuildAndRecord({"QXY rot,1,Projekt", "  S(2,2,1)"});
    SaveUndoSnapshot();
    PRhistory* earlier = model().CurrentSnapshot;
    const int32_t snapshots = model().SnapshotCount;
    Select({1});
    PolygonOutlineResult result = PolygonOutlineResult::NotSuccessful;
    ASSERT_NE(PolygonOutlineOrAreaAt(PolygonOutlineMode::Outline, {}, result), nullptr);
    EXPECT_EQ(model().SnapshotCount, snapshots + 1);
    EXPECT_NE(IndexOf(earlier, model().SnapshotsHead, model().SnapshotsTail), 0);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(PointsOf(*model().ObjectListTail))), 4, 1e-9);
}

// The menu command picks: all curves by Enter, a point outside (message 297,
// asked again), then a point in the overlap.
TEST_F(PolygonOutlineTest, APointOutsideIsAskedAgain) {
    BuildAndRecord(TwoSquares);
    AnswerEachWait({{}, {5, 5, 0}, {1.5L, 1.5L, 0}});
    PolygonOutlineOrArea(PolygonOutlineMode::Area);
    EXPECT_TRUE(Shown(MessageText(297)));
    EXPECT_EQ(ui.picksWaited(), 3);
    ASSERT_EQ(model().ObjectCount, 3);
    EXPECT_NEAR(static_cast<double>(ShoelaceArea(PointsOf(*model().ObjectListTail))), 1, 1e-9);
    EXPECT_EQ(model().SelectionHead, nullptr);
}

// Esc or the right button at the area's pick: the curves as they were, and
// the undo history too.
TEST_F(PolygonOutlineTest, EscOrRightButtonAtThePointChangesNothing) {
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "right button");
        Restart(esc);
        BuildAndRecord(TwoSquares);
        const Unchanged before;
        if (esc) AnswerEachWait({{}});
        else AnswerEachWait({{}, {1.5L, 1.5L, 0}}, RightButton);
        PolygonOutlineOrArea(PolygonOutlineMode::Area);
        EXPECT_EQ(ui.picksWaited(), 2);
        before.Expect();
        EXPECT_EQ(model().SelectionHead, nullptr);
    }
}

// Both squares chosen by Enter cross, but not in one plane.
TEST_F(PolygonOutlineTest, TheOutlineOfCurvesInTwoPlanesIsRefusedWithItsMessage) {
    BuildAndRecord({"QXY rot,1,Projekt", "  S(2,2,1)", "QXZ blau,1,Projekt", "  S(2,1,2)", "  T(0,1,-1)"});
    const Unchanged before;
    AnswerEachWait({{}});
    PolygonOutlineOrArea(PolygonOutlineMode::Outline);
    EXPECT_TRUE(Shown(MessageText(294)));
    before.Expect();
}

TEST_F(PolygonOutlineTest, AnEdgeOfNoLengthIsNeverSeen) {
    BuildAndRecord({"QXY rot,1,Projekt", "  S(2,2,1)"});
    Objektdaten* square = ObjectNumber(1);
    EdgeNode* edge = square->firstEdge;
    EXPECT_EQ(EdgeVisibleFromPoint(edge, {1, 1, 0}, square), 1);
    EXPECT_EQ(EdgeVisibleFromPoint(edge, {5, 5, 0}, square), -1);
    PointNode* end = edge->endPoint;
    edge->endPoint = edge->startPoint;
    EXPECT_EQ(EdgeVisibleFromPoint(edge, {1, 1, 0}, square), 0);
    edge->endPoint = end;
}

}  // namespace
}  // namespace kiv::test
