#pragma once
// The pieces of the curve intersections that work on a curve object's edges as
// they are: the crossing of a line or a plane with the edges, the crossing of
// two curves' edges, and the moves of such a crossing from the straight edge
// onto the smooth curve the polygon stands for (the circle through the edge's
// ends and the next vertex, or the conics through five vertices). The objects
// are sorted chains; nothing is changed.

#include "core/conics.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// The roots of a11·x² + 2·a13·x + a33 = 0, the conic on the line y = 0; a
// double root (within Epsilon²) counts once. Returns how many, 0 to 2.
int ConicRootsOnAxis(const Conic& k, Extended roots[2]);

// The vertex after the edge's end: the end of the next edge; after the last
// edge of a closed chain the end of the first edge, after the last edge of an
// open chain the vertex two places before the tail.
PointNode* VertexAfterEdge(const Objektdaten* object, const EdgeNode* edge);

struct EdgeCrossing {
    bool found = false;
    Vector3 point;
    EdgeNode* edge = nullptr;
};

// Of the edges met within their ends by the line AB (kind 0) or by the plane
// (kind 1), the crossing nearest to the pick position.
EdgeCrossing NearestEdgeCrossing(const Objektdaten* object, int kind, const Plane& plane, const Vector3& a,
                                 const Vector3& b, const Vector3& pick);

// The crossing moved onto the circle through the edge's ends S, T and the
// vertex after it: met by the line AB in the curve's plane (kind 0) or by the
// cutting plane (kind 1). Of the two meeting points the first, unless it lies
// farther from S than the second from T.
bool MoveCrossingOntoEdgeCircle(const Objektdaten* object, const EdgeNode* edge, int kind, const Plane& plane,
                                const Vector3& a, const Vector3& b, Vector3& x);

struct EdgePairCrossing {
    bool found = false;
    Vector3 point;
    EdgeNode* edge1 = nullptr;
    EdgeNode* edge2 = nullptr;
};

// Of the crossings of an edge of curve 1 with an edge of curve 2 (both within
// their ends), the one that comes nearer to either pick than the mean distance
// of the crossing before it.
EdgePairCrossing NearestEdgePairCrossing(const Objektdaten* curve1, const Objektdaten* curve2,
                                         const Vector3& pick1, const Vector3& pick2);

// The common point of the conics through each edge's start and its four
// neighbours, found near the two starts. False when a curve has at most four
// vertices, the curves run antiparallel there (no frame), a conic is not
// proper or the iteration does not converge.
bool MoveCrossingOntoConics(const Objektdaten* curve1, const EdgeNode* edge1, const Objektdaten* curve2,
                            const EdgeNode* edge2, const Plane& plane, Vector3& x);

// The common point of the circles through each edge's ends and the vertex
// after it; of two, the one nearer to pick 2.
bool MoveCrossingOntoCircles(const Objektdaten* curve1, const EdgeNode* edge1, const Objektdaten* curve2,
                             const EdgeNode* edge2, const Plane& plane, const Vector3& pick2, Vector3& x);

}  // namespace kiv
