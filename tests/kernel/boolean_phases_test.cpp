// The first two phases of the Boolean engine: intersection edges, the
// splitting and classifying of edges, flush contacts and Esc.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/boolean_commands.h"
#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_operations.h"
#include "geometry/face_planes.h"
#include "kernel/boolean_edge_split.h"
#include "kernel/boolean_engine.h"
#include "kernel/boolean_intersection_edges.h"
#include "kernel/boolean_run.h"
#include "kernel/boolean_working_lists.h"
#include "protocol/inner_point.h"
#include "protocol/object_store.h"
#include "support/headless_fixture.h"
#include "support/protocol_lines.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using Lines = std::vector<std::string>;

// A segment by its ends, rounded, the smaller end first: the same text for
// an edge and its reverse.
std::string SegmentText(const Vector3& a, const Vector3& b) {
    const auto text = [](const Vector3& p) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "(%.4f,%.4f,%.4f)", double(p.x) + 0.0, double(p.y) + 0.0,
                      double(p.z) + 0.0);
        return std::string(buffer);
    };
    const std::string s = text(a), t = text(b);
    return s < t ? s + "-" + t : t + "-" + s;
}

std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class BooleanPhasesTest : public HeadlessModelTest {
protected:
    static void Build(const Lines& lines) {
        ASSERT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
    }
    // The engine on the operands Start chose, with the mode and scale it set.
    static Outcome<BooleanRunResult> Run(const RunControl& control = {}) {
        return RunBooleanEngine({model().BooleanMode, model().BooleanFactor}, control);
    }
    static void Start(int32_t mode) {
        ModelState& m = model();
        for (Objektdaten* o : Walk(m.ObjectListHead, m.ObjectListTail)) {
            SelectionEntry* s = NewNode<SelectionEntry>();
            s->object = o;
            Append(s, m.SelectionHead, m.SelectionTail);
        }
        m.BooleanMode = mode;
    }
    // The edges appended after the operands' own, as segments.
    static std::vector<std::string> AppendedEdges() {
        std::vector<std::string> out;
        EdgeNode* last = model().ObjectListTail->lastEdge;
        for (EdgeNode* e = last->next; e; e = e->next)
            out.push_back(SegmentText(e->startPoint->position, e->endPoint->position));
        return Sorted(out);
    }
    static bool WorkingListsEmpty() {
        const BooleanWorkingLists& w = booleanLists();
        return !w.FaceSwitchesHead && !w.PendingPiecesHead && !w.DeferredEndPointsHead &&
               !w.CoplanarFacePairsHead && !w.DeleteListHead && !w.PointsToCheckHead && !w.KeptPointsHead &&
               w.DeleteCount == 0 && w.CoplanarFacePairCount == 0;
    }
};

const Lines CubeA{"EW rot,1,Projekt", "  S(2,2,2)"};               // [0,2]^3
const Lines CubeB{"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,1,1)"};  // [1,3]^3

TEST_F(BooleanPhasesTest, CrossingSquaresInOnePlaneAreSplitWhereTheyCross) {
    Build({"QXY rot,1,Projekt", "  S(2,2,1)"});
    Build({"QXY rot,1,Projekt", "  S(2,2,1)", "  T(1,1,0)"});
    Start(BooleanAllIntersections);
    ASSERT_TRUE(Run().ok());
    BuildBooleanResultObject(BooleanAllIntersections);
    Objektdaten* result = model().ObjectListTail;
    ScaleObject(result, 1 / model().BooleanFactor);
    std::vector<std::string> edges;
    for (EdgeNode* e : Walk(result->firstEdge, result->lastEdge))
        edges.push_back(SegmentText(e->startPoint->position, e->endPoint->position));
    const std::vector<std::string> expected = Sorted({
        SegmentText({0, 0, 0}, {2, 0, 0}), SegmentText({2, 0, 0}, {2, 1, 0}), SegmentText({2, 1, 0}, {2, 2, 0}),
        SegmentText({2, 2, 0}, {1, 2, 0}), SegmentText({1, 2, 0}, {0, 2, 0}), SegmentText({0, 2, 0}, {0, 0, 0}),
        SegmentText({1, 1, 0}, {2, 1, 0}), SegmentText({2, 1, 0}, {3, 1, 0}), SegmentText({3, 1, 0}, {3, 3, 0}),
        SegmentText({3, 3, 0}, {1, 3, 0}), SegmentText({1, 3, 0}, {1, 2, 0}), SegmentText({1, 2, 0}, {1, 1, 0}),
    });
    EXPECT_EQ(Sorted(edges), expected);
    EXPECT_EQ(result->faceCount, 0);
    EXPECT_EQ(result->pointCount, 10);
}

TEST_F(BooleanPhasesTest, OverlappingCubesMeetInAHexagonOfMarkedEdges) {
    Build(CubeA);
    Build(CubeB);
    Start(BooleanUnion);
    BooleanRun run;
    run.Prepare(model().BooleanMode);
    ComputeIntersectionEdges(run);
    const std::vector<std::string> expected = Sorted({
        SegmentText({2, 1, 1}, {2, 1, 2}), SegmentText({2, 1, 1}, {2, 2, 1}), SegmentText({1, 2, 1}, {1, 2, 2}),
        SegmentText({1, 2, 1}, {2, 2, 1}), SegmentText({1, 1, 2}, {1, 2, 2}), SegmentText({1, 1, 2}, {2, 1, 2}),
    });
    EXPECT_EQ(AppendedEdges(), expected);
    EXPECT_EQ(run.intersectionEdgeCount, 6);
    EXPECT_EQ(Length(booleanEngine().SectionEdgesHead, booleanEngine().SectionEdgesTail), 6);
    EXPECT_EQ(booleanLists().CoplanarFacePairCount, 0);
    EXPECT_EQ(model().PointCount, 16 + 6);
    Objektdaten* a = model().ObjectListHead;
    Objektdaten* b = model().ObjectListTail;
    for (EdgeNode* e = b->lastEdge->next; e; e = e->next) {
        EXPECT_GT(IndexOf(e->face1, a->firstFace, a->lastFace), 0);
        EXPECT_GT(IndexOf(e->face2, b->firstFace, b->lastFace), 0);
        for (FaceNode* f : {e->face1, e->face2}) {
            const EdgeUseNode* use = EdgeUseOfEdge(e, {f->firstEdgeUse, f->lastEdgeUse});
            ASSERT_NE(use, nullptr);
            EXPECT_EQ(use->orientation, UseIntersection);
        }
    }
}

// Two octahedra shifted along the plane of four of their faces: those faces
// are pairs only while they overlap, not when they lie far apart in the plane.
TEST_F(BooleanPhasesTest, CoplanarFacesArePairedOnlyWhereTheyMeet) {
    struct Case {
        const char* shift;
        int entries;
    };
    for (const Case c : {Case{"  T(0.3,-0.3,0)", 8}, Case{"  T(1,-1,0)", 0}}) {
        InitialiseAll();
        Build({"OKTAEDER rot,1,Projekt"});
        Build({"OKTAEDER rot,1,Projekt", c.shift});
        Start(BooleanUnion);
        BooleanRun run;
        run.Prepare(model().BooleanMode);
        ComputeIntersectionEdges(run);
        EXPECT_EQ(booleanLists().CoplanarFacePairCount, c.entries) << c.shift;
        FreeBooleanWorkingLists();
    }
}

TEST_F(BooleanPhasesTest, VertexOnAFaceWarnsOfFlushContact) {
    Build(CubeA);
    // Its vertex (-1, 0, 0) lands on (2, 1, 1), inside the cube's face x = 2.
    Build({"OKTAEDER rot,1,Projekt", "  S(1.4142135623730951,1.4142135623730951,1.4142135623730951)",
           "  T(3,1,1)"});
    Start(BooleanDifference);
    const Outcome<BooleanRunResult> run = Run();
    ASSERT_TRUE(run.ok());
    EXPECT_TRUE(run.value().flushContact);
}

TEST_F(BooleanPhasesTest, StatusLineShowsModeAndPhase) {
    Build(CubeA);
    Build(CubeB);
    Start(BooleanDifference);
    ASSERT_TRUE(Run(BooleanWindowControl(BooleanDifference)).ok());
    const std::vector<std::string>& shown = headless.statusHistory();
    const auto has = [&](const std::string& text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
    EXPECT_TRUE(has("DIFFERENZ: SCHNITTSTRECKEN...")) << ::testing::PrintToString(shown);
    EXPECT_TRUE(has("DIFFERENZ: DURCHSTOSSPUNKTE der KANTEN...0 %")) << ::testing::PrintToString(shown);
}

TEST_F(BooleanPhasesTest, EscCancelsTheRunAndFreesItsLists) {
    // The first poll falls in the face loop of the intersection edges, the
    // tenth in the edge loop.
    for (const int polls : {0, 9}) {
        InitialiseAll();
        headless.clear();
        headless.pressEscapeAfterPolls(polls);
        Build(CubeA);
        Build(CubeB);
        Start(BooleanUnion);
        const Outcome<BooleanRunResult> run = Run(BooleanWindowControl(BooleanUnion));
        ASSERT_FALSE(run.ok()) << polls;
        EXPECT_EQ(run.failure().fault, Fault::Cancelled) << polls;
        EXPECT_EQ(model().ErrorCode, 0) << polls;  // the command keeps the failure's code, not the engine
        EXPECT_EQ(model().LastKey, 0) << polls;
        EXPECT_TRUE(WorkingListsEmpty()) << polls;
        EXPECT_EQ(booleanEngine().SectionEdgesHead, nullptr) << polls;
        EXPECT_EQ(booleanEngine().SectionPointsHead, nullptr) << polls;
        model().LastKey = 0;
    }
}

// An Esc that ended an earlier pick does not stop the next operation; a mode
// without its two operands is refused; far from the origin the point grid
// still works.
TEST_F(BooleanPhasesTest, StaleEscLoneOperandAndFarCoordinates) {
    headless.pressEscapeAfterPolls(0);
    EXPECT_TRUE(headless.escapePressed());
    Build(CubeA);
    Build(CubeB);
    Start(BooleanUnion);
    ASSERT_TRUE(ApplyBooleanOperation({BooleanUnion, "rot", 1, 1}, false).ok());
    EXPECT_EQ(model().ErrorCode, 0) << model().ErrorText;

    InitialiseAll();
    Build(CubeA);
    Start(BooleanIntersection);
    const Outcome<BooleanRunResult> lone = Run();
    ASSERT_FALSE(lone.ok());
    EXPECT_EQ(lone.failure().fault, Fault::BadOperands);
    EXPECT_EQ(BooleanErrorCode(lone.failure()), BooleanFaultCode);

    InitialiseAll();
    Build({"EW rot,1,Projekt", "  S(2,2,2)", "  T(300000,300000,300000)"});
    Build({"EW rot,1,Projekt", "  S(2,2,2)", "  T(300001,300001,300001)"});
    Start(BooleanUnion);
    EXPECT_TRUE(Run().ok());
}

// A long box pierces the cube's side by 0.0005 (0.005 after the engine's
// scaling): near the end of its long edges, or near their start. Both ways the
// four long edges are split and their short pieces inside the cube go, with
// the four edges of the box's end inside the cube.
TEST_F(BooleanPhasesTest, CrossingNearAnEdgeEndCountsTheSameEitherWay) {
    const Lines nearEnd{"EW rot,1,Projekt", "  S(100,1,1)", "  T(-99.9995,0.5,0.5)"};
    const Lines nearStart{"EW rot,1,Projekt", "  S(100,1,1)", "  T(1.9995,0.5,0.5)"};
    for (const Lines* box : {&nearEnd, &nearStart}) {
        InitialiseAll();
        Build(CubeA);
        Build(*box);
        Start(BooleanUnion);
        for (SelectionEntry* s : Walk(model().SelectionHead, model().SelectionTail))
            ScaleObject(s->object, model().BooleanFactor);
        BooleanRun run;
        run.Prepare(model().BooleanMode);
        ComputeIntersectionEdges(run);
        const int32_t before = model().EdgeCount;
        SplitAndClassifyEdges(run);
        EXPECT_EQ(model().EdgeCount - before, 4) << (*box)[2];
        EXPECT_EQ(booleanLists().DeleteCount, 8) << (*box)[2];
        EXPECT_FALSE(run.flushContact) << (*box)[2];
        FreeBooleanWorkingLists();
    }
}

// Whole runs through the reorganisation, checked as closed solids: volumes
// and counts from the boxes' own geometry.
TEST_F(BooleanPhasesTest, WholeRunsGiveSoundSolids) {
    const Lines inner{"EW rot,1,Projekt", "  T(1,1,1)"};                // [1,2]^3
    const Lines outer{"EW rot,1,Projekt", "  S(4,4,4)"};                // [0,4]^3
    const Lines apart{"EW rot,1,Projekt", "  S(2,2,2)", "  T(5,0,0)"};  // [5,7]x[0,2]^2
    // Flush: four faces in the planes of the cube's, or one face on its top.
    const Lines besideA{"EW rot,1,Projekt", "  S(2,2,2)", "  T(1,0,0)"};
    const Lines onTopOfA{"EW rot,1,Projekt", "  S(2,2,2)", "  T(0,0,2)"};
    struct Case {
        const Lines* first;
        const Lines* second;
        int32_t mode;
        double volume;
        int points, edges, faces, shells;
    };
    const Case cases[] = {
        {&CubeA, &CubeB, BooleanUnion, 15, 20, 30, 12, 1},
        {&CubeA, &CubeB, BooleanIntersection, 1, 8, 12, 6, 1},
        {&CubeA, &CubeB, BooleanDifference, 7, 14, 21, 9, 1},
        {&outer, &inner, BooleanUnion, 64, 8, 12, 6, 1},
        {&outer, &inner, BooleanIntersection, 1, 8, 12, 6, 1},
        {&CubeA, &apart, BooleanUnion, 16, 16, 24, 12, 2},
        {&CubeA, &apart, BooleanDifference, 8, 8, 12, 6, 1},
        {&CubeA, &besideA, BooleanUnion, 12, 8, 12, 6, 1},
        {&CubeA, &besideA, BooleanDifference, 4, 8, 12, 6, 1},
        {&CubeA, &onTopOfA, BooleanUnion, 16, 8, 12, 6, 1},
    };
    for (const Case& c : cases) {
        InitialiseAll();
        Build(*c.first);
        Build(*c.second);
        Start(c.mode);
        const Outcome<BooleanRunResult> run = Run();
        const std::string label = c.second->back() + " mode " + std::to_string(c.mode);
        const bool flush = c.second == &besideA || c.second == &onTopOfA;
        ASSERT_TRUE(run.ok()) << label << ": " << run.failure().message;
        EXPECT_EQ(run.value().flushContact, flush) << label;
        BuildBooleanResultObject(c.mode);
        Objektdaten* result = model().ObjectListTail;
        ScaleObject(result, 1 / model().BooleanFactor);
        ComputeInnerPoint(result, result->insidePoint);
        EXPECT_TRUE(ComputeFacePlanes(result).ok());
        EXPECT_EQ(result->pointCount, c.points) << label;
        EXPECT_EQ(result->edgeCount, c.edges) << label;
        EXPECT_EQ(result->faceCount, c.faces) << label;
        const auto failures = SolidCheckFailures(*result, {.shells = c.shells});
        EXPECT_TRUE(failures.empty()) << label << ":\n" << JoinedFailures(failures);
        EXPECT_NEAR(double(OrientedLoopVolume(*result)), c.volume, 1e-9) << label;
    }
}

}  // namespace
}  // namespace kiv::test
