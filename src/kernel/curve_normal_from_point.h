#pragma once
// The normal from a point to a picked plane or space curve. The curve becomes
// a stored, sorted object first, and stays so even when no normal is found.

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"
#include "geometry/curve_normals.h"

namespace kiv {

// The foot of the normal from P nearest to the pick vertex N; a nil vertex
// means no normal.
NormalResult NormalFromPointToCurve(Objektdaten*& object, const Vector3& p, const Vector3& pickVertex,
                                    const Tell& tell = {});

}  // namespace kiv
