#pragma once
// An object edited in memory becomes a stored object: its definition lines
// leave the protocol and one reference line to its new object text stands at
// the head of the protocol, so that a run builds it first.

#include <cstdint>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

// Mode 1 makes the change an undo step of its own (through the step services).
void ConvertToStoredObject(int32_t mode, Objektdaten* object, const Tell& tell = {});
// A polygon's face follows its shape: a closed planar polygon has one face,
// a polygon moved out of its plane none.
void SyncPolygonFace(Objektdaten* object);
// A face over the object's points in the plane, in the current colour.
FaceNode* AddPolygonFace(Objektdaten* object, const Plane& plane);

}  // namespace kiv
