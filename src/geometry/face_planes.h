#pragma once
// The planes of faces and of closed point polygons. A face's normal follows the
// direction in which its boundary is traced from its first edge; the faces of a
// convex object are turned to face away from its inside point, or from its
// farthest corner where that point lies within the tolerance of the plane.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// The object whose face plane failed last, and whether recomputed normals keep
// the side of the previous ones.
struct FacePlaneState {
    Objektdaten* PlaneFailureObject = nullptr;
    uint8_t KeepFaceOrientation = 0;
};

FacePlaneState& facePlanes();
void ResetFacePlaneState();

// Recomputes the face planes of the object, or of every visible object for nil:
// each through the face's first edge and a later corner, one within the
// tolerance of that edge's line only when no other will do; where that plane
// misses a corner by more than the tolerance, the plane of the first edge's
// ring, if it misses by less. Nothing while LastKey is Esc. A face without a
// plane sets PlaneFailureObject and ends the run with message 219, which the
// caller shows (modal, centred); later faces keep their planes.
Status ComputeFacePlanes(Objektdaten* object);

inline constexpr int32_t PlaneFailedMessage = 219;

// The plane through the polygon's first two points and the first later corner
// that the polygon lies beside: the point 0.001 from the first point towards it
// is inside the polygon (or on its boundary with mode 3). A corner within the
// tolerance of the line through the first two points serves only when no other
// does. failed := 1 and the plane untouched when no corner qualifies.
void PolygonPlaneFromInnerCorner(int mode, ListEnds<PointNode> chain, int32_t& failed, Plane& plane);

}  // namespace kiv
