/*
 * Checks the generator that turns a meridian about the z axis into a solid, from the DEF line down
 * to the finished object. Some tests pass a DEF line to ProcessDefLine and feed the generator what
 * that leaves in the model; others run whole protocols, where a checking pass (0) caches named
 * curves and a building pass (1) takes them in order through a shared cursor. Results are compared
 * with counts derived from the meridian's ends, with exact volumes of the faceted body, and with
 * the round bodies they approach. The last tests cover refused input and its messages.
 */
#include "protocol/generators/revolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/object_text_cache.h"
#include "protocol/catalogue_query.h"
#include "protocol/def_line.h"
#include "protocol/orient_faces.h"
#include "protocol/protocol_run.h"
#include "support/def_lines.h"
#include "support/model_fixture.h"
#include "support/model_shape.h"
#include "support/protocol_lines.h"
#include "support/shape_checks.h"

namespace kiv {
namespace {

class RevolutionTest : public test::ModelTest {};

using test::DefLine;

// The DEF line through its branch in the building pass, then the generator on
// what the branch handed over.
BuiltinShape Revolve(const std::string& params) {
    // The ASSERT macros need a void function, so failures here are recorded with EXPECT and the
    // caller still gets a shape, possibly an empty one.
    BuiltinShape shape;
    EXPECT_TRUE(ProcessDefLine("D", 0, DefLine(params), nullptr, nullptr, 1)) << params << ": " << model().ErrorText;
    EXPECT_TRUE(MakeSurfaceOfRevolution(test::InputFromQuery("DREHFLAECHE"), shape)) << params;
    return shape;
}

// Compares without a tolerance, so it suits coordinates that must come out exact, such as an apex
// at the origin or a midpoint of whole numbers.
void ExpectAt(const Vector3& p, Extended x, Extended y, Extended z, const std::string& what = std::string()) {
    EXPECT_EQ(p.x, x) << what;
    EXPECT_EQ(p.y, y) << what;
    EXPECT_EQ(p.z, z) << what;
}

bool IsModelled(const BuiltinShape& shape) { return shape.attributeText == AttributeClosed; }

using test::AuxiliaryEdgeCount;
using test::ExpectClosedSolid;

// Distance from the z axis, the axis of revolution.
Extended Radius(const Vector3& p) { return sqrtl(p.x * p.x + p.y * p.y); }

// The volume of the polyhedron that turns the meridian (r, z) with M points per
// ring: each band is a frustum of similar regular M-gons, h/3 (A1 + A2 + sqrt(A1 A2)).
Extended TurnedPolygonVolume(const std::vector<std::pair<Extended, Extended>>& meridian, int M, bool closed) {
    // Area of a regular M-gon inscribed in the unit circle; a ring of radius r has r * r times
    // this. For M = 4 it is 2 * sin(90°) = 2, a square with diagonals of length 2. The 2.0L keeps
    // M / 2 from being an integer division.
    const Extended area = M / 2.0L * sinl(2 * Pi / M);
    Extended volume = 0;
    // An open meridian of n points has n - 1 bands. A closed one has n, the last leading back to
    // the first point, which the modulo below provides.
    const size_t bands = closed ? meridian.size() : meridian.size() - 1;
    for (size_t i = 0; i < bands; ++i) {
        const auto& [r1, z1] = meridian[i];
        const auto& [r2, z2] = meridian[(i + 1) % meridian.size()];
        // The band's sign follows its direction in z, so on a closed meridian the inner side is
        // subtracted from the outer. For (1, 0) to (0, 1) with M = 6 the area factor is 2.598 and
        // the cone holds 2.598 / 3 = 0.866.
        volume += area * (z2 - z1) / 3 * (r1 * r1 + r1 * r2 + r2 * r2);
    }
    // Walking the meridian the other way flips the sign of the sum but not the body.
    return fabsl(volume);
}

// ----- counts, apexes, caps and the modelled word

TEST_F(RevolutionTest, CountsFollowTheMeridiansEndsOnTheAxis) {
    struct Row {
        const char* meridian;  // the DEF parameters before the meridian count
        int n;                 // meridian points used
        // 1 where the lower or upper end of the meridian lies on the axis, and 1 where the
        // meridian is closed.
        int B, T, closed;
    };
    const Row rows[] = {
        {"2,0,t,0,3,3", 4, 0, 0, 0},                    // open, no end on the axis
        {"t,0,t,0,3,3", 4, 1, 0, 0},                    // starts on the axis
        {"3-t,0,t,0,3,3", 4, 0, 1, 0},                  // ends on the axis
        {"sin(t),0,-cos(t),0,180,4", 5, 1, 1, 0},       // both ends on the axis
        {"2+cos(t),0,sin(t),0,360,8", 8, 0, 0, 1},      // closed: the repeated point goes
    };
    for (const Row& row : rows) {
        // The sign of the last parameter decides about caps: positive closes open ends with a
        // face, negative leaves them open.
        for (const int m : {5, -5}) {
            const std::string params = std::string(row.meridian) + "," + (m > 0 ? "5" : "-5");
            const BuiltinShape shape = Revolve(params);
            const int M = 5, n = row.n, ends = row.B + row.T;
            // A ring has M points, but an end on the axis shrinks to one. With n = 4, one such end
            // and M = 5 there are 3 * 5 + 1 = 16 points, (8 - 1 - 1) * 5 = 30 edges and, for
            // positive m, 15 + 1 = 16 faces, which gives 16 - 30 + 16 = 2 as for a ball.
            const int N = row.closed ? n * M : (n - ends) * M + ends;
            const int E = row.closed ? 2 * n * M : (2 * n - 1 - ends) * M;
            const int caps = (m > 0 && !row.closed) ? 2 - ends : 0;
            const int F = row.closed ? n * M : (n - 1) * M + caps;
            EXPECT_EQ(static_cast<int>(shape.points.size()), N) << params;
            EXPECT_EQ(static_cast<int>(shape.edges.size()), E) << params;
            EXPECT_EQ(static_cast<int>(shape.faces.size()), F) << params;
            // The surface encloses a volume if the meridian is closed, if both ends meet the axis,
            // or if caps fill the remaining ends. Otherwise the open rim has edges that belong to
            // a single face.
            const bool modelled = row.closed || ends == 2 || m > 0;
            EXPECT_EQ(IsModelled(shape), modelled) << params;
            EXPECT_EQ(shape.faceColour, DefaultFaceColour());
            // The second argument is the expected Euler characteristic: 0 for a body with a hole
            // through it, 2 for one without.
            if (modelled) ExpectClosedSolid(shape, row.closed ? 0 : 2, params);
            else EXPECT_FALSE(test::EveryEdgeUsedTwice(shape)) << params;
        }
    }
}

TEST_F(RevolutionTest, AnEndOnTheAxisBecomesAnApexWithAFan) {
    // m = 4, first point (0, 0, 0): point N is that point, a fan of 4 triangles
    // at the bottom and one cap of 4 edges at the top, the last face.
    const BuiltinShape shape = Revolve("t,0,t,0,2,2,4");
    ASSERT_EQ(shape.points.size(), 9u);
    ExpectAt(shape.points.back(), 0, 0, 0);
    ASSERT_EQ(shape.faces.size(), 9u);
    // Faces are stored as 4 quadrilaterals, then the 4 triangles of the fan at indices 4 to 7,
    // then the cap. The loop holds point numbers counted from 1, so 9 is the apex at index 8.
    for (size_t f = 4; f < 8; ++f) {
        EXPECT_EQ(shape.faces[f].edges.size(), 3u);
        const std::vector<int> loop = test::BoundaryLoop(shape, f);
        EXPECT_NE(std::find(loop.begin(), loop.end(), 9), loop.end()) << "the fan meets the apex";
    }
    // Ring edges are numbered first, ring by ring: 1 to 4 at t = 1 and 5 to 8 at t = 2, the rim
    // that the cap fills.
    EXPECT_EQ(shape.faces.back().edges, (std::vector<int>{5, 6, 7, 8}));
    EXPECT_TRUE(IsModelled(shape));
    ExpectClosedSolid(shape, 2, "apex and cap");

    // Both ends on the axis close the surface without caps, whatever the sign of m.
    const BuiltinShape spindle = Revolve("sin(t),0,cos(t),0,180,4,-4");
    EXPECT_TRUE(IsModelled(spindle));
    for (const BuiltinFace& face : spindle.faces) EXPECT_LE(face.edges.size(), 4u);
    ExpectClosedSolid(spindle, 2, "spindle");
}

TEST_F(RevolutionTest, AMeridianFallingInZIsTurnedRound) {
    // z runs from 5 down to 0, yet the first ring of six points must lie at z = 0 and the last at
    // z = 5. The reference point sits halfway up the axis.
    const BuiltinShape shape = Revolve("1,0,5-t,0,5,5,-6");
    ExpectAt(shape.referencePoint, 0, 0, 2.5L);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(shape.points[static_cast<size_t>(j)].z, 0) << j;
    EXPECT_EQ(shape.points.back().z, 5);
}

TEST_F(RevolutionTest, RingPointsLieOnTheCirclesOfTheirMeridianPoints) {
    // A meridian off the xz-plane keeps its distance from the axis, not its angle.
    const BuiltinShape shape = Revolve("1+t,1,t,0,2,2,7");
    const Extended angleStep = 2 * Pi / 7;
    for (int k = 0; k < 3; ++k) {
        // With y fixed at 1 the radius is the hypotenuse of 1 + t and 1; at t = 0 it is the square
        // root of 2.
        const Extended t = k, r = sqrtl((1 + t) * (1 + t) + 1);
        for (int j = 0; j < 7; ++j) {
            const Vector3& p = shape.points[static_cast<size_t>(k * 7 + j)];
            EXPECT_NEAR(Radius(p), r, 1e-15L);
            EXPECT_EQ(p.z, t);
            // The first point of a ring lies at angle 0, although the meridian's own first point
            // (1, 1) is at 45°. remainderl brings the angle into the range of atan2l: for j = 4,
            // 8/7 pi becomes -6/7 pi.
            EXPECT_NEAR(atan2l(p.y, p.x), remainderl(j * angleStep, 2 * Pi), 1e-15L) << k << " " << j;
        }
    }
}

TEST_F(RevolutionTest, FaceOneRunsAlongItsBoundaryWhenTheBottomIsNoApex) {
    const BuiltinShape open = Revolve("2,0,t,0,3,3,5");
    // Four rings of five edges take the numbers 1 to 20, so the meridian edges start at 21.
    const int b = 4 * 5;
    EXPECT_EQ(open.edges[0].start, 2);
    EXPECT_EQ(open.edges[0].end, 1);
    // Face 1 lists its edges in the order met when going round it: meridian, upper ring, meridian,
    // lower ring. Face 2 lists the two ring edges first and then the two meridians, so code that
    // reads loops cannot rely on one order.
    EXPECT_EQ(open.faces[0].edges, (std::vector<int>{b + 2, 6, b + 1, 1}));
    EXPECT_EQ(open.faces[1].edges, (std::vector<int>{2, 7, b + 2, b + 3}));

    const BuiltinShape apex = Revolve("t,0,t,0,3,3,5");
    // With an apex at the bottom the first edge runs forwards, from 1 to 2, instead of backwards
    // as above.
    EXPECT_EQ(apex.edges[0].start, 1);
    EXPECT_EQ(apex.edges[0].end, 2);

    // A cone standing on its base ring has no quadrilateral: face 1 is a fan triangle.
    const BuiltinShape cone = Revolve("1-t,0,t,0,1,1,6");
    ASSERT_EQ(cone.faces.size(), 7u);
    EXPECT_EQ(cone.faces[0].edges.size(), 3u);
    ExpectClosedSolid(cone, 2, "cone");
    EXPECT_NEAR(test::ShapeVolume(cone), TurnedPolygonVolume({{1, 0}, {0, 1}}, 6, false), 1e-15L);
}

// ----- auxiliary edges

TEST_F(RevolutionTest, FineDivisionsMakeInnerLinesAuxiliary) {
    // 41 meridian points: the ring edges of rings 2 to 40 are auxiliary, the
    // outlines of rings 1 and 41 are not; 8 meridians stay visible.
    const BuiltinShape rings = Revolve("2,0,t,0,4,40,8");
    const int b = 41 * 8;
    for (int e = 0; e < static_cast<int>(rings.edges.size()); ++e) {
        // Edges below b belong to rings of 8: index 8 is the first edge of ring 2 and index 320
        // the first of ring 41. Meridian edges get ring 0 here and so count as visible.
        const int ring = e < b ? e / 8 + 1 : 0;
        const bool auxiliary = ring >= 2 && ring <= 40;
        // An auxiliary edge is marked by a negative start point number.
        EXPECT_EQ(rings.edges[static_cast<size_t>(e)].start < 0, auxiliary) << e;
    }
    // 40 meridians: the meridian edges are auxiliary, the rings are not.
    const BuiltinShape meridians = Revolve("2,0,t,0,4,2,40");
    // Three rings are joined by two bands of 40 meridian edges. The first 3 * 40 edges are the
    // ring edges, which stay visible.
    EXPECT_EQ(AuxiliaryEdgeCount(meridians), 2 * 40);
    for (int e = 0; e < 3 * 40; ++e) EXPECT_GT(meridians.edges[static_cast<size_t>(e)].start, 0) << e;
    // With apexes at both ends every ring is inner, and so are the apex edges.
    const BuiltinShape sphere = Revolve("sin(t),0,-cos(t),0,180,40,40");
    EXPECT_EQ(AuxiliaryEdgeCount(sphere), static_cast<int>(sphere.edges.size()));
    // A closed meridian has no outline rings.
    const BuiltinShape tube = Revolve("2+cos(t),0,sin(t),0,360,40,-8");
    // The 40 rings of 8 edges are all inner, while the 8 meridians are too few to be hidden.
    EXPECT_EQ(AuxiliaryEdgeCount(tube), 40 * 8);
}

TEST_F(RevolutionTest, ACachedCurveMakesNoAuxiliaryEdgesAndIsPassedOver) {
    ModelState& m = model();
    for (int curve = 0; curve < 2; ++curve) {
        CachedCurve* record = NewNode<CachedCurve>();
        for (int i = 0; i < 50; ++i) {
            PointNode* p = NewNode<PointNode>();
            // The second curve lies one unit further out, so the x values below show which record
            // was used. The last point, i = 49, has z = 10 - 9.8 = 0.2.
            p->position = {2 + curve + sinl(i * 0.1L), 0, 10 - 0.2L * i};  // falls in z
            Append(p, record->firstPoint, record->lastPoint);
        }
        record->pointCount = 50;
        Append(record, m.CachedCurvesHead, m.CachedCurvesTail);
    }
    // The generator takes its curve from the cursor, not by searching for a name, so the cursor
    // must stand on the first record before the first call.
    m.CachedCurveCursor = m.CachedCurvesHead;
    GeneratorInput input;
    input.keyword = "DREHFLAECHE";
    input.defText = "PROFIL";
    input.m = 40;
    // The input stays the same in both rounds; the advance of the cursor alone brings up the next
    // curve.
    for (int curve = 0; curve < 2; ++curve) {
        BuiltinShape shape;
        ASSERT_TRUE(MakeSurfaceOfRevolution(input, shape));
        // The x values never fall below 1, so neither end meets the axis and each of the 50 points
        // gives a full ring of 40.
        EXPECT_EQ(shape.points.size(), 50u * 40u);
        EXPECT_EQ(AuxiliaryEdgeCount(shape), 0);
        // The record was turned too: lowest end first.
        const Vector3 first = shape.points.front();
        EXPECT_NEAR(first.x, 2 + curve + sinl(4.9L), 1e-15L);
        EXPECT_NEAR(first.z, 0.2L, 1e-15L);
        ExpectClosedSolid(shape, 2, "cached curve");
    }
    // Turning round happens in the cached record itself, not in a copy, so later readers find its
    // points from the lowest up.
    EXPECT_NEAR(m.CachedCurvesHead->firstPoint->position.z, 0.2L, 1e-15L);
    EXPECT_EQ(m.CachedCurveCursor, nullptr);
    BuiltinShape none;
    EXPECT_FALSE(MakeSurfaceOfRevolution(input, none)) << "no record left";
}

// ----- volumes

TEST_F(RevolutionTest, VolumesConvergeToTheTurnedBodies) {
    // A semicircle of radius 2 turns into the ball 4/3 pi r^3.
    const Extended ball = 4.0L / 3 * Pi * 8;
    Extended previous = ball;
    for (const int k : {4, 8, 16, 32}) {
        // Twice as many meridians as steps along the semicircle gives the same angle, 180° / k, in
        // both directions.
        const std::string text = "2*sin(t),0,-2*cos(t),0,180," + std::to_string(k) + "," + std::to_string(2 * k);
        const BuiltinShape shape = Revolve(text);
        ExpectClosedSolid(shape, 2, text);
        // The vertices lie on the ball, so the body is inscribed and its volume too small. Halving
        // both steps should cut the error to about a quarter; requiring less than a third leaves
        // some room.
        const Extended error = ball - test::ShapeVolume(shape);
        EXPECT_GT(error, 0) << "inscribed: " << text;
        EXPECT_LT(error, previous / 3) << text;
        previous = error;
    }
    EXPECT_LT(previous / ball, 5e-3L);

    // A segment at distance 1.5 from the axis, height 3, turns into the cylinder pi r^2 h.
    const Extended cylinder = Pi * 1.5L * 1.5L * 3;
    for (const int M : {8, 64, 256}) {
        const BuiltinShape shape = Revolve("1.5,0,t,0,3,1," + std::to_string(M));
        ExpectClosedSolid(shape, 2, "cylinder");
        const Extended volume = test::ShapeVolume(shape);
        EXPECT_NEAR(volume, TurnedPolygonVolume({{1.5L, 0}, {1.5L, 3}}, M, false), 1e-14L);
        // With x = 2 pi / M the relative loss stays below 4 pi² / 6 / M², about 6.58 / M², which
        // the factor 7 covers. For M = 64 that allows about 0.17 percent.
        EXPECT_NEAR(volume, cylinder, cylinder * 7.0L / (M * M));  // 1 - sin(x)/x < x^2/6
    }

    // A closed meridian circle of radius 1 about (3, 0) turns into the torus 2 pi^2 R r^2.
    const Extended torus = 2 * Pi * Pi * 3;
    previous = torus;
    for (const int k : {8, 16, 32, 64}) {
        const std::string text = "3+cos(t),0,sin(t),0,360," + std::to_string(k) + "," + std::to_string(k);
        const BuiltinShape shape = Revolve(text);
        ExpectClosedSolid(shape, 0, text);
        // The absolute value is taken because a faceted ring loses volume on its outer side and
        // gains some around the hole.
        const Extended error = std::fabs(torus - test::ShapeVolume(shape));
        EXPECT_LT(error, previous) << text;
        previous = error;
    }
    EXPECT_LT(previous / torus, 5e-3L);
}

// ----- whole runs

Objektdaten* Built() { return model().ObjectListTail; }

TEST_F(RevolutionTest, AFormulaMeridianThroughARun) {
    ASSERT_TRUE(test::RunProtocolLines({"DREHFLAECHE rot,1,Projekt", "  DEF(1,0,t,0,2,1,8)"})) << model().ErrorText;
    Objektdaten* prism = Built();
    ASSERT_NE(prism, nullptr);
    // Two rings of 8 give 16 points, 16 ring and 8 meridian edges, and 8 sides plus 2 caps.
    EXPECT_EQ(prism->pointCount, 16);
    EXPECT_EQ(prism->edgeCount, 24);
    EXPECT_EQ(prism->faceCount, 10);
    // A convex object is recorded with convex = 1 and modelled = 0; the dented and ring-shaped
    // bodies in the next test have it the other way round.
    EXPECT_EQ(prism->convex, 1);
    EXPECT_EQ(prism->modelled, 0);
    ExpectAt(prism->insidePoint, 0, 0, 1);
    BuiltinShape shape = test::ShapeOfObject(*prism);
    EXPECT_EQ(AuxiliaryEdgeCount(shape), 0);
    // The octagon's area is 4 * sin(45°), which is 2 times the square root of 2, and the height is
    // 2.
    EXPECT_NEAR(test::ShapeVolume(shape), 4 * sqrtl(2), 1e-15L);
    EXPECT_TRUE(test::FacePlanesPointAwayFrom(*prism, prism->insidePoint));

    // Falling from z = 1 to z = -1 and closed at both poles, though m < 0.
    ASSERT_TRUE(test::RunProtocolLines({"DREHFLAECHE blau,1,Projekt", "  DEF(sin(t),0,cos(t),0,180,4,-8)"}));
    Objektdaten* ball = Built();
    // Five meridian points of which two are poles: 3 * 8 + 2 points, 3 rings and 4 bands of 8
    // edges, and 4 * 8 faces.
    EXPECT_EQ(ball->pointCount, 26);
    EXPECT_EQ(ball->edgeCount, 56);
    EXPECT_EQ(ball->faceCount, 32);
    EXPECT_EQ(ball->convex, 1);
    ExpectAt(ball->insidePoint, 0, 0, 0);
    shape = test::ShapeOfObject(*ball);
    ExpectClosedSolid(shape, 2, "ball");
    const Extended h = sqrtl(0.5L);
    EXPECT_NEAR(test::ShapeVolume(shape),
                TurnedPolygonVolume({{0, -1}, {h, -h}, {1, 0}, {h, h}, {0, 1}}, 8, false), 1e-15L);
}

TEST_F(RevolutionTest, NonConvexSolidsFaceOutwardsOnceOriented) {
    const std::vector<std::vector<std::string>> protocols = {
        {"DREHFLAECHE gelb,1,Projekt", "  DEF(2+sin(t),0,t/60,0,360,12,10)"},           // a vase with caps
        {"DREHFLAECHE blau,1,Projekt", "  DEF(2+cos(t),0,sin(t)+0.3*cos(t),0,360,12,-10)"},  // a ring
    };
    for (const auto& lines : protocols) {
        ASSERT_TRUE(test::RunProtocolLines(lines)) << model().ErrorText;
        Objektdaten* object = Built();
        EXPECT_EQ(object->convex, 0) << lines[1];
        EXPECT_EQ(object->modelled, 1) << lines[1];
        const BuiltinShape shape = test::ShapeOfObject(*object);
        ExpectClosedSolid(shape, lines[1].find("t/60") != std::string::npos ? 2 : 0, lines[1]);
        // In a body that is not convex, an inside point can lie on the outer side of a face's
        // plane, so one point cannot settle all directions. The faces are oriented in this
        // separate step before the planes are compared with the loops.
        OrientFacesOutward(object);
        EXPECT_TRUE(test::FacePlanesAgreeWithOutwardLoops(*object)) << lines[1];
    }
}

using test::CacheCurve;

TEST_F(RevolutionTest, CurveObjectsAreCachedInTheCheckingPassAndTakenInOrder) {
    // The first profile falls in z, which makes the building pass turn it round. The DEF lines
    // below spell the names in other cases and with blanks, which must not matter.
    CacheCurve("BAUCH", {"1 0 2", "2 0 1", "1 0 0"}, false);
    CacheCurve("RING", {"3 0 0", "4 0 0.5", "3 0 1"}, true);
    const std::vector<std::string> lines = {"DREHFLAECHE gelb,1,Projekt", "  DEF( bauch ,6)",
                                            "DREHFLAECHE blau,1,Projekt", "  DEF(Ring,-5)"};
    Texte* first = test::AppendProtocolLines(lines);
    ModelState& m = model();
    // The checking pass resolves the names and leaves one cached curve for each DEF line, in
    // protocol order. The building pass depends on that, so it has to follow on the same lines.
    ASSERT_TRUE(RunProtocol("kvp", 0, {first, m.ProtocolTail})) << m.ErrorText;
    EXPECT_EQ(m.ObjectCount, 0) << "the temporary curves are gone";
    EXPECT_EQ(m.PointCount, 0);
    ASSERT_NE(m.CachedCurvesHead, nullptr);
    EXPECT_EQ(m.CachedCurvesHead->pointCount, 3);
    EXPECT_EQ(m.CachedCurvesHead->closed, 0);
    EXPECT_EQ(m.CachedCurvesTail->pointCount, 3);
    EXPECT_EQ(m.CachedCurvesTail->closed, 1);
    ASSERT_TRUE(RunProtocol("kvp", 1, {first, m.ProtocolTail})) << m.ErrorText;
    // A null cursor after the building pass shows that both records were used up.
    EXPECT_EQ(m.CachedCurveCursor, nullptr);
    EXPECT_EQ(m.CachedCurvesHead->firstPoint->position.z, 0) << "the falling profile was turned";

    Objektdaten* barrel = m.ObjectListHead;
    Objektdaten* ring = m.ObjectListTail;
    ASSERT_NE(barrel, ring);
    // Three rings of 6 points: 18 points, 18 + 12 edges, 12 sides and 2 caps.
    EXPECT_EQ(barrel->pointCount, 18);
    EXPECT_EQ(barrel->edgeCount, 30);
    EXPECT_EQ(barrel->faceCount, 14);
    ExpectAt(barrel->insidePoint, 0, 0, 1);
    BuiltinShape shape = test::ShapeOfObject(*barrel);
    ExpectClosedSolid(shape, 2, "barrel");
    EXPECT_NEAR(test::ShapeVolume(shape), TurnedPolygonVolume({{1, 0}, {2, 1}, {1, 2}}, 6, false), 1e-15L);

    // The closed curve: 3 rings of 5, no caps, modelled although m < 0.
    EXPECT_EQ(ring->pointCount, 15);
    EXPECT_EQ(ring->edgeCount, 30);
    EXPECT_EQ(ring->faceCount, 15);
    EXPECT_EQ(ring->modelled, 1);
    shape = test::ShapeOfObject(*ring);
    ExpectClosedSolid(shape, 0, "ring");
    // Vertices lie on circles of the meridian's radii, the smallest of which is 3.
    for (const Vector3& p : shape.points) EXPECT_GE(Radius(p), 3 - 1e-15L);
    EXPECT_NEAR(test::ShapeVolume(shape), TurnedPolygonVolume({{3, 0}, {4, 0.5L}, {3, 1}}, 5, true), 1e-15L);
}

TEST_F(RevolutionTest, BuiltInPlaneFiguresCannotBeMeridians) {
    struct Row {
        const char* name;
        int message;
    };
    // In the xy-plane, or meeting the z axis, or closed on it.
    const Row rows[] = {{"PXY0", 136}, {"POLY6", 136}, {"KXZ", 220}, {"PYZ1", 220}, {"QXZ", 220}};
    for (const Row& row : rows) {
        // The text is cleared so that a message left by the previous row cannot satisfy the
        // comparison.
        model().ErrorText.clear();
        EXPECT_FALSE(test::RunProtocolLines({"DREHFLAECHE rot,1,Projekt", DefLine(std::string(row.name) + ",8")}));
        EXPECT_EQ(model().ErrorText, MessageText(row.message)) << row.name;
        // Position 6, counted from 1, is the opening bracket of the DEF line, so the complaint is
        // about the definition as a whole.
        EXPECT_EQ(parser().ProtocolErrorPos, 6) << row.name;
        EXPECT_EQ(model().ObjectCount, 0) << row.name;
        EXPECT_EQ(model().PointCount, 0) << row.name;
        EXPECT_EQ(model().CachedCurvesHead, nullptr) << row.name;
    }
}

TEST_F(RevolutionTest, TheEditorsCheckRefusesObjectTextsThatAreNoCurves) {
    // Four corners and five edges, the fifth a diagonal, form two triangles. That is a surface of
    // two faces, not a single outline that could serve as a curve.
    CacheObjectFile({"ZWEI created by test", "nichtkonvex nichtmodelliert", "0 0 0", "4", "1 0 0", "2 0 0",
                     "2 0 1", "1 0 1", "5", "1 2", "2 3", "3 4", "4 1", "1 3", "2 schwarz", "3 schwarz", "1", "2",
                     "5", "3 schwarz", "3", "4", "5"});
    CacheCurve("FLACH", {"1 0 0", "2 0 0", "2 1 0"}, false);
    model().ProtocolCheckOnly = 1;
    // The lines join those already in the protocol, so the run is given its own first line and the
    // current tail, and sees nothing of earlier protocols.
    Texte* first = test::AppendProtocolLines({"DREHFLAECHE rot,1,Projekt", "  DEF(zwei,8)"});
    EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail}));
    EXPECT_EQ(model().ErrorText, "ZWEI.dat\n" + MessageText(149));
    EXPECT_EQ(model().ObjectCount, 0);
    first = test::AppendProtocolLines({"DREHFLAECHE rot,1,Projekt", "  DEF(flach,8)"});
    EXPECT_FALSE(RunProtocol("txt", 0, {first, model().ProtocolTail}));
    EXPECT_EQ(model().ErrorText, MessageText(136));
    EXPECT_EQ(model().ObjectCount, 0);
}

// ----- the DEF line's refusals

TEST_F(RevolutionTest, BadDefLinesAreRefusedWithTheirMessages) {
    // Asks the parser for its own wording, so the expected texts follow the parser instead of
    // repeating it.
    auto formulaError = [](const std::string& text) {
        Extended value = 0;
        std::string message;
        int32_t position = 0;
        EvaluateFormula(1, text, value, message, position);
        return message;
    };
    struct Row {
        std::string params;
        std::string text;  // "#" stands for the DEF line
        int32_t column;    // ProtocolErrorPos; 0 where it is not set
    };
    const std::string m140 = MessageText(140);
    // Columns count from 1 with six characters before the parameters. In the row ending in 1,2 the
    // last value starts at 6 + 12 + 1 = 19, hence 18 dots before the mark; for "prof, 2" the mark
    // falls on the blank after the comma, column 12. The row with t-1 has just two points, at x =
    // -1 and x = 1: neither lies on the axis, but the line between them crosses it.
    const Row rows[] = {
        {"1,0,8", "#\n" + MessageText(196), 0},
        {"1,0,t,0,2,1,8,9", "#\n" + MessageText(196), 0},
        {"1,0,t,0,2,1,2", m140 + "\n#\n..................^.", 19},
        {"1,0,t,0,2,1,3.5", m140 + "\n#\n..................^...", 19},
        {"1,0,t,0,2,1,-3.0001", m140 + "\n#\n..................^.......", 19},
        {"prof, 2", m140 + "\n#\n...........^..", 12},
        {"1,0,t,0,2,1,8x", "#\n...................^.\n" + formulaError("8x"), 20},
        {"1,0,t,0,2x,1,8", MessageText(173) + "\n#\n...............^.....", 16},
        {"1,0,t,1,1,1,8", MessageText(139) + "\n#\n............^.......", 13},
        {"1,0,t,0,2,1.5,8", MessageText(141) + "\n#\n................^.....", 17},
        {"1,0,2,0,2,1,8", MessageText(264) + "\n#", 0},
        {"sqrt(t-1),0,t,0,2,1,8", formulaError("sqrt(-1)") + "\n#", 0},
        {"t,0,1,0,2,1,8", MessageText(136), 6},
        {"t-1,0,t,0,2,1,8", MessageText(220), 0},
        {"1-cos(t),0,sin(t),0,360,8,8", MessageText(220), 0},  // closed, touching the axis
        {"0,0,t,0,2,2,8", MessageText(220), 0},                 // on the axis: nothing to turn
        {"2+sin(t),0,cos(t),0,360,2,8", MessageText(136), 6},   // closed, of two points
        {"nichtda,8", MessageText(257) + "\n#", 0},
    };
    for (const Row& row : rows) {
        const std::string line = DefLine(row.params);
        // Reset for each row, so that an expected 0 means the call did not touch the position.
        parser().ProtocolErrorPos = 0;
        EXPECT_FALSE(ProcessDefLine("D", 0, line, nullptr, nullptr, 0)) << line;
        std::string expected = row.text;
        if (const size_t at = expected.find('#'); at != std::string::npos) expected.replace(at, 1, line);
        EXPECT_EQ(model().ErrorText, expected) << line;
        EXPECT_EQ(parser().ProtocolErrorPos, row.column) << line;
        // A refused line must leave no curve behind, or the building pass would later take the
        // wrong one.
        EXPECT_EQ(model().CachedCurvesHead, nullptr);
    }
}

}  // namespace
}  // namespace kiv
