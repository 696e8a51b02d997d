/*
 * Finds where two picked edges cross, first in space and, if their lines do not meet there, in the
 * picture. The picture crossing is built from planes of sight through both edges, so it depends on
 * the current view. SnapToEdgeIntersection leaves the result in the shared pick state and, on
 * request, marks it on the display and in the model's list of marked points.
 */
#include "picking/snap_points.h"

#include <optional>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/user_systems.h"
#include "display/view_culling.h"
#include "display/view_state.h"
#include "picking/pick_steps.h"
#include "platform/display_services.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

// The plane of the lines of sight through the segment AB.
std::optional<Plane> ProjectingPlane(const Vector3& a, const Vector3& b) {
    // Under central projection the lines of sight all run through the projection centre, so that
    // is the third point; otherwise the view direction is added to A. An edge seen end-on puts the
    // three points on one line, and no plane results.
    const ViewState& v = view();
    const Vector3 third = CentralProjectionActive() ? v.ProjectionCentre : a + v.ViewDirection;
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(a, b, third, plane, failed);
    if (failed != 0) return std::nullopt;
    return plane;
}

// The point of line AB whose image covers the line CD.
std::optional<Vector3> PictureCrossing(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    // The two planes of sight meet in the one line of sight on which both images cross, and AB is
    // cut with that line. Looking along z, with AB on the x axis and CD parallel to y at x = 2, z
    // = 5, the result is (2, 0, 0): on AB, not on CD, so the order of the edges matters.
    const std::optional<Plane> first = ProjectingPlane(a, b);
    const std::optional<Plane> second = ProjectingPlane(c, d);
    if (!first || !second) return std::nullopt;
    Vector3 q, q2, direction;
    int32_t parallel = 1;
    PlanePlaneIntersection(*first, *second, q, q2, direction, parallel);
    if (parallel != 0) return std::nullopt;
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(a, b, q, q2, s, t, x, flag);
    if (flag != 0) return std::nullopt;
    return x;
}

std::optional<Vector3> EdgeCrossing(const EdgeNode* edge1, const EdgeNode* edge2) {
    if (!edge1 || !edge2) return std::nullopt;
    const Vector3& a = edge1->startPoint->position;
    const Vector3& b = edge1->endPoint->position;
    const Vector3& c = edge2->startPoint->position;
    const Vector3& d = edge2->endPoint->position;
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(a, b, c, d, s, t, x, flag);
    if (flag == 0) return x;
    return PictureCrossing(a, b, c, d);
}

}  // namespace

void SnapToEdgeIntersection(EdgeNode* edge1, EdgeNode* edge2, bool mark, uint8_t& ok, bool inUserSystem) {
    ok = 1;
    const std::optional<Vector3> crossing = EdgeCrossing(edge1, edge2);
    PickState& p = pick();
    if (!crossing) {
        ok = 0;
        p.SnapEdge = nullptr;
        return;
    }
    // Both marks take the world point; only SnapPoint is converted to the user system below.
    if (mark) {
        MarkPointCross(*crossing);
        AppendMarkedPoint(*crossing);
    }
    p.SnapPoint = *crossing;
    if (inUserSystem) WorldToUserCoords(*crossing, p.SnapPoint);
}

void MarkPointCross(const Vector3& point) {
    try {
        displayServices().markSpacePoint(point);
    } catch (...) {
        // a mark that cannot be drawn is no reason to stop the pick
    }
}

void AppendMarkedPoint(const Vector3& point) {
    ModelState& m = model();
    PointNode* copy = NewNode<PointNode>();
    copy->position = point;
    ProjectQuietly(point, copy->projected);
    Append(copy, m.MarkedPointsHead, m.MarkedPointsTail);
}

}  // namespace kiv
