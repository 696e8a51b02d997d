#pragma once
// The stretches that objects own in the global point, edge and face lists.
//
// The stretches lie in the global lists in the order of the object list. Adding
// a node to an object links it right after the object's last node; an object
// whose stretch is empty takes its place after the nearest earlier object's
// stretch, so that the order holds for objects in the middle of the list too.
// These routines keep the global counters and the object's counts.

#include "core/model_records.h"

namespace kiv {

void AddPointToStretch(PointNode* point, Objektdaten* object);
void AddEdgeToStretch(EdgeNode* edge, Objektdaten* object);
void AddFaceToStretch(FaceNode* face, Objektdaten* object);

// Unlink the node from the object's stretch and the global list without
// freeing it. False, and nothing changed, when the node is not the object's.
bool RemovePointFromStretch(PointNode* point, Objektdaten* object);
bool RemoveEdgeFromStretch(EdgeNode* edge, Objektdaten* object);
bool RemoveFaceFromStretch(FaceNode* face, Objektdaten* object);

// The routines above remember where the last object's stretches went. Whatever
// reorders the object list, or takes objects out of it without freeing them,
// makes them forget; a freed object is forgotten by the list library.
void ForgetStretchEnds();
void ForgetStretchEndsOf(const Objektdaten* object);

}  // namespace kiv
