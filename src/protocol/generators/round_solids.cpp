/*
 * Builds the point, edge and face tables of unit spheres, domes (hemisphere or paraboloid) and
 * tori, whole or cut to an angle. Each Make function checks its numbers first and only then resets
 * the shape and fills in points, edges and faces. Edges name points, and faces name edges, by
 * position counted from 1, so the order in which one function appends entries fixes the index
 * arithmetic of the next. A negative start point marks an auxiliary edge. The torus checks also
 * work on the bare values, without building anything.
 */
#include "protocol/generators/round_solids.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "protocol/object_sizes.h"

namespace kiv {
namespace {

struct SnappedAngle {
    Extended c, s;
};

// Rounding leaves cosl(Pi / 2) slightly off zero; snapping keeps points that belong on an axis or
// coordinate plane exactly there.
SnappedAngle Trig(Extended radians) {
    SnappedAngle a{cosl(radians), sinl(radians)};
    SnapToZeroOrUnit(a.c);
    SnapToZeroOrUnit(a.s);
    return a;
}

// The result is false in every case, so a caller can set the message and fail in one return
// statement.
bool Refuse(int message) {
    model().ErrorText = MessageText(message);
    return false;
}

// Discards whatever the shape held, so it has to run before the first point is added.
void StartSolid(BuiltinShape& shape, const char* attribute, Vector3 reference, std::string colour) {
    shape = BuiltinShape();
    shape.attributeText = attribute;
    shape.referencePoint = reference;
    shape.faceColour = std::move(colour);
}

void AddFace(BuiltinShape& shape, std::vector<int> edges) {
    shape.faces.push_back({std::string(), std::move(edges)});
}

void AddRangeFace(BuiltinShape& shape, int firstEdge, int count) {
    std::vector<int> edges;
    for (int j = 0; j < count; ++j) edges.push_back(firstEdge + j);
    AddFace(shape, std::move(edges));
}

// A division of 40 and more makes the seams auxiliary, so that the surface looks smooth.
int SeamSign(int division) { return division >= 40 ? -1 : 1; }

// --- sphere ---

void AddSpherePoints(BuiltinShape& shape, int n, int m) {
    const int L = n - 2;
    // Points run down one meridian after another, poles left out: with n = 5 each has L = 3 points
    // at 45, 90 and 135 degrees from the top, and point 4 starts the second meridian.
    for (int i = 1; i <= L * m; ++i) {
        const int k = (i - 1) / L + 1;
        const int r = i - L * (k - 1);
        const SnappedAngle theta = Trig(r * Pi / (n - 1));
        const SnappedAngle phi = Trig(2 * (k - 1) * Pi / m);
        shape.points.push_back({theta.s * phi.c, theta.s * phi.s, theta.c});
    }
    shape.points.push_back({0, 0, 1});
    shape.points.push_back({0, 0, -1});
}

void AddSphereEdges(BuiltinShape& shape, int n, int m) {
    const int L = n - 2, K = n - 3;
    const int sign = SeamSign(m);
    for (int i = 1; i <= K * m; ++i) {
        // Skips the step from the last point of one meridian to the first of the next: with K = 2,
        // edges 1, 2, 3 start at points 1, 2, 4. K is at least 1 because n is at least 4.
        const int a = i + (i - 1) / K;
        shape.edges.push_back({a * sign, a + 1});
    }
    // Ring edges follow, ring by ring, the last of each returning to point t on the first
    // meridian.
    for (int t = 1; t <= L; ++t)
        for (int u = 1; u <= m; ++u) {
            const int a = (u - 1) * L + t;
            shape.edges.push_back({a * sign, u < m ? a + L : t});
        }
    for (int k = 1; k <= m; ++k) shape.edges.push_back({((k - 1) * L + 1) * sign, L * m + 1});
    for (int k = 1; k <= m; ++k) shape.edges.push_back({((k - 1) * L + L) * sign, L * m + 2});
}

void AddSphereFaces(BuiltinShape& shape, int n, int m) {
    const int L = n - 2, K = n - 3;
    const int E1 = K * m, E2 = E1 + L * m, E3 = E2 + m;
    for (int i = 1; i <= E1; ++i) {
        // Quadrilaterals go round ring by ring, although meridian edges are numbered down each
        // meridian. For n = 5, m = 4, face 4 has t = 1, u = 4 and takes edges 7, 1, 12 and 16,
        // wrapping to the first meridian.
        const int t = (i - 1) / m + 1;
        const int u = i - (t - 1) * m;
        AddFace(shape, {(u - 1) * K + t, u < m ? u * K + t : t, E1 + (t - 1) * m + u, E1 + t * m + u});
    }
    for (int v = 1; v <= m; ++v) AddFace(shape, {E1 + v, E2 + v, v < m ? E2 + v + 1 : E2 + 1});
    // The middle term is the lowest ring's edge, E1 + (L - 1) * m + v written out.
    for (int v = 1; v <= m; ++v)
        AddFace(shape, {E3 + v, (n - 4) * m + L * m + v, v < m ? E3 + v + 1 : E3 + 1});
}

// --- hemisphere and paraboloid ---

void AddDomePoints(BuiltinShape& shape, int n, bool paraboloid) {
    const int P = n * n / 4;
    const Extended step = 2 * Pi / n;
    for (int i = 1; i <= P; ++i) {
        // Both divisions are on integers: for n = 8, point 10 gives row 1 and column 1, so 45
        // degrees of latitude and longitude. Row 0 is the rim.
        const SnappedAngle latitude = Trig(((i - 1) / n) * step);
        const SnappedAngle longitude = Trig(((i - 1) % n) * step);
        // With radius cos(latitude), the squared sine gives z = 1 - radius², a paraboloid through
        // the same rim and apex as the hemisphere.
        const Extended z = paraboloid ? latitude.s * latitude.s : latitude.s;
        shape.points.push_back({latitude.c * longitude.c, latitude.c * longitude.s, z});
    }
    shape.points.push_back({0, 0, 1});
}

void AddDomeEdges(BuiltinShape& shape, int n) {
    const int q = n / 4, P = n * n / 4;
    const int sign = SeamSign(n);
    for (int c = 1; c <= q; ++c)
        for (int s = 1; s <= n; ++s) {
            const int a = (c - 1) * n + s;
            // The rim, c = 1, keeps a positive start and stays visible at any division.
            shape.edges.push_back({c > 1 ? a * sign : a, s < n ? a + 1 : (c - 1) * n + 1});
        }
    // Edge 1 is turned round in place, so its number in the faces still holds.
    shape.edges[0] = {2, 1};
    for (int t = 1; t <= n; ++t)
        for (int c = 1; c <= q; ++c) {
            const int a = (c - 1) * n + t;
            shape.edges.push_back({a * sign, c < q ? c * n + t : P + 1});
        }
}

// Faces are numbered up each of the n columns, q to a column, with the triangle at the apex last.
// Face 1 lists its boundary in walking order: for n = 8, edges 19, 9, 17, 1 pass points 2, 10, 9,
// 1.
std::vector<int> DomeFaceEdges(int i, int n) {
    const int q = n / 4, P = n * n / 4;
    const int c = i % q == 0 ? q : i % q;
    const int t = (i - c) / q + 1;
    if (i == 1) return {P + q + 1, n + 1, P + 1, 1};
    if (i <= P - q) {
        if (c < q) return {(c - 1) * n + t, c * n + t, P + (t - 1) * q + c, P + t * q + c};
        return {(q - 1) * n + t, P + t * q, P + t * q + q};
    }
    // The last column closes against the first meridian, whose edges are P + 1 to P + q.
    if (c < q) return {c * n, (c + 1) * n, n * n / 2 - q + c, P + c};
    return {P, n * n / 2, P + q};
}

// --- torus ---

Vector3 TorusReferencePoint(Extended R, Extended W, int n) {
    if (W >= 360) return {0, 0, 0};
    if (n == 1) {
        const SnappedAngle w = Trig(W * DegToRad);
        return {R / 2 * (1 + w.c), R / 2 * w.s, 0};
    }
    // The point lies on the centre line's middle circle for even n, and halfway between the two
    // middle circle centres for odd n: n = 3 averages those at W / 3 and 2W / 3.
    const int h = n / 2;
    const SnappedAngle a = Trig(h * W / n * DegToRad);
    if (n % 2 == 0) return {R * a.c, R * a.s, 0};
    const SnappedAngle b = Trig((h + 1) * W / n * DegToRad);
    return {R / 2 * (a.c + b.c), R / 2 * (a.s + b.s), 0};
}

void AddTorusPoints(BuiltinShape& shape, Extended r, Extended R, Extended W, int m, int n, int circles) {
    for (int i = 1; i <= circles * m; ++i) {
        const int k = (i - 1) / m + 1;
        const int q = i - (k - 1) * m;
        const SnappedAngle alpha = Trig((q - 1) * 2 * Pi / m);
        const SnappedAngle beta = Trig((k - 1) * W / n * DegToRad);
        const Extended rho = r * alpha.c + R;
        shape.points.push_back({rho * beta.c, rho * beta.s, r * alpha.s});
    }
}

void AddClosedTorusTables(BuiltinShape& shape, int m, int n) {
    const int sign = SeamSign(m);
    for (int i = 1; i <= n * m; ++i) {
        const int k = (i - 1) / m + 1;
        shape.edges.push_back({i * sign, i % m == 0 ? (k - 1) * m + 1 : i + 1});
    }
    for (int s = 1; s <= n * m; ++s) {
        const int k = (s - 1) / m + 1;
        // The last circle joins back to the first, so no circle is stored twice.
        shape.edges.push_back({s * sign, k < n ? s + m : s - (k - 1) * m});
    }
    for (int i = 1; i <= n * m; ++i) {
        const int k = (i - 1) / m + 1;
        const int q = i - (k - 1) * m;
        const int ring = n * m + (k - 1) * m;
        AddFace(shape, {ring + q, q < m ? ring + q + 1 : ring + 1, (k - 1) * m + q, k < n ? (k - 1) * m + q + m : q});
    }
}

// The two end circles of a torus piece stay visible.
void AddOpenTorusTables(BuiltinShape& shape, int m, int n) {
    const int sign = SeamSign(m);
    const int circlePoints = (n + 1) * m;
    for (int i = 1; i <= circlePoints; ++i) {
        const int k = (i - 1) / m + 1;
        const int start = (k > 1 && k < n + 1) ? i * sign : i;
        shape.edges.push_back({start, i % m == 0 ? (k - 1) * m + 1 : i + 1});
    }
    // Index m * n is edge m * n + 1, the first of the last end circle; both its points stay the
    // same.
    shape.edges[m * n] = {m * n + 2, m * n + 1};
    for (int a = 1; a <= n * m; ++a) shape.edges.push_back({a * sign, a + m});
    // At the end of a circle the neighbour wraps: with m = 8, i = 8 the offset is 8 + 1 - 8 = 1.
    for (int i = 1; i <= n * m; ++i)
        AddFace(shape, {circlePoints + i, circlePoints + i + 1 - (i % m == 0 ? m : 0), i, i + m});
    AddRangeFace(shape, 1, m);
    AddRangeFace(shape, n * m + 1, m);
}

// A value that is not a number equals nothing, so it fails here too.
bool IsWhole(Extended v, int64_t rounded) { return v == static_cast<Extended>(rounded); }

}  // namespace

bool MakeSphere(const GeneratorInput& input, BuiltinShape& shape) {
    const int n = input.n, m = input.m;
    if (n < 4 || m < 3) return Refuse(113);
    if (!CountsFitOrRefuse(SphereCounts(n, m))) return false;
    StartSolid(shape, AttributeConvex, {0, 0, 0}, "schwarz");
    AddSpherePoints(shape, n, m);
    AddSphereEdges(shape, n, m);
    AddSphereFaces(shape, n, m);
    return true;
}

bool MakeDome(const GeneratorInput& input, BuiltinShape& shape) {
    const int n = input.n;
    if (n < 8 || n % 4 != 0) return Refuse(113);
    // A final '1' in the keyword asks for the base face, which turns the open dome into a convex
    // solid.
    const bool closed = !input.keyword.empty() && input.keyword.back() == '1';
    if (!CountsFitOrRefuse(DomeCounts(n, closed))) return false;
    const bool paraboloid = input.keyword.rfind("HKUG", 0) != 0;
    StartSolid(shape, closed ? AttributeConvex : AttributeOpen, {0, 0, 0.5L}, DefaultFaceColour());
    AddDomePoints(shape, n, paraboloid);
    AddDomeEdges(shape, n);
    const int P = n * n / 4;
    for (int i = 1; i <= P; ++i) AddFace(shape, DomeFaceEdges(i, n));
    if (closed) AddRangeFace(shape, 1, n);
    return true;
}

bool MakeTorus(const GeneratorInput& input, BuiltinShape& shape) {
    const Extended r = input.defValues[0], R = input.defValues[2], W = input.defValues[3];
    const int m = input.m, n = input.n;
    // The size fault goes through CountsFitOrRefuse with the limit that TorusValuesFault used;
    // other faults are plain message numbers.
    if (const int fault = TorusValuesFault(r, m, R, W, n))
        return fault == TooLargeMessage ? CountsFitOrRefuse(TorusCounts(m, n, W >= 360), MaxSurfaceRecords) : Refuse(fault);
    const bool closed = W >= 360;
    StartSolid(shape, n == 1 ? AttributeConvex : AttributeClosed, TorusReferencePoint(R, W, n), "schwarz");
    AddTorusPoints(shape, r, R, W, m, n, closed ? n : n + 1);
    if (closed)
        AddClosedTorusTables(shape, m, n);
    else
        AddOpenTorusTables(shape, m, n);
    return true;
}

// The second number of a fault is the position of the offending value in the order r, m, R, W, n,
// counted from 0. Tests run in that order and the first failure wins.
TorusFault TorusRangeFault(Extended r, Extended mValue, Extended R, Extended W, Extended nValue) {
    // Written so that a value that is not a number is refused too.
    if (!(r >= Epsilon)) return {112, 0};
    // Compares the radii early only if R is itself usable: r = 2, R = 1 gives {52, 0}, while r =
    // 2, R = 0 passes on and, with a valid m, ends as {112, 2}.
    if (R > Epsilon && R - r <= Epsilon) return {52, 0};
    const int64_t m = RoundHalfEven(mValue);
    if (!IsWhole(mValue, m) || m % 4 != 0 || m < 8) return {113, 1};
    if (!(R >= Epsilon)) return {112, 2};
    if (r > Epsilon && R - r <= Epsilon) return {52, 2};
    if (!(W >= Epsilon) || W > 360) return {11, 3};
    const int64_t n = RoundHalfEven(nValue);
    if (!IsWhole(nValue, n) || n < 1) return {24, 4};
    return {};
}

int TorusValuesFault(Extended r, Extended mValue, Extended R, Extended W, Extended nValue) {
    // Range faults come first, so the later tests see whole, positive counts and W no greater than
    // 360.
    if (const TorusFault fault = TorusRangeFault(r, mValue, R, W, nValue); fault.message != 0) return fault.message;
    // A closed ring of one segment folds onto itself, and one of two lies flat.
    if (W >= 360 && RoundHalfEven(nValue) < 3) return 109;
    if (!CountsFit(TorusCounts(mValue, nValue, W >= 360), MaxSurfaceRecords)) return TooLargeMessage;
    return 0;
}

}  // namespace kiv
