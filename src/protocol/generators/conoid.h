#pragma once
// The conoid (KONOID): the ruled surface between two director curves c1 and c2
// whose generators are parallel to a director plane. The generator of a point
// P of c1 runs from P to where the plane through P parallel to the director
// plane meets c2. The generators divided into n equal parts make a net of
// triangles; when they all have one direction, one four-sided face joins each
// pair of neighbours; a negative n makes the edges alone.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

// The DEF text holds the fields of the line (16 with both curves formulas,
// otherwise the record at CachedCurveCursor holds the curve objects and the
// cursor moves on); values 4 to 6 and 10 to 12 are the formula curves' ranges,
// planeNormal the director plane's normal, signedN the signed count of parts.
// False, with ErrorText, when no conoid joins the curves (270) or c1 meets c2
// at an inner point (273).
bool MakeConoid(const GeneratorInput& input, BuiltinShape& shape);

// No conoid over a c1 of so many points whose generators are divided into
// |signedN| parts passes these counts, whatever fans or parallel generators
// take away.
ObjectCounts ConoidCountsAtMost(Extended c1Points, CurveClosing closing, Extended signedN);

}  // namespace kiv
