#pragma once
// The translation surface (SCHIEBFLAECHE): copies of a profile curve pass
// through the points of a path curve, neighbouring copies joined by
// quadrilaterals. The copies may shrink or grow linearly to p percent at the
// path's end; at 0 percent the last copy is the path's end point. A closed
// plane profile gives a solid closed by its first and last copy.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

// The DEF text holds the fields of the line; m is the profile's number of
// steps and n the path's, 0 for a curve that comes from the record at
// CachedCurveCursor (the cursor then moves on). Values 4 to 6 and 10 to 12 are
// the ranges of the profile and the path formula, value 7 is p.
bool MakeTranslationSurface(const GeneratorInput& input, BuiltinShape& shape);

// No translation surface of a profile and a path of so many points passes these
// counts, whatever end faces add; point: its last copy shrinks to 0 percent.
ObjectCounts TranslationCountsAtMost(Extended profilePoints, CurveClosing closing, Extended pathPoints, bool point);

// The fewest records of a translation surface with a curve of so many points:
// the other curve has two points at least.
ObjectCounts TranslationCountsAtLeast(Extended curvePoints);

}  // namespace kiv
