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

// The point of a formula surface at the grid parameters (u, v): user variables a
// and b take u and v as value and value text; a graph gives (u, v, f), a
// parametric surface its three formulas. False, with the evaluator's message,
// when a formula fails there.
bool EvaluateSurfaceFormulasAt(const std::string& keyword, const std::string& formula1,
                               const std::string& formula2, const std::string& formula3, int32_t a, int32_t b,
                               Extended u, Extended v, Vector3& point, std::string& message);

}  // namespace kiv
