// Which way an edge is chamfered or rounded.

#include "kernel/edge_chamfer.h"

#include "geometry/face_planes.h"
#include "protocol/orient_faces.h"

namespace kiv {

int32_t ChamferOrRoundSolidEdge(Objektdaten* solid, EdgeNode* edge, const EdgeChamferShape& shape,
                                const BooleanCalls& calls) {
    if (!solid || !edge || (!solid->convex && !solid->modelled)) return 25;
    const bool sized = shape.rounding() ? shape.radius > Epsilon : shape.r > Epsilon && shape.s > Epsilon;
    // Size is checked before convexity, so a rounding of radius 0 on a modelled solid that is not
    // convex returns 133, not 293.
    if (!sized) return 133;
    if (shape.rounding() && !solid->convex) return 293;
    if (!edge->face1 || !edge->face2) return 37;
    // Changes to the solid begin only here, so a call refused above leaves it as it was.
    TellIfFailed(ComputeFacePlanes(solid), calls.tell);
    if (!solid->convex) OrientFacesOutward(solid);
    if (solid->convex || shape.rounding()) return CutEdgeWithPrism(solid, edge, shape, calls);
    return ChamferEdgeInPlace(solid, edge, shape.r, shape.s, calls.tell);
}

}  // namespace kiv
