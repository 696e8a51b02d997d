/*
 * Checks the solvers for small linear systems, the intersections of lines and planes, and the feet
 * of perpendiculars. Most tests begin with hand-computed cases and several go on to random input,
 * where the result is put back into the defining equations instead of being compared with stored
 * numbers. The routines report failure through a flag or return value and in many cases leave
 * their outputs alone, so outputs are preset to 7 and checked for still holding it. Tolerances are
 * part of what is tested: some inputs lie right at a threshold, others are very short lines that
 * must still count as lines.
 */
#include "core/intersections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/random_vectors.h"

namespace kiv {
namespace {

using test::Dot;
using test::ExpectNear;
using test::Norm;

using Random = test::RandomNumbers<20240611>;

// Marks outputs that must not be written; a check against it with tolerance 0 proves that a
// failing call left the vector alone.
const Vector3 Unset{7, 7, 7};

// ---------------------------------------------------------------- small systems

TEST(SmallSystems, SolveLinear2x2) {
    // Each row holds a1*x + b1*y = c1 and a2*x + b2*y = c2, then the expected flag and solution.
    // The first has determinant 2*(-1) - 1*1 = -3 and gives x = 2, y = -3.
    struct Case { Extended a1, b1, c1, a2, b2, c2; int32_t singular; Extended x, y; };
    const Case cases[] = {
        {2, 1, 1, 1, -1, 5, 0, 2, -3},                 // 2x + y = 1, x - y = 5
        {Epsilon, 0, 2 * Epsilon, 0, 1, 4, 0, 2, 4},   // |det| = Epsilon still solves
        {0.99e-5L, 0, 1, 0, 1, 4, 1, 7, 7},            // below Epsilon: singular, outputs kept
        {1, 1, 2, 2, 2, 4, 1, 7, 7},                   // dependent rows
        {1, 0, 0.9999995L, 0, 1, 4e-7L, 0, 1, 0},      // parameters snap to 1 and 0
    };
    for (const Case& c : cases) {
        Extended x = 7, y = 7;
        int32_t singular = -1;
        SolveLinear2x2(x, y, singular, c.a1, c.b1, c.c1, c.a2, c.b2, c.c2);
        EXPECT_EQ(singular, c.singular) << double(c.a1);
        // This tolerance is far tighter than the 5e-7 by which the last row misses 1, so that row
        // passes only if the solver really snaps the value.
        EXPECT_NEAR(double(x), double(c.x), 1e-15);
        EXPECT_NEAR(double(y), double(c.y), 1e-15);
    }
}

TEST(SmallSystems, SolveLinear3x2TakesFirstPairAboveEpsilon) {
    // Pair (1, 2) has |det| = Epsilon exactly and is skipped; pair (1, 3) solves, and equation 2, which
    // disagrees, is not tested.
    Extended x = 7, y = 7;
    int32_t singular = -1;
    // Solving pair (1, 2) would give y = 3, pair (1, 3) gives y = 2, so the result tells which
    // pair was used. The limit is exclusive here, while SolveLinear2x2 accepts a determinant equal
    // to Epsilon.
    SolveLinear3x2(x, y, singular, 1, 0, 1, 1, Epsilon, 1 + 3 * Epsilon, 0, 1, 2);
    EXPECT_EQ(singular, 0);
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(double(y), 2, 1e-15);

    // The last pair alone qualifies.
    SolveLinear3x2(x, y, singular, 1, 1, 3, 2, 2, 6, 1, -1, -1);
    EXPECT_EQ(singular, 0);
    EXPECT_NEAR(double(x), 1, 1e-15);
    EXPECT_NEAR(double(y), 2, 1e-15);

    x = y = 7;
    // All three left sides are multiples of (1, 2), so each pair has determinant 0 and x and y
    // keep their 7.
    SolveLinear3x2(x, y, singular, 1, 2, 3, 2, 4, 6, -1, -2, 0);
    EXPECT_EQ(singular, 1);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
}

// ---------------------------------------------------------------- lines and planes

TEST(LinesAndPlanes, LinePlaneIntersection) {
    Extended t = 7;
    Vector3 x = Unset;
    int32_t parallel = -1;
    // A plane is given as normal and d with normal * x = d. The start point gives 1 + 4 + 9 = 14
    // and the direction adds 6 per unit of t, so t = 1 leads to (2, 3, 4).
    LinePlaneIntersection({1, 2, 3}, {1, 1, 1}, {{1, 2, 3}, 20}, t, x, parallel);  // t = (20 - 14)/6
    EXPECT_EQ(parallel, 0);
    EXPECT_EQ(t, 1);
    ExpectNear(x, {2, 3, 4});

    t = 7;
    x = Unset;
    // The direction is perpendicular to the normal, 1 - 1 + 0 = 0, and the start point gives 18
    // instead of 20, so the line never meets the plane.
    LinePlaneIntersection({1, 2, 3}, {1, -1, 0}, {{1, 1, 5}, 20}, t, x, parallel);
    EXPECT_EQ(parallel, 1);
    EXPECT_EQ(t, 7);
    ExpectNear(x, Unset, 0);

    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = rnd.point(), dir = rnd.point(), n = rnd.point();
        const Plane e{n, rnd()};
        LinePlaneIntersection(p, dir, e, t, x, parallel);
        ASSERT_EQ(parallel, 0);
        // Two conditions fix the point: it satisfies the plane equation, and its offset from p has
        // no part across the line direction.
        EXPECT_NEAR(double(Dot(n, x) - e.d), 0, 1e-9);
        EXPECT_NEAR(double(Norm(Cross(x - p, dir))), 0, 1e-9);
    }
}

TEST(LinesAndPlanes, PlanePlaneIntersection) {
    Vector3 q = Unset, q2 = Unset, dir = Unset;
    int32_t parallel = -1;
    // The direction is the cross product of the normals in argument order, (0,0,1) x (1,0,0) =
    // (0,1,0); swapping the planes would reverse it. The second point lies two units along it from
    // the first.
    PlanePlaneIntersection({{0, 0, 1}, 0}, {{1, 0, 0}, 0}, q, q2, dir, parallel);
    EXPECT_EQ(parallel, 0);
    ExpectNear(dir, {0, 1, 0}, 0);
    ExpectNear(q, {0, 0, 0}, 0);
    ExpectNear(q2, {0, 2, 0}, 0);

    q = q2 = dir = Unset;
    // Opposite normals of different length count as parallel too.
    PlanePlaneIntersection({{0, 0, 1}, 0}, {{0, 0, -2}, 3}, q, q2, dir, parallel);
    EXPECT_EQ(parallel, 1);
    ExpectNear(q, Unset, 0);
    ExpectNear(dir, Unset, 0);

    // A direction just over ZeroEpsilon long whose components are all below it still yields a point.
    const Plane e1{{1, 0, 0}, 1}, e2{{1, 9e-7L, 9e-7L}, 1 + 9e-7L};
    // The cross product is (0, -9e-7, 9e-7), about 1.27e-6 long. Testing its components one by one
    // against ZeroEpsilon would find none to solve with, though the planes do meet in the line x =
    // 1, y + z = 1.
    PlanePlaneIntersection(e1, e2, q, q2, dir, parallel);
    EXPECT_EQ(parallel, 0);
    EXPECT_NEAR(double(Dot(e1.normal, q) - e1.d), 0, 1e-12);
    EXPECT_NEAR(double(Dot(e2.normal, q) - e2.d), 0, 1e-12);

    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Plane a{rnd.point(), rnd()}, b{rnd.point(), rnd()};
        PlanePlaneIntersection(a, b, q, q2, dir, parallel);
        ASSERT_EQ(parallel, 0);
        for (const Vector3& p : {q, q2}) {
            EXPECT_NEAR(double(Dot(a.normal, p) - a.d), 0, 1e-9);
            EXPECT_NEAR(double(Dot(b.normal, p) - b.d), 0, 1e-9);
        }
        EXPECT_NEAR(double(Norm(dir)), 1, 1e-15);
        EXPECT_NEAR(double(Norm(q2 - q)), 2, 1e-12);
    }
}

TEST(LinesAndPlanes, ThreePlanesIntersection) {
    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 x0 = rnd.point();
        Plane e[3];
        // Every plane is laid through x0, so x0 is the expected intersection whatever the normals
        // are.
        for (Plane& p : e) PlaneFromPointNormal(x0, rnd.point(), p);
        Vector3 x = Unset;
        int32_t flag = -1;
        ThreePlanesIntersection(e[0], e[1], e[2], x, flag);
        const Extended m[9] = {e[0].normal.x, e[0].normal.y, e[0].normal.z, e[1].normal.x, e[1].normal.y,
                               e[1].normal.z, e[2].normal.x, e[2].normal.y, e[2].normal.z};
        // A small determinant means nearly dependent normals, which magnify rounding errors beyond
        // the 1e-9 allowed below; such draws are left out.
        if (std::fabs(double(Matrix3Determinant(m))) < 1) continue;  // badly conditioned
        ASSERT_EQ(flag, 0);
        ExpectNear(x, x0, 1e-9);
    }
    Vector3 x = Unset;
    int32_t flag = -1;
    // The first two planes, z = 0 and z = 2, are parallel, so there is no line to cut with the
    // third.
    ThreePlanesIntersection({{0, 0, 1}, 0}, {{0, 0, 1}, 2}, {{1, 0, 0}, 0}, x, flag);
    EXPECT_EQ(flag, 1);
    ThreePlanesIntersection({{0, 0, 1}, 0}, {{1, 0, 0}, 0}, {{1, 0, 0}, 5}, x, flag);  // third parallel to line
    EXPECT_EQ(flag, 1);
    ExpectNear(x, Unset, 0);
}

TEST(LinesAndPlanes, Line2LineIntersection) {
    Extended s = 7, t = 7;
    Vector2 x{7, 7};
    int32_t parallel = -1;
    // Parameters are fractions of the way from the first to the second point of each line: s = 0.5
    // of (0,0)-(2,0) and t = 0.25 of (1,-1)-(1,3) both give (1, 0).
    Line2LineIntersection({0, 0}, {2, 0}, {1, -1}, {1, 3}, s, t, x, parallel);
    EXPECT_EQ(parallel, 0);
    EXPECT_EQ(s, 0.5L);
    EXPECT_EQ(t, 0.25L);
    EXPECT_EQ(x.x, 1);
    EXPECT_EQ(x.y, 0);

    s = t = 7;
    Line2LineParameters({0, 0}, {2, 0}, {1, -1}, {1, 3}, s, t, parallel);
    EXPECT_EQ(s, 0.5L);
    EXPECT_EQ(t, 0.25L);

    s = t = 7;
    Line2LineIntersection({0, 0}, {2, 1}, {0, 1}, {4, 3}, s, t, x, parallel);
    EXPECT_EQ(parallel, 1);
    EXPECT_EQ(s, 7);
    // The point was not reset before this call, so 1 is the value left from the first
    // intersection.
    EXPECT_EQ(x.x, 1);
}

TEST(LinesAndPlanes, LineLineIntersection) {
    Extended s = 7, t = 7;
    Vector3 x = Unset;
    int32_t flag = -1;
    LineLineIntersection({0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, 0, 2}, s, t, x, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(s, 0.5L);
    EXPECT_EQ(t, 0.5L);
    ExpectNear(x, {1, 1, 1});

    // Skew: the parameters and the point on AB are set all the same.
    LineLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 2, 1}, s, t, x, flag);
    // Flag 2 means skew, 1 parallel, 0 a true intersection. Seen along z the lines cross at s = 0,
    // t = -1, but there their heights are 0 and 1. A caller must therefore check the flag before
    // using the point.
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(t, -1);
    ExpectNear(x, {0, 0, 0}, 0);

    s = t = 7;
    x = Unset;
    LineLineIntersection({0, 0, 0}, {1, 1, 0}, {0, 1, 5}, {2, 3, 5}, s, t, x, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(s, 7);
    ExpectNear(x, Unset, 0);

    // The same two lines as in the first case, with the second and fourth arguments now directions
    // instead of points: (2,0,2) - (0,2,0) = (2,-2,2).
    LineLineIntersectionDir({0, 0, 0}, {2, 2, 2}, {0, 2, 0}, {2, -2, 2}, s, t, x, flag);
    EXPECT_EQ(flag, 0);
    ExpectNear(x, {1, 1, 1});
}

TEST(LinesAndPlanes, CollinearLineParameters) {
    // tC and tD give the places of C and D on AB, with A at 0 and B at 1. In the first row C = 1
    // and D = 5 on a line of length 2 yield 0.5 and 2.5; values outside 0 to 1 are valid.
    struct Case { Vector3 a, b, c, d; int32_t flag; Extended tC, tD; };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {5, 0, 0}, 0, 0.5L, 2.5L},
        {{1, 1, 1}, {3, 3, 3}, {0, 0, 0}, {-1, -1, -1}, 0, -0.5L, -1},
        {{0, 0, 0}, {5e-4L, 0, 0}, {2.5e-4L, 0, 0}, {1e-3L, 0, 0}, 0, 0.5L, 2},  // short lines are lines
        {{0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {3, 1, 0}, 1, 0.5L, 7},    // parallel apart: tC only
        {{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}, 1, 7, 7},       // not parallel
        {{1, 1, 1}, {1, 1, 1}, {1, 0, 0}, {2, 0, 0}, 1, 7, 7},       // A = B
    };
    for (const Case& c : cases) {
        // Preset for each row, because the flagged rows differ in what they write: tC is set if
        // the lines are parallel but apart, and neither value if they are not parallel or A = B.
        Extended tC = 7, tD = 7;
        int32_t flag = -1;
        CollinearLineParameters(c.a, c.b, c.c, c.d, tC, tD, flag);
        EXPECT_EQ(flag, c.flag) << double(c.d.x);
        EXPECT_NEAR(double(tC), double(c.tC), 1e-12);
        EXPECT_NEAR(double(tD), double(c.tD), 1e-12);
    }
}

TEST(LinesAndPlanes, CommonPerpendicular) {
    Vector3 f1 = Unset, f2 = Unset;
    int32_t flag = -1;
    CommonPerpendicular({0, 0, 0}, {1, 0, 0}, {3, -1, 1}, {3, 1, 1}, f1, f2, flag);
    EXPECT_EQ(flag, 0);
    ExpectNear(f1, {3, 0, 0});
    ExpectNear(f2, {3, 0, 1});

    // Parallel lines have no unique perpendicular, yet both feet are set: the first is A, the
    // second its foot on CD. That foot (0, 1, 0) lies outside the stretch from x = 5 to 7, so the
    // lines are taken as unbounded.
    CommonPerpendicular({0, 0, 0}, {1, 0, 0}, {5, 1, 0}, {7, 1, 0}, f1, f2, flag);
    EXPECT_EQ(flag, 1);
    ExpectNear(f1, {0, 0, 0}, 0);
    ExpectNear(f2, {0, 1, 0});

    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 a = rnd.point(), b = rnd.point(), c = rnd.point(), d = rnd.point();
        CommonPerpendicular(a, b, c, d, f1, f2, flag);
        ASSERT_EQ(flag, 0);
        const Vector3 p = b - a, q = d - c, w = f2 - f1;
        // The connection must be perpendicular to both lines, and each foot must lie on its own
        // line; together this determines both feet when the lines are not parallel.
        EXPECT_NEAR(double(Dot(w, p)), 0, 1e-9);
        EXPECT_NEAR(double(Dot(w, q)), 0, 1e-9);
        EXPECT_NEAR(double(Norm(Cross(f1 - a, p))), 0, 1e-9);
        EXPECT_NEAR(double(Norm(Cross(f2 - c, q))), 0, 1e-9);
    }
}

// ---------------------------------------------------------------- feet

TEST(Feet, PointLineFootAgainstProjection) {
    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Vector3 p = rnd.point(), a = rnd.point();
        // Lines from 0.5 mm to 20 units long.
        const Extended scale = i % 2 == 0 ? 1 : 5e-5L;
        const Vector3 dir{scale * rnd(), scale * rnd(), scale * rnd()};
        const Vector3 b{a.x + dir.x, a.y + dir.y, a.z + dir.z};
        // Independent reference: the projection of p - a on the line direction, as a fraction of
        // the line. The odd rounds use very short lines, which must not be mistaken for a single
        // point.
        const Extended k = Dot(p - a, dir) / Dot(dir, dir);
        const Vector3 expected{a.x + k * dir.x, a.y + k * dir.y, a.z + k * dir.z};
        Vector3 foot;
        Extended distance = -1;
        ASSERT_EQ(PointLineFoot(p, a, b, foot, distance), 0);
        ExpectNear(foot, expected, 1e-9);
        EXPECT_NEAR(double(distance), double(Norm(p - expected)), 1e-9);
        EXPECT_NEAR(double(PointLineDistance(p, a, b)), double(distance), 1e-12);
    }
}

TEST(Feet, PointLineFootWithoutLine) {
    Vector3 foot = Unset;
    Extended distance = 7;
    EXPECT_EQ(PointLineFoot({3, 4, 0}, {0, 0, 0}, {0, 0, 0}, foot, distance), 1);
    ExpectNear(foot, Unset, 0);
    EXPECT_EQ(distance, 7);
    // When both line points coincide, PointLineFoot returns 1 and writes nothing, whereas
    // PointLineDistance falls back to the distance from that point, here sqrt(9 + 16) = 5.
    EXPECT_EQ(PointLineDistance({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5);
}

TEST(Feet, Point2LineDistance) {
    Extended distance = -1;
    Vector2 foot{7, 7};
    EXPECT_EQ(Point2LineDistance({1, 2}, {0, 0}, {3, 0}, distance, foot), 0);
    EXPECT_EQ(distance, 2);
    EXPECT_EQ(foot.x, 1);
    EXPECT_EQ(foot.y, 0);

    Random rnd;
    for (int i = 0; i < 50; ++i) {
        const Extended scale = i % 2 == 0 ? 1 : 5e-5L;
        const Vector2 p{rnd(), rnd()}, b{rnd(), rnd()};
        const Vector2 c{b.x + scale * rnd(), b.y + scale * rnd()};
        const Vector2 v{c.x - b.x, c.y - b.y}, w{p.x - b.x, p.y - b.y};
        const Extended len = std::sqrt(v.x * v.x + v.y * v.y);
        ASSERT_EQ(Point2LineDistance(p, b, c, distance, foot), 0);
        // The cross product is the area of the parallelogram over the line piece; divided by its
        // length it gives the height, which is the distance.
        EXPECT_NEAR(double(distance), double(std::fabs(v.x * w.y - v.y * w.x) / len), 1e-9);
        const Extended k = (v.x * w.x + v.y * w.y) / (len * len);
        EXPECT_NEAR(double(foot.x), double(b.x + k * v.x), 1e-9);
        EXPECT_NEAR(double(foot.y), double(b.y + k * v.y), 1e-9);
    }

    distance = 7;
    foot = {7, 7};
    // Both line points are (1, 1), so no direction exists: the call returns 1 and leaves distance
    // and foot at 7.
    EXPECT_EQ(Point2LineDistance({1, 2}, {1, 1}, {1, 1}, distance, foot), 1);
    EXPECT_EQ(distance, 7);
    EXPECT_EQ(foot.x, 7);
}

}  // namespace
}  // namespace kiv
