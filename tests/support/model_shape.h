#pragma once
// A model object seen as a BuiltinShape, so that the independent solid checks of
// shape_checks.h apply to what the builder made.

#include "core/model_records.h"
#include "protocol/builtin_shape.h"

namespace kiv::test {

BuiltinShape ShapeOfObject(const Objektdaten& object);

// True when every face plane's normal points away from the reference point
// (for convex solids: the inside point).
bool FacePlanesPointAwayFrom(const Objektdaten& object, const Vector3& inside);

// True when every face plane's normal agrees with the outward normal of the
// face's loop as the independent orientation of shape_checks.h finds it.
bool FacePlanesAgreeWithOutwardLoops(const Objektdaten& object);

}  // namespace kiv::test
