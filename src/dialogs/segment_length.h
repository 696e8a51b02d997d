#pragma once
// Where a segment ends when its length changes: by a typed length or a
// percentage of the old one, or up to the point where its line meets a line
// or a plane. A is the end that stays.

#include <optional>
#include <string>

#include "core/vectors.h"

namespace kiv {

// The new end A + L·(B − A)/|B − A|; with percent the typed L is a share of
// |B − A| in hundredths. None for |L| < Epsilon and for a segment shorter than
// Epsilon, which has no direction. A negative L turns the segment over A.
std::optional<Vector3> EndAtLength(const Vector3& a, const Vector3& b, Extended length, bool percent);

// The segment up to a target: none when the lines do not meet (or the plane
// runs parallel); atEnd when the meeting point is A or B already; otherwise
// from–to, kept from A when the meeting point lies on A's side of B's
// direction, else from B.
struct SegmentUpToTarget {
    bool meets = false;
    bool atEnd = false;
    Vector3 from, to;
};
SegmentUpToTarget SegmentUpToLine(const Vector3& a, const Vector3& b, const Vector3& lineStart,
                                  const Vector3& lineEnd);
SegmentUpToTarget SegmentUpToPlane(const Vector3& a, const Vector3& b, const Plane& plane);

// The length shown when a segment is chosen.
std::string SegmentLengthText(const Vector3& a, const Vector3& b);

}  // namespace kiv
