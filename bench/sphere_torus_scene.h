#pragma once
// The scene the view benchmarks measure: spheres and ring tori in turn, in
// rows of ten, until a count of the scene (edges, faces) reaches the goal.

#include <functional>

#include "core/list.h"
#include "core/model_bounds.h"
#include "core/model_state.h"
#include "display/display_list.h"
#include "geometry/face_planes.h"
#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"
#include "start/start_up.h"

namespace bench {

inline bool BuildSphere() { return kiv::BuildObject(nullptr, kiv::BuiltinObjectType("KUGEL16"), "KUGEL16.dat"); }

// A ring torus: tube radius 0.35, 12 meridian divisions, centre radius 1, 24 segments.
inline bool BuildTorus() {
    kiv::readint& q = kiv::CatalogueQuery();
    q.defValues[0] = 0.35L;
    q.defValues[1] = 12;
    q.defValues[2] = 1;
    q.defValues[3] = 360;
    q.defValues[4] = 24;
    q.m = 12;
    q.n = 24;
    return kiv::BuildObject(nullptr, kiv::BuiltinObjectType("TORUS"), "TORUS.dat");
}

inline void MoveObject(kiv::Objektdaten* object, const kiv::Vector3& offset) {
    for (kiv::PointNode* p : kiv::Walk(object->firstPoint, object->lastPoint)) {
        p->position.x += offset.x;
        p->position.y += offset.y;
        p->position.z += offset.z;
    }
    object->insidePoint.x += offset.x;
    object->insidePoint.y += offset.y;
    object->insidePoint.z += offset.z;
    kiv::UpdateObjectBounds(object);
    kiv::ComputeFacePlanes(object);
}

// count gives what an object adds to the goal; each object may be finished
// (coloured, say) by its number before it counts.
inline bool BuildSphereTorusScene(int goal, const std::function<int(const kiv::Objektdaten&)>& count,
                                  const std::function<void(kiv::Objektdaten&, int)>& finish = {}) {
    constexpr kiv::Extended Spacing = 3;
    kiv::InitialiseAll();
    kiv::ResetDisplayBuildState();
    int made = 0;
    for (int i = 0; made < goal; ++i) {
        if (!(i % 2 == 0 ? BuildSphere() : BuildTorus())) return false;
        kiv::Objektdaten* object = kiv::model().ObjectListTail;
        MoveObject(object, {Spacing * (i % 10), Spacing * (i / 10), 0});
        if (finish) finish(*object, i);
        made += count(*object);
    }
    return true;
}

}  // namespace bench
