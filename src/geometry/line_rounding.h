#pragma once
// Two segments trimmed to their common point or joined by a tangent arc. A
// segment runs from A (the end nearer the click) to B; of the two ends, the
// one that stays is the clicked side when the crossing lies strictly inside
// the segment, else the end farther from the crossing.

#include <cstdint>
#include <vector>

#include "core/vectors.h"

namespace kiv {

struct LineCrossing {
    bool found = false;
    Vector3 x;
    Extended s = 0, t = 0;  // X = A1 + s·(B1 - A1) = A2 + t·(B2 - A2)
};
LineCrossing CrossingOfLines(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2);

// The end of segment AB that stays when it is cut at X = A + s·(B - A).
Vector3 KeptEnd(const Vector3& a, const Vector3& b, const Vector3& x, Extended s);

struct RoundingCorner {
    Extended angle = 0;      // between the kept rays, degrees
    Extended maxRadius = 0;  // the largest radius whose arc fits on the shorter ray
};
RoundingCorner CornerOfRounding(const Vector3& x, const Vector3& e1, const Vector3& e2);

struct RoundingArc {
    bool fits = false;
    Vector3 centre, t1, t2;      // the tangent points on the rays to E1 and E2
    std::vector<Vector3> points; // t1 … t2
};
// The arc of radius r tangent to the rays X→E1 and X→E2 in steps of about 9
// degrees (at least 5); fits is false for r outside [Epsilon, rmax) or when a
// tangent point comes within 0.1 of its kept end.
RoundingArc ArcOfRounding(const Vector3& x, const Vector3& e1, const Vector3& e2, Extended r);

}  // namespace kiv
