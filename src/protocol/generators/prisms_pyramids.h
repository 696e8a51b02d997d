#pragma once
// Regular prisms and pyramids over a regular polygon (cylinders and cones with
// 40 sides and smooth seams when n is negative), and the Platonic solids other
// than the cube, all in the unit size.

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// PR: |n| sides, m caps (0, 1 or 2).
bool MakePrism(const GeneratorInput& input, BuiltinShape& shape);
// PY: |n| sides, m bases (0 or 1).
bool MakePyramid(const GeneratorInput& input, BuiltinShape& shape);
// Edge length 1.
bool MakeTetrahedron(const GeneratorInput& input, BuiltinShape& shape);
bool MakeOctahedron(const GeneratorInput& input, BuiltinShape& shape);
bool MakeDodecahedron(const GeneratorInput& input, BuiltinShape& shape);
bool MakeIcosahedron(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
