#pragma once
// Tangents of a plane polygon found without a formula for the curve: the
// vertex whose neighbours lie on one side of the tangent line, refined on the
// circle through it and its neighbours. Also the result record the tangent
// constructions share.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct TangentResult {
    Vector3 touch;                // the touching point T
    PointNode* vertex = nullptr;  // the vertex at or next to T; nil when there is no tangent
    EdgeNode* edge = nullptr;     // the edge holding T; nil when T is a vertex
    uint8_t split = 0;            // 1 when T is to be inserted into the edge
};

// The tangent of the object's chain (in the plane of normal n) through P
// (mode 0) or parallel to the direction s (mode 1) that touches nearest to the
// pick vertex N. P lies in the curve's plane for mode 0.
TangentResult PolygonTangentNear(int mode, const Objektdaten* object, const Vector3& n, const Vector3& p,
                                 const Vector3& s, const Vector3& pickVertex);

// The edge that holds T on the circle of centre M through the vertex V and its
// neighbours, chosen by the angle at M from the predecessor.
EdgeNode* EdgeHoldingArcPoint(const Objektdaten* object, const Vector3& m, const Vector3& t, PointNode* previous,
                              PointNode* vertex, PointNode* following);

// Of the vertices the one nearest to the pick (the first on equal distances); nil for none.
PointNode* NearestVertexTo(const std::vector<PointNode*>& vertices, const Vector3& pick);

}  // namespace kiv
