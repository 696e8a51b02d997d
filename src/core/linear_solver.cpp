#include "core/linear_solver.h"

#include <cmath>
#include <utility>

namespace kiv {

namespace {

const char* const SolverError = "error";

bool SquareSystem(int32_t n, const matrix2& a, const matrix& r) {
    if (n < 1 || a.size() < size_t(n) || r.size() < size_t(n)) return false;
    for (int32_t i = 0; i < n; ++i)
        if (a[i].size() < size_t(n)) return false;
    return true;
}

bool Negligible(Extended v) { return fabsl(v) < SolverTolerance; }

// Divides row j of the system from column i on by its entry in column i.
void ScaleRow(matrix2& a, matrix& r, int32_t n, int32_t j, int32_t i) {
    const Extended p = a[j][i];
    a[j][i] = 1;
    r[j] /= p;
    for (int32_t k = i + 1; k < n; ++k) a[j][k] /= p;
}

void SubtractPivotRow(matrix2& a, matrix& r, int32_t n, int32_t j, int32_t i) {
    a[j][i] = 0;
    r[j] -= r[i];
    for (int32_t k = i + 1; k < n; ++k) a[j][k] -= a[i][k];
}

void ExchangeRows(matrix2& a, matrix& r, int32_t n, int32_t i, int32_t j) {
    for (int32_t k = i; k < n; ++k) std::swap(a[i][k], a[j][k]);
    std::swap(r[i], r[j]);
}

// Eliminates column i below row i; false when no row offers a pivot there.
bool EliminateColumn(matrix2& a, matrix& r, int32_t n, int32_t i) {
    bool hasPivot = !Negligible(a[i][i]);
    if (hasPivot)
        ScaleRow(a, r, n, i, i);
    else
        a[i][i] = 0;
    for (int32_t j = i + 1; j < n; ++j) {
        if (Negligible(a[j][i])) {
            a[j][i] = 0;
            continue;
        }
        ScaleRow(a, r, n, j, i);
        if (hasPivot) {
            SubtractPivotRow(a, r, n, j, i);
        } else {
            ExchangeRows(a, r, n, i, j);
            hasPivot = true;
        }
    }
    return hasPivot;
}

}  // namespace

// A column without a pivot anywhere makes the system singular, whichever column it is: the zero
// left on its diagonal would otherwise pass for the unit of an eliminated row.
void GaussEliminate(int32_t n, matrix2& a, matrix& r, std::string& errorText) {
    errorText.clear();
    if (!SquareSystem(n, a, r)) {
        errorText = SolverError;
        return;
    }
    bool singular = false;
    for (int32_t i = 0; i + 1 < n; ++i)
        if (!EliminateColumn(a, r, n, i)) singular = true;
    if (singular) errorText = SolverError;
}

void BackSubstitute(int32_t n, matrix2& a, matrix& r, matrix& x, std::string& errorText) {
    errorText.clear();
    if (!SquareSystem(n, a, r)) {
        errorText = SolverError;
        return;
    }
    for (int32_t i = 0; i < n; ++i)
        if (Negligible(a[i][i])) {
            errorText = SolverError;
            return;
        }
    if (x.size() < size_t(n)) x.resize(n);
    x[n - 1] = r[n - 1] / a[n - 1][n - 1];
    // The rows above the last carry a unit diagonal from the elimination.
    for (int32_t i = n - 2; i >= 0; --i) {
        Extended v = r[i];
        for (int32_t j = i + 1; j < n; ++j) v -= a[i][j] * x[j];
        x[i] = v;
    }
}

bool ArrayAllZero(const matrix& a) {
    for (Extended v : a)
        if (v != 0) return false;
    return true;
}

void ArrayFill(matrix& a, Extended v) {
    for (Extended& e : a) e = v;
}

}  // namespace kiv
