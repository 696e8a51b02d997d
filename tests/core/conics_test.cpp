#include "core/conics.h"

#include "core/model_state.h"
#include "core/preferences.h"
#include "support/model_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kiv {
namespace {

Extended Lhs(const Conic& k, const Vector2& p) {
    return k.a11 * p.x * p.x + 2 * k.a12 * p.x * p.y + k.a22 * p.y * p.y + 2 * k.a13 * p.x + 2 * k.a23 * p.y + k.a33;
}

// ---------------------------------------------------------------- known conics

// A conic given in its own frame (centre or vertex p, turned by angle) as the symmetric 3 × 3
// matrix of A u² + 2B uv + C v² + 2D u + 2E v + F, taken to the plane's frame and scaled to a33 = 1.
Conic ConicFromFrame(Extended angle, Vector2 p, Extended a, Extended b, Extended c, Extended d, Extended e,
                     Extended f) {
    const Extended local[3][3] = {{a, b, d}, {b, c, e}, {d, e, f}};
    const Extended co = std::cos(angle), si = std::sin(angle);
    // (u, v, 1) = T·(x, y, 1): u = co(x - px) + si(y - py), v = -si(x - px) + co(y - py).
    const Extended t[3][3] = {{co, si, -(co * p.x + si * p.y)}, {-si, co, si * p.x - co * p.y}, {0, 0, 1}};
    Extended m[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l) m[i][j] += t[k][i] * local[k][l] * t[l][j];
    const Extended s = m[2][2];
    return {m[0][0] / s, m[0][1] / s, m[1][1] / s, m[0][2] / s, m[1][2] / s, 1};
}

Vector2 FromFrame(Extended angle, Vector2 p, Extended u, Extended v) {
    const Extended co = std::cos(angle), si = std::sin(angle);
    return {p.x + co * u - si * v, p.y + si * u + co * v};
}

struct KnownConic {
    const char* name;
    Conic conic;
    std::vector<Vector2> points;
};

std::vector<KnownConic> KnownConics() {
    std::vector<KnownConic> cases;
    {  // ellipse, semi-axes 3 and 1.5, centre (2, 1), turned by 30°
        const Extended angle = std::acos(-1.0L) / 6;
        const Vector2 centre{2, 1};
        KnownConic k{"ellipse", ConicFromFrame(angle, centre, 1.0L / 9, 0, 1 / 2.25L, 0, 0, -1), {}};
        for (Extended t : {0.1L, 1.3L, 2.2L, 3.9L, 5.0L})
            k.points.push_back(FromFrame(angle, centre, 3 * std::cos(t), 1.5L * std::sin(t)));
        cases.push_back(k);
    }
    {  // hyperbola u²/4 - v² = 1, centre (1, -2), turned by 50°; points on both branches
        const Extended angle = 50 * std::acos(-1.0L) / 180;
        const Vector2 centre{1, -2};
        KnownConic k{"hyperbola", ConicFromFrame(angle, centre, 0.25L, 0, -1, 0, 0, -1), {}};
        for (Extended t : {-1.0L, 0.2L, 1.5L})
            k.points.push_back(FromFrame(angle, centre, 2 * std::cosh(t), std::sinh(t)));
        for (Extended t : {-0.7L, 0.9L})
            k.points.push_back(FromFrame(angle, centre, -2 * std::cosh(t), std::sinh(t)));
        cases.push_back(k);
    }
    {  // parabola v = u²/2, vertex (1, 2), turned by 25°
        const Extended angle = 25 * std::acos(-1.0L) / 180;
        const Vector2 vertex{1, 2};
        KnownConic k{"turned parabola", ConicFromFrame(angle, vertex, 0.5L, 0, 0, 0, -0.5L, 0), {}};
        for (Extended u : {-2.0L, -0.5L, 0.3L, 1.4L, 2.5L}) k.points.push_back(FromFrame(angle, vertex, u, u * u / 2));
        cases.push_back(k);
    }
    {  // parabola y = x²/4 - x + 2 with its axis along y
        KnownConic k{"parabola along y", {0.125L, 0, 0, -0.25L, -0.25L, 1}, {}};
        for (Extended x : {-3.0L, -1.0L, 0.5L, 2.0L, 5.0L}) k.points.push_back({x, x * x / 4 - x + 2});
        cases.push_back(k);
    }
    {  // parabola x = y²/2 + 3 with its axis along x
        KnownConic k{"parabola along x", {0, 0, 1.0L / 6, -1.0L / 6, 0, 1}, {}};
        for (Extended y : {-2.0L, -1.0L, 0.5L, 1.5L, 3.0L}) k.points.push_back({y * y / 2 + 3, y});
        cases.push_back(k);
    }
    {  // unit circle
        KnownConic k{"unit circle", {-1, 0, -1, 0, 0, 1}, {}};
        for (Extended t : {0.3L, 1.2L, 2.5L, 4.0L, 5.5L}) k.points.push_back({std::cos(t), std::sin(t)});
        cases.push_back(k);
    }
    return cases;
}

TEST(ConicThroughFivePoints, FindsKnownConics) {
    for (const KnownConic& c : KnownConics()) {
        SCOPED_TRACE(c.name);
        for (const Vector2& p : c.points) ASSERT_NEAR(double(Lhs(c.conic, p)), 0, 1e-15);  // the case itself
        Conic k;
        int32_t flag = 7;
        ConicThroughFivePoints(c.points[0], c.points[1], c.points[2], c.points[3], c.points[4], k, flag);
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(double(k.a11), double(c.conic.a11), 1e-9);
        EXPECT_NEAR(double(k.a12), double(c.conic.a12), 1e-9);
        EXPECT_NEAR(double(k.a22), double(c.conic.a22), 1e-9);
        EXPECT_NEAR(double(k.a13), double(c.conic.a13), 1e-9);
        EXPECT_NEAR(double(k.a23), double(c.conic.a23), 1e-9);
        EXPECT_EQ(k.a33, 1);
        for (const Vector2& p : c.points) EXPECT_TRUE(PointOnConic(p, k));
    }
}

TEST(ConicThroughFivePoints, UnitCircleCoefficientsAreCleaned) {
    const auto cases = KnownConics();
    const KnownConic& circle = cases.back();
    Conic k;
    int32_t flag = 0;
    ConicThroughFivePoints(circle.points[0], circle.points[1], circle.points[2], circle.points[3], circle.points[4], k,
                           flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(k.a11, -1);
    EXPECT_EQ(k.a22, -1);
    EXPECT_EQ(k.a12, 0);
    EXPECT_EQ(k.a13, 0);
    EXPECT_EQ(k.a23, 0);
}

TEST(ConicThroughFivePoints, RefusesLinePairsAndConicsThroughTheOrigin) {
    struct Case {
        const char* name;
        Vector2 p[5];
        bool singular;  // the coefficients stay 0
    };
    const Extended r2 = std::sqrt(2.0L) / 2;
    const Case cases[] = {
        // x + y = 3 and x - 2y = -4
        {"crossing lines", {{0, 3}, {1, 2}, {4, -1}, {-2, 1}, {2, 3}}, false},
        {"parallel lines", {{-1, 1}, {0.5L, 1}, {3, 1}, {0, 2}, {2, 2}}, false},
        {"origin among the points", {{0, 0}, {2, 0}, {1, 1}, {1, -1}, {1 + r2, r2}}, true},
        // (x - 1)² + y² = 1 passes through the origin, though none of the points is there.
        {"circle through the origin", {{2, 0}, {1, 1}, {1, -1}, {1 + r2, r2}, {1 - r2, -r2}}, true},
        {"a point twice", {{2, 0}, {2, 0}, {1, 1}, {1, -1}, {3, 5}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Conic k{9, 9, 9, 9, 9, 9};
        int32_t flag = 7;
        ConicThroughFivePoints(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], k, flag);
        EXPECT_EQ(flag, 0);
        if (c.singular) {
            EXPECT_EQ(k.a11, 0);
            EXPECT_EQ(k.a33, 0);
        }
    }
}

TEST(ConicSystemMatrix, RowsHoldTheFactorsOfTheCoefficients) {
    const matrix2 m = ConicSystemMatrix({1, 2}, {-3, 0.5L}, {0, 0}, {4, -1}, {2, 2});
    ASSERT_EQ(m.size(), 5u);
    EXPECT_EQ(m[0], (matrix{1, 4, 4, 2, 4}));
    EXPECT_EQ(m[1], (matrix{9, -3, 0.25L, -6, 1}));
    EXPECT_EQ(m[2], matrix(5, 0));
}

// ---------------------------------------------------------------- y on a branch

TEST(ConicYAtX, BranchesOfTheUnitCircleAndOfALine) {
    const Conic circle{1, 0, 1, 0, 0, -1};
    struct Case {
        Conic k;
        int32_t sign;
        Extended x;
        int32_t flag;
        Extended y;
    };
    const Case cases[] = {
        {circle, 1, 0.6L, 0, 0.8L},
        {circle, -1, 0.6L, 0, -0.8L},
        {circle, 1, 1, 0, 0},
        {circle, 1, 2, 1, 0},
        // 2x - 4y + 6 = 0: y = x/2 + 3/2 for either sign.
        {{0, 0, 0, 1, -2, 6}, 1, 3, 0, 3},
        {{0, 0, 0, 1, -2, 6}, -1, 3, 0, 3},
        // x = 1, a line across x: no y at any other x.
        {{0, 0, 0, 0.5L, 0, -1}, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        Extended y = 42;
        int32_t flag = 7;
        ConicYAtX(c.sign, c.x, c.k, y, flag);
        EXPECT_EQ(flag, c.flag) << double(c.x);
        if (c.flag == 0) {
            EXPECT_NEAR(double(y), double(c.y), 1e-15);
        }
    }
}

// ---------------------------------------------------------------- common points of two conics

class ConicConicIntersectionTest : public test::ModelTest {};

// x² + y² = 4 and x²/9 + y² = 1 meet at (±√(27/8), ±√(5/8)).
TEST_F(ConicConicIntersectionTest, FindsTheCommonPointOfTheBranchesThroughTheStartPoints) {
    const Conic circle{-0.25L, 0, -0.25L, 0, 0, 1};
    const Conic ellipse{-1.0L / 9, 0, -1, 0, 0, 1};
    const Extended xs = std::sqrt(27.0L / 8), ys = std::sqrt(5.0L / 8);
    for (int sx : {1, -1})
        for (int sy : {1, -1}) {
            SCOPED_TRACE(sx * 10 + sy);
            const Vector2 p1{sx * 1.7L, sy * std::sqrt(4 - 1.7L * 1.7L)};
            const Vector2 p2{sx * 1.9L, sy * std::sqrt(1 - 1.9L * 1.9L / 9)};
            Vector2 x{99, 99};
            int32_t flag = 7;
            ConicConicIntersection(p1, p2, circle, ellipse, x, flag);
            ASSERT_EQ(flag, 0);
            EXPECT_NEAR(double(x.x), double(sx * xs), 1e-7);
            EXPECT_NEAR(double(x.y), double(sy * ys), 1e-7);
            EXPECT_TRUE(PointOnConic(x, circle));
            EXPECT_TRUE(PointOnConic(x, ellipse));
        }
    EXPECT_EQ(model().ErrorText, "");
}

TEST_F(ConicConicIntersectionTest, ParallelBranchesGiveNoPoint) {
    // y = x² + 1 and y = x²: the difference never changes.
    const Conic upper{1, 0, 0, 0, -0.5L, 1}, lower{1, 0, 0, 0, -0.5L, 0};
    model().ErrorText = "before";
    Vector2 x{99, 99};
    int32_t flag = 7;
    ConicConicIntersection({1, 2}, {0.5L, 0.25L}, upper, lower, x, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x.x, 99);
    EXPECT_EQ(model().ErrorText, "before");
}

TEST_F(ConicConicIntersectionTest, StartPointOffItsConicGivesNoPoint) {
    const Conic circle{-0.25L, 0, -0.25L, 0, 0, 1};
    Vector2 x{99, 99};
    int32_t flag = 7;
    ConicConicIntersection({5, 0}, {1, 1}, circle, circle, x, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x.x, 99);
}

// The upper branch of y² - x² = 1 never meets the x axis; Newton's steps jump to and fro.
// Its message comes by value; the model's error text is left alone.
TEST_F(ConicConicIntersectionTest, GivesUpAfterAHundredRoundsWithItsMessage) {
    const Conic hyperbola{-1, 0, 1, 0, 0, -1}, axis{0, 0, 0, 0, -0.5L, 0};
    for (int language : {0, 1}) {
        prefs().CurrentLanguage = language;
        model().ErrorText = "before";
        Vector2 x{99, 99};
        int32_t flag = 7;
        ConicConicIntersection({2, std::sqrt(5.0L)}, {2, 0}, hyperbola, axis, x, flag);
        EXPECT_EQ(flag, TooManyRoundsFlag);
        EXPECT_EQ(x.x, 99);
        EXPECT_EQ(model().ErrorText, "before");
        EXPECT_EQ(TooManyRoundsText(),
                  language == 0 ? "Over 100 steps of iteration." : "Mehr als 100 Iterationsschritte.");
    }
}

}  // namespace
}  // namespace kiv
