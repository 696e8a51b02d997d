/*
 * Tries a layout click in one associated view after another. Each round sets the view's angles,
 * projects all objects again and hands the search a pixel in that view's frame. The view state is
 * shared and changed in place: the image extents are restored at the end, but the angles and
 * projection type are not.
 */
#include "picking/layout_search.h"

#include <algorithm>
#include <vector>

#include "display/layout_views.h"
#include "display/pixel_conversion.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"

namespace kiv {

namespace {

int32_t SearchRank(const LayoutView& layoutView) {
    switch (layoutView.kind) {
        case FrontView:
            return 0;
        case PlanView:
            return 1;
        default:
            return 2;
    }
}

std::vector<LayoutView> ViewsInSearchOrder() {
    std::vector<LayoutView> views = LayoutViewsInDrawingOrder();
    // The sort is stable, so views of equal rank keep their drawing order.
    std::stable_sort(views.begin(), views.end(),
                     [](const LayoutView& a, const LayoutView& b) { return SearchRank(a) < SearchRank(b); });
    return views;
}

}  // namespace

bool SearchLayoutViews(int32_t& x, int32_t& y, const ViewSearch& search) {
    ViewState& v = view();
    const ViewState::ViewExtents layout{v.ImageMinX, v.ImageMaxX, v.ImageMinY, v.ImageMaxY};
    Vector2 click;
    // Converted once, before the loop, while the pixel mapping is still that of the layout.
    PixelToImagePoint(x, y, click);
    v.ProjectionType = ProjectionAxonometric;
    v.PrincipalDistanceSquared = 0;
    bool hit = false;
    for (const LayoutView& layoutView : ViewsInSearchOrder()) {
        v.ViewLongitude = layoutView.longitude;
        v.ViewLatitude = layoutView.latitude;
        SetUpProjection();
        ProjectAllObjects();
        // The pixels stay those of the whole layout.
        v.ImageMinX = layout.minX;
        v.ImageMinY = layout.minY;
        // Removes the view's offset in the layout: an image x of 130 with a shift of 100 becomes
        // 30 before it is turned into a pixel.
        ImagePointToPixel({click.x - layoutView.shift.x, click.y - layoutView.shift.y}, x, y);
        hit = search(x, y);
        if (hit) break;
    }
    v.ImageMinX = layout.minX;
    v.ImageMaxX = layout.maxX;
    v.ImageMinY = layout.minY;
    v.ImageMaxY = layout.maxY;
    return hit;
}

}  // namespace kiv
