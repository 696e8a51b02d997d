/*
 * Picks what lies under a pixel in up to two walks over the object list. The first ends at the
 * first vertex VertexAt accepts; if there is none, the second measures the edges with
 * DistanceInsideSegment and keeps the nearest. Both work on the projected coordinates stored in
 * the points, so these must match the drawing shown.
 */
#include "display/object_at_pixel.h"

#include <cmath>

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/axes.h"
#include "display/view_pixels.h"

namespace kiv {

namespace {

struct Pixel {
    Extended x = 0, y = 0;
};

Pixel PixelOf(const PointNode* point) {
    return {ImageXToPixelF(point->projected, 0), ImageYToPixelF(point->projected, 0)};
}

bool Pickable(const Objektdaten* object) {
    if (object->visible != 1 || object->textData != nullptr) return false;
    return object->group > 0 || prefs().NegativeGroupsPickable;
}

// The distance from (x, y) to the segment AB when the foot of the
// perpendicular falls strictly between A and B; negative otherwise.
Extended DistanceInsideSegment(Extended x, Extended y, const Pixel& a, const Pixel& b) {
    const Extended dx = b.x - a.x, dy = b.y - a.y;
    const Extended length2 = dx * dx + dy * dy;
    // Edges less than a pixel long are left to the vertex test, which also keeps the division
    // below away from zero.
    if (length2 < 1) return -1;
    // t is the place of the foot along AB. For A (0, 0), B (10, 0) and the pixel (4, 3), t is 40 /
    // 100 = 0.4 and the distance 30 / 10 = 3.
    const Extended t = ((x - a.x) * dx + (y - a.y) * dy) / length2;
    if (t <= 0 || t >= 1) return -1;
    return fabsl((x - a.x) * dy - (y - a.y) * dx) / sqrtl(length2);
}

PointNode* VertexAt(Objektdaten* object, Extended x, Extended y, int32_t tolerance) {
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        const Pixel p = PixelOf(point);
        if (PixelDistance(x, y, p.x, p.y) < tolerance) return point;
    }
    return nullptr;
}

}  // namespace

PixelPick NearestObjectAtPixel(int32_t x, int32_t y, int32_t tolerance) {
    PixelPick pick;
    const ModelState& m = model();
    if (IsMultiViewLayout() || !m.ObjectListHead) return pick;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!Pickable(object) || !object->firstPoint) continue;
        if (PointNode* point = VertexAt(object, x, y, tolerance)) return {object, point, nullptr};
    }
    // Starting at the tolerance makes one comparison serve as limit and minimum search; at equal
    // distance the earlier edge stays.
    Extended nearest = tolerance;
    for (Objektdaten* object : Walk(m.ObjectListHead, m.ObjectListTail)) {
        if (!Pickable(object) || !object->firstEdge) continue;
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            if (!edge->startPoint || !edge->endPoint) continue;
            const Extended d = DistanceInsideSegment(x, y, PixelOf(edge->startPoint), PixelOf(edge->endPoint));
            if (d < 0 || d >= nearest) continue;
            nearest = d;
            pick = {object, nullptr, edge};
        }
    }
    return pick;
}

}  // namespace kiv
