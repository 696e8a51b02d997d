#pragma once
// The chosen plane curves made ready for the merge of their crossings: closed
// polygons with a face, plain copies that stay in the project in their place,
// and self-crossing curves doubled so that the merge finds their crossings.

#include <vector>

#include "core/model_records.h"

namespace kiv {

// A sorted polyline with as many edges as points.
bool IsClosedPolygon(const Objektdaten* object);

// The selected objects by their own kind: closed polygons (each given a face
// when it has none and its points span a plane) and open curves.
void SplitPolygonSelection(std::vector<Objektdaten*>& closed, std::vector<Objektdaten*>& open);

// One plain copy of each object at the end of the project; the first
// protocol line of each copy joins the list. False when a copy was not built.
bool CopyCurvesToList(const std::vector<Objektdaten*>& objects, std::vector<Texte*>& copies);

// The transparency that marks an object whose self-crossings are doubled.
inline constexpr int32_t DoubledCrossingsMarker = 200;

// Each selected self-crossing object without the marker gets a copy in its
// group; both carry the marker and the copy joins the selection.
void DoubleSelfCrossingPolygons();

}  // namespace kiv
