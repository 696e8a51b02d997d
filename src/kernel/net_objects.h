#pragma once
// The net object into which faces are unfolded: one face that collects the
// edges of every face laid into it. A new net stays hidden until its first
// face is laid; it is removed again whole when nothing is laid.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// A new net in the plane, coloured by the colour table entry, at the tail of
// the object list, with a protocol line of its own under a generated name.
Objektdaten* StartNetObject(const Plane& plane, int32_t colourIndex);

// Shows or hides the net, keeping the count of hidden objects.
void SetNetVisible(Objektdaten* net, bool visible);

// Takes the net out of the model again with its face, edges, points and
// protocol line; the counts follow and no undo step is asked for.
void RemoveNetObject(Objektdaten* net);

}  // namespace kiv
