#pragma once
// The picks the construction commands share, each telling the command's loop
// how it ended, and the segments a construction appends.

#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_loop.h"
#include "core/vectors.h"
#include "kernel/line_plane_constructions.h"

namespace kiv {

// Taken; ended with a key or nothing valid (the cycle starts over); or Esc
// (the command ends).
enum class Picked { Taken, Again, Esc };
Picked PickOutcome(bool taken, uint16_t key);
CommandStep StepAfter(Picked picked);

struct ConstructionLine {
    Vector3 a, b;
};

// A point of the model or of the snap dialog.
Picked PickPointAt(const std::string& prompt, Vector3& point);
// A segment, highlighted once taken; with snap (or the extended snap on) the
// crossings of edges are offered as its points.
Picked PickLineAt(const std::string& prompt, bool snap, ConstructionLine& line);
Picked PickPlaneAt(const std::string& prompt, Plane& plane);

// The segments in the current colour, width and group, to be run from the first.
CommandStep AppendConstructionSegments(const std::vector<Segment3>& segments);
// An object of the template whose points become the vertices, built at once in
// the current colour, width and group.
void AddConstructionObject(const std::string& templateName, const std::vector<Vector3>& vertices,
                           const Vector3& inner);
// Square plane patches, built at once.
CommandStep AddPlanePatches(const std::vector<PlanePatch>& patches);

}  // namespace kiv
