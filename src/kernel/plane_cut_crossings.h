#pragma once
// A sorted curve cut by a plane: the points where the plane crosses its smooth
// run are made vertices first, so that both parts end on the plane itself and
// not at a chord's crossing.

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// The curve is worth the exact crossings: at most one face, more than 19
// points, a sorted polyline.
bool OffersExactCrossings(const Objektdaten* object);

// Inserts the crossings of the shortest crossed segments one after another,
// each stored as an undo step; nothing for a plane curve parallel to the plane.
void InsertExactCrossings(Objektdaten* curve, const Plane& plane, const Tell& tell = {});

}  // namespace kiv
