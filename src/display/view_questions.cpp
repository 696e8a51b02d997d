/*
 * Answers questions about how planes and points appear in the current view. The plane test works
 * on the view direction or the eye alone, while the point test compares images with a click. The
 * segment function builds on the point test and then brings the stored projections up to date.
 */
#include "display/view_questions.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/model_state.h"
#include "display/layout_views.h"
#include "display/pixel_conversion.h"
#include "display/projection.h"
#include "display/view_culling.h"
#include "display/view_pixels.h"
#include "display/view_state.h"

namespace kiv {

namespace {

constexpr Extended EyeInPlaneDistance = 0.01L;
constexpr Extended EdgeOnCosine = 0.2L;

// The views are tested front, plan, side, each from the entry order: the last
// one shown decides.
int32_t DecidingRank(int32_t kind) {
    // A higher rank wins, so the side view outranks the plan and the plan the front view; any
    // other kind ranks lowest.
    switch (kind) {
    case FrontView: return 1;
    case PlanView: return 2;
    case SideView: return 3;
    default: return 0;
    }
}

}  // namespace

bool IsPlaneNearlyEdgeOn(const Plane& plane) {
    const ViewState& v = view();
    if (CentralProjectionActive())
        return fabsl(VecDot(plane.normal, v.ProjectionCentre) - plane.d) < EyeInPlaneDistance;
    const Extended lengths = VecLength(plane.normal) * VecLength(v.ViewDirection);
    // Also keeps the division below from dividing by zero.
    if (lengths == 0) return true;
    // A normal at 80 degrees to the view direction gives about 0.17 and counts as edge-on; one at
    // 70 degrees gives about 0.34 and does not.
    return fabsl(VecDot(plane.normal, v.ViewDirection)) / lengths < EdgeOnCosine;
}

void FartherPointFirst(Vector3& p1, Vector3& p2, int32_t x, int32_t y) {
    const std::vector<ViewImages> views = ImagesInAllViews({p1, p2});
    const ViewImages* deciding = nullptr;
    for (const ViewImages& shown : views)
        if (!deciding || DecidingRank(shown.kind) > DecidingRank(deciding->kind)) deciding = &shown;
    if (!deciding) return;
    Vector2 click;
    PixelToImagePoint(x, y, click);
    // Equal distances also exchange the points.
    if (Point2Distance(deciding->images[0], click) <= Point2Distance(deciding->images[1], click)) std::swap(p1, p2);
}

void PutFartherEndFirst(Objektdaten* segment, int32_t x, int32_t y) {
    if (!segment || !segment->firstEdge) return;
    PointNode* start = segment->firstEdge->startPoint;
    PointNode* end = segment->firstEdge->endPoint;
    if (!start || !end) return;
    // Exchanges the positions inside the two nodes, not the nodes themselves, so the edge's
    // pointers stay and the stored projections become stale.
    FartherPointFirst(start->position, end->position, x, y);
    // Kept aside because ProjectPoint can set ErrorCode, and this refresh must not change what the
    // caller finds there.
    const int32_t errorCode = model().ErrorCode;
    ProjectPoint(start->position, start->projected);
    ProjectPoint(end->position, end->projected);
    model().ErrorCode = errorCode;
}

}  // namespace kiv
