/*
 * Checks the scans of a formula over an interval, for zeros, extrema and sample tables, and the
 * secant searches for one root or for a curve's crossing with a plane, against results worked out
 * by hand. A formula goes in as text, results come back through output arguments, and failures are
 * reported as text in model().ErrorText. The definition lines, the index of the scanned variable's
 * line and the language are state shared between calls, so the fixture resets the analysis and the
 * language before a test, and some tests set the index themselves before a scan.
 */
#include "protocol/function_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/formula_parser.h"
#include "core/message_catalogue.h"
#include "core/model_state.h"
#include "core/number_format.h"
#include "core/preferences.h"
#include "core/variables.h"
#include "protocol/variable_definitions.h"
#include "support/model_fixture.h"

namespace kiv {
namespace {

// The wrappers turn output arguments into return values and check the reported count on the way,
// so a test has just the vectors to compare.
class FunctionAnalysisTest : public test::ModelTest {
protected:
    // The base class sets up first; clearing the analysis afterwards keeps a VariableMemoLine from
    // an earlier test out of this one. Language 0 selects the English messages that tests compare
    // word for word.
    void SetUp() override {
        ModelTest::SetUp();
        ResetFunctionAnalysis();
        prefs().CurrentLanguage = 0;
    }

    // A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on with the
    // failure recorded.
    static void DefineVariables(std::vector<std::string> lines) {
        variableDefinitions().DefinitionLines = std::move(lines);
        ASSERT_TRUE(ParseVariableDefinitions()) << model().ErrorText;
    }

    static std::vector<Extended> Roots(const std::string& name, const std::string& formula, Extended a, Extended b) {
        // The outputs start as a contradictory pair, -1 against one entry. If FunctionRoots
        // returned without writing them, the count check below would fail.
        int32_t count = -1;
        std::vector<Extended> roots = {42};
        FunctionRoots(name, formula, a, b, count, roots);
        EXPECT_EQ(count, static_cast<int32_t>(roots.size()));
        return roots;
    }

    // Parallel lists: values[i] is the function's value at positions[i].
    struct Extrema {
        std::vector<Extended> positions;
        std::vector<Extended> values;
    };

    static Extrema FindExtrema(const std::string& name, const std::string& formula, Extended a, Extended b) {
        // No vector has size -1, so an early return that leaves the count unwritten is caught.
        int32_t count = -1;
        Extrema e;
        FunctionExtrema(name, formula, a, b, count, e.positions, e.values);
        EXPECT_EQ(count, static_cast<int32_t>(e.positions.size()));
        EXPECT_EQ(e.positions.size(), e.values.size());
        return e;
    }
};

// Compares index by index, so the order counts too. Unequal sizes end the helper before the loop
// could read past the shorter vector. EXPECT_NEAR works in double, so a tolerance of 1e-18 near 1
// asks for values that are equal once rounded to double.
void ExpectNear(const std::vector<Extended>& actual, const std::vector<long double>& expected, long double tolerance) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "index " << i;
}

// The scans stop where |f| < 1e-7, so a zero is placed within 1e-7 / |f'| of the true one.
TEST_F(FunctionAnalysisTest, ZerosAgreeWithClosedForms) {
    const long double r2 = sqrtl(2);
    struct Case {
        const char* name;
        const char* formula;
        long double a, b;
        std::vector<long double> zeros;
        long double tolerance;
    };
    // Angles are in degrees: sin(2*u) = -0.5 gives 2*u = 210 and 330, so u = 105 and 165. That
    // also explains the wider tolerance of these rows: cos(x) has a slope of about 0.015 per
    // degree at 60, and 1e-7 / 0.015 is about 7e-6.
    const Case cases[] = {
        {"x", "(x-1)*(x-2)*(x+3)", -5, 5, {-3, 1, 2}, 1e-7L},
        {"x", "(x-1)*(x-2)*(x+3)", -4.37L, 4.91L, {-3, 1, 2}, 1e-7L},  // zeros between samples
        {"t", "t*t*t - 2*t", -2, 2, {-r2, 0, r2}, 1e-7L},
        {"t", "t*t*t - 2*t", -1.9L, 2.3L, {-r2, 0, r2}, 1e-7L},
        {"x", "cos(x) - 0.5", 0, 360, {60, 300}, 1e-5L},
        {"u", "sin(2*u) + 0.5", 0, 180, {105, 165}, 1e-5L},
        {"s", "s*s - 2", 0, 2, {r2}, 1e-7L},  // no built-in parameter: through the text
        {"x", "x*x + 1", -3, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        ExpectNear(Roots(c.name, c.formula, c.a, c.b), c.zeros, c.tolerance);
        // Finding no zero, as for x*x + 1, is a result and not an error.
        EXPECT_EQ(model().ErrorText, "");
        EXPECT_EQ(functionAnalysis().VariableMemoLine, -1);
    }
}

TEST_F(FunctionAnalysisTest, ExtremaAgreeWithClosedFormsInTheOrderFound) {
    // The cubic multiplies out to x*x*x - 7*x + 6, whose derivative 3*x*x - 7 vanishes at
    // ±sqrt(7/3). For x*x*x - 2*x the derivative vanishes at ±sqrt(2/3), where the value is x*(2/3
    // - 2) = -4*x/3.
    const long double a73 = sqrtl(7.0L / 3);
    const long double a23 = sqrtl(2.0L / 3);
    const auto cubic = [](long double x) { return (x - 1) * (x - 2) * (x + 3); };
    struct Case {
        const char* formula;
        long double a, b;
        std::vector<long double> positions, values;
        long double fineStep;  // the coarse step of 1/100 of the interval, split 5000 times
    };
    // The ends of the interval do not count as extrema: 2*x + 1 is largest at 3, yet its lists are
    // empty.
    const Case cases[] = {
        {"sin(x)", 0, 360, {90, 270}, {1, -1}, 7.2L / 10000},
        {"(x-1)*(x-2)*(x+3)", -4, 4, {-a73, a73}, {cubic(-a73), cubic(a73)}, 0.16L / 10000},
        {"x*x*x - 2*x", -2, 2, {-a23, a23}, {4 * a23 / 3, -4 * a23 / 3}, 0.08L / 10000},
        {"x*x + 1", -3, 3, {0}, {1}, 0.12L / 10000},
        {"2*x + 1", -3, 3, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const Extrema e = FindExtrema("x", c.formula, c.a, c.b);
        ExpectNear(e.positions, c.positions, c.fineStep);
        // Values may be held much tighter than positions because the function is flat at an
        // extremum. For sin(x) a fine step of 7.2e-4 degrees is 1.26e-5 radians, which changes the
        // value by about 8e-11.
        ExpectNear(e.values, c.values, 1e-9L);
        EXPECT_EQ(model().ErrorText, "");
    }
}

// x is sampled through the formula parsed once, s through the formula text.
TEST_F(FunctionAnalysisTest, ParsedOnceAndThroughTheTextGiveTheSameResults) {
    struct Case {
        std::string formula;
        long double a, b;
    };
    // The second formula has a pole at -5 inside its interval, so both ways must also agree on how
    // they treat the jump there.
    for (const Case& c : {Case{"x*x*x - 2*x", -2.3L, 2.1L}, Case{"sin(3*x) / (x + 5)", -40, 70}}) {
        SCOPED_TRACE(c.formula);
        std::string other = c.formula;
        // Replaces the letter wherever it stands, so a formula added here must not use a function
        // name with an x in it, such as exp.
        for (char& ch : other)
            if (ch == 'x') ch = 's';
        EXPECT_EQ(Roots("x", c.formula, c.a, c.b), Roots("s", other, c.a, c.b));
        const Extrema a = FindExtrema("x", c.formula, c.a, c.b);
        const Extrema b = FindExtrema("s", other, c.a, c.b);
        // Without this, two empty results would compare equal and prove nothing.
        EXPECT_FALSE(a.positions.empty());
        EXPECT_EQ(a.positions, b.positions);
        EXPECT_EQ(a.values, b.values);
    }
}

TEST_F(FunctionAnalysisTest, EmptyReversedAndUnboundedIntervalsGiveAMessage) {
    const long double inf = INFINITY;
    // Infinity and NaN need their own attention: 0 .. inf does have an end greater than its start,
    // and a comparison with NaN is false whichever way it is asked.
    const long double cases[][2] = {{2, -2}, {1, 1}, {0, inf}, {-inf, 0}, {NAN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " .. " << c[1]);
        // Cleared before both scans, so that the message checked comes from that scan and not from
        // the one before.
        model().ErrorText.clear();
        EXPECT_TRUE(Roots("x", "x", c[0], c[1]).empty());
        EXPECT_EQ(model().ErrorText, "invalid interval: the end must be greater than the start");
        model().ErrorText.clear();
        EXPECT_TRUE(FindExtrema("x", "x*x", c[0], c[1]).positions.empty());
        EXPECT_EQ(model().ErrorText, "invalid interval: the end must be greater than the start");
    }
    prefs().CurrentLanguage = 1;
    EXPECT_TRUE(Roots("x", "x", 1, 0).empty());
    EXPECT_EQ(model().ErrorText, "ungültiges Intervall: das Ende muss größer als der Anfang sein");
}

// A failed sample is a gap: no zero, no extremum, no bracket across it; only a
// function that fails everywhere leaves a message.
TEST_F(FunctionAnalysisTest, FailedSamplesAreGaps) {
    std::string domain;
    Extended value = 0;
    // Fetches the evaluator's own message for a formula that fails at any x, since the radicand is
    // at most -1. The scans below must pass on exactly this text.
    ASSERT_FALSE(EvaluateFormulaAt("x", "sqrt(-1-x*x)", value, 0, domain));
    ASSERT_NE(domain, "");

    EXPECT_TRUE(Roots("x", "sqrt(-1-x*x)", -2, 2).empty());
    EXPECT_EQ(model().ErrorText, domain);
    EXPECT_TRUE(FindExtrema("x", "sqrt(-1-x*x)", -2, 2).positions.empty());
    EXPECT_EQ(model().ErrorText, domain);
    // Scanning t while the formula also uses x: every sample fails on the unknown name.
    EXPECT_TRUE(Roots("t", "t - x", -2, 2).empty());
    EXPECT_NE(model().ErrorText, "");

    // 1/x fails at the sample 0 and changes sign across it.
    EXPECT_TRUE(Roots("x", "1/x", -1, 1).empty());
    EXPECT_EQ(model().ErrorText, "");
    // The samples up to 0 fail, and the zero at 1 is still found among those that follow.
    ExpectNear(Roots("x", "ln(x)", -1, 2), {1}, 1e-7L);
    EXPECT_EQ(model().ErrorText, "");
    // The root is not negative anywhere, so no change of sign marks this zero. The tight tolerance
    // holds because sqrt(1-x) < 1e-7 means 1-x < 1e-14.
    ExpectNear(Roots("x", "sqrt(1-x)", 0.5L, 3), {1}, 1e-12L);  // the last samples fail
    EXPECT_EQ(model().ErrorText, "");

    // Defined from -2 to 2, so there are gaps at both ends of the interval. The edges of the
    // domain must not be reported, just the top at 0.
    const Extrema e = FindExtrema("x", "sqrt(4-x*x)", -3, 3);
    ExpectNear(e.positions, {0}, 0.12L / 10000);
    ExpectNear(e.values, {2}, 1e-9L);
    EXPECT_EQ(model().ErrorText, "");
}

TEST_F(FunctionAnalysisTest, ScansEndWhereTheStepIsBelowTheSpacingOfTheNumbers) {
    const Extended start = 1e20L;
    // The end is the very next number after the start. A step smaller than that gap can be lost in
    // rounding, and a loop waiting for x to pass the end would then not finish.
    const Extended end = nextafterl(start, 2 * start);
    EXPECT_TRUE(Roots("x", "x*x + 1", start, end).empty());
    // Whether an extremum is reported is left open, but a reported one has to lie inside the
    // interval.
    for (const Extended x : FindExtrema("x", "x", start, end).positions) {
        EXPECT_GE(x, start);
        EXPECT_LE(x, end);
    }
    EXPECT_EQ(model().ErrorText, "");
}

TEST_F(FunctionAnalysisTest, MemoLineIsTheLastDefinitionThatBeginsWithTheName) {
    // Case and leading spaces do not matter, so index 3 is the last match for alpha. Index 1
    // starts with a quote mark, index 4 defines a longer name and index 5 has alpha on the
    // right-hand side. Without its spaces, index 4 reads alphabet=4, which is where "bet=" occurs.
    variableDefinitions().DefinitionLines = {"alpha = 1", "' alpha = 7", "beta=alpha*2", " Alpha = 3",
                                             "alphabet = 4", "x2 = alpha"};
    EXPECT_EQ(FindVariableMemoLine("alpha"), 3);
    EXPECT_EQ(FindVariableMemoLine("ALPHABET"), 4);
    EXPECT_EQ(FindVariableMemoLine("beta"), 2);
    EXPECT_EQ(FindVariableMemoLine("bet"), -1);  // contains, but does not begin with, "bet="
    EXPECT_EQ(FindVariableMemoLine("gamma"), -1);
}

// The scanned variable's definition line carries each sample, so that the
// variables defined from it follow; afterwards it holds the last sample.
TEST_F(FunctionAnalysisTest, UserVariableIsScannedThroughItsDefinitionLine) {
    DefineVariables({"' the scanned one", "alpha = 1", "beta = alpha*alpha"});
    // Roots looks up the definition line itself: the index is 1 afterwards, past the leading
    // comment line.
    ExpectNear(Roots("alpha", "beta - 2", 0, 3), {sqrtl(2)}, 1e-7L);
    EXPECT_EQ(functionAnalysis().VariableMemoLine, 1);
    EXPECT_EQ(variableDefinitions().DefinitionLines[1], "alpha=3.0000000000");
    EXPECT_EQ(model().ErrorText, "");

    // For the extrema the test sets the index before the scan.
    functionAnalysis().VariableMemoLine = FindVariableMemoLine("alpha");
    const Extrema e = FindExtrema("alpha", "beta - 2*alpha", -1, 3);
    ExpectNear(e.positions, {1}, 0.08L / 10000);
    ExpectNear(e.values, {-1}, 1e-9L);
    // ExpectNear can fail without ending this test, so the size is asserted again before
    // positions[0] is read.
    ASSERT_EQ(e.positions.size(), 1u);
    // The last sample here is the extremum itself and not the end of the interval, so the line
    // holds its position.
    EXPECT_EQ(variableDefinitions().DefinitionLines[1], "alpha=" + FormatFixed(16, 10, e.positions[0]));
    EXPECT_EQ(variableDefinitions().DefinitionLines[2], "beta = alpha*alpha");

    // A built-in parameter has no definition line.
    Roots("x", "x - 1", 0, 2);
    EXPECT_EQ(functionAnalysis().VariableMemoLine, -1);
}

TEST_F(FunctionAnalysisTest, FailingVariableLinesEndTheScan) {
    // The definitions parse at alpha = 1, where beta is 1/(-0.5) = -2; the division fails once
    // alpha reaches 1.5.
    DefineVariables({"alpha = 1", "beta = 1/(alpha - 1.5)"});
    functionAnalysis().VariableMemoLine = FindVariableMemoLine("alpha");
    const Extrema e = FindExtrema("alpha", "beta", 0, 3);
    EXPECT_TRUE(e.positions.empty());
    EXPECT_NE(model().ErrorText, "");
    // Unlike a failing formula, a failing definition line is no gap. The value left in the line
    // shows that the scan went no further than 1.5.
    EXPECT_EQ(variableDefinitions().DefinitionLines[0], "alpha=1.5000000000");

    EXPECT_TRUE(Roots("alpha", "beta", 0, 3).empty());
    EXPECT_NE(model().ErrorText, "");
}

// A table ends at its first failed sample and keeps the samples before it.
TEST_F(FunctionAnalysisTest, SampleFunctionStopsAtTheFirstFailure) {
    std::vector<Extended> arguments, values;
    // The 4 counts steps, not samples: from -1 to 1 the step is 0.5, which gives five samples.
    ASSERT_TRUE(SampleFunction("x", "x*x", 4, -1, 1, arguments, values));
    ExpectNear(arguments, {-1, -0.5L, 0, 0.5L, 1}, 1e-18L);
    ExpectNear(values, {1, 0.25L, 0, 0.25L, 1}, 1e-18L);

    // The very first sample, sqrt(-1), fails, so the five entries of the previous call must be
    // gone.
    EXPECT_FALSE(SampleFunction("x", "sqrt(x)", 4, -1, 1, arguments, values));
    EXPECT_TRUE(arguments.empty());
    EXPECT_NE(model().ErrorText, "");
    // Samples fall at 0, 1 and 2; the third needs sqrt(-1), so the result is false while 1 and 0
    // remain.
    EXPECT_FALSE(SampleFunction("x", "sqrt(1-x)", 2, 0, 2, arguments, values));
    ExpectNear(values, {1, 0}, 1e-18L);

    DefineVariables({"alpha = 1", "beta = alpha*3"});
    functionAnalysis().VariableMemoLine = FindVariableMemoLine("alpha");
    ASSERT_TRUE(SampleFunction("alpha", "beta", 2, 0, 1, arguments, values));
    ExpectNear(values, {0, 1.5L, 3}, 1e-15L);

    // Zero steps are refused with a message.
    EXPECT_FALSE(SampleFunction("x", "x", 0, 0, 1, arguments, values));
    EXPECT_EQ(model().ErrorText, MessageText(141));
}

TEST_F(FunctionAnalysisTest, SecantRootFindsAZeroOrSaysWhyNot) {
    // Start values that the call would not produce, so that a write, or its absence, can be seen.
    Extended t = -7;
    uint8_t failed = 9;
    SecantRoot("t*t - 2", 1, 2, t, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_NEAR(t, sqrtl(2), 1e-7L);
    EXPECT_EQ(model().ErrorText, "");

    t = -7;
    // A constant gives a secant with no slope and thus no crossing to go to; t must keep its old
    // value.
    SecantRoot("5", 1, 2, t, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(t, -7);
    EXPECT_EQ(model().ErrorText, "cord //");
    prefs().CurrentLanguage = 1;
    SecantRoot("t - t + 5", 1, 2, t, failed);
    EXPECT_EQ(model().ErrorText, "Sekante //");

    // Here the formula itself cannot be evaluated, which also counts as failed.
    SecantRoot("sqrt(-1-t*t)", 1, 2, t, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_NE(model().ErrorText, "");
}

TEST_F(FunctionAnalysisTest, CurveMeetsPlaneInTheChosenSubInterval) {
    Extended t = 0;
    Vector3 point;
    uint8_t failed = 9;
    // The interval 0 .. 8 is cut into 4 parts and the third, 4 .. 6, is searched, counting from 1.
    // The curve (t, 2t, 3) meets the plane x = 5 at t = 5.
    FormulaCurvePlaneIntersection("t", "2*t", "3", {5, 0, 0}, {1, 0, 0}, 4, 3, 0, 8, t, point, failed);
    ASSERT_EQ(failed, 0);
    EXPECT_NEAR(t, 5, 1e-9L);
    EXPECT_NEAR(point.x, 5, 1e-9L);
    EXPECT_NEAR(point.y, 10, 1e-9L);
    EXPECT_NEAR(point.z, 3, 1e-9L);
    // The variable t is left at the solution.
    EXPECT_NEAR(variables().UserVariableList[VariableT].Value, 5, 1e-9L);

    // t + t*t = 3 in the plane x + y + z = 3.
    FormulaCurvePlaneIntersection("t", "t*t", "0", {1, 1, 1}, {1, 1, 1}, 2, 1, 0, 4, t, point, failed);
    ASSERT_EQ(failed, 0);
    EXPECT_NEAR(t, (sqrtl(13) - 1) / 2, 1e-7L);
    EXPECT_NEAR(point.x + point.y + point.z, 3, 1e-7L);
    EXPECT_NEAR(point.y, point.x * point.x, 1e-12L);

    // A line parallel to the plane, and a sub-interval that does not exist.
    FormulaCurvePlaneIntersection("t", "2*t", "3", {0, 0, 1}, {0, 0, 1}, 4, 2, 0, 8, t, point, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(model().ErrorText, "cord //");
    EXPECT_EQ(point.z, 1);
    // Just outside the valid range 1 .. 4 on either side.
    for (const int32_t k : {0, 5}) {
        FormulaCurvePlaneIntersection("t", "2*t", "3", {5, 0, 0}, {1, 0, 0}, 4, k, 0, 8, t, point, failed);
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(point.x, 5);
        EXPECT_NE(model().ErrorText, "");
    }
}

}  // namespace
}  // namespace kiv
