#pragma once
// The arcs of the catalogue that take their numbers from the DEF line: the circle
// segment (the arc over a chord of length w at the signed height h), the circle
// sector or arc between the angles w1 and w2 (degrees) on a circle of radius r,
// and the hyperbola arc x²/a² − y²/b² = 1, x > 0, across a chord of length w.
// The circles are centred on the origin. Each arc lies in the xy (m 0), yz (m 1)
// or xz plane (m 2); n 1 closes it (by its chord, or through the centre) into
// one face.

#include <string>

#include "core/vectors.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// The text that refuses the values of a kind, empty when they make it. m and n
// are the plane and fill values as evaluated.
std::string CircleSegmentFault(Extended w, Extended h, Extended m, Extended n);
std::string CircleSectorFault(Extended r, Extended w1, Extended w2, Extended m, Extended n);
std::string HyperbolaArcFault(Extended a, Extended b, Extended w, Extended m, Extended n);

// The sector's span w2 − w1 in degrees: a full turn beyond 360 or within
// Epsilon of it, a half turn within Epsilon of 180, each exactly.
Extended SectorSpan(Extended w1, Extended w2);

// SEGMENT: w and h in values 1 and 2.
bool MakeCircleSegment(const GeneratorInput& input, BuiltinShape& shape);
// SEKTOR: r, w1 and w2 in values 1 to 3.
bool MakeCircleSector(const GeneratorInput& input, BuiltinShape& shape);
// HYPERBEL: a, b and w in values 1 to 3.
bool MakeHyperbolaArc(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
