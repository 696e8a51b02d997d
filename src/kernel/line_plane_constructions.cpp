/*
 * Computes auxiliary lines and planes from picked points and planes, as segments or as
 * four-cornered patches with a centre, without touching the model. Most constructions reduce to
 * one of two intersections: a line with a plane, through Meet and FootOnLine, or two planes,
 * through NormalInPlane. Degenerate input is answered by false, an empty list or a case value,
 * while some functions substitute a default length or direction so that there is still something
 * to show.
 */
#include "kernel/line_plane_constructions.h"

#include <cmath>

#include "core/intersections.h"

namespace kiv {

namespace {

constexpr Extended NormalInPlaneLength = 5;
// Compared with a quarter of the model diagonal, so it matters only for diagonals above 8.
constexpr Extended ShortIntersection = 2;

Vector3 Perpendicular(const Vector3& v) {
    Vector3 p;
    VecPerpendicular(v, p);
    return p;
}

Plane PlaneAt(const Vector3& point, const Vector3& normal) {
    Plane e;
    PlaneFromPointNormal(point, normal, e);
    return e;
}

// Where the line P + t·dir meets the plane; t too.
bool Meet(const Vector3& p, const Vector3& dir, const Plane& plane, Vector3& meet, Extended& t) {
    int32_t parallel = 1;
    LinePlaneIntersection(p, dir, plane, t, meet, parallel);
    return parallel == 0;
}

// The foot of P on line AB, as the meet of the line with the plane through P normal to it.
Vector3 FootOnLine(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    Vector3 foot = a;
    Extended t = 0;
    // The plane's normal is the line's own direction, so the two can be parallel only if A and B
    // coincide.
    Meet(a, d, PlaneAt(p, d), foot, t);
    return foot;
}

bool InPlane(const Vector3& p, const Plane& plane) { return fabsl(PointPlaneDistance(p, plane)) < Epsilon; }

// The unit normal of AB inside the construction plane.
bool NormalInPlane(const Vector3& a, const Vector3& b, const Plane& construction, Vector3& m) {
    if (!InPlane(a, construction) || !InPlane(b, construction)) return false;
    Vector3 q, q2;
    int32_t parallel = 1;
    // The plane through A across AB cuts the construction plane in a line at right angles to AB,
    // whose direction is m.
    PlanePlaneIntersection(construction, PlaneAt(a, b - a), q, q2, m, parallel);
    return parallel == 0;
}

// A square centred on Q normal to n whose half diagonal is r.
PlanePatch SquareAround(const Vector3& q, const Vector3& n, Extended r) {
    const Vector3 p = Perpendicular(n), s = Unit(Cross(n, p));
    return {{q + r * p, q + r * s, q - r * p, q - r * s}, q};
}

}  // namespace

bool IntersectLinePlane(const Vector3& a, const Vector3& b, const Plane& plane, Vector3& meet) {
    Extended t = 0;
    return Meet(a, b - a, plane, meet, t);
}

bool IntersectPlanes(const Plane& e1, const Plane& e2, Extended modelDiagonal, Segment3& result) {
    Vector3 q, q2, dir;
    int32_t parallel = 1;
    PlanePlaneIntersection(e1, e2, q, q2, dir, parallel);
    if (parallel != 0) return false;
    // For a diagonal of 20, 2 is less than 5 and the segment is drawn 10 long; for 8 or less the
    // second point found by the intersection stays.
    if (ShortIntersection < 0.25L * modelDiagonal) q2 = q + (0.5L * modelDiagonal) * dir;
    result = {q, q2};
    return true;
}

Segment3 PerpendicularToPlane(const Vector3& p, const Plane& plane) {
    Vector3 foot = p;
    Extended t = 0;
    Meet(p, plane.normal, plane, foot, t);
    // A point in the plane is its own foot, which would leave a segment of no length, so a piece
    // of fixed length along the normal stands in.
    if (fabsl(t) < Epsilon) foot = p + NormalInPlaneLength * Unit(plane.normal);
    return {p, foot};
}

bool ParallelToLine(const Vector3& p, const Vector3& a, const Vector3& b, Segment3& result) {
    if (PointLineDistance(p, a, b) < Epsilon) return false;
    result = {p, p + (b - a)};
    return true;
}

bool ParallelsAtDistance(const Vector3& a, const Vector3& b, const Plane& construction, Extended s,
                         std::array<Segment3, 2>& result) {
    Vector3 m;
    if (!NormalInPlane(a, b, construction, m)) return false;
    const Vector3 d = b - a;
    result = {Segment3{a + s * m, a + s * m + d}, Segment3{a - s * m, a - s * m + d}};
    return true;
}

// The segment is as long as AB and centred on it: points 6 apart give 3 to either side of the
// middle.
bool SegmentBisector(const Vector3& a, const Vector3& b, const Plane& construction, Segment3& result) {
    Vector3 m;
    if (!NormalInPlane(a, b, construction, m)) return false;
    const Extended h = PointDistance(a, b) / 2;
    const Vector3 middle = Midpoint(a, b);
    result = {middle + h * m, middle - h * m};
    return true;
}

bool PerpendicularToLine(const Vector3& p, const Vector3& a, const Vector3& b, Segment3& result) {
    const Vector3 foot = FootOnLine(p, a, b);
    if (PointDistance(p, foot) < Epsilon) return false;
    result = {p, foot};
    return true;
}

bool PerpendicularToLineTowards(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& q,
                                Segment3& result) {
    Plane spanned;
    int32_t failed = 1;
    PlaneThroughPoints(a, b, q, spanned, failed);
    if (failed != 0) return false;
    // The perpendicular from the line to Q is moved to start at P, so its length is Q's distance
    // from the line, not P's. Q on the line gives no direction and has already failed above.
    result = {p, p + (q - FootOnLine(q, a, b))};
    return true;
}

BisectorCase AngleBisectors(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                            std::vector<Segment3>& result) {
    result.clear();
    const Vector3 u = b1 - a1, w = b2 - a2;
    const Extended lu = VecLength(u), lw = VecLength(w);
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(a1, b1, a2, b2, s, t, x, flag);
    if (flag == 0) {
        const Extended half = (lu + lw) / 2;
        // The sum of the two unit directions halves one angle and their difference the other. Both
        // are scaled by the mean length, so lines of 4 and 6 at right angles give segments of 5 *
        // sqrt(2).
        result.push_back({x, x + half * ((1 / lu) * u + (1 / lw) * w)});
        result.push_back({x, x + half * ((1 / lu) * u - (1 / lw) * w)});
        return BisectorCase::Crossing;
    }
    if (PointLineDistance(a1, a2, b2) < Epsilon) return BisectorCase::Identical;
    Extended cosine = fabsl(VecDot(u, w)) / (lu * lw);
    // Snapping makes the exact comparison with 1 usable; the absolute value lets opposite
    // directions count as parallel.
    SnapToZeroOrUnit(cosine);
    if (cosine != 1) return BisectorCase::Skew;
    const Vector3 middle = Midpoint(a1, a2);
    // The factor turns u into the mean length: 4 and 6 give 10 / 8 = 1.25, hence a segment of 5.
    result.push_back({middle, middle + ((lu + lw) / (2 * lu)) * u});
    return BisectorCase::Parallel;
}

bool CommonPerpendicularSegment(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2,
                                Segment3& result) {
    Vector3 f1, f2;
    int32_t flag = 1;
    CommonPerpendicular(a1, b1, a2, b2, f1, f2, flag);
    // Lines that meet have both feet in one point and so no segment.
    if (flag != 0 || PointDistance(f1, f2) <= Epsilon) return false;
    result = {f1, f2};
    return true;
}

PlanePatch NormalPlaneThroughPoint(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a, foot = FootOnLine(p, a, b);
    Extended r = PointDistance(p, foot);
    Vector3 start = p;
    // A point on the line gives no direction to its foot, so the start is moved off sideways by
    // the length of AB.
    if (r < Epsilon) {
        r = VecLength(d);
        start = foot + r * Perpendicular(d);
    }
    const Vector3 e = Unit(foot - start), s = Unit(Cross(d, e));
    // The rectangle is r wide and runs from 0.1 r behind the start to 2.1 r ahead. For r = 10 that
    // is -1 to 21 with the foot at 10, which makes the foot the centre.
    const Vector3 c1 = start - (0.1L * r) * e - (r / 2) * s;
    const Vector3 c2 = c1 + r * s, c3 = c2 + (2.2L * r) * e, c4 = c3 - r * s;
    return {{c1, c2, c3, c4}, Midpoint(c1, c3)};
}

bool NormalPlaneThroughLine(const Vector3& a, const Vector3& b, const Plane& plane, PlanePatch& result) {
    const Vector3 d = b - a, n = Unit(plane.normal);
    const Extended length = VecLength(d);
    // A line along the normal lies in endlessly many planes normal to the given one, so none is
    // chosen.
    if (fabsl(1 - fabsl(VecDot(n, Unit(d)))) < Epsilon) return false;
    const Vector3 middle = Midpoint(a, b);
    // All four corners are half of AB's length from the middle, with AB as one diagonal.
    result = {{a, middle + (length / 2) * n, b, middle - (length / 2) * n}, middle};
    return true;
}

PlanePatch SymmetryPlane(const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a, p = Perpendicular(d), s = Unit(Cross(d, p)), middle = Midpoint(a, b);
    const Extended length = VecLength(d);
    // p and s are both normal to AB; the corners go round a square with AB's length as its side.
    const Vector3 c1 = middle + (length / 2) * p - (length / 2) * s;
    const Vector3 c2 = c1 + length * s, c3 = c2 - length * p, c4 = c3 - length * s;
    return {{c1, c2, c3, c4}, middle};
}

bool ParallelPlaneThroughPoint(const Vector3& p, const Plane& plane, PlanePatch& result) {
    Vector3 foot;
    Extended t = 0;
    // The distance to the plane becomes the half diagonal, so a point in the plane would give a
    // patch of no size.
    if (!Meet(p, plane.normal, plane, foot, t) || fabsl(t) < Epsilon) return false;
    result = SquareAround(p, plane.normal, PointDistance(p, foot));
    return true;
}

std::array<PlanePatch, 2> ParallelPlanesAtDistance(const Vector3& modelCentre, const Plane& plane, Extended s) {
    const Vector3 n = Unit(plane.normal);
    Vector3 foot = modelCentre;
    Extended t = 0;
    Meet(modelCentre, n, plane, foot, t);
    // The foot of the model's centre keeps both squares near the model. Their half diagonal is s
    // too, so s = 0 shrinks them to a point.
    return {SquareAround(foot + s * n, n, s), SquareAround(foot - s * n, n, s)};
}

// Orders the ends of two picked segments, p1p2 and p3p4, so that the outline does not cross
// itself. The parameters s and t tell where their lines meet: above 1 is beyond the second end,
// below 0 before the first.
std::vector<Vector3> FaceVerticesOfPlanePick(const std::array<Vector3, 4>& points, bool hasFourth) {
    const Vector3 &p1 = points[0], &p2 = points[1], &p3 = points[2], &p4 = points[3];
    if (!hasFourth) return {p1, p2, p3};
    const std::vector<Vector3> crossed{p1, p2, p4, p3}, straight{p1, p2, p3, p4};
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersection(p1, p2, p3, p4, s, t, x, flag);
    // Parallel segments are judged by direction: (0,0) to (4,0) and (0,2) to (4,2) run the same
    // way, so p4 must follow p2.
    if (flag == 1) return VecDot(p2 - p1, p4 - p3) > 0 ? crossed : straight;
    // Lines that meet beyond p2 and p4, or before p1 and p3, have those ends as neighbours.
    if ((s > 1 && t > 1) || (s < 0 && t < 0)) return crossed;
    if ((s > 1 && t < 0) || (s < 0 && t > 1)) return straight;
    // Segments that cross each other are the diagonals of a figure, not its sides; the caller gets
    // an empty list.
    if (s > 0 && s < 1 && t > 0 && t < 1) return {};
    // A shared end is listed once, which leaves a triangle.
    if (PointsEqual(p4, p1) || PointsEqual(p4, p2)) return {p1, p2, p3};
    if (PointsEqual(p3, p1) || PointsEqual(p3, p2)) return {p1, p2, p4};
    return straight;
}

}  // namespace kiv
