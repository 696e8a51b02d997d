#pragma once
// Points just inside a face beside one of its edges, for the tests that ask
// which side of a face another solid lies on.

#include "core/model_records.h"

namespace kiv {

// A point inside the face (PointInFace with the stored plane) close beside the
// segment AB, searched outwards from M, a point of the segment, on both sides
// at each distance, with finer steps when the coarse ones find nothing. False
// when none is found or AB has no length.
bool PointInFaceNearEdge(FaceNode* face, const Vector3& m, const Vector3& a, const Vector3& b, Vector3& point);

// The same with PointInFaceBothSides, at the coarse step only.
bool PointInFaceNearEdgeBothSides(FaceNode* face, const Vector3& m, const Vector3& a, const Vector3& b,
                                  Vector3& point);

}  // namespace kiv
