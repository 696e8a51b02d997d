#pragma once
// Where a curve object meets a line, a plane or a second curve, near the vertex
// the user picked, and whether that point is already a vertex or must be
// inserted into an edge. A crossing found on a straight edge is moved onto the
// smooth curve the polygon stands for. The curves are readied for the
// construction (stored, sorted) on the way; their points are not moved.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct IntersectionResult {
    uint8_t ok = 0;
    Vector3 point;
    PointNode* vertex = nullptr;  // the curve's vertex at the point; null when the point is new
    EdgeNode* edge = nullptr;     // the edge that holds a new point
    uint8_t newVertex = 0;        // 1 when the point must be inserted into the edge
};

// Kind 0: the line through A and B, which must lie in the curve's plane; kind
// 1: the plane. pick is the position of the picked vertex.
IntersectionResult IntersectCurveWithLineOrPlane(Objektdaten*& object, int kind, const Plane& plane,
                                                 const Vector3& a, const Vector3& b, const Vector3& pick);

struct ConicLineSolutions {
    int count = -1;  // -1: the curve is no conic
    Vector3 point[2];
    PointNode* vertex[2] = {};  // an existing vertex at the point, else null
    EdgeNode* edge[2] = {};     // else the edge nearest to it
    Plane plane;                // the curve's plane
};

// The points where the line through B and A meets the curve, when the curve
// is a conic. The chain is scaled for the fit and always scaled back.
ConicLineSolutions ConicLineIntersection(const Vector3& b, const Vector3& a, Objektdaten* object);

struct CurvesIntersection {
    uint8_t ok = 0;
    Vector3 point;
    uint8_t newPoint = 0;
    PointNode* vertex1 = nullptr;
    EdgeNode* edge1 = nullptr;
    PointNode* vertex2 = nullptr;
    EdgeNode* edge2 = nullptr;
};

// The crossing of two plane curves in one plane nearest to the two picks.
CurvesIntersection IntersectCurves(Objektdaten*& curve1, Objektdaten*& curve2, const Vector3& pick1,
                                   const Vector3& pick2);

}  // namespace kiv
