/*
 * Builds offsets and evolvents of curves, and polygons with their sides moved. The conic routines
 * go on only if RecognizeCurveAsConic accepts the chain, then ask TangentAt at the vertices; the
 * spline routines read points and derivatives from one SampleSpline result; ParallelPolygon
 * intersects neighbouring moved sides. Plane normals are made unit length first, so d is a
 * distance and its sign picks the side.
 */
#include "geometry/offset_curves.h"

#include <cmath>
#include <string>

#include "core/intersections.h"
#include "core/splines.h"
#include "geometry/chain_measures.h"
#include "geometry/curve_recognisers.h"

namespace kiv {

namespace {

constexpr Extended UnrollAllowance = 1.001L;  // keeps the evolvent clear of the curve
constexpr Extended ThinningDistance = 0.005L;
constexpr Extended CornerMergeDistance = 0.05L;

enum class TangentSource { None, Conic, Circle };

// Tries the conic fit first and the circle fit only where the caller allows it. The source is
// returned because OffsetConicCurve checks the side of circle tangents alone.
TangentSource TangentAt(PointNode* v, bool closed, ListEnds<PointNode> chain, bool circleAllowed, Vector3& t) {
    Plane plane;
    if (PlaneCurveTangentByConic(v, closed, chain, plane, t)) return TangentSource::Conic;
    if (!circleAllowed) return TangentSource::None;
    Vector3 centre;
    Extended radius = 0;
    return CurveTangentByCircle(v, closed, chain, plane, t, centre, radius) ? TangentSource::Circle
                                                                          : TangentSource::None;
}

// The fitted tangents have no fixed sense: turn them along the travel.
Vector3 AlongTravel(const Vector3& t, const Vector3& travel) { return VecDot(t, travel) < 0 ? -t : t; }

bool HasCloseNeighbours(const std::vector<Vector3>& points, bool closed) {
    for (size_t i = 1; i < points.size(); ++i)
        if (PointDistance(points[i - 1], points[i]) < Epsilon) return true;
    // In a closed chain the last and first points are neighbours too; the size test keeps a lone
    // point from being compared with itself.
    return closed && points.size() > 1 && PointDistance(points.back(), points.front()) < Epsilon;
}

// Distances are taken from the last point kept, not the last one seen, so short steps add up:
// points at 0, 0.002, 0.004 and 0.006 along a line leave 0 and 0.006.
void ThinOut(std::vector<Vector3>& points) {
    std::vector<Vector3> kept;
    for (const Vector3& p : points)
        if (kept.empty() || PointDistance(kept.back(), p) >= ThinningDistance) kept.push_back(p);
    points.swap(kept);
}

struct SplineSamples {
    matrix x, y, z, x1, y1, z1;
    bool ok = false;
    Vector3 point(size_t i) const { return {x[i], y[i], z[i]}; }
    Vector3 derivative(size_t i) const { return {x1[i], y1[i], z1[i]}; }
};

SplineSamples SampleSpline(const matrix& xs, const matrix& ys, const matrix& zs, int32_t count, int32_t planeCode) {
    SplineSamples s;
    matrix x2, y2, z2;
    std::string error;
    SplineCurveDerivatives(xs, ys, zs, planeCode, count, s.x, s.y, s.z, s.x1, s.y1, s.z1, x2, y2, z2, error);
    // The callers index the samples up to count - 1, so a short result counts as a failure just as
    // an error message does.
    s.ok = error.empty() && count > 0 && s.x.size() >= static_cast<size_t>(count) &&
           s.x1.size() >= static_cast<size_t>(count);
    return s;
}

bool TurnsOver90Degrees(const Vector3& before, const Vector3& after) {
    // The lengths divide here, so neither vector may vanish.
    const Extended c = VecDot(before, after) / (VecLength(before) * VecLength(after));
    return AngleFromCosine(2, c) * RadToDeg > 90;
}

struct MovedSide {
    Vector3 start, direction;
};

// The side from (0,0,0) to (4,0,0) with n = (0,0,1) and d = 1 starts at (0,-1,0) and keeps its
// direction (1,0,0).
MovedSide Moved(const Vector3& from, const Vector3& to, const Vector3& n, Extended d) {
    const Vector3 direction = Unit(to - from);
    return {from + d * Cross(direction, n), direction};
}

// Where the sides meet, or the later side's start when they are parallel.
Vector3 Corner(const MovedSide& before, const MovedSide& after) {
    Extended s = 0, t = 0;
    Vector3 x;
    int32_t flag = 1;
    LineLineIntersectionDir(before.start, before.direction, after.start, after.direction, s, t, x, flag);
    return flag == 0 ? x : after.start;
}

// Dropping repeated neighbours gives Moved a direction for the sides along the chain. Only
// neighbours are compared, so a chain that comes back to its start keeps both copies.
std::vector<Vector3> DistinctPositions(ListEnds<const PointNode> chain) {
    std::vector<Vector3> points;
    for (const PointNode* p : chain)
        if (points.empty() || PointDistance(points.back(), p->position) >= Epsilon) points.push_back(p->position);
    return points;
}

}  // namespace

std::vector<Vector3> OffsetConicCurve(ListEnds<PointNode> chain, const Plane& plane, Extended d, bool closed) {
    std::vector<Vector3> points;
    if (!RecognizeCurveAsConic(chain).recognised) return points;
    const Vector3 n = Unit(plane.normal);
    Vector3 previousVertex, previousOffset;
    bool havePrevious = false;
    for (PointNode* v : chain) {
        Vector3 t;
        // The head gets no circle tangent, because there is no earlier offset yet to settle its
        // side.
        const TangentSource source = TangentAt(v, closed, chain, v != chain.head, t);
        if (source == TangentSource::None) continue;
        Vector3 w = Cross(Unit(t), n);
        if (source == TangentSource::Circle && havePrevious) {
            // This is d times the dot product of the new and previous w, so its sign must match
            // that of d. With d = -2 and an unchanged w it is -2 and w stays; with w reversed it
            // is 2 and w is turned back.
            const Extended side = VecDot(w, previousOffset - previousVertex);
            if ((d > 0 && side < 0) || (d < 0 && side > 0)) w = -w;
        }
        previousVertex = v->position;
        previousOffset = v->position + d * w;
        havePrevious = true;
        points.push_back(previousOffset);
    }
    if (HasCloseNeighbours(points, closed)) points.clear();
    return points;
}

std::vector<Vector3> EvolventOfConicCurve(const Vector3& s, ListEnds<PointNode> chain, const Plane&, bool closed) {
    std::vector<Vector3> points;
    if (!RecognizeCurveAsConic(chain).recognised) return points;
    const ListEnds<const PointNode> walk(chain.head, chain.tail);
    // Positions count from 1, so a start of 0 means that s has not been met yet.
    long start = 0, index = 0;
    Extended length = 0;
    for (PointNode* v : chain) {
        ++index;
        if (start == 0) {
            if (PointsEqual(v->position, s)) {
                start = index;
                points.push_back(v->position);
            }
            continue;
        }
        Vector3 t;
        if (TangentAt(v, closed, chain, true, t) == TangentSource::None) continue;
        // There is a predecessor in the chain, since s itself was passed before this point.
        const PointNode* before = Predecessor(v, chain);
        t = Unit(AlongTravel(t, v->position - before->position));
        // Measured from s anew at each vertex, so a vertex skipped for want of a tangent does not
        // shorten the later lengths.
        length = ChainArcLength(start, index, walk) * UnrollAllowance;
        points.push_back(v->position - length * t);
    }
    if (start == 0) return points;
    // With s at the tail, index equals start and nothing has been unrolled, so the closing side
    // adds no point.
    if (closed && index > start && Length(chain) > 2) {
        Vector3 t;
        if (TangentAt(chain.head, closed, chain, true, t) != TangentSource::None) {
            t = Unit(AlongTravel(t, chain.head->position - chain.tail->position));
            length += PointDistance(chain.head->position, chain.tail->position) * UnrollAllowance;
            points.push_back(chain.head->position - length * t);
        }
    }
    ThinOut(points);
    return points;
}

std::vector<Vector3> OffsetSplineCurve(const Plane& plane, const matrix& xs, const matrix& ys, const matrix& zs,
                                       Extended d, int32_t count, int32_t planeCode) {
    std::vector<Vector3> points;
    const SplineSamples s = SampleSpline(xs, ys, zs, count, planeCode);
    if (!s.ok || VecLength(s.derivative(0)) < Epsilon) return points;
    const Vector3 n = Unit(plane.normal);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        const Vector3 derivative = s.derivative(i);
        if (VecLength(derivative) < Epsilon) return {};
        // A reversal keeps the points found so far, while a vanishing derivative discards them
        // all.
        if (i > 0 && TurnsOver90Degrees(s.derivative(i - 1), derivative)) break;
        // The cross product is taken the other way round than in ParallelPolygon: with n along +z
        // and travel along +x, a positive d moves to +y here and to -y there.
        points.push_back(s.point(i) + d * Cross(n, Unit(derivative)));
    }
    return points;
}

std::vector<Vector3> EvolventOfSplineCurve(const Vector3& start, const matrix& xs, const matrix& ys,
                                           const matrix& zs, int32_t count, int32_t planeCode) {
    std::vector<Vector3> points;
    const SplineSamples s = SampleSpline(xs, ys, zs, count, planeCode);
    if (!s.ok) return points;
    long first = -1;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        if (first < 0) {
            if (PointsEqual(s.point(i), start)) {
                first = static_cast<long>(i);
                points.push_back(s.point(i));
            }
            continue;
        }
        const Vector3 derivative = s.derivative(i);
        if (VecLength(derivative) < Epsilon || TurnsOver90Degrees(s.derivative(i - 1), derivative)) break;
        // The length is measured on the input arrays but the point comes from the samples, so
        // sample i has to stand for input point i.
        const Extended length = ArraysArcLength(first, static_cast<long>(i), xs, ys, zs) * UnrollAllowance;
        points.push_back(s.point(i) - length * Unit(derivative));
    }
    return points;
}

// The open chain (0,0), (4,0), (4,3) with n along +z and d = 1 gives (0,-1), (5,-1), (5,3): the
// moved start, the crossing of the moved sides, and the last side cut level with the last vertex.
std::vector<Vector3> ParallelPolygon(ListEnds<const PointNode> chain, const Plane& plane, Extended d, bool closed) {
    const std::vector<Vector3> v = DistinctPositions(chain);
    std::vector<Vector3> points;
    if (v.size() < 2) return points;
    const Vector3 n = Unit(plane.normal);
    MovedSide last = Moved(v[0], v[1], n, d);
    const MovedSide first = last;
    points.push_back(first.start);
    for (size_t k = 1; k + 1 < v.size(); ++k) {
        const MovedSide side = Moved(v[k], v[k + 1], n, d);
        const Vector3 corner = Corner(last, side);
        // A corner this near the previous one is left out, but last still advances, so the next
        // corner comes from the sides that really meet there.
        if (PointDistance(corner, points.back()) >= CornerMergeDistance) points.push_back(corner);
        last = side;
    }
    Plane end;
    PlaneFromPointNormal(v.back(), last.direction, end);
    Extended t = 0;
    Vector3 x = last.start;
    int32_t parallel = 1;
    LinePlaneIntersection(last.start, last.direction, end, t, x, parallel);
    points.push_back(x);
    // The closing side replaces both open ends by true corners. Closing the chain of (0,0), (4,0),
    // (4,3) with d = 1 turns the end (5,3) into (5,5) and the start (0,-1) into (-3,-1). Two
    // vertices are left open, as their closing side would only run back along the first.
    if (closed && v.size() > 2) {
        const MovedSide closing = Moved(v.back(), v.front(), n, d);
        points.back() = Corner(last, closing);
        points.front() = Corner(closing, first);
    }
    return points;
}

}  // namespace kiv
