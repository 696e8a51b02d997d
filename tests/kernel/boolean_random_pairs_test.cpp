// Pairs of convex solids of the built-in catalogue, each turned, scaled and
// moved at random (fixed seed), through union, intersection, A−B and B−A,
// judged only by what does not come from the engine: every edge shared by two
// faces, V − E + F = 2 for the one shell, and the volume identities
// vol(A∪B) + vol(A∩B) = vol(A) + vol(B), vol(A−B) = vol(A) − vol(A∩B).
//
// B is smaller than A's inner radius and centred on a face of A, so that no
// result falls apart or gets a tunnel: each is one shell of genus 0.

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
// turned solid's corner up to √3·1e-5 off the plane of its face.
constexpr Extended SnappedCornerSlack = 2e-5L;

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

// The distance from the plane of the largest triangle of the face's first corner and two others.
Extended DistanceFromFacePlane(const Vector3& point, const std::vector<Vector3>& corners) {
    Vector3 best;
    for (size_t j = 1; j + 1 < corners.size(); ++j)
        for (size_t k = j + 1; k < corners.size(); ++k) {
            const Vector3 n = Cross(corners[j] - corners[0], corners[k] - corners[0]);
            if (Norm(n) > Norm(best)) best = n;
        }
    return std::fabs(Dot(best, point - corners[0])) / Norm(best);
}

std::string Lines3(const std::string& code, const Vector3& v) { return TransformLine(code, v); }

Vector3 RandomVector(Numbers& random, double low, double high) {
    return {random(low, high), random(low, high), random(low, high)};
}

// The keyword's solid with the middle of its box at the origin.
ObjectLines Centred(const std::string& keyword) {
    const ObjectLines plain{keyword + " rot,1,Projekt"};
    const Objektdaten* o = BuildAlone(plain);
    if (!o) return plain;
    const Vector3 middle{(o->xMin + o->xMax) / 2, (o->yMin + o->yMax) / 2, (o->zMin + o->zMax) / 2};
    return {plain.front(), Lines3("T", -1 * middle)};
}

ObjectLines With(ObjectLines lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct Pair {
    ObjectLines a, b;
};

Pair RandomPair(Numbers& random) {
    const std::string& keywordA = ConvexSolids[size_t(random(0, ConvexSolids.size())) % ConvexSolids.size()];
    const std::string& keywordB = ConvexSolids[size_t(random(0, ConvexSolids.size())) % ConvexSolids.size()];
    const ObjectLines a = With(Centred(keywordA), {Lines3("S", RandomVector(random, 1.5, 2.5)),
                                                   Lines3("D", RandomVector(random, -180, 180)),
                                                   Lines3("T", RandomVector(random, -3, 3))});
    const Objektdaten* builtA = BuildAlone(a);
    if (!builtA) return {a, {}};
    const Vector3 middleA = Mean(Corners(*builtA));
    Extended innerRadius = INFINITY;
    std::vector<std::vector<Vector3>> faces;
    for (const FaceNode* face : Walk(builtA->firstFace, builtA->lastFace)) {
        faces.push_back(Corners(*face));
        innerRadius = std::min(innerRadius, DistanceFromFacePlane(middleA, faces.back()));
    }
    const Vector3 centre = Mean(faces[size_t(random(0, faces.size())) % faces.size()]);
    const ObjectLines turnedB = With(Centred(keywordB), {Lines3("S", RandomVector(random, 0.8, 1.2)),
                                                         Lines3("D", RandomVector(random, -180, 180))});
    const Objektdaten* builtB = BuildAlone(turnedB);
    if (!builtB) return {a, turnedB};
    Extended outerRadius = 0;
    for (const Vector3& p : Corners(*builtB)) outerRadius = std::max(outerRadius, Norm(p));
    const Extended k = random(0.35, 0.6) * innerRadius / outerRadius;
    return {a, With(turnedB, {Lines3("S", {k, k, k}), Lines3("T", centre)})};
}

struct Volumes {
    Extended a = NAN, b = NAN, result = NAN;
};

// The result's volume by its loops after the shape check; NaN when the run failed.
Volumes CheckedRun(const ObjectLines& first, const ObjectLines& second, int mode, const char* name) {
    SCOPED_TRACE(name);
    const BooleanOutcome out = RunBooleanCase(first, second, mode);
    Volumes v{out.volume1, out.volume2};
    EXPECT_EQ(out.errorCode, 0) << out.errorText;
    if (out.errorCode != 0 || !out.result) return v;
    const std::vector<std::string> failures =
        SolidCheckFailures(*out.result, {.planeTolerance = SnappedCornerSlack});
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    v.result = OrientedLoopVolume(*out.result);
    return v;
}

void ExpectIdentities(const Pair& pair) {
    SCOPED_TRACE("A:\n" + Joined(pair.a) + "B:\n" + Joined(pair.b));
    const Volumes both = CheckedRun(pair.a, pair.b, BooleanUnion, "union");
    const Volumes common = CheckedRun(pair.a, pair.b, BooleanIntersection, "intersection");
    const Volumes aLessB = CheckedRun(pair.a, pair.b, BooleanDifference, "A-B");
    const Volumes bLessA = CheckedRun(pair.b, pair.a, BooleanDifference, "B-A");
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

constexpr int PairCount = 30;

TEST_F(BooleanRandomPairs, ConvexCatalogueSolidsThroughAllFourOperations) {
    Numbers random;
    for (int i = 0; i < PairCount; ++i) {
        SCOPED_TRACE("pair " + std::to_string(i));
        ExpectIdentities(RandomPair(random));
    }
}

// A small sphere and an octahedron in general position: the sphere's corners
// snapped by its turn leave a kept face off its plane by more than the
// engine's tolerance once the operands are scaled for the run.
TEST_F(BooleanRandomPairs, TurnedSphereAndOctahedron) {
    const Pair pair{{"KUGEL24 rot,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(0.622,0.622,0.622)",
                     "  D(77.13,14.19,-55.73)", "  T(0.101,-0.299,0.51)"},
                    {"OKTAEDER blau,1,Projekt", "  T(-0.5,-0.5,-0.5)", "  S(2.03,1.394,2.087)",
                     "  D(-73.01,70.76,-30.72)", "  T(0.498,0.563,-0.077)"}};
    ExpectIdentities(pair);
    for (const Extended dx : {0.01L, -0.01L}) {
        Pair moved = pair;
        moved.a.push_back(Lines3("T", {dx, 0, 0}));
        ExpectIdentities(moved);
    }
}

}  // namespace
}  // namespace kiv::test
