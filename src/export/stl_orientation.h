#pragma once
// The normals of a closed solid's faces turned outwards for the STL file.
// Faces that share a side are turned so that they run it in opposite
// directions; a set of faces so joined that encloses a volume faces out of
// it, or into it where it lies within an odd number of other such sets (a
// cavity). Only faces outside such sets ask a probe beside them.

#include <vector>

#include "export/stl_facets.h"

namespace kiv {

// Turns the normals of the object's faces outwards;
// false, with the normals as they were, when `cancelled` says so, which is
// asked once per face and before each probe. A joined set that encloses no
// volume, or whose nesting no ray tells, faces as most of the probes beside
// its largest faces tell; a face whose neighbours contradict one another
// takes its own probe's word; a probe that cannot tell decides nothing, and
// the face keeps its stored normal. The probe point lies 1e-4 off the first
// triangle's centre along the normal, or halfway to the next face that way
// where that is nearer, so that in a narrow opening or a thin wall it stays
// on the near side of the far wall.
bool OrientStlFaces(Objektdaten* object, std::vector<StlFace>& faces, const CancelCheck& cancelled);

}  // namespace kiv
