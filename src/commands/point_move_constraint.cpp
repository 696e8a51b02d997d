/*
 * Restricts the drag of a polygon point to a plane, a line or a target point, and works out where
 * the release puts it. ConstraintFor comes first and judges whether the move can be shown; its
 * result then goes to ConstrainedPosition, which follows the viewing ray through the release onto
 * that plane or line. Both should get the same view direction, because usable holds only for the
 * view it was tested in.
 */
#include "commands/point_move_constraint.h"

#include <array>
#include <cmath>

#include "core/intersections.h"
#include "dialogs/move_point_dialog.h"
#include "display/view_questions.h"

namespace kiv {

namespace {

const std::array<Vector3, 3> WorldAxes = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};

// The axis must be 0, 1 or 2: without a system it indexes WorldAxes unchecked.
Vector3 Axis(int axis, const BKSliste* system) {
    if (!system) return WorldAxes[static_cast<size_t>(axis)];
    return axis == 0 ? system->xAxis : axis == 1 ? system->yAxis : system->zAxis;
}

// Plane kinds [xy], [yz], [zx] have the normals z, x, y.
Vector3 PlaneNormal(int kind, const BKSliste* system) {
    static constexpr int NormalAxis[] = {2, 0, 1};
    return Axis(NormalAxis[kind], system);
}

// Parallel and opposite directions both count. For (0,0,2) and (0,0,-1) the lengths give 2 and the
// dot product -2, so the quotient is -1 and its distance from 1 in absolute value is 0. A zero
// vector also answers true, which avoids the division and makes a missing picked direction
// unusable.
bool AlongView(const Vector3& direction, const Vector3& viewDirection) {
    const Extended lengths = VecLength(direction) * VecLength(viewDirection);
    if (lengths < ZeroEpsilon) return true;
    return std::fabs(std::fabs(VecDot(direction, viewDirection) / lengths) - 1) < Epsilon;
}

MoveConstraint InPlane(const Plane& plane) {
    MoveConstraint c;
    c.inPlane = true;
    c.plane = plane;
    c.usable = !IsPlaneNearlyEdgeOn(plane);
    return c;
}

MoveConstraint AlongLine(const Vector3& point, const Vector3& direction, const Vector3& viewDirection) {
    MoveConstraint c;
    c.point = point;
    c.direction = direction;
    c.usable = !AlongView(direction, viewDirection);
    return c;
}

Plane OwnPlane(const ConstraintRequest& r) {
    if (!r.inSpace) return r.dialogPlane;
    Plane plane;
    // Starts as failed, so a point lacking a neighbour gets the same horizontal plane at its own
    // height as a failed PlaneThroughPoints.
    int32_t failed = 1;
    if (r.previous && r.next) PlaneThroughPoints(r.previous->position, r.point, r.next->position, plane, failed);
    if (failed != 0) plane = {{0, 0, 1}, r.point.z};
    return plane;
}

}  // namespace

MoveConstraint ConstraintFor(const ConstraintRequest& r, const Vector3& viewDirection) {
    switch (r.mode) {
    case MoveParallelXY:
    case MoveParallelYZ:
    case MoveParallelZX: {
        const Vector3 n = PlaneNormal(r.mode - MoveParallelXY, r.userSystem);
        // This d makes the plane pass through the point: normal (0,0,1) and point (2,3,5) give 5.
        return InPlane({n, VecDot(n, r.point)});
    }
    case MoveAlongX:
    case MoveAlongY:
    case MoveAlongZ:
        return AlongLine(r.point, Axis(r.mode - MoveAlongX, r.userSystem), viewDirection);
    case MoveAlongVector:
        return AlongLine(r.point, r.vector, viewDirection);
    default: {
        MoveConstraint c;
        c.inPlane = true;
        c.plane = OwnPlane(r);
        c.ontoPoint = r.mode == MoveOntoPoint;
        c.usable = true;
        return c;
    }
    }
}

std::optional<Vector3> ConstrainedPosition(const MoveConstraint& c, const Vector3& from, const Vector3& target,
                                           bool snapped, Extended length, const Vector3& viewDirection) {
    if (c.ontoPoint) return snapped ? std::optional<Vector3>(target) : std::nullopt;
    Vector3 x;
    Extended s = 0, t = 0;
    // Preset to 1, the value that is read below as no intersection.
    int32_t flag = 1;
    if (c.inPlane) LinePlaneIntersection(target, viewDirection, c.plane, t, x, flag);
    else LineLineIntersectionDir(c.point, c.direction, target, viewDirection, s, t, x, flag);
    if (flag == 1) return std::nullopt;
    if (length <= 0) return x;
    const Vector3 v = x - from;
    const Extended distance = VecLength(v);
    if (distance < Epsilon) return std::nullopt;
    // With from at the origin, x at (3,4,0) and length 10, the distance is 5 and the result
    // (6,8,0). The check above keeps the divisor from being nearly zero.
    return from + (length / distance) * v;
}

}  // namespace kiv
