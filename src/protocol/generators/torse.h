#pragma once
// The torse (TORSE): the developable surface spanned by the tangents of a space
// curve, its edge of regression. It is bounded by the curve and by the involute
// from the curve's first point and divided by the involutes from the others.
// The curve is sampled from three formulas in t, or taken from the curve record
// that the DEF line cached for it in the checking pass.
//
// With m > 0 (fine) the net between neighbouring involutes and tangents is cut
// into four triangles about each cell's centre; with m < 0 (coarse) only the
// involute from the first point is made, and each strip between two tangents
// is two triangles.

#include <cstdint>
#include <vector>

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "core/model_records.h"
#include "protocol/object_sizes.h"

namespace kiv {

// A formula curve's DEF text holds commas; a curve object's is its name. Values
// 4 to 6 are t start, t end and steps; |m| + 1 curve points are used, the last
// of them only for the tangent at the one before. The curve form takes the
// record at CachedCurveCursor and moves the cursor on.
bool MakeTorse(const GeneratorInput& input, BuiltinShape& shape);

// The counts of a torse of m steps (negative: the coarse form); they do not
// depend on the curve.
ObjectCounts TorseCounts(Extended m);

// Whether the curve object can be an edge of regression: not plane, not closed, not straight.
bool IsSpaceCurve(const Objektdaten* object);

// Point k (1-based) of the curve moved back along its tangent at k (from the
// circle through points k − 1, k and k + 1) by the length of the count chords
// that end at k: the point where the involute from point k − count crosses
// that tangent. Needs 1 < k < points.size() when count > 0.
void PointBackAlongTangent(const std::vector<Vector3>& points, int32_t k, Vector3& result, int32_t count);

}  // namespace kiv
