// Where a release puts a dragged point: on the plane or line through it that
// the mode names, reached along the viewing ray through the release, or the
// given length towards that place, or exactly onto a snapped vertex.

#include "commands/point_move_constraint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dialogs/move_point_dialog.h"
#include "display/view_state.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

const Vector3 P{1, 2, 3};
const Vector3 Oblique{1, 1, 1};  // every coordinate plane and axis shows

class PointMoveConstraintTest : public test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        Look(Oblique);
    }
    static void Look(const Vector3& direction) {
        view().ProjectionType = ProjectionAxonometric;
        view().PrincipalDistanceSquared = 0;  // parallel rays
        view().ViewDirection = direction;
    }
    static ConstraintRequest Request(int32_t mode) {
        ConstraintRequest r;
        r.mode = mode;
        r.point = P;
        return r;
    }
};

TEST_F(PointMoveConstraintTest, AReleaseOnTheViewingRayOfAPlaceReachesThatPlace) {
    PointNode before, after;
    before.position = {0, 0, 3};
    after.position = {2, 0, 3};
    struct Case {
        int32_t mode;
        Vector3 vector;  // mode 7
        bool inSpace;
        Vector3 expected;  // on the plane or line through P that the mode names
    };
    const Case cases[] = {
        {MoveParallelXY, {}, false, {-4, 7, 3}},   {MoveParallelYZ, {}, false, {1, -5, 8}},
        {MoveParallelZX, {}, false, {6, 2, -1}},   {MoveAlongX, {}, false, {5, 2, 3}},
        {MoveAlongY, {}, false, {1, -3, 3}},       {MoveAlongZ, {}, false, {1, 2, 10}},
        {MoveAlongVector, {1, 1, 0}, false, {3, 4, 3}},
        {MoveInOwnPlane, {}, true, {7, -2, 3}},    // the plane z = 3 of the neighbours
        {MoveInOwnPlane, {}, false, {2, 2, 0}},    // the dialog's plane z = 0
    };
    for (const Case& c : cases) {
        ConstraintRequest r = Request(c.mode);
        r.vector = c.vector;
        r.inSpace = c.inSpace;
        r.previous = &before;
        r.next = &after;
        r.dialogPlane = {{0, 0, 1}, 0};
        const MoveConstraint constraint = ConstraintFor(r, Oblique);
        ASSERT_TRUE(constraint.usable) << c.mode;
        for (const Extended k : {-2.5L, 0.0L, 4.0L}) {
            const std::optional<Vector3> moved =
                ConstrainedPosition(constraint, P, c.expected + k * Oblique, false, 0, Oblique);
            ASSERT_TRUE(moved) << c.mode;
            EXPECT_TRUE(PointsEqual(*moved, c.expected)) << c.mode << " " << static_cast<double>(k);
        }
    }
}

TEST_F(PointMoveConstraintTest, AGivenLengthGoesThatFarTowardsThePlace) {
    const MoveConstraint alongX = ConstraintFor(Request(MoveAlongX), Oblique);
    const std::optional<Vector3> moved = ConstrainedPosition(alongX, P, Vector3{5, 2, 3} + Oblique, false, 1, Oblique);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(PointsEqual(*moved, {2, 2, 3}));
    // A release on the point itself gives no direction.
    EXPECT_FALSE(ConstrainedPosition(alongX, P, P + 3 * Oblique, false, 1, Oblique));
}

TEST_F(PointMoveConstraintTest, OntoAPointTakesASnappedVertexExactlyAndNothingElse) {
    const MoveConstraint onto = ConstraintFor(Request(MoveOntoPoint), Oblique);
    const Vector3 vertex{7.25L, -1, 0.5L};
    const std::optional<Vector3> snapped = ConstrainedPosition(onto, P, vertex, true, 2, Oblique);
    ASSERT_TRUE(snapped);
    EXPECT_EQ(snapped->x, vertex.x);
    EXPECT_EQ(snapped->y, vertex.y);
    EXPECT_EQ(snapped->z, vertex.z);
    EXPECT_FALSE(ConstrainedPosition(onto, P, vertex, false, 0, Oblique));
}

TEST_F(PointMoveConstraintTest, WhatTheViewCannotShowIsRefused) {
    const Vector3 down{0, 0, -1};
    Look(down);
    EXPECT_TRUE(ConstraintFor(Request(MoveParallelXY), down).usable);
    EXPECT_FALSE(ConstraintFor(Request(MoveParallelYZ), down).usable);  // seen edge-on
    EXPECT_FALSE(ConstraintFor(Request(MoveAlongZ), down).usable);     // along the view
    EXPECT_TRUE(ConstraintFor(Request(MoveAlongX), down).usable);
    ConstraintRequest r = Request(MoveAlongVector);
    r.vector = {0, 0, 2};
    EXPECT_FALSE(ConstraintFor(r, down).usable);
}

TEST_F(PointMoveConstraintTest, AnActiveUserSystemGivesItsOwnAxesAndPlanes) {
    BKSliste system;  // turned a quarter about z: its x axis is the world's y axis
    system.xAxis = {0, 1, 0};
    system.yAxis = {-1, 0, 0};
    system.zAxis = {0, 0, 1};
    ConstraintRequest r = Request(MoveAlongX);
    r.userSystem = &system;
    const MoveConstraint alongX = ConstraintFor(r, Oblique);
    const std::optional<Vector3> moved = ConstrainedPosition(alongX, P, Vector3{1, 6, 3} + Oblique, false, 0, Oblique);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(PointsEqual(*moved, {1, 6, 3}));
    r.mode = MoveParallelYZ;  // normal along the system's x axis: the plane y = 2
    const MoveConstraint plane = ConstraintFor(r, Oblique);
    EXPECT_NEAR(static_cast<double>(plane.plane.d), 2, 1e-15);
    EXPECT_TRUE(PointsEqual(plane.plane.normal, {0, 1, 0}));
}

}  // namespace
}  // namespace kiv
