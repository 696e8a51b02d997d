#pragma once
// Catalogue solids for larger scenes: built by the object builder as a
// protocol line would build them.

#include "protocol/builtin_catalogue.h"
#include "protocol/catalogue_query.h"
#include "protocol/object_builder.h"

namespace kiv::test {

inline bool BuildSphere16() { return BuildObject(nullptr, BuiltinObjectType("KUGEL16"), "KUGEL16.dat"); }

// A ring torus: tube radius 0.35, 12 meridian divisions, centre radius 1, 24 segments.
inline bool BuildTorus() {
    readint& q = CatalogueQuery();
    q.defValues[0] = 0.35L;
    q.defValues[1] = 12;
    q.defValues[2] = 1;
    q.defValues[3] = 360;
    q.defValues[4] = 24;
    q.m = 12;
    q.n = 24;
    return BuildObject(nullptr, BuiltinObjectType("TORUS"), "TORUS.dat");
}

}  // namespace kiv::test
