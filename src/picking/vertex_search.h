#pragma once
// The vertex at a pixel of the view just projected: the first point in model
// order whose pixel lies within PickTolerance of the click.

#include <cstdint>

#include "core/model_records.h"

namespace kiv {

// object: on entry the only object searched when not nil; on return the
// object hit (or refused as a polygon corner). Sets PickedPoint and
// PickedObject on a hit; a point object gives its last point.
PointNode* SearchVertexAtPixel(int32_t x, int32_t y, Objektdaten*& object);

// False for a point behind a face while hidden edges are not drawn: such a
// point is never taken by a click.
bool SeenWithoutHiddenEdges(const PointNode* point);

}  // namespace kiv
