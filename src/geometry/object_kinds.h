#pragma once
// Two questions the object choice asks of a picked object: is it a chain whose
// edges run along its point list, and does it lie in one plane.

#include "core/model_records.h"

namespace kiv {

// More than one edge, at most one face, each edge ending where the next
// starts, and every two consecutive points joined by an edge of the object.
bool IsSortedPolyline(const Objektdaten* object);
// Not a solid, and its points lie in one plane (or are fewer than three).
bool IsPlaneFigure(const Objektdaten* object);

}  // namespace kiv
