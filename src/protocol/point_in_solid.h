#pragma once
// Whether a point lies inside a solid. A point outside the solid's stored box
// (xMin .. zMax, kept by UpdateObjectBounds) is outside at once; a convex solid
// is asked for the side of each face plane; any other counts the faces that a
// ray from the point crosses: odd is inside. A ray that meets an edge or a
// corner is replaced by one in another direction. The face planes must be
// computed, those of a convex solid facing outwards.

#include "core/model_records.h"
#include "geometry/face_box_index.h"

namespace kiv {

// 1 inside, 0 on the surface, -1 outside, -2 undecided (every ray met an edge,
// or there is no solid).
int PointInSolid(Objektdaten* solid, const Vector3& point);
// The same answer, with the solid's faces looked up in an index built over its
// face range (for the many tests of one solid in a Boolean run). The index's
// margin should be at least Epsilon, so that a ray grazing a face's boundary
// still finds the face; an empty index falls back to the walk.
int PointInSolid(Objektdaten* solid, const Vector3& point, const FaceBoxIndex& faces);

// How far the ray from the point along the unit direction runs before it meets
// a face of the solid other than `own`, within the face or on its boundary:
// the solid's thickness or its opening's width there when the point lies on
// `own`. Faces whose planes pass through the point are passed by; 0 when the
// ray meets no face.
Extended DistanceToNextFace(Objektdaten* solid, const Vector3& point, const Vector3& direction, const FaceNode* own,
                            const FaceBoxIndex& faces);

}  // namespace kiv
