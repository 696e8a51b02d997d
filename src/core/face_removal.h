#pragma once
// Taking faces out of an object, as the repair passes and the transformation
// follow-up need it.

#include "core/model_records.h"

namespace kiv {

// Removes the face (nil: every face) from the object: no edge of the object
// refers to it any more, its edge uses are freed, it leaves the object's face
// stretch and the global face list, and the object is no longer marked convex
// or closed. `done` is set when a face was removed; a face that is not the
// object's is left alone.
void RemoveObjectFaces(Objektdaten* object, FaceNode* face, bool& done);

}  // namespace kiv
