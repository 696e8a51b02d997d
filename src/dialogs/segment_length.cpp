/*
 * Works with points on the line A + s*(B - A): a typed length is turned into such a parameter,
 * while the line and plane targets find it by intersection and share Cut to choose the piece to
 * keep. Degenerate input gives an empty result.
 */
#include "dialogs/segment_length.h"

#include <cmath>

#include "core/intersections.h"
#include "core/number_format.h"

namespace kiv {

namespace {

// Parameter s of the meeting point X on A + s·(B − A).
SegmentUpToTarget Cut(const Vector3& a, const Vector3& b, Extended s, const Vector3& x) {
    SegmentUpToTarget result;
    result.meets = true;
    // Snapping first lets the exact comparison catch a meeting point that rounding has moved
    // slightly off A or B.
    SnapToZeroOrUnit(s);
    if (s == 0 || s == 1) {
        result.atEnd = true;
        return result;
    }
    // With A at 0 and B at 10, a target at 15 gives 0 to 15, and one at -5 gives 10 to -5.
    result.from = s > 0 ? a : b;
    result.to = x;
    return result;
}

}  // namespace

std::optional<Vector3> EndAtLength(const Vector3& a, const Vector3& b, Extended length, bool percent) {
    const Extended old = PointDistance(a, b);
    if (std::fabs(length) < Epsilon || old < Epsilon) return std::nullopt;
    // 50 percent of a segment of length 4 gives 2, hence the factor 2/4 on d.
    if (percent) length = old * length / 100;
    const Vector3 d = b - a;
    return a + d * (length / old);
}

SegmentUpToTarget SegmentUpToLine(const Vector3& a, const Vector3& b, const Vector3& lineStart,
                                  const Vector3& lineEnd) {
    if (PointDistance(a, b) < Epsilon || PointDistance(lineStart, lineEnd) < Epsilon) return {};
    Extended s = 0, t = 0;
    Vector3 x;
    // Starts as a failure; the result counts just when the intersection sets it to 0.
    int32_t flag = 1;
    LineLineIntersection(a, b, lineStart, lineEnd, s, t, x, flag);
    if (flag != 0) return {};
    return Cut(a, b, s, x);
}

SegmentUpToTarget SegmentUpToPlane(const Vector3& a, const Vector3& b, const Plane& plane) {
    if (PointDistance(a, b) < Epsilon) return {};
    Extended t = 0;
    Vector3 x;
    int32_t parallel = 1;
    // The direction is passed as b - a without normalising, so t is the share of the segment that
    // Cut expects.
    LinePlaneIntersection(a, b - a, plane, t, x, parallel);
    if (parallel != 0) return {};
    return Cut(a, b, t, x);
}

std::string SegmentLengthText(const Vector3& a, const Vector3& b) {
    return FormatNumberDefault(PointDistance(a, b));
}

}  // namespace kiv
