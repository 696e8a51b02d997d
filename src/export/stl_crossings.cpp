#include "export/stl_crossings.h"

#include <array>
#include <cmath>

namespace kiv {

namespace {

// Nearer than this share of the triangle's size to its edges or its plane,
// a ray's hit is not clear.
constexpr Extended Margin = 1e-9L;

// Directions whose components bear no simple ratio to one another, so that
// the rays seldom run along the edges or faces of solids built on the axes.
const std::array<Vector3, 6> Rays = {Unit({0.5773L, 0.3819L, 0.7213L}), Unit({-0.6180L, 0.4142L, -0.2361L}),
                                     Unit({0.2679L, -0.8660L, 0.3090L}), Unit({-0.1585L, -0.2071L, 0.9659L}),
                                     Unit({0.8090L, 0.1305L, -0.5729L}), Unit({-0.4472L, -0.7071L, -0.1736L})};

enum class Hit { Miss, Crosses, Unclear };

// The ray from p along the unit vector d against the triangle.
Hit RayMeets(const Vector3& p, const Vector3& d, const FaceTriangle& t) {
    const Vector3 e1 = t.b - t.a, e2 = t.c - t.a, s = p - t.a;
    const Vector3 n = Cross(e1, e2);
    const Extended area = VecLength(n);
    if (!(area > 0)) return Hit::Miss;
    const Extended det = -VecDot(d, n);
    if (std::fabs(det) <= Margin * area)
        return std::fabs(VecDot(s, n)) <= Margin * area * (VecLength(s) + VecLength(e1)) ? Hit::Unclear : Hit::Miss;
    const Extended u = VecDot(s, Cross(d, e2)) / det;
    const Vector3 q = Cross(s, e1);
    const Extended v = VecDot(d, q) / det;
    if (u < -Margin || v < -Margin || u + v > 1 + Margin) return Hit::Miss;
    const Extended along = VecDot(e2, q) / det;
    const Extended near = Margin * (VecLength(s) + VecLength(e1));
    if (along < -near) return Hit::Miss;
    if (along <= near || u < Margin || v < Margin || u + v > 1 - Margin) return Hit::Unclear;
    return Hit::Crosses;
}

// The parity of the crossings along d; -1 when a hit is not clear.
int ParityAlong(const Vector3& point, const Vector3& d, const std::vector<const StlFace*>& faces) {
    int crossings = 0;
    for (const StlFace* face : faces)
        for (const FaceTriangle& t : face->triangles) {
            const Hit hit = RayMeets(point, d, t);
            if (hit == Hit::Unclear) return -1;
            crossings += hit == Hit::Crosses;
        }
    return crossings % 2;
}

}  // namespace

int CrossingParity(const Vector3& point, const std::vector<const StlFace*>& faces) {
    for (const Vector3& d : Rays) {
        const int parity = ParityAlong(point, d, faces);
        if (parity >= 0) return parity;
    }
    return -1;
}

}  // namespace kiv
