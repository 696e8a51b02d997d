/*
 * Diagonalises a symmetric matrix by plane rotations and returns the gathered rotations as rows.
 * PrincipalAxes works on a copy, and Rotate applies the same turn to the copy and to v, so column
 * i of v stays paired with diagonal entry i until the final sort.
 */
#include "geometry/principal_axes.h"

#include <algorithm>
#include <cmath>

namespace kiv {

namespace {

// One Jacobi rotation that clears a[p][q]; v gathers the rotations as columns.
void Rotate(double a[3][3], double v[3][3], int p, int q) {
    if (a[p][q] == 0) return;
    // t is the tangent of the smaller turn, at most 45°, that clears the entry. With a[p][p] =
    // a[q][q] = 2 and a[p][q] = 1, theta is 0 and t is 1, and the diagonal becomes 1 and 3.
    const double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
    const double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
    // A tiny a[p][q] can drive theta so high that t becomes 0; the entry then stays as it is.
    if (!std::isfinite(t) || t == 0) return;
    const double c = 1 / std::sqrt(t * t + 1), s = t * c;
    for (int k = 0; k < 3; ++k) {
        const double kp = a[k][p], kq = a[k][q];
        a[k][p] = c * kp - s * kq;
        a[k][q] = s * kp + c * kq;
    }
    for (int k = 0; k < 3; ++k) {
        const double pk = a[p][k], qk = a[q][k];
        a[p][k] = c * pk - s * qk;
        a[q][k] = s * pk + c * qk;
    }
    for (int k = 0; k < 3; ++k) {
        const double kp = v[k][p], kq = v[k][q];
        v[k][p] = c * kp - s * kq;
        v[k][q] = s * kp + c * kq;
    }
}

bool IsFinite(const double m[3][3]) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!std::isfinite(m[i][j])) return false;
    return true;
}

// Off the diagonal nothing that could still turn the axes.
bool Diagonal(const double a[3][3]) {
    const double off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
    // The limit is relative to the diagonal, so the scale of the points does not matter; an
    // all-zero matrix passes as 0 <= 0.
    return off <= 1e-18 * (std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]));
}

}  // namespace

void PrincipalAxes(const double covariance[3][3], double axes[3][3]) {
    // Written before covariance is read, so the two arguments must not be the same array.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) axes[i][j] = i == j ? 1 : 0;
    if (!IsFinite(covariance)) return;
    double a[3][3], v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::copy(&covariance[0][0], &covariance[0][0] + 9, &a[0][0]);
    for (int sweep = 0; sweep < 8 && !Diagonal(a); ++sweep) {
        Rotate(a, v, 0, 1);
        Rotate(a, v, 0, 2);
        Rotate(a, v, 1, 2);
    }
    int order[3] = {0, 1, 2};
    // Sorting may leave a left-handed set: a diagonal of 1, 2, 3 gives the rows z, y, x.
    std::sort(order, order + 3, [&](int i, int j) { return a[i][i] > a[j][j]; });
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 3; ++k) axes[row][k] = v[k][order[row]];
}

}  // namespace kiv
