#include "picking/edge_search.h"

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/hidden_lines.h"
#include "display/projection.h"
#include "display/view_commands.h"
#include "display/view_culling.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "display/visibility.h"
#include "picking/pick_filters.h"
#include "picking/pick_reach.h"

namespace kiv {

namespace {

Extended Distance2(const Vector2& a, const Vector2& b) {
    const Extended dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

struct Candidate {
    Vector2 start, end;  // the edge's image
    Vector2 foot;        // where the click falls onto it
    int32_t footX = 0, footY = 0;
    bool startIsNear = false;
};

bool WithinTolerance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return PixelDistance(x1, y1, x2, y2) < prefs().PickTolerance;
}

// The click lies beside the edge's image, within the tolerance of its foot
// and away from both ends: a click on an end is meant for the vertex. The
// distances are compared squared.
bool IsCandidate(const EdgeNode* edge, const PickReach& reach, int32_t x, int32_t y, Candidate& c) {
    if (!edge->startPoint || !edge->endPoint) return false;
    c.start = edge->startPoint->projected;
    c.end = edge->endPoint->projected;
    if (reach.beyond(c.start, c.end)) return false;
    const Vector2& click = reach.click();
    const Extended length2 = Distance2(c.start, c.end);
    if (length2 < Epsilon * Epsilon) return false;
    const Extended d1 = Distance2(click, c.start), d2 = Distance2(click, c.end);
    if (d1 >= length2 || d2 >= length2 || d1 <= Epsilon * Epsilon || d2 <= Epsilon * Epsilon) return false;
    Extended distance = 0;
    if (Point2LineDistance(click, c.start, c.end, distance, c.foot) != 0) return false;
    ImagePointToPixel(c.foot, c.footX, c.footY);
    if (!WithinTolerance(c.footX, c.footY, x, y)) return false;
    c.startIsNear = 4 * Distance2(c.foot, c.start) <= length2;
    return true;
}

// The point of the edge whose image is the foot. A parallel projection keeps
// ratios along the edge; under the central one the view ray through the foot
// meets the edge.
Vector3 EdgePointAtFoot(const EdgeNode* edge, const Candidate& c) {
    const Vector3& a = edge->startPoint->position;
    const Vector3& b = edge->endPoint->position;
    const Extended length2 = Distance2(c.start, c.end);
    const Extended s =
        ((c.foot.x - c.start.x) * (c.end.x - c.start.x) + (c.foot.y - c.start.y) * (c.end.y - c.start.y)) / length2;
    const Vector3 along = a + s * (b - a);
    if (!CentralProjectionActive()) return along;
    Vector3 onImagePlane;
    UnprojectImagePoint(c.foot, onImagePlane);
    Vector3 onEdge, onRay;
    int32_t parallel = 1;
    CommonPerpendicular(a, b, view().ProjectionCentre, onImagePlane, onEdge, onRay, parallel);
    return parallel == 0 ? onEdge : along;
}

// Without hidden edges the piece of the edge under the click must be seen, so
// that an edge drawn nowhere does not take the click from one drawn there.
bool SeenAtFoot(EdgeNode* edge, const Candidate& c) {
    if (view().HiddenLineMode != HiddenRemovedMode) return true;
    const int32_t errorCode = model().ErrorCode;  // a search reports nothing there
    const bool seen = PointVisibility(EdgePointAtFoot(edge, c), edge) != -1;
    model().ErrorCode = errorCode;
    return seen;
}

// With outlines only, an auxiliary edge counts where it is a contour of the view.
bool Drawn(EdgeNode* edge) {
    if (!view().OutlineOnly || edge->kind != EdgeAuxiliary) return true;
    MarkContourEdge(edge, edge->face1, edge->face2);
    const bool contour = edge->kind == EdgeContour;
    edge->kind = EdgeAuxiliary;
    return contour;
}

class EdgeSearch {
public:
    EdgeSearch(int32_t& x, int32_t& y, bool snap) : x_(x), y_(y), snap_(snap), reach_(x, y) {}

    // True when the search is over.
    bool searchObject(Objektdaten* object) {
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            Candidate c;
            if (!IsCandidate(edge, reach_, x_, y_, c) || !Drawn(edge) || !SeenAtFoot(edge, c)) continue;
            if (!PassesPickFilters(object)) return false;
            if (take(edge, object, c)) return true;
        }
        return false;
    }

    EdgeSearchResult result() const { return result_; }

private:
    bool take(EdgeNode* edge, Objektdaten* object, const Candidate& c) {
        if (!result_.edge) {
            result_.edge = edge;
            result_.object = object;
            result_.nearEnd = c.startIsNear ? edge->startPoint : edge->endPoint;
            result_.farEnd = c.startIsNear ? edge->endPoint : edge->startPoint;
            first_ = c;
            if (snap_) return false;
            result_.hit = edge;
            return true;
        }
        return tryCrossing(edge, c);
    }

    // The crossing counts when its pixel lies near the second edge's foot; a
    // rejected one leaves the click where it was.
    bool tryCrossing(EdgeNode* edge, const Candidate& c) {
        Extended s = 0, t = 0;
        Vector2 crossing;
        int32_t parallel = 1;
        Line2LineIntersection(first_.start, first_.end, c.start, c.end, s, t, crossing, parallel);
        if (parallel != 0) return false;
        int32_t cx = 0, cy = 0;
        ImagePointToPixel(crossing, cx, cy);
        if (!WithinTolerance(cx, cy, c.footX, c.footY)) return false;
        x_ = cx;
        y_ = cy;
        result_.hit = result_.edge;
        result_.crossing = edge;
        return true;
    }

    int32_t& x_;
    int32_t& y_;
    bool snap_;
    PickReach reach_;
    Candidate first_;
    EdgeSearchResult result_;
};

}  // namespace

EdgeSearchResult SearchEdgeAtPixel(int32_t& x, int32_t& y, Objektdaten* only, bool snapToCrossing) {
    ModelState& m = model();
    Objektdaten* first = only ? only : m.ObjectListHead;
    Objektdaten* last = only ? only : m.ObjectListTail;
    EdgeSearch search(x, y, snapToCrossing);
    if (!first) return search.result();
    for (Objektdaten* object : Walk(first, last)) {
        if (!SearchedForPicks(object) || !object->firstEdge) continue;
        if (search.searchObject(object)) break;
    }
    return search.result();
}

}  // namespace kiv
