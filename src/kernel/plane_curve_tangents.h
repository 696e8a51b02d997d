#pragma once
// Tangents of a picked plane curve: through a point, parallel to a line, and
// common to two curves in one plane. A conic is treated by formula, any other
// polygon by its supporting vertices. The curve object is readied (stored,
// cleaned and sorted) first, so the pointers it hands back belong to it.

#include "core/model_records.h"
#include "core/vectors.h"
#include "geometry/polygon_tangents.h"

namespace kiv {

// Mode 0: the tangent through P; mode 1: the tangent parallel to the line PQ,
// which must run parallel to the curve's plane. Of several, the one touching
// nearest to the pick vertex N. A nil vertex means no tangent.
TangentResult TangentToPlaneCurve(int mode, Objektdaten*& object, const Vector3& p, const Vector3& q,
                                  const Vector3& pickVertex);

struct CommonTangent {
    TangentResult first, second;  // on curve 1 and curve 2
    Vector3 direction;            // set when the curves touch: both touching points are that one point
    bool found = false;
};

// The tangent that touches both curves, found by alternating tangents from
// one curve's touching point to the other, started from the pick vertices;
// when that finds none, the tangent where the curves touch each other.
CommonTangent CommonTangentOfCurves(Objektdaten*& curve1, Objektdaten*& curve2, const Vector3& pick1,
                                    const Vector3& pick2);

}  // namespace kiv
