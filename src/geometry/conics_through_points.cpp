/*
 * Turns points of a plane into conics, and conics into polygon vertices. The solvers bring their
 * points to extent 10 with StandardSize, apply absolute tolerances there and scale positions and
 * lengths back. Five points pass through a linear system and a rotation to principal axes into a
 * central or a parabolic branch. Four points give up to two axis directions by a circle
 * construction, and each direction then yields focus, parameter and vertex from two tangents.
 * Parallel chords must be reordered first, because the direction search tests one pair only.
 */
#include "geometry/conics_through_points.h"

#include <algorithm>
#include <cmath>

#include "core/circles.h"
#include "core/intersections.h"
#include "core/rotations.h"
#include "core/small_geometry.h"

namespace kiv {

namespace {

// Points brought to extent 10 about their centre, and back.
struct StandardSize {
    // The factor is standard units per model unit. Points spanning 200 get 0.05, so a length of 4
    // found in standard size goes back as 80; lengths are not shifted by the centre.
    Vector3 centre;
    Extended factor = 1;
    Vector3 in(const Vector3& p) const { return factor * (p - centre); }
    Vector3 out(const Vector3& p) const { return (1 / factor) * p + centre; }
    Extended outLength(Extended l) const { return l / factor; }
};

template <size_t N>
StandardSize StandardSizeOf(const std::array<Vector3, N>& points) {
    Vector3 low = points[0], high = points[0], sum;
    for (const Vector3& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        sum = sum + p;
    }
    const Extended extent = std::max({high.x - low.x, high.y - low.y, high.z - low.z});
    // Coinciding points have no extent and keep the factor 1, which avoids a division by zero.
    return {(1.0L / N) * sum, extent > 0 ? 10 / extent : 1};
}

template <size_t N>
std::array<Vector3, N> Scaled(const std::array<Vector3, N>& points, const StandardSize& size) {
    std::array<Vector3, N> scaled;
    for (size_t i = 0; i < N; ++i) scaled[i] = size.in(points[i]);
    return scaled;
}

Vector3 Foot(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 foot = a;
    Extended distance = 0;
    PointLineFoot(p, a, b, foot, distance);
    return foot;
}

bool Meet(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Vector3& x) {
    Extended s = 0, t = 0;
    // Starts as failure; only a 0 set by the call counts as a meeting point.
    int32_t flag = 1;
    LineLineIntersection(a, b, c, d, s, t, x, flag);
    return flag == 0;
}

Vector3 Mirrored(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 m = p;
    ReflectPointInLine(p, a, b, m);
    return m;
}

// The coefficients (a11, a12, a22, a13, a23) of the conic with a33 = 1
// through five plane points, by elimination with the largest pivot.
bool SolveConic(const std::array<Vector2, 5>& q, std::array<Extended, 5>& k) {
    // Fixing a33 = 1 excludes conics through the frame's origin. The caller puts the origin midway
    // between two of the points, where no proper conic can pass, since a line meets it at most
    // twice.
    Extended m[5][6];
    for (size_t i = 0; i < 5; ++i) {
        const Extended x = q[i].x, y = q[i].y;
        const Extended row[6] = {x * x, 2 * x * y, y * y, 2 * x, 2 * y, -1};
        std::copy(row, row + 6, m[i]);
    }
    for (size_t c = 0; c < 5; ++c) {
        size_t best = c;
        for (size_t r = c + 1; r < 5; ++r)
            if (fabsl(m[r][c]) > fabsl(m[best][c])) best = r;
        // The points do not fix a single conic of this form, for instance because two of them
        // coincide. The bound is absolute and relies on the standard size.
        if (fabsl(m[best][c]) < 1e-12L) return false;
        std::swap(m[c], m[best]);
        // Clearing the column above the pivot as well leaves a diagonal matrix, so each unknown is
        // a plain quotient at the end.
        for (size_t r = 0; r < 5; ++r) {
            if (r == c) continue;
            const Extended f = m[r][c] / m[c][c];
            for (size_t j = c; j < 6; ++j) m[r][j] -= f * m[c][j];
        }
    }
    for (size_t i = 0; i < 5; ++i) k[i] = m[i][5] / m[i][i];
    return true;
}

// The principal form A·x² + C·y² + 2D·x + 2E·y + 1 = 0 along axes e1, e2.
struct PrincipalConic {
    Extended A = 0, C = 0, D = 0, E = 0;
    Vector3 e1, e2;
};

// Turning the axes by phi cancels the mixed term: a11 = a22 = 0 with a12 = 0.5 gives phi = 45°, A
// = 0.5 and C = −0.5. The origin stays, so the constant remains 1.
PrincipalConic Principal(const std::array<Extended, 5>& k, const Vector3& e1, const Vector3& e2) {
    const Extended a11 = k[0], a12 = k[1], a22 = k[2], a13 = k[3], a23 = k[4];
    const Extended phi = atan2l(2 * a12, a11 - a22) / 2, c = cosl(phi), s = sinl(phi);
    return {a11 * c * c + 2 * a12 * s * c + a22 * s * s, a11 * s * s - 2 * a12 * s * c + a22 * c * c,
            c * a13 + s * a23, -s * a13 + c * a23, c * e1 + s * e2, -s * e1 + c * e2};
}

// Moving the origin to the centre leaves X²/alpha + Y²/beta = 1, so A and C must not vanish. A =
// −1/25, C = −1/9, D = E = 0 gives w = 1, alpha = 25 and beta = 9: an ellipse with a = 5 along e1
// and b = 3.
ConicOfPoints CentralConic(const PrincipalConic& k, const Vector3& o) {
    ConicOfPoints r;
    const Extended x0 = -k.D / k.A, y0 = -k.E / k.C;
    const Extended w = k.A * x0 * x0 + k.C * y0 * y0 + 2 * k.D * x0 + 2 * k.E * y0 + 1;
    const Extended alpha = -w / k.A, beta = -w / k.C;
    r.centre = o + x0 * k.e1 + y0 * k.e2;
    if (alpha * beta > 0) {
        r.kind = ConicKind::Ellipse;
        const bool alongE2 = alpha <= beta;
        r.a = sqrtl(alongE2 ? beta : alpha);
        r.b = sqrtl(alongE2 ? alpha : beta);
        r.axisPoint = r.centre + r.a * (alongE2 ? k.e2 : k.e1);
        if (fabsl(r.a - r.b) < Epsilon) r.kind = ConicKind::Circle;
        return r;
    }
    // The positive one of alpha and beta belongs to the real axis: alpha = −4 and beta = 9 give a
    // = 3 along e2 and b = 2.
    r.kind = ConicKind::Hyperbola;
    const bool alongE1 = alpha > 0;
    r.a = sqrtl(alongE1 ? alpha : beta);
    r.b = sqrtl(alongE1 ? -beta : -alpha);
    r.axisPoint = r.centre + r.a * (alongE1 ? k.e1 : k.e2);
    return r;
}

// Completing the square gives the vertex. For y² − 2x + 1 = 0, c = 1, d = −1 and e = 0, so the
// vertex lies at x = 0.5, y = 0 and p = 1.
ConicOfPoints ParabolicConic(const PrincipalConic& k, const Vector3& o) {
    ConicOfPoints r;
    const bool zeroA = fabsl(k.A) <= fabsl(k.C);
    // The vertex form with the vanishing term along one axis.
    const Extended c = zeroA ? k.C : k.A, d = zeroA ? k.D : k.E, e = zeroA ? k.E : k.D;
    // Without the square or the linear term there is no parabola, and the kind stays Error.
    if (fabsl(c) <= Epsilon || fabsl(d) <= Epsilon) return r;
    const Extended across = -e / c, along = (e * e / c - 1) / (2 * d);
    const Vector3 axis = zeroA ? k.e1 : k.e2, tangent = zeroA ? k.e2 : k.e1;
    r.kind = ConicKind::Parabola;
    r.centre = o + along * axis + across * tangent;
    r.p = fabsl(d / c);
    r.tangent = tangent;
    return r;
}

ConicOfPoints ScaledBack(ConicOfPoints r, const StandardSize& size) {
    r.centre = size.out(r.centre);
    r.axisPoint = size.out(r.axisPoint);
    r.a = size.outLength(r.a);
    r.b = size.outLength(r.b);
    r.p = size.outLength(r.p);
    return r;
}

Extended DistanceFromLine(const Vector3& p, const Vector3& a, const Vector3& b) {
    return VecLength(Cross(p - a, Unit(b - a)));
}

// The second point where the line from P2 along u meets the circle K.
bool SecondPointOnCircle(const Vector3& p2, const Vector3& u, const Vector3& g, Extended r, Vector3& x) {
    // The line lies in a plane through g, so the sphere about g cuts it where K does. P2 is on K,
    // hence one of the two points is P2 itself.
    Vector3 x1, x2;
    uint8_t found = 0;
    LineSphereIntersection(p2, p2 + u, g, r, x1, x2, found);
    if (!found) return false;
    x = PointsEqual(x1, p2) ? x2 : x1;
    return true;
}

// Parallels through P2 to opposite connections cut K in pairs: x1 and y for P1P2 and P3P4, x3 and
// z for P2P3 and P1P4. The chords x1y and x3z meet in s, and the tangents from s touch K in u1 and
// u2. The lines from P2 to these two points have the axis directions.
bool AxisDirections(const std::array<Vector3, 4>& p, Vector3& direction1, Vector3& direction2) {
    Plane plane;
    int32_t failed = 1;
    PlaneThroughPoints(p[0], p[1], p[2], plane, failed);
    if (failed) return false;
    const Vector3 n = plane.normal;
    // A parabola's diameters bisect parallel chords, so with P1P4 ∥ P2P3 the line through the
    // chords' midpoints gives the axis. Coinciding midpoints give no direction.
    if (VecLength(Cross(p[3] - p[0], p[2] - p[1])) < Epsilon) {
        direction1 = direction2 = Unit(Midpoint(p[0], p[3]) - Midpoint(p[1], p[2]));
        return VecLength(direction1) > 0;
    }
    const Extended r = PointDistance(p[1], p[0]) + PointDistance(p[1], p[2]);
    // The centre lies exactly r from P2, so K passes through P2, as SecondPointOnCircle expects.
    const Vector3 g = p[1] + r * Unit(Unit(p[0] - p[1]) + Unit(p[2] - p[1]));
    Vector3 x1, x3, y, z, s;
    if (!SecondPointOnCircle(p[1], p[0] - p[1], g, r, x1) || !SecondPointOnCircle(p[1], p[2] - p[1], g, r, x3)
        || !SecondPointOnCircle(p[1], p[3] - p[2], g, r, y) || !SecondPointOnCircle(p[1], p[3] - p[0], g, r, z))
        return false;
    Vector3 u1, u2;
    if (!Meet(x1, y, x3, z, s)) {
        // The chords are parallel, so s is infinitely far away and the touching points are the
        // ends of the diameter across them.
        const Vector3 l = Unit(Cross(y - x1, n));
        u1 = g + r * l;
        u2 = g - r * l;
    } else {
        const Extended distance = PointDistance(s, g);
        // From inside K there is no tangent, hence no parabola through the four points.
        if (distance < r) return false;
        // With r = 3 and distance 5 the cosine is 0.6: e lies 1.8 from g towards s, and the
        // touching points lie 2.4 to either side of it.
        const Extended beta = AngleFromCosine(1, r / distance);
        const Vector3 c = Unit(s - g), e = g + (cosl(beta) * r) * c, side = Unit(Cross(c, n));
        u1 = e + (sinl(beta) * r) * side;
        u2 = e - (sinl(beta) * r) * side;
    }
    direction1 = Unit(u2 - p[1]);
    direction2 = Unit(u1 - p[1]);
    return true;
}

// The focus from the tangents at P1 and P4 through T: a ray along the axis
// reflected in each tangent passes through it.
bool FocusAndDirectrix(const std::array<Vector3, 4>& p, const Vector3& t, const Vector3& along, Vector3& focus,
                       Extended& parameter, Vector3& foot) {
    // Only the lines through the images count, so neither the sign nor the length of the axis
    // vector matters.
    const Vector3 image1 = Mirrored(p[0] + along, p[0], t), image4 = Mirrored(p[3] + along, p[3], t);
    if (!Meet(p[0], image1, p[3], image4, focus)) return false;
    // The mirror image of the focus in a tangent lies on the directrix. Two distinct images fix
    // that line, and the distance of the focus from it is the parameter.
    const Vector3 d1 = Mirrored(focus, p[0], t), d4 = Mirrored(focus, p[3], t);
    if (PointDistance(d1, d4) < Epsilon) return false;
    foot = Foot(focus, d1, d4);
    parameter = PointDistance(focus, foot);
    return parameter > Epsilon;
}

bool ParabolaWithAxis(const std::array<Vector3, 4>& p, const Vector3& d, ParabolaOfPoints& result) {
    Vector3 s1, s2;
    // The tangents at P1 and P4 meet on the line through s1 and s2, which is why both points are
    // needed. A parallelogram has only one of them and fails here.
    if (!Meet(p[0], p[2], p[1], p[3], s1) || !Meet(p[0], p[1], p[2], p[3], s2)) return false;
    Vector3 foot;
    if (VecLength(Cross(Unit(s2 - s1), d)) < Epsilon) {
        // The line s1s2 is itself the diameter through the middle of P1P4, so no intersection can
        // be taken. The parabola halves the way from that middle to T: on y = x² with x = ±2 and
        // ±1, s1 and s2 lie at y = 2 and −2, the chord at 4 and T at −4.
        const Vector3 k = Midpoint(s1, s2) - Midpoint(p[0], p[3]), t = Midpoint(s1, s2) + k;
        if (!FocusAndDirectrix(p, t, k, result.focus, result.p, foot)) return false;
        result.vertex = result.focus + (result.p / 2) * Unit(k);
        return true;
    }
    Extended a = 0, b = 0;
    Vector3 t;
    int32_t flag = 1;
    // T also lies on the parallel to the axis through the middle of P1P4, so this intersection
    // finds it.
    LineLineIntersectionDir(Midpoint(p[0], p[3]), d, s1, s2 - s1, a, b, t, flag);
    if (flag != 0 || !FocusAndDirectrix(p, t, d, result.focus, result.p, foot)) return false;
    result.vertex = Midpoint(result.focus, foot);
    return true;
}

}  // namespace

std::string ConicKindText(ConicKind kind) {
    switch (kind) {
        case ConicKind::Circle: return "Kreis";
        case ConicKind::Ellipse: return "Ellipse";
        case ConicKind::Parabola: return "Parabel";
        case ConicKind::Hyperbola: return "Hyperbel";
        case ConicKind::Error: break;
    }
    return "error";
}

ConicOfPoints ClassifyConicOfPoints(const std::array<Vector3, 5>& points, const Vector3& n) {
    const StandardSize size = StandardSizeOf(points);
    const std::array<Vector3, 5> p = Scaled(points, size);
    const Vector3 o = Midpoint(p[0], p[4]), e1 = Unit(p[4] - p[0]), e2 = Unit(Cross(Unit(n), e1));
    // The distance from the plane is measured at extent 10, so the tolerance is relative to the
    // size of the figure.
    for (const Vector3& q : p)
        if (fabsl(VecDot(q - o, Unit(n))) > Epsilon) return {};
    std::array<Vector2, 5> q;
    for (size_t i = 0; i < 5; ++i) PlaneCoordsOfPoint(o, e1, e2, p[i], q[i]);
    std::array<Extended, 5> k{};
    if (VecLength(e2) == 0 || !SolveConic(q, k)) return {};
    const PrincipalConic principal = Principal(k, e1, e2);
    // The bound applies to coefficients scaled to a33 = 1 at extent 10, where a circle of radius 5
    // about the origin has A = C = −0.04. Anything flatter than Epsilon along one axis is treated
    // as a parabola.
    const bool central = fabsl(principal.A) > Epsilon && fabsl(principal.C) > Epsilon;
    return ScaledBack(central ? CentralConic(principal, o) : ParabolicConic(principal, o), size);
}

bool NoThreeCollinear(const std::vector<Vector3>& points) {
    std::array<Vector3, 5> some{};
    const size_t count = std::min<size_t>(points.size(), 5);
    std::copy_n(points.begin(), count, some.begin());
    // Padding with the first point changes the centre but not the extent, so the distances stay
    // the same. The loops stop at count and do not compare the copies; fewer than three points
    // give true.
    for (size_t i = count; i < 5; ++i) some[i] = some[0];
    const StandardSize size = StandardSizeOf(some);
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            for (size_t k = j + 1; k < count; ++k)
                if (DistanceFromLine(size.in(points[k]), size.in(points[i]), size.in(points[j])) < Epsilon)
                    return false;
    return true;
}

// The list must not be empty. Distances are compared with the last winner, not the last point: at
// 5, 5 + 0.6·Epsilon and 5 + 1.2·Epsilon the second is passed over and the third wins.
Vector3 FarthestPickedPoint(const std::vector<Vector3>& points, const Vector3& x) {
    Vector3 farthest = points.front();
    Extended distance = PointDistance(farthest, x);
    for (const Vector3& p : points)
        if (PointDistance(p, x) > distance + Epsilon) {
            farthest = p;
            distance = PointDistance(p, x);
        }
    return farthest;
}

void OrderForParallelChords(std::array<Vector3, 4>& p) {
    auto parallel = [](const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        return VecLength(Cross(Unit(b - a), Unit(d - c))) < Epsilon;
    };
    // The right-hand side is built completely before it is assigned, so p can be read while it is
    // reordered. Here the old P1P2 becomes P1P4 and the old P3P4 becomes P2P3.
    if (parallel(p[0], p[1], p[2], p[3])) p = {p[0], p[2], p[3], p[1]};
    else if (parallel(p[1], p[2], p[0], p[3])) p = {p[0], p[2], p[1], p[3]};
    else if (parallel(p[0], p[2], p[1], p[3])) p = {p[0], p[1], p[3], p[2]};
}

bool ParabolaAxisDirectionsThroughFourPoints(const std::array<Vector3, 4>& p, Vector3& direction1,
                                             Vector3& direction2) {
    // Uniform scaling leaves directions as they are, so nothing has to be scaled back.
    return AxisDirections(Scaled(p, StandardSizeOf(p)), direction1, direction2);
}

bool ParabolaWithAxisDirection(const std::array<Vector3, 4>& p, const Vector3& d, ParabolaOfPoints& result) {
    const StandardSize size = StandardSizeOf(p);
    ParabolaOfPoints scaled;
    // The axis is made a unit vector because its cross product is compared with Epsilon. The
    // result is written only on success.
    if (!ParabolaWithAxis(Scaled(p, size), Unit(d), scaled)) return false;
    result = {size.outLength(scaled.p), size.out(scaled.focus), size.out(scaled.vertex)};
    return true;
}

std::vector<ParabolaOfPoints> ParabolasThroughFourPoints(std::array<Vector3, 4> p) {
    std::vector<ParabolaOfPoints> parabolas;
    OrderForParallelChords(p);
    Vector3 d1, d2;
    if (!ParabolaAxisDirectionsThroughFourPoints(p, d1, d2)) return parabolas;
    // Parallel chords give the same direction twice, which would otherwise yield the same parabola
    // twice.
    const std::vector<Vector3> directions =
        PointsEqual(d1, d2) ? std::vector<Vector3>{d2} : std::vector<Vector3>{d2, d1};
    for (const Vector3& d : directions) {
        ParabolaOfPoints parabola;
        if (!ParabolaWithAxisDirection(p, d, parabola)) break;
        parabolas.push_back(parabola);
    }
    return parabolas;
}

std::vector<Vector3> CircleOrEllipseVertices(const Vector3& m, const Vector3& s, const Vector3& n, Extended a,
                                             Extended b) {
    Vector3 d = Unit(s - m);
    Extended along = b, across = a;
    if (fabsl(b - a) >= Epsilon && a > PointDistance(s, m)) {
        // Direction and semi-axis change together, so the ellipse stays the same for M → S in its
        // plane: b still lies along M → S. Only the start moves by a quarter turn, to the end of
        // a.
        d = Unit(Cross(d, n));
        std::swap(along, across);
    }
    const Vector3 e = Unit(Cross(d, n));
    const size_t count = a >= 3 || b >= 3 ? 80 : 40;
    std::vector<Vector3> vertices;
    // The full turn is left out, so the first vertex is not repeated at the end. With 40 vertices
    // the step is 9°.
    for (size_t i = 0; i < count; ++i) {
        const Extended theta = 2 * Pi * static_cast<Extended>(i) / static_cast<Extended>(count);
        vertices.push_back(m + (cosl(theta) * along) * d + (sinl(theta) * across) * e);
    }
    return vertices;
}

std::vector<Vector3> ParabolaArcVertices(const Vector3& v, const Vector3& f, const Vector3& n, Extended p,
                                         Extended w) {
    const Vector3 d = Unit(f - v), s = Unit(Cross(d, n));
    // The offset x runs from w/2 down to −w/2 in 80 equal steps. The 41st vertex, at x = 0, is V
    // itself, free of rounding. Only the direction is taken from F; the opening comes from p,
    // which must not be zero.
    const Extended step = w / 80;
    auto at = [&](Extended x) { return v + x * s + (x * x / (2 * p)) * d; };
    std::vector<Vector3> vertices;
    for (int i = 1; i <= 40; ++i) vertices.push_back(at(w / 2 - (i - 1) * step));
    vertices.push_back(v);
    for (int i = 42; i <= 81; ++i) vertices.push_back(at(-(i - 41) * step));
    return vertices;
}

std::vector<Vector3> HyperbolaBranchVertices(const Vector3& s, const Vector3& c, const Vector3& n, Extended w,
                                             Extended b, Extended a) {
    const Vector3 p = Unit(s - c), q = Unit(Cross(p, n));
    // At u0 the branch is w/2 away from its axis: w = 8 and b = 3 give sinh u0 = 4/3, and the
    // first vertex lies 5a/3 along p and 4 along q. Steps are equal in u, not in width. Here b
    // comes before a in the parameters, unlike in CircleOrEllipseVertices.
    const Extended u0 = InverseHyperbolicSine(w / (2 * b)), step = u0 / 40;
    auto at = [&](Extended u) { return c + (a * HyperbolicCosine(u)) * p + (b * HyperbolicSine(u)) * q; };
    std::vector<Vector3> vertices;
    for (int i = 1; i <= 40; ++i) vertices.push_back(at(u0 - (i - 1) * step));
    // S is taken as given, so it fits the other vertices only if a equals its distance from C.
    vertices.push_back(s);
    for (int i = 42; i <= 81; ++i) vertices.push_back(at(-(i - 41) * step));
    return vertices;
}

}  // namespace kiv
