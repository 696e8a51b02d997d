/*
 * Checks Gaussian elimination and back substitution as a pair and one at a time. GaussEliminate
 * reworks the matrix and the right-hand side in place, and BackSubstitute then reads both to fill
 * the solution, so the order is fixed. Both report through an error string that is empty on
 * success and \"error\" otherwise, and substitution makes sense only after an elimination that
 * left it empty. The cases cover regular, singular and misshapen systems, and two small array
 * helpers are tested at the end.
 */
#include "core/linear_solver.h"

#include <gtest/gtest.h>

#include <string>

namespace kiv {
namespace {

// Eliminates and substitutes; the error text of the step that failed.
std::string Solve(matrix2 a, matrix r, matrix& x) {
    const int32_t n = int32_t(r.size());
    // Not empty on purpose: a successful elimination has to clear the string itself, or this text
    // would come back as the error.
    std::string error = "untouched";
    GaussEliminate(n, a, r, error);
    if (!error.empty()) return error;
    BackSubstitute(n, a, r, x, error);
    return error;
}

matrix Multiply(const matrix2& a, const matrix& x) {
    matrix r(a.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < x.size(); ++j) r[i] += a[i][j] * x[j];
    return r;
}

TEST(LinearSolver, SolvesRegularSystemsToTheKnownSolution) {
    struct Case {
        const char* name;
        matrix2 a;
        matrix x;
        matrix r;  // A·x unless given
    };
    // Where r is empty it is computed as A·x; for the row exchange case that gives 7, 5 and 6. The
    // tiny entry needs its own r: with 1e-9 taken as zero, y = 2 and x = 3 - 2 = 1, whereas an
    // exact solution would have x near 1.000000001, far outside the 1e-12 allowed below.
    const Case cases[] = {
        {"one equation", {{4}}, {2.5L}, {}},
        {"diagonally dominant", {{10, 2, -1, 0}, {3, 12, 1, -2}, {1, -1, 9, 3}, {2, 0, 1, 8}}, {1, -2, 3, 0.5L}, {}},
        {"first pivot zero, row exchange", {{0, 2, 1}, {3, 1, 0}, {1, 1, 1}}, {1, 2, 3}, {}},
        {"zero pivots in the first two columns", {{0, 0, 1, 2}, {0, 3, 1, 0}, {2, 1, 0, 0}, {1, 0, 0, 1}}, {1, -1, 2, 4}, {}},
        {"tiny entry below the tolerance is a zero", {{1e-9L, 1}, {1, 1}}, {1, 2}, {2, 3}},
        {"wide range of magnitudes", {{1e-3L, 2}, {5e3L, 1}}, {0.25L, -7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const matrix r = c.r.empty() ? Multiply(c.a, c.x) : c.r;
        // A start value that is no solution here, so an element that is never written shows up.
        matrix x(c.x.size(), 99);
        ASSERT_EQ(Solve(c.a, r, x), "");
        for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(double(x[i]), double(c.x[i]), 1e-12) << i;
    }
}

// A column that finds no pivot anywhere makes the system singular, wherever that column is; it is
// never solved as though its zero diagonal were a unit.
TEST(LinearSolver, ReportsSingularSystems) {
    struct Case {
        const char* name;
        matrix2 a;
    };
    const Case cases[] = {
        {"two equal rows", {{1, 2, 3, 4}, {1, 2, 3, 4}, {0, 1, 5, 2}, {2, 1, 0, 1}}},
        {"two equal rows, last", {{2, 1, 0, 1}, {0, 1, 5, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
        {"proportional rows", {{1, 2}, {2, 4}}},
        {"zero column in the middle", {{1, 0, 2, 3}, {4, 0, 5, 1}, {2, 0, 1, 7}, {3, 0, 8, 1}}},
        {"zero first column", {{0, 1, 2}, {0, 3, 1}, {0, 1, 1}}},
        {"zero last column", {{1, 2, 0}, {3, 1, 0}, {1, 1, 0}}},
        {"all zero", {{0, 0}, {0, 0}}},
        {"one equation, zero", {{0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        matrix x(c.a.size(), 42);
        EXPECT_EQ(Solve(c.a, matrix(c.a.size(), 1), x), "error");
        EXPECT_EQ(x, matrix(c.a.size(), 42));  // left alone
    }
}

TEST(LinearSolver, EliminationItselfFlagsAnEarlierColumnWithoutPivot) {
    // The second column is zero in all rows, and row operations keep it so. Substitution is not
    // called, so the report must come from elimination.
    matrix2 a{{1, 0, 2, 3}, {4, 0, 5, 1}, {2, 0, 1, 7}, {3, 0, 8, 1}};
    matrix r{1, 2, 3, 4};
    std::string error;
    GaussEliminate(4, a, r, error);
    EXPECT_EQ(error, "error");
}

TEST(LinearSolver, EliminationLeavesUnitDiagonalAndZerosBelow) {
    matrix2 a{{0, 2, 1}, {3, 1, 0}, {1, 1, 1}};
    matrix r{1, 2, 3};
    std::string error;
    GaussEliminate(3, a, r, error);
    ASSERT_EQ(error, "");
    // Covers the first two columns only; the last diagonal element is not checked here. The
    // comparison is exact, so rounding residue below the diagonal would fail.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a[i][i], 1);
        for (int j = i + 1; j < 3; ++j) EXPECT_EQ(a[j][i], 0);
    }
}

TEST(LinearSolver, RefusesMisshapenSystems) {
    struct Case {
        const char* name;
        int32_t n;
        matrix2 a;
        matrix r;
    };
    const Case cases[] = {
        {"no equations", 0, {{1}}, {1}},
        {"n larger than the system", 3, {{1, 0}, {0, 1}}, {1, 1}},
        {"ragged rows", 2, {{1, 0}, {1}}, {1, 1}},
        {"short right-hand side", 2, {{1, 0}, {0, 1}}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        matrix2 a = c.a;
        matrix r = c.r, x;
        std::string error;
        GaussEliminate(c.n, a, r, error);
        EXPECT_EQ(error, "error");
        // Cleared so that the second report must come from BackSubstitute itself.
        error.clear();
        BackSubstitute(c.n, a, r, x, error);
        EXPECT_EQ(error, "error");
        EXPECT_TRUE(x.empty());
    }
}

TEST(LinearSolver, ArrayHelpers) {
    EXPECT_TRUE(ArrayAllZero({}));
    EXPECT_TRUE(ArrayAllZero({0, -0.0L, 0}));
    // The test for zero is exact, unlike the tolerance that elimination applies to pivots.
    EXPECT_FALSE(ArrayAllZero({0, 1e-300L, 0}));
    matrix a(4, 3);
    ArrayFill(a, -1.5L);
    EXPECT_EQ(a, matrix(4, -1.5L));
}

}  // namespace
}  // namespace kiv
