/*
 * Lists the views of the layout shown and projects space points into them. ImagesInAllViews walks
 * the list from LayoutViewsInDrawingOrder, and for each entry a single KeptViewAngles writes that
 * view's angles into the shared view state and rebuilds the projection before ProjectPoints runs.
 * Angles and projection are global, so the keeper must end its life before other code projects
 * again.
 */
#include "display/layout_views.h"

#include "core/model_state.h"
#include "display/axes.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"

namespace kiv {

std::vector<LayoutView> LayoutViewsInDrawingOrder() {
    const ViewState& v = view();
    if (!IsMultiViewLayout()) return {};
    const LayoutView plan{PlanView, 0, 90, {0, v.PlanViewOffsetY}};
    const LayoutView front{FrontView, 0, 0, {0, 0}};
    // The DIN 6 arrangement shows the side view seen from the other side.
    const LayoutView side{SideView, v.DinArrangement ? -90.0L : 90.0L, 0, {v.SideViewOffsetX, 0}};
    // The plan and front flag is tested first and wins if both are set; with neither, all three
    // views are returned.
    if (v.ViewPlanFront) return {plan, front};
    if (v.ViewFrontSide) return {side, front};
    return {side, front, plan};
}

// The view-change test keeps its own copies of the angles; these are private.
KeptViewAngles::KeptViewAngles() : longitude_(view().ViewLongitude), latitude_(view().ViewLatitude) {}

KeptViewAngles::~KeptViewAngles() {
    // Without a show() the shared state was never touched, so the projection need not be set up
    // again.
    if (!changed_) return;
    view().ViewLongitude = longitude_;
    view().ViewLatitude = latitude_;
    SetUpProjection();
}

void KeptViewAngles::show(const LayoutView& layoutView) {
    view().ViewLongitude = layoutView.longitude;
    view().ViewLatitude = layoutView.latitude;
    SetUpProjection();
    changed_ = true;
}

namespace {

bool ProjectPoints(const std::vector<Vector3>& points, const Vector2& shift, std::vector<Vector2>& images) {
    // The caller passes the same vector for each view, so images of the view before must go first.
    images.clear();
    for (const Vector3& p : points) {
        Vector2 image;
        ProjectPoint(p, image);
        if (model().ErrorCode > 0) return false;
        images.push_back({image.x + shift.x, image.y + shift.y});
    }
    return true;
}

}  // namespace

std::vector<ViewImages> ImagesInAllViews(const std::vector<Vector3>& points) {
    std::vector<ViewImages> result;
    const int32_t errorCode = model().ErrorCode;
    const std::vector<LayoutView> views = LayoutViewsInDrawingOrder();
    ViewImages one;
    // An empty list stands for the single view: no shift is added and kind stays SingleView.
    if (views.empty()) {
        if (ProjectPoints(points, {0, 0}, one.images)) result.push_back(one);
    } else {
        KeptViewAngles kept;
        for (const LayoutView& layoutView : views) {
            kept.show(layoutView);
            one.kind = layoutView.kind;
            if (ProjectPoints(points, layoutView.shift, one.images)) result.push_back(one);
        }
    }
    model().ErrorCode = errorCode;
    return result;
}

}  // namespace kiv
