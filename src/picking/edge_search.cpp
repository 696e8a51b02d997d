#include "picking/edge_search.h"

#include <cmath>

#include "core/intersections.h"
#include "core/list.h"
#include "core/model_state.h"
#include "core/preferences.h"
#include "display/hidden_lines.h"
#include "display/pixel_conversion.h"
#include "display/view_pixels.h"
#include "display/view_state.h"
#include "picking/pick_filters.h"

namespace kiv {

namespace {

Extended Distance(const Vector2& a, const Vector2& b) { return hypotl(a.x - b.x, a.y - b.y); }

struct Candidate {
    Vector2 start, end;  // the edge's image
    int32_t footX = 0, footY = 0;
    bool startIsNear = false;
};

bool WithinTolerance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return PixelDistance(x1, y1, x2, y2) < prefs().PickTolerance;
}

// The click lies beside the edge's image, within the tolerance of its foot
// and away from both ends: a click on an end is meant for the vertex.
bool IsCandidate(const EdgeNode* edge, const Vector2& click, int32_t x, int32_t y, Candidate& c) {
    if (!edge->startPoint || !edge->endPoint) return false;
    c.start = edge->startPoint->projected;
    c.end = edge->endPoint->projected;
    const Extended length = Distance(c.start, c.end);
    if (length < Epsilon) return false;
    const Extended d1 = Distance(click, c.start), d2 = Distance(click, c.end);
    if (d1 >= length || d2 >= length || d1 <= Epsilon || d2 <= Epsilon) return false;
    Extended distance = 0;
    Vector2 foot;
    if (Point2LineDistance(click, c.start, c.end, distance, foot) != 0) return false;
    ImagePointToPixel(foot, c.footX, c.footY);
    if (!WithinTolerance(c.footX, c.footY, x, y)) return false;
    c.startIsNear = Distance(foot, c.start) <= length / 2;
    return true;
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
    EdgeSearch(int32_t& x, int32_t& y, bool snap) : x_(x), y_(y), snap_(snap) { PixelToImagePoint(x, y, click_); }

    // True when the search is over.
    bool searchObject(Objektdaten* object) {
        for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) {
            Candidate c;
            if (!IsCandidate(edge, click_, x_, y_, c) || !Drawn(edge)) continue;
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
    Vector2 click_;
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
