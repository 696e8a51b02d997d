/*
 * Finds the outermost edges of a face or object by sending lines through the edge midpoints,
 * parallel to the sides of an enclosing rectangle, and keeping the farthest edge met each way. The
 * usable edges are gathered first, the rectangle supplies two scan directions, optionally turned,
 * and each direction is scanned in turn. The caller's list is both result and input: edges already
 * in it are preferred where a line hits a shared corner, so the order of edges and scans can
 * affect what is added.
 */
#include "kernel/extreme_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/intersections.h"
#include "core/list.h"
#include "core/object_lists.h"
#include "kernel/edge_ends.h"
#include "kernel/edges_at_point.h"

namespace kiv {

namespace {

using EdgeSet = std::vector<EdgeNode*>;

// An edge of no length has no direction to scan along or across.
bool Usable(const EdgeNode* edge) {
    return edge && edge->startPoint && edge->endPoint
           && !PointsEqual(edge->startPoint->position, edge->endPoint->position);
}

// Keeping each edge once matters beyond saving work: EdgeMet counts the edges at a corner, and a
// repeated edge would raise that count.
void AddOnce(EdgeSet& edges, EdgeNode* edge) {
    if (Usable(edge) && std::find(edges.begin(), edges.end(), edge) == edges.end()) edges.push_back(edge);
}

EdgeSet EdgesOfFace(FaceNode* face) {
    EdgeSet edges;
    if (!face) return edges;
    for (EdgeUseNode* use : Walk(face->firstEdgeUse, face->lastEdgeUse))
        if (use->orientation == UseBoundary) AddOnce(edges, use->edge);
    return edges;
}

EdgeSet EdgesOfObject(Objektdaten* object) {
    EdgeSet edges;
    if (!object) return edges;
    for (EdgeNode* edge : Walk(object->firstEdge, object->lastEdge)) AddOnce(edges, edge);
    return edges;
}

// The signed distances of the edges' ends from a plane, as the rectangle's two
// sides across it: 1.2 times the extremes, a vanishing one made a fifth of the
// other. Both ends count: edges pointing every which way may start on one line.
void Sides(const EdgeSet& edges, const Plane& plane, Extended& low, Extended& high) {
    low = high = 0;
    for (const EdgeNode* edge : edges)
        for (const Vector3& end : {Start(edge), End(edge)}) {
            const Extended distance = PointPlaneDistance(end, plane);
            low = std::min(low, distance);
            high = std::max(high, distance);
        }
    // Distances from 0 to 10 give high = 12 and then low = -2.4. If all ends lie on the plane,
    // both stay near zero and Rectangle reports failure.
    low *= 1.2L;
    high *= 1.2L;
    if (fabsl(low) < Epsilon) low = -0.2L * fabsl(high);
    if (fabsl(high) < Epsilon) high = 0.2L * fabsl(low);
}

bool Rectangle(const EdgeSet& edges, const Vector3& normal, RectangleCorners& corners) {
    for (const EdgeNode* edge : edges) {
        Plane along;
        int32_t failed = 1;
        PlaneThroughPoints(Start(edge), End(edge), Start(edge) + normal, along, failed);
        // An edge running along the normal spans no plane with it, so the next edge is tried. The
        // first edge that does span one fixes the rectangle's directions.
        if (failed) continue;
        const Vector3 u = Unit(End(edge) - Start(edge));
        Plane across;
        PlaneFromPointNormal(Start(edge), u, across);
        Extended low1 = 0, high1 = 0, low2 = 0, high2 = 0;
        Sides(edges, along, low1, high1);
        Sides(edges, across, low2, high2);
        const Vector3 w = along.normal;
        corners.a = Start(edge) + low2 * u + low1 * w;
        corners.b = Start(edge) + low2 * u + high1 * w;
        corners.c = Start(edge) + high2 * u + low1 * w;
        return VecLength(corners.b - corners.a) >= Epsilon && VecLength(corners.c - corners.a) >= Epsilon;
    }
    return false;
}

// The rectangle of the same mean side about the centre of its diagonal b-c, its
// sides along the old diagonals.
RectangleCorners Turned(const RectangleCorners& r) {
    // For a (0,0), b (0,2), c (4,0) the centre is (2,1) and h is 3, giving (2,-2), (-1,1) and
    // (5,1): the new sides stand at 45 degrees to the old ones.
    const Vector3 z = 0.5L * (r.b + r.c);
    const Extended h = (VecLength(r.a - r.b) + VecLength(r.c - r.a)) / 2;
    const Vector3 across = Unit(r.a - r.b);
    const Vector3 along = Unit(r.c - r.a);
    return {z + h * across, z - h * along, z + h * along};
}

// The edge met along m + s·d that a meeting at its own end may hand over to
// another edge there; null when the meeting does not count.
EdgeNode* EdgeMet(const EdgeSet& edges, EdgeNode* edge, const Vector3& m, const Vector3& d,
                  ListEnds<EdgeRefEntry> b, Extended& s) {
    Extended t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersectionDir(m, d, Start(edge), End(edge) - Start(edge), s, t, x, flag);
    // A meeting beyond the edge's ends is no meeting, and s then holds nothing the caller may use.
    if (flag != 0 || t < 0 || t > 1) return nullptr;
    if (t != 0 && t != 1) return edge;
    EdgeRefEntry* inB = nullptr;
    const int count = CountEdgesAtPoint(t == 0 ? Start(edge) : End(edge), edges, b, inB);
    // An edge already listed at this corner takes the meeting, which keeps a second edge of the
    // same corner from being added. Otherwise the edge counts only where exactly two edges meet,
    // not at a loose end or a branching.
    if (inB) return inB->edge;
    return count == 2 ? edge : nullptr;
}

EdgeNode* Farthest(const EdgeSet& edges, const Vector3& m, const Vector3& d, ListEnds<EdgeRefEntry> b,
                   bool forward, Extended& distance) {
    distance = 0;
    EdgeNode* farthest = nullptr;
    if (VecLength(d) < Epsilon) return nullptr;
    for (EdgeNode* edge : edges) {
        Extended s = 0;
        EdgeNode* met = EdgeMet(edges, edge, m, d, b, s);
        // Since distance starts at 0, forward accepts only s from 0 up and backward only s from 0
        // down. At equal distance the later edge wins.
        if (!met || (forward ? s < distance : s > distance)) continue;
        distance = s;
        farthest = met;
    }
    return farthest;
}

void Join(EdgeNode* edge, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    if (edge && !EdgeRefListContains(edge, {head, tail})) AppendEdgeRef(edge, head, tail);
}

// Both lengths are divisors here: Usable keeps out edges without length, and Rectangle refuses
// sides shorter than Epsilon.
bool ParallelTo(const EdgeNode* edge, const Vector3& d) {
    const Vector3 e = End(edge) - Start(edge);
    return 1 - fabsl(VecDot(e, d)) / (VecLength(e) * VecLength(d)) < Epsilon;
}

void ScanAlong(const EdgeSet& edges, const Vector3& d, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    for (EdgeNode* edge : edges) {
        if (ParallelTo(edge, d)) continue;
        const Vector3 m = Midpoint(Start(edge), End(edge));
        Extended back = 0, ahead = 0;
        EdgeNode* behind = Farthest(edges, m, d, {head, tail}, false, back);
        EdgeNode* before = Farthest(edges, m, d, {head, tail}, true, ahead);
        // The line starts on this edge, so the edge itself is normally met at 0. Zero both ways
        // means nothing lies beyond it; zero one way means it is outermost on that side. In a
        // square, the bottom edge scanned upwards yields itself and the top edge.
        if (back == 0 && ahead == 0) continue;
        Join(behind, head, tail);
        Join(before, head, tail);
    }
}

void Collect(int turned, const EdgeSet& edges, const Vector3& normal, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    RectangleCorners r;
    if (!Rectangle(edges, normal, r)) return;
    if (turned) r = Turned(r);
    ScanAlong(edges, r.c - r.a, head, tail);
    // The second scan sees the edges joined by the first and may settle its corner hits on them.
    ScanAlong(edges, r.b - r.a, head, tail);
}

}  // namespace

// False also comes back for a face without usable boundary edges, and the corners then stay as
// they were.
bool FaceExtremeRectangle(FaceNode* face, RectangleCorners& corners) {
    return face && Rectangle(EdgesOfFace(face), face->plane.normal, corners);
}

void CollectFaceExtremeEdges(int turned, FaceNode* face, EdgeRefEntry*& head, EdgeRefEntry*& tail) {
    if (face) Collect(turned, EdgesOfFace(face), face->plane.normal, head, tail);
}
void CollectExtremeEdges(int turned, Objektdaten* object, const Plane& plane, EdgeRefEntry*& head,
                         EdgeRefEntry*& tail) {
    // A null object yields no edges, hence no rectangle, and the list stays unchanged. The plane
    // lends only its normal; its position plays no part.
    Collect(turned, EdgesOfObject(object), plane.normal, head, tail);
}

}  // namespace kiv
