/*
 * Reduces a plane figure to the edges that bound a region, deleting in place those that are loose
 * or on the wrong side of a mask, and tests whether a point sees an edge. The side of a mask is
 * judged by an edge's midpoint alone, so an edge crossing the mask's border stays or goes whole.
 * The visibility test draws lines from the point to samples along the edge.
 */
#include "kernel/boundary_edges.h"

#include <algorithm>
#include <cmath>

#include "core/intersections.h"
#include "core/vectors.h"
#include "geometry/point_in_face.h"
#include "kernel/edge_ends.h"
#include "kernel/edges_at_point.h"
#include "kernel/plane_cut_routines.h"

namespace kiv {

namespace {

// The samples along an edge lie about this far apart.
constexpr Extended SampleSpacing = 0.5L;

EdgeNode* DanglingEdge(const Objektdaten* object) {
    for (EdgeNode* edge : Walk(Edges(object)))
        if (CountEdgeEndsAtPoint(Start(edge), object) == 1 || CountEdgeEndsAtPoint(End(edge), object) == 1)
            return edge;
    return nullptr;
}

FaceNode* MaskFace(const SelectionEntry* mask) { return mask->object ? mask->object->firstFace : nullptr; }

// -1 outside, 0 on the boundary, 1 inside.
int MidpointInFace(const EdgeNode* edge, FaceNode* face) {
    return PointInFaceDistinctCrossings(0, face, Midpoint(Start(edge), End(edge)));
}

// The first edge whose midpoint is on the given side of the face.
EdgeNode* EdgeOnSide(const Objektdaten* object, FaceNode* face, int side) {
    for (EdgeNode* edge : Walk(Edges(object)))
        if (MidpointInFace(edge, face) == side) return edge;
    return nullptr;
}

void DeleteEdgesOnSide(Objektdaten* object, FaceNode* face, int side) {
    // The search starts again from the first edge after each deletion, as a deleted edge cannot
    // lead on to the next.
    for (EdgeNode* edge = EdgeOnSide(object, face, side); edge; edge = EdgeOnSide(object, face, side))
        DeleteEdgeWithFaces(edge, object);
}

struct Meetings {
    int behind = 0, ahead = 0;
    bool blocked = false;  // an edge other than the target lies between the point and the sample
};

Meetings MeetingsAlong(const Vector3& point, const Vector3& sample, const EdgeNode* target,
                       const Objektdaten* object) {
    Meetings m;
    for (const EdgeNode* other : Walk(Edges(object))) {
        // s runs along the sight line, 0 at the point and 1 at the sample; t runs along the other
        // edge and must fall within it.
        Extended s = 0, t = 0;
        Vector3 x;
        int32_t flag = 1;
        LineLineIntersection(point, sample, Start(other), End(other), s, t, x, flag);
        if (flag != 0 || t < 0 || t > 1) continue;
        if (s < 0) ++m.behind;
        // An edge beyond the sample, with s above 1, counts as ahead but does not block.
        if (s > 0) ++m.ahead;
        if (other != target && s >= 0 && s <= 1) m.blocked = true;
    }
    return m;
}

}  // namespace

bool RemoveDanglingEdges(Objektdaten* object) {
    // Deleting one edge can free its neighbour's end, so the search repeats: an open chain of
    // three edges shrinks to one and gives false, while a closed loop stays whole and gives true.
    for (;;) {
        if (object->edgeCount == 1) return false;
        EdgeNode* edge = DanglingEdge(object);
        if (!edge) return true;
        DeleteEdgeWithFaces(edge, object);
    }
}

void ClipByContainingPolygons(Objektdaten* object, const Vector3& point, ListEnds<SelectionEntry> masks) {
    for (const SelectionEntry* mask : Walk(masks)) {
        // A point on the mask's boundary gives 0 and does not clip; only one strictly inside does.
        FaceNode* face = MaskFace(mask);
        if (face && PointInFaceDistinctCrossings(0, face, point) == 1) DeleteEdgesOnSide(object, face, -1);
    }
}

void RemoveInnerEdges(Objektdaten* object, ListEnds<SelectionEntry> masks) {
    for (const SelectionEntry* mask : Walk(masks))
        if (FaceNode* face = MaskFace(mask)) DeleteEdgesOnSide(object, face, 1);
}

int EdgeVisibleFromPoint(const EdgeNode* edge, const Vector3& point, const Objektdaten* object) {
    const Vector3 a = Start(edge), b = End(edge);
    const Extended length = VecLength(b - a);
    if (length < Epsilon) return 0;
    // At least 2 parts, so that a short edge is still sampled at its middle. Length 3 gives 6
    // parts and samples at 1/6 to 5/6; the ends are left out because adjoining edges meet there
    // and would block the view.
    const int64_t n = std::max<int64_t>(2, RoundHalfEven(length / SampleSpacing));
    for (int64_t k = 1; k < n; ++k) {
        const Vector3 sample = a + (static_cast<Extended>(k) / static_cast<Extended>(n)) * (b - a);
        const Meetings m = MeetingsAlong(point, sample, edge, object);
        if (m.behind == 0 || m.ahead == 0) return -1;
        if (!m.blocked) return 1;
    }
    return 0;
}

}  // namespace kiv
