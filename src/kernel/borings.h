#pragma once
// Borings: a prism cutter whose cross-section lies across a direction,
// stretched through the whole depth of a solid along it and taken away from
// the solid by the Boolean difference.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"
#include "kernel/boolean_operation.h"

namespace kiv {

enum BoringKind : int32_t { PrismaticBoring = 1, RegularBoring = 2, CylindricalBoring = 3 };

// The cylinder is drilled as a prism of this many sides.
inline constexpr int32_t CylinderBoringCorners = 40;

// The count corners of the regular polygon of the given circumradius about
// centre, across direction; empty for fewer than 3 corners or a zero direction.
std::vector<Vector3> RegularSectionCorners(const Vector3& centre, const Vector3& direction, Extended radius,
                                           int32_t count);

// The cutter at the object list's tail with its definition line ("PR<n>G2 "
// or "DZ2 " and the colour name) at the protocol's end: the section's corners
// moved across to the plane through the origin, then set at the smallest and
// at the largest reach along direction. A section traced clockwise about
// direction is taken the other way round, so that a non-convex cutter's
// faces still face outwards. BadOperands for a section the cutter cannot take:
// message 219 (a face without a plane) for a side shorter than the point
// tolerance or a section narrower than it, its own text for sides that cross,
// none for fewer than 3 corners (or any other count than 40 for the cylinder)
// or a zero direction; the builder's failure when the template is not built.
// A face without a plane is told at once.
Outcome<Objektdaten*> BuildDrillingPrism(std::vector<Vector3> section, const Vector3& direction, Extended nearest,
                                         Extended farthest, bool convex, bool cylinder, const std::string& colourName,
                                         int32_t group, const Tell& tell = {});

// Drills the solid: the cutter reaches a tenth beyond the solid's extent along
// direction on either side and is subtracted with the solid's colour, width
// and group. The result (the object list's last) when the difference ran.
// With the model unchanged, the failure refusing the solid or the cutter as
// an operand, or the cutter's own (BuildDrillingPrism), told through
// calls.tell; the difference's failure after calls.failed has put back the
// state before it.
Outcome<Objektdaten*> DrillHole(Objektdaten* solid, const std::vector<Vector3>& section, const Vector3& direction,
                                bool convex, bool cylinder, const std::string& cutterColour,
                                const BooleanCalls& calls);

}  // namespace kiv
