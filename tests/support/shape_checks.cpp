/*
 * Checks a solid's point, edge and face tables by tracing each face's edges into a loop of points
 * and turning the loops to one common sense. Volume, centroid, containment and outward facing rest
 * on OutwardLoops, which needs valid point numbers, two uses of each edge and closed boundaries;
 * without them they give NaN or false. The planarity check traces the faces by itself, so it also
 * works on an open surface. The Expect functions join these measures into test expectations.
 */
#include "support/shape_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace kiv::test {

namespace {

// Stands for a measure that could not be taken. Comparisons such as greater, less or near fail on
// it, so a broken shape cannot pass a bound by accident.
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

// One closed walk round a face. The three lists are equally long, and the last step runs back to
// points[0].
struct Trace {
    std::vector<int> points;  // 1-based point numbers in boundary order
    std::vector<int> edges;   // 0-based edge indices, step k runs from points[k] to points[k + 1]
    std::vector<bool> forward;  // step k runs from the edge's start to its end
};

// Gives the point numbers of a 1-based edge. The start may be negative as a mark, so its sign is
// dropped. False for a number out of range or an edge that ends where it starts; the point numbers
// themselves are not checked here.
bool EdgeEnds(const BuiltinShape& shape, int number, int& a, int& b) {
    if (number < 1 || static_cast<size_t>(number) > shape.edges.size()) return false;
    a = std::abs(shape.edges[number - 1].start);
    b = shape.edges[number - 1].end;
    return a != b;
}

// Walks from the first edge's start, each time taking the first unused edge that touches the
// current point, whichever way it is stored. Edges 1-2, 3-2 and 3-1 give points 1, 2, 3 with
// forward true, false, true. Entries of zero or less are skipped. Two loops lying apart give
// nothing, since no unused edge touches the point where the first one closes.
std::optional<Trace> TraceFace(const BuiltinShape& shape, size_t face) {
    if (face >= shape.faces.size()) return std::nullopt;
    std::vector<int> boundary;
    for (int number : shape.faces[face].edges)
        if (number > 0) boundary.push_back(number);
    if (boundary.empty()) return std::nullopt;
    std::vector<bool> used(boundary.size(), false);
    Trace trace;
    int a = 0;
    int b = 0;
    if (!EdgeEnds(shape, boundary[0], a, b)) return std::nullopt;
    const int start = a;
    int current = start;
    for (size_t step = 0; step < boundary.size(); ++step) {
        bool found = false;
        for (size_t k = 0; k < boundary.size() && !found; ++k) {
            if (used[k] || !EdgeEnds(shape, boundary[k], a, b) || (a != current && b != current)) continue;
            used[k] = true;
            found = true;
            trace.points.push_back(current);
            trace.edges.push_back(boundary[k] - 1);
            trace.forward.push_back(a == current);
            current = a == current ? b : a;
        }
        if (!found) return std::nullopt;
    }
    if (current != start) return std::nullopt;
    return trace;
}

Extended Dot(const Vector3& u, const Vector3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

const Vector3& PointAt(const BuiltinShape& shape, int number) { return shape.points[number - 1]; }

// PointAt indexes without a check, so this must hold before a loop's points are looked up.
bool PointNumbersValid(const BuiltinShape& shape) {
    for (const BuiltinEdge& edge : shape.edges) {
        const int a = std::abs(edge.start);
        if (a < 1 || edge.end < 1 || static_cast<size_t>(a) > shape.points.size() ||
            static_cast<size_t>(edge.end) > shape.points.size())
            return false;
    }
    return true;
}

// Sums over the sides rather than crossing two of them, so concave loops and collinear corners do
// no harm. A unit square in the xy plane, counterclockwise from above, sums to z = 2, twice its
// area, before scaling to length 1. A loop without area keeps the zero vector.
Vector3 NewellNormal(const BuiltinShape& shape, const std::vector<int>& loop) {
    Vector3 n;
    for (size_t k = 0; k < loop.size(); ++k) {
        const Vector3& p = PointAt(shape, loop[k]);
        const Vector3& q = PointAt(shape, loop[(k + 1) % loop.size()]);
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    const Extended length = std::sqrt(Dot(n, n));
    if (length > 0) n = {n.x / length, n.y / length, n.z / length};
    return n;
}

// Cuts each loop into a fan of triangles from its first point and adds the signed tetrahedra they
// form with the origin. The sum is positive when the loops run counterclockwise seen from outside,
// and changes sign when they are reversed. Loops must not be empty.
Extended SignedVolume(const BuiltinShape& shape, const std::vector<std::vector<int>>& loops) {
    Extended volume = 0;
    for (const std::vector<int>& loop : loops) {
        const Vector3& p0 = PointAt(shape, loop[0]);
        for (size_t k = 1; k + 1 < loop.size(); ++k)
            volume += Dot(p0, Cross(PointAt(shape, loop[k]), PointAt(shape, loop[k + 1]))) / 6;
    }
    return volume;
}

// flip[f] so that the faces on either side of every edge run along it in
// opposite directions; false when that is impossible.
bool OrientAlike(const std::vector<Trace>& traces, const std::vector<std::vector<std::pair<int, bool>>>& uses,
                 std::vector<int>& flip) {
    // 0 is not yet reached, 1 keeps the traced sense, -1 reverses it. Each seed opens a new
    // connected part, whose first face keeps its sense arbitrarily.
    flip.assign(traces.size(), 0);
    for (size_t seed = 0; seed < traces.size(); ++seed) {
        if (flip[seed] != 0) continue;
        flip[seed] = 1;
        std::deque<size_t> queue{seed};
        while (!queue.empty()) {
            const size_t f = queue.front();
            queue.pop_front();
            for (size_t step = 0; step < traces[f].edges.size(); ++step) {
                // Whether face f, after its flip, runs the edge from start to end. If it does and
                // the neighbour was traced forward too, the neighbour is wanted at -1.
                const bool along = traces[f].forward[step] == (flip[f] == 1);
                for (const auto& [g, forward] : uses[traces[f].edges[step]]) {
                    if (static_cast<size_t>(g) == f) continue;
                    const int wanted = (forward == !along) ? 1 : -1;
                    if (flip[g] == 0) {
                        flip[g] = wanted;
                        queue.push_back(g);
                    } else if (flip[g] != wanted) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace

// Empty when the face does not exist, its edges do not close, or any edge of the shape has a bad
// point number.
std::vector<int> BoundaryLoop(const BuiltinShape& shape, size_t face) {
    if (!PointNumbersValid(shape)) return {};
    const std::optional<Trace> trace = TraceFace(shape, face);
    return trace ? trace->points : std::vector<int>{};
}

// Two uses by the same face count as two; numbers below 1 or past the last edge are ignored.
std::vector<int> EdgeUseCounts(const BuiltinShape& shape) {
    std::vector<int> counts(shape.edges.size(), 0);
    for (const BuiltinFace& face : shape.faces)
        for (int number : face.edges)
            if (number > 0 && static_cast<size_t>(number) <= counts.size()) ++counts[number - 1];
    return counts;
}

bool EveryEdgeUsedTwice(const BuiltinShape& shape) {
    const std::vector<int> counts = EdgeUseCounts(shape);
    return std::all_of(counts.begin(), counts.end(), [](int count) { return count == 2; });
}

// Points less edges plus faces: a cube gives 8 - 12 + 6 = 2, a square ring of square section 16 -
// 32 + 16 = 0.
int EulerCharacteristic(const BuiltinShape& shape) {
    return static_cast<int>(shape.points.size()) - static_cast<int>(shape.edges.size()) +
           static_cast<int>(shape.faces.size());
}

std::optional<std::vector<std::vector<int>>> OutwardLoops(const BuiltinShape& shape) {
    if (!PointNumbersValid(shape) || !EveryEdgeUsedTwice(shape)) return std::nullopt;
    std::vector<Trace> traces;
    std::vector<std::vector<std::pair<int, bool>>> uses(shape.edges.size());
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        std::optional<Trace> trace = TraceFace(shape, f);
        if (!trace) return std::nullopt;
        for (size_t step = 0; step < trace->edges.size(); ++step)
            uses[trace->edges[step]].emplace_back(static_cast<int>(f), trace->forward[step]);
        traces.push_back(std::move(*trace));
    }
    std::vector<int> flip;
    if (!OrientAlike(traces, uses, flip)) return std::nullopt;
    std::vector<std::vector<int>> loops;
    for (size_t f = 0; f < traces.size(); ++f) {
        std::vector<int> loop = traces[f].points;
        if (flip[f] == -1) std::reverse(loop.begin(), loop.end());
        loops.push_back(std::move(loop));
    }
    // The faces of a connected shape agree by now, but perhaps all inwards, as the seed's sense
    // was arbitrary. A negative volume shows this, and every loop is then reversed.
    if (SignedVolume(shape, loops) < 0)
        for (std::vector<int>& loop : loops) std::reverse(loop.begin(), loop.end());
    return loops;
}

Extended ShapeVolume(const BuiltinShape& shape) {
    const auto loops = OutwardLoops(shape);
    return loops ? SignedVolume(shape, *loops) : NaN;
}

// Weights the centroid of each tetrahedron by its signed volume. The fourth corner is the origin,
// which adds nothing to the sum, hence (a + b + c) / 4. NaN also for zero volume, which cannot be
// divided by.
Vector3 ShapeCentroid(const BuiltinShape& shape) {
    const auto loops = OutwardLoops(shape);
    if (!loops) return {NaN, NaN, NaN};
    Extended volume = 0;
    Vector3 moment;
    for (const std::vector<int>& loop : *loops) {
        const Vector3& a = PointAt(shape, loop[0]);
        for (size_t k = 1; k + 1 < loop.size(); ++k) {
            const Vector3& b = PointAt(shape, loop[k]);
            const Vector3& c = PointAt(shape, loop[k + 1]);
            const Extended v = Dot(a, Cross(b, c)) / 6;
            volume += v;
            moment.x += v * (a.x + b.x + c.x) / 4;
            moment.y += v * (a.y + b.y + c.y) / 4;
            moment.z += v * (a.z + b.z + c.z) / 4;
        }
    }
    if (volume == 0) return {NaN, NaN, NaN};
    return {moment.x / volume, moment.y / volume, moment.z / volume};
}

// The largest distance of a corner from the plane through its face's mean corner, square to the
// summed normal. A unit square with one corner raised by 0.04 gives about 0.01, as the plane tilts
// to share the error.
Extended LargestFaceNonPlanarity(const BuiltinShape& shape) {
    if (!PointNumbersValid(shape)) return NaN;
    Extended largest = 0;
    for (size_t f = 0; f < shape.faces.size(); ++f) {
        const std::vector<int> loop = BoundaryLoop(shape, f);
        if (loop.empty()) return NaN;
        const Vector3 n = NewellNormal(shape, loop);
        Vector3 centre;
        for (int number : loop) {
            const Vector3& p = PointAt(shape, number);
            centre = {centre.x + p.x / loop.size(), centre.y + p.y / loop.size(), centre.z + p.z / loop.size()};
        }
        for (int number : loop)
            largest = std::max(largest, std::fabs(Dot(n, PointAt(shape, number) - centre)));
    }
    return largest;
}

// The point must lie more than the margin behind each face's plane; with margin 0, a point on a
// face is not contained. The planes are unbounded, so the answer holds for convex shapes only.
bool ConvexContains(const BuiltinShape& shape, const Vector3& p, Extended margin) {
    const auto loops = OutwardLoops(shape);
    if (!loops) return false;
    for (const std::vector<int>& loop : *loops) {
        const Vector3 n = NewellNormal(shape, loop);
        if (Dot(n, p - PointAt(shape, loop[0])) >= -margin) return false;
    }
    return true;
}

// The callback gives, for each face's centre, a point the face must look away from, so a ring can
// answer with a different point for each face. Only the sign counts, so the normal stays unscaled;
// a face without area gives 0 and fails.
bool FacesPointOutwards(const BuiltinShape& shape, const std::function<Vector3(const Vector3&)>& inside) {
    const auto loops = OutwardLoops(shape);
    if (!loops) return false;
    const auto point = [&shape](int number) -> const Vector3& { return shape.points[std::abs(number) - 1]; };
    for (const auto& loop : *loops) {
        Vector3 normal, centre;
        for (size_t k = 0; k < loop.size(); ++k) {
            const Vector3& p = point(loop[k]);
            const Vector3& q = point(loop[(k + 1) % loop.size()]);
            normal.x += (p.y - q.y) * (p.z + q.z);
            normal.y += (p.z - q.z) * (p.x + q.x);
            normal.z += (p.x - q.x) * (p.y + q.y);
            centre.x += p.x / loop.size();
            centre.y += p.y / loop.size();
            centre.z += p.z / loop.size();
        }
        const Vector3 r = inside(centre);
        if (normal.x * (centre.x - r.x) + normal.y * (centre.y - r.y) + normal.z * (centre.z - r.z) <= 0) return false;
    }
    return true;
}

bool FacesPointAwayFromReference(const BuiltinShape& shape) {
    return FacesPointOutwards(shape, [&shape](const Vector3&) { return shape.referencePoint; });
}

int AuxiliaryEdgeCount(const BuiltinShape& shape) {
    return static_cast<int>(
        std::count_if(shape.edges.begin(), shape.edges.end(), [](const BuiltinEdge& e) { return e.start < 0; }));
}

// Area of a regular k-gon with corners at distance r: k triangles of r * r * sin(2 Pi / k) / 2
// each. For k = 4 and r = 1 this is 2.
Extended PolygonArea(int k, Extended r) { return k / 2.0L * r * r * sinl(2 * Pi / k); }

// The caller gives the Euler number, so a ring can be checked with 0. A shape whose loops cannot
// be oriented fails the volume line too, its volume being NaN.
void ExpectClosedSolid(const BuiltinShape& shape, int euler, const std::string& what) {
    EXPECT_TRUE(EveryEdgeUsedTwice(shape)) << what;
    EXPECT_EQ(EulerCharacteristic(shape), euler) << what;
    for (size_t f = 0; f < shape.faces.size(); ++f) EXPECT_FALSE(BoundaryLoop(shape, f).empty()) << what << f;
    EXPECT_GT(ShapeVolume(shape), 0) << what;
}

void ExpectClosedSolid(const BuiltinShape& shape, const std::string& what) { ExpectClosedSolid(shape, 2, what); }

namespace {

// The reference point must lie inside, as the last check measures each face's direction from it.
void ExpectConvexSurface(const BuiltinShape& shape) {
    EXPECT_EQ(shape.attributeText, AttributeConvex);
    EXPECT_TRUE(EveryEdgeUsedTwice(shape));
    EXPECT_EQ(EulerCharacteristic(shape), 2);
    EXPECT_LT(LargestFaceNonPlanarity(shape), 1e-12L);
    EXPECT_TRUE(ConvexContains(shape, shape.referencePoint));
    EXPECT_TRUE(FacesPointAwayFromReference(shape));
}

}  // namespace

void ExpectClosedConvexSolid(const BuiltinShape& shape) {
    ExpectConvexSurface(shape);
    EXPECT_GT(ShapeVolume(shape), 0);
}

void ExpectClosedConvexSolid(const BuiltinShape& shape, Extended volume, Extended tolerance) {
    ExpectConvexSurface(shape);
    EXPECT_NEAR(ShapeVolume(shape), volume, tolerance);
}

}  // namespace kiv::test
