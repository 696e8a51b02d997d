// Unions, intersections and differences of boxes whose results are known by
// hand: volumes, counts of a clean boundary, shells, and the warning for flush
// faces and touching edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/vectors.h"
#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using BooleanKnownAnswers = ModelTest;

ObjectLines Box(Extended x, Extended y, Extended z, Extended a, Extended b, Extended c) {
    return BoxLines({x, y, z}, {a, b, c});
}

// A tetrahedron standing on z = 0, its base corners 1 from the z-axis, its tip at (0, 0, 1).
const ObjectLines Tetrahedron{"PY3G1 rot,1,Projekt"};
const Extended TetrahedronVolume = std::sqrt(3.0L) / 4;

bool ContainsPoint(const std::vector<Vector3>& points, const Vector3& p) {
    return std::any_of(points.begin(), points.end(), [&](const Vector3& q) { return PointsEqual(p, q); });
}

enum class Warning { None, Flush, Either };

bool HasFlushWarning(const BooleanOutcome& out) { return out.errorText.find(MessageText(23)) != std::string::npos; }

struct KnownAnswer {
    const char* name;
    ObjectLines a, b;
    int mode;
    Extended volume;
    ShapeCounts counts;  // a negative count is not checked
    int shells;
    int genus;
    Warning warning;
};

TEST_F(BooleanKnownAnswers, SolidResults) {
    const ObjectLines cube2 = Box(0, 0, 0, 2, 2, 2), shifted2 = Box(1, 1, 1, 2, 2, 2);
    const ObjectLines cube3 = Box(0, 0, 0, 3, 3, 3), inner = Box(1, 1, 1, 1, 1, 1);
    const ObjectLines unit = Box(0, 0, 0, 1, 1, 1), above = Box(0, 0, 1, 1, 1, 1);
    const ObjectLines onTip = Box(-0.5L, -0.5L, 1, 1, 1, 1);
    const ObjectLines rod = Box(1, 1, -1, 1, 1, 5);  // through cube3 from bottom to top
    const std::vector<KnownAnswer> cases{
        {"overlapping cubes, union", cube2, shifted2, BooleanUnion, 15, {20, 30, 12}, 1, 0, Warning::None},
        {"overlapping cubes, intersection", cube2, shifted2, BooleanIntersection, 1, {8, 12, 6}, 1, 0, Warning::None},
        {"overlapping cubes, difference", cube2, shifted2, BooleanDifference, 7, {14, 21, 9}, 1, 0, Warning::None},
        {"cube inside a cube, difference", cube3, inner, BooleanDifference, 26, {16, 24, 12}, 2, 0, Warning::None},
        {"cube inside a cube, union", cube3, inner, BooleanUnion, 27, {8, 12, 6}, 1, 0, Warning::None},
        {"cube inside a cube, intersection", cube3, inner, BooleanIntersection, 1, {8, 12, 6}, 1, 0, Warning::None},
        {"cube with itself, union", unit, unit, BooleanUnion, 1, {8, 12, 6}, 1, 0, Warning::Either},
        {"cube with itself, intersection", unit, unit, BooleanIntersection, 1, {8, 12, 6}, 1, 0, Warning::Either},
        {"stacked cubes, union", unit, above, BooleanUnion, 2, {8, 12, 6}, 1, 0, Warning::Flush},
        {"cube minus the cube on its top", unit, above, BooleanDifference, 1, {8, 12, 6}, 1, 0, Warning::Either},
        // two shells meeting in the tip
        {"tetrahedron tip on a cube face, union", Tetrahedron, onTip, BooleanUnion, 1 + TetrahedronVolume,
         {12, 18, 10}, 2, 0, Warning::Flush},
        {"cube minus the tetrahedron touching it", onTip, Tetrahedron, BooleanDifference, 1, {8, 12, 6}, 1, 0,
         Warning::Flush},
        // top and bottom keep the rod's section as a hole; each side of the rod is left in two pieces
        {"cube pierced by a rod, difference", cube3, rod, BooleanDifference, 24, {16, 24, 10}, 1, 1, Warning::None},
        {"cube pierced by a rod, union", cube3, rod, BooleanUnion, 29, {24, 36, -1}, 1, 0, Warning::None},
        {"cube pierced by a rod, intersection", cube3, rod, BooleanIntersection, 3, {8, 12, 6}, 1, 0,
         Warning::None},
    };
    for (const KnownAnswer& c : cases) {
        SCOPED_TRACE(c.name);
        const BooleanOutcome out = RunBooleanCase(c.a, c.b, c.mode);
        if (out.errorCode != 0 || !out.result) {
            ADD_FAILURE() << "error " << out.errorCode << ": " << out.errorText;
            continue;
        }
        const ShapeCounts got = CountsOf(*out.result);
        EXPECT_TRUE(c.counts.points < 0 || got.points == c.counts.points) << got.points << " points";
        EXPECT_TRUE(c.counts.edges < 0 || got.edges == c.counts.edges) << got.edges << " edges";
        EXPECT_TRUE(c.counts.faces < 0 || got.faces == c.counts.faces) << got.faces << " faces";
        EXPECT_NEAR(double(OrientedLoopVolume(*out.result)), double(c.volume), 1e-9);
        const std::vector<std::string> failures =
            SolidCheckFailures(*out.result, {.shells = c.shells, .genus = c.genus});
        EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
        if (c.warning == Warning::Flush) {
            EXPECT_TRUE(HasFlushWarning(out)) << out.errorText;
        } else if (c.warning == Warning::None) {
            EXPECT_EQ(out.errorText, "");
        }
    }
}

// The walls of the cavity face into it, the outer walls away from the same centre.
TEST_F(BooleanKnownAnswers, CavityFacesPointIntoTheCavity) {
    const BooleanOutcome out = RunBooleanCase(Box(0, 0, 0, 3, 3, 3), Box(1, 1, 1, 1, 1, 1), BooleanDifference);
    ASSERT_EQ(out.errorCode, 0) << out.errorText;
    const Vector3 centre{1.5L, 1.5L, 1.5L};
    int cavityFaces = 0;
    for (const FaceNode* face : Walk(out.result->firstFace, out.result->lastFace)) {
        const Vector3& p = face->firstEdgeUse->edge->startPoint->position;
        const bool cavity = std::fabs(p.x - centre.x) < 0.6L && std::fabs(p.y - centre.y) < 0.6L &&
                            std::fabs(p.z - centre.z) < 0.6L;
        cavityFaces += cavity;
        const Extended towardsCentre = VecDot(face->plane.normal, Vector3{centre.x - p.x, centre.y - p.y,
                                                                          centre.z - p.z});
        EXPECT_EQ(towardsCentre > 0, cavity) << "face at " << double(p.x) << "," << double(p.y) << ","
                                             << double(p.z);
    }
    EXPECT_EQ(cavityFaces, 6);
}

// Nothing is left: the result check refuses it.
TEST_F(BooleanKnownAnswers, EmptyResultsFailTheCheck) {
    struct Empty {
        const char* name;
        ObjectLines a, b;
        int mode;
    };
    const std::vector<Empty> cases{
        {"boxes apart, intersection", Box(0, 0, 0, 1, 1, 1), Box(3, 0, 0, 1, 1, 1), BooleanIntersection},
        {"cube minus itself", Box(0, 0, 0, 1, 1, 1), Box(0, 0, 0, 1, 1, 1), BooleanDifference},
    };
    for (const Empty& c : cases) {
        SCOPED_TRACE(c.name);
        const BooleanOutcome out = RunBooleanCase(c.a, c.b, c.mode);
        EXPECT_EQ(out.errorCode, 62);
        EXPECT_EQ(out.checkCode, 62);
        EXPECT_EQ(out.result, nullptr);
    }
}

// Two cubes meeting along one edge: the union is no manifold (that edge bounds
// four faces), so only its corners, its volume and the warning are sure.
TEST_F(BooleanKnownAnswers, CubesSharingAnEdge) {
    const BooleanOutcome out = RunBooleanCase(Box(0, 0, 0, 1, 1, 1), Box(1, 1, 0, 1, 1, 1), BooleanUnion);
    ASSERT_EQ(out.errorCode, 0) << out.errorText;
    EXPECT_TRUE(HasFlushWarning(out)) << out.errorText;
    // the corners of both cubes, the two on the shared edge once
    std::vector<Vector3> corners;
    for (const Extended shift : {0, 1})
        for (int i = 0; i < 8; ++i) {
            const Vector3 c{Extended(i & 1) + shift, Extended((i >> 1) & 1) + shift, Extended((i >> 2) & 1)};
            if (!ContainsPoint(corners, c)) corners.push_back(c);
        }
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(out.result->firstPoint, out.result->lastPoint)) {
        EXPECT_TRUE(ContainsPoint(corners, p->position))
            << "point " << double(p->position.x) << "," << double(p->position.y) << "," << double(p->position.z);
        points.push_back(p->position);
    }
    for (const Vector3& c : corners)
        EXPECT_TRUE(ContainsPoint(points, c)) << "corner " << double(c.x) << "," << double(c.y) << "," << double(c.z);
    // even where four faces meet, every face's own boundary closes
    EXPECT_NEAR(double(OrientedLoopVolume(*out.result)), 2.0, 1e-9) << JoinedFailures(SolidCheckFailures(*out.result));
}

}  // namespace
}  // namespace kiv::test
