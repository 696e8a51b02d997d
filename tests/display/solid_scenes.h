#pragma once
// Convex solids for the visibility and hidden-line tests, built from records:
// boxes and prisms with outward face rings. Each solid also keeps its face
// polygons, so that a test can decide visibility on its own.

#include <cmath>
#include <vector>

#include "core/model_bounds.h"
#include "display/face_test_objects.h"
#include "display/projection.h"
#include "display/view_state.h"
#include "geometry/face_planes.h"

namespace kiv::test {

using Ring = std::vector<Vector3>;

struct SceneSolid {
    Objektdaten* object = nullptr;
    std::vector<Ring> faces;  // corners in ring order, outward
};

// Finishes a solid whose faces are in place: planes, bounds, inside point.
inline SceneSolid FinishSolid(Objektdaten* object, std::vector<Ring> faces, bool convex, const Vector3& inside) {
    object->convex = convex ? 1 : 0;
    object->insidePoint = inside;
    UpdateObjectBounds(object);
    static_cast<void>(ComputeFacePlanes(object));
    return {object, std::move(faces)};
}

// The faces of the box from lo to hi: bottom, top, then the sides at y low,
// y high, x low and x high.
inline std::vector<Ring> BoxRings(const Vector3& lo, const Vector3& hi) {
    const Extended x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    return {
        {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}},
        {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}},
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}},
        {{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}},
        {{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}},
        {{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}},
    };
}

inline SceneSolid AddBox(const Vector3& lo, const Vector3& hi, bool convex = true) {
    Objektdaten* object = NewTestObject();
    const std::vector<Ring> faces = BoxRings(lo, hi);
    for (const Ring& ring : faces) AddRingFace(object, ring);
    return FinishSolid(object, faces, convex, {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2});
}

// A prism over the polygon (anticlockwise seen from above) from z0 to z1. Side
// edges become auxiliary when asked, as on the mantle of a cylinder.
inline SceneSolid AddPrism(const std::vector<Vector2>& base, Extended z0, Extended z1, bool auxiliarySides = false) {
    Objektdaten* object = NewTestObject();
    const size_t n = base.size();
    std::vector<Ring> faces;
    Ring bottom, top;
    for (size_t i = 0; i < n; ++i) {
        bottom.push_back({base[n - 1 - i].x, base[n - 1 - i].y, z0});
        top.push_back({base[i].x, base[i].y, z1});
    }
    faces.push_back(bottom);
    faces.push_back(top);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = base[i], b = base[(i + 1) % n];
        faces.push_back({{a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}});
    }
    for (const Ring& ring : faces) AddRingFace(object, ring);
    if (auxiliarySides)
        for (EdgeNode* e : Walk(object->firstEdge, object->lastEdge))
            if (e->startPoint->position.z != e->endPoint->position.z) e->kind = EdgeAuxiliary;
    Vector3 inside{0, 0, (z0 + z1) / 2};
    for (const Vector2& p : base) {
        inside.x += p.x / static_cast<Extended>(n);
        inside.y += p.y / static_cast<Extended>(n);
    }
    return FinishSolid(object, faces, true, inside);
}

inline std::vector<Vector2> RegularPolygon(int n, Extended radius, Extended cx = 0, Extended cy = 0,
                                           Extended turn = 0) {
    std::vector<Vector2> corners;
    for (int i = 0; i < n; ++i) {
        const Extended a = turn + 2 * Pi * i / n;
        corners.push_back({cx + radius * cosl(a), cy + radius * sinl(a)});
    }
    return corners;
}

// A normal axonometry (or the central projection) of the angles, with the model
// projected.
inline void LookFrom(Extended longitude, Extended latitude, int projection = ProjectionAxonometric) {
    ViewState& v = view();
    v.ProjectionType = projection;
    v.ViewPerspective = projection == ProjectionCentral ? 1 : 0;
    v.ViewAxonometric = projection == ProjectionCentral ? 0 : 1;
    v.ViewLongitude = longitude;
    v.ViewLatitude = latitude;
    SetUpProjection();
    ProjectAllObjects();
}

}  // namespace kiv::test
