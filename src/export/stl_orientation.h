#pragma once
// The normals of a closed solid's faces turned outwards for the STL file. A
// probe beside each face tells which way it faces; faces that share an edge
// are turned so that they run it in opposite directions, and each set of
// faces so joined faces the way most of its probes tell. So a probe misled
// (by a face plane that holds only within the tolerance, say) turns no face
// against its neighbours.

#include <vector>

#include "export/stl_facets.h"
#include "geometry/face_box_index.h"

namespace kiv {

// Turns the normals of the object's faces (indexed by `index`) outwards;
// false, with the normals as they were, when `cancelled` says so, which is
// asked before each face's probe. A face whose neighbours' edges contradict
// one another takes its own probe's word. The probe point lies 1e-4 off the
// first triangle's centre along the normal, or halfway to the next face that
// way where that is nearer, so that in a narrow opening or a thin wall it
// stays on the near side of the far wall.
bool OrientStlFaces(Objektdaten* object, std::vector<StlFace>& faces, const FaceBoxIndex& index,
                    const CancelCheck& cancelled);

}  // namespace kiv
