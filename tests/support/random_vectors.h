#pragma once
// Reproducible random numbers and points, and the vector arithmetic that checks
// the library's routines without using them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "core/vectors.h"

namespace kiv::test {

inline Extended Dot(const Vector3& u, const Vector3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
inline Extended Norm(const Vector3& v) { return std::sqrt(Dot(v, v)); }

inline void ExpectNear(const Vector3& v, const Vector3& w, double tol = 1e-12) {
    EXPECT_NEAR(double(v.x), double(w.x), tol);
    EXPECT_NEAR(double(v.y), double(w.y), tol);
    EXPECT_NEAR(double(v.z), double(w.z), tol);
}

// Each test file has a seed of its own, so that its cases stay the same.
template <uint32_t Seed>
struct RandomNumbers {
    std::mt19937 gen{Seed};
    Extended operator()(double lo = -10, double hi = 10) { return std::uniform_real_distribution<double>(lo, hi)(gen); }
    Vector3 point() { return {(*this)(), (*this)(), (*this)()}; }
    Vector3 unit() { return Unit(point()); }
};

}  // namespace kiv::test
