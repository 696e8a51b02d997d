#pragma once
// The built-in kinds whose numbers stand on their DEF line and that have no
// faces: the rectangular grid of lines RASTER in the xy plane, the line segment
// STRECKE, and the short diagonal that carries a text object (TEXT).

#include "core/vectors.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// RASTER: m points per row, n rows, steps stepA along x and stepB along y; the
// points run row by row from the origin.
bool MakeGrid(const GeneratorInput& input, BuiltinShape& shape);
// STRECKE: from (values 1 … 3) to (values 4 … 6).
bool MakeSegment(const GeneratorInput& input, BuiltinShape& shape);
// TEXT: the anchor (values 1 … 3) and the anchor + (0.5, 0.5, 0.5).
bool MakeTextCarrier(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
