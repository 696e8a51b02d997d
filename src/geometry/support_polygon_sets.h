#pragma once
// A support polygon set: the support polygons of a free-form surface stored as
// one object, their points polygon after polygon, the edges of the first
// polygon first.

#include <cstdint>
#include <string>

#include "core/linear_solver.h"
#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// m: the edges of the first run of connected edges (each starting where the
// previous one ends), the segments of one polygon; n: the polygons less one,
// from the point count.
struct SupportGridSize {
    int32_t m = 0;
    int32_t n = 0;
};

// The set's size; a failure (BadOperands, worded by the caller with
// SupportPolygonSetStructureText) when every edge joins that one run or there
// are none.
Outcome<SupportGridSize> SupportPolygonSetSize(const Objektdaten* object);

// "structure of master polygon set is not okay", in the current language.
std::string SupportPolygonSetStructureText();

// Three arrays of (m + 1)·(n + 1) entries with the chain's coordinates in chain
// order; entries the chain does not reach stay 0, points beyond them are left out.
void GridToCoordinateArrays(int32_t m, int32_t n, ListEnds<const PointNode> chain, matrix& x,
                            matrix& y, matrix& z);

}  // namespace kiv
