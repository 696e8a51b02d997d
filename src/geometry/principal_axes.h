#pragma once
// The principal axes of a spread of points: the eigenvectors of its 3×3
// covariance, found by Jacobi rotations, so that they stay orthonormal to the
// last bits whatever the covariance.

namespace kiv {

// Rows of axes: orthonormal, of falling spread. A covariance that is not
// finite gives the coordinate axes.
void PrincipalAxes(const double covariance[3][3], double axes[3][3]);

}  // namespace kiv
