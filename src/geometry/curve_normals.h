#pragma once
// The normal from a point to a plane or space curve: the foot on the curve
// where the line from the point meets it at a right angle, found near the
// vertex the user picked.

#include <cstdint>

#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

struct NormalResult {
    Vector3 foot;                 // F
    PointNode* vertex = nullptr;  // the vertex the foot was found from; nil when there is no normal
    EdgeNode* edge = nullptr;     // the edge to insert F into; nil when F is a vertex or off the curve
    uint8_t found = 0;
};

// The foot of the normal from P on the object's vertex chain nearest to the
// pick vertex N. A P on the curve gives a foot 5 units from P towards the
// centre of curvature, so that a normal of that length can be drawn.
NormalResult NormalFootOnChain(const Objektdaten* object, const Vector3& p, const Vector3& pickVertex);

}  // namespace kiv
