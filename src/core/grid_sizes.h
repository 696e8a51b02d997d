#pragma once
// Whether an object is a grid of the kind the grid and free-form tools build.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// A point grid without faces: rows of equal length stored one after another,
// row edges first, in point order. columns and rows are 0 for anything else.
void MeshGridSize(const Objektdaten* object, int32_t& columns, int32_t& rows);

// A mesh of n x m cells, each split into four triangles. n is 0 for anything
// else, and m is then left as it was.
void TriangulatedGridSize(const Objektdaten* object, int32_t& n, int32_t& m);

}  // namespace kiv
