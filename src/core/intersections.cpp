/*
 * Computes intersections, feet and distances of lines and planes, in the plane and in space. Line
 * pairs become small linear systems solved by Cramer's rule; feet of points and the line of two
 * planes build on LinePlaneIntersection. Results come back through reference parameters beside a
 * flag or return code where 0 means the regular case, so callers must look at it before using
 * them. Line parameters count in multiples of the given direction or of the distance between the
 * two given points, not in units of length.
 */
#include "core/intersections.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

// Cramer's rule for one pair of equations whose determinant is known to be usable.
void SolvePair(Extended& x, Extended& y, Extended det,
               Extended a1, Extended b1, Extended c1, Extended a2, Extended b2, Extended c2) {
    // The equations read a·x + b·y = c. For x + y = 3 and x - y = 1 the determinant is -2, giving
    // x = -4 / -2 = 2 and y = -2 / -2 = 1.
    x = (c1 * b2 - c2 * b1) / det;
    y = (a1 * c2 - a2 * c1) / det;
    SnapToZeroOrUnit(x);
    SnapToZeroOrUnit(y);
}

// A point of both planes with one coordinate set to 0: z, then x, then y, the first whose determinant
// exceeds ZeroEpsilon. When none does (a short but non-zero direction), the largest one still solves.
Vector3 PointOfTwoPlanes(const Plane& e1, const Plane& e2) {
    const Extended a1 = e1.normal.x, b1 = e1.normal.y, c1 = e1.normal.z, d1 = e1.d;
    const Extended a2 = e2.normal.x, b2 = e2.normal.y, c2 = e2.normal.z, d2 = e2.d;
    // Up to the sign of detY these are the components of the cross product of the normals, so a
    // non-zero direction leaves at least one of them usable as a divisor.
    const Extended detZ = a1 * b2 - a2 * b1;
    const Extended detX = b1 * c2 - b2 * c1;
    const Extended detY = a1 * c2 - a2 * c1;
    int pick = 0;
    if (fabsl(detZ) > ZeroEpsilon)
        pick = 0;
    else if (fabsl(detX) > ZeroEpsilon)
        pick = 1;
    else if (fabsl(detY) > ZeroEpsilon)
        pick = 2;
    else if (fabsl(detX) >= fabsl(detZ) && fabsl(detX) >= fabsl(detY))
        pick = 1;
    else if (fabsl(detY) > fabsl(detZ))
        pick = 2;
    // For the planes x = 2 and y = 3, detZ is 1 and the point is (2, 3, 0).
    switch (pick) {
        case 0: return {(d1 * b2 - d2 * b1) / detZ, (a1 * d2 - a2 * d1) / detZ, 0};
        case 1: return {0, (d1 * c2 - d2 * c1) / detX, (b1 * d2 - b2 * d1) / detX};
        default: return {(d1 * c2 - d2 * c1) / detY, 0, (a1 * d2 - a2 * d1) / detY};
    }
}

// The parameter of the point where line A + t·dir meets the plane through p across the line. The plane's
// normal is dir made unit, so that short lines are not taken for parallel to it.
bool FootOnLine(const Vector3& a, const Vector3& dir, const Vector3& p, Extended& t, Vector3& foot) {
    const Extended len = VecLength(dir);
    // Without a length there is no unit normal; t and foot then stay as they were.
    if (len < Epsilon) return false;
    Plane across;
    PlaneFromPointNormal(p, {dir.x / len, dir.y / len, dir.z / len}, across);
    int32_t parallel = 1;
    LinePlaneIntersection(a, dir, across, t, foot, parallel);
    // t counts in multiples of dir: from the origin with dir (4, 0, 0), the point (2, 5, 0) has
    // its foot at (2, 0, 0) and t = 0.5.
    return parallel == 0;
}

}  // namespace

void SolveLinear2x2(Extended& x, Extended& y, int32_t& singular,
                    Extended a1, Extended b1, Extended c1, Extended a2, Extended b2, Extended c2) {
    singular = 0;
    const Extended det = a1 * b2 - a2 * b1;
    // x and y are left untouched when the system is singular.
    if (fabsl(det) < Epsilon) {
        singular = 1;
        return;
    }
    SolvePair(x, y, det, a1, b1, c1, a2, b2, c2);
}

void SolveLinear3x2(Extended& x, Extended& y, int32_t& singular,
                    Extended a1, Extended b1, Extended c1, Extended a2, Extended b2, Extended c2,
                    Extended a3, Extended b3, Extended c3) {
    singular = 0;
    const Extended det12 = a1 * b2 - a2 * b1;
    const Extended det13 = a1 * b3 - a3 * b1;
    const Extended det23 = a2 * b3 - a3 * b2;
    // The first pair with a usable determinant decides, and the remaining equation is not checked.
    // A caller that needs all three to hold must test the result, as LineLineIntersection does.
    if (fabsl(det12) > Epsilon)
        SolvePair(x, y, det12, a1, b1, c1, a2, b2, c2);
    else if (fabsl(det13) > Epsilon)
        SolvePair(x, y, det13, a1, b1, c1, a3, b3, c3);
    else if (fabsl(det23) > Epsilon)
        SolvePair(x, y, det23, a2, b2, c2, a3, b3, c3);
    else
        singular = 1;
}

void LinePlaneIntersection(const Vector3& p, const Vector3& dir, const Plane& e, Extended& t, Vector3& x,
                           int32_t& parallel) {
    const Extended k = VecDot(dir, e.normal);
    // A line lying in the plane is reported as parallel too. k shrinks with the length of dir and
    // of the normal, so the test is not one of the angle alone.
    if (fabsl(k) < ZeroEpsilon) {
        parallel = 1;
        return;
    }
    parallel = 0;
    Extended s = (e.d - VecDot(p, e.normal)) / k;
    // Snapped before the point is formed, so that t and x describe the same place.
    SnapToZeroOrUnit(s);
    Vector3 point;
    VecLinComb(p, dir, point, 1, s);
    t = s;
    x = point;
}

void PlanePlaneIntersection(const Plane& e1, const Plane& e2, Vector3& q, Vector3& q2, Vector3& dir,
                            int32_t& parallel) {
    parallel = 1;
    const Vector3 w = Cross(e1.normal, e2.normal);
    const Extended len = VecLength(w);
    // Identical planes end here as well as parallel ones, with q, q2 and dir unchanged.
    if (len < ZeroEpsilon) return;
    const Vector3 unit{w.x / len, w.y / len, w.z / len};
    const Vector3 point = PointOfTwoPlanes(e1, e2);
    dir = unit;
    q = point;
    // q2 lies two units from q, giving callers a second point of the line.
    VecLinComb(point, unit, q2, 1, 2);
    parallel = 0;
}

void ThreePlanesIntersection(const Plane& e1, const Plane& e2, const Plane& e3, Vector3& x, int32_t& flag) {
    Vector3 q, q2, dir;
    int32_t parallel = 1;
    PlanePlaneIntersection(e1, e2, q, q2, dir, parallel);
    flag = 1;
    if (parallel != 0) return;
    Extended t = 0;
    LinePlaneIntersection(q, dir, e3, t, x, parallel);
    // Flag 1 stands for either failure: the first two planes have no common line, or that line
    // runs parallel to the third plane.
    flag = parallel;
}

void Line2LineParameters(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                         Extended& s, Extended& t, int32_t& parallel) {
    // Rearranged from A + s·(B - A) = C + t·(D - C). For A (0, 0), B (4, 0), C (1, -1), D (1, 1)
    // the rows are 4s = 1 and -2t = -1, so s = 0.25 and t = 0.5.
    SolveLinear2x2(s, t, parallel,
                   b.x - a.x, c.x - d.x, c.x - a.x,
                   b.y - a.y, c.y - d.y, c.y - a.y);
}

void Line2LineIntersection(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d,
                           Extended& s, Extended& t, Vector2& x, int32_t& parallel) {
    Extended ss = 0, tt = 0;
    Line2LineParameters(a, b, c, d, ss, tt, parallel);
    if (parallel != 0) return;
    x = {a.x + ss * (b.x - a.x), a.y + ss * (b.y - a.y)};
    s = ss;
    t = tt;
}

void LineLineIntersection(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                          Extended& s, Extended& t, Vector3& x, int32_t& flag) {
    // q runs from D to C so that the system reads s·p + t·q = r; the point on CD below therefore
    // takes -tt.
    const Vector3 p = b - a, q = c - d, r = c - a;
    Extended ss = 0, tt = 0;
    SolveLinear3x2(ss, tt, flag, p.x, q.x, r.x, p.y, q.y, r.y, p.z, q.z, r.z);
    if (flag != 0) return;
    Vector3 onAB, onCD;
    VecLinComb(a, p, onAB, 1, ss);
    VecLinComb(c, q, onCD, 1, -tt);
    // Flag 2 means skew lines. s, t and x are still written, x being the point on AB that solves
    // the chosen two coordinates, not the point nearest to CD.
    if (!PointsEqual(onAB, onCD)) flag = 2;
    s = ss;
    t = tt;
    x = onAB;
}

void LineLineIntersectionDir(const Vector3& p1, const Vector3& d1, const Vector3& p2, const Vector3& d2,
                             Extended& s, Extended& t, Vector3& x, int32_t& flag) {
    Vector3 b, d;
    VecLinComb(p1, d1, b, 1, 1);
    VecLinComb(p2, d2, d, 1, 1);
    LineLineIntersection(p1, b, p2, d, s, t, x, flag);
}

void CollinearLineParameters(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                             Extended& tC, Extended& tD, int32_t& flag) {
    const Vector3 p = b - a, q = d - c;
    flag = 1;
    // This proves only that the directions agree; comparing C with its foot on AB then shows that
    // both lines coincide. tC may already be written when the flag stays 1.
    if (VecLength(Cross(p, q)) > Epsilon) return;
    Extended t = 0;
    Vector3 x;
    if (!FootOnLine(a, p, c, t, x)) return;
    tC = t;
    if (!PointsEqual(x, c)) return;
    if (!FootOnLine(a, p, d, t, x)) return;
    tD = t;
    flag = 0;
}

void CommonPerpendicular(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                         Vector3& f1, Vector3& f2, int32_t& flag) {
    flag = 0;
    const Vector3 p = b - a, q = d - c;
    const Vector3 w = Cross(p, q);
    Extended t = 0;
    int32_t failed = 1;
    // Parallel lines have no single common perpendicular, so the one through A is taken. Flag 1
    // comes with feet written here.
    if (VecLength(w) <= Epsilon) {
        Plane acrossA;
        Vector3 unitP;
        VecLinCombUnit(p, Vector3{}, unitP, 1, 0);
        PlaneFromPointNormal(a, unitP, acrossA);
        // Starts as the caller's f2, which thus survives if CD does not meet the plane.
        Vector3 footOfA = f2;
        LinePlaneIntersection(c, q, acrossA, t, footOfA, failed);
        f1 = a;
        f2 = footOfA;
        flag = 1;
        return;
    }
    // Each foot is where one line meets the plane that holds the other line and the perpendicular.
    Vector3 tip, foot1, foot2;
    Plane holdsCD, holdsAB;
    VecLinComb(d, w, tip, 1, 1);
    PlaneThroughPoints(c, d, tip, holdsCD, failed);
    if (failed == 0) LinePlaneIntersection(a, p, holdsCD, t, foot1, failed);
    // Each step runs only if the one before succeeded, and the feet are handed over together or
    // not at all.
    if (failed == 0) {
        VecLinComb(b, w, tip, 1, 1);
        PlaneThroughPoints(a, b, tip, holdsAB, failed);
    }
    if (failed == 0) LinePlaneIntersection(c, q, holdsAB, t, foot2, failed);
    flag = failed;
    if (failed != 0) return;
    f1 = foot1;
    f2 = foot2;
}

int32_t PointLineFoot(const Vector3& p, const Vector3& a, const Vector3& b, Vector3& foot, Extended& distance) {
    Extended t = 0;
    Vector3 f;
    if (!FootOnLine(a, b - a, p, t, f)) return 1;
    distance = PointDistance(p, f);
    foot = f;
    return 0;
}

Extended PointLineDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 foot;
    Extended distance = 0;
    // When A and B nearly coincide, the line is treated as the point A.
    if (PointLineFoot(p, a, b, foot, distance) != 0) return PointDistance(p, a);
    return distance;
}

Extended PointSegmentDistance(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 k = b - a;
    const Extended lengthSquared = VecDot(k, k);
    // Clamping keeps the foot between A and B: for A (0, 0, 0), B (10, 0, 0) and P (13, 4, 0), t
    // drops from 1.3 to 1 and the distance is 5, where the unbounded line would give 4.
    const Extended t =
        lengthSquared == 0 ? 0 : std::clamp(VecDot(p - a, k) / lengthSquared, Extended{0}, Extended{1});
    return VecLength(p - (a + t * k));
}

int32_t Point2LineDistance(const Vector2& p, const Vector2& b, const Vector2& c, Extended& distance,
                           Vector2& foot) {
    Vector2 v, w;
    Vec2LinComb(c, b, v, 1, -1);
    const Extended len = Vec2Length(v);
    if (len < Epsilon) return 1;
    Vec2Perp(v, w);
    // Line BC against the line from P along w: s·v - t·w = P - B. Both rows are divided by |v|, which
    // keeps s and t but lifts the determinant -|v|² to -1, so short lines are not taken for parallel.
    Extended s = 0, t = 0;
    int32_t singular = 1;
    SolveLinear2x2(s, t, singular,
                   v.x / len, -w.x / len, (p.x - b.x) / len,
                   v.y / len, -w.y / len, (p.y - b.y) / len);
    if (singular != 0) return 1;
    foot = {b.x + s * v.x, b.y + s * v.y};
    // w is as long as v, so t times that length is the distance. For B (0, 0), C (4, 0) and P (1,
    // 3), |t| is 0.75 and the distance 3.
    distance = len * fabsl(t);
    return 0;
}

}  // namespace kiv
