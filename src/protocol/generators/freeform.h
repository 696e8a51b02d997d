#pragma once
// The free-form surface (FREIFORM) through a support polygon set: n + 1
// polygons of m + 1 points each, taken from the curve record that the DEF line
// cached for it, refined k-fold by splines along and across the polygons when
// k > 1. Every cell of the net is split into four triangles about its centre.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// Value 2 is k. Takes the record at CachedCurveCursor and moves the cursor on;
// a refinement that fails leaves its text in ErrorText.
bool MakeFreeFormSurface(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
