#pragma once
// The built-in figures that are not solids: markers (coordinate axes KA, point
// marker PUNKT, unit segments EX, EY, EZ), the coordinate planes KE, unit squares
// (QXY, QXZ, QYZ), the regular polygon POLY<n>, the circles KXY, KYZ, KXZ (80-gons)
// and the parabolas PXY0 … PXZ1 through (±0.5, 0) with apex (0, 1) in their plane,
// open (…0) or closed by the chord into a face (…1).
//
// None of them is a solid; faces take the object's colour.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// KA, KE, PUNKT, EX, EY, EZ, QXY, QXZ, QYZ: fixed tables. KE is the squares of
// side 1.5 in the three coordinate planes with an arrow head on the x axis.
bool MakeFixedFigure(const GeneratorInput& input, BuiltinShape& shape);
// POLY (n corners) and KXY, KYZ, KXZ: inscribed in the unit circle, the first
// point on the first axis of the plane.
bool MakeRegularPolygon(const GeneratorInput& input, BuiltinShape& shape);
// PXY0, PXY1, PYZ0, PYZ1, PXZ0, PXZ1: 81 points.
bool MakeParabola(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
