// The conic through five points and the parabolas through four, against
// curves known in closed form, placed in turned, moved and tilted planes at
// sizes from 0.01 to 1000.

#include "geometry/conics_through_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kiv {
namespace {

// A plane frame: turned by 30° in a tilted plane, moved away from the origin,
// scaled.
struct Placement {
    Extended scale;
    bool tilted;
    // The tilted plane misses the coordinate origin, so a result measured from there instead of
    // from the curve shows up.
    Vector3 origin() const { return tilted ? Vector3{3, -2, 5} : Vector3{}; }
    // x must lie in the plane: (1, 0, 1) is square to the normal (-1, 1, 1). The turn by 30
    // degrees then keeps the curve's axes off x and y; in the flat plane u is (0.866, 0.5, 0).
    Vector3 u() const {
        const Vector3 x = tilted ? Unit(Vector3{1, 0, 1}) : Vector3{1, 0, 0}, y = Unit(Cross(normal(), x));
        return cosl(Pi / 6) * x + sinl(Pi / 6) * y;
    }
    Vector3 normal() const { return tilted ? Unit(Vector3{-1, 1, 1}) : Vector3{0, 0, 1}; }
    // Crossing in this order makes u, v and the normal a right-handed set, and v needs no Unit
    // because the other two are perpendicular unit vectors.
    Vector3 v() const { return Cross(normal(), u()); }
    // The scale applies to the offset and not to the origin. At scale 0.01 a tiny curve therefore
    // sits about 6 units away from zero, which makes cancellation in the coordinates part of the
    // test.
    Vector3 at(Extended x, Extended y) const { return origin() + scale * (x * u() + y * v()); }
    // Plane coordinates, in units of the unscaled curve.
    Vector2 of(const Vector3& p) const { return {VecDot(p - origin(), u()) / scale, VecDot(p - origin(), v()) / scale}; }
};

// Tilted placements cover four sizes from 0.01 to 1000; the flat one at scale 1 is the plain case
// to look at first when something fails.
const std::vector<Placement> Placements = {{1, false}, {0.01L, true}, {1, true}, {100, true}, {1000, true}};

struct FivePointCase {
    std::string name;
    ConicKind kind;
    std::vector<Vector2> points;
    Extended a, b;  // semi-axes; for the parabola a is p
};

// The height factor of the points off the axes: the ellipse 4 x 2 has y = 2√(1 - 1/4) = √3 at x =
// 2, and the hyperbola has y = 3√(4 - 1) = 3√3 at x = 4.
const Extended R3 = sqrtl(3);
const std::vector<FivePointCase> FivePointCases = {
    {"circle r 5", ConicKind::Circle, {{5, 0}, {3, 4}, {-4, 3}, {0, -5}, {-3, -4}}, 5, 5},
    {"ellipse 4 x 2", ConicKind::Ellipse, {{4, 0}, {0, 2}, {-4, 0}, {2, R3}, {-2, -R3}}, 4, 2},
    {"hyperbola 2, 3", ConicKind::Hyperbola, {{2, 0}, {-2, 0}, {4, 3 * R3}, {4, -3 * R3}, {-4, 3 * R3}}, 2, 3},
    {"parabola y = x²/4", ConicKind::Parabola, {{0, 0}, {2, 1}, {-2, 1}, {4, 4}, {-4, 4}}, 2, 0},
};

TEST(ConicThroughFivePoints, KindAxesAndFociAtEverySizeAndPlacement) {
    for (const FivePointCase& c : FivePointCases)
        for (const Placement& place : Placements) {
            SCOPED_TRACE(c.name + " at scale " + std::to_string(static_cast<double>(place.scale)));
            std::array<Vector3, 5> p;
            for (size_t i = 0; i < 5; ++i) p[i] = place.at(c.points[i].x, c.points[i].y);
            const ConicOfPoints k = ClassifyConicOfPoints(p, place.normal());
            ASSERT_EQ(ConicKindText(k.kind), ConicKindText(c.kind));
            const Extended tol = 1e-9L;
            // A parabola has no centre, so k.centre carries its vertex, and k.tangent the
            // direction of the tangent there. For y = x²/4, that is x² = 2py with p = 2, the
            // tangent runs along u; its sense is free, hence the absolute value.
            if (c.kind == ConicKind::Parabola) {
                EXPECT_NEAR(k.p / place.scale, c.a, tol);
                const Vector2 vertex = place.of(k.centre);
                EXPECT_NEAR(vertex.x, 0, tol);
                EXPECT_NEAR(vertex.y, 0, tol);
                EXPECT_NEAR(fabsl(VecDot(k.tangent, place.u())), 1, tol);
                continue;
            }
            EXPECT_NEAR(k.a / place.scale, c.a, tol);
            EXPECT_NEAR(k.b / place.scale, c.b, tol);
            // axisPoint is an end of the major or real axis, and either end is accepted. A circle
            // has no such axis, so its check stops after the centre.
            const Vector2 centre = place.of(k.centre), axis = place.of(k.axisPoint);
            EXPECT_NEAR(centre.x, 0, tol);
            EXPECT_NEAR(centre.y, 0, tol);
            if (c.kind == ConicKind::Circle) continue;
            // The major (real) axis lies along the x axis of the curve.
            EXPECT_NEAR(fabsl(axis.x), c.a, tol);
            EXPECT_NEAR(axis.y, 0, tol);
        }
}

// Every picked point satisfies the equation of the conic the classification
// describes, in the conic's own frame.
TEST(ConicThroughFivePoints, TheConicPassesThroughAllFivePoints) {
    const std::vector<Vector2> general = {{1, 2}, {4, 1.5L}, {6, 4}, {3, 7}, {-1, 5}};   // an ellipse
    // The points lie on both branches of xy = 1, so the classification cannot rely on the five
    // belonging to one connected curve.
    const std::vector<Vector2> branches = {{1, 1}, {2, 0.5L}, {4, 0.25L}, {-1, -1}, {-3, -1.0L / 3}};  // xy = 1
    for (const auto& points : {general, branches})
        for (const Placement& place : Placements) {
            std::array<Vector3, 5> p;
            for (size_t i = 0; i < 5; ++i) p[i] = place.at(points[i].x, points[i].y);
            const ConicOfPoints k = ClassifyConicOfPoints(p, place.normal());
            ASSERT_TRUE(k.kind == ConicKind::Ellipse || k.kind == ConicKind::Hyperbola);
            // The frame is built from the result itself, not from the placement, so this checks
            // that centre, axis point, a and b fit together.
            const Vector3 along = Unit(k.axisPoint - k.centre), across = Cross(place.normal(), along);
            const Extended sign = k.kind == ConicKind::Ellipse ? 1 : -1;
            for (const Vector3& q : p) {
                // Dividing by a and b removes the size, so one tolerance serves all placements.
                // The point (1, 1) of xy = 1, where a = √2, gives x = ±1 and y = 0, and so 1 - 0 =
                // 1.
                const Extended x = VecDot(q - k.centre, along) / k.a, y = VecDot(q - k.centre, across) / k.b;
                EXPECT_NEAR(x * x + sign * y * y, 1, 1e-9L);
            }
        }
}

TEST(ConicThroughFivePoints, PointsOffOnePlaneHaveNoConic) {
    // These are the points of the circle of radius 5 above with the fourth lifted by 0.1, so only
    // the lift can cause the error.
    const std::array<Vector3, 5> p = {{{5, 0, 0}, {3, 4, 0}, {-4, 3, 0}, {0, -5, 0.1L}, {-3, -4, 0}}};
    EXPECT_EQ(ClassifyConicOfPoints(p, {0, 0, 1}).kind, ConicKind::Error);
}

// In the first list points 1, 2 and 4 share the line y = x, so triples that are not neighbours
// count too. In the second, (300, 700) lies on x + y = 1000 between two others. The last is a
// square of side 0.01, whose smallness must not pass for collinearity.
TEST(ConicThroughFivePoints, RefusesThreePointsOnALine) {
    EXPECT_FALSE(NoThreeCollinear({{0, 0, 0}, {1, 1, 0}, {5, 2, 0}, {2, 2, 0}}));
    EXPECT_FALSE(NoThreeCollinear({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {300, 700, 0}, {0, 500, 0}}));
    EXPECT_TRUE(NoThreeCollinear({{0, 0, 0}, {0.01L, 0, 0}, {0, 0.01L, 0}, {0.01L, 0.01L, 0}}));
}

TEST(ConicThroughFivePoints, FarthestPointKeepsTheFirstOfEqualDistances) {
    // Points 3 and 4 are both 3 away from the reference point. The earlier one must stay, so a
    // later point may replace it only when it is strictly farther.
    const std::vector<Vector3> points = {{1, 0, 0}, {0, 1, 0}, {-3, 0, 0}, {0, 3, 0}};
    const Vector3 far = FarthestPickedPoint(points, {});
    EXPECT_EQ(far.x, -3);
}

// For a parabola of focus F and parameter p the directrix lies p beyond the
// vertex from F: every point is as far from F as from it.
void ExpectFocusDirectrixProperty(const ParabolaOfPoints& parabola, const std::array<Vector3, 4>& points,
                                  Extended scale) {
    // The axis must point from the vertex to the focus, so that a point's coordinate along it plus
    // p/2 is its distance from the directrix. For y = x², p = 0.5, the point (1, 1) is 1 + 0.25 =
    // 1.25 from the directrix and √(1 + 0.75²) = 1.25 from the focus.
    const Vector3 axis = Unit(parabola.focus - parabola.vertex);
    EXPECT_NEAR(PointDistance(parabola.focus, parabola.vertex), parabola.p / 2, 1e-9L * scale);
    for (const Vector3& q : points) {
        const Extended toDirectrix = VecDot(q - parabola.vertex, axis) + parabola.p / 2;
        EXPECT_NEAR(PointDistance(q, parabola.focus), toDirectrix, 1e-8L * scale);
    }
}

// Given in the units of the unscaled curve. p is twice the distance from vertex to focus, so the
// focus (0, 0.25) of y = x² goes with p = 0.5.
struct KnownParabola {
    Vector2 vertex, focus;
    Extended p;
};

struct FourPointCase {
    std::string name;
    std::vector<Vector2> points;
    std::vector<KnownParabola> parabolas;  // in the order they are found
};

// The rows run through the possible counts. Four points in general give two parabolas; one pair of
// parallel chords, such as (-1, 1)-(2, 4) and (0, 0)-(1, 1), leaves one. The trapezoid lies on y =
// 4 - x², which opens downwards. A parallelogram, or a point inside the triangle of the others,
// leaves none.
const std::vector<FourPointCase> FourPointCases = {
    {"on y = x², no parallel chords",
     {{-1, 1}, {0, 0}, {1, 1}, {3, 9}},
     {{{0, 0}, {0, 0.25L}, 0.5L}, {{-1.308481L, -0.770414L}, {-1.264103L, -0.703846L}, 0.160009L}}},
    {"one pair of parallel chords", {{-1, 1}, {0, 0}, {1, 1}, {2, 4}}, {{{0, 0}, {0, 0.25L}, 0.5L}}},
    {"symmetric trapezoid", {{-2, 0}, {2, 0}, {1, 3}, {-1, 3}}, {{{0, 4}, {0, 3.75L}, 0.5L}}},
    {"parallelogram", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {}},
    {"one point inside the triangle of the others", {{0, 0}, {4, 0}, {2, 4}, {2, 1}}, {}},
};

TEST(ParabolasThroughFourPoints, KnownParabolasWithTheirAxesAtEverySize) {
    for (const FourPointCase& c : FourPointCases)
        for (const Placement& place : Placements) {
            SCOPED_TRACE(c.name + " at scale " + std::to_string(static_cast<double>(place.scale)));
            std::array<Vector3, 4> p;
            for (size_t i = 0; i < 4; ++i) p[i] = place.at(c.points[i].x, c.points[i].y);
            const std::vector<ParabolaOfPoints> found = ParabolasThroughFourPoints(p);
            ASSERT_EQ(found.size(), c.parabolas.size());
            // Known and found parabolas are paired by their vertices, not by position in the list.
            // The flags keep one found parabola from standing for two known ones.
            std::vector<bool> matched(found.size(), false);
            for (const KnownParabola& known : c.parabolas) {
                bool any = false;
                for (size_t i = 0; i < found.size(); ++i) {
                    const Vector2 v = place.of(found[i].vertex), f = place.of(found[i].focus);
                    // The second parabola of the first row is written with six decimals, so the
                    // comparison cannot be tighter than about 1e-5. The focus and directrix check
                    // below uses no rounded value and can be much stricter.
                    if (matched[i] || fabsl(v.x - known.vertex.x) > 1e-5L || fabsl(v.y - known.vertex.y) > 1e-5L)
                        continue;
                    matched[i] = any = true;
                    EXPECT_NEAR(f.x, known.focus.x, 1e-5L);
                    EXPECT_NEAR(f.y, known.focus.y, 1e-5L);
                    EXPECT_NEAR(found[i].p / place.scale, known.p, 1e-5L);
                    ExpectFocusDirectrixProperty(found[i], p, place.scale);
                }
                EXPECT_TRUE(any) << "no parabola with vertex " << static_cast<double>(known.vertex.x) << ", "
                                 << static_cast<double>(known.vertex.y);
            }
        }
}

TEST(ParabolasThroughFourPoints, TheSecondAxisOnYEqualsXSquaredRunsAlongTwoThree) {
    const std::array<Vector3, 4> p = {{{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {3, 9, 0}}};
    Vector3 d1, d2;
    ASSERT_TRUE(ParabolaAxisDirectionsThroughFourPoints(p, d1, d2));
    const Vector3 other = Unit(Vector3{2, 3, 0}), up = {0, 1, 0};
    // Neither the order nor the sense of the two directions is fixed, hence the maxima of absolute
    // values. One direction cannot satisfy both checks, since the axes themselves have a product
    // of only 3/√13 = 0.83.
    const Extended first = fabsl(VecDot(d1, up)), second = fabsl(VecDot(d2, up));
    EXPECT_NEAR(std::max(first, second), 1, 1e-9L);
    EXPECT_NEAR(std::max(fabsl(VecDot(d1, other)), fabsl(VecDot(d2, other))), 1, 1e-9L);
}

TEST(CurvePolygons, CircleAndEllipseVerticesLieOnTheCurveFromTheStartRay) {
    const Vector3 m = {1, 2, 3}, n = {0, 0, 1};
    // The number of vertices depends on the size of the curve: 40 at radius 2, but 80 at radius 3
    // and for the ellipse with semi-axis 4.
    EXPECT_EQ(CircleOrEllipseVertices(m, {3, 2, 3}, n, 2, 2).size(), 40u);
    EXPECT_EQ(CircleOrEllipseVertices(m, {4, 2, 3}, n, 3, 3).size(), 80u);
    // Semi-axis 4 along M → S, 2 across.
    const std::vector<Vector3> ellipse = CircleOrEllipseVertices(m, {5, 2, 3}, n, 2, 4);
    ASSERT_EQ(ellipse.size(), 80u);
    // The polygon begins exactly at S, so the caller's start point becomes the first vertex.
    EXPECT_NEAR(PointDistance(ellipse[0], {5, 2, 3}), 0, 1e-12L);
    for (const Vector3& v : ellipse) {
        const Extended x = (v.x - m.x) / 4, y = (v.y - m.y) / 2;
        EXPECT_NEAR(x * x + y * y, 1, 1e-12L);
        EXPECT_NEAR(v.z, 3, 1e-12L);
    }
}

TEST(CurvePolygons, ParabolaAndHyperbolaArcsHave81VerticesOnTheCurve) {
    const Vector3 n = {0, 0, 1};
    // y = x²/4: vertex 0, focus (0, 1), p = 2, 8 wide.
    const std::vector<Vector3> parabola = ParabolaArcVertices({}, {0, 1, 0}, n, 2, 8);
    ASSERT_EQ(parabola.size(), 81u);
    // The width is measured across the whole arc, so 8 puts the ends at x = ±4, where y = 4. Which
    // end comes first is left open.
    EXPECT_NEAR(fabsl(parabola.front().x), 4, 1e-12L);
    EXPECT_NEAR(parabola.front().x, -parabola.back().x, 1e-12L);
    for (const Vector3& v : parabola) EXPECT_NEAR(v.y, v.x * v.x / 4, 1e-12L);
    // Of 81 vertices number 40 is the middle one, and it must hit the parabola's vertex exactly,
    // without rounding.
    EXPECT_EQ(parabola[40].x, 0);
    // x²/4 − y²/9 = 1, the right branch, 6 wide.
    const std::vector<Vector3> branch = HyperbolaBranchVertices({2, 0, 0}, {}, n, 6, 3, 2);
    ASSERT_EQ(branch.size(), 81u);
    // A width of 6 puts the ends at y = ±3, where x = 2√2 = 2.83.
    EXPECT_NEAR(fabsl(branch.front().y), 3, 1e-12L);
    for (const Vector3& v : branch) {
        // The equation holds on both branches, so the sign of x has to be checked separately.
        EXPECT_GT(v.x, 0);
        EXPECT_NEAR(v.x * v.x / 4 - v.y * v.y / 9, 1, 1e-12L);
    }
}

}  // namespace
}  // namespace kiv
