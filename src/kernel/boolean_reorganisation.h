#pragma once
// The reorganisation of a Boolean result (union, intersection, difference):
// the steps before the flush clean-up and the joining of collinear edges.
// ReorganiseBooleanResult and SettleAllIntersections are declared in
// boolean_working_lists.h.

#include "core/model_records.h"

namespace kiv {

// The edge's first use in the leaving face moves to the joining face, and the
// edge names the joining face instead; nothing when the leaving face does not
// use the edge.
void ApplyFaceSwitch(EdgeNode* edge, FaceNode* leaving, FaceNode* joining);

// Both faces have the same boundary: every edge of the first has an edge of
// the second with the same ends and the same two faces. True for two faces
// without uses.
bool FacesIdentical(const FaceNode* faceA, const FaceNode* faceB);

// Points of the global point list lie on both sides of the face's plane, or
// the face has no uses.
bool ModelOnBothSidesOfFace(const FaceNode* face);

}  // namespace kiv
