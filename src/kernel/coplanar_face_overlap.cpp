#include "kernel/coplanar_face_overlap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "geometry/face_triangulation.h"

namespace kiv {

namespace {

using Triangle2 = std::array<Vector2, 3>;

// The plane coordinates left when the normal's largest component is dropped.
Vector2 Flatten(const Vector3& p, int dropped) {
    if (dropped == 0) return {p.y, p.z};
    if (dropped == 1) return {p.z, p.x};
    return {p.x, p.y};
}

int DominantAxis(const Vector3& n) {
    const Extended x = std::fabs(n.x), y = std::fabs(n.y), z = std::fabs(n.z);
    if (x >= y && x >= z) return 0;
    return y >= z ? 1 : 2;
}

bool Triangles(const FaceNode* face, int dropped, std::vector<Triangle2>& out) {
    std::vector<FaceTriangle> triangles;
    // The intersection edges this run has added so far part no area.
    if (!BuildFaceTriangles(face, triangles, {}, true) || triangles.empty()) return false;
    for (const FaceTriangle& t : triangles)
        out.push_back({Flatten(t.a, dropped), Flatten(t.b, dropped), Flatten(t.c, dropped)});
    return true;
}

// The triangles lie apart, or only touch, across the line of one of their sides.
bool SeparatedBySide(const Triangle2& s, const Triangle2& t, Extended tolerance) {
    for (int i = 0; i < 3; ++i) {
        const Vector2 a = s[i], b = s[(i + 1) % 3];
        Vector2 normal{b.y - a.y, a.x - b.x};
        const Extended length = std::hypot(normal.x, normal.y);
        if (length == 0) continue;
        normal = {normal.x / length, normal.y / length};
        auto along = [&](const Vector2& p) { return normal.x * (p.x - a.x) + normal.y * (p.y - a.y); };
        const Extended own = along(s[(i + 2) % 3]);
        const Extended sign = own < 0 ? -1 : 1;
        Extended nearest = sign * along(t[0]);
        for (int k = 1; k < 3; ++k) nearest = std::max(nearest, sign * along(t[k]));
        if (nearest <= tolerance) return true;  // every corner of t on the far side of the line
    }
    return false;
}

bool TrianglesOverlap(const Triangle2& s, const Triangle2& t, Extended tolerance) {
    return !SeparatedBySide(s, t, tolerance) && !SeparatedBySide(t, s, tolerance);
}

}  // namespace

bool FacesShareArea(const FaceNode* a, const FaceNode* b, Extended tolerance) {
    const int dropped = DominantAxis(a->plane.normal);
    std::vector<Triangle2> ta, tb;
    if (!Triangles(a, dropped, ta) || !Triangles(b, dropped, tb)) return true;
    for (const Triangle2& s : ta)
        for (const Triangle2& t : tb)
            if (TrianglesOverlap(s, t, tolerance)) return true;
    return false;
}

}  // namespace kiv
