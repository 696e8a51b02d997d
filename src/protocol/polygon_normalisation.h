#pragma once
// Bringing a polyline or polygon object into a clean chain, as the surfaces that
// use curves as profiles, paths and director curves and the operations on plane
// polygons expect it.

#include <string>

#include "core/model_records.h"
#include "core/outcome.h"

namespace kiv {

// Cleans the object in place: coincident points become one, null edges are
// contracted to a point, repeated edges dropped. Then its points are put in
// order along its edges: edge i joins point i and point i + 1, and a closed
// chain's last edge ends at the first point. The object is projected again and
// its text written under fileName (folder and extension included) after the
// cleaning changed it and after a successful ordering, so that the cache keeps
// the cleaned curve; a built-in plane figure whose edges were already in order
// is not written. An object with one edge is left as it is. False when the
// edges form no single chain of at least two points (an object without edges
// included); the cleaning done so far stays. A text that could not be written
// is told at once; NormalizePolygonShown (polygon_normalisation_shown.cpp)
// shows it in the message window instead, for the commands and the protocol run.
bool NormalizePolygon(Objektdaten* object, const std::string& fileName, const Tell& tell);
bool NormalizePolygonShown(Objektdaten* object, const std::string& fileName);

}  // namespace kiv
