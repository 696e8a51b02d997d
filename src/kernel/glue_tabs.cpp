/*
 * Builds a tab of points and edges beside one edge of a net and takes it off again, keeping no
 * record of the tab outside the net's own lists. Adding probes both sides of the edge against the
 * net's first face, then lays a trapezoid or a triangle on the free side. Removing measures the
 * net for those same proportions, so the construction in AddGlueTab and the searches FindTrapezoid
 * and FindTriangle must change together. Both ways end by updating the object's bounds.
 */
#include "kernel/glue_tabs.h"

#include <cmath>
#include <vector>

#include "core/edge_face_lists.h"
#include "core/list.h"
#include "core/model_bounds.h"
#include "core/object_editing.h"
#include "geometry/point_in_face.h"
#include "kernel/new_objects.h"

namespace kiv {

namespace {

// A trapezoid's outer edge is two widths shorter than the fold, so at 2 widths it would shrink to
// nothing; above 2.2 it keeps more than 0.2 widths.
constexpr Extended TriangleLimit = 2.2L;  // edges up to this many widths get a triangle
constexpr Extended SideProbe = 0.1L;      // side test this many widths from the edge

// +1 or -1 for the side outside the face, 0 when neither is.
int OutsideSide(FaceNode* face, const Vector3& m, const Vector3& perp, Extended w) {
    // A negative PointInFace counts as outside. If both sides are outside, +1 wins because it is
    // tried first.
    for (const int side : {1, -1})
        if (PointInFace(1, face, m + (side * SideProbe * w) * perp) < 0) return side;
    return 0;
}

void AddTabEdge(Objektdaten* net, PointNode* a, PointNode* b) {
    if (EdgeNode* edge = CreateObjectEdge(a, b, net, EdgeNormal, UseBoundary, net->firstFace, nullptr))
        edge->number = net->edgeCount;
}

// Here and in FootOnLine c must have unit length, or distance and foot come out scaled.
Extended DistanceFromLine(const Vector3& x, const Vector3& p, const Vector3& c) {
    return VecLength(Cross(x - p, c));
}

Vector3 FootOnLine(const Vector3& x, const Vector3& p, const Vector3& c) { return p + VecDot(x - p, c) * c; }

// The finds of a search, sorted by the way they are removed. It is filled only on success, so a
// failed trapezoid search leaves it empty for the triangle search.
struct TabEdges {
    std::vector<EdgeNode*> edges;  // removed without their points
    EdgeNode* outer = nullptr;     // removed with its points
    PointNode* apex = nullptr;     // removed after the edges
};

// The trapezoid on the fold: an outer edge parallel to it, shorter by twice
// its distance, joined to the fold's ends by both sides.
bool FindTrapezoid(const Objektdaten* net, EdgeNode* fold, TabEdges& tab) {
    PointNode* p = fold->startPoint;
    PointNode* q = fold->endPoint;
    const Vector3 d = q->position - p->position;
    const Extended length = VecLength(d);
    const Vector3 c = Unit(d);
    for (EdgeNode* e : Walk(net->firstEdge, net->lastEdge)) {
        const Vector3 h = e->endPoint->position - e->startPoint->position;
        const Extended t = DistanceFromLine(e->startPoint->position, p->position, c);
        const Extended t2 = DistanceFromLine(e->endPoint->position, p->position, c);
        if (!(VecLength(h) < length) || VecLength(Cross(h, d)) > Epsilon || t < Epsilon || t2 < Epsilon) continue;
        // A fold of 10 with a tab 2 wide has an outer edge of 6 at distance 2, and 6 + 2 * 2 gives
        // back 10.
        if (fabsl(VecLength(h) + 2 * t - length) > Epsilon) continue;
        // With sides at 45 degrees, the outer end near p has its foot as far along the fold as the
        // tab is wide. The edge may run either way, so both its ends are tried.
        const Vector3 f = p->position + t * c;
        PointNode *nearP = nullptr, *nearQ = nullptr;
        if (PointsEqual(f, FootOnLine(e->startPoint->position, p->position, c))) {
            nearP = e->startPoint;
            nearQ = e->endPoint;
        } else if (PointsEqual(f, FootOnLine(e->endPoint->position, p->position, c))) {
            nearP = e->endPoint;
            nearQ = e->startPoint;
        } else {
            continue;
        }
        EdgeNode* sideP = EdgeBetween(p, nearP, net);
        EdgeNode* sideQ = EdgeBetween(q, nearQ, net);
        if (!sideP || !sideQ) continue;  // a parallel edge of the net, no tab
        tab = {{sideP, sideQ, fold}, e, nullptr};
        return true;
    }
    return false;
}

// The triangle on the fold: an apex above the fold's midpoint at half the
// fold's length, joined to both ends.
bool FindTriangle(const Objektdaten* net, EdgeNode* fold, TabEdges& tab) {
    PointNode* p = fold->startPoint;
    PointNode* q = fold->endPoint;
    const Vector3 c = Unit(q->position - p->position);
    const Vector3 m = Midpoint(p->position, q->position);
    const Extended half = PointDistance(p->position, q->position) / 2;
    for (PointNode* apex : Walk(net->firstPoint, net->lastPoint)) {
        if (!PointsEqual(FootOnLine(apex->position, p->position, c), m)) continue;
        if (fabsl(DistanceFromLine(apex->position, p->position, c) - half) >= Epsilon) continue;
        EdgeNode* sideP = EdgeBetween(p, apex, net);
        EdgeNode* sideQ = EdgeBetween(q, apex, net);
        if (!sideP || !sideQ) continue;
        tab = {{sideP, sideQ, fold}, nullptr, apex};
        return true;
    }
    return false;
}

}  // namespace

bool AddGlueTab(Objektdaten* net, PointNode* p, PointNode* q, Extended w) {
    if (!net || !net->firstFace || !p || !q) return false;
    const Vector3 d = q->position - p->position;
    const Vector3 perp = Unit(Cross(net->firstFace->plane.normal, d));
    const int side = OutsideSide(net->firstFace, Midpoint(p->position, q->position), perp, w);
    if (side == 0) return false;
    const Vector3 out = side * perp;
    const Extended length = VecLength(d);
    if (length > TriangleLimit * w) {
        const Vector3 u = Unit(d);
        // Going w along the fold and w outwards gives the 45 degrees that FindTrapezoid relies on.
        PointNode* a = AddNewPoint(net, p->position + w * u + w * out);
        PointNode* b = AddNewPoint(net, q->position - w * u + w * out);
        AddTabEdge(net, a, b);
        AddTabEdge(net, p, a);
        AddTabEdge(net, q, b);
    } else {
        PointNode* apex = AddNewPoint(net, Midpoint(p->position, q->position) + (0.5L * length) * out);
        AddTabEdge(net, p, apex);
        AddTabEdge(net, q, apex);
    }
    AddTabEdge(net, p, q);
    UpdateObjectBounds(net);
    return true;
}

bool RemoveGlueTabAt(Objektdaten* net, EdgeNode* fold) {
    if (!net || !fold) return false;
    TabEdges tab;
    if (!FindTrapezoid(net, fold, tab) && !FindTriangle(net, fold, tab)) return false;
    // The fold's ends still belong to the net, so the sides and the fold go without their points.
    // Only then are the tab's own points removed, with the outer edge or as the single apex.
    for (EdgeNode* edge : tab.edges) RemoveObjectEdge(edge, net, false);
    if (tab.outer) RemoveObjectEdge(tab.outer, net, true);
    if (tab.apex) RemoveObjectPoint(tab.apex, net);
    UpdateObjectBounds(net);
    return true;
}

}  // namespace kiv
