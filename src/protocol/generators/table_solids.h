#pragma once
// The fixed solids of the catalogue, each a constant table of points, edges and
// faces: unit cubes (EW, W, HEXAEDER), wedges (EK, EKL, EKR, EKV, EKH), square
// pyramids (QPZ, QP), houses with a gable roof (HX, HY) or a hipped roof (WALMX,
// WALMY), unit cubes on a corner (KWX, KWY, KWZ) and a stair step (STUFE).
//
// Faces list positive edge numbers in the tables' own order, which is not always
// the order along the boundary.

#include <string>

#include "protocol/builtin_catalogue.h"
#include "protocol/builtin_shape.h"

namespace kiv {

// True for the keywords above.
bool IsTableSolid(const std::string& keyword);
// The solid of a keyword above; an empty shape for any other keyword.
BuiltinShape MakeTableSolid(const std::string& keyword);
// The catalogue's entry: the sizes of the input are not used.
bool GenerateTableSolid(const GeneratorInput& input, BuiltinShape& shape);

}  // namespace kiv
