#pragma once
// The helical surface (SCHRAUBFLAECHE): a profile curve swept by a screw
// motion about the z axis. In n equal steps the profile turns by w degrees
// and rises by h in all, shrinking or growing linearly to p percent of its
// size; at 0 percent the last position is an apex on the axis. Every cell
// between neighbouring positions is split into four triangles about its
// centre. A closed plane profile makes a solid closed by its end positions; a
// profile that runs along the z axis makes one quadrilateral per step.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"
#include "protocol/object_sizes.h"

namespace kiv {

// A formula profile's DEF text holds the line's fields (values 4 to 6 its t
// range, m its steps); a curve object's is its name, and the profile is the
// record at CachedCurveCursor (the cursor moves on). Values 7 to 10 are h, w,
// n and p.
bool MakeHelicalSurface(const GeneratorInput& input, BuiltinShape& shape);

// No helical surface of a profile of so many points in n steps passes these
// counts, whatever end faces add or an axial profile takes away; apex: it
// shrinks to 0 percent.
ObjectCounts HelicalCountsAtMost(Extended profilePoints, CurveClosing closing, Extended n, bool apex);

}  // namespace kiv
