/*
 * Takes a pixel to a space point by trying a vertex, then an edge crossing, then the image plane.
 * The search communicates through the shared pick state, so SnapToEdges is set before it and
 * SnapEdge is read before both are cleared. Moving the result onto the image plane is a separate
 * step for callers that need it there.
 */
#include "picking/click_snap.h"

#include "core/intersections.h"
#include "core/model_records.h"
#include "display/pixel_conversion.h"
#include "display/projection.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/click_search.h"
#include "picking/pickers.h"
#include "platform/pick_state.h"

namespace kiv {

SnappedClick SnapClickToModel(int32_t x, int32_t y, bool toCurveEnd) {
    SnappedClick click{{}, x, y, false};
    PickState& p = pick();
    p.SnapToEdges = 1;
    p.SnapEdge = nullptr;
    int32_t button = LeftButton;
    uint16_t key = 0;
    PointNode* vertex = nullptr;
    Objektdaten* object = nullptr;
    PickVertexAtClick(SearchAtPixel, click.x, click.y, button, vertex, object, key);
    if (vertex && toCurveEnd) SnapToCurveEnd(true, click.x, click.y, vertex, object);
    if (vertex) {
        click.point = vertex->position;
        click.snapped = true;
    } else if (p.SnapEdge) {
        click.point = p.SnapPoint;
        click.snapped = true;
    }
    // SnapToEdges ends at 0 whatever it was before the call.
    p.SnapToEdges = 0;
    p.SnapEdge = nullptr;
    if (click.snapped) {
        SpacePointToPixel(click.point, click.x, click.y);
    } else {
        // The search received click.x and click.y by reference, so the original pixel is put back.
        click.x = x;
        click.y = y;
        PixelToSpacePoint(x, y, click.point);
    }
    return click;
}

void MoveOntoImagePlane(SnappedClick& click) {
    if (!click.snapped) return;
    const ViewState& v = view();
    const Plane imagePlane{v.ImagePlaneNormal, v.ImagePlaneConstant};
    Extended t = 0;
    Vector3 moved;
    int32_t parallel = 0;
    // Follows the view direction from the point to the plane; if the two are parallel there is no
    // meeting point and the click stays unchanged.
    LinePlaneIntersection(click.point, v.ViewDirection, imagePlane, t, moved, parallel);
    if (parallel != 0) return;
    click.point = moved;
    SpacePointToPixel(click.point, click.x, click.y);
}

Vector2 ImageOf(const Vector3& point) {
    Vector2 image;
    ProjectPoint(point, image);
    return image;
}

}  // namespace kiv
