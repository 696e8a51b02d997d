// Solids that share part of a face: a unit box against a face of the cube
// [0, 2]³ in each of the six directions, overhanging one or two of that face's
// edges on the high or the low side, touching the face from outside (faces
// turned against each other) or sunk in flush with it (faces turned the same
// way). Every result is a closed solid of the volume the placement gives. And
// a sphere centred on the cube's top face, whose equator lies in that face and
// touches its edges.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kernel/boolean_engine.h"
#include "support/boolean_cases.h"
#include "support/model_fixture.h"
#include "support/solid_check.h"

namespace kiv::test {
namespace {

using BooleanSharedFaces = ModelTest;

const ObjectLines Cube = BoxLines({0, 0, 0}, {2, 2, 2});

struct Overhang {
    const char* name;
    Extended first, second;  // the box's low corner along the face's two axes
    Extended shared;         // the area it shares with the face
};

const std::array<Overhang, 4> Overhangs{{
    {"over the high corner", 1.5L, 1.5L, 0.25L},
    {"over the low corner", -0.5L, -0.5L, 0.25L},
    {"over the high side", 1.5L, 0.5L, 0.5L},
    {"over the low side", 0.5L, -0.5L, 0.5L},
}};

Extended& Along(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The unit box's low corner: against the face on side `high` of axis `axis`,
// outside it or sunk in to the face's plane.
Vector3 BoxCorner(int axis, bool high, const Overhang& o, bool sunk) {
    Vector3 low;
    Along(low, axis) = high ? (sunk ? 1 : 2) : (sunk ? 0 : -1);
    Along(low, (axis + 1) % 3) = o.first;
    Along(low, (axis + 2) % 3) = o.second;
    return low;
}

struct Expected {
    int mode;
    bool reversed;    // the second operand minus the first
    Extended volume;  // negative: nothing is left and the check refuses the result
};

// The cube holds 8, the box 1, and they have `common` in common.
std::vector<Expected> Volumes(Extended common) {
    return {{BooleanUnion, false, 9 - common},
            {BooleanIntersection, false, common > 0 ? common : -1},
            {BooleanDifference, false, 8 - common},
            {BooleanDifference, true, 1 - common}};
}

const char* OperationName(const Expected& e) {
    if (e.mode == BooleanUnion) return "union";
    if (e.mode == BooleanIntersection) return "intersection";
    return e.reversed ? "second minus first" : "first minus second";
}

void ExpectResult(const ObjectLines& a, const ObjectLines& b, const Expected& e) {
    SCOPED_TRACE(OperationName(e));
    const BooleanOutcome out = e.reversed ? RunBooleanCase(b, a, e.mode) : RunBooleanCase(a, b, e.mode);
    if (e.volume < 0) {
        EXPECT_EQ(out.checkCode, 62) << out.errorText;
        EXPECT_EQ(out.result, nullptr);
        return;
    }
    ASSERT_EQ(out.errorCode, 0) << out.errorText;
    ASSERT_NE(out.result, nullptr);
    const std::vector<std::string> failures = SolidCheckFailures(*out.result);
    EXPECT_TRUE(failures.empty()) << JoinedFailures(failures);
    EXPECT_NEAR(double(OrientedLoopVolume(*out.result)), double(e.volume), 1e-9);
}

TEST_F(BooleanSharedFaces, BoxAgainstEveryFaceOfACube) {
    for (int axis = 0; axis < 3; ++axis)
        for (const bool high : {true, false})
            for (const Overhang& o : Overhangs)
                for (const bool sunk : {false, true}) {
                    const Vector3 low = BoxCorner(axis, high, o, sunk);
                    SCOPED_TRACE(std::string(sunk ? "sunk flush, " : "touching, ") + o.name + ", box at " +
                                 TransformLine("T", low));
                    const ObjectLines box = BoxLines(low, {1, 1, 1});
                    for (const Expected& e : Volumes(sunk ? o.shared : 0)) ExpectResult(Cube, box, e);
                }
}

// The equator is a ring of the sphere's corners in the cube's top face: each
// hemisphere holds half the sphere's volume. Reaching all four edges of the
// face, it leaves the face in four corners; reaching one, the face keeps the
// equator as a hole touching its outer edge.
TEST_F(BooleanSharedFaces, SphereCentredOnTheTopFace) {
    const ObjectLines cube{"EW rot,1,Projekt", "  S(2,2,2)"};
    const std::vector<ObjectLines> spheres{{"KUGEL20 blau,1,Projekt", "  T(1,1,2)"},
                                           {"KUGEL20 blau,1,Projekt", "  S(0.5,0.5,0.5)", "  T(1,0.5,2)"}};
    for (const ObjectLines& sphere : spheres) {
        SCOPED_TRACE(sphere.back());
        const Extended half = RunBooleanCase(cube, sphere, BooleanUnion).volume2 / 2;
        ASSERT_GT(half, 0.1);
        for (const Expected& e : {Expected{BooleanUnion, false, 8 + half}, Expected{BooleanIntersection, false, half},
                                  Expected{BooleanDifference, false, 8 - half}, Expected{BooleanDifference, true, half}})
            ExpectResult(cube, sphere, e);
    }
}

}  // namespace
}  // namespace kiv::test
