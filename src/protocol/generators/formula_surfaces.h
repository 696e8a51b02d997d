#pragma once
// The graph z = f(x, y) over a rectangle (FLAECHE), open or closed by four side
// walls and a floor, and the parametric surface x, y, z (u, v) over a rectangle
// (FLAECHEUV). Both are sampled on a grid whose cells are split into four
// triangles about the cell's centre, so that faces stay plane.

#include <cstdint>
#include <string>

#include "core/vectors.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// FLAECHE or FLAECHEUV (by the keyword) from what the DEF line left: the two
// ranges in values 1 to 6, the model flag in value 7, the lowest grid point in
// values 8 to 10, the formulas in defText, m and n values in the two directions.
// A sample that cannot be evaluated leaves a gap: its cells are left out of an
// open surface; a solid cannot have one and is refused with the formula's message.
bool MakeFormulaSurface(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
