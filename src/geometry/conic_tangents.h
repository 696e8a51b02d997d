#pragma once
// Tangents of the conic through five vertices of a plane chain: those through
// a point and those parallel to a direction. The chain is not changed.

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct ConicTangent {
    Vector3 point;                // where the tangent touches the conic
    Vector3 direction;            // T − P from a point; the unit direction of PQ when parallel
    PointNode* vertex = nullptr;  // the chain's vertex at the touching point
    EdgeNode* edge = nullptr;     // without a vertex, the object's edge nearest to the point
};

struct ConicTangentPair {
    int count = 0;  // 0, 1 or 2
    ConicTangent solutions[2];
};

// The tangents from P, a point of the plane, to the conic through the vertices
// 1, k+1, 2k+1, 3k+1 and 4k+1 of the chain (k = vertex count div 5). The object
// may be nil; then no edge is looked for.
ConicTangentPair ConicTangentsFromPoint(const Vector3& p, ListEnds<PointNode> chain, const Plane& plane,
                                        const Objektdaten* object);

// The points of that conic whose tangents run parallel to PQ, a direction of the plane.
ConicTangentPair ConicTangentsParallelTo(const Vector3& p, const Vector3& q, ListEnds<PointNode> chain,
                                         const Plane& plane, const Objektdaten* object);

}  // namespace kiv
