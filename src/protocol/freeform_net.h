#pragma once
// The point net of a free-form surface and the grid of its parallel surface.
// A grid of support points holds n + 1 support polygons of m + 1 points each:
// point j of polygon i is entry j + (m + 1)·i of three coordinate arrays. Both
// routines interpolate cubic splines along every polygon and then across them,
// k ≥ 1 steps per span, and report a failure in ErrorText (cleared on entry);
// a singular spline system leaves "error" there.

#include <cstdint>

#include "core/linear_solver.h"
#include "core/vectors.h"

namespace kiv {

// The net of (k·m + 1)·(k·n + 1) points: net point (r, c) is entry c + (k·m + 1)·r,
// and every k-th point of every k-th row is exactly a support point. On success
// m and n become k·m and k·n; on failure they and the net stay as they were.
// Closed polygons get the seams of their last and first net column joined.
void FreeFormSurfaceMesh(int32_t k, int32_t& m, int32_t& n, const matrix& xs, const matrix& ys, const matrix& zs,
                         matrix& netX, matrix& netY, matrix& netZ);

// Each support point moved by distance along the surface's unit normal there,
// in the layout of the grid. The normal is that of the spline net, or that of
// the tangents the curve constructions find along and across the polygons,
// turned to the net normal's side. On failure the outputs are incomplete.
void OffsetFreeFormSurface(int32_t k, int32_t m, int32_t n, Extended distance, const matrix& xs, const matrix& ys,
                           const matrix& zs, matrix& outX, matrix& outY, matrix& outZ);

// 2 when every y is 0, else 1 when every x is, else 0 when every z is, else 3:
// which coordinate the spline routines keep at 0.
int32_t CurvePlaneCode(const matrix& x, const matrix& y, const matrix& z);

}  // namespace kiv
