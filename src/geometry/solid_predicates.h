#pragma once
// Questions about the make-up of a solid: bridge edges that join a hole to the
// outer ring of a face, edges whose ends lie on a third face, and faces that
// have left their stored planes. Points are compared by identity of the record.

#include "core/model_records.h"

namespace kiv {

// Both ends of the use's edge meet exactly two further edges of the face, as a
// bridge from the outer ring to a hole does.
bool IsBridgeEdge(const FaceNode* face, const EdgeUseNode* use);

// Some edge, walked in list order, has both ends among the corners of a face
// other than its own two. False at once at an edge that lacks a face.
bool HasEdgeOnThirdFace(const Objektdaten* object);

// The object is not a standard volume model: a face has a bridge edge, or an
// edge lies on a third face. False for an object without faces.
bool IsNonStandardSolid(const Objektdaten* object);

// An end of one of the face's edges lies farther than the tolerance from its plane.
bool IsFaceNonPlanar(const FaceNode* face, Extended tolerance = Epsilon);

// The largest distance of an end of one of the face's edges from its plane,
// or from the given plane (of unit normal).
Extended FacePlaneDeviation(const FaceNode* face);
Extended FacePlaneDeviation(const FaceNode* face, const Plane& plane);

// No face of the object is non-planar; the test stops at the first that is.
bool AllFacesPlanar(const Objektdaten* object);

}  // namespace kiv
