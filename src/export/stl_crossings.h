#pragma once
// Whether a point lies within an odd number of closed surfaces, each given
// by the triangles of its faces: the parity of the triangles a ray from the
// point crosses.

#include <vector>

#include "export/stl_facets.h"

namespace kiv {

// 1 odd, 0 even; -1 when no ray tells: each met a triangle's edge or ran in
// its plane, or the point lies on a triangle.
int CrossingParity(const Vector3& point, const std::vector<const StlFace*>& faces);

}  // namespace kiv
