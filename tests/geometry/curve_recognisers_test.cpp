/*
 * Checks the recognition of circles and conics in point chains, and the tangents derived from
 * them, against curves known in closed form. The curves are laid out in a tilted plane in space
 * and mostly sampled at uneven parameters, so that neither axis-parallel coordinates nor equal
 * spacing can hide a mistake. For the conic fit, the known equation is first rewritten in the axes
 * which the fit chose, because only then can coefficients be compared. Normals and most tangents
 * are compared up to sign.
 */
#include "geometry/curve_recognisers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/list.h"
#include "core/point_lists.h"
#include "core/vectors.h"
#include "support/point_chain.h"

namespace kiv {
namespace {

using Chain = test::PointChain;

// A tilted plane frame in space: centre C, unit axes u and w, normal u × w.
struct Frame {
    // These decimals are exact in binary, so a centre rounded to 6 decimals can be compared with
    // them for equality.
    Vector3 c{1.25L, -0.5L, 2};
    Vector3 u = Unit({2, 1, 2});
    // The double cross product leaves the part of (0, 1, -1) that is perpendicular to (2, 1, 2):
    // it gives (2, 10, -7), whose dot product with (2, 1, 2) is 4 + 10 - 14 = 0.
    Vector3 w = Unit(Cross(Cross({2, 1, 2}, {0, 1, -1}), {2, 1, 2}));
    Vector3 Point(Extended s, Extended t) const { return c + (s * u + t * w); }
    Vector3 Normal() const { return Cross(u, w); }
};

// Uneven parameters: the recognisers may not rely on equal spacing.
std::vector<Extended> Parameters(Extended from, Extended to, int count) {
    std::vector<Extended> t;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 makes the last parameter land on the end of the range; count must
        // be at least 2.
        const Extended f = static_cast<Extended>(i) / (count - 1);
        // The sine vanishes at f = 0 and f = 1, so both ends stay exact up to rounding. Its slope
        // is at most 0.08 * 3 Pi = 0.75, less than 1, so the parameters still increase. In the
        // middle, f = 0.5 is moved to 0.42.
        t.push_back(from + (to - from) * (f + 0.08L * sinl(3 * f * Pi)));
    }
    return t;
}

// A conic of the frame: position and derivative at parameter t.
struct Shape {
    const char* name;
    Extended A, B, D, E, F, G;  // A s² + 2B s t + D t² + 2E s + 2F t + G = 0 in frame coordinates
    // Plain function pointers, so the lambdas assigned to them cannot capture anything and take
    // the frame as an argument.
    Vector3 (*point)(const Frame&, Extended);
    Vector3 (*derivative)(const Frame&, Extended);
    Extended from, to;
};

// With s = 2 cos t and a second coordinate of sin t the equation becomes cos² + sin² - 1 = 0. The
// range ends at 5.0, short of a full turn, so no point comes twice.
const Shape Ellipse{"ellipse", 0.25L, 0, 1, 0, 0, -1,
                    [](const Frame& f, Extended t) { return f.Point(2 * cosl(t), sinl(t)); },
                    [](const Frame& f, Extended t) { return -2 * sinl(t) * f.u + cosl(t) * f.w; },
                    0.1L, 5.0L};
// t = s² / 2: focal length 0.5.
const Shape Parabola{"parabola", 1, 0, 0, 0, -1, 0,
                     [](const Frame& f, Extended t) { return f.Point(t, t * t / 2); },
                     [](const Frame& f, Extended t) { return f.u + t * f.w; }, -1.5L, 2.0L};
// The equation s² - 4t² - 1 = 0 turns into cosh² - sinh² = 1. Only the branch with positive s is
// sampled.
const Shape Hyperbola{"hyperbola", 1, 0, -4, 0, 0, -1,
                      [](const Frame& f, Extended t) { return f.Point(coshl(t), 0.5L * sinhl(t)); },
                      [](const Frame& f, Extended t) { return sinhl(t) * f.u + 0.5L * coshl(t) * f.w; },
                      -1.2L, 1.0L};

// The parameters depend only on the range and the count, so a test that also needs them can call
// Parameters with the same values and match them to the points.
std::vector<Vector3> Sample(const Shape& shape, const Frame& frame, int count) {
    std::vector<Vector3> points;
    for (const Extended t : Parameters(shape.from, shape.to, count)) points.push_back(shape.point(frame, t));
    return points;
}

// The conic's coefficients in the fit's frame, with a33 = 1: the frame's
// coordinates (x, y) are turned into the conic's (s, t) and substituted.
Conic ClosedFormInFitFrame(const Shape& shape, const Frame& frame, const ConicFit& fit) {
    const Vector3 d = fit.origin - frame.c;
    // Takes (x, y, 1) of the fit to (s, t, 1) of the frame. Dot products suffice for this because
    // u and w are unit vectors at right angles.
    const Extended T[3][3] = {{VecDot(fit.axis1, frame.u), VecDot(fit.axis2, frame.u), VecDot(d, frame.u)},
                              {VecDot(fit.axis1, frame.w), VecDot(fit.axis2, frame.w), VecDot(d, frame.w)},
                              {0, 0, 1}};
    const Extended M[3][3] = {{shape.A, shape.B, shape.E}, {shape.B, shape.D, shape.F}, {shape.E, shape.F, shape.G}};
    Extended R[3][3] = {};
    // Forms R = Tᵀ M T: putting v = T(x, y, 1) into vᵀ M v leaves a quadratic form in x and y with
    // this matrix.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) R[i][j] += T[a][i] * M[a][b] * T[b][j];
    // A conic's equation is fixed only up to a factor, so dividing by the constant term makes it
    // comparable. That term is the equation's value at the fit's origin, which therefore must not
    // lie on the conic.
    const Extended s = R[2][2];
    // The coefficients go in the order 11, 12, 22, 13, 23, 33, not row by row.
    return {R[0][0] / s, R[0][1] / s, R[1][1] / s, R[0][2] / s, R[1][2] / s, 1};
}

// ----- circles

TEST(CurveRecognisersTest, IsCurveCircleAcceptsOnlyPointsOnTheCircleOfTheFirstThree) {
    const Frame frame;
    std::vector<Vector3> circle;
    for (const Extended t : Parameters(0, 5.5L, 12)) circle.push_back(frame.Point(3 * cosl(t), 3 * sinl(t)));
    {
        Chain chain(circle);
        Extended radius = 0;
        Vector3 centre;
        EXPECT_TRUE(IsCurveCircle(chain, radius, centre));
        EXPECT_NEAR(radius, 3, 1e-9L);
        EXPECT_NEAR(PointDistance(centre, frame.c), 0, 1e-12L);
    }
    struct Row {
        const char* what;
        Extended push;  // radial shift of the last point
        size_t keep;    // points kept
        bool circle;
    };
    // Any three points that are not collinear lie on some circle, so three prove nothing and are
    // refused; the fourth is the first real check. The first two rows bracket the tolerance
    // between 1e-7 and 1e-4.
    const Row rows[] = {{"within tolerance", 1e-7L, 12, true},
                        {"one point off", 1e-4L, 12, false},
                        {"three points", 0, 3, false},
                        {"four points", 0, 4, true}};
    for (const Row& row : rows) {
        std::vector<Vector3> points(circle.begin(), circle.begin() + static_cast<long>(row.keep));
        // The vector from the centre has length 3, so scaling it by push / 3 moves the point
        // outwards by exactly push.
        points.back() = points.back() + row.push / 3 * (points.back() - frame.c);
        Chain chain(points);
        Extended radius = 0;
        Vector3 centre;
        EXPECT_EQ(IsCurveCircle(chain, radius, centre), row.circle) << row.what;
    }
    Chain ellipse(Sample(Ellipse, frame, 9));
    Extended radius = 0;
    Vector3 centre;
    EXPECT_FALSE(IsCurveCircle(ellipse, radius, centre));
}

TEST(CurveRecognisersTest, CurveTangentByCircleIsTheCircleTangentAgainstTheChain) {
    const Frame frame;
    const std::vector<Extended> angles = Parameters(0.3L, 4.0L, 7);
    std::vector<Vector3> points;
    for (const Extended t : angles) points.push_back(frame.Point(2 * cosl(t), 2 * sinl(t)));
    Chain chain(points);
    struct Row {
        long vertex;
        bool closed;
    };
    // Inner vertices; the ends of an open chain use the two vertices beside
    // them; a closed chain wraps round.
    const Row rows[] = {{3, false}, {5, false}, {1, false}, {7, false}, {1, true}, {7, true}};
    for (const Row& row : rows) {
        Plane plane;
        Vector3 tangent, centre;
        Extended radius = 0;
        const Vector3& v = chain.at(row.vertex)->position;
        ASSERT_TRUE(CurveTangentByCircle(chain.at(row.vertex), row.closed, chain, plane, tangent,
                                         centre, radius))
            << row.vertex;
        EXPECT_EQ(centre.x, frame.c.x);  // rounded to 6 decimals
        EXPECT_EQ(centre.y, frame.c.y);
        EXPECT_EQ(centre.z, frame.c.z);
        EXPECT_NEAR(radius, 2, 1e-9L);
        const Vector3 exact = Unit(Cross(frame.Normal(), v - frame.c));
        // The normal crossed with the radius gives the circle's tangent at v. The absolute value
        // leaves the direction open here; it is tested on its own below.
        EXPECT_NEAR(fabsl(VecDot(tangent, exact)), 1, 1e-12L) << row.vertex;
        EXPECT_NEAR(VecLength(tangent), 1, 1e-15L);
        // The tangent points against the chain's direction of travel.
        const Vector3 forward = row.vertex < 7 ? chain.at(row.vertex + 1)->position - v
                                : row.closed ? chain.head->position - v
                                             : v - chain.at(6)->position;
        // The forward chord has a positive part along the direction of travel as long as it spans
        // less than half a turn. The longest, from angle 4.0 back to the head at 0.3, spans about
        // 2.58 radians, so the sign is reliable for it too.
        EXPECT_LT(VecDot(tangent, forward), 0) << row.vertex << row.closed;
        EXPECT_NEAR(fabsl(VecDot(plane.normal, frame.Normal())), 1, 1e-12L);
    }
}

// On the bent chain one step onwards reaches a triple with a circle. On the straight chain the
// next triple is collinear as well, so the call fails.
TEST(CurveRecognisersTest, CurveTangentByCircleMovesOnOnceFromACollinearTriple) {
    Chain bent({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 0}});
    Plane plane;
    Vector3 tangent, centre;
    Extended radius = 0;
    // Vertex 2 lies between collinear neighbours: the circle of vertex 3 is used.
    ASSERT_TRUE(CurveTangentByCircle(bent.at(2), false, bent, plane, tangent, centre, radius));
    // The circle through (1,0), (2,0), (3,1): centre (1.5, 1.5), tangent at (2, 0).
    EXPECT_EQ(centre.x, 1.5L);
    EXPECT_EQ(centre.y, 1.5L);
    // From (1.5, 1.5) to (2, 0) the squared distance is 0.25 + 2.25 = 2.5.
    EXPECT_NEAR(radius, sqrtl(2.5L), 1e-9L);
    // The direction (3, 1, 0) is perpendicular to the radius (0.5, -1.5), so the tangent belongs
    // to (2, 0), vertex 3, and not to vertex 2 that was asked for. At (1, 0) it would be (3, -1,
    // 0).
    EXPECT_NEAR(fabsl(VecDot(tangent, Unit({3, 1, 0}))), 1, 1e-12L);

    Chain straight({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    // A non-zero normal is planted so that the check after the call proves the failure clears it.
    plane.normal = {1, 2, 3};
    EXPECT_FALSE(CurveTangentByCircle(straight.at(3), false, straight, plane, tangent, centre,
                                      radius));
    EXPECT_EQ(VecLength(plane.normal), 0);
    Chain two({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(CurveTangentByCircle(two.head, false, two, plane, tangent, centre, radius));
}

// ----- conics

TEST(CurveRecognisersTest, RecognizeCurveAsConicFindsTheClosedFormConic) {
    const Frame frame;
    for (const Shape* shape : {&Ellipse, &Parabola, &Hyperbola}) {
        for (const int count : {5, 11, 23}) {
            Chain chain(Sample(*shape, frame, count));
            const ConicFit fit = RecognizeCurveAsConic(chain);
            ASSERT_TRUE(fit.recognised) << shape->name << count;
            // The expected origin is the midpoint between vertex 1 and vertex 4k + 1, with k
            // rounded down: 5 points give vertex 5, 11 give vertex 9 and 23 give vertex 17.
            const int k = count / 5;
            const Vector3 middle = 0.5L * (chain.head->position + chain.at(4 * k + 1)->position);
            EXPECT_NEAR(PointDistance(fit.origin, middle), 0, 1e-15L);
            EXPECT_NEAR(fabsl(VecDot(fit.plane.normal, frame.Normal())), 1, 1e-12L);
            EXPECT_NEAR(VecDot(fit.axis1, fit.axis2), 0, 1e-15L);
            // Has to be computed after the fit, since the choice of axes and origin decides the
            // coefficients even for the same curve.
            const Conic exact = ClosedFormInFitFrame(*shape, frame, fit);
            const std::string what = std::string(shape->name) + " " + std::to_string(count);
            EXPECT_NEAR(fit.conic.a11, exact.a11, 2e-5L) << what;
            EXPECT_NEAR(fit.conic.a12, exact.a12, 2e-5L) << what;
            EXPECT_NEAR(fit.conic.a22, exact.a22, 2e-5L) << what;
            EXPECT_NEAR(fit.conic.a13, exact.a13, 2e-5L) << what;
            EXPECT_NEAR(fit.conic.a23, exact.a23, 2e-5L) << what;
            // Exactly 1, the same scaling as in the closed form; without it the five comparisons
            // above would mean nothing.
            EXPECT_EQ(fit.conic.a33, 1);
        }
    }
}

TEST(CurveRecognisersTest, RecognizeCurveAsConicRefusesWhatIsNoConic) {
    const Frame frame;
    std::vector<Vector3> cubic, helix;
    for (const Extended t : Parameters(-1, 1.5L, 9)) {
        // The cubic is flat, so being plane is not enough to pass. A conic meets it in at most six
        // points, so these nine cannot all lie on one.
        cubic.push_back(frame.Point(t, t * t * t));
        helix.push_back({cosl(t), sinl(t), 0.3L * t});
    }
    // Four points lie on many conics; five are needed to settle one.
    std::vector<Vector3> four = Sample(Ellipse, frame, 4);
    for (const auto* points : {&cubic, &helix, &four}) {
        Chain chain(*points);
        const ConicFit fit = RecognizeCurveAsConic(chain);
        EXPECT_FALSE(fit.recognised) << points->size();
    }
    // A ninth point off the ellipse through the others.
    std::vector<Vector3> moved = Sample(Ellipse, frame, 9);
    // The shift runs along u and so stays in the plane, which means the refusal has to come from
    // the conic and not from the plane check.
    moved[6] = moved[6] + 0.001L * frame.u;
    Chain chain(moved);
    EXPECT_FALSE(RecognizeCurveAsConic(chain).recognised);
}

TEST(CurveRecognisersTest, PlaneCurveTangentByConicIsTheConicsTangent) {
    const Frame frame;
    for (const Shape* shape : {&Ellipse, &Parabola, &Hyperbola}) {
        // The parameters are kept beside the points because the exact derivative is needed at each
        // vertex tested.
        const std::vector<Extended> t = Parameters(shape->from, shape->to, 9);
        std::vector<Vector3> points;
        for (const Extended s : t) points.push_back(shape->point(frame, s));
        Chain chain(points);
        // Inner vertices and both ends, whose window slides inwards.
        for (const long vertex : {1L, 2L, 5L, 8L, 9L}) {
            Plane plane;
            Vector3 tangent;
            ASSERT_TRUE(PlaneCurveTangentByConic(chain.at(vertex), false, chain, plane, tangent))
                << shape->name << vertex;
            // Vertices are counted from 1, the parameters from 0.
            const Vector3 exact = Unit(shape->derivative(frame, t[static_cast<size_t>(vertex - 1)]));
            EXPECT_NEAR(fabsl(VecDot(tangent, exact)), 1, 1e-9L) << shape->name << vertex;
            EXPECT_NEAR(fabsl(VecDot(plane.normal, frame.Normal())), 1, 1e-12L);
        }
    }
}

TEST(CurveRecognisersTest, PlaneCurveTangentByConicTakesTheChordsOfASymmetricWindow) {
    // Equal steps on a circle: the chords about a vertex are parallel to its tangent.
    const Frame frame;
    std::vector<Vector3> points;
    for (int i = 0; i < 8; ++i) points.push_back(frame.Point(4 * cosl(i * 0.4L), 4 * sinl(i * 0.4L)));
    Chain chain(points);
    Plane plane;
    Vector3 tangent;
    ASSERT_TRUE(PlaneCurveTangentByConic(chain.at(4), false, chain, plane, tangent));
    // Vertex 4 lies at angle 1.2, vertices 2 and 6 at 0.4 and 2.0, so the chord between them is
    // symmetric about it and parallel to its tangent.
    const Vector3 chord = Unit(chain.at(6)->position - chain.at(2)->position);
    // Compared without an absolute value: here the tangent points along the chain, whereas
    // CurveTangentByCircle gives one against it.
    EXPECT_NEAR(PointDistance(tangent, chord), 0, 1e-15L);

    Chain helix({{1, 0, 0}, {0, 1, 0.1L}, {-1, 0, 0.2L}, {0, -1, 0.3L}, {1, 0, 0.4L}, {0, 1, 0.5L}});
    // The tangent is set, and the normal is still there from the successful call above, so both
    // zeros below must come from the failed call.
    tangent = {1, 1, 1};
    EXPECT_FALSE(PlaneCurveTangentByConic(helix.at(3), false, helix, plane, tangent));
    EXPECT_EQ(VecLength(tangent), 0);
    EXPECT_EQ(VecLength(plane.normal), 0);
    // The points lie in z = 0 and are not collinear, so it is their number, one short of the five
    // a conic needs, that makes the call fail.
    Chain four({{0, 0, 0}, {1, 1, 0}, {2, 1.5L, 0}, {3, 1.7L, 0}});
    EXPECT_FALSE(PlaneCurveTangentByConic(four.at(2), false, four, plane, tangent));
}

}  // namespace
}  // namespace kiv
