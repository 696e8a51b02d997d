/*
 * Finds the points where tangents touch a conic fitted to a plane chain. Each search builds a
 * plane frame, fits the conic in that frame's coordinates, solves a quadratic there and hands the
 * touching points to a Collector, which lifts them back to space and fills the returned pair. The
 * frame must be complete before the fit, since the coefficients hold in that frame alone. Fewer
 * than five vertices, a degenerate frame or a failed fit leave the pair empty.
 */
#include "geometry/conic_tangents.h"

#include <cmath>

#include "core/conics.h"
#include "core/object_searches.h"
#include "core/point_lists.h"
#include "core/small_geometry.h"

namespace kiv {

namespace {

// False for a vector too short to give a direction.
bool UnitOf(const Vector3& v, Vector3& unit) {
    const Extended length = VecLength(v);
    if (length < ZeroEpsilon) return false;
    unit = (1 / length) * v;
    return true;
}

// A plane frame and the conic through five spread vertices of the chain in its coordinates.
struct ConicFrame {
    Vector3 origin, e1, e2;
    Conic conic;

    // Positions count from 1: with 12 vertices k is 2, and vertices 1, 3, 5, 7 and 9 fix the
    // conic.
    bool Fit(ListEnds<PointNode> chain) {
        const long k = Length(chain) / 5;
        if (k < 1) return false;
        Vector2 p[5];
        for (long s = 0; s < 5; ++s) PlaneCoordsOfPoint(origin, e1, e2, At(s * k + 1, chain)->position, p[s]);
        int32_t flag = 0;
        ConicThroughFivePoints(p[0], p[1], p[2], p[3], p[4], conic, flag);
        return flag == 1;
    }
};

// Adds the touching point at (u, v) while fewer than two are held.
struct Collector {
    const ConicFrame& frame;
    ListEnds<PointNode> chain;
    const Objektdaten* object;
    ConicTangentPair& pair;

    void Store(Extended u, Extended v, const Vector3* fixedDirection, const Vector3& from) {
        if (pair.count >= 2) return;
        ConicTangent& s = pair.solutions[pair.count++];
        PointFromPlaneCoords(frame.origin, frame.e1, frame.e2, u, v, s.point);
        s.vertex = FindPointNear(s.point, chain);
        // Snapping comes before the direction is taken, so that the direction leads to the point
        // actually returned.
        if (s.vertex) s.point = s.vertex->position;
        else if (object) s.edge = NearestEdgeToPoint(object, s.point);
        s.direction = fixedDirection ? *fixedDirection : s.point - from;
    }
};

}  // namespace

ConicTangentPair ConicTangentsFromPoint(const Vector3& p, ListEnds<PointNode> chain, const Plane& plane,
                                        const Objektdaten* object) {
    ConicTangentPair pair;
    ConicFrame f;
    f.origin = p;
    if (!chain.head || !UnitOf(chain.head->position - p, f.e1) || !UnitOf(Cross(plane.normal, f.e1), f.e2) ||
        !f.Fit(chain))
        return pair;
    Collector store{f, chain, object, pair};
    const Conic& k = f.conic;
    // Each line through P, y = m·x or x = m·y, touches where its quadratic has a double root.
    auto alongY = [&](Extended m) {
        const Extended h = k.a11 + 2 * k.a12 * m + k.a22 * m * m;
        if (fabsl(h) <= ZeroEpsilon) return;
        const Extended x = -(k.a13 + k.a23 * m) / h;
        store.Store(x, m * x, nullptr, p);
    };
    auto alongX = [&](Extended m) {
        const Extended h = k.a11 * m * m + 2 * k.a12 * m + k.a22;
        if (fabsl(h) <= ZeroEpsilon) return;
        const Extended y = -(k.a13 * m + k.a23) / h;
        store.Store(m * y, y, nullptr, p);
    };
    // The double root condition for y = m·x is t·m² + 2b·m + c = 0. For x² + y² − 4x + 3 = 0, t =
    // −3, b = 0 and c = 1, so d = 3, m = ±0.577 and both points have x = 1.5.
    const Extended b = k.a13 * k.a23 - k.a12 * k.a33;
    {
        const Extended t = k.a23 * k.a23 - k.a22 * k.a33, c = k.a13 * k.a13 - k.a11 * k.a33;
        const Extended d = b * b - t * c;
        // Only 2b·m = 0 is left, which gives the e1 axis; the other tangent is the e2 axis, which
        // has no finite m and is left to the second pass.
        if (fabsl(t) < ZeroEpsilon && fabsl(c) < ZeroEpsilon) {
            alongY(0);
        } else if (fabsl(t) < ZeroEpsilon) {
            if (b != 0) alongY(-c / (2 * b));
        } else if (d > Epsilon * Epsilon * Epsilon) {
            alongY((sqrtl(d) - b) / t);
            alongY((-b - sqrtl(d)) / t);
        } else if (d < 0) {
            // No real tangent passes through P, and the second pass would meet the same d.
            return pair;
        }
    }
    // With t and c exchanged the unknown is the reciprocal slope of x = m·y, which also covers the
    // e2 axis. Store ignores anything beyond two points.
    if (pair.count < 2) {
        const Extended t = k.a13 * k.a13 - k.a11 * k.a33, c = k.a23 * k.a23 - k.a22 * k.a33;
        const Extended d = b * b - t * c;
        if (fabsl(t) < ZeroEpsilon && fabsl(c) < ZeroEpsilon) {
            alongX(0);
        } else if (fabsl(t) < ZeroEpsilon) {
            if (b != 0) alongX(-c / (2 * b));
        } else if (d > Epsilon * Epsilon) {
            alongX((sqrtl(d) - b) / t);
            alongX((-b - sqrtl(d)) / t);
        }
    }
    return pair;
}

ConicTangentPair ConicTangentsParallelTo(const Vector3& p, const Vector3& q, ListEnds<PointNode> chain,
                                         const Plane& plane, const Objektdaten* object) {
    ConicTangentPair pair;
    ConicFrame f;
    const long k5 = Length(chain) / 5;
    if (k5 < 1 || !UnitOf(q - p, f.e1) || !UnitOf(Cross(plane.normal, f.e1), f.e2)) return pair;
    f.origin = Midpoint(chain.head->position, At(3 * k5 + 1, chain)->position);
    if (!f.Fit(chain)) return pair;
    const Conic& k = f.conic;
    // Tangents along e1 touch where the derivative across it vanishes: x = −(a12·y + a13)/a11.
    const Extended g = k.a12 * k.a12 - k.a11 * k.a22;
    // Putting that x into the conic leaves g·y² + 2e·y + l = 0. For x² + y² − 1 = 0, g = −1, e =
    // 0, l = 1 and o = 1, so y = ∓1 at x = 0.
    const Extended e = k.a12 * k.a13 - k.a11 * k.a23;
    const Extended l = k.a13 * k.a13 - k.a11 * k.a33;
    const Extended o = e * e - g * l;
    Extended roots[2];
    int count = 0;
    if (fabsl(g) < ZeroEpsilon && fabsl(e) < ZeroEpsilon) return pair;
    // A vanishing g is the parabola's case: the equation is linear and has one root. The test
    // before has already ruled out e = 0.
    if (fabsl(g) < ZeroEpsilon) {
        roots[count++] = -l / (2 * e);
    } else if (o <= -ZeroEpsilon) {
        return pair;
    } else if (fabsl(o) < ZeroEpsilon) {
        roots[count++] = -e / g;
    } else {
        roots[count++] = (sqrtl(o) - e) / g;
        roots[count++] = (-e - sqrtl(o)) / g;
    }
    // Here a line along e1 meets the conic in at most one point, so x cannot be solved for.
    if (fabsl(k.a11) <= ZeroEpsilon) return pair;
    Collector store{f, chain, object, pair};
    for (int i = 0; i < count; ++i) store.Store(-(k.a12 * roots[i] + k.a13) / k.a11, roots[i], &f.e1, p);
    return pair;
}

}  // namespace kiv
