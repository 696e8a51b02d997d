// Nets unfolded without picks: every laid face congruent to its source face,
// all in one plane, no two overlapping, the area that of the source surface;
// the known counts of a cube and a tetrahedron; strips laid in a row; a source
// stored face by face merged first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_state.h"
#include "geometry/point_in_face.h"
#include "kernel/boolean_engine.h"
#include "kernel/net_faces.h"
#include "kernel/net_objects.h"
#include "kernel/net_overlap.h"
#include "kernel/net_source_cleanup.h"
#include "kernel/net_strip.h"
#include "kernel/net_whole_object.h"
#include "support/boolean_cases.h"
#include "support/def_lines.h"
#include "support/modelling_fixture.h"
#include "support/net_checks.h"
#include "support/protocol_lines.h"

namespace kiv::test {
namespace {

class NetUnfolding : public HeadlessModelTest {
protected:
    static Objektdaten* Build(const std::vector<std::string>& lines) {
        EXPECT_TRUE(RunProtocolLines(lines)) << lines[0] << ": " << model().ErrorText;
        return model().ObjectListTail;
    }

    // Unfolds the object and checks what holds for every net; the net.
    static Objektdaten* UnfoldAndCheck(Objektdaten* source) {
        const Extended area = SurfaceArea(*source);
        const WholeNet whole = UnfoldWholeObject(source, 2);
        EXPECT_NE(whole.net, nullptr);
        if (!whole.net) return nullptr;
        EXPECT_EQ(static_cast<int32_t>(whole.order.size()), source->faceCount);
        const std::vector<NetPolygon> laid = LaidPolygons(*whole.net, whole.order);
        Extended laidArea = 0;
        for (size_t i = 0; i < laid.size(); ++i) {
            SCOPED_TRACE("face " + std::to_string(i));
            ExpectCongruent(FaceSegments(*whole.order[i]), laid[i]);
            laidArea += ConvexArea(laid[i]);
        }
        EXPECT_NEAR(static_cast<double>(laidArea), static_cast<double>(area), 1e-9);
        ExpectNoOverlaps(laid);
        ExpectPointsInPlaneX(*whole.net, whole.net->firstFace->plane.d);
        EXPECT_EQ(whole.net->faceCount, 1);
        EXPECT_EQ(whole.net->edgeCount, whole.net->firstFace->edgeCount);
        return whole.net;
    }
};

TEST_F(NetUnfolding, UnitCubeGivesTheKnownCounts) {
    Objektdaten* cube = Build({"EW rot,1,Projekt"});
    Objektdaten* net = UnfoldAndCheck(cube);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->edgeCount, 24);
    EXPECT_EQ(net->pointCount, 14);
    EXPECT_NEAR(static_cast<double>(OutlineLength(*net)), 14, 1e-9);
    EXPECT_EQ(net->visible, 1);
    EXPECT_EQ(model().ObjectCount, 2);
}

TEST_F(NetUnfolding, RegularTetrahedronOfEdgeOne) {
    Objektdaten* net = UnfoldAndCheck(Build({"TETRAEDER rot,1,Projekt"}));
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->pointCount, 6);
    EXPECT_EQ(net->edgeCount, 12);
    for (const EdgeNode* e : Walk(net->firstEdge, net->lastEdge))
        EXPECT_NEAR(static_cast<double>(PointDistance(e->startPoint->position, e->endPoint->position)), 1, 1e-9);
    EXPECT_NEAR(static_cast<double>(SurfaceArea(*model().ObjectListHead)), std::sqrt(3.0), 1e-9);
}

// A tree of faces over V corners has 2(V - 1) net points.
TEST_F(NetUnfolding, PlatonicSolidsAndAPrism) {
    struct Case {
        std::vector<std::string> lines;
        int corners;
    };
    const Case cases[] = {{{"TETRAEDER rot,1,Projekt"}, 4},  {{"HEXAEDER rot,1,Projekt"}, 8},
                          {{"OKTAEDER rot,1,Projekt"}, 6},   {{"DODEKAEDER rot,1,Projekt"}, 20},
                          {{"IKOSAEDER rot,1,Projekt"}, 12}, {{"PR6G2 rot,1,Projekt", "  S(1,1,3)"}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        ClearModel();
        Objektdaten* net = UnfoldAndCheck(Build(c.lines));
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->pointCount, 2 * (c.corners - 1));
    }
}

// Every closed built-in solid unfolds whole, no two laid faces sharing area;
// where no face fits any more, further pieces start beside the net, apart
// from everything laid before.
TEST_F(NetUnfolding, ClosedBuiltInSolidsUnfoldWithoutOverlaps) {
    struct Case {
        std::vector<std::string> lines;
        bool pieces;  // more than one
    };
    const Case cases[] = {
        {{"EW rot,1,Projekt"}, false},        {{"EKL rot,1,Projekt"}, false},
        {{"QPZ rot,1,Projekt"}, false},       {{"HX rot,1,Projekt"}, false},
        {{"WALMY rot,1,Projekt"}, false},     {{"KWZ rot,1,Projekt"}, false},
        {{"STUFE rot,1,Projekt"}, false},     {{"PR12G2 rot,1,Projekt"}, false},
        {{"PY12G1 rot,1,Projekt"}, false},    {{"DZ rot,1,Projekt"}, false},
        {{"DK rot,1,Projekt"}, false},        {{"KUGEL12 rot,1,Projekt"}, false},
        {{"KUGEL rot,1,Projekt"}, false},      {{"HKU16G1 rot,1,Projekt"}, false},
        {{"PARA12G1 rot,1,Projekt"}, false},  {{"IKOSAEDER rot,1,Projekt"}, false},
        {{"TORUS blau,1,Projekt", "  DEF(0.5,8,1.5,360,8)"}, true},
        {{"TORUS blau,1,Projekt", "  DEF(1,12,1.5,360,12)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + (c.lines.size() > 1 ? c.lines[1] : ""));
        ClearModel();
        Objektdaten* source = Build(c.lines);
        const WholeNet whole = UnfoldWholeObject(source, 2);
        ASSERT_NE(whole.net, nullptr);
        EXPECT_EQ(static_cast<int32_t>(whole.order.size()), source->faceCount);
        const std::vector<NetPolygon> laid = LaidPolygons(*whole.net, whole.order);
        ExpectNoOverlaps(laid);
        EXPECT_EQ(!whole.pieceStarts.empty(), c.pieces) << whole.pieceStarts.size() + 1 << " pieces";
        for (const size_t start : whole.pieceStarts) {
            const std::vector<NetPolygon> before(laid.begin(), laid.begin() + static_cast<long>(start));
            Extended yMax = -1e30L;
            for (const NetPolygon& polygon : before)
                for (const NetSegment& s : polygon) yMax = std::max({yMax, s.first.y, s.second.y});
            for (const NetSegment& s : laid[start]) EXPECT_GT(s.first.y, yMax);
        }
    }
}

// The box less a cube that overlaps its side x = 2 by 1e-7: that side keeps a
// corner within the tolerance of the line of an edge it is laid across.
TEST_F(NetUnfolding, ACornerNearTheFoldLineDoesNotTurnTheFace) {
    const BooleanOutcome out = RunBooleanCase({"EW rot,1,Projekt", "  S(2,2,1)"},
                                              {"EW blau,1,Projekt", "  T(1.9999999,0.5,0)"}, BooleanDifference);
    ASSERT_NE(out.result, nullptr) << out.errorText;
    const Extended area = SurfaceArea(*out.result);
    const WholeNet whole = UnfoldWholeObject(out.result, 2);
    ASSERT_NE(whole.net, nullptr);
    EXPECT_EQ(static_cast<int32_t>(whole.order.size()), out.result->faceCount);
    Extended laidArea = 0;
    for (const NetPolygon& laid : LaidPolygons(*whole.net, whole.order)) laidArea += ConvexArea(laid);
    // The side is flat only to 1e-7, and the net's points merge within the tolerance.
    EXPECT_NEAR(double(laidArea), double(area), double(Epsilon * area));
    for (const PointNode* p : Walk(whole.net->firstPoint, whole.net->lastPoint))
        EXPECT_NEAR(double(p->position.x), double(whole.net->firstFace->plane.d), double(Epsilon));
}

// A strip that would come back over itself is laid as any other object: in
// pieces that do not overlap.
TEST_F(NetUnfolding, AStripLaidOverItselfGoesInPieces) {
    CacheSaddleFan("FAECHER");
    Objektdaten* fan = Build({"FAECHER rot,1,Projekt"});
    FaceNode* start = nullptr;
    ASSERT_TRUE(FindStripStartFace(fan, start));
    const Outcome<Objektdaten*> row = LayStripNet(fan, 2, start);
    ASSERT_TRUE(row.ok());
    const std::vector<const FaceNode*> order = StripOrder(fan, start);
    EXPECT_FALSE(OverlappingPairs(LaidPolygons(*row.value(), order)).empty());
    EXPECT_FALSE(OverlapsAmongLaidFaces(row.value(), order).empty());
    RemoveNetObject(row.value());
    const WholeNet whole = UnfoldWholeObject(fan, 2);
    ASSERT_NE(whole.net, nullptr);
    EXPECT_EQ(whole.order.size(), 9u);
    EXPECT_FALSE(whole.pieceStarts.empty());
    ExpectNoOverlaps(LaidPolygons(*whole.net, whole.order));
}

// The overlap check itself: squares of side 1 in the plane x = 0.
TEST(NetOverlapCheck, FindsSharedAreaAndAllowsSharedEdges) {
    const auto square = [](Extended y, Extended z, Extended side) {
        const Vector3 p[4] = {{0, y, z}, {0, y + side, z}, {0, y + side, z + side}, {0, y, z + side}};
        return NetPolygon{{p[0], p[1]}, {p[1], p[2]}, {p[2], p[3]}, {p[3], p[0]}};
    };
    // An L of three unit squares, its notch at (1..2, 1..2).
    const Vector3 l[6] = {{0, 0, 0}, {0, 2, 0}, {0, 2, 1}, {0, 1, 1}, {0, 1, 2}, {0, 0, 2}};
    const NetPolygon ell{{l[0], l[1]}, {l[1], l[2]}, {l[2], l[3]}, {l[3], l[4]}, {l[4], l[5]}, {l[5], l[0]}};
    struct Case {
        NetPolygon a, b;
        Extended shared;
    };
    const Case cases[] = {
        {square(0, 0, 1), square(1, 0, 1), 0},          {square(0, 0, 1), square(1, 1, 1), 0},
        {square(0, 0, 1), square(0.5L, 0, 1), 0.5L},    {square(0, 0, 1), square(0, 0, 1), 1},
        {square(0, 0, 1), square(0.25L, 0.25L, 0.5L), 0.25L},
        {ell, square(1, 1, 1), 0},                      {ell, square(0.5L, 0.5L, 1), 0.75L},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(static_cast<double>(SharedArea(c.a, c.b)), static_cast<double>(c.shared), 1e-12);
        EXPECT_EQ(OverlappingPairs({c.a, c.b}).empty(), c.shared == 0);
        // The unfolding's own test agrees, in either order.
        const NetFigure a = FigureInPlane(c.a, {1, 0, 0}), b = FigureInPlane(c.b, {1, 0, 0});
        EXPECT_EQ(FiguresOverlap(a, b), c.shared > 0);
        EXPECT_EQ(FiguresOverlap(b, a), c.shared > 0);
    }
    // The L with a fold line across it laid twice, as a net holds one: the
    // fold stays inside, the notch outside.
    NetPolygon folded = ell;
    folded.push_back({l[0], l[3]});
    folded.push_back({l[3], l[0]});
    const NetFigure net = FigureInPlane(folded, {1, 0, 0});
    EXPECT_FALSE(FiguresOverlap(net, FigureInPlane(square(1, 1, 1), {1, 0, 0})));
    EXPECT_TRUE(FiguresOverlap(net, FigureInPlane(square(1.5L, 0.5L, 1), {1, 0, 0})));
}

class NetStrips : public NetUnfolding {
protected:
    // The mantle of a prism over the polygon: one face per polygon side.
    static Objektdaten* Mantle(const std::vector<Vector3>& corners, bool closed, Extended height,
                               const std::string& curve = "LEIT") {
        std::vector<std::string> points;
        for (const Vector3& p : corners)
            points.push_back(std::to_string(static_cast<double>(p.x)) + " " +
                             std::to_string(static_cast<double>(p.y)) + " " + std::to_string(static_cast<double>(p.z)));
        CacheCurve(curve, points, closed);
        Objektdaten* mantle = Build({"ZYLINDERFLAECHE rot,1,Projekt",
                                     "  DEF(" + curve + ",0,0," + std::to_string(static_cast<double>(height)) + ")"});
        KeepQuadrilaterals(mantle);
        return mantle;
    }
    static std::vector<Vector3> RegularPolygon(int n, Extended r) {
        std::vector<Vector3> corners;
        for (int k = 0; k < n; ++k) corners.push_back({r * cosl(2 * Pi * k / n), r * sinl(2 * Pi * k / n), 0});
        return corners;
    }
};

TEST_F(NetStrips, HexagonalMantleLiesInARowBesideIt) {
    Objektdaten* mantle = Mantle(RegularPolygon(6, 1), true, 2);
    ASSERT_EQ(mantle->faceCount, 6);
    FaceNode* start = nullptr;
    ASSERT_TRUE(FindStripStartFace(mantle, start));
    EXPECT_EQ(start, mantle->firstFace);
    const Extended b = StripNetPlaneX(mantle);
    EXPECT_LT(b, mantle->xMin - 0.5L);
    Objektdaten* net = UnfoldAndCheck(mantle);
    ASSERT_NE(net, nullptr);
    EXPECT_NEAR(static_cast<double>(net->firstFace->plane.d), static_cast<double>(b), 1e-12);
    // Six faces of side 1 and height 2 in a row: a 6 by 2 rectangle (the
    // corners were written with six decimals).
    EXPECT_NEAR(static_cast<double>(net->yMax - net->yMin), 6, 1e-5);
    EXPECT_NEAR(static_cast<double>(net->zMax - net->zMin), 2, 1e-9);
    EXPECT_EQ(net->pointCount, 14);
}

// The mantle of a cylinder of 24 sides: a strip of 24 faces in one row.
TEST_F(NetStrips, CylinderMantle) {
    Objektdaten* mantle = Mantle(RegularPolygon(24, 1), true, 3);
    ASSERT_EQ(mantle->faceCount, 24);
    Objektdaten* net = UnfoldAndCheck(mantle);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->pointCount, 50);
    EXPECT_NEAR(static_cast<double>(net->yMax - net->yMin), static_cast<double>(48 * sinl(Pi / 24)), 1e-5);
}

// The net plane lies a tenth of |xmin| before the strip; where that margin
// vanishes or is small beside the strip's width, a tenth of the width or 1.
TEST_F(NetStrips, TheNetPlaneLiesBeforeTheStrip) {
    struct Case {
        Extended x0, x1;  // the strip's x range
        Extended b;
    };
    const Case cases[] = {{100, 101, 90}, {-50, -49, -55}, {0, 1, -1}, {0, 20, -2}, {5, 6, 4}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x0));
        ClearModel();
        const std::string curve = "LEIT" + std::to_string(++n);  // the cache keeps each text under its name
        Objektdaten* strip = Mantle({{c.x0, 0, 0}, {c.x0, 1, 0}, {c.x1, 1, 0}, {c.x1, 2, 0}}, false, 1, curve);
        ASSERT_EQ(strip->faceCount, 3);
        EXPECT_NEAR(static_cast<double>(StripNetPlaneX(strip)), static_cast<double>(c.b), 1e-12);
        Objektdaten* net = UnfoldAndCheck(strip);
        ASSERT_NE(net, nullptr);
        EXPECT_NEAR(static_cast<double>(net->firstFace->plane.d), static_cast<double>(c.b), 1e-12);
    }
}

TEST_F(NetStrips, AnOpenStripStartsAtAnEndFace) {
    Objektdaten* strip = Mantle({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 3, 0}}, false, 1);
    ASSERT_EQ(strip->faceCount, 3);
    FaceNode* start = nullptr;
    ASSERT_TRUE(FindStripStartFace(strip, start));
    int neighbours = 0;
    for (const EdgeUseNode* use : Walk(start->firstEdgeUse, start->lastEdgeUse))
        if (OtherFaceOfEdge(use->edge, start)) ++neighbours;
    EXPECT_EQ(neighbours, 1);
    Objektdaten* net = UnfoldAndCheck(strip);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->edgeCount, 12);
    EXPECT_EQ(net->pointCount, 8);
}

TEST_F(NetStrips, SolidsAndBranchingFacesAreNoStrips) {
    FaceNode* start = nullptr;
    EXPECT_FALSE(FindStripStartFace(Build({"EW rot,1,Projekt"}), start));
    EXPECT_EQ(start, nullptr);
}

TEST_F(NetStrips, AStripThatCannotBeLaidLeavesNothingBehind) {
    Objektdaten* mantle = Mantle(RegularPolygon(6, 1), true, 2);
    const long lines = model().ProtocolLineCount;
    const int32_t objects = model().ObjectCount, faces = model().FaceCount;
    // A start face whose next edge is missing: the second face of a cut strip.
    FaceNode* lonely = mantle->firstFace->next;
    for (EdgeUseNode* use : Walk(lonely->firstEdgeUse, lonely->lastEdgeUse)) {
        if (use->edge->face1 != lonely) use->edge->face1 = nullptr;
        if (use->edge->face2 != lonely) use->edge->face2 = nullptr;
    }
    const Outcome<Objektdaten*> net = LayStripNet(mantle, 2, lonely);
    ASSERT_FALSE(net.ok());
    EXPECT_EQ(net.failure().fault, Fault::NoResult);
    EXPECT_EQ(model().ProtocolLineCount, lines);
    EXPECT_EQ(model().ObjectCount, objects);
    EXPECT_EQ(model().FaceCount, faces);
}

// A cube stored face by face: 24 points and 24 edges become 8 and 12, and
// every edge then joins two faces.
TEST_F(NetUnfolding, CoincidentPointsAndEdgesAreMergedFirst) {
    CacheCubeOfSeparateFaces("EINZELN");
    Objektdaten* cube = Build({"EINZELN rot,1,Projekt"});
    ASSERT_EQ(cube->pointCount, 24);
    EXPECT_TRUE(MergeCoincidentElements(cube));
    EXPECT_EQ(cube->pointCount, 8);
    EXPECT_EQ(cube->edgeCount, 12);
    EXPECT_TRUE(ObjectIsClosed(cube));
    for (const FaceNode* face : Walk(cube->firstFace, cube->lastFace)) EXPECT_EQ(face->edgeCount, 4);
    EXPECT_FALSE(MergeCoincidentElements(cube));
    Objektdaten* net = UnfoldAndCheck(cube);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->pointCount, 14);
}

// Three faces stored apart meet at one edge: two share the kept edge, the
// third keeps its own copy, so that no face loses a side.
TEST_F(NetUnfolding, AnEdgeOfThreeFacesKeepsEveryFaceWhole) {
    const char* corners[3][4] = {{"0 0 0", "1 0 0", "1 0 1", "0 0 1"},
                                 {"0 0 0", "0 1 0", "0 1 1", "0 0 1"},
                                 {"0 0 0", "-1 -1 0", "-1 -1 1", "0 0 1"}};
    std::vector<std::string> points, edges;
    std::vector<std::vector<int>> faces;
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < 4; ++k) {
            points.push_back(corners[f][k]);
            edges.push_back(std::to_string(4 * f + k + 1) + " " + std::to_string(4 * f + (k + 1) % 4 + 1));
        }
        faces.push_back({4 * f + 1, 4 * f + 2, 4 * f + 3, 4 * f + 4});
    }
    CacheFacesObject("FAECHER", points, edges, faces);
    Objektdaten* fan = Build({"FAECHER rot,1,Projekt"});
    EXPECT_TRUE(MergeCoincidentElements(fan));
    EXPECT_FALSE(MergeCoincidentElements(fan));
    EXPECT_EQ(fan->pointCount, 8);
    EXPECT_EQ(fan->edgeCount, 11);
    const Extended areas[3] = {1, 1, sqrtl(2)};
    int f = 0;
    for (const FaceNode* face : Walk(fan->firstFace, fan->lastFace)) {
        SCOPED_TRACE("face " + std::to_string(f));
        EXPECT_EQ(face->edgeCount, 4);
        EXPECT_NEAR(static_cast<double>(ConvexArea(FaceSegments(*face))), static_cast<double>(areas[f++]), 1e-12);
        for (const EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
            EXPECT_TRUE(use->edge->face1 == face || use->edge->face2 == face);
    }
}

TEST_F(NetUnfolding, FaceWithThreePointsAndThePointBesideAnEdge) {
    Objektdaten* cube = Build({"EW rot,1,Projekt"});
    EXPECT_NE(FindFaceWithThreePoints(cube, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}), nullptr);
    EXPECT_EQ(FindFaceWithThreePoints(cube, {0, 0, 0}, {1, 1, 0}, {1, 1, 1}), nullptr);
    Plane xy;
    xy.normal = {0, 0, 1};
    const Vector3 p = PointBesideNetEdge(1, {0, 0, 0}, {2, 0, 0}, xy);
    EXPECT_NEAR(static_cast<double>(p.x), 1, 1e-15);
    EXPECT_NEAR(static_cast<double>(p.y), -0.01, 1e-15);
    EXPECT_NEAR(static_cast<double>(PointBesideNetEdge(-1, {0, 0, 0}, {2, 0, 0}, xy).y), 0.01, 1e-15);
}

// A line drawn inside a face stays one in the net: it is no fold and no outline.
TEST_F(NetUnfolding, AnInnerLineOfAFaceStaysAnInnerLine) {
    CacheFacesObject("DIAGONALE", {"0 0 0", "0 1 0", "0 1 1", "0 0 1"}, {"1 2", "2 3", "3 4", "4 1", "1 3"},
                     {{1, 2, 3, 4, -5}});
    Objektdaten* square = Build({"DIAGONALE rot,1,Projekt"});
    ASSERT_EQ(square->firstFace->lastEdgeUse->orientation, UseInnerLine);
    Plane plane;
    plane.normal = {1, 0, 0};
    plane.d = -3;
    Objektdaten* net = StartNetObject(plane, 2);
    NetPlacement place{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-3, 0, 0}, {-3, 1, 0}, {-3, 0, 1}};
    ASSERT_TRUE(LayFaceIntoNet(nullptr, square->firstFace, net->firstFace, place, net, false).ok());
    EXPECT_EQ(net->firstFace->lastEdgeUse->orientation, UseInnerLine);
    EXPECT_EQ(PointInFace(1, net->firstFace, {-3, 0.25L, 0.5L}), 1);
}

// Collinear source corners give no motion: the failure names message 176,
// nothing is laid and nothing is shown.
TEST_F(NetUnfolding, CollinearCornersLayNothing) {
    Objektdaten* cube = Build({"EW rot,1,Projekt"});
    Plane plane;
    plane.normal = {1, 0, 0};
    plane.d = -3;
    Objektdaten* net = StartNetObject(plane, 2);
    NetPlacement place{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-3, 0, 0}, {-3, 1, 0}, {-3, 0, 1}};
    const Status laid = LayFaceIntoNet(nullptr, cube->firstFace, net->firstFace, place, net, false);
    ASSERT_FALSE(laid.ok());
    EXPECT_EQ(laid.failure().fault, Fault::BadOperands);
    EXPECT_NE(laid.failure().text.find("(176)"), std::string::npos);
    EXPECT_EQ(net->edgeCount, 0);
    EXPECT_TRUE(headless.messages().empty());
}

}  // namespace
}  // namespace kiv::test
