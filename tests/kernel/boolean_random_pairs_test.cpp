// Pairs of convex solids of the built-in catalogue, each turned, scaled and
// moved at random (fixed seed), through union, intersection, A−B and B−A,
// judged only by what does not come from the engine: every edge shared by two
// faces, Euler's formula for the shells and tunnels each result must have, and
// the volume identities vol(A∪B) + vol(A∩B) = vol(A) + vol(B),
// vol(A−B) = vol(A) − vol(A∩B).
//
// In one family B is smaller than A's inner radius and centred on a face of A,
// so that no result falls apart or gets a tunnel: each is one shell of genus 0.
// In the other B is about as large as A and overlaps it: the union and the
// intersection are one shell of genus 0, a difference may fall apart into
// shells, each counted through the edges its faces share, or get tunnels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/model_state.h"
#include "core/object_lists.h"
#include "kernel/boolean_engine.h"
#include "protocol/object_store.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/protocol_lines.h"
#include "support/random_vectors.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using Numbers = RandomNumbers<5201>;
using BooleanRandomPairs = ModelTest;

const std::vector<std::string> ConvexSolids{"W",       "TETRAEDER", "OKTAEDER", "DODEKAEDER", "IKOSAEDER",
                                            "KUGEL12", "KUGEL24",   "PR6G2",    "PR5G2",      "PY6G1",
                                            "PY4G1",   "DK1",       "EK",       "QP",         "WALMX"};

// A transformation snaps coordinates below 1e-5 to zero, which leaves a
// turned solid's corner up to √3·1e-5 off the plane of its face; the volume
// by the planes then differs from that by the loops a little more than usual.
constexpr Extended SnappedCornerSlack = 2e-5L;
constexpr Extended SnappedVolumeSlack = 1e-6L;

std::string Joined(const ObjectLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The object the lines build, alone in the model; nil when they fail.
Objektdaten* BuildAlone(const ObjectLines& lines) {
    ClearModel();
    ClearProtocolAndHistory();
    ClearSelection();
    if (!RunProtocolLines(lines)) return nullptr;
    return model().ObjectListTail;
}

Vector3 Mean(const std::vector<Vector3>& points) {
    Vector3 sum;
    for (const Vector3& p : points) sum = sum + p;
    return (Extended(1) / Extended(points.size())) * sum;
}

std::vector<Vector3> Corners(const Objektdaten& o) {
    std::vector<Vector3> corners;
    for (const PointNode* p : Walk(o.firstPoint, o.lastPoint)) corners.push_back(p->position);
    return corners;
}

std::vector<Vector3> Corners(const FaceNode& face) {
    std::set<const PointNode*> seen;
    std::vector<Vector3> corners;
    for (const EdgeUseNode* use : Walk(face.firstEdgeUse, face.lastEdgeUse))
        for (const PointNode* p : {use->edge->startPoint, use->edge->endPoint})
            if (seen.insert(p).second) corners.push_back(p->position);
    return corners;
}

// The normal of the largest triangle of the face's first corner and two others.
Vector3 FaceNormal(const std::vector<Vector3>& corners) {
    Vector3 best;
    for (size_t j = 1; j + 1 < corners.size(); ++j)
        for (size_t k = j + 1; k < corners.size(); ++k) {
            const Vector3 n = Cross(corners[j] - corners[0], corners[k] - corners[0]);
            if (Norm(n) > Norm(best)) best = n;
        }
    return best;
}

Extended DistanceFromFacePlane(const Vector3& point, const std::vector<Vector3>& corners) {
    const Vector3 n = FaceNormal(corners);
    return std::fabs(Dot(n, point - corners[0])) / Norm(n);
}

Vector3 RandomVector(Numbers& random, double low, double high) {
    return {random(low, high), random(low, high), random(low, high)};
}

// The keyword's solid with the middle of its box at the origin.
ObjectLines Centred(const std::string& keyword) {
    const ObjectLines plain{keyword + " rot,1,Projekt"};
    const Objektdaten* o = BuildAlone(plain);
    if (!o) return plain;
    const Vector3 middle{(o->xMin + o->xMax) / 2, (o->yMin + o->yMax) / 2, (o->zMin + o->zMax) / 2};
    return {plain.front(), TransformLine("T", -1 * middle)};
}

ObjectLines With(ObjectLines lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct Pair {
    ObjectLines a, b;
    bool differencesMayFallApart = false;
};

// A solid placed at random: its corners' mean, the radii of the balls about
// it that hold the solid and that its faces leave free, and the middles of its faces.
struct PlacedSolid {
    ObjectLines lines;
    Vector3 middle;
    Extended innerRadius = INFINITY, outerRadius = 0;
    std::vector<Vector3> faceMiddles;
};

PlacedSolid RandomSolid(Numbers& random) {
    const std::string& keyword = ConvexSolids[size_t(random(0, ConvexSolids.size())) % ConvexSolids.size()];
    PlacedSolid solid;
    solid.lines = With(Centred(keyword), {TransformLine("S", RandomVector(random, 1.5, 2.5)),
                                          TransformLine("D", RandomVector(random, -180, 180)),
                                          TransformLine("T", RandomVector(random, -3, 3))});
    const Objektdaten* built = BuildAlone(solid.lines);
    if (!built) return solid;
    const std::vector<Vector3> corners = Corners(*built);
    solid.middle = Mean(corners);
    for (const Vector3& p : corners) solid.outerRadius = std::max(solid.outerRadius, Norm(p - solid.middle));
    for (const FaceNode* face : Walk(built->firstFace, built->lastFace)) {
        const std::vector<Vector3> faceCorners = Corners(*face);
        solid.faceMiddles.push_back(Mean(faceCorners));
        solid.innerRadius = std::min(solid.innerRadius, DistanceFromFacePlane(solid.middle, faceCorners));
    }
    return solid;
}

// A random catalogue solid turned about its middle, and its outer radius.
ObjectLines TurnedSolid(Numbers& random, Extended& outerRadius) {
    const std::string& keyword = ConvexSolids[size_t(random(0, ConvexSolids.size())) % ConvexSolids.size()];
    const ObjectLines lines = With(Centred(keyword), {TransformLine("S", RandomVector(random, 0.8, 1.2)),
                                                      TransformLine("D", RandomVector(random, -180, 180))});
    outerRadius = 0;
    if (const Objektdaten* built = BuildAlone(lines))
        for (const Vector3& p : Corners(*built)) outerRadius = std::max(outerRadius, Norm(p));
    return lines;
}

// A convex solid's corners, and its faces as a corner and an outward normal each.
struct ConvexShape {
    std::vector<Vector3> corners;
    std::vector<std::pair<Vector3, Vector3>> faces;
};

ConvexShape ShapeOf(const ObjectLines& lines) {
    ConvexShape shape;
    const Objektdaten* built = BuildAlone(lines);
    if (!built) return shape;
    shape.corners = Corners(*built);
    const Vector3 middle = Mean(shape.corners);
    for (const FaceNode* face : Walk(built->firstFace, built->lastFace)) {
        const std::vector<Vector3> corners = Corners(*face);
        Vector3 n = FaceNormal(corners);
        if (Dot(n, Mean(corners) - middle) < 0) n = -n;
        shape.faces.push_back({corners.front(), n});
    }
    return shape;
}

bool Holds(const ConvexShape& outer, const std::vector<Vector3>& points) {
    for (const Vector3& p : points)
        for (const auto& [q, n] : outer.faces)
            if (Dot(n, p - q) > 0) return false;
    return true;
}

// B's centre inside A, so that they overlap; drawn again while one holds the
// other, when a difference would be empty.
Pair OverlappingPair(Numbers& random) {
    Pair pair;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const PlacedSolid a = RandomSolid(random);
        Extended outerRadius = 0;
        const ObjectLines b = TurnedSolid(random, outerRadius);
        if (a.faceMiddles.empty() || outerRadius <= 0) return {a.lines, b};
        const Extended k = random(0.7, 1.1) * a.outerRadius / outerRadius;
        const Vector3 offset = random(0.3, 0.9) * a.innerRadius * random.unit();
        pair = {a.lines, With(b, {TransformLine("S", {k, k, k}), TransformLine("T", a.middle + offset)}), true};
        const ConvexShape shapeA = ShapeOf(pair.a), shapeB = ShapeOf(pair.b);
        if (!Holds(shapeA, shapeB.corners) && !Holds(shapeB, shapeA.corners)) break;
    }
    return pair;
}

Pair PairOnFace(Numbers& random) {
    const PlacedSolid a = RandomSolid(random);
    if (a.faceMiddles.empty()) return {a.lines, {}};
    const Vector3 centre = a.faceMiddles[size_t(random(0, a.faceMiddles.size())) % a.faceMiddles.size()];
    Extended outerRadius = 0;
    const ObjectLines b = TurnedSolid(random, outerRadius);
    if (outerRadius <= 0) return {a.lines, b};
    const Extended k = random(0.35, 0.6) * a.innerRadius / outerRadius;
    return {a.lines, With(b, {TransformLine("S", {k, k, k}), TransformLine("T", centre)})};
}

constexpr int MostTunnels = 12;

struct Volumes {
    Extended a = NAN, b = NAN, result = NAN;
};

// The result's volume by its loops after the shape check; NaN when the run failed.
Volumes CheckedRun(const ObjectLines& first, const ObjectLines& second, int mode, bool mayFallApart,
                   const char* name) {
    SCOPED_TRACE(name);
    const BooleanOutcome out = RunBooleanCase(first, second, mode);
    Volumes v{out.volume1, out.volume2};
    EXPECT_EQ(out.errorCode, 0) << out.errorText;
    if (out.errorCode != 0 || !out.result) return v;
    const int shells = mayFallApart ? ShellCount(*out.result) : 1;
    const auto shape = [shells](int genus) {
        return SolidShape{.shells = shells, .genus = genus, .planeTolerance = SnappedCornerSlack,
                          .volumeTolerance = SnappedVolumeSlack};
    };
    std::vector<std::string> failures = SolidCheckFailures(*out.result, shape(0));
    // B may pierce A's faces in several places, each place past the first a
    // tunnel (an octahedron poking out of a cube's six faces leaves five).
    for (int genus = 1; mayFallApart && !failures.empty() && genus <= MostTunnels; ++genus)
        if (SolidCheckFailures(*out.result, shape(genus)).empty()) failures.clear();
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    v.result = OrientedLoopVolume(*out.result);
    return v;
}

void ExpectIdentities(const Pair& pair) {
    SCOPED_TRACE("A:\n" + Joined(pair.a) + "B:\n" + Joined(pair.b));
    const bool apart = pair.differencesMayFallApart;
    const Volumes both = CheckedRun(pair.a, pair.b, BooleanUnion, false, "union");
    const Volumes common = CheckedRun(pair.a, pair.b, BooleanIntersection, false, "intersection");
    const Volumes aLessB = CheckedRun(pair.a, pair.b, BooleanDifference, apart, "A-B");
    const Volumes bLessA = CheckedRun(pair.b, pair.a, BooleanDifference, apart, "B-A");
    const Extended a = common.a, b = common.b;
    const double scale = double(a + b);
    ASSERT_GT(scale, 0);
    if (!std::isnan(both.result) && !std::isnan(common.result)) {
        EXPECT_NEAR(double(both.result + common.result), scale, 1e-6 * scale)
            << "union " << double(both.result) << ", intersection " << double(common.result);
    }
    if (std::isnan(common.result)) return;  // the failed run is reported
    EXPECT_GT(double(common.result), 0);
    EXPECT_LT(double(common.result), double(std::min(a, b)));
    if (!std::isnan(aLessB.result)) {
        EXPECT_NEAR(double(aLessB.result), double(a - common.result), 1e-6 * scale);
    }
    if (!std::isnan(bLessA.result)) {
        EXPECT_NEAR(double(bLessA.result), double(b - common.result), 1e-6 * scale);
    }
}

struct Family {
    const char* name;
    Pair (*make)(Numbers&);
};

const std::vector<Family> Families{{"on a face", PairOnFace}, {"overlapping", OverlappingPair}};

constexpr int PairsPerFamily = 20;

TEST_F(BooleanRandomPairs, ConvexCatalogueSolidsThroughAllFourOperations) {
    Numbers random;
    for (const Family& family : Families)
        for (int i = 0; i < PairsPerFamily; ++i) {
            SCOPED_TRACE(std::string(family.name) + " pair " + std::to_string(i));
            ExpectIdentities(family.make(random));
        }
}

// A small sphere and an octahedron in general position: a corner of the
// sphere snapped by its turn leaves a kept face off its plane by more than the
// engine's tolerance once the operands are scaled for the run.
TEST_F(BooleanRandomPairs, TurnedSphereAndOctahedron) {
    const Pair pair{{"KUGEL24 rot,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(0.622,0.622,0.622)",
                     "  D(77.13,14.19,-55.73)", "  T(0.101,-0.299,0.51)"},
                    {"OKTAEDER blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(2.03,1.394,2.087)",
                     "  D(-73.01,70.76,-30.72)", "  T(0.498,0.563,-0.077)"}};
    ExpectIdentities(pair);
    for (const Extended dx : {0.01L, -0.01L}) {
        Pair moved = pair;
        moved.a.push_back(TransformLine("T", {dx, 0, 0}));
        ExpectIdentities(moved);
    }
}

// Pairs the table met with more pairs: a sphere grazing a pyramid's edge leaves
// a sliver face in the union and in the pyramid minus the sphere, too narrow
// to probe its side beside it, which the volume once gave up on. Its corners,
// told apart at the engine's scale, are one point to every later reader, which
// then found no plane for it.
TEST_F(BooleanRandomPairs, SliverFaces) {
    const std::vector<Pair> pairs{
        {{"PY4G1 rot,1,Projekt", "  T(0,0,-0.5)", "  S(2.396228404812,1.683755097848,2.371999539340)",
          "  D(-26.580555881441,-170.874241647276,-140.755771519197)",
          "  T(0.328002856015,-1.402738174853,-1.267473719640)"},
         {"KUGEL24 rot,1,Projekt", "  S(1.071582698025,0.893314727493,0.928631922023)",
          "  D(85.797724219811,-5.083440696337,-56.243647147722)",
          "  S(0.259185274972,0.259185274972,0.259185274972)",
          "  T(-0.724781543860,-1.386204313705,-1.293038453477)"}},
        {{"KUGEL24 rot,1,Projekt", "  S(2.430218808587,1.909529616189,1.709959621148)",
          "  D(35.118174354378,-85.226003063904,67.193897533701)",
          "  T(0.668659037483,-2.974645570231,-0.767580261768)"},
         {"QP rot,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(1.176442295952,1.116303184232,0.921560995238)",
          "  D(-119.739569486239,-0.664752250134,133.438098241774)",
          "  S(2.254823427228,2.254823427228,2.254823427228)",
          "  T(1.019763953217,-3.953134308760,0.266660124427)"},
         true},
    };
    for (const Pair& pair : pairs) ExpectIdentities(pair);
}

}  // namespace
}  // namespace kiv::test
