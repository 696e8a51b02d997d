/*
 * Finds the vertex under a click by walking the objects in list order and the points of each in
 * turn. A point must lie near the click, its object must pass the pick filters, and the point must
 * be visible in the current display mode. The first point to pass all of this ends the search and
 * is stored in the shared pick state. The visibility tests may change edge kinds, so a search is
 * not purely a read.
 */
#include "picking/vertex_search.h"

#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/visibility.h"
#include "display/view_commands.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/pick_filters.h"
#include "picking/pick_reach.h"
#include "platform/pick_state.h"

namespace kiv {

namespace {

bool NearClick(const PointNode* point, int32_t x, int32_t y, const PickReach& reach) {
    // The reach test on image coordinates comes first and spares distant points the pixel
    // conversion.
    if (reach.beyond(point->projected)) return false;
    int32_t px = 0, py = 0;
    ImagePointToPixel(point->projected, px, py);
    // The comparison is strict: with a tolerance of 5, a point exactly 5 pixels away is missed.
    return PixelDistance(px, py, x, y) < prefs().PickTolerance;
}

// With outlines only, a point where only auxiliary edges end is not drawn.
bool OnDrawnEdge(const PointNode* point) {
    if (!view().OutlineOnly) return true;
    EdgeNode* edge = nullptr;
    FindEdgeAtPoint(point->position, edge);
    if (!edge) return true;
    // Read before the contour mark is taken back: a contour edge counts as drawn, and after the
    // reset it would look auxiliary.
    const bool drawn = edge->kind != EdgeAuxiliary;
    if (edge->kind == EdgeContour) edge->kind = EdgeAuxiliary;
    return drawn;
}

// Refused differs from Missed in that the caller reports the object although no vertex was found.
enum class ObjectOutcome { Hit, Refused, Missed };

ObjectOutcome SearchObject(Objektdaten* object, int32_t x, int32_t y, const PickReach& reach,
                           PointNode*& vertex) {
    bool filtered = false;
    for (PointNode* point : Walk(object->firstPoint, object->lastPoint)) {
        if (!NearClick(point, x, y, reach)) continue;
        // The filters concern the whole object, so they run once, and only after one of its points
        // proved to be near the click.
        if (!filtered) {
            if (!PassesPickFilters(object)) return ObjectOutcome::Missed;
            if (CornersRefused(object)) return ObjectOutcome::Refused;
            filtered = true;
        }
        if (!SeenWithoutHiddenEdges(point) || !OnDrawnEdge(point)) continue;
        vertex = point;
        return ObjectOutcome::Hit;
    }
    return ObjectOutcome::Missed;
}

}  // namespace

// A contour mark left on the edge at the point is taken back first.
bool SeenWithoutHiddenEdges(const PointNode* point) {
    if (view().HiddenLineMode != HiddenRemovedMode) return true;
    EdgeNode* edge = nullptr;
    FindEdgeAtPoint(point->position, edge);
    if (edge && edge->kind == EdgeContour) edge->kind = EdgeAuxiliary;
    // The edge may be nil here. Only -1 counts as hidden; every other result lets the point be
    // picked.
    return PointVisibility(point->position, edge) != -1;
}

PointNode* SearchVertexAtPixel(int32_t x, int32_t y, Objektdaten*& object) {
    ModelState& m = model();
    // The range is fixed before the loop, because object is overwritten along the way.
    Objektdaten* first = object ? object : m.ObjectListHead;
    Objektdaten* last = object ? object : m.ObjectListTail;
    if (!first) return nullptr;
    const PickReach reach(x, y);
    for (Objektdaten* candidate : Walk(first, last)) {
        if (!SearchedForPicks(candidate) || !candidate->firstPoint) continue;
        PointNode* vertex = nullptr;
        const ObjectOutcome outcome = SearchObject(candidate, x, y, reach, vertex);
        // A refused object does not stop the search, and a later hit replaces it. If the caller
        // passed nil, a nil result with object set therefore means a refusal.
        if (outcome == ObjectOutcome::Refused) object = candidate;
        if (outcome != ObjectOutcome::Hit) continue;
        if (IsPointObjectByName(candidate)) vertex = candidate->lastPoint;
        object = candidate;
        pick().PickedPoint = vertex;
        pick().PickedObject = candidate;
        return vertex;
    }
    return nullptr;
}

}  // namespace kiv
