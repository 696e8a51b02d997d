#pragma once
// Bringing a vertex chain to a standard size, so that the absolute tolerances
// of the curve constructions mean the same on a curve of any size. Callers
// bracket their work with NormalizeChainScale and UndoChainScale and carry
// their own points across with ScaleVector and UnscaleVector.

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv {

// Multiplies every vertex by factor = 10 / (the chain's largest extent along
// x, y or z), so that this extent becomes 10. Image positions are left as they
// are. A chain without extent (empty, or one point) is left alone, factor 1.
void NormalizeChainScale(ListEnds<PointNode> chain, Extended& factor);

// Divides every vertex by factor: the inverse of NormalizeChainScale.
void UndoChainScale(ListEnds<PointNode> chain, Extended factor);

// out = v * factor and out = v / factor; out may be v.
void ScaleVector(const Vector3& v, Extended factor, Vector3& out);
void UnscaleVector(const Vector3& v, Extended factor, Vector3& out);

}  // namespace kiv
