#include "core/arc_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/model_state.h"
#include "core/number_format.h"
#include "core/variables.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

using ArcLengthTest = test::ModelTest;

const long double Pi = acosl(-1);

const Tvarliste& ParameterT() { return variables().UserVariableList[VariableT]; }

// The polygon of n chords of a helix of radius r and rise c per radian over the
// angle phi, and the helix itself; c = 0 is a circle. The formulas take degrees.
long double HelixPolygon(long double r, long double c, long double phi, int n) {
    const long double a = phi / n;
    return n * sqrtl(powl(2 * r * sinl(a / 2), 2) + powl(c * a, 2));
}

TEST_F(ArcLengthTest, AgreesWithClosedForms) {
    const long double parabola = (2 * sqrtl(5) + asinhl(2)) / 4;
    struct Case {
        const char *fx, *fy, *fz;
        long double t0, t1, tolerance;
        long double closedForm, within;
    };
    const Case cases[] = {
        {"2*cos(t)", "2*sin(t)", "0", 0, 360, 1e-7L, 4 * Pi, 1e-4L},
        {"3*cos(t)", "3*sin(t)", "0.5*rad(t)", 0, 360, 1e-7L, sqrtl(9 + 0.25L) * 2 * Pi, 1e-4L},
        {"t", "t*t", "0", 0, 1, 1e-9L, parabola, 1e-6L},
        {"t", "t*t", "0", 1, 0, 1e-9L, parabola, 1e-6L},
        {"3*t - 1", "4*t", "2", -1, 1, 1e-3L, 10, 1e-15L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << ", " << c.fy << ", " << c.fz);
        EXPECT_NEAR(CurveArcLength(c.fx, c.fy, c.fz, c.t0, c.t1, c.tolerance), c.closedForm, c.within);
        EXPECT_EQ(model().ErrorText, "");
        EXPECT_EQ(ParameterT().Value, c.t1);
    }
}

// A circle never gains less than 1e-12 by doubling, so the 1024-chord polygon is
// returned; each polygon is the exact chord sum.
TEST_F(ArcLengthTest, UnsettledRefinementReturnsTheLastPolygon) {
    EXPECT_NEAR(CurveArcLength("cos(t)", "sin(t)", "0", 0, 360, 1e-12L), HelixPolygon(1, 0, 2 * Pi, 1024), 1e-14L);
    for (const int n : {1, 3, 4, 100, 1024}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(CurvePolygonLength("3*cos(t)", "3*sin(t)", "0.5*rad(t)", n, 0, 720),
                    HelixPolygon(3, 0.5L, 4 * Pi, n), 1e-14L);
    }
}

TEST_F(ArcLengthTest, StraightLineAndPointSettleAtOnce) {
    EXPECT_EQ(CurveArcLength("t", "0", "0", 0, 1, 0.001L), 1);
    EXPECT_EQ(CurveArcLength("t", "t", "t", 2, 2, 0.001L), 0);
    EXPECT_EQ(CurveArcLength("t", "t", "t", 2, 2, 0), 0);
    EXPECT_EQ(CurvePolygonLength("t", "t", "t", 8, 2, 2), 0);
}

TEST_F(ArcLengthTest, FailuresGiveMinusOneAndLeaveTAtTheFailure) {
    EXPECT_EQ(CurvePolygonLength("t", "sqrt(0.5 - t)", "0", 4, 0, 1), -1);
    EXPECT_NE(model().ErrorText, "");
    EXPECT_EQ(ParameterT().Value, 0.75L);
    EXPECT_EQ(ParameterT().ValueText, FormatNumberDefault(0.75L));

    EXPECT_EQ(CurveArcLength("sqrt(-1-t*t)", "t", "0", 0, 1, 1e-6L), -1);
    EXPECT_NE(model().ErrorText, "");
    EXPECT_EQ(ParameterT().Value, 0);
    EXPECT_EQ(CurveArcLength("t", "t", "0", 0, 1.5L, 1e-6L), CurvePolygonLength("t", "t", "0", 8, 0, 1.5L));
    EXPECT_EQ(CurveArcLength("t", "1/t", "0", -1, 1, 1e-6L), -1);  // t = 0 is a sample of every polygon
    EXPECT_EQ(CurveArcLength("t", "unknown", "0", 0, 1, 1e-6L), -1);

    for (const int n : {0, -4}) EXPECT_EQ(CurvePolygonLength("t", "t", "t", n, 0, 1), -1);
    EXPECT_EQ(CurvePolygonLength("t", "t", "t", 4, 0, INFINITY), -1);
    EXPECT_EQ(CurveArcLength("t", "t", "t", NAN, 1, 1e-6L), -1);
}

// The other built-in parameters and the user variables keep their values.
TEST_F(ArcLengthTest, OtherParametersAreConstants) {
    variables().UserVariableList[VariableU].Value = 4;
    EXPECT_NEAR(CurveArcLength("u*t", "0", "0", 0, 2, 1e-9L), 8, 1e-15L);
    EXPECT_EQ(variables().UserVariableList[VariableU].Value, 4);
}

}  // namespace
}  // namespace kiv
