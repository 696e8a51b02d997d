/*
 * Finds where two lines cross, picks the end of each that stays, and rounds the corner between two
 * rays by a tangent arc. ArcOfRounding takes its angle and radius limit from CornerOfRounding,
 * then lays the points from t1 to t2. A radius that does not fit leaves the default arc, with fits
 * false and no points.
 */
#include "geometry/line_rounding.h"

#include <algorithm>
#include <cmath>

#include "core/intersections.h"

namespace kiv {

namespace {

constexpr Extended EndGap = 0.1L;  // the arc must leave this much of each line
constexpr Extended DegreesPerStep = 9;
constexpr int64_t FewestSteps = 5;

}  // namespace

LineCrossing CrossingOfLines(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2) {
    LineCrossing c;
    int32_t flag = 1;
    LineLineIntersection(a1, b1, a2, b2, c.s, c.t, c.x, flag);
    c.found = flag == 0;
    return c;
}

Vector3 KeptEnd(const Vector3& a, const Vector3& b, const Vector3& x, Extended s) {
    if (s > 0 && s < 1) return a;
    return PointDistance(a, x) <= PointDistance(b, x) ? b : a;
}

RoundingCorner CornerOfRounding(const Vector3& x, const Vector3& e1, const Vector3& e2) {
    RoundingCorner c;
    c.angle = AngleBetweenSegments(x, e1, x, e2);
    // The arc touches each ray at r / tan(angle / 2) from x; this radius puts that point on the
    // shorter ray's end.
    c.maxRadius = tanl(c.angle * DegToRad / 2) * std::min(PointDistance(x, e1), PointDistance(x, e2));
    return c;
}

RoundingArc ArcOfRounding(const Vector3& x, const Vector3& e1, const Vector3& e2, Extended r) {
    RoundingArc arc;
    const RoundingCorner corner = CornerOfRounding(x, e1, e2);
    if (r < Epsilon || r >= corner.maxRadius) return arc;
    const Vector3 u1 = Unit(e1 - x), u2 = Unit(e2 - x);
    const Vector3 bisector = Unit(0.5L * (u1 + u2));
    const Extended half = corner.angle * DegToRad / 2;
    const Extended tangentLength = r / tanl(half);
    if (PointDistance(x, e1) <= tangentLength + EndGap || PointDistance(x, e2) <= tangentLength + EndGap) return arc;
    arc.centre = x + (r / sinl(half)) * bisector;
    arc.t1 = x + tangentLength * u1;
    arc.t2 = x + tangentLength * u2;
    const Vector3 radial = Unit(arc.t1 - arc.centre), along = -u1;
    // A right angle sweeps 90 degrees in 10 steps, giving 11 points; a corner of 150 sweeps 30 and
    // still gets 5 steps.
    const Extended sweep = 180 - corner.angle;
    const int64_t steps = std::max(FewestSteps, RoundHalfEven(sweep / DegreesPerStep));
    for (int64_t i = 0; i <= steps; ++i) {
        const Extended phi = (i == steps ? sweep : sweep * i / steps) * DegToRad;
        arc.points.push_back(arc.centre + (r * cosl(phi)) * radial + (r * sinl(phi)) * along);
    }
    arc.fits = true;
    return arc;
}

}  // namespace kiv
