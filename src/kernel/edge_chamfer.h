#pragma once
// Replacing an edge of a solid by a flat chamfer face or by a rounding of flat
// strips. A convex solid, and any rounding, loses a prism along the edge through
// the Boolean difference; a chamfer of a solid that is not convex is cut into
// its boundary directly.

#include <cstdint>
#include <vector>

#include "core/model_records.h"
#include "kernel/boolean_operation.h"

namespace kiv {

// What to put in place of the edge: a chamfer that reaches r into the edge's
// face1 and s into its face2, or (segments > 0) a rounding of that radius made
// of segments strips.
struct EdgeChamferShape {
    Extended r = 0, s = 0;
    Extended radius = 0;
    int32_t segments = 0;
    bool rounding() const { return segments > 0; }
};

// The polygon across the edge, in the plane through the edge's midpoint normal
// to it: the midpoint, the point r into face1, the arc points of a rounding,
// the point into face2. Empty when the faces give no direction.
std::vector<Vector3> EdgeCrossSection(const Objektdaten* solid, const EdgeNode* edge, const EdgeChamferShape& shape);

// The cutter way, with the solid scaled up while it runs when it is small. 0 on
// success, the result being the object list's tail; 30 when the faces give no
// cross-section (nothing changed); -1 when an operand was refused (told through
// calls.tell) or the Boolean run did not stand: calls.failed has then put back
// the state of the current undo snapshot, which calls.snapshotBefore makes
// sure of first, so no pointer the caller held is valid any more.
int32_t CutEdgeWithPrism(Objektdaten* solid, EdgeNode* edge, const EdgeChamferShape& shape, const BooleanCalls& calls);

// The editing way: the chamfer face is cut into the solid's boundary and the
// solid becomes a stored object. 0 on success, else the number of the message
// that tells why (30 no section plane, 44 the plane meets other edges).
int32_t ChamferEdgeInPlace(Objektdaten* solid, EdgeNode* edge, Extended r, Extended s, const Tell& tell = {});

// Chooses the way: 0 on success, else a message number (293 a rounding of a
// solid that is not convex, 25 no solid, ...); -1 when the Boolean run failed
// and calls.failed has had it. The solid's faces are turned outwards first.
int32_t ChamferOrRoundSolidEdge(Objektdaten* solid, EdgeNode* edge, const EdgeChamferShape& shape,
                                const BooleanCalls& calls);

}  // namespace kiv
