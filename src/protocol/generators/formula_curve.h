#pragma once
// The formula curve of the catalogue: the space curve (x(t), y(t), z(t)) sampled
// at s + 1 values of t from a start to an end, joined by s edges. A curve whose
// last sample meets its first is closed: the last sample is dropped and the last
// edge runs back to the first point.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// KURVE: the x, y and z formulas are the first three fields of the DEF parameter
// text; t runs from value 4 to value 5 in Round(value 6) steps. Sets the closed
// flag of the catalogue's query block.
bool MakeFormulaCurve(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
