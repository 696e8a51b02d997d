#pragma once
// The planes of faces and of closed point polygons. A face's normal follows the
// direction in which its boundary is traced from its first edge; the faces of a
// convex object are turned to face away from its inside point.

#include <cstdint>

#include "core/list.h"
#include "core/model_records.h"

namespace kiv {

// The object whose face plane failed last, and whether recomputed normals keep
// the side of the previous ones.
struct FacePlaneState {
    Objektdaten* PlaneFailureObject = nullptr;
    uint8_t KeepFaceOrientation = 0;
};

FacePlaneState& facePlanes();
void ResetFacePlaneState();

// Recomputes the face planes of the object, or of every visible object for nil.
// Nothing while LastKey is Esc. A face without a plane shows message 219, sets
// ErrorText and PlaneFailureObject and ends the run; later faces keep their planes.
void ComputeFacePlanes(Objektdaten* object);

// The plane through the polygon's first two points and the first later corner
// that the polygon lies beside: the point 0.001 from the first point towards it
// is inside the polygon (or on its boundary with mode 3). failed := 1 and the
// plane untouched when no corner qualifies.
void PolygonPlaneFromInnerCorner(int mode, ListEnds<PointNode> chain, int32_t& failed, Plane& plane);

}  // namespace kiv
